// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// The whole road of the divisor forest: main menu, a game of five numbers,
// the safe game as the reward, back to the forest, and home again.

#include "RandomFractions.h"
#include "GameRoad.h"
#include "SafeRound.h"
#include "TestSupport.h"
#include "Tresor.h"
#include "Ui.h"
#include "teilerSuchen.h"

#include <QLabel>
#include <QTimer>
#include <QtTest>

namespace {

void taste(QWidget* w, Qt::Key k)
{
    QTest::keyClick(control<QWidget>(w, QStringLiteral("collector")), k);
}

// Moves the frame onto cell ziel and presses Enter.
void waehle(teilerSuchen* w, int ziel)
{
    int pos = w->regeln().rahmenPos();
    for (; pos % 5 < ziel % 5; ++pos)
        taste(w, Qt::Key_Right);
    for (; pos % 5 > ziel % 5; --pos)
        taste(w, Qt::Key_Left);
    for (; pos / 5 < ziel / 5; pos += 5)
        taste(w, Qt::Key_Down);
    for (; pos / 5 > ziel / 5; pos -= 5)
        taste(w, Qt::Key_Up);
    taste(w, Qt::Key_Return);
}

void zaehleAus(teilerSuchen* w)
{
    for (int i = 0; i < 10000 && w->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive(); ++i)
        w->Timer1_Timer();
}

QString text(QWidget* w, const QString& name)
{
    return control<QLabel>(w, name)->text();
}

} // namespace

class tst_teilerweg : public QObject {
    Q_OBJECT
private slots:
    void mainMenuForestSafeAndHome();
};

void tst_teilerweg::mainMenuForestSafeAndHome()
{
    TestEnv env;
    Navigator& nav = env.nav();
    GameRoad::startAtMainMenu<teilerSuchen>(env, QStringLiteral("teilerSuchen"));

    // --- "Im Teilerwald" in the main menu -----------------------------------------
    const GameRoad::Game spiel{QStringLiteral("btnTeilerwald"), QStringLiteral("teilerSuchen"),
                               QStringLiteral("TEILER.HSC"), QStringLiteral("teiler"),
                               {QStringLiteral("btnStart")},
                               {QStringLiteral("btnNextPlayer"), QStringLiteral("btnNocheinmal")}};
    GameRoad::openFromMainMenu(env, spiel);
    if (QTest::currentTestFailed())
        return;
    auto* wald = qobject_cast<teilerSuchen*>(nav.current());
    QVERIFY(wald);

    // --- five numbers: 72, 12, 17, 60 and 12 ------------------------------------------
    env.platform.pushInput(QStringLiteral("Jörg"));
    env.platform.pushRandom({fractionFor(72, 71, 2)});
    click(wald, QStringLiteral("btnStart"));
    QCOMPARE(text(wald, QStringLiteral("info")), QStringLiteral("Suche alle Teiler von 72"));
    for (int feld : {0, 1, 2, 3, 4, 6, 8, 9, 12, 18, 24, 36})   // 72 is in cell 0
        waehle(wald, feld);
    click(wald, QStringLiteral("btnFertig"));   // +250

    env.platform.pushRandom({fractionFor(12, 71, 2)});
    click(wald, QStringLiteral("btnNextZahl"));
    waehle(wald, 0);                           // -100: 0 is no divisor
    for (int feld : {1, 2, 3, 4, 6, 12})
        waehle(wald, feld);
    click(wald, QStringLiteral("btnFertig"));   // +250

    env.platform.pushRandom({fractionFor(17, 71, 2)});
    click(wald, QStringLiteral("btnNextZahl"));
    click(wald, QStringLiteral("btnPrimzahl"));   // +250
    zaehleAus(wald);
    waehle(wald, 17);
    waehle(wald, 1);
    click(wald, QStringLiteral("btnFertig"));   // +250

    env.platform.pushRandom({fractionFor(60, 71, 2)});
    click(wald, QStringLiteral("btnNextZahl"));
    for (int feld : {1, 2, 3, 0})
        waehle(wald, feld);
    click(wald, QStringLiteral("btnFindeNichtsMehr"));   // -800
    zaehleAus(wald);
    QCOMPARE(int(env.shared.punkte), 1000 + 250 - 100 + 250 + 250 + 250 - 800);

    env.platform.pushRandom({fractionFor(12, 71, 2)});
    click(wald, QStringLiteral("btnNextZahl"));
    for (int feld : {12, 6, 4, 3, 2, 1})
        waehle(wald, feld);
    click(wald, QStringLiteral("btnFertig"));   // +250, still to be counted
    wald->Timer1_Timer();                       // 10 of it are
    env.platform.pushMessageAnswer(MsgAnswer::Yes);   // to the safe offer
    click(wald, QStringLiteral("btnNextZahl"));
    const qint16 teilerPunkte = 1110;   // the score at the end of the fifth number
    QCOMPARE(text(wald, QStringLiteral("fehlerInfo")), QStringLiteral("SPIELRUNDE ZU ENDE"));
    QCOMPARE(env.platform.messages.size(), size_t(1));
    QCOMPARE(env.platform.messages[0].text, QStringLiteral("Möchtest du nun den Tresor knacken?"));

    // --- Yes: the safe; Beenden: the forest again, ready for another game -----------
    const qint16 tresorPunkte = 10000;   // row 1 after 70 seconds: 7000 / 70 * 100
    // Snake, Biber, Dino, Ente
    GameRoad::crackTheSafeAndComeBack(env, spiel, {6, 4, 1, 2}, 70, tresorPunkte);
    if (QTest::currentTestFailed())
        return;
    wald = qobject_cast<teilerSuchen*>(nav.current());
    QVERIFY(wald);
    QCOMPARE(env.shared.spielerName, QStringLiteral("Jörg"));
    QCOMPARE(text(wald, arrayName(QStringLiteral("L_teilerVon"), 0)), QString());   // a fresh window

    // "noch einmal" starts the next game at 1000
    click(wald, QStringLiteral("btnNocheinmal"));
    QVERIFY(control<QWidget>(wald, QStringLiteral("btnStart"))->isEnabled());
    QCOMPARE(int(env.shared.punkte), 1000);

    GameRoad::endAndCheckHighscores(env, wald, QStringLiteral("btnEnde"), spiel.highscoreFile, teilerPunkte,
                                    tresorPunkte);
}

QTEST_MAIN(tst_teilerweg)
#include "tst_teilerweg.moc"
