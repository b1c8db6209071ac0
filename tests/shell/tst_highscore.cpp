// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "Highscore.h"
#include "HighscoreBytes.h"
#include "TestSupport.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <functional>
#include <memory>
#include <vector>
#include <random>
#include <sys/resource.h>

namespace {

using HighscoreBytes::file;
using HighscoreBytes::record;

// Gives the bytes of a whole list file: the entries in the order given, then empty rows up to the
// number asked for. liste({}, 7) is thus seven empty rows, which together with one record make the
// full 96 bytes.
QByteArray liste(const QList<std::pair<QByteArray, int>>& entries, int rows = 8)
{
    return file(entries, rows);
}

QByteArray readAll(const QString& path) { return HighscoreBytes::read(path); }

// Returns nothing because QVERIFY and QCOMPARE leave a function with a plain return. A failure in
// here ends only this helper; the test is marked as failed but its next line still runs.
void writeAll(const QString& path, const QByteArray& data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(data), data.size());
}

} // namespace

// The tests that touch the disk work in a temporary folder of their own, so no list is carried
// from one test to the next. The expected bytes are spelled out or computed independently of the
// code that writes the lists.
class tst_highscore : public QObject {
    Q_OBJECT
private slots:
    void firstEntryIntoMissingFile();
    void entering_data();
    void entering();
    void names_data();
    void names();
    void oddFileSizes_data();
    void oddFileSizes();
    void readingTheList();
    void failedWriteKeepsTheOldList();
    void somethingUnreadableInPlaceOfTheFile_data();
    void somethingUnreadableInPlaceOfTheFile();
    void linkToNowhereIsAMissingFile();
    void leftoversOfKilledWritesGoAfterAMinute();
    void bestEightAsTheBubbleSortGives_data();
    void bestEightAsTheBubbleSortGives();
    void sharedServiceWritesToTheUserFolder();
    void twoProgramsEnteringAtOnceKeepBothEntries();
};

void tst_highscore::firstEntryIntoMissingFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ELEFANT.HSC"));
    QVERIFY(highscoreEintragen(path, QStringLiteral("Anna"), 1234));
    // A record is 12 bytes: the name in ten, filled up with blanks, then the score in two, low
    // byte first. 1234 is hex 04D2 and so appears as D2 04. The length is given explicitly, as it
    // must be for data that may contain zero bytes.
    QByteArray expected("ANNA      \xd2\x04", 12);
    // An empty row is ten blanks and the score 0, not twelve zero bytes. Seven of them fill the
    // file up to its fixed eight rows.
    for (int i = 0; i < 7; ++i)
        expected += QByteArray(10, ' ') + QByteArray(2, '\0');
    QCOMPARE(readAll(path), expected);
}

