// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "ApfelKaestchen.h"
#include "Highscore.h"
#include "RandomFractions.h"
#include "SafeCaller.h"
#include "TestSupport.h"
#include "Ui.h"
#include "elefanten.h"

#include <QAbstractButton>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {

// The fraction that makes Int(5 * r) + 2 draw v.
double bruch(int v)
{
    // Both draws of a task use this range, so elephants and apples run from 2 to 6 and a test may
    // only ask for values in that range. A fraction for 6 gives 4 from Int(5 * r) and then 4 + 2.
    return fractionFor(v, 5, 2);
}

// The elephant window opened the way the main menu opens it, with stand-ins
// for the windows it leads to.
struct Spiel {
    // The environment is declared first and so destroyed last; the windows opened through its
    // navigator work on its shared data.
    TestEnv env;
    // Size of the task the window is about to draw or has just drawn. The helpers below feed and
    // answer from these two numbers instead of asking the window, so they must be changed through
    // naechsteAufgabe, which queues the matching random values.
    int n = 0;
    int a = 0;

    // Brings the window up, but not yet a game: no name is asked and no task is drawn until start
    // or a click on btnStart. The two windows a round can lead to are registered too, so that a
    // change of window in endOfRound and ende has somewhere to arrive.
    Spiel()
    {
        env.shared.hscDatei = QStringLiteral("ELEFANT.HSC");
        env.nav().registerWindow(QStringLiteral("elefanten"),
                                 [](Shared& s) -> QWidget* { return new elefanten(s); });
        env.nav().registerWindow(QStringLiteral("tumalStart"),
                                 [](Shared&) { return platzhalter("tumalStart"); });
        env.nav().registerWindow(QStringLiteral("Tresor"), [](Shared&) { return platzhalter("Tresor"); });
        env.nav().switchTo(QStringLiteral("elefanten"));
        env.settle();
    }

    // Asks the navigator afresh on each call, because a test may reopen the window or leave it.
    // The result is null once another window is current, so nothing built on it may be used after
    // the change to the safe or the main menu.
    elefanten* w() { return qobject_cast<elefanten*>(env.nav().current()); }
    template <typename T = QWidget>
    T* c(const QString& name) { return control<T>(w(), name); }
    QLineEdit* box(const QString& name) { return c<QLineEdit>(name); }
    QLineEdit* summand(int i) { return box(arrayName(QStringLiteral("plusAufg"), i)); }
    // The two indices count differently: k is the elephant from 1 to 6 and is part of the
    // control's base name, i is the box from 0 to 5 and is the array index. Elephant 3's last box
    // is kaestchen(3, 5).
    ApfelKaestchen* kaestchen(int k, int i)
    {
        return c<ApfelKaestchen>(arrayName(QStringLiteral("karotte") + QString::number(k), i));
    }
    QString info() { return c<QLabel>(QStringLiteral("labelInfo"))->text(); }
    QString punkteAnzeige() { return c<QLabel>(QStringLiteral("labelPunkte"))->text(); }
    bool aktiv(const QString& name) { return c(name)->isEnabled(); }

    // Queues the elephants first and the apples second, the order in which the window takes them.
    // Call it before the click that draws the task, whether that is START, weiter, btnNext or
    // btnNochEinmal.
    void naechsteAufgabe(int elefantenZahl, int aepfel)
    {
        n = elefantenZahl;
        a = aepfel;
        env.platform.pushRandom({bruch(n), bruch(a)});
    }
    // For a player whose name is not known yet: the queued input answers the name question. A test
    // that sets spielerName itself uses naechsteAufgabe and the click instead, since no question
    // comes then.
    void start(int elefantenZahl, int aepfel, const QString& name = QStringLiteral("Anna"))
    {
        env.platform.pushInput(name);
        naechsteAufgabe(elefantenZahl, aepfel);
        click(w(), QStringLiteral("btnStart"));
    }
    void klick(int k, int i) { QTest::mouseClick(kaestchen(k, i), Qt::LeftButton); }
    // Fills the first a boxes of each of the n elephants by clicks. A click toggles, so a box that
    // is already full would be emptied; tests that filled one of these boxes before must click it
    // empty first.
    void fuettere()
    {
        for (int k = 1; k <= n; ++k)
            for (int i = 0; i < a; ++i)
                klick(k, i);
    }
    void pruefe() { click(w(), QStringLiteral("SSCommand1")); }
    // Types into the box and hands the entry in with Enter. The text is added to what the box
    // holds, which works for repeated tries because the window empties a box after a wrong answer.
    // Real key events are used, so a read-only box or a length limit takes effect as it does for a
    // child.
    void tippe(QLineEdit* b, const QString& text)
    {
        QTest::keyClicks(b, text);
        QTest::keyClick(b, Qt::Key_Return);
    }
    void tippe(const QString& name, const QString& text) { tippe(box(name), text); }
    void tippe(const QString& name, int zahl) { tippe(box(name), QString::number(zahl)); }
    // Goes from left to right because a summand is unlocked only when the one before it was right;
    // any other order would type into locked boxes.
    void summanden()
    {
        for (int i = 0; i < n; ++i)
            tippe(summand(i), QString::number(a));
    }
    // Elephants first, apples second. The second box stays read-only until the first is right, and
    // the order is checked even though the product would be the same.
    void faktoren()
    {
        tippe(QStringLiteral("faktor1"), n);
        tippe(QStringLiteral("faktor2"), a);
    }
    // Leaves the sum box open and unanswered. With a first check that is right this stage has
    // earned 100 points.
    void bisZurSumme()
    {
        fuettere();
        pruefe();
        summanden();
    }
    // Continues from bisZurSumme with the right sum and both factors, and leaves the product box
    // open. Without mistakes the task stands at 200 points here.
    void bisZumProdukt()
    {
        bisZurSumme();
        tippe(QStringLiteral("TextLsgPlus"), n * a);
        faktoren();
    }
    // Completes a task without a mistake for 300 points: 100 each for distribution, sum and
    // product. In the fifth task this last entry also ends the round and brings up the question
    // about the safe, so an answer must be queued by then.
    void loeseAufgabe()
    {
        bisZumProdukt();
        tippe(QStringLiteral("lsgMal"), n * a);
    }
    // A whole round of five tasks, all right at the first try.
    void runde(int elefantenZahl, int aepfel)
    {
        start(elefantenZahl, aepfel);
        // After the fifth task nothing is drawn and weiter is not clicked, because the round is
        // over. The caller queues the answer to the safe question before calling this.
        for (int t = 1; t <= 5; ++t) {
            loeseAufgabe();
            if (t < 5) {
                naechsteAufgabe(elefantenZahl, aepfel);
                click(w(), QStringLiteral("btnNextAufg"));
            }
        }
    }
    // Calls the timer's slot by hand instead of waiting 1250 ms for each step. The longest
    // animation, with six elephants, takes seven ticks, so 20 is ample and still ends the loop if
    // the timer never stops. The timer is read again after each tick, so its window must still
    // exist.
    void tickeBisFertig(QTimer* timer, void (elefanten::*tick)())
    {
        for (int i = 0; i < 20 && timer->isActive(); ++i)
            (w()->*tick)();
    }
    QString letzterTon() const { return env.platform.lastWaveName(); }
};

// Red is how the window marks the boxes an animation has filled in; it is read from the palette's
// base colour, the background of a line edit.
bool istRot(QLineEdit* b)
{
    return b->palette().color(QPalette::Base) == QColor(255, 0, 0);
}

} // namespace

// Plays the elephant game through its real controls. Apart from loadStep each test builds its own
// Spiel, so no score, name or open window passes from one test or data row to the next. A task
// runs through distribution, sum, factors and product, and the helpers of Spiel bring a test to
// the stage it wants. Random draws, names and message answers are queued before the click or entry
// that uses them.
class tst_elefanten : public QObject {
    Q_OBJECT
private slots:
    void loadStep();
    void startAsksForTheNameAndShowsTheFirstTask();
    void startWithCancelledNamePlaysOnUnderTheEmptyName();
    void startWithKnownNameDoesNotAsk();
    void boxesToggleAndOkWaitsForTheFirstElephant();
    void distributionScore_data();
    void distributionScore();
    void additionLayout_data();
    void additionLayout();
    void summandsOneAfterTheOther();
    void taskScore_data();
    void taskScore();
    void additionAnimation();
    void multiplicationAnimation();
    void productRememberedAsFact_data();
    void productRememberedAsFact();
    void afterSolvedProductNextDistributionEarns100();
    void factorsInFixedOrder();
    void badInput_data();
    void badInput();
    void lengthLimits();
    void lockedBoxIgnoresEnter();
    void enterAgainInADoneBoxScoresNothing_data();
    void enterAgainInADoneBoxScoresNothing();
    void keyPressPutsTheLampOut();
    void weiterClearsTheBoard();
    void endOfRound_data();
    void endOfRound();
    void nochEinmalAndNaechster_data();
    void nochEinmalAndNaechster();
    void reopenedAfterTheSafe();
    void ende_data();
    void ende();
    void soundButton();
    void helpOpensOverTheWindow();
    void screenshots();
};

