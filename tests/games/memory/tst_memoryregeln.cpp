// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// The memory game's rules without a window: task sets, dealing, charges,
// messages, turns and the states of the buttons.

#include "MemoryRegeln.h"
#include "RandomFractions.h"
#include "ScriptedPlatform.h"

#include <QtTest>

namespace {

// The fraction has to be queued as the first one before a start with mixed tasks, because starte
// draws the task set before it draws any place. Games from a row do not draw a set and must not
// get it.
double satzBruch(int satz)   // Int(4 * r) = satz
{
    return fractionFor(satz, memoryFesteSaetze, 0);
}

// The place is the card index from 0 to 19, so platzBruch(5) makes the next draw land on card 5.
double platzBruch(int platz)   // Int(20 * r) = platz
{
    return fractionFor(platz, memoryKarten, 0);
}

// Deals pair i (1..10) onto the cards 2i - 2 (task) and 2i - 1 (result).
void geordnetAusteilen(ScriptedPlatform& p)
{
    // Naming each place once, in rising order, means that no draw meets a taken card, so a deal
    // uses exactly 20 fractions. Pair 3, for example, lands on cards 4 and 5.
    for (int platz = 0; platz < memoryKarten; ++platz)
        p.pushRandom({platzBruch(platz)});
}

// A started game with its scripted random source and the last sound it asked for. The platform is
// declared before the rules because members are built in that order and the rules are constructed
// from it; swapping the two would hand over an object that does not exist yet.
struct Spiel {
    ScriptedPlatform platform;
    MemoryRegeln regeln{platform};
    QString sound;

    // A game of one (or two) with mixed multiplication tasks from set 0,
    // dealt in order.
    explicit Spiel(bool zweiSpieler = false)
    {
        // The number of players is set before starte, and the fractions are queued before it as
        // well, set first and places second, since starte uses them up in that order. With set 0,
        // card 0 then reads "7 * 8" and card 1 reads "56".
        regeln.setzeZweiSpieler(zweiSpieler);
        platform.pushRandom({satzBruch(0)});
        geordnetAusteilen(platform);
        regeln.starte(QStringLiteral("Anna"), zweiSpieler ? QStringLiteral("Ben") : QString());
    }

    // A full click is a press followed by a release on the same card; the card turns, and is
    // charged, at the release.
    void klick(int karte)
    {
        QString s;
        // A refused press leaves the earlier sound in place. That is why the script "k0 k1 T k0
        // k1" still expects the sound of the TREFFER at its end.
        if (regeln.druecke(karte, &s))
            sound = s;
        // The release is sent after a refused press too. It turns nothing then, so a click on a
        // locked card changes neither points nor cards.
        regeln.loslassen(karte);
    }

    // A small script: "k3" clicks card 3, "T" TREFFER, "D" DANEBEN,
    // "A" AUFDECKEN, "Z" the look ends.
    void spiele(const QString& skript)
    {
        // Empty parts are skipped, so the trailing blanks that mal() and the repeated rounds leave
        // behind do not become steps.
        for (const QString& schritt : skript.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            switch (schritt[0].toLatin1()) {
            case 'k':
                // Everything after the letter is the card index, so "k12" clicks card 12.
                klick(schritt.mid(1).toInt());
                break;
            case 'T':
                // Unlike a click, the three button steps overwrite the sound even when the rules
                // return an empty one. "k0 A" therefore ends with no sound, although turning card
                // 0 had set stab.wav.
                sound = regeln.treffer();
                break;
            case 'D':
                sound = regeln.daneben();
                break;
            case 'A':
                sound = regeln.aufdecken();
                break;
            case 'Z':
                regeln.aufdeckenVorbei();
                break;
            default:
                // QFAIL records the failure and returns from this helper; it does not by itself
                // end the test function that called it.
                QFAIL(qPrintable(QStringLiteral("unknown step ") + schritt));
            }
        }
    }
};

QString mal(int n, const QString& zug)
{
    // The blank after each copy lets another script be appended directly: mal(2, "k0 k2 D") + "A"
    // gives "k0 k2 D k0 k2 D A".
    return (zug + QLatin1Char(' ')).repeated(n);
}

// Card 0 belongs to pair 1 and card 2 to pair 2. One round costs a single player 40 points for the
// two turned cards and nothing for DANEBEN, so twelve rounds bring 500 down to 20 and n rounds are
// a handy way to set a score.
const QString falschePaarung = QStringLiteral("k0 k2 D");   // two cards that do not match, turned back
const QString passtNicht = QStringLiteral("Die Karten passen NICHT zusammen! 100 Punkte Abzug.");
const QString zweiKarten = QStringLiteral("Du mußt zwei Karten anklicken!");

} // namespace

// Qt Test runs the private slots in order of declaration and calls a slot once for each row of its
// _data partner. The tests build their own rules object and scripted platform, so no score, card
// or queued fraction passes from one to the next. The usual path is to queue fractions, start,
// send clicks and claims, and then read the state back through the getters; the order of the
// queued fractions must match the order of the draws.
class tst_memoryregeln : public QObject {
    Q_OBJECT
private slots:
    void festeSaetze_data();
    void festeSaetze();
    void reihenSaetze_data();
    void reihenSaetze();
    void startDrawsTheSetThenDealsEveryPair();
    void aTakenPlaceIsDrawnAgain();
    void aSourceThatOnlyRepeatsStillDeals();
    void rowGamesDrawNoSet();
    void nimmReihe_data();
    void nimmReihe();
    void settingsOkWithABadRowKeepsThePanelOpen();
    void kostenUndMeldungen_data();
    void kostenUndMeldungen();
    void aPerfectGameOfOneEndsAt2100();
    void aLookShowsEveryCardOnTheTableAndTakesNoClicks();
    void aPressWithoutReleaseIsTurnedByTheNextPress();
    void twoPlayersTakeTurnsAfterAMissOnly();
    void twoPlayersOneGoesOutTheOtherPlaysOn();
    void twoPlayersBothOut();
    void twoPlayersWinEntersBothScores();
    void knoepfe_data();
    void knoepfe();
    void neuClearsTheGameAndTheSettings();
    void aSecondGameUsesAllCardsAndPlayer1Begins();
};

