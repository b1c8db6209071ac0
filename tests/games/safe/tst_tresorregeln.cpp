// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "ScriptedPlatform.h"
#include "TresorRegeln.h"

#include <QTest>
#include <random>

// Exercises the safe's rules as free functions: scoring a guess, drawing a combination, computing
// points and formatting the time. Table-driven slots come in pairs: Qt Test runs a slot once for
// each row added by the slot of the same name plus _data, and QFETCH reads the columns by name, so
// names and types must agree on both sides. Draws take their fractions from a ScriptedPlatform,
// whose queue and call counters make results and consumption exactly checkable. Registering
// TresorReihe as a metatype lets it be a table column.
Q_DECLARE_METATYPE(TresorReihe)

class tst_tresorregeln : public QObject {
    Q_OBJECT
private slots:
    void bewertung_data();
    void bewertung();
    void ziehenMitWiederholung();
    void ziehenOhneWiederholung_data();
    void ziehenOhneWiederholung();
    void ziehenOhneWiederholungHaengtNie();
    void punkte_data();
    void punkte();
    void zeitText_data();
    void zeitText();
};

namespace {
// The casts are required: brace initialisation rejects narrowing a non-constant int to qint16.
TresorReihe reihe(int a, int b, int c, int d)
{
    return {qint16(a), qint16(b), qint16(c), qint16(d)};
}
} // namespace

void tst_tresorregeln::bewertung_data()
{
    QTest::addColumn<TresorReihe>("kombination");
    QTest::addColumn<TresorReihe>("tipp");
    QTest::addColumn<int>("richtig");
    QTest::addColumn<int>("falscherOrt");
    // Hase Hase Ente Dino against Ente Hase Hase Hase: position 2 exact, Ente
    // at 1 claims 3, Hase at 3 claims 1, Hase at 4 finds nothing left.
    QTest::newRow("example: one exact, two misplaced") << reihe(3, 3, 2, 1) << reihe(2, 3, 3, 3) << 1 << 2;
    QTest::newRow("all exact") << reihe(4, 1, 6, 2) << reihe(4, 1, 6, 2) << 4 << 0;
    QTest::newRow("all exact, one animal four times") << reihe(5, 5, 5, 5) << reihe(5, 5, 5, 5) << 4 << 0;
    QTest::newRow("none") << reihe(1, 2, 3, 4) << reihe(5, 6, 5, 6) << 0 << 0;
    QTest::newRow("all misplaced, rotated") << reihe(1, 2, 3, 4) << reihe(2, 3, 4, 1) << 0 << 4;
    QTest::newRow("all misplaced, pairs swapped") << reihe(1, 1, 2, 2) << reihe(2, 2, 1, 1) << 0 << 4;
    // Exact places win over misplaced ones even when they come later in the row. The 2 at position
    // 2 uses up the combination's only 2, so the 2 at position 1 finds nothing to claim.
    QTest::newRow("guess repeats an animal held once: counted once")
        << reihe(1, 2, 3, 4) << reihe(2, 2, 2, 2) << 1 << 0;
    QTest::newRow("guess repeats, combination once, no exact") << reihe(1, 2, 3, 4) << reihe(3, 3, 5, 5) << 0 << 1;
    QTest::newRow("combination repeats, guess once") << reihe(6, 6, 6, 1) << reihe(1, 6, 2, 3) << 1 << 1;
    // Position 1 is exact. The 3 at position 2 then claims the combination's 3 at position 3, and
    // the 2 at position 3 claims the remaining 2 at position 2, which makes 1 and 2.
    QTest::newRow("duplicates both sides, exact one not claimed again")
        << reihe(2, 2, 3, 3) << reihe(2, 3, 2, 5) << 1 << 2;
    QTest::newRow("three exact, fourth absent") << reihe(1, 2, 3, 4) << reihe(1, 2, 3, 6) << 3 << 0;
    QTest::newRow("exact place is never claimed by a misplaced one")
        << reihe(4, 1, 1, 1) << reihe(4, 4, 5, 5) << 1 << 0;
}

