#include "Highscore.h"
#include "TestSupport.h"
#include "Ui.h"
#include "hscTumal.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

namespace {

QByteArray rec(const QByteArray& name, qint16 score)
{
    QByteArray r = name + QByteArray(10 - name.size(), ' ');
    r.append(char(quint16(score) & 0xff));
    r.append(char(quint16(score) >> 8));
    return r;
}

void writeAll(const QString& path, const QByteArray& data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(data), data.size());
}

QStringList names(hscTumal& w)
{
    QStringList out;
    for (int i = 0; i < 8; ++i)
        out << control<QLabel>(&w, arrayName(QStringLiteral("LabelSpielerName"), i))->text();
    return out;
}

QStringList scores(hscTumal& w)
{
    QStringList out;
    for (int i = 0; i < 8; ++i)
        out << control<QLabel>(&w, arrayName(QStringLiteral("LabelPunkte"), i))->text();
    return out;
}

QAction* menuItem(hscTumal& w, const QString& name)
{
    return control<QAction>(&w, name);
}

} // namespace

class tst_hscTumal : public QObject {
    Q_OBJECT
private slots:
    void opensWithTheButtonDisabledAndRowsEmpty();
    void menuItemChoosesTheFile_data();
    void menuItemChoosesTheFile();
    void showsTheRowsAndDisablesTheButton();
    void neverPlayedGameShowsEightEmptyRows();
    void anotherGameReplacesAllRows();
    void beendenCloses();
};

void tst_hscTumal::opensWithTheButtonDisabledAndRowsEmpty()
{
    TestEnv env;
    hscTumal w(env.shared);
    QCOMPARE(w.windowTitle(), QStringLiteral("DIE BESTEN"));
    QCOMPARE(w.size(), QSize(tw(5295), tw(6090)));
    QVERIFY(!(w.windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!control<QPushButton>(&w, QStringLiteral("btnHighscoreAnzeige"))->isEnabled());
    QCOMPARE(control<QPushButton>(&w, QStringLiteral("btnHighscoreAnzeige"))->text(),
             QStringLiteral("&Highscore anzeigen"));
    QCOMPARE(control<QPushButton>(&w, QStringLiteral("btnHighscoreEnde"))->text(),
             QStringLiteral("&beenden"));
    QCOMPARE(names(w), QStringList(8, QString()));
    QCOMPARE(scores(w), QStringList(8, QString()));
    QCOMPARE(control<QMenu>(&w, QStringLiteral("HMauswahl"))->title(),
             QStringLiteral("&Highscore auswählen"));

    // The rows stand 480 twips apart inside the black box.
    auto* first = control<QLabel>(&w, QStringLiteral("LabelSpielerName(0)"));
    auto* last = control<QLabel>(&w, QStringLiteral("LabelSpielerName(7)"));
    QCOMPARE(last->y() - first->y(), 7 * tw(480));
    QCOMPARE(first->parentWidget(), control<QFrame>(&w, QStringLiteral("Picture1")));
}

void tst_hscTumal::menuItemChoosesTheFile_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("file");
    QTest::newRow("elephants") << "UMelefant" << "Elefanten füttern" << "ELEFANT.HSC";
    QTest::newRow("monkeys") << "UMaffen" << "Affen füttern" << "AFFEN.HSC";
    QTest::newRow("divisors") << "UMteiler" << "Im Teilerwald" << "TEILER.HSC";
    QTest::newRow("calculator") << "UMrechner" << "1x1 Rechner" << "RECHNER.HSC";
    QTest::newRow("memory") << "UMmemory" << "Memory" << "MEMORY.HSC";
    QTest::newRow("safe") << "UMtresor" << "Tresor knacken" << "TRESOR.HSC";
}

