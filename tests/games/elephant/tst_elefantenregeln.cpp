// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "ElefantenRegeln.h"
#include "ScriptedPlatform.h"

#include <QtTest>

// Checks the rules of the elephant game as plain function calls, with no game object and no
// window. Each slot ending in _data fills a table, and Qt Test runs the slot of the same name once
// for each row, which fetches the columns by name. Where a slot shares its name with the function
// it tests, the call needs the leading ::, or it would find the slot itself. The scoring functions
// share a counter of wrong answers passed in by the caller, and paying out points sets it back to
// 0.
class tst_elefantenregeln : public QObject {
    Q_OBJECT
private slots:
    void zweiBisSechs_data();
    void zweiBisSechs();
    void zieheAufgabeSeedsThenDrawsElephantsThenApples();
    void verteilungRichtig_data();
    void verteilungRichtig();
    void eintragRichtig_data();
    void eintragRichtig();
    void verteilungPunkte_data();
    void verteilungPunkte();
    void ergebnisPunkte_data();
    void ergebnisPunkte();
    void addierePunkteStaysIn16Bits();
    void texte();
};

void tst_elefantenregeln::zweiBisSechs_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("erwartet");
    QTest::newRow("0 gives the smallest, 2") << 0.0 << 2;
    // Int(5 * r) + 2 decides: 5 * 0.1999 = 0.9995 is cut to 0 and gives 2, while 5 * 0.2 = 1 gives
    // 3.
    QTest::newRow("just below a fifth still 2") << 0.1999 << 2;
    QTest::newRow("a fifth gives 3") << 0.2 << 3;
    QTest::newRow("the middle gives 4") << 0.5 << 4;
    QTest::newRow("just below 1 gives the largest, 6") << 0.99999 << 6;
    // Without a bound, 5 * 1.0 + 2 would give 7, one more than the largest number of elephants.
    QTest::newRow("1 itself is kept within, 6") << 1.0 << 6;
    QTest::newRow("a negative fraction is kept within, 2") << -0.3 << 2;
    // Converting NaN to an integer is undefined in C++, so it has to be caught before the cast.
    QTest::newRow("NaN is kept within, 2") << std::nan("") << 2;
}

void tst_elefantenregeln::zweiBisSechs()
{
    QFETCH(double, r);
    QFETCH(int, erwartet);
    QCOMPARE(int(::zweiBisSechs(r)), erwartet);
}

void tst_elefantenregeln::zieheAufgabeSeedsThenDrawsElephantsThenApples()
{
    ScriptedPlatform p;
    // 0.85 gives 4 + 2 = 6 elephants, 0.25 gives 1 + 2 = 3 apples. The two differ on purpose of
    // the check: the product 18 alone would not show a swapped order.
    p.pushRandom({0.85, 0.25, 0.5});
    const ElefantenAufgabe a = zieheAufgabe(p);
    QCOMPARE(p.randomizeCalls, 1);
    QCOMPARE(p.randomCalls, 2);
    QCOMPARE(int(a.anzahlElefanten), 6);
    QCOMPARE(int(a.aepfelJeElefant), 3);
    QCOMPARE(int(a.aepfelGesamt()), 18);
    QCOMPARE(p.randomFractions.size(), size_t(1));   // the third fraction is left
}

void tst_elefantenregeln::verteilungRichtig_data()
{
    using Feld = std::array<qint16, elefantenMax + 1>;
    QTest::addColumn<Feld>("gefuettert");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("a");
    QTest::addColumn<bool>("richtig");
    // Elephant k has its count at index k; index 0 takes no part in the check.
    QTest::newRow("two elephants with two each") << Feld{0, 2, 2, 0, 0, 0, 0} << 2 << 2 << true;
    QTest::newRow("six with six each") << Feld{0, 6, 6, 6, 6, 6, 6} << 6 << 6 << true;
    // Entries left out of the braces are 0, but with n = 3 only indices 1 to 3 matter.
    QTest::newRow("one elephant short") << Feld{0, 3, 3, 2} << 3 << 3 << false;
    QTest::newRow("one elephant too many") << Feld{0, 3, 4, 3} << 3 << 3 << false;
    QTest::newRow("boxes of hidden elephants do not count") << Feld{0, 4, 4, 5, 1, 0, 0} << 2 << 4 << true;
    QTest::newRow("nothing fed") << Feld{} << 2 << 2 << false;
}

void tst_elefantenregeln::verteilungRichtig()
{
    using Feld = std::array<qint16, elefantenMax + 1>;
    // QFETCH is a macro, so the comma inside the array type would split its arguments; the alias
    // Feld avoids that.
    QFETCH(Feld, gefuettert);
    QFETCH(int, n);
    QFETCH(int, a);
    QFETCH(bool, richtig);
    QCOMPARE(::verteilungRichtig(gefuettert, n, a), richtig);
}

