// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "TestSupport.h"
#include "Ui.h"
#include "tumalhelp.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

namespace {

// Checks the help window by what ends up in its text field. Where the exact text matters, a test
// writes files with known bytes into a temporary data folder, sets shared.modulKennung, constructs
// the window and reads the field back. The key has to be set before construction, because the text
// is expected to be there as soon as the constructor returns. From then on the menu items switch
// the text, and the key stays as it was. One last test reads the data behind TestEnv instead of
// files of its own.
const QStringList helpFiles = {
    QStringLiteral("rechner.txt"), QStringLiteral("elefant.txt"), QStringLiteral("affen.txt"),
    QStringLiteral("t_wald.txt"),  QStringLiteral("memory.txt"),  QStringLiteral("tresor.txt"),
    QStringLiteral("auswahl.txt"), QStringLiteral("editor.txt"),  QStringLiteral("protok.txt"),
    QStringLiteral("uebung.txt"),
};

// A data folder of our own, so that the bytes of every help file are known.
struct HelpEnv {
    // The order of these members matters: they are initialised from top to bottom, and shared
    // takes the platform and the paths of both folders. Destruction runs the other way, so the
    // folders are removed only after shared is gone.
    ScriptedPlatform platform;
    QTemporaryDir dataDir;
    QTemporaryDir userDir;
    Shared shared{platform, dataDir.path(), userDir.path()};

    // Returns void because QVERIFY and QCOMPARE leave the function with a plain return. Writing
    // the same name again replaces the old content.
    void write(const QString& name, const QByteArray& bytes)
    {
        QFile f(QDir(dataDir.path()).filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(bytes), bytes.size());
    }
    void writeAllTopics()
    {
        for (const QString& name : helpFiles)
            write(name, "Hilfe: " + name.toLatin1() + "\r\nZweite Zeile\r\n");
    }
};

// The text expected for a file from writeAllTopics(). The CR LF in the middle becomes one line
// break. At the end the LF is the last byte, which is not shown, and the CR left before it must
// not show up either.
QString shown(const QString& file)
{
    return QStringLiteral("Hilfe: ") + file + QStringLiteral("\nZweite Zeile");
}

// Reads the widget itself, found by its object name, so the tests compare what the user sees.
// toPlainText() separates the lines with \n.
QString text(tumalhelp& w)
{
    return control<QPlainTextEdit>(&w, QStringLiteral("hilfe"))->toPlainText();
}

} // namespace

// Qt Test runs a slot ending in _data first and then calls the slot of the same name once for each
// row. Every other private slot is a test of its own.
class tst_tumalhelp : public QObject {
    Q_OBJECT
private slots:
    void window();
    void opensOnTheActivitysText_data();
    void opensOnTheActivitysText();
    void menuItemsInTheirOrder();
    void menuItemReplacesTheWholeText_data();
    void menuItemReplacesTheWholeText();
    void showsEveryByteButTheLast();
    void missingOrEmptyFile_data();
    void missingOrEmptyFile();
    void fileNameWithoutRegardToCase();
    void beendenEmptiesAndCloses();
    void shippedHelpTextLoads();
};