void tst_elefanten::loadStep()
{
    // (the layer's part of the load step is tested in tst_gamewindow)
    TestEnv env;
    // Built directly and not through the navigator, since only the state right after loading is of
    // interest. It comes after env because it works on env.shared and must be gone before it.
    elefanten w(env.shared);
    QCOMPARE(w.objectName(), QStringLiteral("elefanten"));
    QCOMPARE(w.windowTitle(), QStringLiteral("ELEFANTEN FÜTTERN"));
    QCOMPARE(w.size(), QSize(tw(9435), tw(6675)));
    QCOMPARE(env.shared.modulKennung, QStringLiteral("elefanten"));
    QVERIFY(!w.lampeAn());
    // OK, weiter and the two buttons for a new round each need a state of the game that does not
    // exist before START.
    for (const char* aus : {"SSCommand1", "btnNextAufg", "btnNext", "btnNochEinmal"})
        QVERIFY2(!control<QWidget>(&w, QLatin1String(aus))->isEnabled(), aus);
    for (const char* an : {"btnStart", "btnEnde", "btnHilfe"})
        QVERIFY2(control<QWidget>(&w, QLatin1String(an))->isEnabled(), an);
    QCOMPARE(control<QAbstractButton>(&w, QStringLiteral("btnStart"))->text(), QStringLiteral("START"));
    QCOMPARE(control<QAbstractButton>(&w, QStringLiteral("btnNochEinmal"))->text(), QStringLiteral("noch einmal"));
    QCOMPARE(control<QAbstractButton>(&w, QStringLiteral("btnNext"))->text(), QStringLiteral("Nächster"));
    QCOMPARE(control<QAbstractButton>(&w, QStringLiteral("btnEnde"))->text(), QStringLiteral("ENDE"));
    QCOMPARE(control<QAbstractButton>(&w, QStringLiteral("btnHilfe"))->text(), QStringLiteral("???"));
    QCOMPARE(control<QAbstractButton>(&w, QStringLiteral("btnNextAufg"))->text(), QStringLiteral("weiter"));
    QCOMPARE(control<QAbstractButton>(&w, QStringLiteral("SSCommand1"))->text(), QStringLiteral("OK"));
    QCOMPARE(control<QLabel>(&w, QStringLiteral("Label1"))->text(), QStringLiteral("Punkte"));
    QCOMPARE(control<QLabel>(&w, QStringLiteral("Label2"))->text(), QStringLiteral("Hier übt:"));
    QCOMPARE(control<QLabel>(&w, QStringLiteral("labelPunkte"))->text(), QString());
    QCOMPARE(control<QLabel>(&w, QStringLiteral("labelInfo"))->text(), QString());
    QCOMPARE(control<QTimer>(&w, QStringLiteral("Timer1"))->interval(), 0);
    QCOMPARE(control<QTimer>(&w, QStringLiteral("Timer2"))->interval(), 0);
    QVERIFY(!control<QTimer>(&w, QStringLiteral("Timer1"))->isActive() && !control<QTimer>(&w, QStringLiteral("Timer2"))->isActive());
    // A child of a hidden window reports isVisible() as false whatever its own setting. Without
    // this call the checks below would pass even if the boxes were not hidden.
    w.show();
    for (int i = 0; i < 6; ++i) {
        QVERIFY(!control<QLabel>(&w, arrayName(QStringLiteral("elefant"), i))->isVisible());
        QVERIFY(!control<QLineEdit>(&w, arrayName(QStringLiteral("plusAufg"), i))->isVisible());
        // Elephants and summands are arrays from 0, but the boxes' base names count from karotte1
        // to karotte6, hence k + 1.
        for (int k = 0; k < 6; ++k)
            QVERIFY(!control<ApfelKaestchen>(&w, arrayName(QStringLiteral("karotte") + QString::number(k + 1), i))->isVisible());
    }
    // The element type is spelled out because the list mixes QLineEdit and QLabel pointers, from
    // which no common type can be deduced.
    for (QWidget* x : std::initializer_list<QWidget*>{control<QLineEdit>(&w, QStringLiteral("TextLsgPlus")), control<QLabel>(&w, QStringLiteral("istGleich")), control<QLineEdit>(&w, QStringLiteral("faktor1")), control<QLineEdit>(&w, QStringLiteral("faktor2")),
                                                      control<QLineEdit>(&w, QStringLiteral("lsgMal")), control<QLabel>(&w, QStringLiteral("zeichenMal")), control<QLabel>(&w, QStringLiteral("zeichenGleich"))})
        QVERIFY2(!x->isVisible(), qPrintable(x->objectName()));
    QCOMPARE(control<QLabel>(&w, QStringLiteral("zeichenMal"))->text(), QStringLiteral("*"));
    QCOMPARE(control<QLabel>(&w, arrayName(QStringLiteral("plusZeichen"), 0))->text(), QStringLiteral("+"));
}

void tst_elefanten::startAsksForTheNameAndShowsTheFirstTask()
{
    Spiel s;
    s.start(4, 3, QStringLiteral("Maximilian"));
    QCOMPARE(s.env.platform.inputs.size(), size_t(1));
    QCOMPARE(s.env.platform.inputs[0].title, QStringLiteral("Name eingeben"));
    QCOMPARE(s.env.shared.spielerName, QStringLiteral("Maximilian"));
    // The display shows the first eight letters in capitals, so the ten letters of Maximilian
    // become MAXIMILI. The shared name above keeps its full length and its case.
    QCOMPARE(s.c<QLabel>(QStringLiteral("labelSpielerName"))->text(), QStringLiteral("MAXIMILI"));
    QVERIFY(!s.aktiv(QStringLiteral("btnStart")));
    QCOMPARE(int(s.w()->spiel().aufgabenZahl()), 1);
    QCOMPARE(int(s.w()->spiel().anzahlElefanten()), 4);
    QCOMPARE(int(s.w()->spiel().aepfelJeElefant()), 3);
    QCOMPARE(int(s.w()->spiel().aepfelGesamt()), 12);
    // The random generator is seeded once, for the whole start and not for each of the two draws.
    QCOMPARE(s.env.platform.randomizeCalls, 1);
    QCOMPARE(s.info(), QStringLiteral("Jeder Elefant bekommt 3 Äpfel. Klicke auf die Kästchen unter den Elefanten!"));
    QVERIFY(s.w()->lampeAn());
    QCOMPARE(s.punkteAnzeige(), QString());   // stays empty until the first score
    for (int k = 1; k <= 6; ++k) {
        // The elephant labels count from 0 and the boxes from 1, so k - 1 and k mean the same
        // elephant. Four elephants are in play, so numbers 5 and 6 stay hidden.
        QCOMPARE(control<QLabel>(s.w(), arrayName(QStringLiteral("elefant"), k - 1))->isVisible(), k <= 4);
        for (int i = 0; i < 6; ++i) {
            // All six boxes of an elephant are shown although it gets only 3 apples; how many to
            // fill is left to the child.
            QCOMPARE(s.kaestchen(k, i)->isVisible(), k <= 4);
            QVERIFY(!s.kaestchen(k, i)->istVoll());
        }
    }
    QVERIFY(!s.aktiv(QStringLiteral("SSCommand1")));
}

void tst_elefanten::startWithCancelledNamePlaysOnUnderTheEmptyName()
{
    Spiel s;
    // An empty answer stands for a cancelled name question. The game must not wait for a name: the
    // first task is drawn and its boxes are shown all the same.
    s.start(2, 2, QString());
    QCOMPARE(s.env.shared.spielerName, QString());
    QCOMPARE(s.c<QLabel>(QStringLiteral("labelSpielerName"))->text(), QString());
    QCOMPARE(int(s.w()->spiel().aufgabenZahl()), 1);
    QVERIFY(s.kaestchen(1, 0)->isVisible());
}

void tst_elefanten::startWithKnownNameDoesNotAsk()
{
    Spiel s;
    s.env.shared.spielerName = QStringLiteral("Lea");
    // No name is queued here, and the empty list of inputs afterwards shows that the window did
    // not ask.
    s.naechsteAufgabe(3, 2);
    click(s.w(), QStringLiteral("btnStart"));
    QVERIFY(s.env.platform.inputs.empty());
    QCOMPARE(s.c<QLabel>(QStringLiteral("labelSpielerName"))->text(), QStringLiteral("LEA"));
}

void tst_elefanten::boxesToggleAndOkWaitsForTheFirstElephant()
{
    Spiel s;
    s.start(3, 2);
    // Feeding the other elephants first leaves OK disabled.
    s.klick(2, 0);
    // The sixth box is as good as the first: only the number of full boxes of an elephant counts,
    // not which ones they are.
    s.klick(3, 5);
    // Two elephants have been fed, yet OK is still disabled: it waits for a click on a box of
    // elephant 1.
    QVERIFY(!s.aktiv(QStringLiteral("SSCommand1")));
    QCOMPARE(int(s.w()->spiel().gefuettert(2)), 1);
    QCOMPARE(int(s.w()->spiel().gefuettert(3)), 1);
    QVERIFY(s.kaestchen(3, 5)->istVoll());
    // A click empties the info line and puts the lamp out.
    QCOMPARE(s.info(), QString());
    QVERIFY(!s.w()->lampeAn());
    // A second click on a filled box empties it again.
    s.klick(2, 0);
    QVERIFY(!s.kaestchen(2, 0)->istVoll());
    QCOMPARE(int(s.w()->spiel().gefuettert(2)), 0);
    s.klick(1, 4);
    QVERIFY(s.aktiv(QStringLiteral("SSCommand1")));
    QCOMPARE(int(s.w()->spiel().gefuettert(1)), 1);
    // Emptying the box again keeps OK enabled.
    s.klick(1, 4);
    QCOMPARE(int(s.w()->spiel().gefuettert(1)), 0);
    // OK is enabled by the first click on elephant 1 and is not taken back, even though no
    // elephant 1 apple is left. The check itself then finds the fault.
    QVERIFY(s.aktiv(QStringLiteral("SSCommand1")));
}