void tst_highscore::entering_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("score");
    QTest::addColumn<QByteArray>("after");

    // A full list from 800 down to 100. The score to beat is 100, held by H.
    const QList<std::pair<QByteArray, int>> full = {{"A", 800}, {"B", 700}, {"C", 600},
                                                    {"D", 500}, {"E", 400}, {"F", 300},
                                                    {"G", 200}, {"H", 100}};
    // The new entry ranks behind older ones with the same score. At 100 it comes ninth, after H,
    // and is cut off; at 101, in the next row, it takes H's place.
    QTest::newRow("new equals the eighth: the new one is dropped")
        << liste(full) << QStringLiteral("neu") << 100 << liste(full);
    QTest::newRow("new above the eighth pushes it out")
        << liste(full) << QStringLiteral("neu") << 101
        << liste({{"A", 800}, {"B", 700}, {"C", 600}, {"D", 500}, {"E", 400}, {"F", 300},
                  {"G", 200}, {"NEU", 101}});
    QTest::newRow("new best goes first")
        << liste(full) << QStringLiteral("neu") << 900
        << liste({{"NEU", 900}, {"A", 800}, {"B", 700}, {"C", 600}, {"D", 500}, {"E", 400},
                  {"F", 300}, {"G", 200}});
    QTest::newRow("equal scores: the older entry stays ahead")
        << liste({{"ALT", 50}, {"X", 20}}) << QStringLiteral("neu") << 50
        << liste({{"ALT", 50}, {"NEU", 50}, {"X", 20}});
    // The seven empty rows in the file count as older entries with 0 points. The new 0 ranks
    // behind all of them, is ninth and drops out.
    QTest::newRow("score 0 into a list with empty rows does not appear")
        << liste({{"ALT", 50}}) << QStringLiteral("neu") << 0 << liste({{"ALT", 50}});
    QTest::newRow("negative score into a full list does not appear")
        << liste({{"ALT", 50}}) << QStringLiteral("neu") << -5 << liste({{"ALT", 50}});
    // A file without records has no empty rows to compete with. The new entry is sorted alone and
    // the rows are filled up afterwards, so even -300 stands above the zeros.
    QTest::newRow("negative score into an empty file stands first")
        << QByteArray() << QStringLiteral("neu") << -300
        << (record("NEU", -300) + liste({}, 7));
    // Again the file holds only two records and no empty rows. -7 goes between -1 and -20, and the
    // five empty rows are added behind them without being sorted in.
    QTest::newRow("negative scores sort below empty rows")
        << (record("M", -1) + record("N", -20)) << QStringLiteral("neu") << -7
        << liste({{"M", -1}, {"NEU", -7}, {"N", -20}});
    // 32767 is the largest score that two signed bytes can hold; it must not wrap round to a
    // negative one.
    QTest::newRow("extremes of 16 bits")
        << QByteArray() << QStringLiteral("max") << 32767
        << liste({{"MAX", 32767}});
    // Old records pass through the same upper-casing as the new name when the list is written, so
    // "klein" changes although only "x" was entered.
    QTest::newRow("stored names are upper-cased again on rewrite")
        << (record("klein", 9)) << QStringLiteral("x") << 1
        << liste({{"KLEIN", 9}, {"X", 1}});
}

void tst_highscore::entering()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, name);
    QFETCH(int, score);
    QFETCH(QByteArray, after);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("AFFEN.HSC"));
    writeAll(path, before);
    // The column is an int for the sake of the table; the list itself takes 16-bit scores, and the
    // values above all fit.
    QVERIFY(highscoreEintragen(path, name, qint16(score)));
    QCOMPARE(readAll(path), after);
}

void tst_highscore::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("stored");

    QTest::newRow("12 characters are cut to 10, upper-cased")
        << QStringLiteral("Maximiliane!") << QByteArray("MAXIMILIAN");
    QTest::newRow("umlauts become capital umlauts")
        << QStringLiteral("jörgäü") << QByteArray("J\xd6RG\xc4\xdc    ");
    // Upper-casing to SS would make the name one byte longer and shift what follows. ß stays the
    // single byte DF instead.
    QTest::newRow("sharp s stays sharp s and keeps the length")
        << QStringLiteral("Strauß") << QByteArray("STRAU\xdf    ");
    QTest::newRow("empty name is 10 blanks") << QString() << QByteArray(10, ' ');
    // The capital Ÿ lies far from ÿ in Unicode but has a place in the Windows-1252 code page, byte
    // 9F. The conversion therefore cannot work on Latin-1 alone.
    QTest::newRow("y with diaeresis has a capital in the code page")
        << QStringLiteral("\u00ff") << QByteArray("\x9f         ");
    // The Unicode capital of the micro sign is the Greek Mu, which the code page lacks. Taking it
    // would store a question mark, so the sign is kept as it is.
    QTest::newRow("micro sign has no capital in the code page and stays")
        << QStringLiteral("\u00b5") << QByteArray("\xb5         ");
    QTest::newRow("character outside the code page becomes ?")
        << QStringLiteral("\u0141ukasz") << QByteArray("?UKASZ    ");
    // In a QString this character takes two 16-bit units. It must still give one question mark and
    // not two, followed by AB.
    QTest::newRow("a character beyond 16 bits is one ?")
        << QStringLiteral("\U0001F600ab") << QByteArray("?AB       ");
    QTest::newRow("euro sign is in the code page")
        << QStringLiteral("\u20ac") << QByteArray("\x80         ");
}

