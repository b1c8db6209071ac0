// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "RechenlaufFakten.h"

namespace RechenlaufFakten {

namespace {

std::optional<qint32> ganz(const QString& text, bool fehlt, qint16 erwartet)
{
    if (fehlt)
        return erwartet;
    // Plain whole numbers only: "2,5" is read by the runner as 2, but the
    // child saw 2,5 and no fact of the table.
    bool ok = false;
    const qint32 n = text.trimmed().toInt(&ok);
    return ok ? std::optional<qint32>(n) : std::nullopt;
}

} // namespace

std::optional<EinmaleinsFakt> fakt(const AufgabenSatz& aufgabe, const Aufgabenstellung& stellung)
{
    const FehlendesFeld f = stellung.fehlendesFeld;
    const std::optional<qint32> x = ganz(aufgabe.ersteZahl, f == FehlendesFeld::ErsteZahl, stellung.erwartet);
    const std::optional<qint32> y = ganz(aufgabe.zweiteZahl, f == FehlendesFeld::ZweiteZahl, stellung.erwartet);
    const std::optional<qint32> z = ganz(aufgabe.loesung, f == FehlendesFeld::Loesung, stellung.erwartet);
    if (!x || !y || !z || aufgabe.rechenzeichen.size() != 1)
        return std::nullopt;
    const QChar op = aufgabe.rechenzeichen.front();
    // The expected value is rounded; only a task that holds exactly is a fact.
    const bool stimmt = op == u'*' ? *x * *y == *z : (*y != 0 && *z * *y == *x);
    if (!stimmt)
        return std::nullopt;
    return EinmaleinsFakt::ausAufgabe(*x, op, *y);
}

std::optional<FaktAusgang> ausgang(Rechenlauf::Antwort antwort, qint16 versucheVorher, bool hilfeAngefordert)
{
    switch (antwort) {
    case Rechenlauf::Antwort::Richtig:
        return versucheVorher == 0 && !hilfeAngefordert ? FaktAusgang::Sofort : FaktAusgang::MitHilfe;
    case Rechenlauf::Antwort::TestFalsch:
    case Rechenlauf::Antwort::Geloest:
        return FaktAusgang::Falsch;
    case Rechenlauf::Antwort::ErsterFehler:
    case Rechenlauf::Antwort::ZweiterFehler:
        break;
    }
    return std::nullopt;
}

}