void tst_tumalhelp::window()
{
    HelpEnv env;
    tumalhelp w(env.shared);
    QCOMPARE(w.windowTitle(), QStringLiteral("Hilfe zu KARUBO Tumal"));
    QCOMPARE(w.size(), QSize(tw(7575), tw(6405)));
    QVERIFY(w.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(w.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    const QColor lightGrey(0xC0, 0xC0, 0xC0);
    QCOMPARE(w.palette().color(QPalette::Window), lightGrey);
    auto* hilfe = control<QPlainTextEdit>(&w, QStringLiteral("hilfe"));
    // A QPlainTextEdit paints its text area on the viewport, so the grey has to be looked up there
    // and not only on the window.
    QCOMPARE(hilfe->viewport()->palette().color(QPalette::Base), lightGrey);
    QCOMPARE(hilfe->font().family(), QStringLiteral("MS Sans Serif"));
    QVERIFY(hilfe->isReadOnly());
    QCOMPARE(hilfe->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY(hilfe->font().bold());
    QCOMPARE(hilfe->font().pointSizeF(), 8.25);
    auto* btnEnde = control<QPushButton>(&w, QStringLiteral("btnEnde"));
    QCOMPARE(btnEnde->text(), QStringLiteral("&Hilfe beenden"));
    // QRect::bottom() is y + height - 1, hence the + 1. Together the two checks say that the
    // button starts right under the text and ends at the lower edge of the window, with no gap or
    // overlap.
    QCOMPARE(hilfe->geometry().bottom() + 1, btnEnde->y());
    QCOMPARE(btnEnde->geometry().bottom() + 1, w.height());
    QCOMPARE(control<QMenu>(&w, QStringLiteral("HMwahl"))->title(),
             QStringLiteral("Hilfe&thema auswählen"));
}

void tst_tumalhelp::opensOnTheActivitysText_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("file");
    QTest::newRow("calculator") << "rechner2" << "rechner.txt";
    QTest::newRow("elephants") << "elefanten" << "elefant.txt";
    QTest::newRow("monkeys") << "affen" << "affen.txt";
    QTest::newRow("divisors") << "teiler" << "t_wald.txt";
    QTest::newRow("memory") << "memo" << "memory.txt";
    QTest::newRow("safe") << "tresor" << "tresor.txt";
    QTest::newRow("task types") << "auswahlhilfe" << "auswahl.txt";
    QTest::newRow("task editor") << "editor" << "editor.txt";
    QTest::newRow("tests and exercises") << "testuebung" << "uebung.txt";
    // An empty file name means that no topic is chosen and the field stays empty. This differs
    // from a known topic whose file is missing, which shows the keineHilfe() sentence.
    QTest::newRow("main menu at start: empty key") << "" << "";
    QTest::newRow("unknown key") << "irgendwas" << "";
    // protok.txt does exist in this test, so the empty result comes from the key having no file
    // and not from a missing one.
    QTest::newRow("protocols only through the menu") << "protok" << "";
    QTest::newRow("keys are exact: other case") << "Rechner2" << "";
}

void tst_tumalhelp::opensOnTheActivitysText()
{
    QFETCH(QString, key);
    QFETCH(QString, file);
    HelpEnv env;
    env.writeAllTopics();
    env.shared.modulKennung = key;
    tumalhelp w(env.shared);
    QCOMPARE(tumalhelp::hilfeDatei(key), file);
    QCOMPARE(text(w), file.isEmpty() ? QString() : shown(file));
    // Opening the help must leave the caller's key alone.
    QCOMPARE(env.shared.modulKennung, key);
}

// The ten topics stand first, in this order (an activity added later
// follows them).
void tst_tumalhelp::menuItemsInTheirOrder()
{
    HelpEnv env;
    tumalhelp w(env.shared);
    QStringList items;
    for (const QAction* a : control<QMenu>(&w, QStringLiteral("HMwahl"))->actions())
        items << a->objectName();
    // mid(0, 10) cuts off whatever follows, so further items do not break the test, but one
    // inserted among the ten does.
    QCOMPARE(items.mid(0, 10), (QStringList{QStringLiteral("UM1x1"), QStringLiteral("UMelefanten"),
                                 QStringLiteral("UMaffen"), QStringLiteral("UMTeilerwald"),
                                 QStringLiteral("UMmemory"), QStringLiteral("UMtresor"),
                                 QStringLiteral("UMTyp"), QStringLiteral("UMeditor"),
                                 QStringLiteral("UMprotokolle"), QStringLiteral("UMTest")}));
}

void tst_tumalhelp::menuItemReplacesTheWholeText_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("file");
    QTest::newRow("calculator") << "UM1x1" << "1x1 / 1:1 - Rechner" << "rechner.txt";
    QTest::newRow("elephants") << "UMelefanten" << "Elefanten füttern" << "elefant.txt";
    QTest::newRow("monkeys") << "UMaffen" << "Affen füttern" << "affen.txt";
    QTest::newRow("divisors") << "UMTeilerwald" << "Im Teilerwald" << "t_wald.txt";
    QTest::newRow("memory") << "UMmemory" << "Memory" << "memory.txt";
    QTest::newRow("safe") << "UMtresor" << "Tresor knacken" << "tresor.txt";
    QTest::newRow("task types") << "UMTyp" << "Aufgabentypen auswählen" << "auswahl.txt";
    QTest::newRow("task editor") << "UMeditor" << "Aufgabeneditor" << "editor.txt";
    QTest::newRow("protocols") << "UMprotokolle" << "Protokolle" << "protok.txt";
    QTest::newRow("tests and exercises") << "UMTest" << "Tests und Übungen" << "uebung.txt";
}

void tst_tumalhelp::menuItemReplacesTheWholeText()
{
    QFETCH(QString, item);
    QFETCH(QString, caption);
    QFETCH(QString, file);
    HelpEnv env;
    env.writeAllTopics();
    // A long text first, so that a text that is only partly replaced shows.
    env.write(QStringLiteral("memory.txt"), QByteArray(5000, 'm') + "\r\n");
    env.shared.modulKennung = QStringLiteral("memo");
    tumalhelp w(env.shared);
    // Makes sure the long text is really there before the switch. In the calculator row 5000
    // characters then have to give way to 31, and any rest of the old text would fail the
    // comparison.
    QCOMPARE(text(w).size(), 5000);

    auto* a = control<QAction>(&w, item);
    QVERIFY(a);
    QCOMPARE(a->text(), caption);
    a->trigger();
    // The memory row picks the topic that is already open. Its file holds the long text written
    // above, so it must come out unchanged, neither emptied nor doubled.
    QCOMPARE(text(w), file == QStringLiteral("memory.txt") ? QString(5000, QLatin1Char('m'))
                                                           : shown(file));
    QCOMPARE(env.shared.modulKennung, QStringLiteral("memo"));
}

void tst_tumalhelp::showsEveryByteButTheLast()
{
    HelpEnv env;
    // 999 times "ä" in Windows-1252, then one more byte that is not shown.
    env.write(QStringLiteral("rechner.txt"), QByteArray(999, '\xe4') + "Z");
    env.shared.modulKennung = QStringLiteral("rechner2");
    tumalhelp w(env.shared);
    // The file has 1000 bytes and 999 characters are expected: one character for each byte, less
    // the final Z. Read as UTF-8, these bytes would be invalid and would not give "ä".
    QCOMPARE(text(w), QString(999, QChar(0xe4)));

    // CR LF are line breaks; the last byte goes whatever it is.
    env.write(QStringLiteral("affen.txt"), "Erste\r\n\r\nDritte Zeile \x80 5!");
    // affen.txt was written after the window was constructed, so this also shows that a menu item
    // reads its file when it is triggered.
    control<QAction>(&w, QStringLiteral("UMaffen"))->trigger();
    // Byte 0x80 is the euro sign in Windows-1252 but a control character in Latin-1, so this tells
    // the two encodings apart. The blank after \x80 also ends the escape, which would otherwise
    // take in the 5.
    QCOMPARE(text(w), QStringLiteral("Erste\n\nDritte Zeile € 5"));
    // Three blocks: "Erste", the empty line and the third line. A CR counted as a break of its own
    // would give more.
    QCOMPARE(control<QPlainTextEdit>(&w, QStringLiteral("hilfe"))->document()->blockCount(), 3);
}

void tst_tumalhelp::missingOrEmptyFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Both of the first two rows have no bytes; only this flag separates a file that is absent
    // from one that is empty.
    QTest::addColumn<bool>("exists");
    QTest::newRow("missing file") << QByteArray() << false;
    QTest::newRow("empty file") << QByteArray() << true;
    // Once the last byte is dropped nothing is left, so this has to end like the empty file.
    QTest::newRow("a single byte, which is not shown") << QByteArray("\n") << true;
}

