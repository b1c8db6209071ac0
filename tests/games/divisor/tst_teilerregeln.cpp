// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "TeilerRegeln.h"
#include "ScriptedPlatform.h"

#include <QtTest>

namespace {

// The random fraction that makes Int(71 x r) + 2 give n.
double fraktionFuer(int n)
{
    // The added half puts 71 x r in the middle of its whole-number step, so floating-point
    // rounding cannot tip the result to a neighbour. For 12: 10.5 / 71 times 71 is 10.5, Int gives
    // 10, plus 2 is 12. It holds for n from 2 to 72; 73 would need a fraction above 1.
    return (n - 2 + 0.5) / 71.0;
}

void starte(TeilerRegeln& r, ScriptedPlatform& p, int n)
{
    // The value must be queued before start(), because start() draws at once. This only decides
    // the number in random mode: with own numbers chosen, start() draws nothing.
    p.pushRandom({fraktionFuer(n)});
    r.start(p);
}

// Moves the frame with the arrow keys onto cell ziel.
void geheZu(TeilerRegeln& r, int ziel)
{
    // The board has 5 columns and 9 rows, so cell = row x 5 + column. From 22 to 5 this takes two
    // steps left (column 2 to 0) and three up (row 4 to 1). The loops end only if the frame really
    // moves, so a number must be in play. Each step is a real key press: it withdraws the prime
    // button and empties the message. If the frame is already on ziel, no key is pressed.
    while (r.rahmenPos() % 5 < ziel % 5)
        r.taste(TeilerTaste::Rechts);
    while (r.rahmenPos() % 5 > ziel % 5)
        r.taste(TeilerTaste::Links);
    while (r.rahmenPos() / 5 < ziel / 5)
        r.taste(TeilerTaste::Runter);
    while (r.rahmenPos() / 5 > ziel / 5)
        r.taste(TeilerTaste::Hoch);
}

TeilerSchritt waehle(TeilerRegeln& r, int feld)
{
    // The steps returned by the moves are dropped; the caller sees only the answer to the Enter
    // key.
    geheZu(r, feld);
    return r.taste(TeilerTaste::Eingabe);
}

// Ticks until nothing is left to count; returns the number of ticks.
int zaehleAus(TeilerRegeln& r)
{
    // A tick changes the score by 10 points, so a 100 point penalty takes 10 ticks. The cap makes
    // a counter that never runs dry show up as a wrong result instead of a hanging test.
    int takte = 0;
    while (r.zaehlungLaeuft() && takte < 100000) {
        r.zaehle();
        ++takte;
    }
    return takte;
}

// Builds the same vector type that the rules return, so QCOMPARE can compare both sides directly
// while the tests write plain int literals.
std::vector<qint16> v(std::initializer_list<int> l)
{
    std::vector<qint16> out;
    for (int x : l)
        out.push_back(qint16(x));
    return out;
}

} // namespace

// Qt Test calls each private slot as a test and feeds it the rows of the slot with the same name
// plus _data. The rules and the scripted platform are local to each test, so no test depends on
// what another one left behind.
class tst_teilerregeln : public QObject {
    Q_OBJECT
private slots:
    void teilerVon_data();
    void teilerVon();
    void keineZahlBis88HatMehrAls12Teiler();
    void zufallsZahl_data();
    void zufallsZahl();
    void punkteZiffern_data();
    void punkteZiffern();

    void oeffnenStehtBereit();
    void knoepfeJeZustand();
    void zufallszahlWirdGezogen_data();
    void zufallszahlWirdGezogen();
    void feldNullZeigtZahlAb45_data();
    void feldNullZeigtZahlAb45();
    void rahmenOhneUmlauf_data();
    void rahmenOhneUmlauf();
    void rahmenZeigtErstNachDerErstenBewegung();

    void auswahl_data();
    void auswahl();
    void leeresFeldTutNichts();
    void zweiFalscheJe100();

    void primzahlZuerst17();
    void primzahlFalschBeiZusammengesetzter();
    void tasteSperrtPrimzahl();
    void warteschlangeZuerstHinein();

    void alleTeilerGefunden_data();
    void alleTeilerGefunden();
    void alleGefundenBei72MitFeldNull();
    void primzahlAlleGefundenErklaert();
    void findeNichtsMehrMitHoechstensEinem_data();
    void findeNichtsMehrMitHoechstensEinem();
    void aufgeben60();
    void findeNichtsMehrWennAlleGefunden();

    void spielrundeMitFuenfZahlen();
    void gameOverBei0();
    void gameOverNachAufgebenTraegtFehlendeNichtDoppeltEin();
    void zaehlungNachRundenendeNurAnzeige();
    void neuesSpielLeertProtokoll();
    void protokollBleibtNachSchliessen();

    void eigeneZahlen_data();
    void eigeneZahlen();
    void fuenfEigeneZahlenSperrenDieEingabe();
    void okMitWenigerAlsFuenf_data();
    void okMitWenigerAlsFuenf();
    void eigeneZahlenOhnePrimzahlknopf();
    void zufallLoeschtEigeneWahl();
    void zurueckVomTresor();
};

// --- helpers ---------------------------------------------------------------------------

void tst_teilerregeln::teilerVon_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<std::vector<qint16>>("teiler");
    // The list is ascending, and the comparison depends on that order. With twelve entries it also
    // reaches the limit checked in keineZahlBis88HatMehrAls12Teiler.
    QTest::newRow("72, the random maximum") << 72 << v({1, 2, 3, 4, 6, 8, 9, 12, 18, 24, 36, 72});
    QTest::newRow("12") << 12 << v({1, 2, 3, 4, 6, 12});
    QTest::newRow("17, a prime") << 17 << v({1, 17});
    QTest::newRow("60") << 60 << v({1, 2, 3, 4, 5, 6, 10, 12, 15, 20, 30, 60});
    QTest::newRow("2, the smallest") << 2 << v({1, 2});
    QTest::newRow("88, the largest own number") << 88 << v({1, 2, 4, 8, 11, 22, 44, 88});
    // Zero is divisible by every other whole number, so without a rule of its own it would have no
    // finite list; an empty one is expected.
    QTest::newRow("0 has none") << 0 << v({});
}

void tst_teilerregeln::teilerVon()
{
    QFETCH(int, n);
    QFETCH(std::vector<qint16>, teiler);
    // The leading :: is needed: inside the class the plain name means the test slot itself, which
    // hides the free function.
    QCOMPARE(::teilerVon(n), teiler);
}

void tst_teilerregeln::keineZahlBis88HatMehrAls12Teiler()
{
    // 88 is the upper limit for own numbers. A divisor smaller than n is at most n / 2, so for 88
    // the largest is 44, which is exactly the last cell of the board.
    for (int n = 2; n <= 88; ++n) {
        const auto t = ::teilerVon(n);
        QVERIFY2(t.size() <= 12, qPrintable(QString::number(n)));
        // every divisor lies on the board: below 45, or the number itself in cell 0
        for (qint16 d : t)
            QVERIFY(d < 45 || d == n);
    }
}

void tst_teilerregeln::zufallsZahl_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("zahl");
    QTest::newRow("0 gives 2") << 0.0 << 2;
    // 0.99999 x 71 is 70.99929; cutting off the fraction leaves 70, plus 2 gives 72. A draw that
    // rounded instead would give 73 here.
    QTest::newRow("just below 1 gives 72") << 0.99999 << 72;
    QTest::newRow("the fraction for 12") << fraktionFuer(12) << 12;
    QTest::newRow("the fraction for 17") << fraktionFuer(17) << 17;
    QTest::newRow("the fraction for 60") << fraktionFuer(60) << 60;
}

