// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// The record layouts of task files and protocol files, and the file
// functions that read, replace and append them.

#include "Aufgabendatei.h"
#include "ProtokollDaten.h"
#include "Protokolldatei.h"
#include "RecordFile.h"
#include "TaskTestSupport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

// Checks the fixed-length records of task files (110 bytes) and protocol files (51 bytes) at byte
// level, then the functions that load, replace and append them on a real disk. Tests run from a
// table in their `_data` slot or build their own case in a fresh temporary folder, so they share
// no state and need no order. File tests write raw bytes, call the code under test, and compare
// the bytes, the German message and often the folder listing. For simultaneous appends the program
// starts itself again as child processes through `main`. The metatype declaration lets whole
// protocol records travel in a test table.
Q_DECLARE_METATYPE(ProtokollSatz)

using namespace TaskTest;

namespace {

// Gives the protocol tests their common record. The four counts differ (2 wrong, 1 with help, 10
// tasks, 8 right), so two swapped fields show up in the bytes, and the Ü in the mode makes the
// text encoding count as well. The concurrent test rebuilds its expected records from it too, so a
// change here alters what child and parent both expect.
ProtokollSatz beispielSatz()
{
    ProtokollSatz s;
    s.name = QStringLiteral("ANNA");
    s.aufgabendatei = QStringLiteral("test1.afg");
    s.falsch = 2;
    s.datum = QStringLiteral("20.12.26");
    s.mitHilfe = 1;
    s.aufgaben = 10;
    s.richtig = 8;
    s.modus = QStringLiteral("ÜBUNG");
    return s;
}

// The child process of the concurrent-append test: appends count records
// named after its number, each with its sequence number in `richtig`.
int appendChild(const QString& path, int nummer, int count)
{
    for (int j = 0; j < count; ++j) {
        ProtokollSatz s = beispielSatz();
        // Name and `richtig` together identify one append: process 3 writes P3/0, P3/1 and so on.
        // The parent counts these pairs to find lost or doubled records.
        s.name = QStringLiteral("P%1").arg(nummer);
        s.richtig = qint16(j);
        QString fehler;
        // The first failure ends the child with code 1. The parent compares the exit code with 0,
        // so one failed append among many is enough to fail the test.
        if (!Protokolldatei::haengeAn(path, s, &fehler)) {
            qWarning("append failed: %s", qPrintable(fehler));
            return 1;
        }
    }
    return 0;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot named like a test plus
// `_data` is not a test itself: it fills the table, and the test then runs once for each row and
// picks up its values with QFETCH.
class tst_taskfilerecords : public QObject {
    Q_OBJECT
private slots:
    void taskRecordBytes_data();
    void taskRecordBytes();
    void taskRecordReadBack_data();
    void taskRecordReadBack();
    void taskFileReading_data();
    void taskFileReading();
    void taskFileProblems_data();
    void taskFileProblems();
    void taskFileIsReplacedWhole();
    void failedTaskSaveKeepsTheOldFile();
    void leftoversOfKilledTaskSavesGo();
    void savesIntoAFolderThatIsGone_data();
    void savesIntoAFolderThatIsGone();
    void savedNames_data();
    void savedNames();

    void protocolRecordBytes_data();
    void protocolRecordBytes();
    void protocolRecordFromTheRun();
    void runDate_data();
    void runDate();
    void appendingExtends_data();
    void appendingExtends();
    void protocolFileReading_data();
    void protocolFileReading();
    void failedAppendKeepsEveryRecord();
    void lockedFileIsNotWritten();
    void appendToAFolderFails();
    void emptyLockOfAKilledProgramDoesNotBlock();
    void concurrentAppendsLoseNothing();
};

// --- task records ------------------------------------------------------------

void tst_taskfilerecords::taskRecordBytes_data()
{
    // The five texts fill 3, 3, 1, 3 and 100 bytes in this order, 110 in all. Shorter texts are
    // padded with blanks on the right, longer ones lose their end.
    QTest::addColumn<QStringList>("felder");   // erste, zweite, op, lsg, kommentar
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("missing second number")
        << QStringList{"7", "", "*", "35", "Denke an die 7er-Reihe!"}
        << aufgabe("7", "", "*", "35", "Denke an die 7er-Reihe!");
    QTest::newRow("a result of four characters is cut to three")
        << QStringList{"", "8", ":", "1234", ""} << aufgabe("", "8", ":", "123", "");
    // Spelled out byte by byte: "6  ", three blanks for the missing second number, ":" and "3  "
    // make 10 bytes. The 22 characters of help text and 78 blanks then complete the 110.
    QTest::newRow("22-character help text fills bytes 10 to 31")
        << QStringList{"6", "", ":", "3", "Teile sechs in 2 Teile"}
        << QByteArray("6     :3  ") + QByteArray("Teile sechs in 2 Teile") + blanks(78);
    // The literal is split after \xDC because a hex escape takes in every hex digit that follows;
    // the b and e of "berlege" would otherwise become part of the number.
    QTest::newRow("umlauts, sharp s and the euro sign are single bytes")
        << QStringList{"", "4", "*", "20", QStringLiteral("Überlege: 5 € für ß")}
        << aufgabe("", "4", "*", "20", "\xDC" "berlege: 5 \x80 f\xFCr \xDF");
    // The emoji takes two UTF-16 units in a QString, yet one question mark is expected. Replacing
    // unit by unit would give two and shift the rest of the help text by one byte.
    QTest::newRow("a character outside the code page becomes a question mark")
        << QStringList{"2", "", "*", "6", QStringLiteral("√ und 😀")}
        << aufgabe("2", "", "*", "6", "? und ?");
    QTest::newRow("a help text of 120 characters is cut to 100")
        << QStringList{"1", "1", "*", "", QString(120, QLatin1Char('x'))}
        << aufgabe("1", "1", "*", "", QByteArray(100, 'x'));
    // Empty fields are stored as blanks, not as zero bytes.
    QTest::newRow("all empty")
        << QStringList{"", "", "", "", ""} << blanks(110);
}

void tst_taskfilerecords::taskRecordBytes()
{
    QFETCH(QStringList, felder);
    QFETCH(QByteArray, bytes);
    const AufgabenSatz a{felder[0], felder[1], felder[2], felder[3], felder[4]};
    QCOMPARE(a.bytes().size(), 110);
    QCOMPARE(a.bytes(), bytes);
}

void tst_taskfilerecords::taskRecordReadBack_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("felder");
    // The short fields lose blanks on both sides, so " 7 " reads as "7" and a blank operator as an
    // empty text. The help text loses only the blanks at its end: its two leading ones are content
    // and stay.
    QTest::newRow("blanks around the short fields are removed")
        << QByteArray(" 7 ") + QByteArray("  5") + QByteArray(" ") + QByteArray(" 35") + QByteArray("  Tipp  ") + blanks(92)
        << QStringList{"7", "5", "", "35", "  Tipp"};
    QTest::newRow("bytes above 0x7F read as Windows-1252")
        << aufgabe("", "4", "*", "20", "\xDC" "ber \xE4\xF6\xFC \x80")
        << QStringList{"", "4", "*", "20", QStringLiteral("Über äöü €")};
    // Byte 0x81 has no character in Windows-1252. It is read as the code point of the same number,
    // so that saving can turn it back into the same byte instead of a question mark.
    QTest::newRow("a byte the code page leaves undefined is kept")
        << aufgabe("1", "", ":", "1", "a\x81z")
        << QStringList{"1", "", ":", "1", QStringLiteral("a\u0081z")};
}

void tst_taskfilerecords::taskRecordReadBack()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, felder);
    const AufgabenSatz a = AufgabenSatz::ausBytes(bytes);
    // The extra parentheses keep the commas of the braced list from being taken as macro
    // arguments. The byte comparison below starts at 10 because trimming may move a short field: "
    // 7 " would be saved as "7  ".
    QCOMPARE((QStringList{a.ersteZahl, a.zweiteZahl, a.rechenzeichen, a.loesung, a.kommentar}), felder);
    // Saved again, the help text gives its bytes back.
    QCOMPARE(a.bytes().mid(10), bytes.mid(10));
}

