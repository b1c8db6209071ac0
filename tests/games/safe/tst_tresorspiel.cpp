// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team <team@karubo-tumal.example.org>

// The safe's states without a window: which buttons each stage leaves
// usable, which cells take clicks, what "VERGLEICHEN" makes of a row and
// how the covers open.

#include "RandomFractions.h"
#include "ScriptedPlatform.h"
#include "TresorSpiel.h"

#include <QSet>
#include <QTest>

// Plays the game through its public calls, as a window would, and checks the state after each
// sequence. Helpers start a game on a known combination by queuing the matching random fractions,
// fill the current row by palette choice and cell click, and list the usable buttons. Each table
// row builds its own platform and game, so nothing carries over between cases. The order of calls
// matters throughout: settings come before the start, a row must be filled before it is compared,
// and the covers move only after the game is over and shown.
Q_DECLARE_METATYPE(TresorReihe)

namespace {
using Z = TresorSpiel::Zustand;
using K = TresorSpiel::Knopf;
using E = TresorSpiel::Ergebnis;

// The casts keep the brace initialisation from being a narrowing conversion, which would not
// compile.
TresorReihe reihe(int a, int b, int c, int d)
{
    return {qint16(a), qint16(b), qint16(c), qint16(d)};
}

// A game on a known combination (repeats allowed: one draw a position).
void starte(TresorSpiel& s, ScriptedPlatform& p, const TresorReihe& kombination)
{
    for (qint16 symbol : kombination)
        p.pushRandom({fractionFor(symbol, tresorSymbole, 1)});
    s.starte(p);
}

// Fills the row that is current when called and leaves it uncompared. Cells count from 1 while the
// array counts from 0, hence tipp[i - 1]. The palette choice must come before the click, since the
// cell takes whatever animal is chosen at that moment. The last animal stays chosen afterwards.
void setzeReihe(TresorSpiel& s, const TresorReihe& tipp)
{
    for (int i = 1; i <= tresorStellen; ++i) {
        s.waehleSymbol(tipp[i - 1]);
        s.setzeZelle(s.aktuelleZeile(), i);
    }
}

// The buttons the state leaves usable, by name.
QStringList freieKnoepfe(const TresorSpiel& s)
{
    QStringList frei;
    const std::pair<K, const char*> knoepfe[] = {{K::Start, "Start"},
                                                 {K::Einstellungen, "Einstellungen"},
                                                 {K::Vergleichen, "VERGLEICHEN"},
                                                 {K::Zeigen, "ZEIGEN"}};
    for (const auto& [k, name] : knoepfe)
        if (s.frei(k))
            frei << QLatin1String(name);
    return frei;
}
} // namespace

class tst_tresorspiel : public QObject {
    Q_OBJECT
private slots:
    void stufen_data();
    void stufen();
    void zellen_data();
    void zellen();
    void vergleichen_data();
    void vergleichen();
    void neuesSpielBeginntLeer();
    void ohneWiederholungJedesTierEinmal();
    void deckelOeffnenSichErstNachZeigen();
};

