// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "ShareLock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QList>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QSysInfo>

#include <cerrno>
#include <optional>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcShareLock, "tumal.lock")

using Clock = std::chrono::steady_clock;

namespace {

constexpr int inhaltLaenge = 64;

QByteArray eigenerHost()
{
    return QSysInfo::machineHostName().toUtf8().left(200);
}

// The host and process a lock names: ours, or the first and third line of
// the lock files of older versions (QLockFile's "pid\napp\nhost\n...").
struct Halter {
    QByteArray host;
    qint64 pid = 0;
};

Halter halterVon(const QByteArray& inhalt)
{
    Halter h;
    if (inhalt.startsWith("TUMAL-LOCK ")) {
        for (const QByteArray& teil : inhalt.simplified().split(' ')) {
            if (teil.startsWith("host="))
                h.host = teil.mid(5);
            else if (teil.startsWith("pid="))
                h.pid = teil.mid(4).toLongLong();
        }
    } else {
        const QList<QByteArray> zeilen = inhalt.split('\n');
        if (zeilen.size() >= 3) {
            h.pid = zeilen[0].toLongLong();
            h.host = zeilen[2];
        }
    }
    return h;
}

bool prozessLebt(qint64 pid)
{
    return pid <= 0 || ::kill(pid_t(pid), 0) == 0 || errno != ESRCH;
}

// Removes a file or an empty folder; a share refuses for a moment while
// another computer still has the file open, so it is tried again for up to
// a second.
bool entferne(const QByteArray& path, bool ordner = false)
{
    const Clock::time_point ende = Clock::now() + std::chrono::seconds(1);
    for (;;) {
        if ((ordner ? ::rmdir(path.constData()) : ::unlink(path.constData())) == 0 || errno == ENOENT)
            return true;
        if (Clock::now() >= ende)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

qint64 alterMsVon(const struct stat& st)
{
    timespec jetzt {};
    if (::clock_gettime(CLOCK_REALTIME, &jetzt) != 0)
        return 0;
    return qint64(jetzt.tv_sec - st.st_mtim.tv_sec) * 1000 + (jetzt.tv_nsec - st.st_mtim.tv_nsec) / 1000000;
}

// A time stamp that a share's client made up (smbnetfs gives folders the
// time 0) says nothing about a lock's age.
bool glaubhaft(const struct stat& st)
{
    return st.st_mtim.tv_sec > 978307200;   // after 2001
}

// What the lock holds: the folder of this version with its file "owner",
// or the file that older versions (or a program killed early) left.
struct Gelesen {
    bool da = false;
    bool ordner = false;
    QByteArray inhalt;
    qint64 alterMs = -1;   // by the time stamp of what was read; -1: unknown
};

Gelesen lies(const QByteArray& path)
{
    Gelesen g;
    struct stat st {};
    if (::stat(path.constData(), &st) != 0) {
        // Gone; a lock that is there but cannot be read counts as an empty one.
        g.da = errno != ENOENT;
        return g;
    }
    g.da = true;
    g.ordner = S_ISDIR(st.st_mode);
    g.alterMs = glaubhaft(st) ? alterMsVon(st) : -1;
    const QByteArray datei = g.ordner ? path + "/owner" : path;
    const int fd = ::open(datei.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return g;
    char puffer[512];
    ssize_t n = 0;
    while ((n = ::read(fd, puffer, sizeof puffer)) > 0 && g.inhalt.size() < 4096)
        g.inhalt.append(puffer, n);
    if (::fstat(fd, &st) == 0)
        g.alterMs = glaubhaft(st) ? alterMsVon(st) : -1;
    ::close(fd);
    return g;
}

QByteArray ordnerVon(const QByteArray& path)
{
    const int schnitt = path.lastIndexOf('/');
    return schnitt > 0 ? path.left(schnitt) : QByteArray(schnitt == 0 ? "/" : ".");
}

bool ordnerDa(const QByteArray& path)
{
    struct stat st {};
    return ::stat(ordnerVon(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

struct ShareLock::Observation {
    bool gesehen = false;
    QByteArray inhalt;
    Clock::time_point seit;
};

bool ShareLock::onNetworkShare(const QByteArray& folder)
{
    struct statfs fs {};
    if (::statfs(folder.constData(), &fs) != 0)
        return false;   // no folder there: nothing to wait for
    switch (static_cast<unsigned long>(fs.f_type)) {
    case 0x65735546UL:   // FUSE (smbnetfs, sshfs)
    case 0xFF534D42UL:   // CIFS
    case 0xFE534D42UL:   // SMB2
    case 0x517BUL:       // SMB
    case 0x6969UL:       // NFS
        return true;
    default:
        return false;
    }
}

qint64 ShareLock::sizeNow(int fd)
{
    struct statx sx {};
    if (::statx(fd, "", AT_EMPTY_PATH | AT_STATX_FORCE_SYNC, STATX_SIZE, &sx) == 0 && (sx.stx_mask & STATX_SIZE))
        return qint64(sx.stx_size);
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return -1;
    return qint64(st.st_size);
}

ShareLock::Pause ShareLock::keepWindowsPainted()
{
    return [](int ms) {
        QElapsedTimer t;
        t.start();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, ms);
        const qint64 rest = ms - t.elapsed();
        if (rest > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(rest));
    };
}

ShareLock::ShareLock(QString lockPath)
    : ShareLock(std::move(lockPath), Rule{})
{
}

ShareLock::ShareLock(QString lockPath, Rule rule)
    : m_path(std::move(lockPath)), m_nativePath(QFile::encodeName(m_path)), m_rule(rule)
{
    m_token = QByteArray::number(QRandomGenerator::system()->generate64(), 16).rightJustified(16, '0');
}

ShareLock::~ShareLock()
{
    unlock();
}

QByteArray ShareLock::contentsFor(const QByteArray& host, qint64 pid, const QByteArray& token, quint64 counter)
{
    // Short (a file-size limit or a nearly full disk should fail the save,
    // not the lock) and of one length for every counter value.
    const QByteArray line = "TUMAL-LOCK n=" + QByteArray::number(counter % 10000000000ULL).rightJustified(10, '0')
                            + " token=" + token + " pid=" + QByteArray::number(pid) + " host=" + host;
    return line.leftJustified(inhaltLaenge - 1, ' ') + '\n';
}

bool ShareLock::writeContents(int fd)
{
    // Always the same length: a share's client may keep the old size for a
    // moment, and a reader then still sees a whole line.
    const QByteArray inhalt = contentsFor(eigenerHost(), ::getpid(), m_token, m_counter);
    return writeAt(fd, 0, inhalt);
}

bool ShareLock::writeAt(int fd, qint64 offset, const QByteArray& data)
{
    qsizetype geschrieben = 0;
    while (geschrieben < data.size()) {
        errno = 0;
        const ssize_t n = ::pwrite(fd, data.constData() + geschrieben, size_t(data.size() - geschrieben),
                                   off_t(offset + geschrieben));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (errno == 0)
                errno = ENOSPC;
            return false;
        }
        geschrieben += n;
    }
    return true;
}

bool ShareLock::tryCreate()
{
    // A folder, not a file: creating a folder is decided by the server,
    // while an exclusive create of a file through a FUSE client is decided
    // by the client's own look-up and lets two computers in at once.
    if (::mkdir(m_nativePath.constData(), 0755) != 0) {
        m_error = errno;
        return false;
    }
    const QByteArray owner = m_nativePath + "/owner";
    const int fd = ::open(owner.constData(), O_CREAT | O_WRONLY | O_TRUNC | O_CLOEXEC, 0644);
    bool geschrieben = fd >= 0 && writeContents(fd);
    int fehler = errno;
    if (fd >= 0 && ::close(fd) != 0 && geschrieben) {
        geschrieben = false;
        fehler = errno;
    }
    if (!geschrieben) {
        m_error = fehler == 0 || fehler == EEXIST ? EIO : fehler;
        entferne(owner);
        entferne(m_nativePath, true);
        return false;
    }
    m_locked = true;
    m_error = 0;
    m_stopRefresh = false;
    m_refresher = std::thread([this] { refreshLoop(); });
    return true;
}

ShareLock::Seen ShareLock::look(Observation& obs, Clock::time_point now)
{
    const Gelesen g = lies(m_nativePath);
    if (!g.da)
        return Seen::Gone;
    if (!obs.gesehen || g.inhalt != obs.inhalt) {
        obs.gesehen = true;
        obs.inhalt = g.inhalt;
        obs.seit = now;
    }
    const Halter h = halterVon(g.inhalt);
    if (!h.host.isEmpty() && h.host == eigenerHost() && !prozessLebt(h.pid))
        return Seen::Stale;
    if (g.inhalt.isEmpty() && g.alterMs > m_rule.staleMs)
        return Seen::Stale;
    if (now - obs.seit >= std::chrono::milliseconds(m_rule.staleMs))
        return Seen::Stale;
    return Seen::Fresh;
}

bool ShareLock::removeIfStill(const QByteArray& contents, Observation& breakObs)
{
    const QByteArray brecher = m_nativePath + ".break";
    if (::mkdir(brecher.constData(), 0755) != 0) {
        // Another waiter is removing it just now; one that died doing so
        // left its ".break" behind, which goes when it stays for long.
        const Clock::time_point now = Clock::now();
        if (!breakObs.gesehen) {
            breakObs.gesehen = true;
            breakObs.seit = now;
        } else if (now - breakObs.seit >= std::chrono::milliseconds(2 * m_rule.staleMs)) {
            entferne(brecher, true);
            breakObs.gesehen = false;
        }
        return false;
    }
    breakObs.gesehen = false;
    const Gelesen jetzt = lies(m_nativePath);
    bool entfernt = false;
    if (jetzt.da && jetzt.inhalt == contents) {
        entfernt = jetzt.ordner ? entferne(m_nativePath + "/owner") && entferne(m_nativePath, true)
                                : entferne(m_nativePath);
        qCInfo(lcShareLock).noquote() << "removed a stale lock" << m_path << QString::fromUtf8(contents.simplified());
    }
    if (!entferne(brecher, true))
        qCWarning(lcShareLock) << "cannot remove" << QFile::decodeName(brecher);
    return entfernt;
}

ShareLock::Result ShareLock::lock(int timeoutMs, const Pause& pause)
{
    if (m_locked)
        return Result::Locked;
    const Clock::time_point ende = Clock::now() + std::chrono::milliseconds(qMax(0, timeoutMs));
    Observation obs;
    Observation breakObs;
    std::optional<Clock::time_point> zuletztGesehen;
    const bool aufNetz = onNetworkShare(ordnerVon(m_nativePath));
    for (;;) {
        if (tryCreate())
            return Result::Locked;
        const int err = m_error;
        const Clock::time_point now = Clock::now();
        if (err == EEXIST && zuletztGesehen && now - *zuletztGesehen < std::chrono::milliseconds(100)) {
            // Looked at it a moment ago; every look opens its owner file,
            // which on a share keeps the holder from removing it.
        } else if (err == EEXIST) {
            zuletztGesehen = now;
            switch (look(obs, now)) {
            case Seen::Gone:
                continue;   // released just now: try again at once
            case Seen::Stale:
                if (removeIfStill(obs.inhalt, breakObs))
                    continue;
                break;
            case Seen::Fresh:
                break;
            }
        } else {
            // On a share an error may pass (a lock being removed by another
            // computer just now shows as an input/output error, a folder
            // made a moment ago as missing): such errors count only when
            // they last until the waiting time is over. On a local disk they
            // are final at once; so are a read-only folder, one without
            // permission and a full disk.
            const bool bleibend = err == EROFS || err == EACCES || err == EPERM || err == ENOSPC
                                  || err == EDQUOT || err == EFBIG || err == ENAMETOOLONG || err == ELOOP;
            const bool lange = !aufNetz || now >= ende;
            if (bleibend || lange) {
                if (!ordnerDa(m_nativePath) && err != ENOENT)
                    m_error = ENOTCONN;   // a share that is gone shows as an input/output error too
                return Result::Failed;
            }
        }
        if (now >= ende && err == EEXIST) {
            m_error = EBUSY;
            return Result::Busy;
        }
        // Steps of a few milliseconds, not all alike, so that waiters on
        // several computers do not try in lockstep.
        const int schritt = 5 + int(QRandomGenerator::global()->bounded(20));
        if (pause)
            pause(schritt);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(schritt));
    }
}

void ShareLock::refreshLoop()
{
    const QByteArray owner = m_nativePath + "/owner";
    std::unique_lock<std::mutex> guard(m_mutex);
    while (!m_wake.wait_for(guard, std::chrono::milliseconds(m_rule.refreshMs), [this] { return m_stopRefresh; })) {
        ++m_counter;
        const int fd = ::open(owner.constData(), O_WRONLY | O_CLOEXEC);
        if (fd < 0) {
            qCWarning(lcShareLock) << "our lock is gone" << m_path;
            continue;
        }
        if (!writeContents(fd))
            qCWarning(lcShareLock) << "cannot refresh the lock" << m_path;
        ::close(fd);
    }
}

void ShareLock::unlock()
{
    if (!m_locked)
        return;
    {
        const std::lock_guard<std::mutex> guard(m_mutex);
        m_stopRefresh = true;
    }
    m_wake.notify_all();
    m_refresher.join();
    m_locked = false;
    // Only our own lock is removed: one that is no longer ours was taken as
    // stale by another program, which holds it now.
    const Gelesen g = lies(m_nativePath);
    if (!g.da)
        return;
    if (!g.inhalt.contains(" token=" + m_token + ' ')) {
        qCWarning(lcShareLock) << "the lock was taken from us" << m_path;
        return;
    }
    if (!entferne(m_nativePath + "/owner") || !entferne(m_nativePath, true))
        qCWarning(lcShareLock) << "cannot remove our lock" << m_path << "- it goes stale by itself";
}
