// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// The whole road of the elephant game: main menu, a round of five tasks,
// the safe game as the reward, back to the elephants, and home again.

#include "ApfelKaestchen.h"
#include "GameRoad.h"
#include "SafeRound.h"
#include "TestSupport.h"
#include "Tresor.h"
#include "Ui.h"
#include "elefanten.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

namespace {

double bruch(int v)   // Int(5 * r) + 2 = v
{
    return fractionFor(v, 5, 2);
}

void tippe(QWidget* w, const QString& name, int zahl)
{
    auto* box = control<QLineEdit>(w, name);
    QVERIFY2(box && box->isVisible(), qPrintable(name));
    QTest::keyClicks(box, QString::number(zahl));
    QTest::keyClick(box, Qt::Key_Return);
}

// One task of n elephants with a apples each; wrongSums wrong sums first.
void spieleAufgabe(QWidget* w, int n, int a, int falscheSummen)
{
    for (int k = 1; k <= n; ++k)
        for (int i = 0; i < a; ++i)
            QTest::mouseClick(control<ApfelKaestchen>(w, arrayName(QStringLiteral("karotte") + QString::number(k), i)),
                              Qt::LeftButton);
    click(w, QStringLiteral("SSCommand1"));
    for (int i = 0; i < n; ++i)
        tippe(w, arrayName(QStringLiteral("plusAufg"), i), a);
    for (int i = 0; i < falscheSummen; ++i)
        tippe(w, QStringLiteral("TextLsgPlus"), n * a + 1);
    tippe(w, QStringLiteral("TextLsgPlus"), n * a);
    tippe(w, QStringLiteral("faktor1"), n);
    tippe(w, QStringLiteral("faktor2"), a);
    tippe(w, QStringLiteral("lsgMal"), n * a);
}

} // namespace

class tst_elefantenweg : public QObject {
    Q_OBJECT
private slots:
    void mainMenuElephantsSafeAndHome();
};

void tst_elefantenweg::mainMenuElephantsSafeAndHome()
{
    TestEnv env;
    Navigator& nav = env.nav();
    GameRoad::startAtMainMenu<elefanten>(env, QStringLiteral("elefanten"));
    QCOMPARE(nav.currentName(), QStringLiteral("tumalStart"));

    // --- the main menu opens the elephant game --------------------------------
    const GameRoad::Game spiel{QStringLiteral("btnElefant"), QStringLiteral("elefanten"),
                               QStringLiteral("ELEFANT.HSC"), QStringLiteral("elefanten"),
                               {QStringLiteral("btnStart")},
                               {QStringLiteral("btnNext"), QStringLiteral("btnNochEinmal")}};
    GameRoad::openFromMainMenu(env, spiel);
    if (QTest::currentTestFailed())
        return;

    // --- a round of five tasks --------------------------------------------------
    const int aufgaben[5][3] = {{2, 2, 0}, {3, 4, 1}, {5, 3, 0}, {4, 6, 2}, {6, 6, 0}};
    env.platform.pushInput(QStringLiteral("Jörg"));
    env.platform.pushMessageAnswer(MsgAnswer::Yes);   // to the safe offer
    QWidget* ele = nav.current();
    for (int t = 0; t < 5; ++t) {
        env.platform.pushRandom({bruch(aufgaben[t][0]), bruch(aufgaben[t][1])});
        click(ele, t == 0 ? QStringLiteral("btnStart") : QStringLiteral("btnNextAufg"));
        spieleAufgabe(ele, aufgaben[t][0], aufgaben[t][1], aufgaben[t][2]);
    }
    const qint16 elefantenPunkte = 300 + 250 + 300 + 225 + 300;
    QCOMPARE(int(env.shared.punkte), int(elefantenPunkte));
    QCOMPARE(control<QLabel>(ele, QStringLiteral("labelInfo"))->text(),
             QStringLiteral("Spielrunde zu Ende. Du hast 5 Aufgaben gerechnet."));
    QCOMPARE(env.platform.messages.size(), size_t(1));
    QCOMPARE(env.platform.messages[0].text, QStringLiteral("Möchtest du nun den Tresor knacken?"));

    // --- Yes: the safe; Beenden: the elephants again, ready for another round --------
    const qint16 tresorPunkte = 20000;   // row 1 after 35 seconds: 7000 / 35 * 100
    // Hase, Ente, Kroko, Dino
    GameRoad::crackTheSafeAndComeBack(env, spiel, {3, 2, 5, 1}, 35, tresorPunkte);
    if (QTest::currentTestFailed())
        return;
    ele = nav.current();
    QCOMPARE(env.shared.spielerName, QStringLiteral("Jörg"));

    GameRoad::endAndCheckHighscores(env, ele, QStringLiteral("btnEnde"), spiel.highscoreFile, elefantenPunkte,
                                    tresorPunkte);
}

QTEST_MAIN(tst_elefantenweg)
#include "tst_elefantenweg.moc"