void tst_teilerregeln::zufallsZahl()
{
    QFETCH(double, r);
    QFETCH(int, zahl);
    // The draw is checked through start(), with a single scripted fraction, so the test covers the
    // whole way from the random value to the number in play.
    ScriptedPlatform p;
    p.pushRandom({r});
    TeilerRegeln regeln;
    regeln.start(p);
    QCOMPARE(int(regeln.aktuelleZahl()), zahl);
}

void tst_teilerregeln::punkteZiffern_data()
{
    QTest::addColumn<int>("punkte");
    QTest::addColumn<QStringList>("ziffern");
    QTest::newRow("1000 at the start") << 1000 << QStringList{"1", "0", "0", "0"};
    QTest::newRow("250: leading place empty") << 250 << QStringList{"", "2", "5", "0"};
    QTest::newRow("80") << 80 << QStringList{"", "", "8", "0"};
    // Zero is the exception to empty leading places: by the rule of the rows above it would show a
    // single 0 in the last place.
    QTest::newRow("0 in all four") << 0 << QStringList{"0", "0", "0", "0"};
    // 1000 at the start, and for each of five primes 250 for the right claim plus 250 for finding
    // all divisors: 1000 + 5 x 500 = 3500.
    QTest::newRow("3500, the most a game can give") << 3500 << QStringList{"3", "5", "0", "0"};
}

void tst_teilerregeln::punkteZiffern()
{
    QFETCH(int, punkte);
    QFETCH(QStringList, ziffern);
    const auto z = ::punkteZiffern(punkte);
    // Copying through iterators turns the returned container into a QStringList, so a failure
    // prints readable texts.
    QCOMPARE(QStringList(z.begin(), z.end()), ziffern);
}

// --- opening and states --------------------------------------------------------------------

void tst_teilerregeln::oeffnenStehtBereit()
{
    TeilerRegeln r;
    QCOMPARE(r.zustand(), TeilerZustand::Bereit);
    QCOMPARE(int(r.punkte()), 1000);
    // Cell 22 is the middle of the board: row 4, column 2, that is 4 x 5 + 2.
    QCOMPARE(r.rahmenPos(), 22);
    QCOMPARE(r.fehlerInfo(), QStringLiteral("Bewege den Rahmen mit den Pfeiltasten. Ist er über einem "
                                            "Teiler, drücke die EINGABE - Taste."));
    QCOMPARE(r.auswahlInfo(), QStringLiteral("Gib die 5 Zahlen ein, deren Teiler du suchen möchtest! "
                                             "Drücke nach jeder Zahl die EINGABE - Taste!"));
    QVERIFY(!r.eigeneZahlenWahl());
    QCOMPARE(int(r.zahlNummer()), 0);
    QVERIFY(!r.rahmenSichtbar());
    // Before a number is in play each cell shows its own index, cell 0 included, and nothing is
    // marked red.
    for (int i = 0; i < teilerFelder; ++i) {
        QCOMPARE(r.feldText(i), QString::number(i));
        QVERIFY(!r.feldRot(i));
    }
}

void tst_teilerregeln::knoepfeJeZustand()
{
    ScriptedPlatform p;
    // Takes pointers to the flags that should be on and sets just those in a fresh TeilerKnoepfe.
    // Comparing the whole structure then also catches a button that is on although it is not
    // listed.
    auto knoepfe = [](std::initializer_list<bool TeilerKnoepfe::*> an) {
        TeilerKnoepfe k;
        for (auto m : an)
            k.*m = true;
        return k;
    };
    using K = TeilerKnoepfe;

    TeilerRegeln r;
    QCOMPARE(r.knoepfe(), knoepfe({&K::start, &K::ende, &K::zahlenAuswahl, &K::zufall}));
    r.zahlenAuswaehlen();
    QCOMPARE(r.zustand(), TeilerZustand::ZahlenWaehlen);
    QCOMPARE(r.knoepfe(), knoepfe({&K::zahlEingabe}));
    // Cancelling does not lead back to Bereit: the buttons for choosing numbers and for random
    // numbers are gone in the state that follows, and only start and end remain.
    r.abbrechen();
    QCOMPARE(r.zustand(), TeilerZustand::BereitZahlenGewaehlt);
    QCOMPARE(r.knoepfe(), knoepfe({&K::start, &K::ende}));
    starte(r, p, 12);
    QCOMPARE(r.zustand(), TeilerZustand::ZahlImSpiel);
    QCOMPARE(r.knoepfe(), knoepfe({&K::rahmen, &K::fertig, &K::findeNichtsMehr, &K::primzahl, &K::ende}));
    // Even a key without a meaning of its own withdraws the prime button; the other buttons of the
    // running number stay on.
    r.taste(TeilerTaste::Andere);
    QCOMPARE(r.knoepfe(), knoepfe({&K::rahmen, &K::fertig, &K::findeNichtsMehr, &K::ende}));
    // These are all six divisors of 12, which alleGefunden() needs before it closes the number.
    for (int d : {1, 2, 3, 4, 6, 12})
        waehle(r, d);
    r.alleGefunden();
    QCOMPARE(r.zustand(), TeilerZustand::ZahlAbgeschlossen);
    QCOMPARE(r.knoepfe(), knoepfe({&K::naechsteZahl, &K::ende}));
    // For numbers 2 to 5 just two divisors are found, the least with which findeNichtsMehr()
    // closes a number. The 400 points for the four missing ones are queued each time, but zaehle()
    // is never called here, so the score cannot reach 0 and end the game early.
    for (int z = 2; z <= 5; ++z) {
        p.pushRandom({fraktionFuer(12)});
        r.naechsteZahl(p);
        waehle(r, 1);
        waehle(r, 12);
        r.findeNichtsMehr();
    }
    // The fifth number is closed, so this call ends the round instead of drawing, and no random
    // value is queued for it.
    r.naechsteZahl(p);
    QCOMPARE(r.zustand(), TeilerZustand::SpielZuEnde);
    QCOMPARE(r.knoepfe(), knoepfe({&K::protokoll, &K::nochEinmal, &K::naechster, &K::ende}));
    r.protokollZeigen();
    QCOMPARE(r.zustand(), TeilerZustand::ProtokollOffen);
    // While the protocol is open the buttons for a new game are off; protocolSchliessen() has to
    // bring back SpielZuEnde before neuesSpiel() is called below.
    QCOMPARE(r.knoepfe(), knoepfe({&K::protokoll, &K::ende}));
    r.protokollSchliessen();
    QCOMPARE(r.zustand(), TeilerZustand::SpielZuEnde);
    r.neuesSpiel();
    QCOMPARE(r.zustand(), TeilerZustand::Bereit);

    TeilerRegeln nachTresor;
    nachTresor.zurueckVomTresor();
    QCOMPARE(nachTresor.knoepfe(),
             knoepfe({&K::nochEinmal, &K::naechster, &K::ende, &K::zahlenAuswahl, &K::zufall}));
}

void tst_teilerregeln::zufallszahlWirdGezogen_data()
{
    QTest::addColumn<int>("n");
    for (int n : {72, 12, 17, 60})
        QTest::newRow(qPrintable(QString::number(n))) << n;
}

