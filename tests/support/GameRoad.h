// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

// The ends of a game's whole road (main menu, the game, the safe, the game
// again, home). The player of these roads is "Jörg".

#include "HighscoreBytes.h"
#include "SafeRound.h"
#include "TestSupport.h"
#include "Tresor.h"
#include "tumalStart.h"

#include <QStringList>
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

// A game as its road meets it: the main menu's button, the window, its
// highscore file and key, and the buttons that coming back from the safe
// disables and enables.
struct Game {
    QString button;
    QString window;
    QString highscoreFile;
    QString key;
    QStringList offAfterSafe;
    QStringList onAfterSafe;
};

// The checks below report through QTest; a caller goes on only while
// !QTest::currentTestFailed().

// The game's button in the main menu opens the game's window, with the
// game's highscore file chosen and its key set, and no message shown.
inline void openFromMainMenu(TestEnv& env, const Game& game)
{
    Navigator& nav = env.nav();
    click(nav.current(), game.button);
    env.settle();
    QCOMPARE(nav.currentName(), game.window);
    QVERIFY(env.platform.messages.empty());   // no "noch nicht fertig"
    QCOMPARE(env.shared.hscDatei, game.highscoreFile);
    QCOMPARE(env.shared.modulKennung, game.key);
}

// Yes to the safe offer: the safe replaces the game, on its own highscore file.
inline void toTheSafe(TestEnv& env)
{
    env.settle();
    QCOMPARE(env.nav().currentName(), QStringLiteral("Tresor"));
    QVERIFY(qobject_cast<Tresor*>(env.nav().current()));
    QCOMPARE(env.shared.hscDatei, QStringLiteral("TRESOR.HSC"));
}

// "Beenden" in the safe: the game's window again, with its highscore file
// and key back, ready for another round.
inline void backFromSafe(TestEnv& env, const Game& game)
{
    Navigator& nav = env.nav();
    SafeRound::leave(nav.current());
    env.settle();
    QCOMPARE(nav.currentName(), game.window);
    QWidget* w = nav.current();
    for (const QString& b : game.offAfterSafe)
        QVERIFY2(!control<QWidget>(w, b)->isEnabled(), qPrintable(b));
    for (const QString& b : game.onAfterSafe)
        QVERIFY2(control<QWidget>(w, b)->isEnabled(), qPrintable(b));
    QCOMPARE(env.shared.hscDatei, game.highscoreFile);
    QCOMPARE(env.shared.modulKennung, game.key);
}

// The safe offered at the game's end and accepted, cracked in row one after
// `seconds` for `points` (the player's name is known from the game, so it is
// not asked again), and left for the game.
inline void crackTheSafeAndComeBack(TestEnv& env, const Game& game, const std::array<int, 4>& combination,
                                    int seconds, qint16 points)
{
    toTheSafe(env);
    if (QTest::currentTestFailed())
        return;
    auto* tresor = qobject_cast<Tresor*>(env.nav().current());
    SafeRound::crackInRowOne(env, tresor, combination, seconds);
    QCOMPARE(env.platform.inputs.size(), size_t(1));
    QVERIFY(tresor->spiel().geknackt());
    QCOMPARE(int(env.shared.punkte), int(points));
    backFromSafe(env, game);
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
