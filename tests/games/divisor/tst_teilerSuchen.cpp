// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// The divisor forest's window, driven through its controls with the
// platform scripted: random numbers, name, message boxes and printer.

#include "PrintService.h"
#include "EchterDruck.h"
#include "HeldKey.h"
#include "HighscoreBytes.h"
#include "QtPlatform.h"
#include "RandomFractions.h"
#include "TestSupport.h"
#include "WaldFeld.h"
#include "teilerSuchen.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {

// Int(71 x r) + 2 = n
double fuer(int n)
{
    // The drawn numbers run from 2 to 72: for a fraction below 1, Int(71 x r) is 0 to 70. For 12
    // the whole part has to be 10, so the fraction must lie from 10/71 up to, but not including,
    // 11/71.
    return fractionFor(n, 71, 2);
}

QString zellName(int i)
{
    // The index is also the position in the grid of five columns: cell i lies in column i % 5 and
    // row i / 5, so cell 22 is row 4, column 2.
    return arrayName(QStringLiteral("feld"), i);
}

// The window, opened from a fresh shared state like the main menu does.
struct Fenster {
    // The window works on env.shared by reference, so the environment has to outlive it. The
    // destructor body deletes the window before the members are destroyed, which keeps that order.
    TestEnv env;
    teilerSuchen* w = nullptr;

    Fenster()
    {
        // The highscore file name must be in the shared state before the window is built. The end
        // of a round later writes to this name in the user folder.
        env.shared.hscDatei = QStringLiteral("TEILER.HSC");
        w = new teilerSuchen(env.shared);
        w->show();
    }
    ~Fenster() { delete w; }

    // Controls are looked up by object name, so renaming one in the window breaks the tests at run
    // time, not at compile time. T may be a base class: QWidget is enough for geometry, palette
    // and enabled state.
    template <typename T>
    T* c(const QString& name) { return control<T>(w, name); }
    QString text(const QString& name) { return c<QLabel>(name)->text(); }
    bool an(const QString& name) { return c<QWidget>(name)->isEnabled(); }
    WaldFeld* rahmen() { return c<WaldFeld>(QStringLiteral("collector")); }
    // Reads the score as the player sees it, one string per digit label from left to right.
    // Leading places are blank while there are points left: 900 reads "", "9", "0", "0". At game
    // over the display shows four zeros.
    QStringList ziffern()
    {
        QStringList z;
        for (int i = 0; i < 4; ++i)
            z << text(arrayName(QStringLiteral("labelPunkte"), i));
        return z;
    }
    // The state of a cell is read from its palette: C0C0C0 grey is the normal look, and (211, 47,
    // 47) is the red of a revealed divisor.
    QColor farbe(int i) { return c<QWidget>(zellName(i))->palette().color(QPalette::Window); }

    // Queues the answers before the click, because START draws the number and asks for the name
    // while the click is being handled. With self-chosen numbers no random number is drawn, so
    // such a game is started by clicking the button directly.
    void start(int n, const QString& name = QStringLiteral("Anna"))
    {
        env.platform.pushRandom({fuer(n)});
        // START asks for a name just when none is known. An answer queued without a question would
        // stay in the queue and be handed to a later one.
        if (env.shared.spielerName.isEmpty())
            env.platform.pushInput(name);
        click(w, QStringLiteral("btnStart"));
    }
    // The key goes straight to the frame widget, whatever has the focus. While the frame is
    // disabled Qt drops the key, which the game over test relies on.
    void taste(Qt::Key k) { QTest::keyClick(rahmen(), k); }
    // Walks the frame to a cell, columns first and then rows. From the start cell 22 to cell 5
    // that is two steps left (21, 20) and three up (15, 10, 5). The position is read once and then
    // counted along here, so the frame must be enabled and must take each step.
    void geheZu(int ziel)
    {
        int pos = w->regeln().rahmenPos();
        // The loop ends as soon as the columns match, so pos cannot run over into the next row and
        // the edge of the grid is never pushed against.
        for (; pos % 5 < ziel % 5; ++pos)
            taste(Qt::Key_Right);
        for (; pos % 5 > ziel % 5; --pos)
            taste(Qt::Key_Left);
        for (; pos / 5 < ziel / 5; pos += 5)
            taste(Qt::Key_Down);
        for (; pos / 5 > ziel / 5; pos -= 5)
            taste(Qt::Key_Up);
    }
    void waehle(int feld)
    {
        geheZu(feld);
        taste(Qt::Key_Return);
    }
    // Runs the score counter to its end without waiting for real time, by calling the timer's slot
    // until it stops its own timer. One tick moves the score by 10 points, so a 100 point penalty
    // takes 10 ticks and a 250 point bonus 25. Returns the ticks made here, 0 if nothing was being
    // counted.
    int zaehleAus()
    {
        int takte = 0;
        auto* timer = w->findChild<QTimer*>(QStringLiteral("Timer1"));
        // The limit turns a counter that never stops into a failing comparison instead of a
        // hanging test run.
        while (timer->isActive() && takte < 100000) {
            w->Timer1_Timer();
            ++takte;
        }
        return takte;
    }
    // Enters one number the way a player does, closing with Return. An empty text counts as ASCII,
    // types nothing and sends just the Return. Text with an umlaut goes in as one piece, so it
    // causes no key events of its own.
    void tippe(const QString& t)
    {
        auto* box = c<QLineEdit>(QStringLiteral("textZahlenEingabe"));
        bool ascii = true;
        for (QChar ch : t)
            ascii = ascii && ch.unicode() < 128;
        if (ascii)
            QTest::keyClicks(box, t);
        else
            box->insert(t);   // QTest types ASCII only
        QTest::keyClick(box, Qt::Key_Return);
    }
    // All divisors of the number in play, then "Alle Teiler gefunden".
    void alleFinden()
    {
        const int n = w->regeln().aktuelleZahl();
        // A number from 45 up has no cell of its own and is shown in cell 0 instead. For 72 the
        // divisor 72 is therefore picked at cell 0, while for 12 the divisor 12 is picked at cell
        // 12; there cell 0 shows a real 0 and picking it would cost points.
        for (qint16 d : w->regeln().teilerListe())
            waehle(d == n && n >= 45 ? 0 : d);
        // The claim has to come last: pressed while divisors are still hidden, the button merely
        // answers that there are more.
        click(w, QStringLiteral("btnFertig"));
    }
    // A mouse move without a button (QTest only moves the cursor).
    void mausBewegung(QWidget* ziel, const QPoint& p)
    {
        // The event carries no button and no pressed buttons, which makes it a plain hover. The
        // position is given both in the widget's own and in screen coordinates.
        QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(ziel->mapToGlobal(p)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        // sendEvent delivers at once, so the caller can check the focus on the next line without
        // running the event loop.
        QApplication::sendEvent(ziel, &e);
    }
    // Pictures of the states for looking at (TUMAL_SCREENSHOTS=folder).
    void bild(const QString& name)
    {
        // Without the variable nothing is written and a normal test run leaves no files. The
        // result of save() is not checked, so a folder that cannot be written to does not fail a
        // test.
        const QString ordner = qEnvironmentVariable("TUMAL_SCREENSHOTS");
        if (!ordner.isEmpty())
            w->grab().save(QDir(ordner).filePath(QStringLiteral("teiler_") + name + QStringLiteral(".png")));
    }
};

} // namespace