// Each row: the clicks from the load on, then the stage and the usable
// buttons. Combination Dino x4; "knacken" guesses it, "falsch" guesses
// Ente x4.
void tst_tresorspiel::stufen_data()
{
    QTest::addColumn<QStringList>("klicks");
    QTest::addColumn<Z>("zustand");
    QTest::addColumn<QStringList>("frei");
    // Eight is the number of rows in a game, so the eighth wrong guess is the one that ends it.
    const QStringList achtMalFalsch(8, QStringLiteral("falsch"));
    QTest::newRow("loaded") << QStringList{} << Z::Geladen << QStringList{"Start", "Einstellungen"};
    QTest::newRow("settings open") << QStringList{"einstellen"} << Z::Einstellen << QStringList{};
    QTest::newRow("settings closed: only Start")
        << QStringList{"einstellen", "ok"} << Z::Geladen << QStringList{"Start"};
    QTest::newRow("settings open only once")
        << QStringList{"einstellen", "ok", "einstellen"} << Z::Geladen << QStringList{"Start"};
    QTest::newRow("OK without the settings open changes nothing")
        << QStringList{"ok"} << Z::Geladen << QStringList{"Start", "Einstellungen"};
    // The refused start leaves the stage at Einstellen, and closing the settings is the way back
    // to Geladen.
    QTest::newRow("Start while the settings are open is refused")
        << QStringList{"einstellen", "start"} << Z::Einstellen << QStringList{};
    QTest::newRow("game") << QStringList{"start"} << Z::Spiel << QStringList{"VERGLEICHEN"};
    QTest::newRow("a wrong row: the game goes on")
        << QStringList{"start", "falsch"} << Z::Spiel << QStringList{"VERGLEICHEN"};
    QTest::newRow("cracked: only ZEIGEN") << QStringList{"start", "knacken"} << Z::Vorbei << QStringList{"ZEIGEN"};
    QTest::newRow("eight wrong rows: only ZEIGEN")
        << (QStringList{"start"} + achtMalFalsch) << Z::Vorbei << QStringList{"ZEIGEN"};
    QTest::newRow("shown: nothing but Hilfe and Beenden")
        << QStringList{"start", "knacken", "zeigen"} << Z::Vorbei << QStringList{};
    // Starting again after a crack must not reset anything: the stage stays Vorbei and ZEIGEN is
    // still to be used.
    QTest::newRow("no second game after one")
        << QStringList{"start", "knacken", "start"} << Z::Vorbei << QStringList{"ZEIGEN"};
    QTest::newRow("ZEIGEN during a game is refused")
        << QStringList{"start", "zeigen"} << Z::Spiel << QStringList{"VERGLEICHEN"};
}

void tst_tresorspiel::stufen()
{
    QFETCH(QStringList, klicks);
    QFETCH(Z, zustand);
    QFETCH(QStringList, frei);
    ScriptedPlatform p;
    TresorSpiel s;
    for (const QString& k : klicks) {
        if (k == u"einstellen")
            s.einstellungenOeffnen();
        else if (k == u"ok")
            s.einstellungenSchliessen();
        else if (k == u"start")
            starte(s, p, reihe(1, 1, 1, 1));
        else if (k == u"knacken" || k == u"falsch") {
            // Against four times animal 1, a row of 2s matches nowhere, so "falsch" can be
            // repeated without ever cracking the safe. Comparing also moves on to the next row,
            // which the next guess then fills.
            setzeReihe(s, k == u"knacken" ? reihe(1, 1, 1, 1) : reihe(2, 2, 2, 2));
            s.vergleiche();
        } else if (k == u"zeigen")
            s.zeigen();
    }
    QCOMPARE(s.zustand(), zustand);
    QCOMPARE(freieKnoepfe(s), frei);
    // The settings count as open exactly while the stage is Einstellen, so the two queries must
    // not drift apart.
    QCOMPARE(s.einstellungenOffen(), zustand == Z::Einstellen);
}

// A click on cell (zeile, index) after the palette click `symbol` (0: none).
void tst_tresorspiel::zellen_data()
{
    QTest::addColumn<bool>("gestartet");
    QTest::addColumn<int>("symbol");
    QTest::addColumn<int>("zeile");
    QTest::addColumn<bool>("genommen");
    QTest::addColumn<int>("wert");
    QTest::newRow("the active row takes the chosen animal") << true << 5 << 1 << true << 5;
    // Taking the click and changing the cell are separate outcomes: with no animal chosen the
    // active row still accepts the click, but the value stays 0.
    QTest::newRow("before any palette click the cell stays empty") << true << 0 << 1 << true << 0;
    QTest::newRow("another row takes no click") << true << 5 << 2 << false << 0;
    QTest::newRow("no click before Start") << false << 5 << 1 << false << 0;
    // The invalid choice is ignored and leaves nothing chosen, so the accepted click writes 0 and
    // not 7.
    QTest::newRow("no animal 7 on the palette") << true << 7 << 1 << true << 0;
}

void tst_tresorspiel::zellen()
{
    QFETCH(bool, gestartet);
    QFETCH(int, symbol);
    QFETCH(int, zeile);
    QFETCH(bool, genommen);
    QFETCH(int, wert);
    ScriptedPlatform p;
    TresorSpiel s;
    if (gestartet)
        starte(s, p, reihe(1, 2, 3, 4));
    // Zero stands for no palette click at all, so the call is skipped and the game keeps its
    // initial choice.
    if (symbol)
        s.waehleSymbol(symbol);
    QCOMPARE(s.setzeZelle(zeile, 3), genommen);
    QCOMPARE(s.zellenWert(zeile, 3), qint16(wert));
    // Clicking a cell never changes the active row, and it already reads 1 before the game has
    // started.
    QCOMPARE(s.aktuelleZeile(), 1);
}