void tst_tresorregeln::bewertung()
{
    QFETCH(TresorReihe, kombination);
    QFETCH(TresorReihe, tipp);
    QFETCH(int, richtig);
    QFETCH(int, falscherOrt);
    const TresorBewertung b = bewerteReihe(kombination, tipp);
    QCOMPARE(b.richtig, richtig);
    QCOMPARE(b.falscherOrt, falscherOrt);
}

void tst_tresorregeln::ziehenMitWiederholung()
{
    ScriptedPlatform p;
    // A fraction r picks animal int(r * 6) + 1: 0.5 gives 3 + 1 = 4, and 0.99 gives 5 + 1 = 6. The
    // fifth fraction is a spare that has to be left over.
    p.pushRandom({0.0, 0.5, 0.5, 0.99, 0.3});
    const TresorReihe k = zieheKombination(p, true);
    QCOMPARE(k, reihe(1, 4, 4, 6));
    QCOMPARE(p.randomizeCalls, 1);
    QCOMPARE(p.randomCalls, 4);
    QCOMPARE(p.randomFractions.size(), size_t(1));   // one fraction a position, no more
}

void tst_tresorregeln::ziehenOhneWiederholung_data()
{
    QTest::addColumn<QList<double>>("brueche");
    QTest::addColumn<TresorReihe>("erwartet");
    QTest::addColumn<int>("verbraucht");
    QTest::newRow("no repeat drawn") << QList<double>{0.0, 0.2, 0.4, 0.6} << reihe(1, 2, 3, 4) << 4;
    QTest::newRow("second position repeats the first once")
        << QList<double>{0.5, 0.5, 0.1, 0.9, 0.7} << reihe(4, 1, 6, 5) << 5;
    // The positions need 1, 2, 3 and 4 draws, 10 in total. The last one draws 1, 6 and 2, all
    // taken, before 0.7 gives int(4.2) + 1 = 5.
    QTest::newRow("each later position meets every earlier animal first")
        << QList<double>{0.9, 0.9, 0.0, 0.0, 0.9, 0.2, 0.0, 0.9, 0.2, 0.7} << reihe(6, 1, 2, 5) << 10;
    // The second position draws animal 3 four times before 0.8 gives 5, so a limit on redraws must
    // not cut in this early. Draws per position are 1 + 5 + 3 + 3 = 12.
    QTest::newRow("one animal drawn again and again")
        << QList<double>{0.4, 0.45, 0.41, 0.49, 0.4, 0.8, 0.45, 0.8, 0.0, 0.1, 0.35, 0.2}
        << reihe(3, 5, 1, 2) << 12;
}

void tst_tresorregeln::ziehenOhneWiederholung()
{
    QFETCH(QList<double>, brueche);
    QFETCH(TresorReihe, erwartet);
    QFETCH(int, verbraucht);
    ScriptedPlatform p;
    for (double r : brueche)
        p.randomFractions.push_back(r);
    p.randomFractions.push_back(0.55);   // must stay unused
    const TresorReihe k = zieheKombination(p, false);
    QCOMPARE(k, erwartet);
    QCOMPARE(p.randomizeCalls, 1);
    // Each rejected repeat costs one more fraction, so the count shows that repeats are redrawn
    // and not simply replaced by a free animal.
    QCOMPARE(p.randomCalls, verbraucht);
    QCOMPARE(p.randomFractions.size(), size_t(1));
}