// Qt Test runs the private slots in the order declared here, and a slot ending in _data fills the
// table for the slot of the same name. The tests build their own environment and window, per table
// row too, so none depends on what another left behind.
class tst_teilerSuchen : public QObject {
    Q_OBJECT
private slots:
    void oeffnen();
    void ohneSoundkarte();
    void start72();
    void rahmenMitPfeiltasten();
    void rahmenBehaeltDieTastatur();
    void feldNullBei12();
    void wertungsregeln_data();
    void wertungsregeln();
    void primzahl17ZuerstTaktFuerTakt();
    void aufgeben60UndRoteFelder();
    void gameOverBei0();
    void eigeneZahlenAblehnungen_data();
    void eigeneZahlenAblehnungen();
    void fuenfEigeneZahlen();
    void okMitWenigerAlsFuenf();
    void spielrundeZuEndeMitHighscoreUndAngebot();
    void protokollZeigenUndDrucken();
    void protokollOhneDrucker();
    void protokollDurchEchteWarteschlange();
    void nochEinmalUndNaechster();
    void endeFragtUndGehtZumHauptmenue();
    void schliessfeldWieEnde();
    void zurueckVomTresor();
    void gehaltenesEnterZaehltEinmal();
};

// Pins down the window as it stands before START: texts, geometry, colours and which controls may
// be used. The other tests take this state as their starting point.
void tst_teilerSuchen::oeffnen()
{
    Fenster f;
    QCOMPARE(f.w->objectName(), QStringLiteral("teilerSuchen"));
    QCOMPARE(f.w->windowTitle(), QStringLiteral("Im Teilerwald"));
    // 15 twips make one pixel here: 9420 / 15 = 628 and 6705 / 15 = 447.
    QCOMPARE(f.w->size(), QSize(628, 447));   // 9420 x 6705 twips
    QCOMPARE(f.env.shared.modulKennung, QStringLiteral("teiler"));
    // Flags in the shared state use -1 for on and 0 for off; the sound button turns this one into
    // 0.
    QCOMPARE(int(f.env.shared.soundAn), -1);
    QCOMPARE(int(f.env.shared.punkte), 1000);
    QCOMPARE(f.ziffern(), (QStringList{"1", "0", "0", "0"}));
    QCOMPARE(f.text(QStringLiteral("fehlerInfo")),
             QStringLiteral("Bewege den Rahmen mit den Pfeiltasten. Ist er über einem Teiler, drücke die "
                            "EINGABE - Taste."));
    // The control's name doubles as the failure message, as otherwise a failing loop would not
    // tell which control was wrong.
    for (const char* n : {"btnStart", "btnEnde", "btnZahlenausw", "btnZufall", "btnHilfe", "btnSound"})
        QVERIFY2(f.an(QLatin1String(n)), n);
    // The frame ("collector") is locked too, so no cell can be picked before a number is in play.
    for (const char* n : {"btnNextZahl", "btnProtokoll", "btnNocheinmal", "btnNextPlayer", "btnFertig",
                          "btnFindeNichtsMehr", "btnPrimzahl", "collector"})
        QVERIFY2(!f.an(QLatin1String(n)), n);
    QVERIFY(!f.c<QWidget>(QStringLiteral("zahlenAuswahl"))->isVisible());
    QVERIFY(!f.c<QWidget>(QStringLiteral("protokoll"))->isVisible());
    QCOMPARE(f.c<QWidget>(QStringLiteral("zahlenAuswahl"))->pos(), twPoint(3400, 1600));
    QCOMPARE(f.c<QWidget>(QStringLiteral("protokoll"))->pos(), twPoint(960, 1080));
    for (int i = 0; i < teilerFelder; ++i) {
        QCOMPARE(f.farbe(i), QColor(0xC0, 0xC0, 0xC0));
        // Cells are 495 twips wide at a distance of 480, so neighbours share a border 15 twips, or
        // one pixel, wide. Cell 22 begins at 1200 + 2 * 480 = 2160 and 600 + 4 * 480 = 2520 twips.
        QCOMPARE(f.c<QWidget>(zellName(i))->geometry(),
                 twRect(1200 + 480 * (i % 5), 600 + 480 * (i / 5), 495, 495));
    }
    QCOMPARE(f.c<QLabel>(zellName(22))->font().pointSizeF(), 18.0);
    QVERIFY(!f.w->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
    f.bild(QStringLiteral("1_bereit"));
}

// Builds the window without the fixture, because the sound card flag must be cleared before the
// constructor runs. The window need not be shown: a control's enabled state can be read without
// that.
void tst_teilerSuchen::ohneSoundkarte()
{
    TestEnv env;
    env.shared.soundKarteDa = 0;
    teilerSuchen w(env.shared);
    QVERIFY(!control<QWidget>(&w, QStringLiteral("btnSound"))->isEnabled());
}

// A full turn with a number too large for a cell of its own: start, find everything, collect the
// bonus.
void tst_teilerSuchen::start72()
{
    Fenster f;
    f.start(72);
    // One question was asked, the one for the name. The label shows the name in capitals, while
    // the shared state keeps it as typed.
    QCOMPARE(f.env.platform.inputs.size(), size_t(1));
    QCOMPARE(f.text(QStringLiteral("LabelSpielerName")), QStringLiteral("Hier übt ANNA"));
    QCOMPARE(f.text(QStringLiteral("info")), QStringLiteral("Suche alle Teiler von 72"));
    QCOMPARE(f.text(QStringLiteral("fehlerInfo")),
             QStringLiteral("Wenn du möchtest entscheide vor Spielbeginn: Ist 72 eine Primzahl? Wenn ja, "
                            "drücke die Schaltfläche P. Hast du recht, gibt es einen Bonus."));
    QCOMPARE(f.text(zellName(0)), QStringLiteral("72"));
    for (const char* n : {"btnFertig", "btnFindeNichtsMehr", "btnPrimzahl", "collector", "btnEnde"})
        QVERIFY2(f.an(QLatin1String(n)), n);
    for (const char* n : {"btnStart", "btnZahlenausw", "btnZufall", "btnNextZahl"})
        QVERIFY2(!f.an(QLatin1String(n)), n);
    QVERIFY(f.rahmen()->isVisible());
    // The frame starts on cell 22 in the middle of the grid and is still empty. It shows a cell's
    // number once it has been moved.
    QCOMPARE(f.rahmen()->geometry(), f.c<QWidget>(zellName(22))->geometry());
    QCOMPARE(f.rahmen()->text(), QString());
    f.bild(QStringLiteral("2_zahl72"));

    // all twelve divisors, cell 0 among them
    f.alleFinden();
    QCOMPARE(f.text(QStringLiteral("fehlerInfo")), QStringLiteral("Du hast alle Teiler gefunden.\nBonus: 250 Punkte"));
    QCOMPARE(f.env.platform.lastWaveName(), QStringLiteral("tada.wav"));
    QVERIFY(!f.rahmen()->isVisible());
    // Cell 0 stands for 72 here, so the twelve cells match the twelve divisors. Cell 5 is the
    // counter-check that other cells stay grey.
    for (int i : {0, 1, 2, 3, 4, 6, 8, 9, 12, 18, 24, 36})
        QCOMPARE(f.farbe(i), QColor(211, 47, 47));
    QCOMPARE(f.farbe(5), QColor(0xC0, 0xC0, 0xC0));
    QCOMPARE(f.text(zellName(0)), QStringLiteral("72"));
    // The way to the next number is open at once, although the bonus has not been counted yet.
    QVERIFY(f.an(QStringLiteral("btnNextZahl")));
    QVERIFY(!f.an(QStringLiteral("btnFertig")) && !f.an(QStringLiteral("btnFindeNichtsMehr")));
    f.bild(QStringLiteral("3_alle_gefunden"));
    f.zaehleAus();
    QCOMPARE(f.ziffern(), (QStringList{"1", "2", "5", "0"}));
}

void tst_teilerSuchen::rahmenMitPfeiltasten()
{
    Fenster f;
    f.start(60);
    // A copy of the rectangle, so it still holds the start position after the frame has moved.
    const QRect mitte = f.rahmen()->geometry();
    f.taste(Qt::Key_Left);
    QCOMPARE(f.rahmen()->geometry(), mitte.translated(-tw(480), 0));
    QCOMPARE(f.rahmen()->text(), QStringLiteral("21"));
    QCOMPARE(f.env.platform.lastWaveName(), QStringLiteral("stab.wav"));
    QCOMPARE(f.text(QStringLiteral("fehlerInfo")), QString());   // the first key empties it
    QVERIFY(!f.an(QStringLiteral("btnPrimzahl")));               // and "P" is gone for this number
    // From 21 this step reaches cell 20 at the left edge, and the one after it is already refused.
    // The sounds are therefore counted with the frame standing at the edge, and the next key must
    // add none.
    f.taste(Qt::Key_Left);
    f.taste(Qt::Key_Left);
    const int klaenge = int(f.env.platform.wavesPlayed.size());
    f.taste(Qt::Key_Left);   // column 0: refused, silent, no wrapping
    QCOMPARE(f.w->regeln().rahmenPos(), 20);
    QCOMPARE(int(f.env.platform.wavesPlayed.size()), klaenge);
    f.taste(Qt::Key_Up);
    QCOMPARE(f.rahmen()->geometry(), f.c<QWidget>(zellName(15))->geometry());
    f.taste(Qt::Key_A);   // another key: nothing
    QCOMPARE(f.w->regeln().rahmenPos(), 15);
    f.taste(Qt::Key_Return);   // 15 divides 60
    QCOMPARE(f.env.platform.lastWaveName(), QStringLiteral("dingwhop.wav"));
    // A divisor that was found is taken away: both the cell and the frame above it go blank.
    // Giving up brings the numbers back.
    QCOMPARE(f.text(zellName(15)), QString());
    QCOMPARE(f.rahmen()->text(), QString());
    f.bild(QStringLiteral("4_gefunden15"));
}

void tst_teilerSuchen::rahmenBehaeltDieTastatur()
{
    Fenster f;
    f.w->activateWindow();
    // Qt reports a focus widget just for the active window, so without this wait the focus checks
    // could fail for reasons outside the game.
    QVERIFY(QTest::qWaitForWindowActive(f.w));
    f.start(60);
    QCOMPARE(QApplication::focusWidget(), f.rahmen());   // START hands the keyboard to the frame
    f.c<QWidget>(QStringLiteral("btnHilfe"))->setFocusPolicy(Qt::StrongFocus);
    // The focus is moved away first; otherwise the check after the mouse move would hold even if
    // the move did nothing.
    f.c<QWidget>(QStringLiteral("btnFertig"))->setFocus();
    f.mausBewegung(f.c<QWidget>(QStringLiteral("Picture1")), QPoint(10, 10));
    QCOMPARE(QApplication::focusWidget(), f.rahmen());   // a mouse move over the forest gives it back
    f.c<QWidget>(QStringLiteral("btnFertig"))->setFocus();
    f.mausBewegung(f.w, QPoint(450, 200));
    QCOMPARE(QApplication::focusWidget(), f.rahmen());   // and over the window
    // Switching the sound must not cost the player the keyboard either: the click lands on another
    // control, and the frame still has the focus afterwards.
    click(f.w, QStringLiteral("btnSound"));
    QCOMPARE(QApplication::focusWidget(), f.rahmen());
    QCOMPARE(f.c<QAbstractButton>(QStringLiteral("btnSound"))->text(), QStringLiteral("Sound ist aus"));
    QCOMPARE(int(f.env.shared.soundAn), 0);
}

// For a number below 45 cell 0 holds a real 0, and picking it counts as an attempt to divide by 0.
void tst_teilerSuchen::feldNullBei12()
{
    Fenster f;
    f.start(12);
    QCOMPARE(f.text(zellName(0)), QStringLiteral("0"));
    f.waehle(0);
    QCOMPARE(f.text(QStringLiteral("fehlerInfo")),
             QStringLiteral("Teilen durch 0 ist nicht erlaubt!\nDeshalb kann 0 nie ein Teiler sein.\n"
                            "Punkteabzug: 100 Punkte"));
    QCOMPARE(f.env.platform.lastWaveName(), QStringLiteral("drgnet.wav"));
    f.bild(QStringLiteral("5_teilen_durch_0"));
    auto* timer = f.w->findChild<QTimer*>(QStringLiteral("Timer1"));
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 100);
    // 100 points at 10 per tick make 10 ticks, about one second at the timer's 100 ms.
    QCOMPARE(f.zaehleAus(), 10);
    QCOMPARE(f.ziffern(), (QStringList{"", "9", "0", "0"}));
    QCOMPARE(int(f.env.shared.punkte), 900);
}