void tst_taskfilerecords::taskFileReading_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    // `gelesen` is the number of records handed out, at most 20; `anzahl` counts the whole records
    // in the file, and `rest` the bytes after the last whole one. With 21 records they are 20, 21
    // and 0, so a caller can tell that something was left unread.
    QTest::addColumn<int>("gelesen");
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<int>("rest");
    const QByteArray eine = aufgabe("7", "", "*", "35", "Tipp");
    QByteArray einundzwanzig;
    // The first number of each record is its index, so a record read from the wrong offset differs
    // from the one expected there.
    for (int i = 0; i < 21; ++i)
        einundzwanzig += aufgabe(QByteArray::number(i), "", "*", "1", "");
    QTest::newRow("0 bytes") << QByteArray() << 0 << 0 << 0;
    // One byte short of a record counts as no record at all: all 109 bytes are reported as rest,
    // and reading still succeeds.
    QTest::newRow("109 bytes") << eine.left(109) << 0 << 0 << 109;
    QTest::newRow("110 bytes") << eine << 1 << 1 << 0;
    QTest::newRow("111 bytes") << eine + 'x' << 1 << 1 << 1;
    QTest::newRow("20 records") << einundzwanzig.left(20 * 110) << 20 << 20 << 0;
    QTest::newRow("21 records: the first 20 are read") << einundzwanzig << 20 << 21 << 0;
}