void tst_elefanten::distributionScore_data()
{
    QTest::addColumn<int>("falscheChecks");
    QTest::addColumn<int>("punkte");
    // The distribution knows only two scores, 100 at once and 25 after any mistake. The step of 50
    // that sum and product have in between is missing here, which the row with one wrong check
    // pins down.
    QTest::newRow("right at the first check adds 100") << 0 << 100;
    QTest::newRow("right after one wrong check adds 25") << 1 << 25;
    QTest::newRow("right after two wrong checks adds 25, not 100") << 2 << 25;
}

void tst_elefanten::distributionScore()
{
    QFETCH(int, falscheChecks);
    QFETCH(int, punkte);
    Spiel s;
    s.start(3, 4);
    // One apple for elephant 1 is needed to enable OK. With no apple there the wrong checks below
    // would click a disabled button and count nothing. One apple instead of 4 makes the check
    // fail.
    s.klick(1, 0);   // elephant 1 has one apple
    for (int i = 0; i < falscheChecks; ++i) {
        s.pruefe();
        QCOMPARE(s.letzterTon(), QStringLiteral("drgnet.wav"));
        QCOMPARE(s.info(), QStringLiteral("Nicht jeder Elefant hat 4 Äpfel! Verbessere den Fehler!"));
        QVERIFY(s.w()->lampeAn());
        QCOMPARE(int(s.w()->spiel().fehlerZahl()), i + 1);
        // A failed check keeps the task in its first stage, so the addition does not appear yet.
        QVERIFY(!s.summand(0)->isVisible());
    }
    // Empties the box again before fuettere. Otherwise its click would toggle the full box to
    // empty and elephant 1 would end with 3 apples instead of 4.
    s.klick(1, 0);
    s.fuettere();
    s.pruefe();
    QCOMPARE(s.letzterTon(), QStringLiteral("dingwhop.wav"));
    QCOMPARE(s.info(), QStringLiteral("Schreibe dazu eine Plusaufgabe!"));
    QVERIFY(s.w()->lampeAn());
    QCOMPARE(int(s.env.shared.punkte), punkte);
    QCOMPARE(s.punkteAnzeige(), QString::number(punkte));
    // The count of mistakes starts again at 0 with each stage, so wrong checks here do not lower
    // the score for the sum.
    QCOMPARE(int(s.w()->spiel().fehlerZahl()), 0);
    QVERIFY(!s.aktiv(QStringLiteral("SSCommand1")));
    // All 36 boxes are disabled; the apples stay.
    for (int k = 1; k <= 6; ++k)
        for (int i = 0; i < 6; ++i)
            QVERIFY(!s.kaestchen(k, i)->isEnabled());
    // The distribution stays in view as a help for the addition; only clicking is over.
    QVERIFY(s.kaestchen(3, 3)->istVoll());
    QVERIFY(s.kaestchen(3, 3)->isVisible());
    QVERIFY(s.summand(0)->isVisible());
}

void tst_elefanten::additionLayout_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("a");
    QTest::newRow("two elephants with two apples") << 2 << 2;
    QTest::newRow("four elephants with five apples") << 4 << 5;
    QTest::newRow("six elephants with six apples") << 6 << 6;
}

void tst_elefanten::additionLayout()
{
    QFETCH(int, n);
    QFETCH(int, a);
    Spiel s;
    s.start(n, a);
    s.fuettere();
    int aepfel = 0;
    for (int k = 1; k <= 6; ++k)
        for (int i = 0; i < 6; ++i)
            aepfel += s.kaestchen(k, i)->istVoll() ? 1 : 0;
    // Counts all 36 boxes, not just those in play, so a stray apple with a hidden elephant would
    // show: 4 elephants with 5 apples must give 20.
    QCOMPARE(aepfel, n * a);
    s.pruefe();
    QCOMPARE(int(s.env.shared.punkte), 100);
    for (int i = 0; i < 6; ++i) {
        // All six summands keep their fixed places 1320 apart, whether shown or not: 840, 2160 and
        // so on up to 7440. Only the visible ones are checked for read-only, and of these just the
        // first is open.
        QCOMPARE(s.summand(i)->x(), tw(840 + 1320 * i));
        QCOMPARE(s.summand(i)->isVisible(), i < n);
        if (i < n)
            QCOMPARE(s.summand(i)->isReadOnly(), i > 0);
        QCOMPARE(s.summand(i)->maxLength(), 2);
    }
    // There is one plus sign fewer than summands: with n = 4 the signs 0 to 2 are visible.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(control<QLabel>(s.w(), arrayName(QStringLiteral("plusZeichen"), i))->isVisible(), i < n - 1);
    // The equals sign and the sum box follow the last visible summand, so they move with n. For n
    // = 2 they stand at 2880 and 3480, for n = 6 at 8160 and 8760.
    QCOMPARE(control<QLabel>(s.w(), QStringLiteral("istGleich"))->x(), tw(840 + 1320 * (n - 1) + 720));
    QCOMPARE(control<QLineEdit>(s.w(), QStringLiteral("TextLsgPlus"))->x(), tw(840 + 1320 * (n - 1) + 720 + 600));
    QVERIFY(control<QLabel>(s.w(), QStringLiteral("istGleich"))->isVisible());
    QVERIFY(control<QLineEdit>(s.w(), QStringLiteral("TextLsgPlus"))->isVisible());
    QVERIFY(control<QLineEdit>(s.w(), QStringLiteral("TextLsgPlus"))->isReadOnly());
    QCOMPARE(control<QLineEdit>(s.w(), QStringLiteral("TextLsgPlus"))->maxLength(), 3);
    // Six elephants push the sum box furthest to the right; its right edge must still lie inside
    // the window.
    QVERIFY(control<QLineEdit>(s.w(), QStringLiteral("TextLsgPlus"))->geometry().right() < s.w()->width());
    QCOMPARE(s.w()->focusWidget(), s.summand(0));
    s.summanden();
    s.tippe(QStringLiteral("TextLsgPlus"), n * a);
    QCOMPARE(s.info(), QStringLiteral("Finde nun die passende Malaufgabe!"));
    // The first 100 came from the distribution, this second 100 from the sum. The factors add
    // nothing by themselves, so the next rise to 300 belongs to the product.
    QCOMPARE(int(s.env.shared.punkte), 200);
    s.faktoren();
    s.tippe(QStringLiteral("lsgMal"), n * a);
    QCOMPARE(int(s.env.shared.punkte), 300);
    QCOMPARE(s.info(), QStringLiteral("Drücke die Taste mit der Aufschrift \"weiter\"!"));
    QVERIFY(s.aktiv(QStringLiteral("btnNextAufg")));
}

void tst_elefanten::summandsOneAfterTheOther()
{
    Spiel s;
    s.start(3, 4);
    s.fuettere();
    s.pruefe();
    s.tippe(s.summand(0), QStringLiteral("3"));
    QCOMPARE(s.letzterTon(), QStringLiteral("drgnet.wav"));
    QCOMPARE(s.info(), QStringLiteral("Zähle nach! Wie viele Äpfel bekommt jeder Elefant?"));
    QVERIFY(s.w()->lampeAn());
    // A wrong summand is removed, so the next try starts with an empty box and need not delete
    // anything first.
    QCOMPARE(s.summand(0)->text(), QString());
    QCOMPARE(int(s.w()->spiel().fehlerZahl()), 0);   // wrong summands are not counted
    s.tippe(s.summand(0), QStringLiteral("4"));
    QVERIFY(s.summand(0)->isReadOnly());
    QVERIFY(!s.summand(1)->isReadOnly());
    // The focus moves along with the lock, so the child can go on typing without the mouse.
    QCOMPARE(s.w()->focusWidget(), s.summand(1));
    QCOMPARE(s.info(), QString());
    s.tippe(s.summand(1), QStringLiteral("4"));
    s.tippe(s.summand(2), QStringLiteral("4"));
    QVERIFY(!control<QLineEdit>(s.w(), QStringLiteral("TextLsgPlus"))->isReadOnly());
    QVERIFY(control<QLineEdit>(s.w(), QStringLiteral("TextLsgPlus"))->isEnabled());
    QCOMPARE(s.w()->focusWidget(), control<QLineEdit>(s.w(), QStringLiteral("TextLsgPlus")));
}

// One task: wrong checks of the distribution, wrong sums and wrong products
// before the right one (3 = solved by the animation).
void tst_elefanten::taskScore_data()
{
    QTest::addColumn<int>("verteilungFalsch");
    QTest::addColumn<int>("summeFalsch");
    QTest::addColumn<int>("produktFalsch");
    QTest::addColumn<int>("punkte");
    // The total is the sum of three stages. The distribution gives 100 or 25; sum and product give
    // 100, 50, 25 or nothing after zero, one, two or three wrong tries. Thus "everything late" is
    // 25 + 25 + 50 = 100.
    QTest::newRow("all right at once: 300") << 0 << 0 << 0 << 300;
    QTest::newRow("distribution after two wrong checks: 25") << 2 << 0 << 0 << 225;
    QTest::newRow("sum at the second try: 50") << 0 << 1 << 0 << 250;
    QTest::newRow("sum at the third try: 25") << 0 << 2 << 0 << 225;
    QTest::newRow("sum solved: nothing, product starts afresh") << 0 << 3 << 0 << 200;
    QTest::newRow("product at the second try: 50") << 0 << 0 << 1 << 250;
    QTest::newRow("product at the third try: 25") << 0 << 0 << 2 << 225;
    QTest::newRow("product solved: nothing") << 0 << 0 << 3 << 200;
    QTest::newRow("everything late") << 1 << 2 << 1 << 100;
    QTest::newRow("sum and product solved") << 0 << 3 << 3 << 100;
}

