// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// The calculator's road: every one of the main menu's six calculator
// buttons leads through the selection panel to the calculator; a whole
// round, the safe as its reward, back to the calculator, and home again.

#include "GameRoad.h"
#include "RandomFractions.h"
#include "HighscoreBytes.h"
#include "ClickLabel.h"
#include "TestSupport.h"
#include "Tresor.h"
#include "rechner2.h"
#include "tumalStart.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace {

// Fills the navigator with a factory for each window name this test's road may switch to, then
// opens the main menu. A name missing here could not be reached, so a new stop on the road needs
// its own entry. The help window is a bare QWidget, as the test looks at nothing inside it.
void registriere(TestEnv& env)
{
    Navigator& nav = env.nav();
    nav.registerWindow(QStringLiteral("tumalStart"), [](Shared& s) -> QWidget* { return new tumalStart(s); });
    nav.registerWindow(QStringLiteral("rechner2"), [](Shared& s) -> QWidget* { return new rechner2(s); });
    nav.registerWindow(QStringLiteral("Tresor"), [](Shared& s) -> QWidget* { return new Tresor(s); });
    nav.registerWindow(QStringLiteral("tumalhelp"), [](Shared& s) -> QWidget* { return new QWidget; Q_UNUSED(s); });
    nav.switchTo(QStringLiteral("tumalStart"));
    env.settle();
}

// Sends a real mouse click, since the boxes of the panel are labels and not buttons. A missing or
// disabled box fails the test before the click, but QVERIFY2 leaves only this helper: the calling
// test runs on.
void klicke(QWidget* w, const QString& name)
{
    auto* l = control<ClickLabel>(w, name);
    QVERIFY2(l && l->isEnabled(), qPrintable(name));
    QTest::mouseClick(l, Qt::LeftButton);
}

QString text(QWidget* w, const char* name)
{
    return control<QLabel>(w, QLatin1String(name))->text();
}

// The fraction that makes Int(k * r) give z.
double bruch(int z, int k)
{
    // For example z = 7, k = 11 needs r from 7/11 up to, but not including, 8/11. So z must lie
    // between 0 and k - 1.
    return fractionFor(z, k, 0);
}

} // namespace

