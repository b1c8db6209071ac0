// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// The whole road of the memory game: main menu, a game of one, a game of
// two, and home again, with the highscore file checked byte by byte.

#include "HighscoreBytes.h"
#include "MemoryKarte.h"
#include "RandomFractions.h"
#include "TestSupport.h"
#include "mathememory.h"
#include "tumalStart.h"

#include <QLabel>
#include <QtTest>

namespace {

// START with set 0 of the mixed tasks dealt in order: pair i (0..9) lies on
// the cards 2i and 2i + 1.
void starte(TestEnv& env, QWidget* w, const QStringList& namen)
{
    for (const QString& n : namen)
        env.platform.pushInput(n);
    env.platform.pushRandom({fractionFor(0, memoryFesteSaetze, 0)});
    for (int platz = 0; platz < memoryKarten; ++platz)
        env.platform.pushRandom({fractionFor(platz, memoryKarten, 0)});
    click(w, QStringLiteral("btnStart"));
}

void zug(QWidget* w, int a, int b, const char* knopf)
{
    QTest::mouseClick(control<MemoryKarte>(w, arrayName(QStringLiteral("container"), a)), Qt::LeftButton);
    QTest::mouseClick(control<MemoryKarte>(w, arrayName(QStringLiteral("container"), b)), Qt::LeftButton);
    click(w, QLatin1String(knopf));
}

QString text(QWidget* w, const char* name)
{
    return control<QLabel>(w, QLatin1String(name))->text();
}

} // namespace

class tst_memoryweg : public QObject {
    Q_OBJECT
private slots:
    void mainMenuMemoryForOneAndTwoAndHome();
};

void tst_memoryweg::mainMenuMemoryForOneAndTwoAndHome()
{
    TestEnv env;
    Navigator& nav = env.nav();
    nav.registerWindow(QStringLiteral("tumalStart"), [](Shared& s) -> QWidget* { return new tumalStart(s); });
    nav.registerWindow(QStringLiteral("mathememory"), [](Shared& s) -> QWidget* { return new mathememory(s); });
    nav.switchTo(QStringLiteral("tumalStart"));
    env.settle();

    // --- the main menu opens the memory game ---------------------------------------------
    click(nav.current(), QStringLiteral("btnMemory"));
    env.settle();
    QCOMPARE(nav.currentName(), QStringLiteral("mathememory"));
    QVERIFY(env.platform.messages.empty());   // no "not ready yet"
    QCOMPARE(env.shared.hscDatei, QStringLiteral("MEMORY.HSC"));
    QCOMPARE(env.shared.modulKennung, QStringLiteral("memo"));
    QWidget* w = nav.current();
    const QString hsc = env.shared.userFile(QStringLiteral("MEMORY.HSC"));

    // --- a game of one: every pair, one DANEBEN on the way ----------------------------------
    starte(env, w, {QStringLiteral("Jörg")});
    zug(w, 0, 2, "btnPassenNicht");
    for (int i = 0; i < memoryPaare; ++i)
        zug(w, 2 * i, 2 * i + 1, "btnPassen");
    QCOMPARE(text(w, "labelInfo"), QStringLiteral("Alle Paare gefunden - GAME OVER"));
    QCOMPARE(text(w, "labelPunkte1"), QStringLiteral("2060"));
    const QByteArray jOErg("J\xD6RG");   // Windows-1252
    QCOMPARE(HighscoreBytes::read(hsc), HighscoreBytes::firstEntry(jOErg, 2060));

    // --- "neu", two players ------------------------------------------------------------------
    click(w, QStringLiteral("btnNeu"));
    click(w, QStringLiteral("btnEinstellungen"));
    click(w, QStringLiteral("OP2spieler"));
    click(w, QStringLiteral("btnRahmenOK"));
    starte(env, w, {QStringLiteral("Anna"), QStringLiteral("Maximilian-Ben")});
    for (int i = 0; i < 3; ++i)
        zug(w, 2 * i, 2 * i + 1, "btnPassen");   // Anna: three pairs
    zug(w, 6, 8, "btnPassen");                   // a miss: Maximilian's turn
    for (int i = 3; i < memoryPaare; ++i)
        zug(w, 2 * i, 2 * i + 1, "btnPassen");   // he finds the other seven
    QCOMPARE(text(w, "labelInfo"), QStringLiteral("Alle Paare gefunden - GAME OVER"));
    QCOMPARE(text(w, "labelPunkte1"), QStringLiteral("840"));    // 500 - 4 * 40 + 3 * 200 - 100
    QCOMPARE(text(w, "labelPunkte2"), QStringLiteral("1620"));   // 500 - 7 * 40 + 7 * 200
    // the first player is entered first, then the second; the list keeps the best first
    QCOMPARE(HighscoreBytes::read(hsc),
             HighscoreBytes::file({{jOErg, 2060}, {"MAXIMILIAN", 1620}, {"ANNA", 840}}));

    // --- ENDE, Yes: home ----------------------------------------------------------------------
    env.platform.pushMessageAnswer(MsgAnswer::Yes);
    click(w, QStringLiteral("btnEnde"));
    QCOMPARE(env.platform.messages.back().text, QStringLiteral("Willst du das Spiel wirklich beenden?"));
    env.settle();
    QCOMPARE(nav.currentName(), QStringLiteral("tumalStart"));
    QCOMPARE(env.shared.spielerName, QString());
    QCOMPARE(int(env.shared.punkte), 0);
    QCOMPARE(HighscoreBytes::read(hsc).size(), 96);
}

QTEST_MAIN(tst_memoryweg)
#include "tst_memoryweg.moc"