void tst_elefanten::taskScore()
{
    QFETCH(int, verteilungFalsch);
    QFETCH(int, summeFalsch);
    QFETCH(int, produktFalsch);
    QFETCH(int, punkte);
    Spiel s;
    s.start(3, 5);
    // Fills the sixth box to enable OK. With 5 apples fuettere clicks only boxes 0 to 4 and would
    // leave this one full, so it is emptied again after the wrong checks; otherwise elephant 1
    // would hold 6 apples.
    s.klick(1, 5);
    for (int i = 0; i < verteilungFalsch; ++i)
        s.pruefe();
    s.klick(1, 5);
    s.fuettere();
    s.pruefe();
    s.summanden();
    // 3 elephants with 5 apples make 15, so 14 is wrong each time.
    for (int i = 0; i < summeFalsch; ++i)
        s.tippe(QStringLiteral("TextLsgPlus"), 14);
    // The third wrong sum starts the animation and closes the box, so the right number is not
    // typed then; the ticks lead on to the factors instead.
    if (summeFalsch == 3)
        s.tickeBisFertig(control<QTimer>(s.w(), QStringLiteral("Timer1")), &elefanten::Timer1_Timer);
    else
        s.tippe(QStringLiteral("TextLsgPlus"), 15);
    // Mistakes with the sum are forgotten before the product begins. That is why three wrong sums
    // still leave the full 100 for the product.
    QCOMPARE(int(s.w()->spiel().fehlerZahl()), 0);
    s.faktoren();
    for (int i = 0; i < produktFalsch; ++i)
        s.tippe(QStringLiteral("lsgMal"), 16);
    if (produktFalsch == 3)
        s.tickeBisFertig(control<QTimer>(s.w(), QStringLiteral("Timer2")), &elefanten::Timer2_Timer);
    else
        s.tippe(QStringLiteral("lsgMal"), 15);
    QCOMPARE(int(s.env.shared.punkte), punkte);
    QCOMPARE(s.punkteAnzeige(), QString::number(punkte));
    QCOMPARE(int(s.w()->spiel().fehlerZahl()), 0);
    QVERIFY(s.aktiv(QStringLiteral("btnNextAufg")));
}

void tst_elefanten::additionAnimation()
{
    Spiel s;
    s.start(3, 4);
    s.bisZurSumme();
    // The 100 points of the distribution; a sum solved by the animation must leave them as they
    // are.
    const int vorher = s.env.shared.punkte;
    QLineEdit* summe = control<QLineEdit>(s.w(), QStringLiteral("TextLsgPlus"));
    s.tippe(summe, QStringLiteral("11"));
    // The bonus for the sum falls from 100 to 50, then to 25, and to 0 with the third mistake. It
    // is what the next right answer would earn.
    QCOMPARE(int(s.w()->spiel().bonusPunkte()), 50);
    QCOMPARE(s.info(), QStringLiteral("Das ist Leider falsch. Versuche es noch einmal!"));
    QCOMPARE(summe->text(), QString());
    s.tippe(summe, QStringLiteral("13"));
    QCOMPARE(int(s.w()->spiel().bonusPunkte()), 25);
    QCOMPARE(s.info(), QStringLiteral("Das ist Leider falsch. Versuche es noch einmal!"));
    s.tippe(summe, QStringLiteral("10"));
    QCOMPARE(s.letzterTon(), QStringLiteral("drgnet.wav"));
    QCOMPARE(s.info(), QStringLiteral("Die Aufgabe wird für dich gelöst."));
    QVERIFY(s.w()->lampeAn());
    QCOMPARE(int(s.w()->spiel().fehlerZahl()), 0);
    QCOMPARE(int(s.w()->spiel().bonusPunkte()), 0);
    QVERIFY(!summe->isEnabled());
    // The animation starts from empty boxes: the child's right summands are cleared so that they
    // can be filled in one by one.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(s.summand(i)->text(), QString());
    QVERIFY(control<QTimer>(s.w(), QStringLiteral("Timer1"))->isActive());
    QCOMPARE(control<QTimer>(s.w(), QStringLiteral("Timer1"))->interval(), 1250);

    // Each tick plays one sound, fills the next summand in red and raises the sum by 4, so the sum
    // box shows 4, 8 and 12. The factors must not appear while this is going on.
    for (int schritt = 1; schritt <= 3; ++schritt) {
        const qsizetype toene = s.env.platform.wavesPlayed.size();
        s.w()->Timer1_Timer();
        QCOMPARE(s.env.platform.wavesPlayed.size(), toene + 1);
        QCOMPARE(s.letzterTon(), QStringLiteral("dingding.wav"));
        QCOMPARE(int(s.w()->spiel().animationsSchritt()), schritt);
        QCOMPARE(s.summand(schritt - 1)->text(), QStringLiteral("4"));
        QVERIFY(istRot(s.summand(schritt - 1)));
        // The next summand is still white, which shows that the boxes turn red one at a time.
        // After the third there is no further summand in this task.
        if (schritt < 3)
            QVERIFY(!istRot(s.summand(schritt)));
        QVERIFY(istRot(summe));
        QCOMPARE(summe->text(), QString::number(4 * schritt));
        QVERIFY(!control<QLineEdit>(s.w(), QStringLiteral("faktor1"))->isVisible());
    }
    // One tick more than there are elephants: the fourth fills nothing but stops the timer, resets
    // the step to 0 and opens the multiplication. The child thus sees the finished addition for a
    // full interval.
    s.w()->Timer1_Timer();
    QVERIFY(!control<QTimer>(s.w(), QStringLiteral("Timer1"))->isActive());
    QCOMPARE(control<QTimer>(s.w(), QStringLiteral("Timer1"))->interval(), 0);
    QCOMPARE(int(s.w()->spiel().animationsSchritt()), 0);
    QCOMPARE(s.info(), QStringLiteral("Finde nun die passende Malaufgabe!"));
    QVERIFY(s.w()->lampeAn());
    for (const char* name : {"faktor1", "faktor2", "lsgMal", "zeichenMal", "zeichenGleich"})
        QVERIFY2(s.c(QLatin1String(name))->isVisible(), name);
    QVERIFY(!control<QLineEdit>(s.w(), QStringLiteral("faktor1"))->isReadOnly());
    QVERIFY(control<QLineEdit>(s.w(), QStringLiteral("faktor2"))->isReadOnly());
    QVERIFY(control<QLineEdit>(s.w(), QStringLiteral("lsgMal"))->isReadOnly());
    QCOMPARE(s.w()->focusWidget(), control<QLineEdit>(s.w(), QStringLiteral("faktor1")));
    QCOMPARE(int(s.env.shared.punkte), vorher);   // the stage adds nothing
}

void tst_elefanten::productRememberedAsFact_data()
{
    QTest::addColumn<QStringList>("produkte");
    QTest::addColumn<QString>("gemerkt");   // "" for nothing
    QTest::newRow("right at once") << QStringList{"8"} << "sofort";
    QTest::newRow("right after a wrong try") << QStringList{"9", "8"} << "Hilfe";
    // Three wrong entries for 4 * 2, after which the window solves the product itself. No tick is
    // needed: the outcome is already recorded at the third mistake.
    QTest::newRow("solved for the child") << QStringList{"7", "9", "6"} << "falsch";
}

// The product of the elephants and their apples is a 1x1 fact of the child's.
void tst_elefanten::productRememberedAsFact()
{
    QFETCH(QStringList, produkte);
    QFETCH(QString, gemerkt);
    Spiel s;
    s.start(4, 2, QStringLiteral("Jonas"));
    s.bisZumProdukt();
    for (const QString& p : produkte)
        s.tippe(QStringLiteral("lsgMal"), p);
    // The history of the player who typed Jonas is found under the name in small letters.
    const QList<FaktAntwort> v = s.env.shared.fakten().verlauf(QStringLiteral("jonas"));
    // One entry for the task, not one for each try; the mistakes show only in the outcome.
    QCOMPARE(v.size(), 1);
    // The fact is noted with the elephants first, in the same order as the factor boxes.
    QCOMPARE(v[0].fakt.text(), QStringLiteral("4*2"));
    QCOMPARE(v[0].quelle, QStringLiteral("elefanten"));
    const FaktAusgang erwartet = gemerkt == u"sofort" ? FaktAusgang::Sofort
        : gemerkt == u"Hilfe"                          ? FaktAusgang::MitHilfe
                                                       : FaktAusgang::Falsch;
    QCOMPARE(v[0].ausgang, erwartet);
}