// --- task sets ---------------------------------------------------------------------

void tst_memoryregeln::festeSaetze_data()
{
    QTest::addColumn<int>("satz");
    QTest::addColumn<bool>("dividieren");
    QTest::addColumn<QStringList>("texte");
    QTest::addColumn<QList<int>>("ergebnisse");
    // Splits at each comma, which works because the task texts contain none. The position in the
    // list is the pair index and must agree with the list of results: entry 0 of the first row is
    // "7 * 8" and 56.
    auto l = [](const char* s) { return QString::fromLatin1(s).split(QLatin1Char(',')); };
    // Within each of the eight sets the ten results differ from one another, so a task card has
    // one matching result card. A changed task should keep that property, or two cards would show
    // the same result under different pair numbers.
    QTest::newRow("0 multiplication") << 0 << false
        << l("7 * 8,3 * 8,7 * 9,3 * 9,7 * 6,3 * 6,7 * 5,3 * 5,7 * 4,3 * 4")
        << QList<int>{56, 24, 63, 27, 42, 18, 35, 15, 28, 12};
    QTest::newRow("1 multiplication") << 1 << false
        << l("8 * 8,5 * 8,8 * 9,5 * 9,8 * 6,5 * 6,4 * 5,5 * 5,8 * 4,6 * 4")
        << QList<int>{64, 40, 72, 45, 48, 30, 20, 25, 32, 24};
    QTest::newRow("2 multiplication") << 2 << false
        << l("7 * 2,3 * 7,7 * 6,3 * 9,7 * 4,3 * 8,5 * 6,2 * 9,4 * 4,9 * 4")
        << QList<int>{14, 21, 42, 27, 28, 24, 30, 18, 16, 36};
    QTest::newRow("3 multiplication") << 3 << false
        << l("9 * 5,9 * 6,7 * 9,6 * 6,6 * 7,4 * 6,2 * 9,9 * 9,9 * 3,8 * 9")
        << QList<int>{45, 54, 63, 36, 42, 24, 18, 81, 27, 72};
    QTest::newRow("0 division") << 0 << true
        << l("32 : 8,64 : 8,18 : 9,63 : 9,36 : 6,40 : 8,21 : 7,80 : 8,7 : 7,22 : 2")
        << QList<int>{4, 8, 2, 7, 6, 5, 3, 10, 1, 11};
    QTest::newRow("1 division") << 1 << true
        << l("44 : 4,50 : 5,45 : 5,56 : 7,49 : 7,24 : 4,40 : 8,28 : 7,27 : 9,12 : 6")
        << QList<int>{11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
    QTest::newRow("2 division") << 2 << true
        << l("42 : 2,30 : 3,18 : 2,48 : 6,35 : 5,18 : 3,35 : 7,36 : 9,15 : 5,16 : 8")
        << QList<int>{21, 10, 9, 8, 7, 6, 5, 4, 3, 2};
    QTest::newRow("3 division") << 3 << true
        << l("6 : 6,12 : 6,18 : 6,28 : 7,20 : 4,30 : 5,21 : 3,40 : 5,81 : 9,90 : 9")
        << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
}

void tst_memoryregeln::festeSaetze()
{
    QFETCH(int, satz);
    QFETCH(bool, dividieren);
    QFETCH(QStringList, texte);
    QFETCH(QList<int>, ergebnisse);

    // drawn at START and dealt in order: task of pair i on card 2i - 2, result on 2i - 1
    ScriptedPlatform p;
    MemoryRegeln r(p);
    r.einstellungenOeffnen();
    r.setzeDividieren(dividieren);
    // The empty box text is accepted here because the tasks do not come from a row.
    QVERIFY(r.einstellungenSchliessen(QString()));
    p.pushRandom({satzBruch(satz)});
    geordnetAusteilen(p);
    r.starte(QStringLiteral("Anna"), QString());
    QCOMPARE(r.kartenSchrift(), 12);
    for (int i = 0; i < memoryPaare; ++i) {
        QCOMPARE(r.text(2 * i), texte[i]);
        QCOMPARE(r.text(2 * i + 1), QString::number(ergebnisse[i]));
        // Pair numbers start at 1 while cards start at 0: cards 0 and 1 both carry number 1, cards
        // 18 and 19 number 10.
        QCOMPARE(r.paarNr(2 * i), i + 1);
        QCOMPARE(r.paarNr(2 * i + 1), i + 1);
    }
}

void tst_memoryregeln::reihenSaetze_data()
{
    QTest::addColumn<int>("reihe");
    QTest::addColumn<bool>("dividieren");
    QTest::addColumn<int>("paar");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("ergebnis");
    // When multiplying, pair p is (p - 1) times the row, so pair 4 of row 7 is 3 * 7 = 21 and pair
    // 1 gives 0. When dividing, it is p times the row divided by the row, so the result is p
    // itself and no task starts from 0. The blanks in the texts are compared too.
    QTest::newRow("row 7 times: the first pair is 0 times 7") << 7 << false << 1 << QStringLiteral(" 0 *  7") << 0;
    QTest::newRow("row 7 times: 3 times 7") << 7 << false << 4 << QStringLiteral(" 3 *  7") << 21;
    QTest::newRow("row 7 times: the last is 9 times 7") << 7 << false << 10 << QStringLiteral(" 9 *  7") << 63;
    QTest::newRow("row 7 divided: the first is 7 : 7") << 7 << true << 1 << QStringLiteral(" 7 :  7") << 1;
    QTest::newRow("row 7 divided: the last is 70 : 7") << 7 << true << 10 << QStringLiteral(" 70 :  7") << 10;
    QTest::newRow("row 99 divided: the first") << 99 << true << 1 << QStringLiteral(" 99 :  99") << 1;
    QTest::newRow("row 99 divided: the longest text") << 99 << true << 10 << QStringLiteral(" 990 :  99") << 10;
    QTest::newRow("row 99 times: the largest result") << 99 << false << 10 << QStringLiteral(" 9 *  99") << 891;
    QTest::newRow("row 2 times") << 2 << false << 6 << QStringLiteral(" 5 *  2") << 10;
}

void tst_memoryregeln::reihenSaetze()
{
    QFETCH(int, reihe);
    QFETCH(bool, dividieren);
    QFETCH(int, paar);
    QFETCH(QString, text);
    QFETCH(int, ergebnis);

    ScriptedPlatform p;
    MemoryRegeln r(p);
    r.einstellungenOeffnen();
    r.setzeDividieren(dividieren);
    r.setzeAusReihe(true);
    // The row reaches the rules as the text of the settings box, so this also passes through the
    // reading that nimmReihe tests.
    QVERIFY(r.einstellungenSchliessen(QString::number(reihe)));
    QCOMPARE(int(r.einmaleinsReihe()), reihe);
    // No set fraction is queued for a row game. One put in front would be taken as the first place
    // and shift the whole deal.
    geordnetAusteilen(p);
    r.starte(QStringLiteral("Anna"), QString());
    // paar counts from 1, so pair 4 is looked up on card 6 for the task and card 7 for the result.
    QCOMPARE(r.text(2 * paar - 2), text);
    QCOMPARE(r.text(2 * paar - 1), QString::number(ergebnis));
    // Divisions from a row are shown in size 9, where a text can be as long as " 990 :  99";
    // multiplications from a row keep size 12 like the fixed sets.
    QCOMPARE(r.kartenSchrift(), dividieren ? 9 : 12);
}

// --- dealing -----------------------------------------------------------------------------

void tst_memoryregeln::startDrawsTheSetThenDealsEveryPair()
{
    ScriptedPlatform p;
    MemoryRegeln r(p);
    // set 3; then pair 1 onto cards 19 and 0, pair 2 onto 18 and 1, ...
    p.pushRandom({satzBruch(3)});
    // Task and result of a pair come from opposite ends: for i = 9 the task goes to card 10 and
    // the result to card 9. This shows that a pair is tied by its number and not by neighbouring
    // cards.
    for (int i = 0; i < memoryPaare; ++i)
        p.pushRandom({platzBruch(19 - i), platzBruch(i)});
    r.starte(QStringLiteral("Anna"), QString());
    // One draw for the set and twenty for the places.
    QCOMPARE(p.randomCalls, 21);
    // The random source must have been seeded at least once; the exact number of calls is left
    // open.
    QVERIFY(p.randomizeCalls >= 1);
    QCOMPARE(r.text(19), QStringLiteral("9 * 5"));
    QCOMPARE(r.text(0), QStringLiteral("45"));
    QCOMPARE(r.text(10), QStringLiteral("8 * 9"));
    QCOMPARE(r.text(9), QStringLiteral("72"));
    // The set keeps distinct numbers only, so ten entries after the loop prove that no pair was
    // left out of the deal.
    QSet<int> paare;
    for (int k = 0; k < memoryKarten; ++k) {
        QCOMPARE(r.bild(k), KartenBild::Rueckseite);
        QVERIFY(!r.textSichtbar(k));
        QVERIFY(r.karteFrei(k));
        QVERIFY(!r.offen(k));
        paare.insert(r.paarNr(k));
    }
    QCOMPARE(paare.size(), memoryPaare);
    QCOMPARE(r.zustand(), MemoryZustand::Spielen);
    QCOMPARE(r.info(), QStringLiteral("Klicke zwei Memorykarten an!"));
}

void tst_memoryregeln::aTakenPlaceIsDrawnAgain()
{
    ScriptedPlatform p;
    MemoryRegeln r(p);
    // Set 0 is drawn first, as in any game with mixed tasks; the fractions after it are places.
    p.pushRandom({satzBruch(0)});
    // pair 1: task on 5; result: 5 is taken, 5 again, then 6
    p.pushRandom({platzBruch(5), platzBruch(5), platzBruch(5), platzBruch(6)});
    // Places 5 and 6 are left out because pair 1 already holds them. Pair 2 then takes 0 and 1,
    // which the texts below confirm.
    for (int platz = 0; platz < memoryKarten; ++platz)
        if (platz != 5 && platz != 6)
            p.pushRandom({platzBruch(platz)});
    r.starte(QStringLiteral("Anna"), QString());
    QCOMPARE(r.text(5), QStringLiteral("7 * 8"));
    QCOMPARE(r.text(6), QStringLiteral("56"));
    QCOMPARE(r.text(0), QStringLiteral("3 * 8"));
    QCOMPARE(r.text(1), QStringLiteral("24"));
    // The two draws that hit the taken card 5 are counted on top of the 21 of an undisturbed deal,
    // which makes 23.
    QCOMPARE(p.randomCalls, 1 + 20 + 2);
}

void tst_memoryregeln::aSourceThatOnlyRepeatsStillDeals()
{
    // the scripted source gives 0 for ever once its fractions are used up
    ScriptedPlatform p;
    // Nothing is queued, so each draw names place 0, which is free only once. Redrawing until a
    // free place turns up would never end here; the deal still has to finish and give each pair
    // two cards.
    MemoryRegeln r(p);
    r.starte(QStringLiteral("Anna"), QString());
    // Index 0 is no valid pair number. It gets its own counter so that a card left without a pair
    // would show up there.
    QList<int> jePaar(memoryPaare + 1, 0);
    for (int k = 0; k < memoryKarten; ++k)
        ++jePaar[r.paarNr(k)];
    QCOMPARE(jePaar[0], 0);
    for (int i = 1; i <= memoryPaare; ++i)
        QCOMPARE(jePaar[i], 2);
}

void tst_memoryregeln::rowGamesDrawNoSet()
{
    ScriptedPlatform p;
    MemoryRegeln r(p);
    r.einstellungenOeffnen();
    r.setzeAusReihe(true);
    QVERIFY(r.einstellungenSchliessen(QStringLiteral("7")));
    geordnetAusteilen(p);
    r.starte(QStringLiteral("Anna"), QString());
    QCOMPARE(p.randomCalls, 20);
    QCOMPARE(r.text(0), QStringLiteral(" 0 *  7"));
    QCOMPARE(r.text(1), QStringLiteral("0"));
}

// --- the row box ---------------------------------------------------------------------------

void tst_memoryregeln::nimmReihe_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("gut");
    QTest::addColumn<int>("reihe");
    QTest::newRow("2 is the smallest") << QStringLiteral("2") << true << 2;
    QTest::newRow("99 is the largest") << QStringLiteral("99") << true << 99;
    QTest::newRow("1 is too small") << QStringLiteral("1") << false << 0;
    QTest::newRow("0") << QStringLiteral("0") << false << 0;
    QTest::newRow("100 is too large") << QStringLiteral("100") << false << 0;
    // Text that does not begin with a number counts as 0 and is refused for being below 2, not by
    // a separate check for empty input.
    QTest::newRow("empty reads as 0") << QString() << false << 0;
    QTest::newRow("letters read as 0") << QStringLiteral("ab") << false << 0;
    QTest::newRow("a minus sign") << QStringLiteral("-5") << false << 0;
    QTest::newRow("leading blank") << QStringLiteral(" 7") << true << 7;
    // Reading stops at the first character that cannot belong to the number, and what was read
    // before it counts. "7x" and "7,9" both give 7.
    QTest::newRow("trailing letter") << QStringLiteral("7x") << true << 7;
    QTest::newRow("a full stop after the digit") << QStringLiteral("9.") << true << 9;
    // The range is checked before rounding: 1.5 would round to 2 but is refused, and 99.4 would
    // round to 99 but is refused as well.
    QTest::newRow("a half below 2") << QStringLiteral("1.5") << false << 0;
    // An exact half goes to the even neighbour, so 2.5 becomes 2 while 3.5 becomes 4. Rounding
    // halves up would turn 2.5 into 3.
    QTest::newRow("2.5 goes to the even 2") << QStringLiteral("2.5") << true << 2;
    QTest::newRow("3.5 goes to the even 4") << QStringLiteral("3.5") << true << 4;
    QTest::newRow("just above 99") << QStringLiteral("99.4") << false << 0;
    QTest::newRow("a comma ends the number") << QStringLiteral("7,9") << true << 7;
}