// The rows guessed before the last (each wrong), the last guess, the clock's
// seconds, then what "VERGLEICHEN" makes of the last guess.
void tst_tresorspiel::vergleichen_data()
{
    QTest::addColumn<int>("falscheZeilen");
    QTest::addColumn<TresorReihe>("tipp");
    QTest::addColumn<int>("sekunden");
    QTest::addColumn<E>("ergebnis");
    QTest::addColumn<int>("richtig");
    QTest::addColumn<int>("falscherOrt");
    QTest::addColumn<int>("punkte");
    QTest::addColumn<QString>("sound");
    QTest::addColumn<QString>("ueberschrift");
    QTest::addColumn<int>("zeileDanach");
    const QString anfang = QStringLiteral("Knacke den Tresor!");
    // combination: Hase Hase Ente Dino (3 3 2 1)
    QTest::newRow("an empty cell: refused, the row stays")
        << 0 << reihe(3, 3, 0, 1) << 5 << E::Unvollstaendig << 0 << 0 << 0 << QString() << anfang << 1;
    QTest::newRow("one right, two misplaced: the next row")
        << 0 << reihe(2, 3, 3, 3) << 5 << E::Weiter << 1 << 2 << 0 << QStringLiteral("dingding.wav") << anfang << 2;
    // Two wrong rows put the crack in row 3, and 5 * 100000 / 50 gives 10000 points.
    QTest::newRow("crack in row 3 after 50 s: 10000")
        << 2 << reihe(3, 3, 2, 1) << 50 << E::Geknackt << 4 << 0 << 10000 << QStringLiteral("gewbig.wav")
        << QStringLiteral("Glückwunsch: Tresor geknackt!") << 3;
    QTest::newRow("crack in row 8 scores 0")
        << 7 << reihe(3, 3, 2, 1) << 50 << E::Geknackt << 4 << 0 << 0 << QStringLiteral("gewbig.wav")
        << QStringLiteral("Glückwunsch: Tresor geknackt!") << 8;
    // No tick has come yet, so the time counts as 1 s: 7 * 100000 / 1 is far above the 16-bit
    // limit and is held at 32767.
    QTest::newRow("crack before the first tick counts one second, kept to 16 bits")
        << 0 << reihe(3, 3, 2, 1) << 0 << E::Geknackt << 4 << 0 << 32767 << QStringLiteral("gewbig.wav")
        << QStringLiteral("Glückwunsch: Tresor geknackt!") << 1;
    // Only the 1 at position 4 is exact. The other 1s find no second one in the combination, which
    // leaves 1 and 0, and with no row left the game is lost.
    QTest::newRow("the eighth wrong row: not cracked")
        << 7 << reihe(1, 1, 1, 1) << 50 << E::NichtGeknackt << 1 << 0 << 0 << QStringLiteral("drgnet.wav")
        << QStringLiteral("Der Tresor wurde nicht geknackt.") << 8;
}

void tst_tresorspiel::vergleichen()
{
    QFETCH(int, falscheZeilen);
    QFETCH(TresorReihe, tipp);
    QFETCH(int, sekunden);
    QFETCH(E, ergebnis);
    QFETCH(int, richtig);
    QFETCH(int, falscherOrt);
    QFETCH(int, punkte);
    QFETCH(QString, sound);
    QFETCH(QString, ueberschrift);
    QFETCH(int, zeileDanach);
    ScriptedPlatform p;
    TresorSpiel s;
    starte(s, p, reihe(3, 3, 2, 1));
    for (int n = 0; n < falscheZeilen; ++n) {
        // Animal 6 does not occur in the combination, so these rows can never crack it. At most
        // seven fit in front of the tested guess, as the eighth would end the game and no longer
        // return Weiter.
        setzeReihe(s, reihe(6, 6, 6, 6));
        QCOMPARE(s.vergleiche().ergebnis, E::Weiter);
    }
    // The clock advances only through tick(), so the test sets the playing time exactly and
    // without waiting.
    for (int n = 0; n < sekunden; ++n)
        s.tick();
    for (int i = 1; i <= tresorStellen; ++i) {
        s.waehleSymbol(tipp[i - 1]);
        // A 0 in the guess means the cell is never clicked, so it keeps the 0 of a fresh row and
        // the comparison sees it as empty.
        if (tipp[i - 1] != 0)
            s.setzeZelle(s.aktuelleZeile(), i);
    }

    const TresorSpiel::Auswertung a = s.vergleiche();
    QCOMPARE(a.ergebnis, ergebnis);
    // The result names the row that was compared, while aktuelleZeile() below has already moved on
    // if the game continues. After a wrong first row they are 1 and 2.
    QCOMPARE(a.zeile, falscheZeilen + 1);
    QCOMPARE(a.bewertung.richtig, richtig);
    QCOMPARE(a.bewertung.falscherOrt, falscherOrt);
    QCOMPARE(int(a.punkte), punkte);
    QCOMPARE(a.sound, sound);
    QCOMPARE(s.ueberschrift(), ueberschrift);
    QCOMPARE(s.aktuelleZeile(), zeileDanach);
    QCOMPARE(s.geknackt(), ergebnis == E::Geknackt);
    // a finished game evaluates nothing more
    if (s.zustand() == Z::Vorbei)
        QCOMPARE(s.vergleiche().ergebnis, E::KeinSpiel);
}

