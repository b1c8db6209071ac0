// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// The whole road of the monkey game: main menu, a game of ten feedings,
// the safe game as the reward, back to the monkeys, and home again.

#include "Affen2.h"
#include "AffenSkript.h"
#include "GameRoad.h"
#include "SafeRound.h"
#include "TestSupport.h"
#include "Tresor.h"
#include "Ui.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

namespace {

void tippe(QWidget* w, const QString& name, int zahl)
{
    auto* box = control<QLineEdit>(w, name);
    QVERIFY2(box && box->isEnabled(), qPrintable(name));
    QTest::keyClicks(box, QString::number(zahl));
    QTest::keyClick(box, Qt::Key_Return);
}

// One feeding with remainder: k each for m monkeys, r left over; the
// first wrong answers the given number of times in the dividend box.
void fuettere(QWidget* w, int k, int m, int r, int falsche)
{
    const int n = m * k + r;
    tippe(w, QStringLiteral("TBanzBananen(1)"), k);
    tippe(w, QStringLiteral("TBrest"), r);
    for (int i = 0; i < falsche; ++i) {
        tippe(w, QStringLiteral("TBdividend(1)"), n + 1);
        click(w, QStringLiteral("cmdInfoOK"));
    }
    tippe(w, QStringLiteral("TBdividend(1)"), n);
    tippe(w, QStringLiteral("TBdivisor(1)"), m);
    tippe(w, QStringLiteral("TBquotient(1)"), k);
    tippe(w, QStringLiteral("TBrest2"), r);
    tippe(w, QStringLiteral("TBfaktor1(1)"), k);
    tippe(w, QStringLiteral("TBfaktor2(1)"), m);
    tippe(w, QStringLiteral("TBrest3"), r);
    tippe(w, QStringLiteral("TBprodukt(1)"), n);
    click(w, QStringLiteral("cmdInfoOK"));
}

} // namespace

class tst_affenweg : public QObject {
    Q_OBJECT
private slots:
    void mainMenuMonkeysSafeAndHome();
};

void tst_affenweg::mainMenuMonkeysSafeAndHome()
{
    TestEnv env;
    Navigator& nav = env.nav();
    GameRoad::startAtMainMenu<Affen2>(env, QStringLiteral("Affen2"));

    // --- the main menu opens the monkey game --------------------------------------
    const GameRoad::Game spiel{QStringLiteral("btnAffen"), QStringLiteral("Affen2"),
                               QStringLiteral("AFFEN.HSC"), QStringLiteral("affen"),
                               {QStringLiteral("cmdStart")},
                               {QStringLiteral("cmdNochEinmal"), QStringLiteral("cmdNaechster")}};
    GameRoad::openFromMainMenu(env, spiel);
    if (QTest::currentTestFailed())
        return;

    // --- ten feedings with remainder ------------------------------------------------
    QWidget* affen = nav.current();
    control<QRadioButton>(affen, QStringLiteral("Option2"))->click();
    env.platform.pushInput(QStringLiteral("Jörg"));
    // k, m, r and wrong dividends of each feeding; the fourth costs 30, the
    // seventh twelve times 10 but never more than 100
    const int fuetterungen[10][4] = {{2, 2, 1, 0}, {3, 4, 2, 0}, {8, 6, 5, 0}, {5, 3, 1, 3}, {4, 5, 4, 0},
                                     {6, 2, 1, 0}, {7, 6, 3, 12}, {2, 3, 2, 0}, {3, 5, 1, 0}, {8, 2, 1, 0}};
    for (int t = 0; t < 10; ++t) {
        const auto& f = fuetterungen[t];
        skripteFuetterung(env.platform, true, f[0], f[1], f[2]);
        click(affen, t == 0 ? QStringLiteral("cmdStart") : QStringLiteral("cmdNaechsteFuetterung"));
        fuettere(affen, f[0], f[1], f[2], f[3]);
    }
    env.platform.pushMessageAnswer(MsgAnswer::Yes);   // to the safe offer
    click(affen, QStringLiteral("cmdNaechsteFuetterung"));
    const qint16 affenPunkte = 8 * 100 + 70 + 0;
    QCOMPARE(int(env.shared.punkte), int(affenPunkte));
    QCOMPARE(control<QLabel>(affen, QStringLiteral("LBpunkte"))->text(), QString::number(affenPunkte));
    QCOMPARE(control<QLabel>(affen, QStringLiteral("LBinfo"))->text(),
             QStringLiteral("FERTIG!\nDu hast 10 Aufgaben gelöst."));
    QVERIFY(env.platform.messages.empty());
    click(affen, QStringLiteral("cmdInfoOK"));
    QCOMPARE(env.platform.messages.size(), size_t(1));
    QCOMPARE(env.platform.messages[0].text, QStringLiteral("Möchtest du nun den Tresor knacken?"));

    // --- Yes: the safe; Beenden: the monkeys again, ready for another game ------------
    const qint16 tresorPunkte = 14000;   // row 1 after 50 seconds: 7000 / 50 * 100
    // Biber, Snake, Dino, Dino
    GameRoad::crackTheSafeAndComeBack(env, spiel, {4, 6, 1, 1}, 50, tresorPunkte);
    if (QTest::currentTestFailed())
        return;
    affen = nav.current();
    QCOMPARE(control<QLabel>(affen, QStringLiteral("LBname"))->text(), QStringLiteral("JÖRG"));

    // NOCH EINMAL: the start screen with both kinds again
    click(affen, QStringLiteral("cmdNochEinmal"));
    QVERIFY(control<QWidget>(affen, QStringLiteral("cmdStart"))->isEnabled());
    QVERIFY(control<QWidget>(affen, QStringLiteral("StartBild"))->isVisible());
    QCOMPARE(int(env.shared.punkte), 0);

    GameRoad::endAndCheckHighscores(env, affen, QStringLiteral("cmdEnde"), spiel.highscoreFile, affenPunkte,
                                    tresorPunkte);
}

QTEST_MAIN(tst_affenweg)
#include "tst_affenweg.moc"
