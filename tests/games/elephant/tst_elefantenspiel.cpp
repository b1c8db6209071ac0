// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// The elephant game's states without a window: which box takes the Enter
// key at which stage, and where each answer leads.

#include "ElefantenSpiel.h"

#include <QtTest>

namespace {
using Z = ElefantenSpiel::Zustand;
using F = ElefantenSpiel::Feld;
using A = ElefantenSpiel::Antwort;

ElefantenAufgabe aufgabe(int n, int a)
{
    return {qint16(n), qint16(a)};
}

// Gives every elephant its apples, one click for each. The boxes must be empty beforehand, as the
// clicks add to what is already there and one apple too many fails the check.
void fuettere(ElefantenSpiel& s)
{
    for (int k = 1; k <= s.anzahlElefanten(); ++k)
        for (int i = 0; i < s.aepfelJeElefant(); ++i)
            s.kaestchenGeklickt(k, false);
}

QString zahl(int n) { return QString::number(n); }

// Every box that takes Enter in the current state.
QStringList offeneFelder(const ElefantenSpiel& s)
{
    // Asks for all possible elephants, not just those of the task, so a summand box wrongly open
    // beyond the last elephant would show up in the list.
    QStringList offen;
    for (int i = 0; i < elefantenMax; ++i)
        if (s.nimmtEingabe(F::Summand, i))
            offen << QStringLiteral("plusAufg(%1)").arg(i);
    const std::pair<F, const char*> felder[] = {
        {F::Summe, "TextLsgPlus"}, {F::Faktor1, "faktor1"}, {F::Faktor2, "faktor2"}, {F::Produkt, "lsgMal"}};
    for (const auto& [f, name] : felder)
        if (s.nimmtEingabe(f))
            offen << QLatin1String(name);
    return offen;
}
} // namespace

// Plays the game through its public calls, with a fresh ElefantenSpiel in each slot. Most steps
// ignore the returned answer and rely on a later check of the state, which a refused step would
// leave behind.
class tst_elefantenspiel : public QObject {
    Q_OBJECT
private slots:
    void einWegDurchDieAufgabe();
    void loesungDurchAnimationen();
    void fuenfteAufgabeEndetDieRunde();
    void antwortenAusserhalbIhresZustandsZaehlenNicht();
    void neueRundeBeginntBeiAufgabeEins();
};

void tst_elefantenspiel::einWegDurchDieAufgabe()
{
    ElefantenSpiel s;
    QCOMPARE(s.zustand(), Z::Bereit);
    QVERIFY(offeneFelder(s).isEmpty());
    s.neueAufgabe(aufgabe(3, 4));
    QCOMPARE(s.zustand(), Z::Fuettern);
    QCOMPARE(int(s.aufgabenZahl()), 1);
    QVERIFY(offeneFelder(s).isEmpty());

    // One apple for elephant 1 is too few, so the check fails and counts. The click with true
    // takes that apple back; otherwise fuettere() would bring the elephant to 5 instead of 4.
    s.kaestchenGeklickt(1, false);
    QCOMPARE(s.pruefeVerteilung().antwort, A::Falsch);
    QCOMPARE(int(s.fehlerZahl()), 1);
    s.kaestchenGeklickt(1, true);
    fuettere(s);
    const auto v = s.pruefeVerteilung();
    QCOMPARE(v.antwort, A::Richtig);
    QCOMPARE(v.punkte, 25);   // after one wrong check
    QCOMPARE(s.zustand(), Z::Summanden);

    for (int i = 0; i < 3; ++i) {
        QCOMPARE(offeneFelder(s), QStringList{QStringLiteral("plusAufg(%1)").arg(i)});
        QCOMPARE(s.summandEingabe(zahl(5)).antwort, A::Falsch);   // not counted
        QCOMPARE(s.summandEingabe(zahl(4)).antwort, A::Richtig);
    }
    QCOMPARE(int(s.fehlerZahl()), 0);
    QCOMPARE(offeneFelder(s), QStringList{QStringLiteral("TextLsgPlus")});
    // The sum is 3 * 4 = 12, so 11 is wrong and lowers the reward to 50, which the right answer
    // then pays.
    QCOMPARE(s.summeEingabe(zahl(11)).antwort, A::Falsch);
    QCOMPARE(int(s.bonusPunkte()), 50);
    const auto summe = s.summeEingabe(zahl(12));
    QCOMPARE(summe.antwort, A::Richtig);
    QCOMPARE(summe.punkte, 50);

    QCOMPARE(offeneFelder(s), QStringList{QStringLiteral("faktor1")});
    // The first factor is the number of elephants, 3, and the second the apples, 4. The swapped
    // order is refused although the product would be the same.
    QCOMPARE(s.faktor1Eingabe(zahl(4)).antwort, A::Falsch);
    QCOMPARE(s.faktor1Eingabe(zahl(3)).antwort, A::Richtig);
    QCOMPARE(offeneFelder(s), QStringList{QStringLiteral("faktor2")});
    QCOMPARE(s.faktor2Eingabe(zahl(4)).antwort, A::Richtig);
    QCOMPARE(offeneFelder(s), QStringList{QStringLiteral("lsgMal")});
    const auto produkt = s.produktEingabe(zahl(12));
    QCOMPARE(produkt.antwort, A::Richtig);
    // Full points in spite of the wrong first factor: neither that nor the mistake in the sum
    // carries over to the product.
    QCOMPARE(produkt.punkte, 100);
    QCOMPARE(s.zustand(), Z::AufgabeFertig);
    QVERIFY(offeneFelder(s).isEmpty());
}