void tst_memoryregeln::nimmReihe()
{
    QFETCH(QString, text);
    QFETCH(bool, gut);
    QFETCH(int, reihe);
    ScriptedPlatform p;
    MemoryRegeln r(p);
    QCOMPARE(r.nimmReihe(text), gut);
    // A refused text leaves the row of a fresh rules object at 0.
    QCOMPARE(int(r.einmaleinsReihe()), reihe);
}

void tst_memoryregeln::settingsOkWithABadRowKeepsThePanelOpen()
{
    ScriptedPlatform p;
    MemoryRegeln r(p);
    r.einstellungenOeffnen();
    QCOMPARE(r.zustand(), MemoryZustand::Einstellen);
    r.setzeAusReihe(true);
    // A refused row returns false and stays in the settings state, so START remains locked until
    // the panel is closed with a good row or without one.
    QVERIFY(!r.einstellungenSchliessen(QStringLiteral("1")));
    QCOMPARE(r.zustand(), MemoryZustand::Einstellen);
    QVERIFY(!r.frei(MemoryKnopf::Start));
    // without a row the box does not count
    r.setzeAusReihe(false);
    // The same text "1" passes now, which shows that the box is read only when tasks come from a
    // row.
    QVERIFY(r.einstellungenSchliessen(QStringLiteral("1")));
    QCOMPARE(r.zustand(), MemoryZustand::Bereit);
}