void tst_teilerSuchen::wertungsregeln_data()
{
    // A number, the cells picked in turn, a button at the end, and what it gives.
    QTest::addColumn<int>("n");
    // The cells are picked in list order; an empty list goes straight to the button. An empty
    // button name means that no button is pressed.
    QTest::addColumn<QList<int>>("felder");
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QString>("klang");
    QTest::addColumn<int>("punkte");
    QTest::newRow("12 : 5")
        << 12 << QList<int>{5} << "" << "12 : 5\nnicht ohne Rest teilbar!\n12 ist keine 5er Zahl.\nPunkteabzug: 100 Punkte"
        << "drgnet.wav" << 900;
    // The second pick comes while the first penalty is still being counted. The message is that of
    // the last pick, but both penalties count: 1000 - 100 - 100 = 800.
    QTest::newRow("two wrong picks cost 200") << 12 << QList<int>{5, 7} << ""
                                              << "12 : 7\nnicht ohne Rest teilbar!\n12 ist keine 7er Zahl.\nPunkteabzug: 100 Punkte"
                                              << "drgnet.wav" << 800;
    QTest::newRow("larger than the number") << 12 << QList<int>{13} << ""
                                            << "Der Teiler kann nicht größer sein als die Zahl selbst!\nPunkteabzug: 100 Punkte"
                                            << "drgnet.wav" << 900;
    // A right pick changes no points. The message is empty because moving the frame has cleared
    // the start text.
    QTest::newRow("a divisor: no points") << 12 << QList<int>{4} << "" << "" << "dingwhop.wav" << 1000;
    QTest::newRow("claim with nothing found") << 12 << QList<int>{} << "btnFertig"
                                              << "Du hast noch keinen Teiler gefunden!\nPunkteabzug: 50 Punkte"
                                              << "dingding.wav" << 950;
    // Claiming too early is free once something has been found: two of the six divisors of 12
    // leave the score at 1000. With nothing found it costs 50.
    QTest::newRow("claim with some found") << 12 << QList<int>{1, 2} << "btnFertig"
                                           << "Es gibt noch welche. Suche weiter, oder drücke die Taste \"Ich finde keine Teiler mehr\"!"
                                           << "drgnet.wav" << 1000;
    // Picked in the order 17, 1 to show that the order does not matter. A prime gets its own text
    // in place of the general one, with the same 250 point bonus.
    QTest::newRow("claim for a prime, all found") << 17 << QList<int>{17, 1} << "btnFertig"
                                                  << "Zahlen, die nur zwei Teiler haben (nämlich 1 und die Zahl selbst) nennt man Primzahlen."
                                                  << "tada.wav" << 1250;
    // With fewer than two divisors found the player is sent back to search for 50 points, and the
    // missing ones are not charged.
    QTest::newRow("give up with one found") << 12 << QList<int>{1} << "btnFindeNichtsMehr"
                                            << "Jede Zahl hat mindestens zwei Teiler: Die Zahl 1 und die Zahl selbst. Zumindest diese Teiler findest du!\nPunkteabzug: 50 Punkte"
                                            << "dingding.wav" << 950;
    // 12 has the divisors 1, 2, 3, 4, 6 and 12. Three were found, so three are missing: 1000 - 3 *
    // 100 = 700.
    QTest::newRow("give up 12 with three found") << 12 << QList<int>{1, 12, 6} << "btnFindeNichtsMehr"
                                                 << "Klicke auf die roten Teiler, um etwas darüber zu erfahren!\nPunktabzug: 100 Punkte pro nicht gefundenen Teiler."
                                                 << "dingding.wav" << 700;
    // Giving up with nothing left to find is treated like the claim: same text, same sound, same
    // bonus.
    QTest::newRow("give up when all are found") << 17 << QList<int>{1, 17} << "btnFindeNichtsMehr"
                                                << "Zahlen, die nur zwei Teiler haben (nämlich 1 und die Zahl selbst) nennt man Primzahlen."
                                                << "tada.wav" << 1250;
    // The P button has to be pressed before the frame is first moved, since the first arrow key
    // locks it. That is why these rows pick no cells.
    QTest::newRow("P for 17") << 17 << QList<int>{} << "btnPrimzahl" << "RICHTIG!\n17 ist eine Primzahl.\n250 Punkte Bonus"
                              << "tada.wav" << 1250;
    QTest::newRow("P for 12") << 12 << QList<int>{} << "btnPrimzahl" << "12 ist keine Primzahl!\n250 Punkte Abzug!"
                              << "drgnet.wav" << 750;
}