void tst_highscore::names()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, stored);
    // First the conversion alone, then the same bytes as they arrive in a file, so that a failure
    // shows which of the two steps is at fault.
    QCOMPARE(highscoreNamenBytes(name), stored);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("MEMORY.HSC"));
    QVERIFY(highscoreEintragen(path, name, 7));
    QCOMPARE(readAll(path).left(12), record(stored, 7));
}

void tst_highscore::oddFileSizes_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QStringList>("shownBefore");

    // Makes whole records named P0, P1 and so on, with scores that fall by one each time:
    // records(3, 152) holds 152, 151 and 150.
    auto records = [](int count, int firstScore) {
        QByteArray out;
        for (int i = 0; i < count; ++i)
            out += record("P" + QByteArray::number(i), qint16(firstScore - i));
        return out;
    };
    const QByteArray neu = record("NEU", 150);

    QTest::newRow("0 bytes") << QByteArray() << (neu + liste({}, 7))
                             << QStringList(8, QStringLiteral("0"));
    QTest::newRow("5 bytes: the torn record is ignored")
        << QByteArray("PETER") << (neu + liste({}, 7)) << QStringList(8, QStringLiteral("0"));
    // Seven records are 84 bytes, and the 11 after them lack the last byte of a score. That piece
    // counts as no entry, so the new 150 moves into the eighth row behind 194.
    QTest::newRow("95 bytes: 7 whole records, the torn eighth is dropped")
        << (records(7, 200) + QByteArray("TORN      \x01", 11))
        << (records(7, 200) + neu)
        << QStringList{QStringLiteral("200"), QStringLiteral("199"), QStringLiteral("198"),
                       QStringLiteral("197"), QStringLiteral("196"), QStringLiteral("195"),
                       QStringLiteral("194"), QStringLiteral("0")};
    // All eight old scores, 149 down to 142, are below 150. The new entry goes first and the old
    // eighth falls out, which leaves records(7, 149).
    QTest::newRow("96 bytes") << records(8, 149) << (neu + records(7, 149))
                              << QStringList{QStringLiteral("149"), QStringLiteral("148"),
                                             QStringLiteral("147"), QStringLiteral("146"),
                                             QStringLiteral("145"), QStringLiteral("144"),
                                             QStringLiteral("143"), QStringLiteral("142")};
    // The scores run from 152 to 145, so P2 already has 150. The new entry stands behind it in
    // fourth place, the four records P3 to P6 follow, and P7 is dropped along with the stray byte.
    QTest::newRow("97 bytes: 8 whole records and one stray byte")
        << (records(8, 152) + QByteArray("X"))
        << (records(3, 152) + neu + records(8, 152).mid(3 * 12, 4 * 12))
        << QStringList{QStringLiteral("152"), QStringLiteral("151"), QStringLiteral("150"),
                       QStringLiteral("149"), QStringLiteral("148"), QStringLiteral("147"),
                       QStringLiteral("146"), QStringLiteral("145")};
    // 100 records, best last: every record takes part, the best eight stay
    // (198 down to 184; the new 150 is not among them).
    QByteArray hundred;
    for (int i = 0; i < 100; ++i)
        hundred += record("Q" + QByteArray::number(i), qint16(i * 2));
    QByteArray best;
    for (int i = 99; i > 91; --i)
        best += record("Q" + QByteArray::number(i), qint16(i * 2));
    // Reading shows the first eight records in file order without sorting, hence 0 to 14 here.
    // Only entering a result looks at all 100 and sorts them.
    QTest::newRow("1200 bytes: 100 records, the best eight of all")
        << hundred << best
        << QStringList{QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("4"),
                       QStringLiteral("6"), QStringLiteral("8"), QStringLiteral("10"),
                       QStringLiteral("12"), QStringLiteral("14")};
}

