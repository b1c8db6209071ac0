// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// The lock beside shared files: who may take it, when a lock counts as left
// over, and that waiting keeps the window painted. The rule's times are
// shortened so that no test waits a real second.

#include "ShareLock.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <ctime>
#include <unistd.h>

namespace {

// The tests take their time limits from staleMs in this rule (half of it, once, three times), so a
// change here moves the limits along.
constexpr ShareLock::Rule kurz{200, 40};

bool schreibe(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

// Sets the modification time back and leaves the content as it is. A failed QVERIFY leaves just
// this helper; the calling test goes on, though it is marked as failed.
void altern(const QString& path, int sekunden)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-sekunden), QFileDevice::FileModificationTime));
}

// A process number of this computer that no process has now.
qint64 totePid()
{
    // The child ends with _exit(), so it runs none of the exit handlers it inherited from the test
    // program.
    const pid_t kind = ::fork();
    if (kind == 0)
        ::_exit(0);
    ::waitpid(kind, nullptr, 0);
    // The number is free only after waitpid() has collected the child; until then the ended
    // process would still be listed under it.
    return kind;
}

QByteArray dieserHost() { return QSysInfo::machineHostName().toUtf8(); }

} // namespace

// Tries ShareLock against locks in real temporary folders. A lock it takes is a folder with a file
// "owner" in it; a plain file at the same path must be respected too, so leftovers are tested in
// both forms. Other holders are played by writing contentsFor() text by hand, with a counter as
// last value that a living holder raises.
class tst_sharelock : public QObject {
    Q_OBJECT
private slots:
    void takenAndReleased();
    void secondHolderWaits();
    void leftoverLocks_data();
    void leftoverLockFolders_data();
    void leftoverLockFolders();
    void leftoverLocks();
    void aRefreshedLockIsNeverTaken();
    void holderRefreshesItsLock();
    void aLockTakenFromUsIsNotRemoved();
    void lockInAMissingFolderFails();
    void waitingKeepsTimersRunning();
};

void tst_sharelock::takenAndReleased()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("klasse.pkl.lock"));
    {
        ShareLock sperre(path, kurz);
        QCOMPARE(sperre.lock(0), ShareLock::Result::Locked);
        QVERIFY(QFile::exists(path));
        const QByteArray inhalt = [&] {
            QFile f(path + QStringLiteral("/owner"));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        QVERIFY(inhalt.startsWith("TUMAL-LOCK "));
        // The blanks on both sides make the whole number count: process 12 would not match an
        // entry for 123.
        QVERIFY(inhalt.contains(" pid=" + QByteArray::number(::getpid()) + ' '));
    }
    QVERIFY(!QFile::exists(path));   // released with the object
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

void tst_sharelock::secondHolderWaits()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("klasse.pkl.lock"));
    ShareLock erste(path, kurz);
    QCOMPARE(erste.lock(0), ShareLock::Result::Locked);
    ShareLock zweite(path, kurz);
    QCOMPARE(zweite.lock(0), ShareLock::Result::Busy);
    // Released while the second waits: it gets the lock at once.
    QTimer::singleShot(30, [&] { erste.unlock(); });
    QElapsedTimer t;
    t.start();
    QCOMPARE(zweite.lock(5000, [](int ms) { QTest::qWait(ms); }), ShareLock::Result::Locked);
    // Staying under staleMs shows that the lock came from the release and was not taken over as
    // left over.
    QVERIFY(t.elapsed() < kurz.staleMs);
}

// Locks that no living program holds: how long one blocks another save.
void tst_sharelock::leftoverLocks_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<int>("alterSekunden");
    QTest::addColumn<bool>("sofort");   // taken at once, not only after the rule's time
    const qint64 tot = totePid();
    // An empty lock names no holder, so its age decides: after 120 seconds it is taken at once,
    // while a fresh one may belong to a program about to write and must be waited for.
    QTest::newRow("empty, killed between create and write, long ago") << QByteArray() << 120 << true;
    QTest::newRow("empty, just now") << QByteArray() << 0 << false;
    QTest::newRow("this computer, process gone") << ShareLock::contentsFor(dieserHost(), tot, "00ff", 3) << 0 << true;
    QTest::newRow("older version's lock, process gone")
        << QByteArray::number(tot) + "\nkarubo-tumal\n" + dieserHost() + "\n" << 0 << true;
    // A process number from another computer says nothing here, so such a lock can be judged only
    // by whether it stays unchanged for the rule's time.
    QTest::newRow("another computer, no longer refreshed")
        << ShareLock::contentsFor("rechner-7", 4242, "00ff", 3) << 0 << false;
    QTest::newRow("garbage") << QByteArray("\x01\x02\x03", 3) << 0 << false;
}

void tst_sharelock::leftoverLocks()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(int, alterSekunden);
    QFETCH(bool, sofort);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("klasse.pkl.lock"));
    // Writes the lock as a plain file at the path itself; leftoverLockFolders() covers the folder
    // form.
    QVERIFY(schreibe(path, inhalt));
    if (alterSekunden > 0)
        altern(path, alterSekunden);
    ShareLock sperre(path, kurz);
    QElapsedTimer t;
    t.start();
    QCOMPARE(sperre.lock(10000), ShareLock::Result::Locked);
    if (sofort)
        QVERIFY2(t.elapsed() < kurz.staleMs / 2, qPrintable(QString::number(t.elapsed())));
    else
        QVERIFY(t.elapsed() >= kurz.staleMs && t.elapsed() < 3 * kurz.staleMs);
    QVERIFY(!QFile::exists(path + QStringLiteral(".break")));
    sperre.unlock();
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