// Plays one row in a fresh window. Text and sound are compared first, because they come at once,
// while the points follow tick by tick.
void tst_teilerSuchen::wertungsregeln()
{
    QFETCH(int, n);
    QFETCH(QList<int>, felder);
    QFETCH(QString, knopf);
    QFETCH(QString, meldung);
    QFETCH(QString, klang);
    QFETCH(int, punkte);
    Fenster f;
    f.start(n);
    for (int feld : felder)
        f.waehle(feld);
    if (!knopf.isEmpty())
        click(f.w, knopf);
    QCOMPARE(f.text(QStringLiteral("fehlerInfo")), meldung);
    QCOMPARE(f.env.platform.lastWaveName(), klang);
    QCOMPARE(int(f.env.shared.punkte), 1000);   // counted, not applied at once
    f.zaehleAus();
    QCOMPARE(int(f.env.shared.punkte), punkte);
    // The display is checked against punkteZiffern, so blank leading places are expected where the
    // score has fewer than four digits.
    const auto z = punkteZiffern(punkte);
    QCOMPARE(f.ziffern(), QStringList(z.begin(), z.end()));
}

// Follows a bonus through the counter: 25 ticks of 10 points make 250. The two answer buttons stay
// locked during the count and open again with the tick that reaches the target, which also stops
// the timer.
void tst_teilerSuchen::primzahl17ZuerstTaktFuerTakt()
{
    Fenster f;
    f.start(17);
    click(f.w, QStringLiteral("btnPrimzahl"));
    QVERIFY(!f.an(QStringLiteral("btnPrimzahl")));
    f.bild(QStringLiteral("6_primzahl_richtig"));
    for (int t = 1; t <= 25; ++t) {
        // Checked before each tick, so the last check happens at 1240 points, with one step still
        // to go.
        QVERIFY(!f.an(QStringLiteral("btnFertig")));
        QVERIFY(!f.an(QStringLiteral("btnFindeNichtsMehr")));
        f.w->Timer1_Timer();
        // Score and display have to move together on each tick, not just agree at the end.
        QCOMPARE(int(f.env.shared.punkte), 1000 + 10 * t);
        const auto z = punkteZiffern(1000 + 10 * t);
        QCOMPARE(f.ziffern(), QStringList(z.begin(), z.end()));
    }
    QVERIFY(f.an(QStringLiteral("btnFertig")));
    QVERIFY(f.an(QStringLiteral("btnFindeNichtsMehr")));
    QVERIFY(!f.w->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
    QCOMPARE(f.ziffern(), (QStringList{"1", "2", "5", "0"}));
}

// Giving up marks the divisors in red, and the red cells then explain themselves when clicked. The
// next number puts the grid back to its normal state.
void tst_teilerSuchen::aufgeben60UndRoteFelder()
{
    Fenster f;
    f.start(60);
    for (int feld : {1, 2, 3, 0})   // cell 0 shows 60
        f.waehle(feld);
    click(f.w, QStringLiteral("btnFindeNichtsMehr"));
    QCOMPARE(f.env.platform.lastWaveName(), QStringLiteral("dingding.wav"));
    int rot = 0;
    // The comparison adds 1 for a red cell and 0 for another. The 12 divisors of 60 count alike,
    // the four found and the eight missed.
    for (int i = 0; i < teilerFelder; ++i)
        rot += f.farbe(i) == QColor(211, 47, 47);
    QCOMPARE(rot, 12);
    QCOMPARE(f.text(zellName(1)), QStringLiteral("1"));   // found cells show their numbers again
    QVERIFY(!f.rahmen()->isVisible());
    QVERIFY(f.an(QStringLiteral("btnNextZahl")));
    f.bild(QStringLiteral("7_aufgegeben60"));

    QTest::mouseClick(f.c<QWidget>(zellName(15)), Qt::LeftButton);
    // The fact line gives the division and the matching product for the clicked cell: 60 : 15 = 4,
    // so 4 * 15 = 60.
    QCOMPARE(f.text(QStringLiteral("info")), QStringLiteral("60 : 15 = 4  oder  4 * 15 = 60"));
    QTest::mouseClick(f.c<QWidget>(zellName(7)), Qt::LeftButton);   // not red: nothing
    QCOMPARE(f.text(QStringLiteral("info")), QStringLiteral("60 : 15 = 4  oder  4 * 15 = 60"));
    f.bild(QStringLiteral("8_fakt"));
    f.zaehleAus();   // (the mouse clicks let the event loop run: the real timer may have ticked too)
    // Eight of the twelve divisors are missing: 1000 - 8 * 100 = 200. The total does not depend on
    // how many ticks the real timer has already made.
    QCOMPARE(int(f.env.shared.punkte), 200);

    f.env.platform.pushRandom({fuer(12)});
    click(f.w, QStringLiteral("btnNextZahl"));
    QCOMPARE(f.text(QStringLiteral("info")), QStringLiteral("Suche alle Teiler von 12"));
    QCOMPARE(f.farbe(15), QColor(0xC0, 0xC0, 0xC0));
    QTest::mouseClick(f.c<QWidget>(zellName(3)), Qt::LeftButton);   // cells are quiet again
    QCOMPARE(f.text(QStringLiteral("info")), QStringLiteral("Suche alle Teiler von 12"));
    // The protocol row for the first number is filled although the panel is hidden; labels can be
    // read all the same. Two blanks follow each number, hence the two at the end.
    QCOMPARE(f.text(QStringLiteral("L_ProtokollNichtGef(0)")), QStringLiteral("4  5  6  10  12  15  20  30  "));
}

void tst_teilerSuchen::gameOverBei0()
{
    Fenster f;
    f.start(12);
    f.waehle(1);
    f.geheZu(5);
    // The frame stays on cell 5 and the same wrong cell costs 100 points again with each press:
    // nine presses leave 1000 - 900 = 100.
    for (int i = 0; i < 9; ++i)
        f.taste(Qt::Key_Return);
    f.zaehleAus();
    f.taste(Qt::Key_Return);
    // The tenth wrong pick takes the target to 0, and two ticks bring the display from 100 to 80.
    // The count is then stopped half way on purpose, to pick wrongly once more.
    f.w->Timer1_Timer();
    f.w->Timer1_Timer();
    QCOMPARE(f.ziffern(), (QStringList{"", "", "8", "0"}));
    f.taste(Qt::Key_Return);   // a wrong pick at 80
    const int klaenge = int(f.env.platform.wavesPlayed.size());
    // The pending penalties now add up to more than the 80 points left. The count has to end at 0
    // and not below, with the game over sound played exactly once.
    f.zaehleAus();
    QCOMPARE(f.ziffern(), (QStringList{"0", "0", "0", "0"}));
    QCOMPARE(int(f.env.shared.punkte), 0);
    QCOMPARE(f.text(QStringLiteral("fehlerInfo")), QStringLiteral("Du hast alle Punkte verbraucht.\nGAME OVER"));
    QCOMPARE(int(f.env.platform.wavesPlayed.size()), klaenge + 1);
    QCOMPARE(f.env.platform.lastWaveName().toLower(), QStringLiteral("nowin.wav"));
    QVERIFY(!f.rahmen()->isEnabled());
    // The frame is disabled, so the key has no effect and the position stays at 5.
    f.taste(Qt::Key_Right);
    QCOMPARE(f.w->regeln().rahmenPos(), 5);
    for (const char* n : {"btnProtokoll", "btnNocheinmal", "btnNextPlayer", "btnEnde"})
        QVERIFY2(f.an(QLatin1String(n)), n);
    for (const char* n : {"btnNextZahl", "btnFertig", "btnPrimzahl", "btnFindeNichtsMehr"})
        QVERIFY2(!f.an(QLatin1String(n)), n);
    // A game that ends with no points gets neither the offer to crack the safe nor a highscore
    // entry; a round played to its end gets both.
    QVERIFY(f.env.platform.messages.empty());   // no safe offer
    QVERIFY(!QFile::exists(f.env.shared.userFile(QStringLiteral("TEILER.HSC"))));   // no highscore
    QCOMPARE(f.text(QStringLiteral("L_ProtokollNichtGef(0)")), QStringLiteral("2  3  4  6  12  "));
    f.bild(QStringLiteral("9_game_over"));
}

// Rows with a message expect an empty list, as the input was refused. Rows without one expect the
// number in the list, with two blanks in front.
void tst_teilerSuchen::eigeneZahlenAblehnungen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QString>("liste");
    const QString bereich = QStringLiteral("Nur die Zahlen von 2 bis 88 eingeben!");
    QTest::newRow("1") << "1" << bereich << "";
    QTest::newRow("89") << "89" << bereich << "";
    QTest::newRow("0") << "0" << bereich << "";
    QTest::newRow("empty") << "" << bereich << "";
    QTest::newRow("letters") << "zwölf" << bereich << "";
    QTest::newRow("negative") << "-5" << bereich << "";
    QTest::newRow("beyond 16 bits") << "99999" << bereich << "";
    // 1.9 would round to 2, yet it is refused: the limits apply to the value as typed, before it
    // is rounded. 13.5 lies inside them and enters the list as 14.
    QTest::newRow("a fraction below 2") << "1.9" << bereich << "";
    QTest::newRow("a fraction in range, as its whole number") << "13.5" << "" << "  14";
    // The number at the start of the text is taken and the rest is ignored. Text without a leading
    // number, like "zwölf", is refused.
    QTest::newRow("trailing letters") << "21 Bäume" << "" << "  21";
}