void tst_highscore::oddFileSizes()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(QStringList, shownBefore);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("TEILER.HSC"));
    writeAll(path, before);

    // Read before anything is entered, because entering rewrites the file and the odd size would
    // be gone.
    QStringList shown;
    for (const HighscoreEintrag& e : highscoreLesen(path))
        shown << QString::number(e.punkte);
    QCOMPARE(shown, shownBefore);

    QVERIFY(highscoreEintragen(path, QStringLiteral("neu"), 150));
    const QByteArray result = readAll(path);
    QCOMPARE(result.size(), 96);
    QCOMPARE(result, after);
}

void tst_highscore::readingTheList()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("RECHNER.HSC"));
    // The first name is exactly ten bytes long, with a blank inside it and four at the end. Blanks
    // survive reading: the name is not trimmed, and code that displays or compares it has to
    // expect them.
    writeAll(path, record("J\xd6RG \xdf    ", -42) + record("LISA", 300));
    const QList<HighscoreEintrag> rows = highscoreLesen(path);
    QCOMPARE(rows.size(), 8);
    QCOMPARE(rows[0].name, QStringLiteral("JÖRG ß    "));
    QCOMPARE(rows[0].punkte, qint16(-42));
    QCOMPARE(rows[1].name, QStringLiteral("LISA      "));
    QCOMPARE(rows[1].punkte, qint16(300));
    // Rows that the file does not have are returned with an empty name, unlike stored empty rows,
    // whose name bytes are ten blanks.
    for (int i = 2; i < 8; ++i) {
        QCOMPARE(rows[i].name, QString());
        QCOMPARE(rows[i].punkte, qint16(0));
    }

    const QString missing = dir.filePath(QStringLiteral("TRESOR.HSC"));
    QCOMPARE(highscoreLesen(missing).size(), 8);
    // Reading a list that does not exist creates it as a file of 0 bytes, besides returning eight
    // empty rows.
    QVERIFY(QFileInfo(missing).isFile());
    QCOMPARE(QFileInfo(missing).size(), 0);
}

// A full disk while the new list is written: the write fails and the old
// list is still there, whole. The file-size limit makes the kernel refuse
// the write even for root.
void tst_highscore::failedWriteKeepsTheOldList()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ELEFANT.HSC"));
    const QByteArray old = liste({{"ANNA", 500}, {"BEN", 400}, {"CEM", 300}});
    writeAll(path, old);

    rlimit saved{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
    // By default this signal ends the process when a write passes the size limit. Ignored, it lets
    // the write fail with an error, which is the case to be tested.
    auto* oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = saved;
    tight.rlim_cur = 40;   // fewer bytes than a list
    QVERIFY(setrlimit(RLIMIT_FSIZE, &tight) == 0);
    const bool stored = highscoreEintragen(path, QStringLiteral("Dora"), 450);
    // Limit and signal handler are put back before the first check. A failing QVERIFY leaves the
    // function at once, and the tests after it would otherwise run with a limit of 40 bytes.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(!stored);
    QCOMPARE(readAll(path), old);
    // Hidden files are listed too, so a temporary file left over from the failed write would show
    // up.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("ELEFANT.HSC")});

    // With room again the entry goes in.
    QVERIFY(highscoreEintragen(path, QStringLiteral("Dora"), 450));
    QCOMPARE(readAll(path), liste({{"ANNA", 500}, {"DORA", 450}, {"BEN", 400}, {"CEM", 300}}));
}

void tst_highscore::somethingUnreadableInPlaceOfTheFile_data()
{
    QTest::addColumn<bool>("folder");   // false: a link to nowhere, which cannot be opened
    QTest::newRow("a folder") << true;
    QTest::newRow("a file that cannot be opened") << false;
}