void tst_teilerregeln::zufallszahlWirdGezogen()
{
    QFETCH(int, n);
    ScriptedPlatform p;
    TeilerRegeln r;
    starte(r, p, n);
    QCOMPARE(p.randomizeCalls, 1);   // seeded from the clock before the draw
    // Exactly one draw per number matters: a second one would shift the sequence of scripted
    // values, and later numbers would no longer match.
    QCOMPARE(p.randomCalls, 1);
    QCOMPARE(int(r.aktuelleZahl()), n);
    QCOMPARE(r.teilerListe(), ::teilerVon(n));
    QCOMPARE(r.info(), QStringLiteral("Suche alle Teiler von %1").arg(n));
    QCOMPARE(r.fehlerInfo(), QStringLiteral("Wenn du möchtest entscheide vor Spielbeginn: Ist %1 eine "
                                            "Primzahl? Wenn ja, drücke die Schaltfläche P. Hast du "
                                            "recht, gibt es einen Bonus.").arg(n));
    // The counter is 0 before the first start and then counts the numbers from 1, so it is not the
    // index into the protocol, which begins at 0.
    QCOMPARE(int(r.zahlNummer()), 1);
    QVERIFY(r.rahmenSichtbar());
    QCOMPARE(r.rahmenPos(), 22);
}

void tst_teilerregeln::feldNullZeigtZahlAb45_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("feld0");
    QTest::newRow("72: cell 0 shows 72") << 72 << "72";
    QTest::newRow("12: cell 0 shows 0") << 12 << "0";
    // 44 and 45 are the two sides of the limit: cells 1 to 44 show their own index, so from 45 on
    // the number has no cell of its own and takes over cell 0.
    QTest::newRow("44 is on the board itself") << 44 << "0";
    QTest::newRow("45: cell 0 shows 45") << 45 << "45";
}

void tst_teilerregeln::feldNullZeigtZahlAb45()
{
    QFETCH(int, n);
    QFETCH(QString, feld0);
    ScriptedPlatform p;
    TeilerRegeln r;
    starte(r, p, n);
    QCOMPARE(r.feldText(0), feld0);
    for (int i = 1; i < teilerFelder; ++i)
        QCOMPARE(r.feldText(i), QString::number(i));
}

void tst_teilerregeln::rahmenOhneUmlauf_data()
{
    QTest::addColumn<int>("von");
    QTest::addColumn<int>("taste");
    QTest::addColumn<int>("nach");
    // The keys travel through the table as int and are cast back in the test, so the table holds
    // only built-in types.
    const int L = int(TeilerTaste::Links), R = int(TeilerTaste::Rechts), H = int(TeilerTaste::Hoch),
              U = int(TeilerTaste::Runter);
    QTest::newRow("left from the middle") << 22 << L << 21;
    QTest::newRow("right from the middle") << 22 << R << 23;
    QTest::newRow("up from the middle") << 22 << H << 17;
    QTest::newRow("down from the middle") << 22 << U << 27;
    // With plain index arithmetic 5 - 1 would put the frame on cell 4, at the end of the row
    // above. The column has to be checked, not just the range 0 to 44; the row for 9 does the same
    // on the right edge.
    QTest::newRow("left refused in column 0 (5)") << 5 << L << 5;
    QTest::newRow("left refused at 0") << 0 << L << 0;
    QTest::newRow("left refused at 40") << 40 << L << 40;
    QTest::newRow("right refused in column 4 (9)") << 9 << R << 9;
    QTest::newRow("right refused at 44") << 44 << R << 44;
    QTest::newRow("right from 8 to 9") << 8 << R << 9;
    QTest::newRow("up refused at 4") << 4 << H << 4;
    QTest::newRow("up refused at 0") << 0 << H << 0;
    QTest::newRow("up from 5 to 0") << 5 << H << 0;
    QTest::newRow("down refused at 40") << 40 << U << 40;
    QTest::newRow("down refused at 44") << 44 << U << 44;
    // 39 + 5 = 44 is the last legal step down; from 40 on the result would lie beyond the board.
    QTest::newRow("down from 39 to 44") << 39 << U << 44;
}

void tst_teilerregeln::rahmenOhneUmlauf()
{
    QFETCH(int, von);
    QFETCH(int, taste);
    QFETCH(int, nach);
    ScriptedPlatform p;
    TeilerRegeln r;
    // With 60 in play cell 0 shows 60 instead of 0, so the rows ending on cell 0 also prove that
    // the frame takes the text of the cell and not its index.
    starte(r, p, 60);
    geheZu(r, von);
    QCOMPARE(r.rahmenPos(), von);
    const TeilerSchritt s = r.taste(TeilerTaste(taste));
    QCOMPARE(r.rahmenPos(), nach);
    // a move plays the frame's sound and shows the cell's number; a refused one is silent
    QCOMPARE(s.sound, nach != von ? QStringLiteral("stab.wav") : QString());
    // The frame stays empty until its first move. The rows with a refused key start away from 22,
    // so geheZu() has already moved the frame there and its text is filled.
    QCOMPARE(r.rahmenText(), r.feldText(nach));
    QVERIFY(!r.zaehlungLaeuft());
}

void tst_teilerregeln::rahmenZeigtErstNachDerErstenBewegung()
{
    ScriptedPlatform p;
    TeilerRegeln r;
    starte(r, p, 12);
    QCOMPARE(r.rahmenText(), QString());
    r.taste(TeilerTaste::Links);
    QCOMPARE(r.rahmenText(), QStringLiteral("21"));
    r.taste(TeilerTaste::Eingabe);   // 21 does not divide 12: the frame keeps its number
    QCOMPARE(r.rahmenText(), QStringLiteral("21"));
    // From 21 to 6 is three steps up in column 1. These moves refresh the frame's text before the
    // divisor is picked.
    geheZu(r, 6);
    r.taste(TeilerTaste::Eingabe);   // found: cell and frame empty
    QCOMPARE(r.rahmenText(), QString());
    QCOMPARE(r.feldText(6), QString());
    r.taste(TeilerTaste::Rechts);
    r.taste(TeilerTaste::Links);
    QCOMPARE(r.rahmenText(), QString());   // back over the found (empty) cell
}

// --- picking cells -------------------------------------------------------------------------

void tst_teilerregeln::auswahl_data()
{
    QTest::addColumn<int>("n");
    // The column feld holds the cell, not the divisor: for numbers from 45 on, cell 0 stands for
    // the number itself.
    QTest::addColumn<int>("feld");
    QTest::addColumn<QString>("sound");
    QTest::addColumn<int>("abzug");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("12 : 5, the worked example")
        << 12 << 5 << "drgnet.wav" << 100
        << "12 : 5\nnicht ohne Rest teilbar!\n12 ist keine 5er Zahl.\nPunkteabzug: 100 Punkte";
    // A remainder by 0 is undefined in C++, so this cell needs an answer of its own before
    // anything is divided. It still costs the usual 100 points.
    QTest::newRow("12: cell 0 shows 0")
        << 12 << 0 << "drgnet.wav" << 100
        << "Teilen durch 0 ist nicht erlaubt!\nDeshalb kann 0 nie ein Teiler sein.\nPunkteabzug: 100 Punkte";
    // 12 leaves a remainder when divided by 13 as well, so the size has to be checked before the
    // remainder; otherwise the message about the missing 13 times table would appear.
    QTest::newRow("12: 13 is larger than the number")
        << 12 << 13 << "drgnet.wav" << 100
        << "Der Teiler kann nicht größer sein als die Zahl selbst!\nPunkteabzug: 100 Punkte";
    QTest::newRow("12: 3 is a divisor") << 12 << 3 << "dingwhop.wav" << 0 << "";
    QTest::newRow("12: 12 is a divisor") << 12 << 12 << "dingwhop.wav" << 0 << "";
    // The pick counts as 72, not as 0, so the ban on dividing by 0 must not strike here.
    QTest::newRow("72: cell 0 shows 72, a divisor") << 72 << 0 << "dingwhop.wav" << 0 << "";
    QTest::newRow("72: 36") << 72 << 36 << "dingwhop.wav" << 0 << "";
    QTest::newRow("72 : 7") << 72 << 7 << "drgnet.wav" << 100
                            << "72 : 7\nnicht ohne Rest teilbar!\n72 ist keine 7er Zahl.\nPunkteabzug: 100 Punkte";
    QTest::newRow("17 : 44 is larger") << 17 << 44 << "drgnet.wav" << 100
                                       << "Der Teiler kann nicht größer sein als die Zahl selbst!\nPunkteabzug: 100 Punkte";
}

