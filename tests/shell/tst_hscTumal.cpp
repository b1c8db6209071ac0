// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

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

// Builds one 12-byte record: the name filled up with blanks to ten bytes, then the score as two
// bytes, low byte first. A score of 420 is 0x01A4 and becomes A4 01; -3 becomes FD FF. A name
// longer than ten bytes is not cut, so its record would grow and shift the ones behind it.
QByteArray rec(const QByteArray& name, qint16 score)
{
    QByteArray r = name + QByteArray(10 - name.size(), ' ');
    r.append(char(quint16(score) & 0xff));
    r.append(char(quint16(score) >> 8));
    return r;
}

// The check macros leave only this helper when they fail, which is why it returns nothing; the
// calling test runs on but counts as failed. The file is closed on return, so the data is on disk
// before a window reads it.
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

// Returns the label texts, not numbers, so that a row not yet filled ("") can be told from a shown
// score of "0".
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

// Each test makes its own TestEnv and then a window on its shared state; the window is declared
// second and so is destroyed first. The path under test is: a menu item stores a file name in
// hscDatei and enables the button, a click on the button fills the eight rows from that file and
// disables it again. Score files therefore have to be in place before the click.
class tst_hscTumal : public QObject {
    Q_OBJECT
private slots:
    void opensWithTheButtonDisabledAndRowsEmpty();
    void shortNameStandsInTheMiddle();
    void menuItemsInTheirOrder();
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
    // Before the first click the scores are empty too; "0" appears only once a file has been
    // shown.
    QCOMPARE(names(w), QStringList(8, QString()));
    QCOMPARE(scores(w), QStringList(8, QString()));
    QCOMPARE(control<QMenu>(&w, QStringLiteral("HMauswahl"))->title(),
             QStringLiteral("&Highscore auswählen"));

    // The rows stand 480 twips apart inside the black box.
    auto* first = control<QLabel>(&w, QStringLiteral("LabelSpielerName(0)"));
    auto* last = control<QLabel>(&w, QStringLiteral("LabelSpielerName(7)"));
    QCOMPARE(last->y() - first->y(), 7 * tw(480));
    auto* board = control<QFrame>(&w, QStringLiteral("Picture1"));
    QCOMPARE(first->parentWidget(), board);
    QCOMPARE(board->palette().color(QPalette::Window), QColor(Qt::black));

    // Both buttons at the top, each half the window wide.
    auto* anzeige = control<QPushButton>(&w, QStringLiteral("btnHighscoreAnzeige"));
    auto* ende = control<QPushButton>(&w, QStringLiteral("btnHighscoreEnde"));
    QCOMPARE(anzeige->x(), 0);
    QCOMPARE(anzeige->y(), ende->y());
    // QRect::right() is the last column inside the button, hence the - 1: in a window 300 wide it
    // is 299.
    QCOMPARE(ende->geometry().right(), w.width() - 1);
    // An odd width cannot be halved evenly: 353 gives 176 and 177.
    QVERIFY(qAbs(anzeige->width() - ende->width()) <= 1);
    QVERIFY(board->y() > anzeige->geometry().bottom());

    // Every row: bordered labels in yellow, bold "MS Sans Serif" 13.5; the
    // name centred, the score aligned right.
    for (int i = 0; i < 8; ++i) {
        // std::pair deduces const char* for both names although the literals differ in length, so
        // the two pairs have one type, as the braced list needs.
        for (const auto& [array, align] : {std::pair{"LabelSpielerName", Qt::AlignHCenter},
                                           std::pair{"LabelPunkte", Qt::AlignRight}}) {
            auto* l = control<QLabel>(&w, arrayName(QLatin1String(array), i));
            QCOMPARE(l->parentWidget(), board);
            QCOMPARE(l->font().family(), QStringLiteral("MS Sans Serif"));
            QCOMPARE(l->font().pointSizeF(), 13.5);
            QVERIFY(l->font().bold());
            QCOMPARE(l->palette().color(QPalette::WindowText), QColor(Qt::yellow));
            QCOMPARE(l->frameShape(), QFrame::Box);
            // Tests the horizontal flag alone, since alignment() may carry a vertical flag as
            // well.
            QVERIFY(l->alignment() & align);
            // Plain text keeps Qt from reading a stored name as markup.
            QCOMPARE(l->textFormat(), Qt::PlainText);
        }
    }
}