// --- charges and messages ---------------------------------------------------------------------

void tst_memoryregeln::kostenUndMeldungen_data()
{
    // Each row plays a script in a fresh game of one player, who starts with 500 points, and gives
    // the state after its last step. The sound is the last one stored by Spiel, so a refused
    // button press at the end leaves it empty.
    QTest::addColumn<QString>("skript");
    QTest::addColumn<int>("punkte");
    QTest::addColumn<QString>("info");
    QTest::addColumn<QString>("sound");
    QTest::addColumn<int>("offeneKarten");
    QTest::addColumn<int>("paare");

    QTest::newRow("a turned card costs 20") << "k0" << 480 << "" << "stab.wav" << 1 << 0;
    QTest::newRow("two cards cost 40") << "k0 k1" << 460 << "" << "stab.wav" << 2 << 0;
    // 500 - 20 - 20 + 200 = 660. The wrong claim in the next row gives 500 - 40 - 100 = 360.
    QTest::newRow("a right TREFFER earns 200") << "k0 k1 T" << 660 << "" << "nowin.wav" << 0 << 1;
    QTest::newRow("a wrong TREFFER costs 100") << "k0 k2 T" << 360 << passtNicht << "drgnet.wav" << 0 << 0;
    QTest::newRow("DANEBEN costs nothing") << "k0 k2 D" << 460 << "" << "dingwhop.wav" << 0 << 0;
    // DANEBEN does not look at whether the cards match: the pair is turned back and is not counted
    // as found.
    QTest::newRow("DANEBEN on a pair leaves it on the table") << "k0 k1 D" << 460 << "" << "dingwhop.wav" << 0 << 0;
    QTest::newRow("TREFFER without cards") << "T" << 500 << zweiKarten << "dingding.wav" << 0 << 0;
    // With fewer than two cards turned, neither claim costs anything, and the single card stays
    // open for the next click.
    QTest::newRow("TREFFER with one card") << "k0 T" << 480 << zweiKarten << "dingding.wav" << 1 << 0;
    QTest::newRow("DANEBEN with one card") << "k0 D" << 480 << zweiKarten << "dingding.wav" << 1 << 0;
    QTest::newRow("a look costs 200") << "A" << 300 << "Das Aufdecken kostet dich 200 Punkte." << "" << 0 << 0;
    // Seven missed rounds leave 500 - 7 * 40 = 220, which is more than the price of 200 and is
    // still refused. The limit therefore lies above the price itself.
    QTest::newRow("a look at 220 is refused")
        << mal(7, falschePaarung) + "A" << 220 << "Deine Punktezahl reicht nicht zum Aufdecken."
        << "dingding.wav" << 0 << 0;
    // 500 - 3 * 40 = 380, then 40 for two cards and 100 for the wrong claim leave 240. The look is
    // granted and leaves 40.
    QTest::newRow("a look at 240 leaves 40")
        << mal(3, falschePaarung) + "k0 k2 T A" << 40 << "Das Aufdecken kostet dich 200 Punkte." << "" << 0 << 0;
    QTest::newRow("a third card takes no click") << "k0 k2 k4" << 460 << "" << "stab.wav" << 2 << 0;
    QTest::newRow("a turned card takes no click") << "k0 k0" << 480 << "" << "stab.wav" << 1 << 0;
    QTest::newRow("a found card takes no click") << "k0 k1 T k0 k1" << 660 << "" << "nowin.wav" << 0 << 1;
    QTest::newRow("no click during the look") << "A k0" << 300 << "Das Aufdecken kostet dich 200 Punkte." << "" << 0 << 0;
    QTest::newRow("no claim during the look") << "A T D" << 300 << "Das Aufdecken kostet dich 200 Punkte." << "" << 0 << 0;
    QTest::newRow("no second look during the look") << "A A" << 300 << "Das Aufdecken kostet dich 200 Punkte." << "" << 0 << 0;
    QTest::newRow("clicks again after the look") << "A Z k0" << 280 << "" << "stab.wav" << 1 << 0;
    // Unlike the look refused for lack of points, this one gives no message and no sound.
    QTest::newRow("no look with a card turned") << "k0 A" << 480 << "" << "" << 1 << 0;
    // Twelve rounds leave 20. The first card takes the score to 0, and the second is still turned
    // with the score held there instead of falling to -20.
    QTest::newRow("turning never goes below 0")
        << mal(12, falschePaarung) + "k0 k2" << 0 << "" << "stab.wav" << 2 << 0;
    QTest::newRow("a wrong TREFFER never goes below 0, and the player is out")
        << mal(11, falschePaarung) + "k0 k2 T" << 0 << "Du bist leider ausgeschieden!" << "drgnet.wav" << 0 << 0;
    QTest::newRow("DANEBEN at 0: out") << mal(12, falschePaarung) + "k0 k2 D" << 0
                                        << "Du bist leider ausgeschieden!" << "dingwhop.wav" << 0 << 0;
    // Reaching 0 by turning cards does not put the player out yet; that is decided at the claim.
    // The right pair here adds 200 to 0 and the game goes on, while DANEBEN in the row above ends
    // it.
    QTest::newRow("a pair at 0 brings the player back")
        << mal(12, falschePaarung) + "k0 k1 T" << 200 << "" << "nowin.wav" << 0 << 1;
    // Once the player is out, the later clicks are refused and both buttons return an empty sound,
    // so the message of the exit stays.
    QTest::newRow("nothing after the player is out")
        << mal(12, falschePaarung) + "k0 k2 D k4 k6 T A" << 0 << "Du bist leider ausgeschieden!" << "" << 0 << 0;
}