void tst_taskfilerecords::taskFileReading()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(int, gelesen);
    QFETCH(int, anzahl);
    QFETCH(int, rest);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.afg"));
    QVERIFY(writeAll(path, inhalt));
    // An empty file or a torn end is not an error. `lese` returns a value for each row here and
    // reports the odd bytes through `restBytes`.
    const auto datei = Aufgabendatei::lese(path);
    QVERIFY(datei);
    QCOMPARE(datei->aufgaben.size(), gelesen);
    QCOMPARE(datei->anzahl, anzahl);
    QCOMPARE(datei->restBytes, rest);
    for (int i = 0; i < gelesen; ++i)
        QCOMPARE(datei->aufgaben[i].bytes(), inhalt.mid(i * 110, 110));
    QCOMPARE(readAll(path), inhalt);   // reading leaves the file alone
}

void tst_taskfilerecords::taskFileProblems_data()
{
    QTest::addColumn<QString>("art");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("a folder") << "folder" << QStringLiteral("„kaputt.afg“ ist ein Ordner und keine Datei.");
    QTest::newRow("vanished after the dialog") << "missing" << QStringLiteral("Die Datei „kaputt.afg“ gibt es nicht (mehr).");
    // The link itself exists, but its target does not; the user gets the same message as for a
    // missing file.
    QTest::newRow("a link to nowhere") << "link" << QStringLiteral("Die Datei „kaputt.afg“ gibt es nicht (mehr).");
    QTest::newRow("unreadable") << "unreadable" << QStringLiteral("Die Datei „kaputt.afg“ kann nicht gelesen werden.");
}

void tst_taskfilerecords::taskFileProblems()
{
    QFETCH(QString, art);
    QFETCH(QString, meldung);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kaputt.afg"));
    // The row "missing" matches no branch, so nothing is created at the path.
    if (art == QLatin1String("folder"))
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("kaputt.afg")));
    else if (art == QLatin1String("link"))
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("nirgends")), path));
    else if (art == QLatin1String("unreadable")) {
        QVERIFY(writeAll(path, aufgabe("1", "", "*", "1", "")));
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        // Permissions do not stop root from reading, so the case cannot be set up for that user.
        // Opening the file once finds this out directly, without asking for the user id.
        if (QFile(path).open(QIODevice::ReadOnly))
            QSKIP("running as root: permissions do not keep the file from being read");
    }
    QString fehler;
    QVERIFY(!Aufgabendatei::lese(path, &fehler));
    QCOMPARE(fehler, meldung);
    // The protocol reader has to refuse the same four paths. It is called without an error text
    // here, so this also covers a caller that does not want one.
    QVERIFY(!Protokolldatei::lese(path, 10));
}

void tst_taskfilerecords::taskFileIsReplacedWhole()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("test1.afg"));
    // 550 old bytes against 220 new ones: writing over the file without shortening it would leave
    // 330 bytes of "z" behind, which would read as three more tasks.
    QVERIFY(writeAll(path, QByteArray(5 * 110, 'z')));   // longer than the new file
    const QList<AufgabenSatz> neu{{"7", "", "*", "35", "Tipp"}, {"", "6", ":", "4", ""}};
    QVERIFY(Aufgabendatei::schreibe(path, neu));
    QCOMPARE(readAll(path), aufgabe("7", "", "*", "35", "Tipp") + aufgabe("", "6", ":", "4", ""));
    QCOMPARE(Aufgabendatei::lese(path)->aufgaben, neu);
    // Hidden files are listed as well, so a leftover temporary file under a dotted name would be
    // noticed too.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("test1.afg")});
}