void tst_tresorspiel::neuesSpielBeginntLeer()
{
    ScriptedPlatform p;
    TresorSpiel s;
    QCOMPARE(s.vergleiche().ergebnis, E::KeinSpiel);   // nothing before Start
    // A tick before the start must not show up in the new game's time, which is expected to be 0
    // below.
    s.tick();
    s.waehleSymbol(4);
    starte(s, p, reihe(6, 5, 4, 3));
    QCOMPARE(s.kombination(), reihe(6, 5, 4, 3));
    QCOMPARE(s.sekunden(), 0);
    QCOMPARE(s.aktuelleZeile(), 1);
    QCOMPARE(s.gewaehltesSymbol(), qint16(4));   // the palette's choice is kept
    QVERIFY(!s.geknackt());
    QCOMPARE(s.deckelHoehe(), TresorSpiel::deckelVoll);
    for (int r = 1; r <= tresorZeilen; ++r)
        for (int i = 1; i <= tresorStellen; ++i)
            QCOMPARE(s.zellenWert(r, i), qint16(0));
    QCOMPARE(p.randomizeCalls, 1);   // the generator is seeded from the clock
}

void tst_tresorspiel::ohneWiederholungJedesTierEinmal()
{
    ScriptedPlatform p;
    TresorSpiel s;
    QVERIFY(s.wiederholungenErlaubt());
    s.einstellungenOeffnen();
    // Repeats are switched off between opening and closing the settings, and the choice has to
    // outlast the closing to affect the draw that follows.
    s.setzeWiederholungen(false);
    s.einstellungenSchliessen();
    QVERIFY(!s.wiederholungenErlaubt());
    // Biber three times over, then Hase, Biber, Dino, Ente
    for (int symbol : {4, 4, 4, 3, 4, 1, 2})
        p.pushRandom({fractionFor(symbol, tresorSymbole, 1)});
    s.starte(p);
    QCOMPARE(s.kombination(), reihe(4, 3, 1, 2));
}

void tst_tresorspiel::deckelOeffnenSichErstNachZeigen()
{
    ScriptedPlatform p;
    TresorSpiel s;
    starte(s, p, reihe(1, 1, 1, 1));
    setzeReihe(s, reihe(1, 1, 1, 1));
    s.vergleiche();
    // The game is over here but not yet shown, so even a large step leaves the covers at full
    // height.
    s.oeffneDeckel(100);
    QCOMPARE(s.deckelHoehe(), 540);   // not before ZEIGEN
    s.zeigen();
    s.oeffneDeckel(15);
    QCOMPARE(s.deckelHoehe(), 525);
    QVERIFY(!s.deckelOffen());
    // 525 - 515 lands exactly on 10, the largest height that still counts as closed.
    s.oeffneDeckel(515);
    QCOMPARE(s.deckelHoehe(), 10);
    QVERIFY(!s.deckelOffen());
    // The step is far larger than the height left, yet the covers stop at the first value below 10
    // and do not run on to 0 or below.
    s.oeffneDeckel(100);
    QCOMPARE(s.deckelHoehe(), 9);   // open below 10 twips, and no further
    QVERIFY(s.deckelOffen());
}

QTEST_MAIN(tst_tresorspiel)
#include "tst_tresorspiel.moc"