void tst_memoryregeln::kostenUndMeldungen()
{
    QFETCH(QString, skript);
    QFETCH(int, punkte);
    QFETCH(QString, info);
    QFETCH(QString, sound);
    QFETCH(int, offeneKarten);
    QFETCH(int, paare);
    Spiel s;
    s.spiele(skript);
    QCOMPARE(int(s.regeln.punkte(1)), punkte);
    QCOMPARE(s.regeln.punkteAnzeige(1), QString::number(punkte));
    QCOMPARE(s.regeln.info(), info);
    QCOMPARE(s.sound, sound);
    QCOMPARE(s.regeln.offeneKarten(), offeneKarten);
    QCOMPARE(s.regeln.gefundenePaare(), paare);
}

void tst_memoryregeln::aPerfectGameOfOneEndsAt2100()
{
    // Each pair costs 40 and earns 200, so the game ends at 500 + 10 * 160 = 2100.
    Spiel s;
    for (int i = 0; i < memoryPaare; ++i) {
        s.klick(2 * i + 1);   // the result first, then the task
        s.klick(2 * i);
        // The first and second card follow the order of the clicks and not that of task and
        // result.
        QCOMPARE(s.regeln.ersteKarte(), 2 * i + 1);
        QCOMPARE(s.regeln.zweiteKarte(), 2 * i);
        QCOMPARE(s.regeln.bild(2 * i), KartenBild::Vorderseite);
        QVERIFY(s.regeln.textSichtbar(2 * i + 1));
        s.sound = s.regeln.treffer();
        QCOMPARE(s.regeln.bild(2 * i), KartenBild::Weg);
        QCOMPARE(s.regeln.bild(2 * i + 1), KartenBild::Weg);
        // A found card has left the table but still counts as open, which goes together with its
        // being locked against clicks.
        QVERIFY(s.regeln.offen(2 * i));
        QVERIFY(!s.regeln.karteFrei(2 * i));
        // The last pair is left out here because it ends the game with its own sound, checked
        // after the loop.
        if (i < memoryPaare - 1)
            QCOMPARE(s.sound, QStringLiteral("nowin.wav"));
        QCOMPARE(s.regeln.cowboyBild(), QStringLiteral("cowboy2.bmp"));
    }
    QCOMPARE(s.sound, QStringLiteral("tada.wav"));
    QCOMPARE(int(s.regeln.punkte(1)), 2100);
    QCOMPARE(s.regeln.zustand(), MemoryZustand::Gewonnen);
    QCOMPARE(s.regeln.info(), QStringLiteral("Alle Paare gefunden - GAME OVER"));
    const auto eintraege = s.regeln.highscoreEintraege();
    QCOMPARE(eintraege.size(), 1);
    QCOMPARE(eintraege[0].first, QStringLiteral("Anna"));
    QCOMPARE(int(eintraege[0].second), 2100);
    for (int k = 0; k < memoryKarten; ++k)
        QCOMPARE(s.regeln.bild(k), KartenBild::Weg);
}