// A full disk while the file is written: the save fails and says so, the old
// file is still there, whole, and no temporary file is left behind.
void tst_taskfilerecords::failedTaskSaveKeepsTheOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("test1.afg"));
    const QByteArray alt = aufgabe("1", "", "*", "5", "alt");
    QVERIFY(writeAll(path, alt));
    QList<AufgabenSatz> neu;
    // Three records make 330 bytes, more than the 200 passed as the limit below. The old file has
    // only 110.
    for (int i = 0; i < 3; ++i)
        neu.append({QString::number(i), "", "*", "9", "neu"});
    QString fehler;
    const bool gespeichert = mitDateiGrenze(200, [&] { return Aufgabendatei::schreibe(path, neu, &fehler); });
    QVERIFY(!gespeichert);
    QCOMPARE(fehler, QStringLiteral("Die Datei „test1.afg“ konnte nicht gespeichert werden. Auf dem Laufwerk "
                                    "ist kein Platz mehr frei."));
    QCOMPARE(readAll(path), alt);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("test1.afg")});

    // The same save succeeds once it runs outside the limit, which shows that the size was the
    // reason for the failure and that the failed attempt does not hinder the next one.
    QVERIFY(Aufgabendatei::schreibe(path, neu));
    QCOMPARE(readAll(path).size(), 330);
}

// A save killed between writing and renaming leaves "t.afg.MtLJxd": the
// next save in the folder removes those older than a minute and nothing else.
void tst_taskfilerecords::leftoversOfKilledTaskSavesGo()
{
    QTemporaryDir dir;
    // Creates a file and dates it back by the given number of seconds. The lambda has no return
    // value because QVERIFY leaves its function with a plain `return`.
    const auto anlegen = [&](const QString& name, int alterSekunden) {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
        // The byte must reach the file before the time is set. If it stayed in the buffer until
        // the file is closed, that late write would set the modification time to now again.
        f.flush();
        QVERIFY(f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-alterSekunden), QFileDevice::FileModificationTime));
    };
    // This file and the next are the two that must go: six characters after the name of a task or
    // protocol file, older than a minute, and the file they belong to exists.
    anlegen(QStringLiteral("t.afg.MtLJxd"), 120);
    anlegen(QStringLiteral("klasse.pkl.Ab12Cd"), 120);
    anlegen(QStringLiteral("mal.afg.Zz9yY8"), 5);         // a save running just now
    anlegen(QStringLiteral("notizen.txt.MtLJxd"), 120);   // not one of ours
    // The ending has four characters instead of six, so it does not match the pattern of a
    // temporary name and stays despite its age.
    anlegen(QStringLiteral("t.afg.kurz"), 120);
    anlegen(QStringLiteral("weg.afg.Qw3rTy"), 120);      // the only copy: its file is missing
    // Creates the files the leftovers belong to. `weg.afg` is left out on purpose: its leftover
    // may hold the last copy of the data and has to survive.
    for (const char* name : {"t.afg", "klasse.pkl", "mal.afg", "notizen.txt"})
        anlegen(QLatin1String(name), 0);
    // Saving a different file, even one without tasks, is enough to start the clean-up, which
    // covers the whole folder and not just the leftovers of the file being saved.
    QVERIFY(Aufgabendatei::schreibe(dir.filePath(QStringLiteral("neu.afg")), {}));
    QStringList namen = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    namen.sort();
    // Six candidates, four ordinary files and the new one make eleven; with the two stale
    // leftovers gone, nine remain.
    QCOMPARE(namen, (QStringList{QStringLiteral("klasse.pkl"), QStringLiteral("mal.afg"), QStringLiteral("mal.afg.Zz9yY8"),
                                 QStringLiteral("neu.afg"), QStringLiteral("notizen.txt"),
                                 QStringLiteral("notizen.txt.MtLJxd"), QStringLiteral("t.afg"),
                                 QStringLiteral("t.afg.kurz"), QStringLiteral("weg.afg.Qw3rTy")}));
}

// The class folder on a server that went away: both kinds of save say so.
void tst_taskfilerecords::savesIntoAFolderThatIsGone_data()
{
    QTest::addColumn<bool>("anhaengen");
    QTest::newRow("task file") << false;
    QTest::newRow("protocol") << true;
}

void tst_taskfilerecords::savesIntoAFolderThatIsGone()
{
    QFETCH(bool, anhaengen);
    QTemporaryDir dir;
    // The folder `weg` is never created, which stands in for a share that has disappeared.
    const QString path = dir.filePath(anhaengen ? QStringLiteral("weg/klasse.pkl") : QStringLiteral("weg/test1.afg"));
    QString fehler;
    // For the protocol, the lock file would lie in the same missing folder. The append must report
    // the folder as unreachable and not claim that another program is using the file.
    const bool ok = anhaengen ? Protokolldatei::haengeAn(path, beispielSatz(), &fehler)
                              : Aufgabendatei::schreibe(path, {}, &fehler);
    QVERIFY(!ok);
    QCOMPARE(fehler, QStringLiteral("Die Datei „%1“ konnte nicht gespeichert werden. Der Ordner ist nicht (mehr) "
                                    "erreichbar, zum Beispiel weil die Verbindung zum Server unterbrochen ist.")
                         .arg(QFileInfo(path).fileName()));
}