void tst_teilerSuchen::eigeneZahlenAblehnungen()
{
    QFETCH(QString, text);
    QFETCH(QString, meldung);
    QFETCH(QString, liste);
    Fenster f;
    click(f.w, QStringLiteral("btnZahlenausw"));
    QVERIFY(f.c<QWidget>(QStringLiteral("zahlenAuswahl"))->isVisible());
    QCOMPARE(f.text(QStringLiteral("labelAuswahlInfo")),
             QStringLiteral("Gib die 5 Zahlen ein, deren Teiler du suchen möchtest! Drücke nach jeder Zahl die "
                            "EINGABE - Taste!"));
    f.tippe(text);
    QCOMPARE(f.text(QStringLiteral("labelAuswahlInfo")), meldung);
    QCOMPARE(f.text(QStringLiteral("labelDeineZahlen")), liste);
    // The box is emptied after Return whether the input was taken or refused, so the next number
    // can be typed straight away.
    QCOMPARE(f.c<QLineEdit>(QStringLiteral("textZahlenEingabe"))->text(), QString());
    if (!meldung.isEmpty()) {
        // the next key empties the message
        QTest::keyClick(f.c<QLineEdit>(QStringLiteral("textZahlenEingabe")), Qt::Key_4);
        QCOMPARE(f.text(QStringLiteral("labelAuswahlInfo")), QString());
    }
}

void tst_teilerSuchen::fuenfEigeneZahlen()
{
    Fenster f;
    click(f.w, QStringLiteral("btnZahlenausw"));
    // While the panel is open the controls behind it are locked, START and the way out included.
    for (const char* n : {"btnZufall", "btnZahlenausw", "btnStart", "btnEnde"})
        QVERIFY2(!f.an(QLatin1String(n)), n);
    f.tippe(QStringLiteral("13"));
    // A number typed twice is refused and takes up no place, so the four that follow complete the
    // list of five.
    f.tippe(QStringLiteral("13"));
    QCOMPARE(f.text(QStringLiteral("labelAuswahlInfo")), QStringLiteral("Diese Zahl hast du bereits eingegeben!"));
    f.bild(QStringLiteral("10_zahlen_doppelt"));
    for (const char* t : {"72", "12", "17", "60"})
        f.tippe(QLatin1String(t));
    QCOMPARE(f.text(QStringLiteral("labelAuswahlInfo")),
             QStringLiteral("Du hast nun 5 Zahlen eingegeben. Drücke \"OK\" oder \"abbrechen\"!"));
    QCOMPARE(f.text(QStringLiteral("labelDeineZahlen")), QStringLiteral("  13  72  12  17  60"));
    // With five numbers in the list the box is locked, which leaves OK or cancel.
    QVERIFY(!f.an(QStringLiteral("textZahlenEingabe")));
    f.bild(QStringLiteral("11_fuenf_zahlen"));
    click(f.w, QStringLiteral("btnOK"));
    QVERIFY(!f.c<QWidget>(QStringLiteral("zahlenAuswahl"))->isVisible());
    QVERIFY(f.an(QStringLiteral("btnStart")) && f.an(QStringLiteral("btnEnde")));
    QVERIFY(!f.an(QStringLiteral("btnZufall")) && !f.an(QStringLiteral("btnZahlenausw")));

    // the five numbers in the order typed, never "P"
    f.env.platform.pushInput(QStringLiteral("Ben"));
    // Clicked directly and not through start(), which would queue a random number that nobody
    // draws; the count of random calls below must stay 0.
    click(f.w, QStringLiteral("btnStart"));
    QCOMPARE(f.env.platform.randomCalls, 0);
    const int zahlen[] = {13, 72, 12, 17, 60};
    for (int k = 0; k < 5; ++k) {
        QCOMPARE(f.text(QStringLiteral("info")), QStringLiteral("Suche alle Teiler von %1").arg(zahlen[k]));
        QVERIFY(!f.an(QStringLiteral("btnPrimzahl")));
        f.alleFinden();
        // After the fifth number the same button would end the round, which belongs to another
        // test.
        if (k < 4)
            click(f.w, QStringLiteral("btnNextZahl"));
    }
}