// Nothing is written over what cannot be read, and the list shows empty rows.
void tst_highscore::somethingUnreadableInPlaceOfTheFile()
{
    QFETCH(bool, folder);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("MEMORY.HSC"));
    // The folder "weg" is never created, so the file cannot be created through the link either.
    // That is the difference from linkToNowhereIsAMissingFile(), where the target's folder exists.
    const QString target = dir.filePath(QStringLiteral("weg/MEMORY.HSC"));
    if (folder)
        QVERIFY(QDir().mkdir(path));
    else
        QVERIFY(QFile::link(target, path));
    // Refusing is part of the result: the call reports failure and leaves the folder or the link
    // in place, as the checks at the end confirm.
    QVERIFY(!highscoreEintragen(path, QStringLiteral("Anna"), 10));
    const QList<HighscoreEintrag> rows = highscoreLesen(path);
    QCOMPARE(rows.size(), 8);
    for (const HighscoreEintrag& e : rows) {
        QCOMPARE(e.name, QString());
        QCOMPARE(e.punkte, qint16(0));
    }
    if (folder) {
        QVERIFY(QFileInfo(path).isDir());
    } else {
        QVERIFY(QFileInfo(path).isSymLink());
        QVERIFY(!QFileInfo::exists(target));
    }
}

// A link whose target is missing reads as a missing file: the entry is
// written where the link points, and the link stays.
void tst_highscore::linkToNowhereIsAMissingFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("AFFEN.HSC"));
    // The folder exists and only the file in it is missing, so the target can be created through
    // the link.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("stick")));
    const QString target = dir.filePath(QStringLiteral("stick/AFFEN.HSC"));
    QVERIFY(QFile::link(target, path));
    QCOMPARE(highscoreLesen(path).size(), 8);
    QVERIFY(highscoreEintragen(path, QStringLiteral("Anna"), 10));
    // Replacing the path itself with a new file would turn the link into an ordinary file and
    // leave the target without the entry. Both are checked, here and on the next line.
    QVERIFY(QFileInfo(path).isSymLink());
    QCOMPARE(readAll(target), liste({{"ANNA", 10}}));
    QCOMPARE(highscoreLesen(path).first().name, QStringLiteral("ANNA      "));
}

// What QSaveFile leaves behind when the program is killed during a write
// goes at the next write into the folder once it is a minute old; younger
// ones (another copy of the program may be writing) and other files stay.
void tst_highscore::leftoversOfKilledWritesGoAfterAMinute()
{
    QTemporaryDir dir;
    const QDir ordner(dir.path());
    const QString path = ordner.filePath(QStringLiteral("ELEFANT.HSC"));
    {
        // The leftover's name as QSaveFile makes it, where it writes a named
        // file (on file systems without unnamed temporary files).
        QSaveFile writing(path);
        QVERIFY(writing.open(QIODevice::WriteOnly));
        QVERIFY(writing.write("x") == 1);
        // Confirms the pattern on which the names below are built: the list's name, a dot and six
        // letters or digits. If the file system lets QSaveFile work without a named file, the loop
        // has nothing to look at.
        for (const QString& name : ordner.entryList(QDir::Files | QDir::Hidden))
            QVERIFY2(QRegularExpression(QStringLiteral("^ELEFANT\\.HSC\\.[A-Za-z0-9]{6}$")).match(name).hasMatch(),
                     qPrintable(name));
        writing.cancelWriting();
    }
    const auto make = [&](const QString& name, int secondsOld) {
        QFile f(ordner.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The data is flushed before the time is set back, as a later write from the buffer would
        // make the file look new again.
        QVERIFY(f.write("torn") == 4 && f.flush());
        QVERIFY(f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-secondsOld),
                              QFileDevice::FileModificationTime));
    };
    // Only the first two may go. They are 120 and 3600 seconds old and named after lists, one in
    // lower case, and neither needs to belong to the list being written. The others stay: one is 5
    // seconds old, one does not belong to an .HSC file, and one has seven characters at the end
    // instead of six.
    make(QStringLiteral("ELEFANT.HSC.BdXTqu"), 120);
    make(QStringLiteral("tresor.hsc.Q7ab9Z"), 3600);
    make(QStringLiteral("AFFEN.HSC.k2LmN0"), 5);
    make(QStringLiteral("Brief.txt.Ab12Cd"), 3600);
    make(QStringLiteral("MEMORY.HSC.toolong"), 3600);

    QVERIFY(highscoreEintragen(path, QStringLiteral("Mia"), 20));
    QStringList left = ordner.entryList(QDir::Files | QDir::Hidden);
    left.sort();
    QCOMPARE(left, (QStringList{QStringLiteral("AFFEN.HSC.k2LmN0"), QStringLiteral("Brief.txt.Ab12Cd"),
                                QStringLiteral("ELEFANT.HSC"), QStringLiteral("MEMORY.HSC.toolong")}));
}