void tst_taskfilerecords::savedNames_data()
{
    QTest::addColumn<QString>("gewaehlt");
    QTest::addColumn<QString>("endung");
    QTest::addColumn<QString>("gespeichert");
    // The file name becomes lower case, the folders keep their spelling. An ending that already
    // matches is recognised in any case, so "Rechnen.AFG" does not become "rechnen.afg.afg".
    QTest::newRow("Test1") << "/home/lehrer/Test1" << ".afg" << "/home/lehrer/test1.afg";
    QTest::newRow("Rechnen.AFG") << "/home/lehrer/Rechnen.AFG" << ".afg" << "/home/lehrer/rechnen.afg";
    QTest::newRow("folder keeps its case") << "/home/Lehrer/Klasse 2b/Mal.afg" << ".afg" << "/home/Lehrer/Klasse 2b/mal.afg";
    // A foreign ending is not replaced, so the user still finds the name that was typed in.
    QTest::newRow("another extension stays part of the name") << "/t/liste.txt" << ".afg" << "/t/liste.txt.afg";
    QTest::newRow("Anna") << "/t/Anna" << ".pkl" << "/t/anna.pkl";
    QTest::newRow("KLASSE.PKL") << "/t/KLASSE.PKL" << ".pkl" << "/t/klasse.pkl";
}

void tst_taskfilerecords::savedNames()
{
    QFETCH(QString, gewaehlt);
    QFETCH(QString, endung);
    QFETCH(QString, gespeichert);
    QCOMPARE(RecordFile::withExtension(gewaehlt, endung), gespeichert);
    // The general function takes the ending as an argument, while each file type supplies its own.
    // Both ways have to give the same name.
    if (endung == QLatin1String(".afg"))
        QCOMPARE(Aufgabendatei::speicherName(gewaehlt), gespeichert);
    else
        QCOMPARE(Protokolldatei::speicherName(gewaehlt), gespeichert);
}

// --- protocol records --------------------------------------------------------

void tst_taskfilerecords::protocolRecordBytes_data()
{
    QTest::addColumn<ProtokollSatz>("satz");
    QTest::addColumn<QByteArray>("bytes");
    const ProtokollSatz b = beispielSatz();
    // The layout is name 8, task file 20, wrong 2, date 10, with help 2, tasks 2, right 2 and mode
    // 5 bytes, 51 in all. The explicit length 2 is needed because a QByteArray built from a plain
    // literal ends at the first zero byte.
    QTest::newRow("counts 2, 1, 10, 8 as little-endian pairs")
        << b
        << QByteArray("ANNA    ") + QByteArray("test1.afg") + blanks(11) + QByteArray("\x02\x00", 2)
               + QByteArray("20.12.26  ") + QByteArray("\x01\x00", 2) + QByteArray("\x0A\x00", 2)
               + QByteArray("\x08\x00", 2) + QByteArray("\xDC" "BUNG");
    ProtokollSatz t = b;
    // Ten letters are cut to the eight of the name field, "Maximili". The 14-character file name
    // gets six blanks to fill its 20 bytes.
    t.name = QStringLiteral("Maximilian");
    t.modus = QStringLiteral("TEST");
    t.aufgabendatei = QStringLiteral("einmaleins.afg");   // 14 characters
    QTest::newRow("ten letters lose their end, TEST gets one blank, 14-character file name")
        << t
        << QByteArray("Maximili") + QByteArray("einmaleins.afg      ") + le16(2) + QByteArray("20.12.26  ")
               + le16(1) + le16(10) + le16(8) + QByteArray("TEST ");
    ProtokollSatz n = b;
    // The counts are signed 16-bit numbers, low byte first: -1 is stored as FF FF and 32767, the
    // largest value, as FF 7F.
    n.falsch = -1;
    n.richtig = 32767;
    n.aufgabendatei = QStringLiteral("eine_sehr_lange_aufgabendatei.afg");
    QTest::newRow("negative and largest counts, a long file name cut to 20")
        << n
        << QByteArray("ANNA    ") + QByteArray("eine_sehr_lange_aufg") + le16(-1) + QByteArray("20.12.26  ")
               + le16(1) + le16(10) + le16(32767) + QByteArray("\xDC" "BUNG");
}