void tst_teilerSuchen::okMitWenigerAlsFuenf()
{
    Fenster f;
    click(f.w, QStringLiteral("btnZahlenausw"));
    f.tippe(QStringLiteral("12"));
    f.tippe(QStringLiteral("30"));
    // Two of five numbers are in, so the message asks for 5 - 2 = 3 more. The panel stays open and
    // START stays locked.
    click(f.w, QStringLiteral("btnOK"));
    QCOMPARE(f.text(QStringLiteral("labelAuswahlInfo")),
             QStringLiteral("Du hast erst 2 Zahlen eingegeben. Gib noch 3 Zahlen ein oder drücke \"abbrechen\"!"));
    QVERIFY(f.c<QWidget>(QStringLiteral("zahlenAuswahl"))->isVisible());
    QVERIFY(!f.an(QStringLiteral("btnStart")));
    f.bild(QStringLiteral("12_ok_zu_wenige"));
    click(f.w, QStringLiteral("btnAbbrechen"));
    QVERIFY(!f.c<QWidget>(QStringLiteral("zahlenAuswahl"))->isVisible());
    QVERIFY(f.an(QStringLiteral("btnStart")));
    // Cancelling throws the two typed numbers away: the game draws 17 at random instead of using
    // 12, and P can be used again.
    f.start(17);   // random numbers
    QCOMPARE(f.text(QStringLiteral("info")), QStringLiteral("Suche alle Teiler von 17"));
    QVERIFY(f.an(QStringLiteral("btnPrimzahl")));
}

void tst_teilerSuchen::spielrundeZuEndeMitHighscoreUndAngebot()
{
    Fenster f;
    // The answer is queued right at the start; the offer of the safe at the end of the round is
    // the one message box that takes it.
    f.env.platform.pushMessageAnswer(MsgAnswer::No);
    const int zahlen[] = {72, 12, 17, 60, 12};
    f.start(zahlen[0], QStringLiteral("Jörg"));
    for (int k = 0; k < 5; ++k) {
        f.alleFinden();
        // The next number must be queued before the click that draws it. The fifth click draws
        // none and ends the round instead.
        if (k < 4)
            f.env.platform.pushRandom({fuer(zahlen[k + 1])});
        f.zaehleAus();
        click(f.w, QStringLiteral("btnNextZahl"));
    }
    // Five numbers fully solved give 1000 + 5 * 250 = 2250, the score expected in the highscore
    // file.
    QCOMPARE(int(f.env.shared.punkte), 1000 + 5 * 250);
    QCOMPARE(f.text(QStringLiteral("fehlerInfo")), QStringLiteral("SPIELRUNDE ZU ENDE"));
    QCOMPARE(f.text(QStringLiteral("info")), QString());
    QCOMPARE(f.env.platform.wavesPlayed.isEmpty(), false);
    QVERIFY(f.env.platform.wavesPlayed.last().endsWith(QStringLiteral("nowin.wav"), Qt::CaseInsensitive));
    QCOMPARE(f.env.platform.messages.size(), size_t(1));
    QCOMPARE(f.env.platform.messages[0].text, QStringLiteral("Möchtest du nun den Tresor knacken?"));
    QCOMPARE(f.env.platform.messages[0].title, QStringLiteral("Ein Spielchen zur Entspannung"));
    QCOMPARE(f.env.platform.messages[0].icon, MsgIcon::Question);
    // The name is stored in capitals with one byte per letter, D6 being the capital O umlaut. In
    // the literal the hex escape ends there just because R is not a hex digit; a name with a
    // letter from A to F after it would need a split string.
    QCOMPARE(HighscoreBytes::read(f.env.shared.userFile(QStringLiteral("TEILER.HSC"))),
             HighscoreBytes::firstEntry("J\xD6RG", 2250));
    for (const char* n : {"btnProtokoll", "btnNocheinmal", "btnNextPlayer", "btnEnde"})
        QVERIFY2(f.an(QLatin1String(n)), n);
    for (const char* n : {"btnNextZahl", "btnFertig", "btnPrimzahl", "btnFindeNichtsMehr", "btnStart"})
        QVERIFY2(!f.an(QLatin1String(n)), n);
    // Pending window changes get their chance to run first, so the check below shows that no other
    // window was opened.
    f.env.settle();
    QCOMPARE(f.env.nav().current(), nullptr);   // No: the window stays
    f.bild(QStringLiteral("13_spielrunde_zu_ende"));
}

void tst_teilerSuchen::protokollZeigenUndDrucken()
{
    Fenster f;
    // The protocol takes its date from the scripted clock, so the texts expected below stay the
    // same on whatever day the test runs.
    f.env.platform.clock = QDateTime(QDate(2026, 3, 5), QTime(9, 30));
    f.env.platform.pushMessageAnswer(MsgAnswer::No);
    f.start(60, QStringLiteral("Lena"));
    // The first number is left incomplete to fill the row of missed divisors. The 200 points that
    // remain are enough to go on, so the round can be played to its end.
    for (int feld : {1, 2, 3, 0})
        f.waehle(feld);
    click(f.w, QStringLiteral("btnFindeNichtsMehr"));
    for (int k = 2; k <= 5; ++k) {
        f.env.platform.pushRandom({fuer(17)});
        click(f.w, QStringLiteral("btnNextZahl"));
        f.alleFinden();
        f.zaehleAus();
    }
    click(f.w, QStringLiteral("btnNextZahl"));
    click(f.w, QStringLiteral("btnProtokoll"));
    QVERIFY(f.c<QWidget>(QStringLiteral("protokoll"))->isVisible());
    QCOMPARE(f.text(QStringLiteral("L_protokollDatum")), QStringLiteral("5.März 2026"));
    QCOMPARE(f.text(QStringLiteral("L_protokollName")), QStringLiteral("Lena"));
    QCOMPARE(f.text(QStringLiteral("L_teilerVon(0)")), QStringLiteral("60"));
    QCOMPARE(f.text(QStringLiteral("L_ProtokollGefunden(0)")), QStringLiteral("1  2  3  60  "));
    QCOMPARE(f.text(QStringLiteral("L_ProtokollNichtGef(0)")), QStringLiteral("4  5  6  10  12  15  20  30  "));
    QCOMPARE(f.text(QStringLiteral("L_ProtokollGefunden(4)")), QStringLiteral("1  17  "));
    QCOMPARE(f.text(QStringLiteral("L_ProtokollNichtGef(4)")), QString());
    // While the protocol is open the ways into a new game are locked; closing it opens them again.
    QVERIFY(!f.an(QStringLiteral("btnNocheinmal")) && !f.an(QStringLiteral("btnNextPlayer")));
    QVERIFY(f.an(QStringLiteral("btnProtokoll")) && f.an(QStringLiteral("btnEnde")));
    f.bild(QStringLiteral("14_protokoll"));

    QTemporaryDir dir;
    // The scripted printer writes to this PDF, so no real printer is involved. The temporary
    // folder removes the file when the test ends.
    f.env.platform.printerPdfPath = dir.filePath(QStringLiteral("teiler.pdf"));
    click(f.w, QStringLiteral("btnProtokollDrucken"));
    QCOMPARE(f.env.platform.printersHandedOut, 1);
    QCOMPARE(f.env.platform.messages.size(), size_t(1));   // only the safe offer: no printer message
    QVERIFY(QFileInfo(f.env.platform.printerPdfPath).size() > 0);
    // The printed text is compared where pdftotext is installed. Elsewhere the test is content
    // with a PDF that is not empty.
    if (EchterDruck::pdftotextDa()) {
        const QStringList zeilen = EchterDruck::nichtLeereZeilen(EchterDruck::pdfText(f.env.platform.printerPdfPath));
        QCOMPARE(zeilen.value(0), QStringLiteral("Name: Lena Datum: 5.März 2026"));
        QCOMPARE(zeilen.value(1), QStringLiteral("Teiler von 60"));
        QCOMPARE(zeilen.value(2), QStringLiteral("gefunden: 1 2 3 60"));
        QCOMPARE(zeilen.value(3), QStringLiteral("nicht gefunden: 4 5 6 10 12 15 20 30"));
        // One head line and three lines per number: the fifth number starts at 1 + 4 * 3 = 13, and
        // the page has 1 + 5 * 3 = 16 lines. The line for missed divisors is printed even when
        // there are none.
        QCOMPARE(zeilen.value(13), QStringLiteral("Teiler von 17"));
        QCOMPARE(zeilen.size(), 16);
    }

    // closed and opened again: the rows are still there
    click(f.w, QStringLiteral("btnProtokollEnde"));
    QVERIFY(!f.c<QWidget>(QStringLiteral("protokoll"))->isVisible());
    QVERIFY(f.an(QStringLiteral("btnNocheinmal")) && f.an(QStringLiteral("btnNextPlayer")));
    click(f.w, QStringLiteral("btnProtokoll"));
    QCOMPARE(f.text(QStringLiteral("L_teilerVon(0)")), QStringLiteral("60"));
    click(f.w, QStringLiteral("btnProtokollEnde"));

    // a new game: the protocol holds only its own rows
    click(f.w, QStringLiteral("btnNocheinmal"));
    for (int i = 0; i < 5; ++i)
        QCOMPARE(f.text(arrayName(QStringLiteral("L_teilerVon"), i)), QString());
}