// Both tests start at the main menu with a TestEnv of their own, so no choice, score or queued
// answer passes from one to the other. The first tries every entrance and stops at the first task;
// the second follows one entrance through round, safe and return. Answers and fractions are queued
// before the click that uses them.
class tst_rechnerweg : public QObject {
    Q_OBJECT

private slots:
    void sechsKnoepfe_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("reihe");   // the answer to "Reihe?"
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typ");
        QTest::newRow("1X1 Rechner") << "btnRechner" << "" << "multi(6)" << "1x1AllesGemischt";
        // The one row with a question to answer; an empty "reihe" in the others means that no
        // input is queued and the row number is not checked.
        QTest::newRow("Reihe?") << "btnReiheAusw" << "13" << "reihe(2)" << "ReiheMultiGemischt";
        QTest::newRow("Zehnerzahlen (mal)") << "btnMal10" << "" << "zehner(0)" << "Zehner1x1MultiTyp2";
        QTest::newRow("1:1 Rechner") << "btnDivi" << "" << "multi(4)" << "Divi1x1Typ1";
        QTest::newRow("Zehnerzahlen (geteilt)") << "btnDiv10" << "" << "zehner(4)" << "Zehner1x1DiviTyp1";
        QTest::newRow("bis 200") << "btnDivi200" << "" << "bis20(2)" << "Bis10x20Gemischt";
    }
    void sechsKnoepfe()
    {
        QFETCH(QString, knopf);
        QFETCH(QString, reihe);
        QFETCH(QString, box);
        QFETCH(QString, typ);
        TestEnv env;
        registriere(env);
        // Queued before the button is clicked, because the question comes up while the clicks
        // below are being handled.
        if (!reihe.isEmpty())
            env.platform.pushInput(reihe);
        click(env.nav().current(), knopf);
        klicke(env.nav().current(), box);
        click(env.nav().current(), QStringLiteral("cmdAuswahlOK"));
        env.settle();
        QCOMPARE(env.nav().currentName(), QStringLiteral("rechner2"));
        QCOMPARE(env.shared.aufgabenTyp, typ);
        QCOMPARE(env.shared.hscDatei, QStringLiteral("RECHNER.HSC"));
        QCOMPARE(env.shared.modulKennung, QStringLiteral("rechner2"));
        // A button that leads only to a notice that its game is not ready yet would leave such a
        // message behind.
        for (const auto& m : env.platform.messages)
            QVERIFY2(!m.text.contains(QStringLiteral("noch nicht fertig")), qPrintable(m.text));
        if (!reihe.isEmpty())
            QCOMPARE(int(env.shared.einmaleinsReihe), reihe.toInt());
        // START gives a task of the chosen type
        env.platform.pushInput(QStringLiteral("Lea"));
        // The value 0.3 carries no meaning: the check below asks only whether the generator
        // belongs to the type, not which numbers were drawn.
        env.platform.pushRandom({0.3, 0.3, 0.3});
        click(env.nav().current(), QStringLiteral("btnStart"));
        auto* r = qobject_cast<rechner2*>(env.nav().current());
        QVERIFY(r && r->runde().aufgabe());
        // A mixed type has several generators to choose from, so the task is tested for membership
        // and not for one fixed generator.
        QVERIFY(RechnerAufgaben::generatoren(typ).contains(r->runde().aufgabe()->generator));
    }

    // One long journey in a single environment; each section relies on the state the section
    // before it left.
    void mainMenuRechnerTresorUndZurueck()
    {
        TestEnv env;
        registriere(env);
        Navigator& nav = env.nav();

        // --- "Reihe?" with row 7, the first box of the column ---------------------
        env.platform.pushInput(QStringLiteral("7"));
        click(nav.current(), QStringLiteral("btnReiheAusw"));
        klicke(nav.current(), QStringLiteral("reihe(0)"));
        click(nav.current(), QStringLiteral("cmdAuswahlOK"));
        env.settle();
        QCOMPARE(nav.currentName(), QStringLiteral("rechner2"));
        QWidget* w = nav.current();

        // --- a round: nine at once, one after help --------------------------------
        env.platform.pushInput(QStringLiteral("Jörg"));
        // Queued long before it is needed: the offer comes only after the tenth task, and the
        // check for zero messages below proves that nothing asked earlier and used up the Yes.
        env.platform.pushMessageAnswer(MsgAnswer::Yes);   // to the safe offer
        for (int t = 1; t <= 10; ++t) {
            // Gives 1 to 10 for the ten tasks, so the first number is never 0. One fraction per
            // task is enough, as the second number is fixed by row 7.
            const int a = t % 11;
            env.platform.pushRandom({bruch(a, 11)});
            click(w, t == 1 ? QStringLiteral("btnStart") : QStringLiteral("btnNextAufg"));
            QCOMPARE(text(w, "labelZahl1"), QString::number(a));
            QCOMPARE(text(w, "labelZahl2"), QStringLiteral("7"));
            // Task 5 is 5 * 7. The entry 1 is wrong and opens the help; 35 in the help row solves
            // it. The 1 still stands in the task row, so it is erased first, or the digits below
            // would be added to it.
            if (t == 5) {
                click(w, QStringLiteral("btnCalc(1)"));
                click(w, QStringLiteral("btnEingabe"));
                auto* b = control<QLineEdit>(w, QStringLiteral("hilfeLsg(5)"));
                b->setText(QStringLiteral("35"));
                QTest::keyClick(b, Qt::Key_Return);
                click(w, QStringLiteral("btnErase"));
            }
            for (QChar c : QString::number(7 * a))
                click(w, arrayName(QStringLiteral("btnCalc"), c.digitValue()));
            click(w, QStringLiteral("btnEingabe"));
        }
        // Even the tenth answer brings no message; the offer waits for the next click on
        // btnNextAufg.
        QCOMPARE(env.platform.messages.size(), size_t(0));
        click(w, QStringLiteral("btnNextAufg"));
        QCOMPARE(env.platform.messages.back().text, QStringLiteral("Möchtest du nun den Tresor knacken?"));
        // Nine tasks solved at once give 100 points each and the one solved after help gives 50,
        // together 950.
        const qint16 punkte = 9 * 100 + 50;
        QCOMPARE(env.shared.punkte, punkte);

        // --- Yes: the safe, and back -------------------------------------------------
        const GameRoad::Game rechner{QStringLiteral("btnReiheAusw"), QStringLiteral("rechner2"),
                                     QStringLiteral("RECHNER.HSC"), QStringLiteral("rechner2"),
                                     {QStringLiteral("btnStart"), QStringLiteral("btnProtokoll")},
                                     {QStringLiteral("btnNocheinmal"), QStringLiteral("btnNext")}};
        GameRoad::toTheSafe(env);
        // A failed check inside a GameRoad helper returns only from that helper, so the test has
        // to ask and stop by itself.
        if (QTest::currentTestFailed())
            return;
        GameRoad::backFromSafe(env, rechner);
        if (QTest::currentTestFailed())
            return;
        // Looked up again, because w still points to the window from before the safe.
        w = nav.current();
        QCOMPARE(env.shared.aufgabenTyp, QStringLiteral("ReiheMultiTyp2"));
        // Three texts joined and compared with an empty string: each of them must be empty.
        QCOMPARE(text(w, "labelPunkte") + text(w, "LabelAnzAufg") + text(w, "labelSpielerName"), QString());

        // --- "noch einmal": the same type again ------------------------------------------
        click(w, QStringLiteral("btnNocheinmal"));
        // A single fraction again: the 7 has to come from the row kept since the main menu.
        env.platform.pushRandom({bruch(4, 11)});
        click(w, QStringLiteral("btnStart"));
        QCOMPARE(text(w, "labelZahl1") + text(w, "labelOperator") + text(w, "labelZahl2"), QStringLiteral("4*7"));
        QCOMPARE(qobject_cast<rechner2*>(w)->runde().aufgabenArt(),
                 QStringLiteral("Kleines Einmaleins, Multiplikation mit 7"));

        // --- ENDE, Yes: home, with the choice forgotten -------------------------------------
        env.platform.pushMessageAnswer(MsgAnswer::Yes);
        click(w, QStringLiteral("btnEnd"));
        QCOMPARE(env.platform.messages.back().text, QStringLiteral("Willst du das Spiel wirklich beenden?"));
        env.settle();
        QCOMPARE(nav.currentName(), QStringLiteral("tumalStart"));
        QCOMPARE(env.shared.aufgabenTyp, QString());
        QCOMPARE(env.shared.spielerName, QString());
        QCOMPARE(int(env.shared.punkte), 0);

        // --- the highscore file, byte by byte ------------------------------------------------
        QCOMPARE(HighscoreBytes::read(env.shared.userFile(QStringLiteral("RECHNER.HSC"))),
                 HighscoreBytes::firstEntry("J\xD6RG", punkte));
    }
};

QTEST_MAIN(tst_rechnerweg)
#include "tst_rechnerweg.moc"