void tst_taskfilerecords::protocolRecordBytes()
{
    QFETCH(ProtokollSatz, satz);
    QFETCH(QByteArray, bytes);
    // Checks the hand-written row itself, so a wrongly padded expectation is noticed before it is
    // compared with the code.
    QCOMPARE(bytes.size(), 51);
    QCOMPARE(satz.bytes(), bytes);
    // Read back as stored: trailing blanks stay.
    const ProtokollSatz zurueck = ProtokollSatz::ausBytes(bytes);
    QCOMPARE(zurueck.bytes(), bytes);
    // Unlike the short fields of a task record, the name comes back at its full width: "ANNA" as
    // eight characters with four blanks. Whoever compares or shows it has to trim it, as the
    // concurrent test does.
    QCOMPARE(zurueck.name.size(), 8);
    QCOMPARE(zurueck.modus.size(), 5);
    QCOMPARE(zurueck.falsch, satz.falsch);
    QCOMPARE(zurueck.richtig, satz.richtig);
}

void tst_taskfilerecords::protocolRecordFromTheRun()
{
    ProtokollDaten d;
    d.name = QStringLiteral("Maximilian");
    d.aufgabendatei = QStringLiteral("einmaleins.afg");
    d.datum = QStringLiteral("5.3.97");
    d.modus = QStringLiteral("TEST");
    d.richtig = QStringLiteral("8");
    // The run keeps its counts as texts, which may hold fractions; the record needs whole numbers.
    // Halves go to the even neighbour: 0.5 becomes 0 and 2.5 becomes 2, where ordinary rounding up
    // would give 1 and 3.
    d.mitHilfe = QStringLiteral("0.5");   // the nearest whole number, a half to even
    d.falsch = QStringLiteral("2.5");
    d.aufgaben = QStringLiteral("99");    // the record counts the shared number of tasks
    // The argument 10 ends up in `aufgaben`; the text "99" in the run data has no effect on it.
    const ProtokollSatz s = d.satz(10);
    QCOMPARE(s.richtig, qint16(8));
    QCOMPARE(s.mitHilfe, qint16(0));
    QCOMPARE(s.falsch, qint16(2));
    QCOMPARE(s.aufgaben, qint16(10));
    QCOMPARE(s.bytes().mid(0, 8), QByteArray("Maximili"));
    // The date starts at byte 30, after name (8), file name (20) and the wrong count (2). Its six
    // characters are padded to ten.
    QCOMPARE(s.bytes().mid(30, 10), QByteArray("5.3.97    "));

    d.leeren();
    QCOMPARE(d.name, QString());
    QCOMPARE(d.zeilen[19], ProtokollZeile());
}

void tst_taskfilerecords::runDate_data()
{
    QTest::addColumn<QDate>("tag");
    QTest::addColumn<QString>("text");
    // Day and month have no leading zero, the year always has two digits: 5 March 1997 gives
    // "5.3.97", and 2000 gives "00". The longest form has eight characters and fits the ten bytes
    // of the record.
    QTest::newRow("5 March 1997") << QDate(1997, 3, 5) << "5.3.97";
    QTest::newRow("20 December 2026") << QDate(2026, 12, 20) << "20.12.26";
    QTest::newRow("1 January 2000") << QDate(2000, 1, 1) << "1.1.00";
}

void tst_taskfilerecords::runDate()
{
    QFETCH(QDate, tag);
    QFETCH(QString, text);
    QCOMPARE(ProtokollDaten::datumText(tag), text);
}

void tst_taskfilerecords::appendingExtends_data()
{
    QTest::addColumn<QByteArray>("vorher");
    QTest::addColumn<int>("neuBei");   // where the new record starts
    const QByteArray zwei = beispielSatz().bytes() + beispielSatz().bytes();
    // The first two rows differ only in null against empty: QByteArray() is null and means that no
    // file is created, while QByteArray("") is not null and creates one of 0 bytes.
    QTest::newRow("no file yet") << QByteArray() << 0;
    QTest::newRow("an empty file") << QByteArray("") << 0;
    QTest::newRow("two records") << zwei << 102;
    // 132 bytes hold two whole records (102 bytes) and 30 odd ones. The new record starts at 102,
    // over the torn end, and the file ends at 153 bytes. Appending at the old end would shift this
    // record and all later ones off the 51-byte grid.
    QTest::newRow("two records and a torn end of 30 bytes") << zwei + QByteArray(30, 'x') << 102;
    // 50 bytes are less than one record, so nothing is worth keeping and the new record starts at
    // 0.
    QTest::newRow("only a torn record of 50 bytes") << QByteArray(50, 'x') << 0;
}