void tst_elefantenregeln::eintragRichtig_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("erwartet");
    QTest::addColumn<bool>("richtig");
    QTest::newRow("the number") << "12" << 12 << true;
    QTest::newRow("another number") << "13" << 12 << false;
    QTest::newRow("right number followed by letters") << "12abc" << 12 << true;
    QTest::newRow("blanks before the number") << "   12" << 12 << true;
    // Reading stops at the inner blank and yields 1; dropping the blank would turn this into a
    // correct 12.
    QTest::newRow("blanks inside the number") << "1 2" << 12 << false;
    QTest::newRow("letters only read as 0") << "abc" << 12 << false;
    QTest::newRow("empty reads as 0") << "" << 12 << false;
    QTest::newRow("full stop as decimal separator, whole") << "12.0" << 12 << true;
    QTest::newRow("a fraction is not the number") << "12.5" << 12 << false;
    // Only the full stop starts a fraction. At the comma reading ends, so 12,7 counts as 12 while
    // 12.5 above stays 12.5.
    QTest::newRow("a comma ends the number") << "12,7" << 12 << true;
    QTest::newRow("far beyond 16 bits") << "99999999999999999999999" << 12 << false;
    // 65548 is 65536 + 12, so cutting it to 16 bits before comparing would make it equal 12.
    QTest::newRow("a 16-bit wrap-around is no match") << "65548" << 12 << false;
    QTest::newRow("a sign") << "-12" << 12 << false;
    QTest::newRow("long pasted text") << QString(5000, QLatin1Char('x')) << 12 << false;
}

void tst_elefantenregeln::eintragRichtig()
{
    QFETCH(QString, text);
    QFETCH(int, erwartet);
    QFETCH(bool, richtig);
    QCOMPARE(::eintragRichtig(text, erwartet), richtig);
}

void tst_elefantenregeln::verteilungPunkte_data()
{
    QTest::addColumn<int>("falscheChecks");
    QTest::addColumn<int>("punkte");
    QTest::newRow("right at the first check") << 0 << 100;
    QTest::newRow("after one wrong check") << 1 << 25;
    QTest::newRow("after two wrong checks") << 2 << 25;
    QTest::newRow("after many wrong checks") << 9 << 25;
}

void tst_elefantenregeln::verteilungPunkte()
{
    QFETCH(int, falscheChecks);
    QFETCH(int, punkte);
    // The counter must be a variable, because the call also resets it, as the last check shows.
    qint16 fehlerZahl = qint16(falscheChecks);
    QCOMPARE(int(punkteFuerVerteilung(fehlerZahl)), punkte);
    QCOMPARE(int(fehlerZahl), 0);
}

// A sum or a product: some wrong answers, then (unless solved) the right one.
void tst_elefantenregeln::ergebnisPunkte_data()
{
    QTest::addColumn<int>("falsch");
    QTest::addColumn<bool>("geloest");
    QTest::addColumn<int>("punkte");
    QTest::addColumn<int>("bonusDanach");
    QTest::newRow("right at the first try") << 0 << false << 100 << 0;
    // The first wrong answer sets the bonus to 50, the second to 25, and the right answer then
    // pays that bonus. Paying leaves the bonus standing, hence the same number in the last column.
    QTest::newRow("right at the second try") << 1 << false << 50 << 50;
    QTest::newRow("right at the third try") << 2 << false << 25 << 25;
    QTest::newRow("third wrong answer solves, adds nothing") << 3 << true << 0 << 0;
}

void tst_elefantenregeln::ergebnisPunkte()
{
    QFETCH(int, falsch);
    QFETCH(bool, geloest);
    QFETCH(int, punkte);
    QFETCH(int, bonusDanach);
    qint16 fehlerZahl = 0;
    qint16 bonusPunkte = 0;
    NachFehler letztes = NachFehler::NochEinmal;
    for (int i = 0; i < falsch; ++i)
        letztes = falschesErgebnis(fehlerZahl, bonusPunkte);
    int erhalten = 0;
    // After the third wrong answer the task is solved for the child, so no points are asked for
    // and erhalten stays 0.
    if (geloest)
        QCOMPARE(letztes, NachFehler::Loesen);
    else
        erhalten = punkteFuerErgebnis(fehlerZahl, bonusPunkte);
    QCOMPARE(erhalten, punkte);
    QCOMPARE(int(bonusPunkte), bonusDanach);
    QCOMPARE(int(fehlerZahl), 0);   // the next stage starts afresh
}

void tst_elefantenregeln::addierePunkteStaysIn16Bits()
{
    QCOMPARE(int(addierePunkte(1400, 100)), 1500);
    // 32700 + 100 = 32800 does not fit into a qint16; the sum stops at 32767 instead of turning
    // negative.
    QCOMPARE(int(addierePunkte(32700, 100)), 32767);
}

void tst_elefantenregeln::texte()
{
    QCOMPARE(ElefantenText::aufgabe(4),
             QStringLiteral("Jeder Elefant bekommt 4 Äpfel. Klicke auf die Kästchen unter den Elefanten!"));
    QCOMPARE(ElefantenText::verteilungFalsch(3), QStringLiteral("Nicht jeder Elefant hat 3 Äpfel! Verbessere den Fehler!"));
    QCOMPARE(ElefantenText::rundeZuEnde(5), QStringLiteral("Spielrunde zu Ende. Du hast 5 Aufgaben gerechnet."));
    QCOMPARE(ElefantenText::weiter(), QStringLiteral("Drücke die Taste mit der Aufschrift \"weiter\"!"));
}

QTEST_GUILESS_MAIN(tst_elefantenregeln)
#include "tst_elefantenregeln.moc"