void tst_tumalhelp::missingOrEmptyFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, exists);
    HelpEnv env;
    if (exists)
        env.write(QStringLiteral("tresor.txt"), bytes);
    env.shared.modulKennung = QStringLiteral("tresor");
    tumalhelp w(env.shared);
    QCOMPARE(text(w), tumalhelp::keineHilfe());
    QCOMPARE(tumalhelp::keineHilfe(),
             QStringLiteral("Zu diesem Thema gibt es leider noch keine Hilfe."));
}

void tst_tumalhelp::fileNameWithoutRegardToCase()
{
    HelpEnv env;
    // The key "teiler" leads to "t_wald.txt", which differs in case from the name on disk. On a
    // case-sensitive file system a plain open would not find it.
    env.write(QStringLiteral("T_Wald.TXT"), "Teiler\r\n");
    env.shared.modulKennung = QStringLiteral("teiler");
    tumalhelp w(env.shared);
    QCOMPARE(text(w), QStringLiteral("Teiler"));
}

void tst_tumalhelp::beendenEmptiesAndCloses()
{
    HelpEnv env;
    env.writeAllTopics();
    env.shared.modulKennung = QStringLiteral("editor");
    tumalhelp w(env.shared);
    // Without show() the window would be invisible from the start and the isVisible() check below
    // would prove nothing.
    w.show();
    QCOMPARE(text(w), shown(QStringLiteral("editor.txt")));
    click(&w, QStringLiteral("btnEnde"));
    QVERIFY(!w.isVisible());
    // The window is a local object, so its field can still be read after closing.
    QCOMPARE(text(w), QString());
}

void tst_tumalhelp::shippedHelpTextLoads()
{
    TestEnv env;
    env.shared.modulKennung = QStringLiteral("elefanten");
    tumalhelp w(env.shared);
    // The wording is not known here, so only loose checks follow: a real text instead of the
    // fallback sentence, of some length, with no CR left over.
    const QString t = text(w);
    QVERIFY(t != tumalhelp::keineHilfe());
    QVERIFY(t.size() > 100);
    QVERIFY(!t.contains(QLatin1Char('\r')));
}

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included after it.
QTEST_MAIN(tst_tumalhelp)
#include "tst_tumalhelp.moc"