void tst_teilerregeln::auswahl()
{
    QFETCH(int, n);
    QFETCH(int, feld);
    QFETCH(QString, sound);
    QFETCH(int, abzug);
    QFETCH(QString, meldung);
    ScriptedPlatform p;
    TeilerRegeln r;
    starte(r, p, n);
    const TeilerSchritt s = waehle(r, feld);
    QCOMPARE(s.sound, sound);
    QCOMPARE(r.fehlerInfo(), meldung);
    QCOMPARE(int(r.punkte()), 1000);   // nothing changes before the counter ticks
    zaehleAus(r);
    QCOMPARE(int(r.punkte()), 1000 - abzug);
    if (abzug == 0) {
        // A find in cell 0 is stored as the number it shows: for 72 the list holds 72 and never 0.
        QCOMPARE(r.gefundeneTeiler(), v({feld == 0 ? n : feld}));
        QCOMPARE(r.feldText(feld), QString());
        QCOMPARE(r.protokoll()[0].zahlText(), QString::number(n));
        // In the protocol each divisor is followed by two blanks, the last one too, so the
        // trailing blanks belong to the expected text.
        QCOMPARE(r.protokoll()[0].gefundenText(), QString::number(feld == 0 ? n : feld) + QStringLiteral("  "));
    } else {
        QVERIFY(r.gefundeneTeiler().empty());
        QCOMPARE(r.feldText(feld), feld == 0 ? QStringLiteral("0") : QString::number(feld));
    }
}

void tst_teilerregeln::leeresFeldTutNichts()
{
    ScriptedPlatform p;
    TeilerRegeln r;
    starte(r, p, 12);
    waehle(r, 4);
    // The frame still stands on cell 4, which the find has emptied. A second Enter neither adds
    // the divisor again nor costs points, although 4 is still a divisor of 12.
    const TeilerSchritt s = r.taste(TeilerTaste::Eingabe);
    QCOMPARE(s.sound, QString());
    QCOMPARE(r.gefundeneTeiler(), v({4}));
    QVERIFY(!r.zaehlungLaeuft());
}

void tst_teilerregeln::zweiFalscheJe100()
{
    ScriptedPlatform p;
    TeilerRegeln r;
    starte(r, p, 12);
    waehle(r, 5);
    r.zaehle();   // the first one has only begun to count
    r.taste(TeilerTaste::Eingabe);
    // The second penalty is queued behind the first instead of replacing it or being merged with
    // it.
    QCOMPARE(int(r.offeneZaehlungen().size()), 2);
    // Two penalties of 100 points are 20 ticks; one has already passed above, so 19 remain.
    QCOMPARE(zaehleAus(r), 19);
    QCOMPARE(int(r.punkte()), 800);
}

// --- the prime button and the counter ------------------------------------------------------

void tst_teilerregeln::primzahlZuerst17()
{
    ScriptedPlatform p;
    TeilerRegeln r;
    starte(r, p, 17);
    QVERIFY(r.knoepfe().primzahl);
    // The claim must come before any key press, because the first key withdraws the button. That
    // is why nothing is moved or picked here.
    const TeilerSchritt s = r.primzahl();
    QCOMPARE(s.sound, QStringLiteral("tada.wav"));
    QCOMPARE(r.fehlerInfo(), QStringLiteral("RICHTIG!\n17 ist eine Primzahl.\n250 Punkte Bonus"));
    QVERIFY(!r.knoepfe().primzahl);
    QVERIFY(r.primzahlZaehlungLaeuft());
    // While the claim is being counted, both buttons that could close the number stay locked. They
    // are checked before each of the 25 ticks, and 25 x 10 gives the bonus of 250; only after the
    // last tick are they free again.
    for (int t = 1; t <= 25; ++t) {
        QVERIFY2(!r.knoepfe().fertig && !r.knoepfe().findeNichtsMehr, qPrintable(QString::number(t)));
        r.zaehle();
        QCOMPARE(int(r.punkte()), 1000 + 10 * t);
    }
    QVERIFY(!r.primzahlZaehlungLaeuft());
    QVERIFY(r.knoepfe().fertig && r.knoepfe().findeNichtsMehr);
    QVERIFY(!r.zaehlungLaeuft());
    QCOMPARE(int(r.punkte()), 1250);
}

void tst_teilerregeln::primzahlFalschBeiZusammengesetzter()
{
    ScriptedPlatform p;
    TeilerRegeln r;
    starte(r, p, 12);
    QCOMPARE(r.primzahl().sound, QStringLiteral("drgnet.wav"));
    QCOMPARE(r.fehlerInfo(), QStringLiteral("12 ist keine Primzahl!\n250 Punkte Abzug!"));
    // A wrong claim costs as much as a right one earns: 250 points in 25 ticks, from 1000 down to
    // 750.
    QCOMPARE(zaehleAus(r), 25);
    QCOMPARE(int(r.punkte()), 750);
}

void tst_teilerregeln::tasteSperrtPrimzahl()
{
    ScriptedPlatform p;
    TeilerRegeln r;
    starte(r, p, 17);
    r.taste(TeilerTaste::Hoch);
    QVERIFY(!r.knoepfe().primzahl);
    QCOMPARE(r.fehlerInfo(), QString());   // every key empties the message
    // The rules check the lock themselves and do not rely on the disabled button: the call returns
    // an empty step and queues no points, even though 17 is a prime.
    QCOMPARE(r.primzahl().sound, QString());
    QVERIFY(!r.zaehlungLaeuft());
}

void tst_teilerregeln::warteschlangeZuerstHinein()
{
    // A wrong pick (down 10) that is still counting when the claim for a
    // prime (up 25) comes: first all of the penalty, then the bonus.
    ScriptedPlatform p;
    TeilerRegeln r;
    starte(r, p, 13);
    // The claim comes first because the keys used for the pick would withdraw the button. The
    // bonus therefore stands at the front of the queue and the penalty behind it.
    r.primzahl();
    r.zaehle();
    waehle(r, 5);   // 13 : 5
    QCOMPARE(int(r.offeneZaehlungen().size()), 2);
    std::vector<int> verlauf;
    while (r.zaehlungLaeuft()) {
        r.zaehle();
        verlauf.push_back(r.punkte());
    }
    // One tick of the bonus has already passed, so 24 of its 25 remain, and the 10 ticks of the
    // penalty follow: 34 in all.
    QCOMPARE(int(verlauf.size()), 34);
    QCOMPARE(verlauf[23], 1250);   // the bonus first, since it came first
    QCOMPARE(verlauf.back(), 1150);
    // The tick before the pick brought 1010, so the first recorded value is 1020 and the value at
    // index 23 is 1020 + 230 = 1250.
    for (int i = 0; i < 24; ++i)
        QCOMPARE(verlauf[size_t(i)], 1020 + 10 * i);
    // From index 24 on the penalty runs: 1250 - 10 x 1 = 1240 first, and at index 33 1250 - 10 x
    // 10 = 1150. Had both entries been counted in turns, the curve would zigzag instead.
    for (int i = 24; i < 34; ++i)
        QCOMPARE(verlauf[size_t(i)], 1250 - 10 * (i - 23));
}

// --- claims ---------------------------------------------------------------------------------