void tst_elefanten::multiplicationAnimation()
{
    Spiel s;
    s.start(4, 2);
    s.bisZumProdukt();
    QCOMPARE(int(s.env.shared.punkte), 200);
    for (const char* falsch : {"7", "9", "6"})
        s.tippe(QStringLiteral("lsgMal"), QLatin1String(falsch));
    QCOMPARE(s.info(), QStringLiteral("Die Aufgabe wird für dich gelöst."));
    // Here all three boxes turn red and empty at once with the third mistake, unlike the addition,
    // where a summand turns red when its turn comes.
    QVERIFY(istRot(control<QLineEdit>(s.w(), QStringLiteral("lsgMal"))) && istRot(control<QLineEdit>(s.w(), QStringLiteral("faktor1"))) && istRot(control<QLineEdit>(s.w(), QStringLiteral("faktor2"))));
    QVERIFY(!control<QLineEdit>(s.w(), QStringLiteral("lsgMal"))->isEnabled());
    QCOMPARE(control<QLineEdit>(s.w(), QStringLiteral("faktor1"))->text(), QString());
    QCOMPARE(control<QLineEdit>(s.w(), QStringLiteral("faktor2"))->text(), QString());
    QCOMPARE(control<QLineEdit>(s.w(), QStringLiteral("lsgMal"))->text(), QString());
    QVERIFY(control<QTimer>(s.w(), QStringLiteral("Timer2"))->isActive());
    QCOMPARE(control<QTimer>(s.w(), QStringLiteral("Timer2"))->interval(), 1250);
    // The multiplication is shown as repeated adding: faktor1 counts the elephants from 1 to 4,
    // faktor2 stays at 2, and the product grows through 2, 4, 6 and 8. weiter stays disabled until
    // the task is complete.
    for (int schritt = 1; schritt <= 4; ++schritt) {
        s.w()->Timer2_Timer();
        QCOMPARE(s.letzterTon(), QStringLiteral("dingding.wav"));
        QCOMPARE(control<QLineEdit>(s.w(), QStringLiteral("faktor1"))->text(), QString::number(schritt));
        QCOMPARE(control<QLineEdit>(s.w(), QStringLiteral("faktor2"))->text(), QStringLiteral("2"));
        QCOMPARE(control<QLineEdit>(s.w(), QStringLiteral("lsgMal"))->text(), QString::number(2 * schritt));
        QVERIFY(!s.aktiv(QStringLiteral("btnNextAufg")));
    }
    // The fifth tick ends the animation, one more than there are elephants, as with the addition.
    // Only now is weiter enabled.
    s.w()->Timer2_Timer();
    QVERIFY(!control<QTimer>(s.w(), QStringLiteral("Timer2"))->isActive());
    QCOMPARE(control<QTimer>(s.w(), QStringLiteral("Timer2"))->interval(), 0);
    QCOMPARE(int(s.w()->spiel().animationsSchritt()), 0);
    QCOMPARE(s.info(), QStringLiteral("Drücke die Taste mit der Aufschrift \"weiter\"!"));
    QVERIFY(s.aktiv(QStringLiteral("btnNextAufg")));
    QCOMPARE(int(s.env.shared.punkte), 200);
}

void tst_elefanten::afterSolvedProductNextDistributionEarns100()
{
    Spiel s;
    s.start(2, 3);
    s.bisZumProdukt();
    // The right product is 6, so 1 is wrong three times and the bonus is down to nothing when the
    // next task begins.
    for (int i = 0; i < 3; ++i)
        s.tippe(QStringLiteral("lsgMal"), 1);
    s.tickeBisFertig(control<QTimer>(s.w(), QStringLiteral("Timer2")), &elefanten::Timer2_Timer);
    QCOMPARE(int(s.env.shared.punkte), 200);
    s.naechsteAufgabe(5, 2);
    click(s.w(), QStringLiteral("btnNextAufg"));
    s.fuettere();
    s.pruefe();
    // The new distribution earns the full 100, from 200 to 300, so the lost bonus of the product
    // is not carried over.
    QCOMPARE(int(s.env.shared.punkte), 300);
}

void tst_elefanten::factorsInFixedOrder()
{
    Spiel s;
    s.start(3, 5);
    s.bisZurSumme();
    s.tippe(QStringLiteral("TextLsgPlus"), 15);
    // Apples first is wrong: faktor1 wants the number of elephants.
    s.tippe(QStringLiteral("faktor1"), 5);
    QCOMPARE(s.letzterTon(), QStringLiteral("drgnet.wav"));
    QCOMPARE(s.info(), QStringLiteral("Zähle die Elefanten! Wie viele sind es?"));
    QCOMPARE(control<QLineEdit>(s.w(), QStringLiteral("faktor1"))->text(), QString());
    QVERIFY(control<QLineEdit>(s.w(), QStringLiteral("faktor2"))->isReadOnly());
    s.tippe(QStringLiteral("faktor1"), 3);
    QVERIFY(control<QLineEdit>(s.w(), QStringLiteral("faktor1"))->isReadOnly());
    QVERIFY(!control<QLineEdit>(s.w(), QStringLiteral("faktor2"))->isReadOnly());
    QCOMPARE(s.w()->focusWidget(), control<QLineEdit>(s.w(), QStringLiteral("faktor2")));
    // The number of elephants is refused here just as the number of apples was in the first box.
    s.tippe(QStringLiteral("faktor2"), 3);
    QCOMPARE(s.info(), QStringLiteral("Zähle die Äpfel! Wie viele bekommt jeder Elefant?"));
    QCOMPARE(control<QLineEdit>(s.w(), QStringLiteral("faktor2"))->text(), QString());
    QCOMPARE(int(s.w()->spiel().fehlerZahl()), 0);   // wrong factors are not counted
    s.tippe(QStringLiteral("faktor2"), 5);
    QVERIFY(!control<QLineEdit>(s.w(), QStringLiteral("lsgMal"))->isReadOnly());
    QVERIFY(control<QLineEdit>(s.w(), QStringLiteral("lsgMal"))->isEnabled());
    QCOMPARE(s.w()->focusWidget(), control<QLineEdit>(s.w(), QStringLiteral("lsgMal")));
}

// What the product box makes of odd entries (3 elephants with 4 apples: 12).
void tst_elefanten::badInput_data()
{
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<bool>("eingefuegt");   // pasted rather than typed
    QTest::addColumn<bool>("richtig");
    // The entry is read as the number at its start and the rest is ignored, and the right product
    // is 12. So "12abc" and "12,9" are right, while letters or an empty box read as 0 and count as
    // an ordinary mistake.
    QTest::newRow("letters") << "zwoelf" << false << false;
    QTest::newRow("empty entry reads as 0") << "" << false << false;
    QTest::newRow("right number followed by letters") << "12abc" << false << true;
    QTest::newRow("blanks before the number") << "  12" << false << true;
    QTest::newRow("decimal point, whole") << "12.0" << false << true;
    QTest::newRow("a decimal comma ends the number") << "12,9" << false << true;
    // 65548 is 65536 + 12: cut down to 16 bits it would become 12 and pass as right. It has to be
    // judged by its full size.
    QTest::newRow("far beyond 16 bits") << "65548" << false << false;
    QTest::newRow("far beyond any integer") << "1234567890123456789012345678901234567890" << true << false;
    QTest::newRow("pasted long text") << QString(20000, QLatin1Char('A')) << true << false;
    // A long run of digits after the 12 makes another, far larger number, so the right beginning
    // does not help.
    QTest::newRow("pasted long text after the right number")
        << QStringLiteral("12") + QString(20000, QLatin1Char('7')) << true << false;
    QTest::newRow("minus sign") << "-12" << false << false;
}

void tst_elefanten::badInput()
{
    QFETCH(QString, eingabe);
    QFETCH(bool, eingefuegt);
    QFETCH(bool, richtig);
    Spiel s;
    s.start(3, 4);
    s.bisZumProdukt();
    QLineEdit* produkt = control<QLineEdit>(s.w(), QStringLiteral("lsgMal"));
    if (eingefuegt) {
        // insert() puts the whole text in at one go, as pasting does, and not key by key. Enter is
        // then pressed separately, because tippe would type the text.
        produkt->insert(eingabe);
        QTest::keyClick(produkt, Qt::Key_Return);
    } else {
        s.tippe(produkt, eingabe);
    }
    if (richtig) {
        // Distribution and sum have already brought 200 points. A right product makes it 300, a
        // wrong one leaves 200, empties the box and counts one mistake.
        QCOMPARE(int(s.env.shared.punkte), 300);
        QCOMPARE(s.letzterTon(), QStringLiteral("dingwhop.wav"));
        QVERIFY(!produkt->isEnabled());
    } else {
        QCOMPARE(int(s.env.shared.punkte), 200);
        QCOMPARE(s.letzterTon(), QStringLiteral("drgnet.wav"));
        QCOMPARE(s.info(), QStringLiteral("Das ist Leider falsch. Versuche es noch einmal!"));
        QCOMPARE(produkt->text(), QString());
        QCOMPARE(int(s.w()->spiel().fehlerZahl()), 1);
    }
}

void tst_elefanten::lengthLimits()
{
    Spiel s;
    s.start(6, 6);
    s.fuettere();
    s.pruefe();
    // A pasted summand is cut to two characters; "6" followed by more digits is not 6.
    s.summand(0)->insert(QStringLiteral("66666"));
    QCOMPARE(s.summand(0)->text(), QStringLiteral("66"));
    // The entry is now 66, not 6, so it is refused and the box emptied; summanden below can
    // therefore begin again with the first summand.
    QTest::keyClick(s.summand(0), Qt::Key_Return);
    QCOMPARE(s.info(), QStringLiteral("Zähle nach! Wie viele Äpfel bekommt jeder Elefant?"));
    s.summanden();
    // The sum box takes three characters: "36" and a letter still read as 36.
    QTest::keyClicks(control<QLineEdit>(s.w(), QStringLiteral("TextLsgPlus")), QStringLiteral("36xyz"));
    QCOMPARE(control<QLineEdit>(s.w(), QStringLiteral("TextLsgPlus"))->text(), QStringLiteral("36x"));
    QTest::keyClick(control<QLineEdit>(s.w(), QStringLiteral("TextLsgPlus")), Qt::Key_Return);
    // 100 for the distribution and 100 for the sum: the letter after 36 did not cost a try.
    QCOMPARE(int(s.env.shared.punkte), 200);
}

