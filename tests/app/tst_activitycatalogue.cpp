// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// The activity catalogue against the program: every line names what the
// program really has (a registered window that loads under its key, its
// help text, the main menu's control that starts it, its items in the menus
// of the highscore list and of the help viewer), and every game window the
// program registers has its line.

#include "ActivityCatalogue.h"
#include "GameWindow.h"
#include "TestSupport.h"
#include "WindowRegistry.h"
#include "hscTumal.h"
#include "tumalStart.h"
#include "tumalhelp.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>

class tst_activitycatalogue : public QObject {
    Q_OBJECT
private slots:
    void namesAreUnique();
    void windowIsRegisteredAndLoadsUnderItsKey_data() { everyLine(); }
    void windowIsRegisteredAndLoadsUnderItsKey();
    void filesLie_data() { everyLine(); }
    void filesLie();
    void menuControlStartsIt_data() { everyLine(); }
    void menuControlStartsIt();
    void highscoreListHasItsItem_data() { everyLine(); }
    void highscoreListHasItsItem();
    void helpViewerHasItsItem_data() { everyLine(); }
    void helpViewerHasItsItem();
    void menusFollowThePlaces();
    void placesInAMenuAreDistinct();
    void everyRegisteredGameHasALine();
    void unknownKeys();

private:
    // One row for every line of the catalogue, named by its key.
    static void everyLine();
};

void tst_activitycatalogue::everyLine()
{
    QTest::addColumn<QString>("key");
    for (const Activity& a : ActivityCatalogue::all())
        QTest::newRow(qPrintable(a.key)) << a.key;
}

// The line of the current row.
#define FETCH_LINE(a)                                 \
    QFETCH(QString, key);                             \
    const Activity* line = ActivityCatalogue::byKey(key); \
    QVERIFY(line);                                    \
    const Activity& a = *line

void tst_activitycatalogue::namesAreUnique()
{
    const QList<Activity>& all = ActivityCatalogue::all();
    QVERIFY(!all.isEmpty());
    for (const Activity& a : all) {
        QVERIFY(!a.key.isEmpty());
        for (const Activity& b : all) {
            if (&a == &b)
                continue;
            QVERIFY2(a.key != b.key, qPrintable(a.key));
            QVERIFY2(a.window.isEmpty() || a.window != b.window, qPrintable(a.window));
            QVERIFY2(a.menuButton.isEmpty() || a.menuButton != b.menuButton, qPrintable(a.menuButton));
            QVERIFY2(a.highscoreFile.isEmpty() || a.highscoreFile != b.highscoreFile,
                     qPrintable(a.highscoreFile));
            QVERIFY2(a.helpFile != b.helpFile, qPrintable(a.helpFile));
        }
    }
}

void tst_activitycatalogue::windowIsRegisteredAndLoadsUnderItsKey()
{
    FETCH_LINE(a);
    if (a.window.isEmpty())
        return;   // a help topic of the main menu, no window of its own
    TestEnv env;
    registerWindows(env.nav());
    QVERIFY2(env.nav().has(a.window), qPrintable(a.window));

    env.shared.modulKennung = QStringLiteral("vorher");
    env.shared.aufgabenTyp = QStringLiteral("Multi1x1Typ2");   // what the calculator needs
    std::unique_ptr<QWidget> w(env.nav().create(a.window));
    QVERIFY(w);
    QCOMPARE(w->objectName(), a.window);
    auto* game = qobject_cast<GameWindow*>(w.get());
    QVERIFY2(game, qPrintable(a.window));
    QCOMPARE(game->activityKey(), a.key);
    // a game's load step names its key; the safe keeps its caller's
    QCOMPARE(env.shared.modulKennung, a.window == WindowNames::safe() ? QStringLiteral("vorher") : a.key);
}

// Its help text lies in the data folder; its highscore file has a name that
// the program's other files have too.
void tst_activitycatalogue::filesLie()
{
    FETCH_LINE(a);
    TestEnv env;
    const QFileInfo help(env.shared.dataFile(a.helpFile));
    QVERIFY2(help.isFile() && help.size() > 1, qPrintable(a.helpFile));
    if (!a.highscoreFile.isEmpty())
        QVERIFY2(QRegularExpression(QStringLiteral("^[A-Z]{1,8}\\.HSC$")).match(a.highscoreFile).hasMatch(),
                 qPrintable(a.highscoreFile));
}

// The main menu's control starts the activity: its window replaces the menu
// with the highscore file chosen, or, for a line without a window, the help
// viewer opens on its text. The only line without a control is the safe,
// which the games offer.
void tst_activitycatalogue::menuControlStartsIt()
{
    FETCH_LINE(a);
    if (a.menuButton.isEmpty()) {
        QCOMPARE(a.window, WindowNames::safe());
        return;
    }
    TestEnv env;
    registerWindows(env.nav());
    env.nav().switchTo(WindowNames::mainMenu());
    env.settle();
    QWidget* menu = env.nav().current();
    QVERIFY(qobject_cast<tumalStart*>(menu));
    // the selection panel's controls exist once it has been opened
    if (!menu->findChild<QWidget*>(a.menuButton))
        static_cast<tumalStart*>(menu)->btnRechner->click();
    env.shared.hscDatei = QStringLiteral("ALT.HSC");
    env.shared.modulKennung = a.key;
    env.shared.aufgabenTyp = QStringLiteral("Multi1x1Typ2");   // the selection panel's "OK" needs one
    click(menu, a.menuButton);
    env.settle();
    QVERIFY2(env.platform.messages.empty(), qPrintable(a.menuButton));
    if (a.window.isEmpty()) {
        QCOMPARE(env.nav().currentName(), WindowNames::mainMenu());
        QCOMPARE(env.nav().openTools().size(), 1);
        auto* viewer = qobject_cast<tumalhelp*>(env.nav().openTools().first());
        QVERIFY(viewer);
        QCOMPARE(tumalhelp::hilfeDatei(env.shared.modulKennung), a.helpFile);
        return;
    }
    QCOMPARE(env.nav().currentName(), a.window);
    QCOMPARE(env.shared.hscDatei, a.highscoreFile.isEmpty() ? QStringLiteral("ALT.HSC") : a.highscoreFile);
}