void tst_teilerregeln::alleTeilerGefunden_data()
{
    QTest::addColumn<QList<int>>("gefunden");
    QTest::addColumn<QString>("sound");
    QTest::addColumn<int>("punkte");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<bool>("abgeschlossen");
    QTest::newRow("nothing found yet") << QList<int>{} << "dingding.wav" << 950
                                       << "Du hast noch keinen Teiler gefunden!\nPunkteabzug: 50 Punkte" << false;
    // Claiming too early costs nothing once at least one divisor is found, unlike the row above
    // with its 50 points.
    QTest::newRow("some found") << QList<int>{1, 12} << "drgnet.wav" << 1000
                                << "Es gibt noch welche. Suche weiter, oder drücke die Taste \"Ich finde "
                                   "keine Teiler mehr\"!" << false;
    // The divisors are deliberately out of order: completeness must not depend on the sequence in
    // which they were found.
    QTest::newRow("all found") << QList<int>{6, 1, 2, 12, 3, 4} << "tada.wav" << 1250
                               << "Du hast alle Teiler gefunden.\nBonus: 250 Punkte" << true;
}

void tst_teilerregeln::alleTeilerGefunden()
{
    QFETCH(QList<int>, gefunden);
    QFETCH(QString, sound);
    QFETCH(int, punkte);
    QFETCH(QString, meldung);
    QFETCH(bool, abgeschlossen);
    ScriptedPlatform p;
    TeilerRegeln r;
    starte(r, p, 12);
    for (int d : gefunden)
        waehle(r, d);
    const TeilerSchritt s = r.alleGefunden();
    QCOMPARE(s.sound, sound);
    QCOMPARE(r.fehlerInfo(), meldung);
    zaehleAus(r);
    QCOMPARE(int(r.punkte()), punkte);
    QCOMPARE(r.zustand(), abgeschlossen ? TeilerZustand::ZahlAbgeschlossen : TeilerZustand::ZahlImSpiel);
    QCOMPARE(r.rahmenSichtbar(), !abgeschlossen);
    if (abgeschlossen) {
        // Closing the number fills the emptied cells again and marks the divisors red. Here the
        // finds are all divisors of 12, so the list of picks doubles as the list of red cells;
        // cell 0 shows 0 and stays unmarked.
        for (int i = 0; i < teilerFelder; ++i) {
            QCOMPARE(r.feldText(i), QString::number(i));
            QCOMPARE(r.feldRot(i), gefunden.contains(i));
        }
        r.feldKlick(3);   // cells do not explain themselves after all were found
        QCOMPARE(r.info(), QStringLiteral("Suche alle Teiler von 12"));
    }
}

void tst_teilerregeln::alleGefundenBei72MitFeldNull()
{
    ScriptedPlatform p;
    TeilerRegeln r;
    starte(r, p, 72);
    // Cell 0 stands for 72, which together with the eleven other cells makes up all twelve
    // divisors.
    for (int feld : {0, 1, 2, 3, 4, 6, 8, 9, 12, 18, 24, 36})
        waehle(r, feld);
    QCOMPARE(r.feldText(0), QString());
    r.alleGefunden();
    QCOMPARE(r.zustand(), TeilerZustand::ZahlAbgeschlossen);
    // The refilled cell must show the number again and not its index 0.
    QCOMPARE(r.feldText(0), QStringLiteral("72"));
    QVERIFY(r.feldRot(0));
    QVERIFY(r.feldRot(36));
    QVERIFY(!r.feldRot(5));
}

void tst_teilerregeln::primzahlAlleGefundenErklaert()
{
    ScriptedPlatform p;
    TeilerRegeln r;
    starte(r, p, 17);
    waehle(r, 1);
    waehle(r, 17);
    QCOMPARE(r.alleGefunden().sound, QStringLiteral("tada.wav"));
    // For a prime the explanation replaces the usual message about the bonus, so the text names no
    // points although 250 are counted.
    QCOMPARE(r.fehlerInfo(), QStringLiteral("Zahlen, die nur zwei Teiler haben (nämlich 1 und die Zahl "
                                            "selbst) nennt man Primzahlen."));
    zaehleAus(r);
    QCOMPARE(int(r.punkte()), 1250);   // the bonus is the same
}

void tst_teilerregeln::findeNichtsMehrMitHoechstensEinem_data()
{
    QTest::addColumn<QList<int>>("gefunden");
    QTest::newRow("none") << QList<int>{};
    // One find is still below the minimum of two, and it need not be 1 or the number itself: the
    // size of the list decides.
    QTest::newRow("one") << QList<int>{5};
}

void tst_teilerregeln::findeNichtsMehrMitHoechstensEinem()
{
    QFETCH(QList<int>, gefunden);
    ScriptedPlatform p;
    TeilerRegeln r;
    starte(r, p, 60);
    for (int d : gefunden)
        waehle(r, d);
    QCOMPARE(r.findeNichtsMehr().sound, QStringLiteral("dingding.wav"));
    QCOMPARE(r.fehlerInfo(), QStringLiteral("Jede Zahl hat mindestens zwei Teiler: Die Zahl 1 und die Zahl "
                                            "selbst. Zumindest diese Teiler findest du!\nPunkteabzug: 50 Punkte"));
    // The number stays in play, so the player can go on searching after the 50 points, which take
    // 5 ticks.
    QCOMPARE(r.zustand(), TeilerZustand::ZahlImSpiel);
    zaehleAus(r);
    QCOMPARE(int(r.punkte()), 950);
}

void tst_teilerregeln::aufgeben60()
{
    ScriptedPlatform p;
    TeilerRegeln r;
    starte(r, p, 60);
    for (int d : {1, 2, 3}) // and 60 in cell 0
        waehle(r, d);
    waehle(r, 0);
    QCOMPARE(r.gefundeneTeiler(), v({1, 2, 3, 60}));
    QCOMPARE(r.findeNichtsMehr().sound, QStringLiteral("dingding.wav"));
    QCOMPARE(r.fehlerInfo(), QStringLiteral("Klicke auf die roten Teiler, um etwas darüber zu erfahren!\n"
                                            "Punktabzug: 100 Punkte pro nicht gefundenen Teiler."));
    QCOMPARE(r.zustand(), TeilerZustand::ZahlAbgeschlossen);
    QVERIFY(!r.rahmenSichtbar());
    // Clicking on red cells for an explanation is open only after giving up with divisors missing;
    // when all were found it stays closed.
    QVERIFY(r.infoKlickErlaubt());
    int rot = 0;
    for (int i = 0; i < teilerFelder; ++i) {
        // The bool counts as 0 or 1. The sum has to be 12, found and missed divisors together,
        // with 60 marked in cell 0.
        rot += r.feldRot(i);
        QCOMPARE(r.feldText(i), i == 0 ? QStringLiteral("60") : QString::number(i));
    }
    QCOMPARE(rot, 12);
    QVERIFY(r.feldRot(0) && r.feldRot(15) && r.feldRot(30) && !r.feldRot(7));
    // 4 of 12 divisors were found, so 8 are missing at 100 points each: 800 points are 80 ticks,
    // and 1000 - 800 leaves 200.
    QCOMPARE(zaehleAus(r), 80);
    QCOMPARE(int(r.punkte()), 200);

    r.feldKlick(15);
    // The text gives the division and its reverse, with the quotient worked out from the cell: 60
    // / 15 = 4.
    QCOMPARE(r.info(), QStringLiteral("60 : 15 = 4  oder  4 * 15 = 60"));
    r.feldKlick(7);   // not a divisor: nothing
    QCOMPARE(r.info(), QStringLiteral("60 : 15 = 4  oder  4 * 15 = 60"));
    r.feldKlick(0);   // cell 0 shows 60 here
    QCOMPARE(r.info(), QStringLiteral("60 : 60 = 1  oder  1 * 60 = 60"));

    // The next number must be queued before the call, which draws it at once. The protocol line of
    // the finished number is kept, while the red marks and the permission to click are cleared.
    p.pushRandom({fraktionFuer(12)});
    r.naechsteZahl(p);
    QCOMPARE(r.protokoll()[0].zahlText(), QStringLiteral("60"));
    QCOMPARE(r.protokoll()[0].gefundenText(), QStringLiteral("1  2  3  60  "));
    QCOMPARE(r.protokoll()[0].nichtGefundenText(), QStringLiteral("4  5  6  10  12  15  20  30  "));
    QVERIFY(!r.infoKlickErlaubt());
    for (int i = 0; i < teilerFelder; ++i)
        QVERIFY(!r.feldRot(i));
}