void tst_elefanten::lockedBoxIgnoresEnter()
{
    Spiel s;
    s.start(2, 3);
    s.fuettere();
    s.pruefe();
    // Right and wrong entries both play a sound, so an unchanged number of sounds shows that Enter
    // was not judged at all.
    const qsizetype toene = s.env.platform.wavesPlayed.size();
    // The sum and the second summand are locked while the first summand is open.
    QTest::keyClick(control<QLineEdit>(s.w(), QStringLiteral("TextLsgPlus")), Qt::Key_Return);
    QTest::keyClick(s.summand(1), Qt::Key_Return);
    QCOMPARE(s.env.platform.wavesPlayed.size(), toene);
    QCOMPARE(int(s.w()->spiel().fehlerZahl()), 0);
    // Enter on the locked sum must not unlock it, or the summands could be skipped.
    QVERIFY(control<QLineEdit>(s.w(), QStringLiteral("TextLsgPlus"))->isReadOnly());
    // Typing into a locked box changes nothing either.
    QTest::keyClicks(control<QLineEdit>(s.w(), QStringLiteral("TextLsgPlus")), QStringLiteral("6"));
    QCOMPARE(control<QLineEdit>(s.w(), QStringLiteral("TextLsgPlus"))->text(), QString());
    s.summanden();
    s.tippe(QStringLiteral("TextLsgPlus"), 6);
    QCOMPARE(int(s.env.shared.punkte), 200);
    // The product box is locked until both factors are right.
    QTest::keyClick(control<QLineEdit>(s.w(), QStringLiteral("lsgMal")), Qt::Key_Return);
    // The product box is empty at this moment. If Enter were judged there, it would read as 0 and
    // count as a mistake.
    QCOMPARE(int(s.w()->spiel().fehlerZahl()), 0);
    s.faktoren();
    s.tippe(QStringLiteral("lsgMal"), 6);
    QCOMPARE(int(s.env.shared.punkte), 300);
}

// A box whose entry was right stays locked with the child's number in it; a
// second Enter there must neither reopen the next box nor score again (a task
// earns at most 300).
void tst_elefanten::enterAgainInADoneBoxScoresNothing_data()
{
    QTest::addColumn<QString>("stufe");   // how far the task has got
    QTest::addColumn<QString>("kasten");  // where Enter is pressed again
    QTest::addColumn<int>("punkte");
    // The box is given by its full control name, index included, and the points are those reached
    // before the second Enter. During the addition animation that is 100, since only the
    // distribution has scored by then.
    QTest::newRow("last summand after the sum") << "summe" << "plusAufg(2)" << 200;
    QTest::newRow("first summand after the sum") << "summe" << "plusAufg(0)" << 200;
    QTest::newRow("last summand during the addition animation") << "plusanimation" << "plusAufg(2)" << 100;
    QTest::newRow("first factor while the product is open") << "faktoren" << "faktor1" << 200;
    QTest::newRow("second factor after the product") << "produkt" << "faktor2" << 300;
    QTest::newRow("second factor during the multiplication animation") << "malanimation" << "faktor2" << 200;
}

void tst_elefanten::enterAgainInADoneBoxScoresNothing()
{
    QFETCH(QString, stufe);
    QFETCH(QString, kasten);
    QFETCH(int, punkte);
    Spiel s;
    s.start(3, 2);
    s.bisZurSumme();
    if (stufe == QLatin1String("plusanimation")) {
        // 3 elephants with 2 apples make 6, so 5 is wrong three times and starts the animation.
        for (int i = 0; i < 3; ++i)
            s.tippe(QStringLiteral("TextLsgPlus"), 5);
        QVERIFY(control<QTimer>(s.w(), QStringLiteral("Timer1"))->isActive());
    } else {
        s.tippe(QStringLiteral("TextLsgPlus"), 6);
    }
    if (stufe == QLatin1String("faktoren") || stufe == QLatin1String("produkt")
        || stufe == QLatin1String("malanimation"))
        s.faktoren();
    if (stufe == QLatin1String("produkt"))
        s.tippe(QStringLiteral("lsgMal"), 6);
    if (stufe == QLatin1String("malanimation")) {
        for (int i = 0; i < 3; ++i)
            s.tippe(QStringLiteral("lsgMal"), 5);
        QVERIFY(control<QTimer>(s.w(), QStringLiteral("Timer2"))->isActive());
    }
    QCOMPARE(int(s.env.shared.punkte), punkte);
    // Whether sum and product are open is noted before the second Enter and compared afterwards,
    // because the right state differs from row to row: the product is open for "faktoren" but
    // closed for "produkt".
    const bool summeOffen = control<QLineEdit>(s.w(), QStringLiteral("TextLsgPlus"))->isEnabled();
    const bool produktOffen = control<QLineEdit>(s.w(), QStringLiteral("lsgMal"))->isEnabled();
    const qsizetype toene = s.env.platform.wavesPlayed.size();
    QLineEdit* box = s.box(kasten);
    QVERIFY(box->isReadOnly());
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(s.env.platform.wavesPlayed.size(), toene);
    QCOMPARE(control<QLineEdit>(s.w(), QStringLiteral("TextLsgPlus"))->isEnabled(), summeOffen);
    QCOMPARE(control<QLineEdit>(s.w(), QStringLiteral("lsgMal"))->isEnabled(), produktOffen);
    QCOMPARE(int(s.w()->spiel().fehlerZahl()), 0);
    // The sum box cannot be answered a second time either.
    QTest::keyClicks(control<QLineEdit>(s.w(), QStringLiteral("TextLsgPlus")), QStringLiteral("6"));
    QTest::keyClick(control<QLineEdit>(s.w(), QStringLiteral("TextLsgPlus")), Qt::Key_Return);
    // 6 is the right sum, so a box that still took an answer would add points and show up here.
    QCOMPARE(int(s.env.shared.punkte), punkte);
}

void tst_elefanten::keyPressPutsTheLampOut()
{
    Spiel s;
    s.start(2, 2);
    s.fuettere();
    s.pruefe();
    QVERIFY(s.w()->lampeAn());
    // Shift sends a key event without text. The message and the lamp must stay until something is
    // really typed.
    QTest::keyClick(s.summand(0), Qt::Key_Shift);   // no character: nothing happens
    QVERIFY(s.w()->lampeAn());
    QTest::keyClicks(s.summand(0), QStringLiteral("2"));
    QCOMPARE(s.info(), QString());
    QVERIFY(!s.w()->lampeAn());
    QCOMPARE(s.summand(0)->text(), QStringLiteral("2"));
}

void tst_elefanten::weiterClearsTheBoard()
{
    Spiel s;
    s.start(5, 2);
    s.bisZurSumme();
    // Sum and product are both left to the animations, so that the board is as full as it can be,
    // with red boxes too, when weiter has to clear it.
    for (int i = 0; i < 3; ++i)
        s.tippe(QStringLiteral("TextLsgPlus"), 1);
    s.tickeBisFertig(control<QTimer>(s.w(), QStringLiteral("Timer1")), &elefanten::Timer1_Timer);
    s.faktoren();
    for (int i = 0; i < 3; ++i)
        s.tippe(QStringLiteral("lsgMal"), 1);
    s.tickeBisFertig(control<QTimer>(s.w(), QStringLiteral("Timer2")), &elefanten::Timer2_Timer);
    // Fewer elephants than the 5 before, so the boxes of elephants 3 to 5 must disappear again and
    // not just be refilled.
    s.naechsteAufgabe(2, 6);
    click(s.w(), QStringLiteral("btnNextAufg"));
    elefanten* w = s.w();
    QVERIFY(!s.aktiv(QStringLiteral("btnNextAufg")));
    QCOMPARE(int(w->spiel().aufgabenZahl()), 2);
    QCOMPARE(int(w->spiel().anzahlElefanten()), 2);
    for (int k = 1; k <= 6; ++k) {
        QCOMPARE(int(w->spiel().gefuettert(k)), 0);
        QCOMPARE(control<QLabel>(w, arrayName(QStringLiteral("elefant"), k - 1))->isVisible(), k <= 2);
        for (int i = 0; i < 6; ++i) {
            QVERIFY(!s.kaestchen(k, i)->istVoll());
            QCOMPARE(s.kaestchen(k, i)->isVisible(), k <= 2);
            // The first check disabled all 36 boxes. Only those of the two elephants now in play
            // are enabled again.
            QCOMPARE(s.kaestchen(k, i)->isEnabled(), k <= 2);
        }
    }
    // First and last summand stand for the row: five elephants used plusAufg 0 to 4 and the plus
    // signs 0 to 3.
    for (QLineEdit* b : {control<QLineEdit>(w, arrayName(QStringLiteral("plusAufg"), 0)), control<QLineEdit>(w, arrayName(QStringLiteral("plusAufg"), 4)), control<QLineEdit>(w, QStringLiteral("TextLsgPlus")), control<QLineEdit>(w, QStringLiteral("faktor1")), control<QLineEdit>(w, QStringLiteral("faktor2")), control<QLineEdit>(w, QStringLiteral("lsgMal"))}) {
        QVERIFY2(!b->isVisible(), qPrintable(b->objectName()));
        QCOMPARE(b->text(), QString());
        QVERIFY2(!istRot(b), qPrintable(b->objectName()));
    }
    for (QLabel* l : {control<QLabel>(w, arrayName(QStringLiteral("plusZeichen"), 0)), control<QLabel>(w, arrayName(QStringLiteral("plusZeichen"), 3)), control<QLabel>(w, QStringLiteral("istGleich")), control<QLabel>(w, QStringLiteral("zeichenMal")), control<QLabel>(w, QStringLiteral("zeichenGleich"))})
        QVERIFY2(!l->isVisible(), qPrintable(l->objectName()));
    QCOMPARE(s.info(), QStringLiteral("Jeder Elefant bekommt 6 Äpfel. Klicke auf die Kästchen unter den Elefanten!"));
    QVERIFY(!s.aktiv(QStringLiteral("SSCommand1")));
    // The second task is played like the first, the lsgMal box enabled again.
    s.loeseAufgabe();
    // The first task brought only the 100 of its distribution, the second the full 300.
    QCOMPARE(int(s.env.shared.punkte), 100 + 300);
}

