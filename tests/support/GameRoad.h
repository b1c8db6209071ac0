#pragma once

// The ends of a game's whole road (main menu, the game, the safe, the game
// again, home). The player of these roads is "Jörg".

#include "HighscoreBytes.h"
#include "TestSupport.h"
#include "Tresor.h"
#include "tumalStart.h"

#include <QTest>

namespace GameRoad {

// The real main menu, the game (a Game window under gameName) and the safe,
// with the main menu shown.
template <typename Game>
void startAtMainMenu(TestEnv& env, const QString& gameName)
{
    Navigator& nav = env.nav();
    nav.registerWindow(QStringLiteral("tumalStart"), [](Shared& s) -> QWidget* { return new tumalStart(s); });
    nav.registerWindow(gameName, [](Shared& s) -> QWidget* { return new Game(s); });
    nav.registerWindow(QStringLiteral("Tresor"), [](Shared& s) -> QWidget* { return new Tresor(s); });
    nav.switchTo(QStringLiteral("tumalStart"));
    env.settle();
}

// "ENDE" answered with Yes leads to the main menu with the player and the
// score cleared; the game's and the safe's highscore files each hold the
// player's one entry, byte by byte.

inline void endAndCheckHighscores(TestEnv& env, QWidget* game, const QString& endButton,
                                  const QString& gameFile, qint16 gamePoints, qint16 safePoints)
{
    Navigator& nav = env.nav();

    // --- ENDE, Yes: home ----------------------------------------------------------------
    env.platform.pushMessageAnswer(MsgAnswer::Yes);
    click(game, endButton);
    QCOMPARE(env.platform.messages.back().text, QStringLiteral("Willst du das Spiel wirklich beenden?"));
    env.settle();
    QCOMPARE(nav.currentName(), QStringLiteral("tumalStart"));
    QCOMPARE(env.shared.spielerName, QString());
    QCOMPARE(int(env.shared.punkte), 0);

    // --- the two highscore files, byte by byte -----------------------------------------
    const QByteArray jOErg("J\xD6RG");   // Windows-1252
    QCOMPARE(HighscoreBytes::read(env.shared.userFile(gameFile)),
             HighscoreBytes::firstEntry(jOErg, gamePoints));
    QCOMPARE(HighscoreBytes::read(env.shared.userFile(QStringLiteral("TRESOR.HSC"))),
             HighscoreBytes::firstEntry(jOErg, safePoints));
}

} // namespace GameRoad