void tst_teilerregeln::findeNichtsMehrWennAlleGefunden()
{
    ScriptedPlatform p;
    TeilerRegeln r;
    starte(r, p, 17);
    waehle(r, 17);
    waehle(r, 1);
    // With nothing missing, giving up is treated like the claim that all were found: the winning
    // sound, and no explanations to click on.
    QCOMPARE(r.findeNichtsMehr().sound, QStringLiteral("tada.wav"));
    QCOMPARE(r.zustand(), TeilerZustand::ZahlAbgeschlossen);
    QVERIFY(!r.infoKlickErlaubt());
    QVERIFY(r.feldRot(1) && r.feldRot(17));
}

// --- a whole game ------------------------------------------------------------------------------

void tst_teilerregeln::spielrundeMitFuenfZahlen()
{
    ScriptedPlatform p;
    TeilerRegeln r;
    starte(r, p, 72);
    const int zahlen[] = {72, 12, 17, 60, 12};
    for (int k = 0; k < 5; ++k) {
        QCOMPARE(int(r.aktuelleZahl()), zahlen[k]);
        QCOMPARE(int(r.zahlNummer()), k + 1);
        waehle(r, 1);
        // A number from 45 on has no cell of its own and is picked in cell 0; smaller ones lie on
        // their own cell.
        waehle(r, r.aktuelleZahl() >= 45 ? 0 : r.aktuelleZahl());
        // For 17 the two picks are already all divisors, so the claim is right. The other numbers
        // have more, and alleGefunden() would leave them in play; only giving up closes them.
        if (zahlen[k] == 17)
            r.alleGefunden();
        else
            r.findeNichtsMehr();
        QCOMPARE(r.zustand(), TeilerZustand::ZahlAbgeschlossen);
        // After the fifth number nothing is drawn any more, so no value is queued in the last
        // pass.
        if (k < 4)
            p.pushRandom({fraktionFuer(zahlen[k + 1])});
        const TeilerSchritt s = r.naechsteZahl(p);
        QCOMPARE(s.spielrundeZuEnde, k == 4);
    }
    QCOMPARE(r.zustand(), TeilerZustand::SpielZuEnde);
    QCOMPARE(r.fehlerInfo(), QStringLiteral("SPIELRUNDE ZU ENDE"));
    QCOMPARE(r.info(), QString());
    const auto& z = r.protokoll();
    QCOMPARE(z[0].gefundenText(), QStringLiteral("1  72  "));
    QCOMPARE(z[0].nichtGefundenText(), QStringLiteral("2  3  4  6  8  9  12  18  24  36  "));
    QCOMPARE(z[2].zahlText(), QStringLiteral("17"));
    QCOMPARE(z[2].nichtGefundenText(), QString());
    QCOMPARE(z[4].zahlText(), QStringLiteral("12"));
    // 72: 10 missed, 12 twice: 4 missed each, 60: 10 missed; 17: +250
    zaehleAus(r);
    // The missed divisors of 72 alone cost 10 x 100 points and use up the starting 1000.
    QCOMPARE(int(r.punkte()), 0);   // well below 0: held at 0, and no game over afterwards
    QCOMPARE(r.fehlerInfo(), QStringLiteral("SPIELRUNDE ZU ENDE"));
}

void tst_teilerregeln::gameOverBei0()
{
    ScriptedPlatform p;
    TeilerRegeln r;
    starte(r, p, 12);
    waehle(r, 1);
    geheZu(r, 5);
    // A wrong pick leaves the cell filled and the frame where it is, so pressing Enter again costs
    // another 100 each time. Nine times is 900, which leaves 100 points.
    for (int i = 0; i < 9; ++i)
        r.taste(TeilerTaste::Eingabe);
    zaehleAus(r);
    QCOMPARE(int(r.punkte()), 100);
    r.taste(TeilerTaste::Eingabe);
    r.zaehle();
    r.zaehle();
    QCOMPARE(int(r.punkte()), 80);   // while a penalty is being counted
    QCOMPARE(r.zustand(), TeilerZustand::ZahlImSpiel);

    // At this point 80 points of the last penalty are still open; this adds a further 100 that can
    // never be paid in full.
    r.taste(TeilerTaste::Eingabe);   // 12 : 5 once more
    r.alleGefunden();                // "Es gibt noch welche": nothing to count
    TeilerSchritt s;
    // Eight ticks take the remaining 80 points. The state is checked before each one, so the game
    // must end exactly on the eighth and not already when the penalties are queued.
    for (int t = 0; t < 8; ++t) {
        QCOMPARE(r.zustand(), TeilerZustand::ZahlImSpiel);
        s = r.zaehle();
    }
    QCOMPARE(int(r.punkte()), 0);
    QVERIFY(s.spielVorbei);
    QCOMPARE(s.sound, QStringLiteral("noWin.wav"));
    QVERIFY(!r.zaehlungLaeuft());   // the rest is dropped
    QCOMPARE(r.zustand(), TeilerZustand::SpielZuEnde);
    QCOMPARE(r.fehlerInfo(), QStringLiteral("Du hast alle Punkte verbraucht.\nGAME OVER"));
    const auto z = ::punkteZiffern(r.punkte());
    QCOMPARE(QStringList(z.begin(), z.end()), (QStringList{"0", "0", "0", "0"}));
    QCOMPARE(r.protokoll()[0].gefundenText(), QStringLiteral("1  "));
    // The end of the game closes the current protocol line itself: the five divisors not found are
    // entered without findeNichtsMehr() having been called.
    QCOMPARE(r.protokoll()[0].nichtGefundenText(), QStringLiteral("2  3  4  6  12  "));

    // the frame no longer moves
    r.taste(TeilerTaste::Rechts);
    QCOMPARE(r.rahmenPos(), 5);
    QVERIFY(!r.knoepfe().rahmen && !r.knoepfe().fertig && !r.knoepfe().primzahl);
    QVERIFY(r.knoepfe().protokoll && r.knoepfe().nochEinmal && r.knoepfe().naechster);
    // A tick after the end does nothing, so the losing sound is not played a second time.
    QCOMPARE(r.zaehle().sound, QString());
}