void tst_taskfilerecords::appendingExtends()
{
    QFETCH(QByteArray, vorher);
    QFETCH(int, neuBei);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("klasse.pkl"));
    if (!vorher.isNull())
        QVERIFY(writeAll(path, vorher));
    ProtokollSatz neu = beispielSatz();
    neu.name = QStringLiteral("NEU");
    QVERIFY(Protokolldatei::haengeAn(path, neu));
    const QByteArray nachher = readAll(path);
    // The exact size proves that no part of a torn end is left behind the new record.
    QCOMPARE(nachher.size(), neuBei + 51);
    QCOMPARE(nachher.left(neuBei), vorher.left(neuBei));   // whole records untouched
    QCOMPARE(nachher.mid(neuBei), neu.bytes());
    QVERIFY(!QFile::exists(path + QStringLiteral(".lock")));   // the lock is gone again
}

void tst_taskfilerecords::protocolFileReading_data()
{
    QTest::addColumn<int>("saetze");
    QTest::addColumn<int>("rest");
    QTest::addColumn<int>("gelesen");
    QTest::newRow("0 bytes") << 0 << 0 << 0;
    QTest::newRow("50 bytes") << 0 << 50 << 0;
    QTest::newRow("52 bytes") << 1 << 1 << 1;
    QTest::newRow("3 records") << 3 << 0 << 3;
    // The limit of 10 comes from the caller. It restricts the records returned, while `anzahl`
    // still reports all 12.
    QTest::newRow("12 records: the first 10") << 12 << 0 << 10;
}

void tst_taskfilerecords::protocolFileReading()
{
    QFETCH(int, saetze);
    QFETCH(int, rest);
    QFETCH(int, gelesen);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("klasse.pkl"));
    QByteArray inhalt;
    for (int i = 0; i < saetze; ++i) {
        ProtokollSatz s = beispielSatz();
        // Numbers the records, so the loop at the end can tell that the first ones were returned
        // and in file order.
        s.richtig = qint16(i);
        inhalt += s.bytes();
    }
    inhalt += QByteArray(rest, '#');
    QVERIFY(writeAll(path, inhalt));
    const auto datei = Protokolldatei::lese(path, 10);
    QVERIFY(datei);
    QCOMPARE(datei->saetze.size(), gelesen);
    QCOMPARE(datei->anzahl, saetze);
    QCOMPARE(datei->restBytes, rest);
    for (int i = 0; i < gelesen; ++i)
        QCOMPARE(datei->saetze[i].richtig, qint16(i));
}

// A full disk in the middle of an append: it fails and says so, every
// record saved before is still there, and the next append (with room again)
// gives whole records only.
void tst_taskfilerecords::failedAppendKeepsEveryRecord()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("klasse.pkl"));
    const QByteArray zwei = beispielSatz().bytes() + beispielSatz().bytes();
    QVERIFY(writeAll(path, zwei));
    QString fehler;
    // The file has 102 bytes and a record needs 51 more, 153 in all. The limit of 120 falls inside
    // the new record, so at most 18 bytes of it fit.
    const bool ok = mitDateiGrenze(120, [&] { return Protokolldatei::haengeAn(path, beispielSatz(), &fehler); });
    QVERIFY(!ok);
    QCOMPARE(fehler, QStringLiteral("Die Datei „klasse.pkl“ konnte nicht gespeichert werden. Auf dem Laufwerk "
                                    "ist kein Platz mehr frei."));
    // Only the first 102 bytes are compared, since a part of the failed record may remain after
    // them. The reader does not count such a part as a record, so it still finds two.
    QCOMPARE(readAll(path).left(102), zwei);
    QCOMPARE(Protokolldatei::lese(path, 10)->saetze.size(), 2);

    // The next append starts at the last whole record again, so a torn part is overwritten and the
    // file has exactly three records.
    QVERIFY(Protokolldatei::haengeAn(path, beispielSatz()));
    QCOMPARE(readAll(path), zwei + beispielSatz().bytes());
}

// Another program holds the lock: the append waits its time, then gives up
// without writing.
void tst_taskfilerecords::lockedFileIsNotWritten()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("klasse.pkl"));
    // Takes the same lock file the append uses, the path plus ".lock", and so plays the other
    // program.
    QLockFile andere(path + QStringLiteral(".lock"));
    QVERIFY(andere.lock());
    QString fehler;
    // The last argument is the time to wait for the lock; 0 makes the append give up at once
    // instead of slowing the test down.
    QVERIFY(!Protokolldatei::haengeAn(path, beispielSatz(), &fehler, 0));
    QCOMPARE(fehler, QStringLiteral("Die Protokolldatei „klasse.pkl“ wird gerade von einem anderen Programm "
                                    "benutzt. Bitte versuchen Sie es gleich noch einmal."));
    // The protocol file must not even be created without the lock.
    QVERIFY(!QFile::exists(path));
    andere.unlock();
    QVERIFY(Protokolldatei::haengeAn(path, beispielSatz(), &fehler, 0));
    QCOMPARE(readAll(path), beispielSatz().bytes());
}