void tst_hscTumal::menuItemChoosesTheFile()
{
    QFETCH(QString, item);
    QFETCH(QString, text);
    QFETCH(QString, file);
    TestEnv env;
    hscTumal w(env.shared);
    QAction* a = menuItem(w, item);
    QVERIFY(a);
    QCOMPARE(a->text(), text);
    a->trigger();
    QCOMPARE(env.shared.hscDatei, file);
    QVERIFY(control<QPushButton>(&w, QStringLiteral("btnHighscoreAnzeige"))->isEnabled());
}

void tst_hscTumal::showsTheRowsAndDisablesTheButton()
{
    TestEnv env;
    writeAll(QDir(env.userDir.path()).filePath(QStringLiteral("AFFEN.HSC")),
             rec("J\xd6RG", 420) + rec("LISA", 7) + rec("", -3));
    hscTumal w(env.shared);
    menuItem(w, QStringLiteral("UMaffen"))->trigger();
    click(&w, QStringLiteral("btnHighscoreAnzeige"));

    QCOMPARE(names(w), (QStringList{QStringLiteral("JÖRG      "), QStringLiteral("LISA      "),
                                    QStringLiteral("          "), QString(), QString(),
                                    QString(), QString(), QString()}));
    QCOMPARE(scores(w), (QStringList{QStringLiteral("420"), QStringLiteral("7"),
                                     QStringLiteral("-3"), QStringLiteral("0"),
                                     QStringLiteral("0"), QStringLiteral("0"),
                                     QStringLiteral("0"), QStringLiteral("0")}));
    QVERIFY(!control<QPushButton>(&w, QStringLiteral("btnHighscoreAnzeige"))->isEnabled());
    QCOMPARE(w.windowTitle(), QStringLiteral("DIE BESTEN"));
}

void tst_hscTumal::neverPlayedGameShowsEightEmptyRows()
{
    TestEnv env;
    hscTumal w(env.shared);
    menuItem(w, QStringLiteral("UMteiler"))->trigger();
    click(&w, QStringLiteral("btnHighscoreAnzeige"));
    const QFileInfo created(QDir(env.userDir.path()).filePath(QStringLiteral("TEILER.HSC")));
    QVERIFY(created.isFile());
    QCOMPARE(created.size(), 0);
    QCOMPARE(names(w), QStringList(8, QString()));
    QCOMPARE(scores(w), QStringList(8, QStringLiteral("0")));
}

void tst_hscTumal::anotherGameReplacesAllRows()
{
    TestEnv env;
    QByteArray eight;
    for (int i = 0; i < 8; ++i)
        eight += rec("E" + QByteArray::number(i), qint16(100 - i));
    writeAll(QDir(env.userDir.path()).filePath(QStringLiteral("ELEFANT.HSC")), eight);
    QVERIFY(highscoreEintragen(env.shared.userFile(QStringLiteral("TRESOR.HSC")),
                               QStringLiteral("Tim"), 9));

    hscTumal w(env.shared);
    menuItem(w, QStringLiteral("UMelefant"))->trigger();
    click(&w, QStringLiteral("btnHighscoreAnzeige"));
    QCOMPARE(scores(w).last(), QStringLiteral("93"));
    menuItem(w, QStringLiteral("UMtresor"))->trigger();
    click(&w, QStringLiteral("btnHighscoreAnzeige"));
    QCOMPARE(names(w), (QStringList{QStringLiteral("TIM       ")} + QStringList(7, QStringLiteral("          "))));
    QCOMPARE(scores(w), (QStringList{QStringLiteral("9")} + QStringList(7, QStringLiteral("0"))));
    QCOMPARE(env.shared.hscDatei, QStringLiteral("TRESOR.HSC"));
}

void tst_hscTumal::beendenCloses()
{
    TestEnv env;
    hscTumal w(env.shared);
    w.show();
    QVERIFY(w.isVisible());
    click(&w, QStringLiteral("btnHighscoreEnde"));
    QVERIFY(!w.isVisible());
}

QTEST_MAIN(tst_hscTumal)
#include "tst_hscTumal.moc"