void tst_highscore::bestEightAsTheBubbleSortGives_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("score");
    const auto records = [](int count, const std::function<int(int)>& scoreOf) {
        QByteArray out;
        for (int i = 0; i < count; ++i)
            out += record("R" + QByteArray::number(i), qint16(scoreOf(i)));
        return out;
    };
    // The seed is fixed, so a failing list comes up again on the next run.
    std::mt19937 random(7);
    // Only 16 different scores for 2000 records, so about 125 records share each one. The order
    // among equals then decides which of them appear in the eight rows.
    std::uniform_int_distribution<int> few(-3, 12);
    std::uniform_int_distribution<int> any(-32768, 32767);
    QTest::newRow("all equal, the new one too") << records(40, [](int) { return 5; }) << 5;
    QTest::newRow("best last") << records(300, [](int i) { return i; }) << 150;
    // The scores fall from 300 to 1. The new 296 meets an old 296 in fifth place and goes behind
    // it into the sixth row.
    QTest::newRow("best first") << records(300, [](int i) { return 300 - i; }) << 296;
    QTest::newRow("many ties") << records(2000, [&](int) { return few(random); }) << 12;
    QTest::newRow("any scores") << records(2000, [&](int) { return any(random); }) << 32000;
}

// However many records a file holds, the eight rows are those of the
// bubble sort over all of them that swaps only on a strictly smaller score.
void tst_highscore::bestEightAsTheBubbleSortGives()
{
    QFETCH(QByteArray, before);
    QFETCH(int, score);
    QList<QByteArray> saetze;
    // Takes whole records only; a remainder of fewer than 12 bytes would be left out.
    for (qsizetype i = 0; i + 12 <= before.size(); i += 12)
        saetze << before.mid(i, 12);
    // The new record joins at the end. Since equal scores are never swapped, this position is what
    // puts it behind older entries with the same score.
    saetze << record("NEU", qint16(score));
    // Both bytes go through quint8 first. A plain char may be signed, and a low byte such as D2
    // would then spill its sign into the high byte. The cast to qint16 at the end restores
    // negative scores.
    const auto punkte = [](const QByteArray& r) { return qint16(quint8(r[10]) | (quint8(r[11]) << 8)); };
    // Repeats until a pass makes no swap. The strict comparison matters here as well: with "less
    // or equal", two equal neighbours would be swapped for ever.
    for (bool getauscht = true; getauscht;) {
        getauscht = false;
        for (qsizetype i = 0; i + 1 < saetze.size(); ++i) {
            if (punkte(saetze[i]) < punkte(saetze[i + 1])) {
                saetze.swapItemsAt(i, i + 1);
                getauscht = true;
            }
        }
    }
    QByteArray expected;
    for (int i = 0; i < 8; ++i)
        expected += i < saetze.size() ? saetze[i] : HighscoreBytes::emptyRecord();
    // Compares the bytes of the list-building function directly, without a file, so locking and
    // writing play no part in the result.
    QCOMPARE(highscoreNeueListe(before, QStringLiteral("neu"), qint16(score)), expected);
}