// A program killed between creating the lock and writing into it left an
// empty "klasse.pkl.lock": the next save neither waits for it nor blames
// another computer.
void tst_taskfilerecords::emptyLockOfAKilledProgramDoesNotBlock()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("klasse.pkl"));
    {
        // The inner block closes the file before the append runs. The lock is dated 30 seconds
        // back, so it does not look like one that another program has created just now and is
        // about to fill.
        QFile sperre(path + QStringLiteral(".lock"));
        QVERIFY(sperre.open(QIODevice::WriteOnly));
        QVERIFY(sperre.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-30), QFileDevice::FileModificationTime));
    }
    QElapsedTimer t;
    t.start();
    QString fehler;
    QVERIFY2(Protokolldatei::haengeAn(path, beispielSatz(), &fehler), qPrintable(fehler));
    // The bound tells taking over the empty lock apart from first waiting for it and then
    // succeeding.
    QVERIFY(t.elapsed() < 500);
    QCOMPARE(readAll(path), beispielSatz().bytes());
    QVERIFY(!QFile::exists(path + QStringLiteral(".lock")));
}

void tst_taskfilerecords::appendToAFolderFails()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ordner.pkl"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("ordner.pkl")));
    QString fehler;
    // The message must name the folder as the cause, not a lack of space or a lock held by
    // somebody else.
    QVERIFY(!Protokolldatei::haengeAn(path, beispielSatz(), &fehler, 0));
    QCOMPARE(fehler, QStringLiteral("„ordner.pkl“ ist ein Ordner und keine Datei."));
}

// Several programs (as on the computers of a classroom that share one
// folder) append to one protocol file at the same moment: every record
// arrives whole, none is lost or doubled.
void tst_taskfilerecords::concurrentAppendsLoseNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("klasse.pkl"));
    constexpr int prozesse = 5;
    constexpr int jeProzess = 20;
    std::vector<std::unique_ptr<QProcess>> kinder;
    // All children are started before the first one is waited for; otherwise they would run one
    // after the other and never compete for the lock.
    for (int i = 0; i < prozesse; ++i) {
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::ForwardedChannels);
        // Starts this same program again; `main` sees the first argument and runs `appendChild`
        // instead of the tests. Separate processes are used so that the lock is tested as it works
        // between programs.
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--append-child"), path, QString::number(i), QString::number(jeProzess)});
        kinder.push_back(std::move(p));
    }
    for (auto& p : kinder) {
        QVERIFY(p->waitForFinished(120000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 0);
    }
    const QByteArray inhalt = readAll(path);
    // 5 processes with 20 records of 51 bytes each make 5100 bytes. A lost, doubled or torn record
    // would change this size.
    QCOMPARE(inhalt.size(), prozesse * jeProzess * 51);
    const auto datei = Protokolldatei::lese(path, prozesse * jeProzess);
    QSet<QString> gesehen;
    for (const ProtokollSatz& s : datei->saetze) {
        ProtokollSatz erwartet = beispielSatz();
        // Name and count are taken from the record itself, everything else from the common
        // example. The stored name is padded to eight characters and has to be trimmed before it
        // is packed again.
        erwartet.name = s.name.trimmed();
        erwartet.richtig = s.richtig;
        QCOMPARE(s.bytes(), erwartet.bytes());   // no torn or mixed record
        gesehen.insert(s.name.trimmed() + QLatin1Char('/') + QString::number(s.richtig));
    }
    // 100 different pairs of name and number among 100 records: none can be doubled, and so none
    // is missing.
    QCOMPARE(gesehen.size(), prozesse * jeProzess);
}

int main(int argc, char** argv)
{
    // The child call is handled before Qt Test sees the arguments, which it would not know. The
    // count of 5 is the program name, the flag, the path, the process number and the number of
    // records, in the order the concurrent test passes them.
    if (argc == 5 && qstrcmp(argv[1], "--append-child") == 0)
        return appendChild(QString::fromLocal8Bit(argv[2]), atoi(argv[3]), atoi(argv[4]));
    QCoreApplication app(argc, argv);
    tst_taskfilerecords t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_taskfilerecords.moc"