void tst_memoryregeln::aLookShowsEveryCardOnTheTableAndTakesNoClicks()
{
    Spiel s;
    // Finding a pair first shows that the look passes over cards already gone; the loops below
    // therefore start at card 2. The score is 500 - 40 + 200 - 200 = 460.
    s.spiele(QStringLiteral("k0 k1 T A"));
    QCOMPARE(s.regeln.zustand(), MemoryZustand::Aufdecken);
    QCOMPARE(s.regeln.bild(0), KartenBild::Weg);
    for (int k = 2; k < memoryKarten; ++k) {
        QCOMPARE(s.regeln.bild(k), KartenBild::Vorderseite);
        QVERIFY(s.regeln.textSichtbar(k));
        QVERIFY(!s.regeln.karteFrei(k));
        // The look shows the fronts without turning the cards, so none of them counts as open and
        // all can be clicked again afterwards.
        QVERIFY(!s.regeln.offen(k));
    }
    QVERIFY(!s.regeln.druecke(5));
    s.regeln.aufdeckenVorbei();
    QCOMPARE(s.regeln.zustand(), MemoryZustand::Spielen);
    for (int k = 2; k < memoryKarten; ++k) {
        QCOMPARE(s.regeln.bild(k), KartenBild::Rueckseite);
        QVERIFY(s.regeln.karteFrei(k));
    }
    QCOMPARE(int(s.regeln.punkte(1)), 460);
}

void tst_memoryregeln::aPressWithoutReleaseIsTurnedByTheNextPress()
{
    Spiel s;
    // The press alone shows the card as pressed, without its text and not yet turned. Only a
    // release, or a press on another card, completes it.
    QVERIFY(s.regeln.druecke(0));
    QCOMPARE(s.regeln.bild(0), KartenBild::Gedrueckt);
    QVERIFY(!s.regeln.textSichtbar(0));
    QVERIFY(!s.regeln.druecke(0));   // the same card pressed again
    QVERIFY(!s.regeln.loslassen(3)); // a release on another card
    // Pressing card 2 first turns the waiting card 0 and then holds card 2 as the pressed one, so
    // one card is open at this point.
    QVERIFY(s.regeln.druecke(2));
    QCOMPARE(s.regeln.offeneKarten(), 1);
    QCOMPARE(s.regeln.bild(0), KartenBild::Vorderseite);
    QVERIFY(s.regeln.loslassen(2));
    QVERIFY(!s.regeln.loslassen(2));   // a second release turns nothing
    QCOMPARE(s.regeln.offeneKarten(), 2);
    // Both cards are charged once each, whichever way they were turned: 500 - 2 * 20.
    QCOMPARE(int(s.regeln.punkte(1)), 460);
}

// --- two players ------------------------------------------------------------------------------

void tst_memoryregeln::twoPlayersTakeTurnsAfterAMissOnly()
{
    Spiel s(true);
    QCOMPARE(s.regeln.amZug(), 1);
    QVERIFY(s.regeln.rahmenSichtbar(1));
    QVERIFY(!s.regeln.rahmenSichtbar(2));
    QCOMPARE(s.regeln.nameAnzeige(2), QStringLiteral("BEN"));
    QCOMPARE(s.regeln.punkteAnzeige(2), QStringLiteral("500"));

    s.spiele(QStringLiteral("k0 k1 T"));   // a pair: player 1 goes on
    QCOMPARE(s.regeln.amZug(), 1);
    QCOMPARE(int(s.regeln.punkte(1)), 660);
    // 660 - 40 - 100 = 520, all paid by player 1 before the turn passes.
    s.spiele(QStringLiteral("k2 k4 T"));   // wrong: player 1 pays, player 2 goes on
    QCOMPARE(int(s.regeln.punkte(1)), 520);
    QCOMPARE(s.regeln.amZug(), 2);
    QVERIFY(!s.regeln.rahmenSichtbar(1));
    QVERIFY(s.regeln.rahmenSichtbar(2));
    s.spiele(QStringLiteral("k2 k3 T"));   // player 2 finds a pair
    QCOMPARE(int(s.regeln.punkte(2)), 660);
    QCOMPARE(s.regeln.amZug(), 2);
    s.spiele(QStringLiteral("A"));          // player 2 pays the look
    QCOMPARE(int(s.regeln.punkte(2)), 460);
    // The look has to end first, because clicks are refused during it. Cards 4 and 5 do match, but
    // DANEBEN gives the turn away all the same and leaves player 2 at 460 - 40 = 420.
    s.spiele(QStringLiteral("Z k4 k5 D"));  // DANEBEN on a pair: the turn passes
    QCOMPARE(s.regeln.amZug(), 1);
    QVERIFY(s.regeln.rahmenSichtbar(1));
    QVERIFY(!s.regeln.rahmenSichtbar(2));
    QCOMPARE(int(s.regeln.punkte(1)), 520);
    QCOMPARE(int(s.regeln.punkte(2)), 420);
}