// No PDF path is set for the scripted printer here, so printing leads to the question whether to
// save the protocol as a file instead.
void tst_teilerSuchen::protokollOhneDrucker()
{
    Fenster f;
    f.start(12);
    for (int k = 1; k <= 5; ++k) {
        f.alleFinden();
        f.env.platform.pushRandom({fuer(12)});
        if (k == 5)
            f.env.platform.pushMessageAnswer(MsgAnswer::No);   // the safe offer
        click(f.w, QStringLiteral("btnNextZahl"));
    }
    click(f.w, QStringLiteral("btnProtokoll"));
    QTemporaryDir dir;
    // Answer and file name are queued before the click, because question and file choice both come
    // up while it is handled.
    f.env.platform.pushMessageAnswer(MsgAnswer::Yes);
    f.env.platform.pushFile(dir.filePath(QStringLiteral("protokoll.pdf")));
    click(f.w, QStringLiteral("btnProtokollDrucken"));
    QCOMPARE(f.env.platform.messages.size(), size_t(2));
    const PrintService::Description was{QStringLiteral("Protokoll"), QStringLiteral("das Protokoll"),
                                        PrintService::Salutation::Informal};
    // The expected text comes from PrintService itself, with the same description. The test thus
    // checks which question is asked and how the player is addressed, not a second copy of the
    // wording.
    QCOMPARE(f.env.platform.messages[1].text, PrintService::noPrinterQuestion(was));
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("protokoll.pdf"))).size() > 0);
}

namespace {
// The scripted platform with the machine's real default printer.
class EchterDrucker : public ScriptedPlatform {
public:
    // Serves as the print job's name. It has to be set before printing, since the test later looks
    // for the finished PDF by this title.
    QString titel;
    // Replaces just the printer; random numbers, names and message boxes remain scripted. The job
    // name asked for by the window is dropped in favour of the test's own title.
    std::unique_ptr<QPagedPaintDevice> defaultPrinter(const QString& /*jobName*/) override
    {
        return m_echt.defaultPrinter(titel);
    }

private:
    QtPlatform m_echt;
};
} // namespace

void tst_teilerSuchen::protokollDurchEchteWarteschlange()
{
    // Without a test queue or the tool to read PDFs the test is skipped and not failed, so it can
    // stay in the normal run on machines that lack them.
    if (EchterDruck::warteschlange().isEmpty())
        QSKIP("no CUPS test queue (TUMAL_TEST_PRINTER is not set)");
    if (!EchterDruck::pdftotextDa())
        QSKIP("pdftotext (poppler-utils) is not installed");
    EchterDrucker platform;
    platform.titel = EchterDruck::neuerTitel(QStringLiteral("tumalteiler"));
    platform.clock = QDateTime(QDate(2026, 12, 24), QTime(8, 0));
    QTemporaryDir userDir;
    // The shared state is built by hand because it needs this platform. The window is declared
    // last and so destroyed first, while the shared state, the user folder and the platform still
    // exist.
    Shared shared(platform, QStringLiteral(TUMAL_DATA_DIR), userDir.path());
    shared.soundKarteDa = -1;
    shared.hscDatei = QStringLiteral("TEILER.HSC");
    teilerSuchen w(shared);
    platform.pushInput(QStringLiteral("Mia"));
    platform.pushRandom({fuer(12)});
    click(&w, QStringLiteral("btnStart"));
    for (int k = 1; k <= 5; ++k) {
        auto* rahmen = control<QWidget>(&w, QStringLiteral("collector"));
        // The frame begins on cell 22 for each number, so four steps up pass 17, 12, 7 and 2.
        // Picking 12 before 2 makes the protocol list them in the order found: "12 2".
        QTest::keyClick(rahmen, Qt::Key_Up);   // 17
        QTest::keyClick(rahmen, Qt::Key_Up);   // 12
        QTest::keyClick(rahmen, Qt::Key_Return);
        QTest::keyClick(rahmen, Qt::Key_Up);   // 7
        QTest::keyClick(rahmen, Qt::Key_Up);   // 2
        QTest::keyClick(rahmen, Qt::Key_Return);
        click(&w, QStringLiteral("btnFindeNichtsMehr"));
        platform.pushRandom({fuer(12)});
        if (k == 5)
            platform.pushMessageAnswer(MsgAnswer::No);
        click(&w, QStringLiteral("btnNextZahl"));
    }
    click(&w, QStringLiteral("btnProtokoll"));
    click(&w, QStringLiteral("btnProtokollDrucken"));
    QCOMPARE(platform.messages.size(), size_t(1));   // printed: no printer message
    // The print system works outside this process, so the PDF turns up some time after the click
    // and has to be waited for.
    const QString pdf = EchterDruck::warteAufPdf(platform.titel);
    QVERIFY2(!pdf.isEmpty(), qPrintable(QStringLiteral("no PDF in ") + EchterDruck::pdfOrdner()));
    QStringList erwartet{QStringLiteral("Name: Mia Datum: 24.Dezember 2026")};
    for (int k = 0; k < 5; ++k)
        erwartet << QStringLiteral("Teiler von 12") << QStringLiteral("gefunden: 12 2")
                 << QStringLiteral("nicht gefunden: 1 3 4 6");
    QCOMPARE(EchterDruck::nichtLeereZeilen(EchterDruck::pdfText(pdf)), erwartet);
    QFile::remove(pdf);
}

