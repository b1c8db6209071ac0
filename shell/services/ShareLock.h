// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// A lock beside a shared file (klasse.pkl.lock) that works in a folder that
// several computers reach over the network, such as a Samba share mounted
// through FUSE (smbnetfs), as well as on a local disk.
//
// Taking it creates a folder (mkdir): the server decides that, so only one
// computer succeeds. (An exclusive create of a file is not enough there:
// the FUSE client looks the name up itself first, and two computers that
// look at the same moment both get in; measured on smbnetfs.) The folder
// holds a file "owner" with one line: a counter, a random token, process
// number and host. The holder rewrites it every refreshMs while it holds
// the lock. Releasing removes both (retried for a moment: a share refuses to
// remove a file that another computer is reading just now).
//
// When is a lock stale? A lock from another computer cannot be checked by
// its process number, and the computers' clocks need not agree, so the rule
// uses only what the waiter sees with its own clock: a lock whose "owner"
// has not changed for staleMs is left over from a program or computer that
// died (its holder would have rewritten it several times meanwhile). A lock
// of this computer whose process is gone is stale at once, and so is an
// empty lock older than staleMs (a program killed between creating and
// writing it, also a lock file of older versions). A stale lock is removed
// under a second lock (".break") and only after reading it again unchanged,
// so that two waiters never remove a fresh lock that a third has just
// taken. What remains: a holder that is alive but does not get to refresh
// for staleMs (a computer frozen for seconds) loses its lock; it notices on
// release and leaves the new holder's lock alone.
class ShareLock {
public:
    struct Rule {
        int staleMs = 3000;    // unchanged for this long: left over
        int refreshMs = 500;   // how often the holder rewrites its lock
    };

    enum class Result { Locked, Busy, Failed };

    // Called between tries with the milliseconds to wait; by default the
    // thread sleeps. A window passes one that keeps itself painted.
    using Pause = std::function<void(int ms)>;

    // A pause for a window's thread: its windows are painted and its timers
    // run meanwhile; clicks and keys wait until the lock is taken, so that
    // nothing starts a second save in the middle of the first.
    static Pause keepWindowsPainted();

    // Whether the folder lies on a network share (SMB, NFS) or a FUSE
    // file system such as smbnetfs. There a client may report a file that
    // another computer has just created, removed or renamed wrongly for
    // about a second, and errors may pass: callers try again for a moment.
    static bool onNetworkShare(const QByteArray& folder);

    // The size of an open file as the server has it now, not as this
    // computer's client remembers it (a FUSE client keeps sizes for about a
    // second, so an append behind another computer's would overwrite it);
    // -1 and errno on failure.
    static qint64 sizeNow(int fd);
    // Writes all of data at offset; false (errno set) on a failed or short
    // write (a full disk that takes nothing counts as ENOSPC).
    static bool writeAt(int fd, qint64 offset, const QByteArray& data);

    explicit ShareLock(QString lockPath);
    ShareLock(QString lockPath, Rule rule);
    ShareLock(const ShareLock&) = delete;
    ShareLock& operator=(const ShareLock&) = delete;
    ~ShareLock();

    // Tries until it holds the lock or timeoutMs have passed (Busy). Failed:
    // the lock file cannot be created at all (no folder, no permission, a
    // read-only or full share); error() then holds the errno.
    Result lock(int timeoutMs, const Pause& pause = Pause());
    void unlock();

    bool isLocked() const { return m_locked; }
    int error() const { return m_error; }
    const QString& path() const { return m_path; }

    // The line that a holder writes, without the counter's value; for tests
    // that play a holder on another computer.
    static QByteArray contentsFor(const QByteArray& host, qint64 pid, const QByteArray& token, quint64 counter);

private:
    enum class Seen { Gone, Fresh, Stale };
    struct Observation;

    bool tryCreate();
    Seen look(Observation& obs, std::chrono::steady_clock::time_point now);
    bool removeIfStill(const QByteArray& contents, Observation& breakObs);
    void refreshLoop();
    bool writeContents(int fd);

    QString m_path;
    QByteArray m_nativePath;
    Rule m_rule;
    QByteArray m_token;
    quint64 m_counter = 0;
    bool m_locked = false;
    int m_error = 0;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopRefresh = false;
    std::thread m_refresher;
};