void tst_memoryregeln::twoPlayersOneGoesOutTheOtherPlaysOn()
{
    Spiel s(true);
    // player 2 (Ben) finds pairs, player 1 misses again and again
    const QString runde = QStringLiteral("k0 k2 T k4 k6 D ");   // 1 wrong, 2 passes
    s.spiele(runde.repeated(3));
    // player 1: 500 - 3 * 140 = 80; player 2: 500 - 3 * 40 = 380
    QCOMPARE(int(s.regeln.punkte(1)), 80);
    QCOMPARE(int(s.regeln.punkte(2)), 380);
    QCOMPARE(s.regeln.amZug(), 1);
    // 80 - 40 - 100 is held at 0, which puts player 1 out. The game stays in play because player 2
    // still has points.
    s.spiele(QStringLiteral("k0 k2 T"));
    QCOMPARE(int(s.regeln.punkte(1)), 0);
    QCOMPARE(s.regeln.info(), QStringLiteral("ANNA ist ausgeschieden."));
    QCOMPARE(s.regeln.amZug(), 2);
    QVERIFY(!s.regeln.rahmenSichtbar(1));
    QVERIFY(s.regeln.rahmenSichtbar(2));
    QCOMPARE(s.regeln.zustand(), MemoryZustand::Spielen);
    // player 2 keeps the turn after misses now
    s.spiele(QStringLiteral("k4 k6 D"));
    QCOMPARE(s.regeln.amZug(), 2);
    // The message about the player who went out is cleared by the next move.
    QCOMPARE(s.regeln.info(), QString());
    s.spiele(QStringLiteral("k4 k6 T"));
    QCOMPARE(s.regeln.amZug(), 2);
    // 380 - 40 for the DANEBEN and -140 for the wrong claim leave 200.
    QCOMPARE(int(s.regeln.punkte(2)), 200);
    // and finds every pair: both scores are entered, the one who went out with 0
    for (int i = 0; i < memoryPaare; ++i)
        s.spiele(QStringLiteral("k%1 k%2 T").arg(2 * i).arg(2 * i + 1));
    QCOMPARE(s.regeln.zustand(), MemoryZustand::Gewonnen);
    QCOMPARE(int(s.regeln.punkte(2)), 200 + 10 * 160);
    const auto eintraege = s.regeln.highscoreEintraege();
    QCOMPARE(eintraege.size(), 2);
    // The score list takes the names as they were entered, whereas the display and the messages
    // use capitals.
    QCOMPARE(eintraege[0], std::make_pair(QStringLiteral("Anna"), qint16(0)));
    QCOMPARE(eintraege[1], std::make_pair(QStringLiteral("Ben"), qint16(1800)));
}

void tst_memoryregeln::twoPlayersBothOut()
{
    Spiel s(true);
    const QString runde = QStringLiteral("k0 k2 T ");   // each misses in turn
    s.spiele(runde.repeated(7));
    // player 1: 4 misses = 500 - 560 -> 0 at the fourth; player 2: 3 misses = 80
    QCOMPARE(int(s.regeln.punkte(1)), 0);
    QCOMPARE(int(s.regeln.punkte(2)), 80);
    QCOMPARE(s.regeln.info(), QStringLiteral("ANNA ist ausgeschieden."));
    QCOMPARE(s.regeln.amZug(), 2);
    // This is player 2's fourth miss: 80 - 40 - 100 is held at 0, and with both players out the
    // game ends without any entry for the score list.
    s.spiele(runde);
    QCOMPARE(int(s.regeln.punkte(2)), 0);
    QCOMPARE(s.regeln.info(), QStringLiteral("Beide Spieler sind ausgeschieden!"));
    QCOMPARE(s.regeln.zustand(), MemoryZustand::Ausgeschieden);
    QVERIFY(!s.regeln.rahmenSichtbar(1));
    QVERIFY(!s.regeln.rahmenSichtbar(2));
    QVERIFY(s.regeln.highscoreEintraege().isEmpty());
    for (int k = 0; k < memoryKarten; ++k) {
        QVERIFY(!s.regeln.karteFrei(k));
        QCOMPARE(s.regeln.bild(k), KartenBild::Rueckseite);
    }
}

void tst_memoryregeln::twoPlayersWinEntersBothScores()
{
    Spiel s(true);
    // Player 1 pays for two cards and stays at 460. Player 2 then never misses and ends at 500 +
    // 10 * 160 = 2100.
    s.spiele(QStringLiteral("k0 k2 D"));   // player 2's turn
    for (int i = 0; i < memoryPaare; ++i)
        s.spiele(QStringLiteral("k%1 k%2 T").arg(2 * i).arg(2 * i + 1));
    const auto eintraege = s.regeln.highscoreEintraege();
    QCOMPARE(eintraege.size(), 2);
    QCOMPARE(eintraege[0], std::make_pair(QStringLiteral("Anna"), qint16(460)));
    QCOMPARE(eintraege[1], std::make_pair(QStringLiteral("Ben"), qint16(2100)));
}

// --- the buttons in every state --------------------------------------------------------------------

void tst_memoryregeln::knoepfe_data()
{
    QTest::addColumn<QString>("schritte");
    QTest::addColumn<int>("zustand");
    // START EINSTELLEN neu TREFFER DANEBEN AUFDECKEN ENDE SOUND
    QTest::addColumn<QString>("frei");

    // In the free string, 1 stands for a button that can be used and 0 for a locked one. ENDE and
    // SOUND are locked only while the settings panel is open.
    QTest::newRow("loaded") << "" << int(MemoryZustand::Bereit) << "11000011";
    QTest::newRow("settings") << "E" << int(MemoryZustand::Einstellen) << "00000000";
    // Closing the settings frees START but leaves EINSTELLEN locked.
    QTest::newRow("settings closed") << "E O" << int(MemoryZustand::Bereit) << "10000011";
    QTest::newRow("playing") << "S" << int(MemoryZustand::Spielen) << "00011111";
    // One turned card locks AUFDECKEN, while both claims stay free even though they need two
    // cards.
    QTest::newRow("one card turned") << "S k0" << int(MemoryZustand::Spielen) << "00011011";
    QTest::newRow("a pair found") << "S k0 k1 T" << int(MemoryZustand::Spielen) << "00011111";
    QTest::newRow("a miss") << "S k0 k2 T" << int(MemoryZustand::Spielen) << "00011111";
    QTest::newRow("looking") << "S A" << int(MemoryZustand::Aufdecken) << "00000011";
    QTest::newRow("look over") << "S A Z" << int(MemoryZustand::Spielen) << "00011111";
    QTest::newRow("won") << "S W" << int(MemoryZustand::Gewonnen) << "00100011";
    QTest::newRow("out") << "S X" << int(MemoryZustand::Ausgeschieden) << "00100011";
    // neu brings back the state of a loaded game, except that its own button stays free.
    QTest::newRow("neu after a game") << "S W N" << int(MemoryZustand::Bereit) << "11100011";
    QTest::newRow("START refused while the panel is open") << "E S" << int(MemoryZustand::Einstellen) << "00000000";
}

