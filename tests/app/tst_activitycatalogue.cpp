// The activity catalogue against the program: every line names what the
// program really has, and a line marked built has its window registered.

#include "ActivityCatalogue.h"
#include "TestSupport.h"
#include "WindowRegistry.h"
#include "tumalStart.h"

#include <QFileInfo>

class tst_activitycatalogue : public QObject {
    Q_OBJECT
private slots:
    void everyActivityOnce();
    void entry_data();
    void entry();
    void unknownKeys();
};

void tst_activitycatalogue::everyActivityOnce()
{
    QStringList keys;
    for (const Activity& a : ActivityCatalogue::all())
        keys << a.key;
    const QStringList expected = {QStringLiteral("elefanten"), QStringLiteral("affen"),
                                  QStringLiteral("memo"),      QStringLiteral("teiler"),
                                  QStringLiteral("rechner2"),  QStringLiteral("testuebung"),
                                  QStringLiteral("editor"),    QStringLiteral("tresor"),
                                  QStringLiteral("auswahlhilfe")};
    QCOMPARE(keys, expected);
}

void tst_activitycatalogue::entry_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("highscoreFile");
    QTest::addColumn<QString>("helpFile");
    QTest::addColumn<QString>("menuButton");
    auto row = [](const char* key, const char* window, const char* hsc, const char* help,
                  const char* button) {
        QTest::newRow(key) << QString::fromLatin1(key) << QString::fromLatin1(window)
                           << QString::fromLatin1(hsc) << QString::fromLatin1(help)
                           << QString::fromLatin1(button);
    };
    row("elefanten", "elefanten", "ELEFANT.HSC", "elefant.txt", "btnElefant");
    row("affen", "Affen2", "AFFEN.HSC", "affen.txt", "btnAffen");
    row("memo", "mathememory", "MEMORY.HSC", "memory.txt", "btnMemory");
    row("teiler", "teilerSuchen", "TEILER.HSC", "t_wald.txt", "btnTeilerwald");
    row("rechner2", "rechner2", "RECHNER.HSC", "rechner.txt", "cmdAuswahlOK");
    row("testuebung", "rechnen", "", "uebung.txt", "btnTest");
    row("editor", "Aufgabeneditor", "", "editor.txt", "btnAufgabenEditor");
    row("tresor", "Tresor", "TRESOR.HSC", "tresor.txt", "");
    row("auswahlhilfe", "", "", "auswahl.txt", "btnAuswahlHilfe");
}

void tst_activitycatalogue::entry()
{
    QFETCH(QString, key);
    QFETCH(QString, window);
    QFETCH(QString, highscoreFile);
    QFETCH(QString, helpFile);
    QFETCH(QString, menuButton);
    const Activity* a = ActivityCatalogue::byKey(key);
    QVERIFY(a);
    QCOMPARE(a->window, window);
    QCOMPARE(a->highscoreFile, highscoreFile);
    QCOMPARE(a->helpFile, helpFile);
    QCOMPARE(a->menuButton, menuButton);

    TestEnv env;
    registerWindows(env.nav());

    // The help text lies in the data folder.
    QVERIFY2(QFileInfo::exists(env.shared.dataFile(helpFile)), qPrintable(helpFile));

    // The main menu has the button that starts it.
    if (!menuButton.isEmpty()) {
        tumalStart menu(env.shared);
        menu.btnRechner->click();   // the selection panel's buttons too
        QVERIFY2(menu.findChild<QWidget*>(menuButton), qPrintable(menuButton));
    }

    // Built means registered, and registered means built: an activity whose
    // window is missing, or one registered but still marked unfinished (the
    // main menu would turn the child away), fails here.
    if (window.isEmpty()) {
        QVERIFY(a->built);
        return;
    }
    QCOMPARE(env.nav().has(window), a->built);
    if (!a->built)
        return;

    // The window loads under its name; a game's load step names its key.
    env.shared.modulKennung = QStringLiteral("vorher");
    std::unique_ptr<QWidget> w(env.nav().create(window));
    QVERIFY(w);
    QCOMPARE(w->objectName(), window);
    if (key != QLatin1String("tresor"))   // the safe keeps its caller's key
        QCOMPARE(env.shared.modulKennung, key);
}

void tst_activitycatalogue::unknownKeys()
{
    QVERIFY(!ActivityCatalogue::byKey(QString()));
    QVERIFY(!ActivityCatalogue::byKey(QStringLiteral("Elefanten")));   // keys are exact
    QCOMPARE(ActivityCatalogue::helpFile(QStringLiteral("protokolle")), QString());
    QCOMPARE(ActivityCatalogue::window(QStringLiteral("")), QString());
}

QTEST_MAIN(tst_activitycatalogue)
#include "tst_activitycatalogue.moc"