void tst_tresorregeln::ziehenOhneWiederholungHaengtNie()
{
    // Many combinations from an even generator: always pairwise different,
    // every animal in every place.
    ScriptedPlatform p;
    // The fixed seed makes every run see the same draws, so the coverage check below cannot fail
    // by chance.
    std::mt19937 gen(4711);
    std::uniform_real_distribution<double> gleich(0.0, 1.0);
    // One extra column lets the animal number 1 to tresorSymbole index directly; column 0 stays
    // unused.
    std::array<std::array<int, tresorSymbole + 1>, tresorStellen> gesehen{};
    for (int n = 0; n < 500; ++n) {
        // Forty fractions leave ample room for redraws. Leftovers are cleared after each draw, so
        // every combination starts on a fresh batch.
        for (int i = 0; i < 40; ++i)
            p.randomFractions.push_back(gleich(gen));
        const TresorReihe k = zieheKombination(p, false);
        for (int i = 0; i < tresorStellen; ++i) {
            QVERIFY(k[i] >= 1 && k[i] <= tresorSymbole);
            ++gesehen[i][k[i]];
            for (int j = i + 1; j < tresorStellen; ++j)
                QVERIFY2(k[i] != k[j], qPrintable(QStringLiteral("draw %1").arg(n)));
        }
        p.randomFractions.clear();
    }
    for (int i = 0; i < tresorStellen; ++i)
        for (int s = 1; s <= tresorSymbole; ++s)
            QVERIFY(gesehen[i][s] > 0);

    // A generator stuck on one value still ends with four different animals.
    ScriptedPlatform stuck;   // empty script: always 0.0
    // Redrawing alone would never end here, since 0.0 keeps giving animal 1. The expected row
    // shows the fallback handing out the lowest animals still free.
    const TresorReihe k = zieheKombination(stuck, false);
    QCOMPARE(k, reihe(1, 2, 3, 4));
}

void tst_tresorregeln::punkte_data()
{
    QTest::addColumn<int>("zeile");
    QTest::addColumn<int>("sekunden");
    QTest::addColumn<int>("punkte");
    // The expected values follow (8 - row) * 100000 / seconds, rounded down and capped at 32767.
    // Row 3 after 50 s gives 500000 / 50 = 10000; row 5 after 7 s would give 42857 and is capped.
    QTest::newRow("row 3 after 50 s") << 3 << 50 << 10000;
    QTest::newRow("row 7 after 7 s: fraction dropped") << 7 << 7 << 14285;
    QTest::newRow("row 6 after 7 s: fraction dropped") << 6 << 7 << 28571;
    QTest::newRow("row 5 after 7 s is bounded") << 5 << 7 << 32767;
    QTest::newRow("row 8 scores 0") << 8 << 12 << 0;
    QTest::newRow("row 8 before the first tick scores 0") << 8 << 0 << 0;
    QTest::newRow("crack before the first tick counts as one second") << 7 << 0 << 32767;
    QTest::newRow("row 6 after 9 s") << 6 << 9 << 22222;
    // These rows straddle the cap: 700000 / 21 = 33333 is above 32767, while 700000 / 22 = 31818
    // is below it.
    QTest::newRow("row 1 within 21 s is bounded") << 1 << 21 << 32767;
    QTest::newRow("row 1 after 22 s") << 1 << 22 << 31818;
    QTest::newRow("row 3 within 15 s is bounded") << 3 << 15 << 32767;
    QTest::newRow("row 3 after 16 s") << 3 << 16 << 31250;
    QTest::newRow("row 1 after an hour") << 1 << 3600 << 194;
    QTest::newRow("long game rounds down to 0") << 7 << 200000 << 0;
}

void tst_tresorregeln::punkte()
{
    QFETCH(int, zeile);
    QFETCH(int, sekunden);
    QFETCH(int, punkte);
    // QCOMPARE needs both sides to have the same type, hence the conversion to int.
    QCOMPARE(int(tresorPunkte(zeile, sekunden)), punkte);
}

void tst_tresorregeln::zeitText_data()
{
    QTest::addColumn<int>("sekunden");
    QTest::addColumn<QString>("text");
    QTest::newRow("first tick") << 1 << QStringLiteral("00:01");
    QTest::newRow("65 s") << 65 << QStringLiteral("01:05");
    QTest::newRow("59 min 59 s") << 3599 << QStringLiteral("59:59");
    QTest::newRow("an hour shows only minutes and seconds") << 3600 << QStringLiteral("00:00");
    QTest::newRow("an hour and 65 s") << 3665 << QStringLiteral("01:05");
    // Whole hours drop out: 86461 s modulo 3600 leaves 61 s, shown as 01:01.
    QTest::newRow("a day later") << 86400 + 61 << QStringLiteral("01:01");
}

void tst_tresorregeln::zeitText()
{
    QFETCH(int, sekunden);
    QFETCH(QString, text);
    QCOMPARE(tresorZeitText(sekunden), text);
}

QTEST_APPLESS_MAIN(tst_tresorregeln)
#include "tst_tresorregeln.moc"