void tst_highscore::sharedServiceWritesToTheUserFolder()
{
    TestEnv env;
    // An existing file under another case is the same file.
    writeAll(QDir(env.userDir.path()).filePath(QStringLiteral("elefant.hsc")),
             liste({{"ALT", 10}}));
    env.shared.hscDatei = QStringLiteral("ELEFANT.HSC");
    // The shared state names the file in capitals while the folder holds it in small letters. On a
    // file system that tells the two apart, a careless open would create a second file; the
    // listing below allows only the old one.
    env.shared.trageHighscoreEin(QStringLiteral("Mia"), 20);
    QCOMPARE(QDir(env.userDir.path()).entryList(QDir::Files),
             QStringList{QStringLiteral("elefant.hsc")});
    QCOMPARE(readAll(QDir(env.userDir.path()).filePath(QStringLiteral("elefant.hsc"))),
             liste({{"MIA", 20}, {"ALT", 10}}));
}

// Two programs (one account on two computers) enter into one list at the
// same moment, over and over: every entry is kept.
void tst_highscore::twoProgramsEnteringAtOnceKeepBothEntries()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ELEFANT.HSC"));
    // This file does not exist yet. Both children wait for it, so that their writes overlap
    // instead of one child finishing before the other has started.
    const QString start = dir.filePath(QStringLiteral("los"));
    constexpr int jeProgramm = 4;   // two programs: eight entries, the whole list
    std::vector<std::unique_ptr<QProcess>> kinder;
    for (const char* name : {"ANNA", "BEN"}) {
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::ForwardedChannels);
        // Starts this same test program again. main() recognises the first argument and runs
        // enterChild() instead of the tests.
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--enter-child"), path, QString::fromLatin1(name), QString::number(jeProgramm), start});
        QVERIFY(p->waitForStarted());
        kinder.push_back(std::move(p));
    }
    writeAll(start, QByteArray());   // both begin now
    for (auto& p : kinder) {
        QVERIFY(p->waitForFinished(30000));
        // A child ends with 1 as soon as one of its entries is refused, so waiting too briefly for
        // the other program would already fail here.
        QCOMPARE(p->exitCode(), 0);
    }
    QStringList namen;
    for (const HighscoreEintrag& e : highscoreLesen(path))
        namen << e.name.trimmed() + QLatin1Char('/') + QString::number(e.punkte);
    // Both lists are sorted because ANNA and BEN reach the same scores, 100 to 103, and who stands
    // first among equals depends on who wrote first. Only the set of eight entries is certain.
    namen.sort();
    QStringList erwartet;
    for (const char* name : {"ANNA", "BEN"})
        for (int i = 0; i < jeProgramm; ++i)
            erwartet << QString::fromLatin1(name) + QLatin1Char('/') + QString::number(100 + i);
    erwartet.sort();
    QCOMPARE(namen, erwartet);
    // The lock file beside the list must be gone once both programs have finished.
    QVERIFY(!QFile::exists(path + QStringLiteral(".lock")));
}

// The child of the test above: waits for the start file, then enters count
// results under its name.
static int enterChild(const QString& path, const QString& name, int count, const QString& start)
{
    while (!QFile::exists(start))
        QThread::usleep(200);
    // The scores rise by one from 100, so each entry of a name can be told apart and a lost one
    // shows in the parent's comparison.
    for (int i = 0; i < count; ++i)
        if (!highscoreEintragen(path, name, qint16(100 + i)))
            return 1;
    return 0;
}

int main(int argc, char** argv)
{
    // Checked before Qt Test sees the arguments, as it would not know this option. The six are the
    // program, the option, the list's path, the name, the count and the start file.
    if (argc == 6 && qstrcmp(argv[1], "--enter-child") == 0)
        return enterChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), atoi(argv[4]),
                          QString::fromLocal8Bit(argv[5]));
    QApplication app(argc, argv);
    tst_highscore t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_highscore.moc"