// The same for the lock folders of this version.
void tst_sharelock::leftoverLockFolders_data()
{
    // Called as a plain function, it adds its columns and rows to the test now running, so both
    // forms of lock face the same cases.
    leftoverLocks_data();
}

void tst_sharelock::leftoverLockFolders()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(int, alterSekunden);
    QFETCH(bool, sofort);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("klasse.pkl.lock"));
    QVERIFY(QDir().mkdir(path));
    // The old empty row gets no owner file at all, as if the holder had died right after making
    // the folder. The fresh empty row gets an empty one.
    if (!inhalt.isEmpty() || alterSekunden == 0)
        QVERIFY(schreibe(path + QStringLiteral("/owner"), inhalt));
    if (alterSekunden > 0) {
        if (QFile::exists(path + QStringLiteral("/owner")))
            altern(path + QStringLiteral("/owner"), alterSekunden);
        // The folder's time is set last, since creating a file inside it would renew it. The two
        // entries are access and modification time.
        const timespec zeiten[2] = {{::time(nullptr) - alterSekunden, 0}, {::time(nullptr) - alterSekunden, 0}};
        QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), zeiten, 0) == 0);
    }
    ShareLock sperre(path, kurz);
    QElapsedTimer t;
    t.start();
    QCOMPARE(sperre.lock(10000), ShareLock::Result::Locked);
    if (sofort)
        QVERIFY2(t.elapsed() < kurz.staleMs / 2, qPrintable(QString::number(t.elapsed())));
    else
        QVERIFY(t.elapsed() >= kurz.staleMs && t.elapsed() < 3 * kurz.staleMs);
    sperre.unlock();
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

// A holder on another computer that rewrites its lock keeps it, however
// long; the waiter gives up after its own time.
void tst_sharelock::aRefreshedLockIsNeverTaken()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("klasse.pkl.lock"));
    quint64 n = 0;
    QVERIFY(schreibe(path, ShareLock::contentsFor("rechner-7", 4242, "00ff", n)));
    ShareLock sperre(path, kurz);
    // Plays the other holder from within the waiter's own pause: each call sleeps, then writes the
    // lock with a higher counter, so the waiter keeps seeing a change.
    const auto auffrischen = [&](int ms) {
        QTest::qSleep(ms);
        schreibe(path, ShareLock::contentsFor("rechner-7", 4242, "00ff", ++n));
    };
    QCOMPARE(sperre.lock(3 * kurz.staleMs, auffrischen), ShareLock::Result::Busy);
    QVERIFY(QFile::exists(path));
}

// The holder's own refresh keeps a second waiter out for longer than the rule.
void tst_sharelock::holderRefreshesItsLock()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("klasse.pkl.lock"));
    ShareLock halter(path, kurz);
    QCOMPARE(halter.lock(0), ShareLock::Result::Locked);
    ShareLock wartender(path, kurz);
    // Holder and waiter share this thread, so the holder's refresh has to work while the thread is
    // inside this call.
    QCOMPARE(wartender.lock(3 * kurz.staleMs), ShareLock::Result::Busy);
    QVERIFY(halter.isLocked());
    halter.unlock();
    QCOMPARE(wartender.lock(0), ShareLock::Result::Locked);
}

void tst_sharelock::aLockTakenFromUsIsNotRemoved()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("klasse.pkl.lock"));
    ShareLock sperre(path, kurz);
    QCOMPARE(sperre.lock(0), ShareLock::Result::Locked);
    const QByteArray fremd = ShareLock::contentsFor("rechner-7", 4242, "00ff", 1);
    // Stands for another computer having taken the lock over. unlock() must notice that the owner
    // is no longer this object and leave the file alone.
    QVERIFY(schreibe(path + QStringLiteral("/owner"), fremd));
    sperre.unlock();
    QFile f(path + QStringLiteral("/owner"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll().left(fremd.size()), fremd);
}

void tst_sharelock::lockInAMissingFolderFails()
{
    QTemporaryDir dir;
    ShareLock sperre(dir.filePath(QStringLiteral("weg/klasse.pkl.lock")), kurz);
    // A missing parent folder is an error that waiting cannot cure, so the result is Failed and
    // not Busy, and error() holds the system's error number.
    QCOMPARE(sperre.lock(1000), ShareLock::Result::Failed);
    QCOMPARE(sperre.error(), ENOENT);
}

// The window's pause: timers (and so painting) go on while another holds
// the lock.
void tst_sharelock::waitingKeepsTimersRunning()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("klasse.pkl.lock"));
    // Nobody refreshes this foreign lock, so lock() has to wait out the rule's time before it
    // succeeds, and the 10 ms timer can tick meanwhile.
    QVERIFY(schreibe(path, ShareLock::contentsFor("rechner-7", 4242, "00ff", 1)));
    int ticks = 0;
    QTimer uhr;
    QObject::connect(&uhr, &QTimer::timeout, [&] { ++ticks; });
    uhr.start(10);
    ShareLock sperre(path, kurz);
    QCOMPARE(sperre.lock(10000, ShareLock::keepWindowsPainted()), ShareLock::Result::Locked);
    QVERIFY2(ticks >= 5, qPrintable(QString::number(ticks)));
}

QTEST_MAIN(tst_sharelock)
#include "tst_sharelock.moc"