void tst_teilerregeln::gameOverNachAufgebenTraegtFehlendeNichtDoppeltEin()
{
    // Giving up costs 100 per missing divisor; the count reaches 0 before
    // "Nächste Zahl" is pressed.
    ScriptedPlatform p;
    TeilerRegeln r;
    starte(r, p, 60);
    waehle(r, 1);
    waehle(r, 2);
    geheZu(r, 7);
    // 7 does not divide 60, so this queues 1500 points, more than the 1000 available. The score is
    // therefore sure to reach 0 before the penalty for giving up is even begun.
    for (int i = 0; i < 15; ++i)
        r.taste(TeilerTaste::Eingabe);
    r.findeNichtsMehr();   // 10 missing: 1000 more
    zaehleAus(r);
    QCOMPARE(r.zustand(), TeilerZustand::SpielZuEnde);
    QCOMPARE(int(r.punkte()), 0);
    QCOMPARE(r.protokoll()[0].nichtGefundenText(), QStringLiteral("3  4  5  6  10  12  15  20  30  60  "));
    QVERIFY(!r.knoepfe().naechsteZahl);
    // After the end of the game the call is refused: it neither enters the missing divisors a
    // second time nor opens the next protocol line, which the two checks below establish.
    r.naechsteZahl(p);
    QCOMPARE(r.protokoll()[0].nichtGefundenText(), QStringLiteral("3  4  5  6  10  12  15  20  30  60  "));
    QVERIFY(r.protokoll()[1].zahlText().isEmpty());
}

void tst_teilerregeln::zaehlungNachRundenendeNurAnzeige()
{
    ScriptedPlatform p;
    TeilerRegeln r;
    starte(r, p, 60);
    for (int k = 1; k <= 5; ++k) {
        waehle(r, 1);
        waehle(r, 2);
        r.findeNichtsMehr();   // 1000 each time, still counting
        // A value is queued in the fifth pass too, where the round ends and it is not needed.
        p.pushRandom({fraktionFuer(60)});
        const TeilerSchritt s = r.naechsteZahl(p);
        // Moving on does not wait for the counter. The penalties of earlier numbers stay in the
        // queue while the next number is already in play.
        QVERIFY(!s.spielVorbei);
        if (k < 5)
            QCOMPARE(r.zustand(), TeilerZustand::ZahlImSpiel);
        else
            QVERIFY(s.spielrundeZuEnde);
    }
    // nothing has been counted yet: the game ended with the score at 1000
    QCOMPARE(int(r.punkte()), 1000);
    // Five times 1000 points would be 500 ticks, but the 1000 points are gone after 100, and the
    // rest of the queue is dropped.
    QCOMPARE(zaehleAus(r), 100);
    QCOMPARE(int(r.punkte()), 0);
    QCOMPARE(r.zustand(), TeilerZustand::SpielZuEnde);
    // Reaching 0 after the round is over changes only the score: the message must not turn into
    // the one for a lost game.
    QCOMPARE(r.fehlerInfo(), QStringLiteral("SPIELRUNDE ZU ENDE"));
    QCOMPARE(r.protokoll()[4].nichtGefundenText(), QStringLiteral("3  4  5  6  10  12  15  20  30  60  "));
}

void tst_teilerregeln::neuesSpielLeertProtokoll()
{
    ScriptedPlatform p;
    TeilerRegeln r;
    starte(r, p, 12);
    waehle(r, 1);
    waehle(r, 5);
    // Together with the pick above this is ten wrong answers, 10 x 100, which uses up the whole
    // score and ends the game.
    for (int i = 0; i < 9; ++i)
        r.taste(TeilerTaste::Eingabe);
    // The key presses have already withdrawn the prime button, so this call queues nothing and
    // does not disturb the count down to 0.
    r.primzahl();
    zaehleAus(r);
    QCOMPARE(r.zustand(), TeilerZustand::SpielZuEnde);
    r.neuesSpiel();
    QCOMPARE(r.zustand(), TeilerZustand::Bereit);
    QCOMPARE(int(r.punkte()), 1000);
    QCOMPARE(int(r.zahlNummer()), 0);
    QCOMPARE(r.fehlerInfo(), QString());
    // Each line is checked, not just the first, because remains of an old game would mix with the
    // entries of the new one.
    for (const auto& zeile : r.protokoll()) {
        QVERIFY(zeile.zahlText().isEmpty());
        QVERIFY(zeile.gefunden.empty() && zeile.nichtGefunden.empty());
    }
    starte(r, p, 17);
    waehle(r, 17);
    // The new game starts again on the first line and holds only its own find, without the 1 from
    // the game before.
    QCOMPARE(r.protokoll()[0].zahlText(), QStringLiteral("17"));
    QCOMPARE(r.protokoll()[0].gefundenText(), QStringLiteral("17  "));
}

void tst_teilerregeln::protokollBleibtNachSchliessen()
{
    ScriptedPlatform p;
    TeilerRegeln r;
    starte(r, p, 12);
    // With all divisors of 12 found each time there are no penalties, so the round ends regularly
    // after five numbers and the protocol can be opened.
    for (int k = 1; k <= 5; ++k) {
        for (int d : {1, 2, 3, 4, 6, 12})
            waehle(r, d);
        r.alleGefunden();
        p.pushRandom({fraktionFuer(12)});
        r.naechsteZahl(p);
    }
    r.protokollZeigen();
    r.protokollSchliessen();
    r.protokollZeigen();
    QCOMPARE(r.protokoll()[4].gefundenText(), QStringLiteral("1  2  3  4  6  12  "));
}

// --- own numbers ------------------------------------------------------------------------------

void tst_teilerregeln::eigeneZahlen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<int>("gespeichert");   // 0: refused
    const QString bereich = QStringLiteral("Nur die Zahlen von 2 bis 88 eingeben!");
    QTest::newRow("13") << "13" << "" << 13;
    QTest::newRow("2, the smallest") << "2" << "" << 2;
    QTest::newRow("88, the largest") << "88" << "" << 88;
    QTest::newRow("1") << "1" << bereich << 0;
    QTest::newRow("0") << "0" << bereich << 0;
    QTest::newRow("89") << "89" << bereich << 0;
    QTest::newRow("empty") << "" << bereich << 0;
    QTest::newRow("letters") << "abc" << bereich << 0;
    QTest::newRow("negative") << "-12" << bereich << 0;
    // 70000 does not fit into 16 bits, the width in which divisors are stored, and must be refused
    // with the normal message.
    QTest::newRow("beyond 16 bits") << "70000" << bereich << 0;
    QTest::newRow("forty digits") << QString(40, QLatin1Char('9')) << bereich << 0;
    // Rounded, 1.5 would become 2 and be allowed. It is refused, so the range has to be checked on
    // the value as typed, before rounding; 88.2 shows the same at the upper end.
    QTest::newRow("a fraction below 2") << "1.5" << bereich << 0;
    QTest::newRow("a fraction above 88") << "88.2" << bereich << 0;
    // Halves go to the even number: 12.5 becomes 12 and 13.5 becomes 14. The usual rounding up
    // would give 13 in the first case.
    QTest::newRow("a half goes to the even neighbour (12)") << "12.5" << "" << 12;
    QTest::newRow("a half goes to the even neighbour (14)") << "13.5" << "" << 14;
    // Reading skips blanks in front and stops at the first character that does not belong to a
    // number. Only the point counts as a decimal sign, so 7,5 is read as 7.
    QTest::newRow("leading blanks, trailing letters") << "  21abc" << "" << 21;
    QTest::newRow("a comma ends the number") << "7,5" << "" << 7;
}

void tst_teilerregeln::eigeneZahlen()
{
    QFETCH(QString, text);
    QFETCH(QString, meldung);
    QFETCH(int, gespeichert);
    TeilerRegeln r;
    r.zahlenAuswaehlen();
    // A key in the input box clears the opening message, so the text checked after zahlEingeben()
    // can only come from that call.
    r.tasteInZahlEingabe();
    QCOMPARE(r.auswahlInfo(), QString());
    r.zahlEingeben(text);
    QCOMPARE(r.auswahlInfo(), meldung);
    QCOMPARE(r.eigeneZahlen().eingegeben(), gespeichert ? 1 : 0);
    // The places are counted from 1, and an unused place gives 0, which is no valid own number and
    // so cannot be mistaken for one.
    QCOMPARE(int(r.eigeneZahlen().zahl(1)), gespeichert);
    // Here the two blanks stand in front of each number, while the protocol puts them behind.
    QCOMPARE(r.deineZahlen(), gespeichert ? QStringLiteral("  ") + QString::number(gespeichert) : QString());
}