void tst_elefantenspiel::loesungDurchAnimationen()
{
    ElefantenSpiel s;
    s.neueAufgabe(aufgabe(2, 5));
    fuettere(s);
    s.pruefeVerteilung();
    s.summandEingabe(zahl(5));
    s.summandEingabe(zahl(5));
    // The right sum is 10. Two wrong answers leave the box open, and the third hands over to the
    // animation.
    s.summeEingabe(zahl(1));
    s.summeEingabe(zahl(1));
    QCOMPARE(s.summeEingabe(zahl(1)).antwort, A::Loesen);
    QCOMPARE(s.zustand(), Z::PlusAnimation);
    QVERIFY(offeneFelder(s).isEmpty());
    QCOMPARE(int(s.fehlerZahl()), 0);
    QCOMPARE(int(s.bonusPunkte()), 0);
    // With two elephants the step call returns true twice, once for each summand. The third call
    // returns false, clears the step counter and opens the first factor.
    QVERIFY(s.plusSchritt());
    QCOMPARE(int(s.animationsSchritt()), 1);
    QVERIFY(s.plusSchritt());
    QVERIFY(!s.plusSchritt());   // the tick after the last summand ends it
    QCOMPARE(int(s.animationsSchritt()), 0);
    QCOMPARE(s.zustand(), Z::Faktor1);

    s.faktor1Eingabe(zahl(2));
    s.faktor2Eingabe(zahl(5));
    s.produktEingabe(zahl(1));
    s.produktEingabe(zahl(1));
    QCOMPARE(s.produktEingabe(zahl(1)).antwort, A::Loesen);
    QCOMPARE(s.zustand(), Z::MalAnimation);
    // The multiplication runs by the same count: two steps for two elephants, then the call that
    // ends the task.
    QVERIFY(s.malSchritt());
    QVERIFY(s.malSchritt());
    QVERIFY(!s.malSchritt());
    QCOMPARE(s.zustand(), Z::AufgabeFertig);
    QVERIFY(!s.malSchritt());   // a late tick changes nothing
    QCOMPARE(s.zustand(), Z::AufgabeFertig);
}

void tst_elefantenspiel::fuenfteAufgabeEndetDieRunde()
{
    ElefantenSpiel s;
    for (int t = 1; t <= 5; ++t) {
        // The boxes must start empty in each task, or fuettere() would overfill them from the
        // second task on.
        s.neueAufgabe(aufgabe(2, 2));
        fuettere(s);
        s.pruefeVerteilung();
        s.summandEingabe(zahl(2));
        s.summandEingabe(zahl(2));
        s.summeEingabe(zahl(4));
        s.faktor1Eingabe(zahl(2));
        s.faktor2Eingabe(zahl(2));
        s.produktEingabe(zahl(4));
        // A step refused anywhere above would keep the game in an earlier state, so this one check
        // covers the whole task. Only the fifth task ends the round.
        QCOMPARE(s.zustand(), t < 5 ? Z::AufgabeFertig : Z::RundeZuEnde);
    }
}

void tst_elefantenspiel::antwortenAusserhalbIhresZustandsZaehlenNicht()
{
    ElefantenSpiel s;
    s.neueAufgabe(aufgabe(2, 3));
    // 6 is the right answer for 2 * 3, so the 0 points come from the wrong moment and not from a
    // wrong number.
    QCOMPARE(s.summeEingabe(zahl(6)).punkte, 0);
    QCOMPARE(s.produktEingabe(zahl(6)).punkte, 0);
    QCOMPARE(s.zustand(), Z::Fuettern);
    fuettere(s);
    s.pruefeVerteilung();
    // apples can no longer be moved once the distribution is taken
    s.kaestchenGeklickt(1, true);
    // Had the click with true still worked, elephant 1 would be down to 2 apples.
    QCOMPARE(int(s.gefuettert(1)), 3);
    QCOMPARE(s.pruefeVerteilung().punkte, 0);   // "OK" a second time earns nothing
    QCOMPARE(int(s.gefuettert(7)), 0);          // no such elephant
}

void tst_elefantenspiel::neueRundeBeginntBeiAufgabeEins()
{
    ElefantenSpiel s;
    s.neueAufgabe(aufgabe(2, 2));
    // Nothing has been fed, so this check is wrong and leaves a count of 1 for neueRunde() to
    // clear.
    s.pruefeVerteilung();
    QCOMPARE(int(s.fehlerZahl()), 1);
    s.neueRunde();
    QCOMPARE(int(s.fehlerZahl()), 0);
    s.neueAufgabe(aufgabe(4, 4));
    // The second call of neueAufgabe() would give 2 if the round had not been started anew.
    QCOMPARE(int(s.aufgabenZahl()), 1);
    QCOMPARE(int(s.gefuettert(1)), 0);
}

QTEST_MAIN(tst_elefantenspiel)
#include "tst_elefantenspiel.moc"