// Every game that keeps highscores has its item in the highscore list's
// menu, and the item chooses its file.
void tst_activitycatalogue::highscoreListHasItsItem()
{
    FETCH_LINE(a);
    QCOMPARE(a.highscoreItem.control.isEmpty(), a.highscoreFile.isEmpty());
    if (a.highscoreFile.isEmpty())
        return;
    TestEnv env;
    hscTumal w(env.shared);
    auto* item = control<QAction>(&w, a.highscoreItem.control);
    QVERIFY2(item, qPrintable(a.highscoreItem.control));
    QCOMPARE(item->text(), a.highscoreItem.text);
    env.shared.hscDatei.clear();
    item->trigger();
    QCOMPARE(env.shared.hscDatei, a.highscoreFile);
}

// Every help text has its item in the help viewer's menu, and the item shows
// what the viewer shows when it opens over the activity.
void tst_activitycatalogue::helpViewerHasItsItem()
{
    FETCH_LINE(a);
    TestEnv env;
    QVERIFY2(!a.helpItem.control.isEmpty(), qPrintable(a.key));
    env.shared.modulKennung = a.key;
    tumalhelp overActivity(env.shared);
    const QString expected = control<QPlainTextEdit>(&overActivity, QStringLiteral("hilfe"))->toPlainText();
    QVERIFY(!expected.isEmpty());
    QVERIFY(expected != tumalhelp::keineHilfe());

    env.shared.modulKennung.clear();
    tumalhelp w(env.shared);
    auto* item = control<QAction>(&w, a.helpItem.control);
    QVERIFY2(item, qPrintable(a.helpItem.control));
    QCOMPARE(item->text(), a.helpItem.text);
    item->trigger();
    QCOMPARE(control<QPlainTextEdit>(&w, QStringLiteral("hilfe"))->toPlainText(), expected);
}

// The two menus list the catalogue's items in the order of their places
// (the help viewer's own topic "Protokolle" at its place between them).
void tst_activitycatalogue::menusFollowThePlaces()
{
    TestEnv env;
    const auto controls = [](ActivityMenuItem Activity::*menu) {
        QStringList names;
        for (const Activity* a : ActivityCatalogue::inMenu(menu))
            names << (a->*menu).control;
        return names;
    };
    const auto items = [](QWidget* w, const char* menu) {
        QStringList names;
        for (const QAction* a : control<QMenu>(w, QLatin1String(menu))->actions())
            names << a->objectName();
        return names;
    };
    hscTumal liste(env.shared);
    QCOMPARE(items(&liste, "HMauswahl"), controls(&Activity::highscoreItem));
    tumalhelp hilfe(env.shared);
    QStringList themen = items(&hilfe, "HMwahl");
    QCOMPARE(themen.indexOf(QStringLiteral("UMprotokolle")), 8);
    themen.removeOne(QStringLiteral("UMprotokolle"));
    QCOMPARE(themen, controls(&Activity::helpItem));
}

void tst_activitycatalogue::placesInAMenuAreDistinct()
{
    for (ActivityMenuItem Activity::*menu : {&Activity::highscoreItem, &Activity::helpItem}) {
        QList<int> places;
        for (const Activity* a : ActivityCatalogue::inMenu(menu)) {
            const int place = (a->*menu).place;
            QVERIFY2(place > 0 && !places.contains(place), qPrintable(a->key));
            places.append(place);
        }
        QVERIFY(!places.isEmpty());
    }
}

// The registry's side: a game window that the program registers without a
// line would have no help, no highscore item and no way back from the safe.
void tst_activitycatalogue::everyRegisteredGameHasALine()
{
    TestEnv env;
    registerWindows(env.nav());
    env.shared.aufgabenTyp = QStringLiteral("Multi1x1Typ2");
    int games = 0;
    for (const QString& name : env.nav().names()) {
        std::unique_ptr<QWidget> w(env.nav().create(name));
        QVERIFY(w);
        QCOMPARE(w->objectName(), name);   // registered under its own name
        auto* game = qobject_cast<GameWindow*>(w.get());
        if (!game)
            continue;
        ++games;
        const Activity* a = ActivityCatalogue::byKey(game->activityKey());
        QVERIFY2(a, qPrintable(name));
        QCOMPARE(a->window, name);
    }
    QVERIFY(games > 0);
}

void tst_activitycatalogue::unknownKeys()
{
    QVERIFY(!ActivityCatalogue::byKey(QString()));
    QVERIFY(!ActivityCatalogue::byKey(QStringLiteral("Elefanten")));   // keys are exact
    QCOMPARE(ActivityCatalogue::helpFile(QStringLiteral("protokolle")), QString());
    QCOMPARE(ActivityCatalogue::window(QStringLiteral("")), QString());
    QVERIFY(!ActivityCatalogue::byMenuButton(QString()));
    QVERIFY(!ActivityCatalogue::byMenuButton(QStringLiteral("btnHighscore")));   // a tool, no activity
}

QTEST_MAIN(tst_activitycatalogue)
#include "tst_activitycatalogue.moc"