// A short name keeps its trailing blanks as stored and still stands in the
// middle of its label.
void tst_hscTumal::shortNameStandsInTheMiddle()
{
    TestEnv env;
    writeAll(QDir(env.userDir.path()).filePath(QStringLiteral("MEMORY.HSC")), rec("TIM", 80));
    hscTumal w(env.shared);
    menuItem(w, QStringLiteral("UMmemory"))->trigger();
    click(&w, QStringLiteral("btnHighscoreAnzeige"));
    auto* l = control<QLabel>(&w, QStringLiteral("LabelSpielerName(0)"));
    QCOMPARE(l->text(), QStringLiteral("TIM       "));

    // grab() renders the label without the window being shown.
    const QImage img = l->grab().toImage();
    // Start values the wrong way round: if no ink is found, right stays -1 and the check after the
    // loop fails.
    int left = img.width(), right = -1;
    // Three pixels are skipped on each side so that the box frame does not count as ink. Yellow
    // text is high in both red and green, so blue is not looked at.
    for (int y = 3; y < img.height() - 3; ++y)
        for (int x = 3; x < img.width() - 3; ++x)
            if (qRed(img.pixel(x, y)) > 128 && qGreen(img.pixel(x, y)) > 128) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
    QVERIFY(right > left);
    // If the seven trailing blanks took part in the centring, blanks 4 pixels wide would push the
    // ink 14 pixels to the left, far beyond the 3 allowed here.
    QVERIFY2(qAbs((left + right) / 2 - img.width() / 2) <= 3,
             qPrintable(QStringLiteral("ink from %1 to %2 of %3").arg(left).arg(right).arg(img.width())));
}

// The six games stand first, in this order (a game added later follows them).
void tst_hscTumal::menuItemsInTheirOrder()
{
    TestEnv env;
    hscTumal w(env.shared);
    QStringList items;
    for (const QAction* a : control<QMenu>(&w, QStringLiteral("HMauswahl"))->actions())
        items << a->objectName();
    // With fewer than six items mid() returns a shorter list, and the comparison fails.
    QCOMPARE(items.mid(0, 6), (QStringList{QStringLiteral("UMelefant"), QStringLiteral("UMaffen"),
                                 QStringLiteral("UMteiler"), QStringLiteral("UMrechner"),
                                 QStringLiteral("UMmemory"), QStringLiteral("UMtresor")}));
}

// Qt Test finds this table by the _data suffix and runs menuItemChoosesTheFile once per row; the
// column names must match those in QFETCH.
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
    // The name is set by the menu item alone, without a click, and holds no directory.
    QCOMPARE(env.shared.hscDatei, file);
    QVERIFY(control<QPushButton>(&w, QStringLiteral("btnHighscoreAnzeige"))->isEnabled());
}

void tst_hscTumal::showsTheRowsAndDisablesTheButton()
{
    TestEnv env;
    // \xd6 is Ö as a single Latin-1 byte, so JÖRG takes four of the ten bytes. The third record
    // has a name of blanks only.
    writeAll(QDir(env.userDir.path()).filePath(QStringLiteral("AFFEN.HSC")),
             rec("J\xd6RG", 420) + rec("LISA", 7) + rec("", -3));
    hscTumal w(env.shared);
    menuItem(w, QStringLiteral("UMaffen"))->trigger();
    click(&w, QStringLiteral("btnHighscoreAnzeige"));

    // The third row shows its ten stored blanks, while rows without a record stay truly empty.
    QCOMPARE(names(w), (QStringList{QStringLiteral("JÖRG      "), QStringLiteral("LISA      "),
                                    QStringLiteral("          "), QString(), QString(),
                                    QString(), QString(), QString()}));
    // The score is read as signed: FD FF has to give -3, not 65533. Rows without a record show 0.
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
    // No file was written beforehand, so choosing and showing the game must have created this
    // empty one.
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
    // The first click disabled the button; choosing an item enables it for the second.
    menuItem(w, QStringLiteral("UMtresor"))->trigger();
    click(&w, QStringLiteral("btnHighscoreAnzeige"));
    // The name entered as "Tim" comes back in capitals. The other rows hold ten blanks, unlike the
    // empty strings of a game with an empty file.
    QCOMPARE(names(w), (QStringList{QStringLiteral("TIM       ")} + QStringList(7, QStringLiteral("          "))));
    QCOMPARE(scores(w), (QStringList{QStringLiteral("9")} + QStringList(7, QStringLiteral("0"))));
    QCOMPARE(env.shared.hscDatei, QStringLiteral("TRESOR.HSC"));
}

void tst_hscTumal::beendenCloses()
{
    TestEnv env;
    hscTumal w(env.shared);
    // Without show() the window would be invisible from the start, and the last check would pass
    // even if the button did nothing.
    w.show();
    QVERIFY(w.isVisible());
    // The window lives on the stack, so closing it must not delete it.
    click(&w, QStringLiteral("btnHighscoreEnde"));
    QVERIFY(!w.isVisible());
}

// Supplies main() with the application object that widgets need; the moc include below is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(tst_hscTumal)
#include "tst_hscTumal.moc"