void tst_elefanten::endOfRound_data()
{
    QTest::addColumn<bool>("geloest");
    QTest::addColumn<bool>("tresor");
    QTest::newRow("last product typed, safe declined") << false << false;
    QTest::newRow("last product solved, safe declined") << true << false;
    QTest::newRow("last product typed, safe accepted") << false << true;
    QTest::newRow("last product solved, safe accepted") << true << true;
}

void tst_elefanten::endOfRound()
{
    QFETCH(bool, geloest);
    QFETCH(bool, tresor);
    Spiel s;
    // Queued before the game starts, because the question comes up by itself inside the entry or
    // tick that ends the fifth task.
    s.env.platform.pushMessageAnswer(tresor ? MsgAnswer::Yes : MsgAnswer::No);
    s.start(2, 2, QStringLiteral("Jörg"));
    for (int t = 1; t <= 4; ++t) {
        s.loeseAufgabe();
        // The safe is offered once a round and not after any of the first four tasks.
        QVERIFY(s.env.platform.messages.empty());
        s.naechsteAufgabe(3, 3);
        click(s.w(), QStringLiteral("btnNextAufg"));
    }
    s.bisZumProdukt();
    // Four full tasks and the first two stages of the fifth make 1400. A typed product brings
    // 1500, a solved one stays at 1400.
    int punkte = 4 * 300 + 200;
    if (geloest) {
        for (int i = 0; i < 3; ++i)
            s.tippe(QStringLiteral("lsgMal"), 0);
        // With a solved product the round does not end at the third mistake but only when the
        // animation has run out; until then no question may appear.
        QVERIFY(s.env.platform.messages.empty());
        s.tickeBisFertig(control<QTimer>(s.w(), QStringLiteral("Timer2")), &elefanten::Timer2_Timer);
        QVERIFY(!control<QTimer>(s.w(), QStringLiteral("Timer2"))->isActive());
    } else {
        s.tippe(QStringLiteral("lsgMal"), 9);
        punkte += 100;
    }
    QCOMPARE(int(s.env.shared.punkte), punkte);
    QCOMPARE(s.letzterTon(), QStringLiteral("tada.wav"));
    QCOMPARE(s.info(), QStringLiteral("Spielrunde zu Ende. Du hast 5 Aufgaben gerechnet."));
    QVERIFY(s.w()->lampeAn());
    QVERIFY(!s.aktiv(QStringLiteral("btnNextAufg")));
    QVERIFY(s.aktiv(QStringLiteral("btnNext")));
    QVERIFY(s.aktiv(QStringLiteral("btnNochEinmal")));
    QCOMPARE(s.env.platform.messages.size(), size_t(1));
    const auto& m = s.env.platform.messages[0];
    QCOMPARE(m.text, QStringLiteral("Möchtest du nun den Tresor knacken?"));
    QCOMPARE(m.title, QStringLiteral("Ein Spielchen zur Entspannung"));
    QCOMPARE(m.buttons, MsgButtons::YesNo);
    QCOMPARE(m.icon, MsgIcon::Question);

    const QList<HighscoreEintrag> liste = highscoreLesen(s.env.shared.userFile(QStringLiteral("ELEFANT.HSC")));
    // The list keeps the name in capitals, filled with blanks to ten characters: four letters and
    // six blanks. The entry is made whether or not the safe is accepted.
    QCOMPARE(liste[0].name, QStringLiteral("JÖRG      "));
    QCOMPARE(int(liste[0].punkte), punkte);

    // The window is only asked for by name after settle; the checks above still need the elephant
    // window itself, also when the safe was accepted.
    s.env.settle();
    if (tresor) {
        QCOMPARE(s.env.nav().currentName(), QStringLiteral("Tresor"));
    } else {
        QCOMPARE(s.env.nav().currentName(), QStringLiteral("elefanten"));
        QCOMPARE(s.punkteAnzeige(), QString::number(punkte));
    }
}

void tst_elefanten::nochEinmalAndNaechster_data()
{
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<QString>("neuerName");   // answer to the name question
    QTest::addColumn<QString>("spieler");
    QTest::addColumn<QString>("anzeige");
    QTest::newRow("noch einmal: same player") << "btnNochEinmal" << "" << "Anna" << "ANNA";
    QTest::newRow("Nächster: a new name") << "btnNext" << "Benedikt Maier" << "Benedikt Maier" << "BENEDIKT";
    // A cancelled name question empties the shared name, but the label goes on showing the last
    // player.
    QTest::newRow("Nächster, name cancelled: display stays") << "btnNext" << "" << "" << "ANNA";
}

void tst_elefanten::nochEinmalAndNaechster()
{
    QFETCH(QString, knopf);
    QFETCH(QString, neuerName);
    QFETCH(QString, spieler);
    QFETCH(QString, anzeige);
    Spiel s;
    // runde ends with the safe question, so its answer must be waiting beforehand.
    s.env.platform.pushMessageAnswer(MsgAnswer::No);
    s.runde(2, 2);
    QCOMPARE(int(s.env.shared.punkte), 1500);
    QCOMPARE(s.punkteAnzeige(), QStringLiteral("1500"));
    const size_t fragen = s.env.platform.inputs.size();
    // Queued for both buttons. "noch einmal" does not ask and leaves it unused, which the count of
    // questions below confirms.
    s.env.platform.pushInput(neuerName);
    s.naechsteAufgabe(6, 4);
    click(s.w(), knopf);
    QCOMPARE(s.env.platform.inputs.size(), fragen + (knopf == QStringLiteral("btnNext") ? 1 : 0));
    QCOMPARE(s.env.shared.spielerName, spieler);
    QCOMPARE(s.c<QLabel>(QStringLiteral("labelSpielerName"))->text(), anzeige);
    QCOMPARE(int(s.env.shared.punkte), 0);
    // A new round shows 0, while the very first start leaves the display empty until something is
    // scored.
    QCOMPARE(s.punkteAnzeige(), QStringLiteral("0"));
    QCOMPARE(int(s.w()->spiel().aufgabenZahl()), 1);
    QCOMPARE(int(s.w()->spiel().anzahlElefanten()), 6);
    QVERIFY(!s.aktiv(QStringLiteral("btnNext")));
    QVERIFY(!s.aktiv(QStringLiteral("btnNochEinmal")));
    QVERIFY(!s.aktiv(QStringLiteral("btnNextAufg")));
    QVERIFY(!s.aktiv(QStringLiteral("btnStart")));
    QVERIFY(!control<QLineEdit>(s.w(), QStringLiteral("TextLsgPlus"))->isVisible());
    QVERIFY(s.kaestchen(6, 0)->isVisible());
    QVERIFY(!s.kaestchen(1, 0)->istVoll());
    // The new round runs to its end again.
    s.env.platform.pushMessageAnswer(MsgAnswer::No);
    // The round is played by hand because runde would click START, which stays disabled after the
    // first round. The first task has already been drawn by the button, so only four more are
    // queued.
    for (int t = 1; t <= 5; ++t) {
        s.loeseAufgabe();
        if (t < 5) {
            s.naechsteAufgabe(6, 4);
            click(s.w(), QStringLiteral("btnNextAufg"));
        }
    }
    // 1500 and not 3000: the second round began again at 0.
    QCOMPARE(int(s.env.shared.punkte), 1500);
    QCOMPARE(s.env.platform.messages.size(), size_t(2));
}

