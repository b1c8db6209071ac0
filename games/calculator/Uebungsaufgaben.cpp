// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "Uebungsaufgaben.h"

#include "FaktenKasten.h"

namespace Uebungsaufgaben {

// Translates between the calculator's tasks and the facts of the practice box, in both directions.
// fakt turns a task into a fact, runde draws facts from the answer history and turns them into
// tasks through aufgabe, and ausgang maps the scoring to the outcome of a fact. The dividend is
// rebuilt as quotient times divisor, so 15 and 4 give 60:4.
std::optional<EinmaleinsFakt> fakt(const RechenAufgabe& aufgabe)
{
    const qint32 zweite = aufgabe.gezeigteZweiteZahl();
    if (aufgabe.istDivision())
        return EinmaleinsFakt::ausAufgabe(qint32(aufgabe.ergebnis) * zweite, u':', zweite);
    return EinmaleinsFakt::ausAufgabe(aufgabe.zahlA, u'*', zweite);
}

RechenAufgabe aufgabe(const EinmaleinsFakt& fakt)
{
    RechenAufgabe a;
    a.aufgabenForm = AufgabenForm::TypB;
    a.zahlA = fakt.a;
    a.zahlB = fakt.b;
    if (fakt.art == EinmaleinsFakt::Art::Geteilt) {
        a.generator = Generator::geteiltTypB;
        a.rechenzeichen = QStringLiteral(":");
        // For a division, a is the quotient: a = 7 and b = 5 become "35:5 = __" with the answer 7.
        a.ergebnis = fakt.a;
        a.zahl1 = QString::number(fakt.a * fakt.b);
    } else {
        a.generator = Generator::malTypB;
        a.rechenzeichen = QStringLiteral("*");
        a.ergebnis = qint16(fakt.a * fakt.b);
        a.zahl1 = QString::number(fakt.a);
    }
    a.zahl2 = QString::number(fakt.b);
    a.loesung = a.ergebnis;
    a.protokollText = a.zahl1 + a.rechenzeichen + a.zahl2 + QStringLiteral(" = __");
    return a;
}

QList<RechenAufgabe> runde(const QList<FaktAntwort>& verlauf, const QDateTime& jetzt,
                           const std::function<double()>& zufall)
{
    const FaktenKasten kasten(verlauf);
    QList<RechenAufgabe> liste;
    for (const EinmaleinsFakt& f :
         kasten.ziehe(10, jetzt.toUTC(), {EinmaleinsFakt::Art::Mal, EinmaleinsFakt::Art::Geteilt}, zufall))
        liste.append(aufgabe(f));
    return liste;
}

// Everything but 1 and 2 counts as wrong, even 0. Pass letzteWertung(), since loesungsStand() is
// back at 0 after a right answer.
FaktAusgang ausgang(qint16 loesungsStand)
{
    return loesungsStand == 1 ? FaktAusgang::Sofort
        : loesungsStand == 2  ? FaktAusgang::MitHilfe
                              : FaktAusgang::Falsch;
}

}