void tst_teilerregeln::fuenfEigeneZahlenSperrenDieEingabe()
{
    TeilerRegeln r;
    r.zahlenAuswaehlen();
    r.zahlEingeben(QStringLiteral("13"));
    r.zahlEingeben(QStringLiteral("13"));
    QCOMPARE(r.auswahlInfo(), QStringLiteral("Diese Zahl hast du bereits eingegeben!"));
    // 12.6 is rounded to 13 first and compared afterwards, so a different spelling does not get
    // past the check for duplicates.
    r.zahlEingeben(QStringLiteral("12.6"));   // 13 once more
    QCOMPARE(r.auswahlInfo(), QStringLiteral("Diese Zahl hast du bereits eingegeben!"));
    // The refused duplicates took no place: 13 and these three make four numbers, and the box has
    // to be open before each entry.
    for (const char* t : {"72", "60", "17"}) {
        QVERIFY(r.knoepfe().zahlEingabe);
        r.zahlEingeben(QLatin1String(t));
    }
    QCOMPARE(r.auswahlInfo(), QString());
    r.zahlEingeben(QStringLiteral("12"));
    QCOMPARE(r.auswahlInfo(), QStringLiteral("Du hast nun 5 Zahlen eingegeben. Drücke \"OK\" oder \"abbrechen\"!"));
    QCOMPARE(r.deineZahlen(), QStringLiteral("  13  72  60  17  12"));
    QVERIFY(!r.knoepfe().zahlEingabe);
    // With five numbers stored, a sixth is ignored by the rules themselves, not just by the
    // disabled box.
    r.zahlEingeben(QStringLiteral("44"));
    QCOMPARE(r.deineZahlen(), QStringLiteral("  13  72  60  17  12"));

    // Opened again after abbrechen: the same five, the box still closed.
    r.abbrechen();
    // Cancelling means that the own numbers are not used, even though all five have been entered.
    QVERIFY(!r.eigeneZahlenWahl());
    QVERIFY(!r.knoepfe().zahlenAuswahl);   // until the next new game
}

void tst_teilerregeln::okMitWenigerAlsFuenf_data()
{
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("none") << 0 << "Du hast noch keine Zahl eingegeben. Gib 5 Zahlen ein oder drücke \"abbrechen\"!";
    QTest::newRow("one") << 1 << "Du hast erst eine Zahl eingegeben. Gib noch 4 Zahlen ein oder drücke \"abbrechen\"!";
    QTest::newRow("three") << 3 << "Du hast erst 3 Zahlen eingegeben. Gib noch 2 Zahlen ein oder drücke \"abbrechen\"!";
    QTest::newRow("four") << 4 << "Du hast erst 4 Zahlen eingegeben. Gib noch eine Zahl ein oder drücke \"abbrechen\"!";
}

void tst_teilerregeln::okMitWenigerAlsFuenf()
{
    QFETCH(int, anzahl);
    QFETCH(QString, meldung);
    TeilerRegeln r;
    r.zahlenAuswaehlen();
    // 10 + i gives different numbers within the allowed range, so each entry is accepted and the
    // count is exactly anzahl.
    for (int i = 0; i < anzahl; ++i)
        r.zahlEingeben(QString::number(10 + i));
    // A refused ok() changes only the message: the selection stays open and further numbers can be
    // entered.
    QVERIFY(!r.ok());
    QCOMPARE(r.auswahlInfo(), meldung);
    QCOMPARE(r.zustand(), TeilerZustand::ZahlenWaehlen);
    QVERIFY(!r.eigeneZahlenWahl());
    QVERIFY(r.knoepfe().zahlEingabe);
}

void tst_teilerregeln::eigeneZahlenOhnePrimzahlknopf()
{
    ScriptedPlatform p;
    TeilerRegeln r;
    r.zahlenAuswaehlen();
    for (const char* t : {"17", "72", "12", "60", "2"})
        r.zahlEingeben(QLatin1String(t));
    QVERIFY(r.ok());
    QVERIFY(r.eigeneZahlenWahl());
    // The message is kept for comparison because start() normally replaces it with the question
    // about the prime, which is left out for own numbers.
    const QString vorher = r.fehlerInfo();
    r.start(p);
    QCOMPARE(p.randomCalls, 0);
    QCOMPARE(r.fehlerInfo(), vorher);   // no prime question
    // The numbers come in the order of entry, unsorted. No random value is queued anywhere in this
    // test, so each of them must come from the list.
    const int zahlen[] = {17, 72, 12, 60, 2};
    for (int k = 0; k < 5; ++k) {
        QCOMPARE(int(r.aktuelleZahl()), zahlen[k]);
        QVERIFY(!r.knoepfe().primzahl);
        QCOMPARE(r.primzahl().sound, QString());
        waehle(r, 1);
        waehle(r, zahlen[k] >= 45 ? 0 : zahlen[k]);
        // This closes the number in both cases: 17 and 2 are complete after two picks, the other
        // three are given up.
        r.findeNichtsMehr();
        r.naechsteZahl(p);
    }
    QCOMPARE(r.zustand(), TeilerZustand::SpielZuEnde);
    r.neuesSpiel();
    QVERIFY(r.eigeneZahlenWahl());   // the choice stays for the next game
    r.start(p);
    QCOMPARE(int(r.aktuelleZahl()), 17);
}

void tst_teilerregeln::zufallLoeschtEigeneWahl()
{
    ScriptedPlatform p;
    TeilerRegeln r;
    r.zahlenAuswaehlen();
    for (const char* t : {"17", "72", "12", "60", "2"})
        r.zahlEingeben(QLatin1String(t));
    r.ok();
    r.start(p);
    geheZu(r, 5);
    // The first own number is 17, which 5 does not divide. Ten wrong picks cost 1000 points, the
    // shortest way to a finished game and on to neuesSpiel().
    for (int i = 0; i < 10; ++i)
        r.taste(TeilerTaste::Eingabe);
    zaehleAus(r);
    r.neuesSpiel();
    r.zufall();
    QVERIFY(!r.eigeneZahlenWahl());
    // Switching to random numbers turns off the choice, but the list of entered numbers is still
    // shown.
    QCOMPARE(r.deineZahlen(), QStringLiteral("  17  72  12  60  2"));
    // 33 is not among the own numbers, so it can only come from the random draw.
    starte(r, p, 33);
    QCOMPARE(int(r.aktuelleZahl()), 33);
}

void tst_teilerregeln::zurueckVomTresor()
{
    ScriptedPlatform p;
    TeilerRegeln r;
    r.zurueckVomTresor();
    QCOMPARE(r.zustand(), TeilerZustand::ZurueckVomTresor);
    // Coming back this way, the player cannot start at once; neuesSpiel() has to lead to Bereit
    // first.
    QVERIFY(!r.knoepfe().start);
    r.neuesSpiel();
    QCOMPARE(r.zustand(), TeilerZustand::Bereit);
    starte(r, p, 12);
    QCOMPARE(int(r.aktuelleZahl()), 12);
}

// The generated main() creates no application object, so there is no event loop to drive a timer;
// the tests tick the counter by calling zaehle() themselves. The .moc file is included below
// because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_APPLESS_MAIN(tst_teilerregeln)
#include "tst_teilerregeln.moc"