void tst_teilerSuchen::nochEinmalUndNaechster()
{
    Fenster f;
    f.start(12, QStringLiteral("Anna"));
    f.geheZu(5);
    // Ten wrong picks at 100 points use up the 1000 points of the start.
    for (int i = 0; i < 10; ++i)
        f.taste(Qt::Key_Return);
    f.zaehleAus();   // game over
    f.env.platform.pushInput(QStringLiteral("maximilian"));
    click(f.w, QStringLiteral("btnNextPlayer"));
    QCOMPARE(f.env.shared.spielerName, QStringLiteral("maximilian"));
    // The label shows the first eight letters in capitals: "maximilian" becomes MAXIMILI. The
    // shared state keeps the full name as typed.
    QCOMPARE(f.text(QStringLiteral("LabelSpielerName")), QStringLiteral("Hier übt MAXIMILI"));
    QCOMPARE(f.ziffern(), (QStringList{"1", "0", "0", "0"}));
    QCOMPARE(int(f.env.shared.punkte), 1000);
    QCOMPARE(f.text(QStringLiteral("fehlerInfo")), QString());
    for (const char* n : {"btnZufall", "btnZahlenausw", "btnStart", "btnEnde"})
        QVERIFY2(f.an(QLatin1String(n)), n);
    for (const char* n : {"btnNocheinmal", "btnNextPlayer", "btnProtokoll", "btnPrimzahl", "btnFertig",
                          "btnFindeNichtsMehr", "btnNextZahl", "collector"})
        QVERIFY2(!f.an(QLatin1String(n)), n);
    f.bild(QStringLiteral("15_naechster"));
    f.start(17);
    QCOMPARE(f.env.platform.inputs.size(), size_t(2));   // the name is known now
    QCOMPARE(f.text(QStringLiteral("info")), QStringLiteral("Suche alle Teiler von 17"));

    // "Nächster" with an empty answer keeps the label and asks again at START
    f.geheZu(5);
    for (int i = 0; i < 10; ++i)
        f.taste(Qt::Key_Return);
    f.zaehleAus();
    // The empty answer leaves no name in the shared state although the label still shows the old
    // one. That is why start() queues a name again further down.
    f.env.platform.pushInput(QString());
    click(f.w, QStringLiteral("btnNextPlayer"));
    QCOMPARE(f.text(QStringLiteral("LabelSpielerName")), QStringLiteral("Hier übt MAXIMILI"));
    f.start(12, QStringLiteral("Ute"));
    // Four questions in all: Anna at the first START, maximilian, the empty answer, and Ute at the
    // last START.
    QCOMPARE(f.env.platform.inputs.size(), size_t(4));
    QCOMPARE(f.text(QStringLiteral("LabelSpielerName")), QStringLiteral("Hier übt UTE"));
}

void tst_teilerSuchen::endeFragtUndGehtZumHauptmenue()
{
    Fenster f;
    bool imMenue = false;
    f.env.nav().registerWindow(QStringLiteral("tumalStart"), [&imMenue](Shared&) -> QWidget* {
        imMenue = true;
        return new QWidget;
    });
    f.start(12);
    f.waehle(5);   // a penalty is still being counted
    f.env.platform.pushMessageAnswer(MsgAnswer::No);
    click(f.w, QStringLiteral("btnEnde"));
    QCOMPARE(f.env.platform.lastMessage()->text, QStringLiteral("Willst du das Spiel wirklich beenden?"));
    QCOMPARE(f.env.platform.lastMessage()->title, QStringLiteral("ACHTUNG!"));
    QCOMPARE(f.env.platform.lastMessage()->buttons, MsgButtons::YesNo);
    // The event loop has to run before the flag is checked, otherwise a menu opened by mistake
    // after "No" would go unnoticed.
    f.env.settle();
    QVERIFY(!imMenue);
    f.env.platform.pushMessageAnswer(MsgAnswer::Yes);
    click(f.w, QStringLiteral("btnEnde"));
    // The counter has to stop at the click, before the window goes. A tick from the pending
    // penalty could otherwise still change the score that was just reset to 0.
    QVERIFY(!f.w->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
    QCOMPARE(f.env.shared.spielerName, QString());
    QCOMPARE(int(f.env.shared.punkte), 0);
    f.env.settle();
    QVERIFY(imMenue);
}

void tst_teilerSuchen::schliessfeldWieEnde()
{
    Fenster f;
    f.env.platform.pushMessageAnswer(MsgAnswer::No);
    // close() takes the same path as the window's close button. With the answer "No" the close is
    // refused and the window stays visible.
    f.w->close();
    QCOMPARE(f.env.platform.lastMessage()->text, QStringLiteral("Willst du das Spiel wirklich beenden?"));
    QVERIFY(f.w->isVisible());
}

void tst_teilerSuchen::zurueckVomTresor()
{
    // The safe reopens the window through the navigator and hands back.
    TestEnv env;
    env.shared.hscDatei = QStringLiteral("TEILER.HSC");
    // The identifier tells the safe which game to return to; the window sets it when it opens. The
    // window also has to be registered under its name before the return is asked for.
    env.shared.modulKennung = QStringLiteral("teiler");
    env.shared.spielerName = QStringLiteral("Anna");
    env.nav().registerWindow(QStringLiteral("teilerSuchen"), [](Shared& s) -> QWidget* { return new teilerSuchen(s); });
    SafeCaller::returnToCaller(env.shared);
    env.settle();
    QWidget* w = env.nav().current();
    QCOMPARE(env.nav().currentName(), QStringLiteral("teilerSuchen"));
    // The player comes back to a finished round with the name kept and 1000 points. START stays
    // locked, while a new game or a choice of numbers is open.
    for (const char* n : {"btnNocheinmal", "btnNextPlayer", "btnEnde", "btnZahlenausw", "btnZufall"})
        QVERIFY2(control<QWidget>(w, QLatin1String(n))->isEnabled(), n);
    for (const char* n : {"btnStart", "btnProtokoll", "btnNextZahl", "btnFertig"})
        QVERIFY2(!control<QWidget>(w, QLatin1String(n))->isEnabled(), n);
    QCOMPARE(int(env.shared.punkte), 1000);
    QCOMPARE(control<QLabel>(w, QStringLiteral("LabelSpielerName"))->text(), QStringLiteral("Hier übt ANNA"));
    const QString ordner = qEnvironmentVariable("TUMAL_SCREENSHOTS");
    if (!ordner.isEmpty())
        w->grab().save(QDir(ordner).filePath(QStringLiteral("teiler_16_zurueck_vom_tresor.png")));
}

// Enter held down on a wrong cell costs one wrong pick, not one per repeat
// (held for a second and a half it used to count the score down to 0).
void tst_teilerSuchen::gehaltenesEnterZaehltEinmal()
{
    Fenster f;
    f.start(12);
    f.geheZu(5);   // 5 does not divide 12
    // Taken from the rules object, so the comparison is in points and does not need to know what a
    // wrong pick costs.
    const int vorher = f.w->regeln().punkte();
    holdKey(f.rahmen(), Qt::Key_Return, 45);
    f.zaehleAus();
    const int nachHalten = f.w->regeln().punkte();
    // Makes sure that holding the key cost something. If it cost nothing and the single press did
    // neither, the comparison below would hold with 0 on both sides.
    QVERIFY(nachHalten < vorher);
    f.taste(Qt::Key_Return);   // one more press: one more wrong pick, just as dear
    f.zaehleAus();
    // With one pick each, 1000 falls to 900 and then to 800, and both differences are 100. Had the
    // repeats counted down to 0, nothing would be left for the second press to take and the two
    // sides would differ.
    QCOMPARE(nachHalten - f.w->regeln().punkte(), vorher - nachHalten);
    QCOMPARE(f.w->regeln().rahmenPos(), 5);
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included after it
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(tst_teilerSuchen)
#include "tst_teilerSuchen.moc"