void tst_memoryregeln::knoepfe()
{
    QFETCH(QString, schritte);
    QFETCH(int, zustand);
    QFETCH(QString, frei);
    ScriptedPlatform p;
    MemoryRegeln r(p);
    for (const QString& s : schritte.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (s == QLatin1String("E")) {
            r.einstellungenOeffnen();
        } else if (s == QLatin1String("O")) {
            r.einstellungenSchliessen(QString());
        } else if (s == QLatin1String("S")) {
            // Fractions are queued again for each S step. In the row "E S" the start is refused,
            // and they do not affect the outcome.
            p.pushRandom({satzBruch(0)});
            geordnetAusteilen(p);
            r.starte(QStringLiteral("A"), QString());
        } else if (s == QLatin1String("T")) {
            r.treffer();
        } else if (s == QLatin1String("A")) {
            r.aufdecken();
        } else if (s == QLatin1String("Z")) {
            r.aufdeckenVorbei();
        } else if (s == QLatin1String("N")) {
            r.neu();
        } else if (s == QLatin1String("W")) {
            // Clicks the cards in order and claims after each odd index, when the two cards of a
            // pair are open. This works because the deal puts pairs side by side.
            for (int i = 0; i < memoryKarten; ++i) {
                r.druecke(i);
                r.loslassen(i);
                if (i % 2)
                    r.treffer();
            }
        } else if (s == QLatin1String("X")) {
            // Twelve misses leave 20 points. The thirteenth brings the score to 0, and its DANEBEN
            // then puts the player out.
            for (int i = 0; i < 13; ++i) {
                r.druecke(0);
                r.loslassen(0);
                r.druecke(2);
                r.loslassen(2);
                r.daneben();
            }
        } else if (s[0] == QLatin1Char('k')) {
            r.druecke(s.mid(1).toInt());
            r.loslassen(s.mid(1).toInt());
        }
    }
    QCOMPARE(int(r.zustand()), zustand);
    const MemoryKnopf knoepfe[] = {MemoryKnopf::Start, MemoryKnopf::Treffer, MemoryKnopf::Neu,
                                   MemoryKnopf::Treffer, MemoryKnopf::Daneben, MemoryKnopf::Aufdecken,
                                   MemoryKnopf::Ende, MemoryKnopf::Sound};
    QString ist;
    // The array entry at index 1 is not read; the loop asks for EINSTELLEN there, so the order
    // matches the column heading in the data.
    for (int i = 0; i < 8; ++i)
        ist += r.frei(i == 1 ? MemoryKnopf::Einstellen : knoepfe[i]) ? QLatin1Char('1') : QLatin1Char('0');
    QCOMPARE(ist, frei);
}

void tst_memoryregeln::neuClearsTheGameAndTheSettings()
{
    Spiel s(true);
    // Both settings are switched on during the running game so that neu has something to reset.
    s.regeln.setzeDividieren(true);
    s.regeln.setzeAusReihe(true);
    // The misses alternate, four for each player. Four times 140 is more than 500, so player 1 is
    // out after the seventh and player 2 after the eighth.
    s.spiele(QStringLiteral("k0 k2 T ").repeated(8));
    QCOMPARE(s.regeln.zustand(), MemoryZustand::Ausgeschieden);
    s.regeln.neu();
    QCOMPARE(s.regeln.zustand(), MemoryZustand::Bereit);
    QVERIFY(!s.regeln.zweiSpieler());
    QVERIFY(!s.regeln.dividieren());
    QVERIFY(!s.regeln.ausReihe());
    QCOMPARE(s.regeln.info(), QString());
    QCOMPARE(s.regeln.name(1), QString());
    QCOMPARE(s.regeln.name(2), QString());
    for (int spieler : {1, 2}) {
        QCOMPARE(s.regeln.nameAnzeige(spieler), QString());
        QCOMPARE(s.regeln.punkteAnzeige(spieler), QString());
        QVERIFY(!s.regeln.rahmenSichtbar(spieler));
    }
    QCOMPARE(s.regeln.offeneKarten(), 0);
    QCOMPARE(s.regeln.gefundenePaare(), 0);
    for (int k = 0; k < memoryKarten; ++k) {
        // After neu the table is empty: the cards are gone, not face down, until the next start
        // deals them.
        QCOMPARE(s.regeln.bild(k), KartenBild::Weg);
        QVERIFY(!s.regeln.karteFrei(k));
    }
}

void tst_memoryregeln::aSecondGameUsesAllCardsAndPlayer1Begins()
{
    Spiel s(true);
    s.spiele(QStringLiteral("k0 k1 T k2 k4 D"));
    QCOMPARE(s.regeln.amZug(), 2);
    // Starts at 1 because pair 1 was already found. Player 2 has the turn and keeps it through the
    // nine remaining pairs.
    for (int i = 1; i < memoryPaare; ++i)
        s.spiele(QStringLiteral("k%1 k%2 T").arg(2 * i).arg(2 * i + 1));
    QCOMPARE(s.regeln.zustand(), MemoryZustand::Gewonnen);
    s.regeln.neu();
    // neu went back to one player, so the second one has to be set again before starte.
    s.regeln.setzeZweiSpieler(true);
    // The first deal used up its own 21 fractions, so these are the next to be drawn. Set 1 makes
    // the new tasks distinguishable from those of the first game.
    s.platform.pushRandom({satzBruch(1)});
    geordnetAusteilen(s.platform);
    s.regeln.starte(QStringLiteral("Cem"), QStringLiteral("Dana"));
    QCOMPARE(s.regeln.amZug(), 1);
    QCOMPARE(int(s.regeln.punkte(1)), 500);
    QCOMPARE(int(s.regeln.punkte(2)), 500);
    QCOMPARE(s.regeln.text(0), QStringLiteral("8 * 8"));
    for (int k = 0; k < memoryKarten; ++k) {
        QCOMPARE(s.regeln.bild(k), KartenBild::Rueckseite);
        QVERIFY(s.regeln.karteFrei(k));
        QVERIFY(!s.regeln.offen(k));
    }
}

// The rules need no window, so the test runs with a core application instead of a GUI one.
QTEST_GUILESS_MAIN(tst_memoryregeln)
#include "tst_memoryregeln.moc"