// The safe game reopens the window with START disabled and the two buttons
// for a new round enabled, found by their names.
void tst_elefanten::reopenedAfterTheSafe()
{
    Spiel s;
    // Name and score are set as they stand when the safe is left; the window has to keep the name
    // and drop the score.
    s.env.shared.spielerName = QStringLiteral("Anna");
    s.env.shared.punkte = 4200;   // the safe's score
    // as the safe reopens its caller: loaded anew, then told
    s.env.nav().switchTo(QStringLiteral("elefanten"),
                         [](QWidget* w) { dynamic_cast<SafeCaller*>(w)->backFromSafe(); });
    s.env.settle();
    QVERIFY(!s.aktiv(QStringLiteral("btnStart")));
    QVERIFY(s.aktiv(QStringLiteral("btnNext")));
    QVERIFY(s.aktiv(QStringLiteral("btnNochEinmal")));
    QVERIFY(!s.aktiv(QStringLiteral("btnNextAufg")));
    QCOMPARE(s.env.shared.modulKennung, QStringLiteral("elefanten"));
    // The score of the safe is not shown as a score of this game, and the label of the player is
    // empty as well, because the window is newly loaded.
    QCOMPARE(s.punkteAnzeige(), QString());
    QCOMPARE(s.c<QLabel>(QStringLiteral("labelSpielerName"))->text(), QString());
    s.naechsteAufgabe(3, 3);
    click(s.w(), QStringLiteral("btnNochEinmal"));
    QVERIFY(s.env.platform.inputs.empty());
    QCOMPARE(s.env.shared.spielerName, QStringLiteral("Anna"));
    // "noch einmal" plays on under the kept name but does not write it into the label; only START
    // and btnNext fill it.
    QCOMPARE(s.c<QLabel>(QStringLiteral("labelSpielerName"))->text(), QString());
    QCOMPARE(s.punkteAnzeige(), QStringLiteral("0"));
    QCOMPARE(int(s.env.shared.punkte), 0);
    QCOMPARE(int(s.w()->spiel().aufgabenZahl()), 1);
}

void tst_elefanten::ende_data()
{
    QTest::addColumn<bool>("ja");
    QTest::addColumn<bool>("schliessfeld");   // the window's close box instead of ENDE
    QTest::newRow("ENDE, Yes: back to the main menu") << true << false;
    QTest::newRow("close box, No: the game goes on") << false << true;
}

void tst_elefanten::ende()
{
    QFETCH(bool, ja);
    QFETCH(bool, schliessfeld);
    Spiel s;
    s.start(2, 2, QStringLiteral("Anna"));
    s.loeseAufgabe();
    // Both ways of leaving ask the same question, so one queued answer serves the button and the
    // close box.
    s.env.platform.pushMessageAnswer(ja ? MsgAnswer::Yes : MsgAnswer::No);
    if (schliessfeld)
        s.w()->close();
    else
        click(s.w(), QStringLiteral("btnEnde"));
    QCOMPARE(s.env.platform.messages.size(), size_t(1));   // the ENDE question
    s.env.settle();
    if (ja) {
        QCOMPARE(s.env.nav().currentName(), QStringLiteral("tumalStart"));
        // Leaving for the main menu ends the session of this player: name and points are cleared.
        // With No both survive, and so does the open task with weiter enabled.
        QCOMPARE(s.env.shared.spielerName, QString());
        QCOMPARE(int(s.env.shared.punkte), 0);
    } else {
        QCOMPARE(s.env.nav().currentName(), QStringLiteral("elefanten"));
        QVERIFY(s.w()->isVisible());
        QCOMPARE(s.env.shared.spielerName, QStringLiteral("Anna"));
        QCOMPARE(int(s.env.shared.punkte), 300);
        QVERIFY(s.aktiv(QStringLiteral("btnNextAufg")));
    }
}

void tst_elefanten::soundButton()
{
    Spiel s;
    auto* knopf = s.c<QToolButton>(QStringLiteral("btnSound"));
    const QIcon an = knopf->icon();
    click(s.w(), QStringLiteral("btnSound"));
    QCOMPARE(knopf->text(), QStringLiteral("Sound ist aus"));
    // The flag is 0 for off and -1 for on, so it should not be compared with 1.
    QCOMPARE(int(s.env.shared.soundAn), 0);
    QVERIFY(knopf->icon().cacheKey() != an.cacheKey());
    // Sound off: a wrong check plays nothing.
    s.start(2, 2);
    // One apple enables OK and is still one too few, so the check below is a wrong one that would
    // normally play a sound.
    s.klick(1, 0);
    s.pruefe();
    QVERIFY(s.env.platform.wavesPlayed.isEmpty());
    click(s.w(), QStringLiteral("btnSound"));
    QCOMPARE(knopf->text(), QStringLiteral("Sound ist an"));
    QCOMPARE(int(s.env.shared.soundAn), -1);
    // The same wrong distribution is checked again, so the sound switch is the only difference
    // between silence and drgnet.wav.
    s.pruefe();
    QCOMPARE(s.letzterTon(), QStringLiteral("drgnet.wav"));
    // Off again, then the window opens anew: sound is on again.
    click(s.w(), QStringLiteral("btnSound"));
    s.env.nav().switchTo(QStringLiteral("elefanten"));
    s.env.settle();
    QCOMPARE(int(s.env.shared.soundAn), -1);
    // The button is looked up again because knopf belongs to the window that was just replaced.
    QCOMPARE(s.c<QToolButton>(QStringLiteral("btnSound"))->text(), QStringLiteral("Sound ist an"));
}

void tst_elefanten::helpOpensOverTheWindow()
{
    Spiel s;
    click(s.w(), QStringLiteral("btnHilfe"));   // no help window registered: nothing
    QVERIFY(s.env.nav().openTools().isEmpty());
    QString kennung;
    s.env.nav().registerWindow(QStringLiteral("tumalhelp"), [&kennung](Shared& sh) {
        kennung = sh.modulKennung;
        return platzhalter("tumalhelp");
    });
    s.start(2, 2);
    click(s.w(), QStringLiteral("btnHilfe"));
    QCOMPARE(s.env.nav().openTools().size(), 1);
    QCOMPARE(s.env.nav().openTools()[0]->objectName(), QStringLiteral("tumalhelp"));
    QCOMPARE(kennung, QStringLiteral("elefanten"));
    QCOMPARE(s.env.nav().currentName(), QStringLiteral("elefanten"));
    s.env.nav().openTools()[0]->close();
    // Deferred deletions are not carried out by a plain pass over the events in a test, so they
    // are sent explicitly; until then the closed window could still be listed as open.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(s.env.nav().openTools().isEmpty());
    QVERIFY(s.kaestchen(2, 0)->isEnabled());   // the game goes on
}

// Pictures of the window at each stage, for a person to look at.
void tst_elefanten::screenshots()
{
    // The fonts the program itself puts in place of the Windows fonts.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    const QString ordner = QStringLiteral(TUMAL_BINARY_DIR "/screenshots");
    QVERIFY(QDir().mkpath(ordner));
    auto foto = [&](Spiel& s, const char* name) {
        QCoreApplication::processEvents();
        const QString datei = ordner + QStringLiteral("/elefanten_") + QLatin1String(name) + QStringLiteral(".png");
        // QVERIFY leaves only the lambda when saving fails. The test is then marked as failed, but
        // the remaining pictures are still taken.
        QVERIFY(s.w()->grab().save(datei));
    };
    Spiel s;
    foto(s, "1_start");
    s.start(6, 6, QStringLiteral("Benedikt"));
    s.fuettere();
    // Takes two apples away so that the picture shows a distribution in progress. The same two
    // clicks after the picture put them back, or the check would fail.
    s.klick(4, 2);
    s.klick(6, 5);
    foto(s, "2_verteilung");
    s.klick(4, 2);
    s.klick(6, 5);
    s.pruefe();
    s.tippe(s.summand(0), QStringLiteral("6"));
    s.tippe(s.summand(1), QStringLiteral("6"));
    // Typed without Enter, so that the picture shows an entry not yet handed in; Enter follows
    // after it.
    QTest::keyClicks(s.summand(2), QStringLiteral("6"));
    foto(s, "3_plusaufgabe");
    QTest::keyClick(s.summand(2), Qt::Key_Return);
    for (int i = 3; i < 6; ++i)
        s.tippe(s.summand(i), QStringLiteral("6"));
    for (int i = 0; i < 3; ++i)
        s.tippe(QStringLiteral("TextLsgPlus"), 30);
    // Three of six steps: the picture shows three red summands and the sum at 18. The rest of the
    // animation is run through afterwards.
    s.w()->Timer1_Timer();
    s.w()->Timer1_Timer();
    s.w()->Timer1_Timer();
    foto(s, "4_plusanimation");
    s.tickeBisFertig(control<QTimer>(s.w(), QStringLiteral("Timer1")), &elefanten::Timer1_Timer);
    s.tippe(QStringLiteral("faktor1"), 6);
    QTest::keyClicks(control<QLineEdit>(s.w(), QStringLiteral("faktor2")), QStringLiteral("6"));
    foto(s, "5_malaufgabe");
    QTest::keyClick(control<QLineEdit>(s.w(), QStringLiteral("faktor2")), Qt::Key_Return);
    for (int i = 0; i < 3; ++i)
        s.tippe(QStringLiteral("lsgMal"), 35);
    // Two steps, so the picture shows 2 * 6 = 12 on the way to 36.
    s.w()->Timer2_Timer();
    s.w()->Timer2_Timer();
    foto(s, "6_malanimation");
    s.tickeBisFertig(control<QTimer>(s.w(), QStringLiteral("Timer2")), &elefanten::Timer2_Timer);
    foto(s, "7_weiter");
    // Queued ahead of the four remaining tasks, because the last of them ends the round with the
    // safe question. No keeps the elephant window current for the final picture.
    s.env.platform.pushMessageAnswer(MsgAnswer::No);
    for (int t = 2; t <= 5; ++t) {
        s.naechsteAufgabe(3, 4);
        click(s.w(), QStringLiteral("btnNextAufg"));
        s.loeseAufgabe();
    }
    foto(s, "8_rundenende");
}

// Supplies main() with an application object and runs the private slots. The include after it
// brings in the meta-object code, which is needed here because the class with Q_OBJECT is declared
// in a source file and not in a header.
QTEST_MAIN(tst_elefanten)
#include "tst_elefanten.moc"
