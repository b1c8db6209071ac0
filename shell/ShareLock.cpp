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
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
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

// Removes path; a share refuses for a moment while another computer still
// has the file open, so it is tried again for up to a second.
bool entferne(const QByteArray& path)
{
    const Clock::time_point ende = Clock::now() + std::chrono::seconds(1);
    for (;;) {
        if (::unlink(path.constData()) == 0 || errno == ENOENT)
            return true;
        if (Clock::now() >= ende)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

struct Gelesen {
    bool da = false;
    QByteArray inhalt;
    qint64 alterMs = 0;   // by the file's time stamp
};

Gelesen lies(const QByteArray& path)
{
    Gelesen g;
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Gone; a lock that is there but cannot be read counts as an empty one.
        g.da = errno != ENOENT;
        return g;
    }
    g.da = true;
    char puffer[512];
    ssize_t n = 0;
    while ((n = ::read(fd, puffer, sizeof puffer)) > 0 && g.inhalt.size() < 4096)
        g.inhalt.append(puffer, n);
    struct stat st {};
    timespec jetzt {};
    if (::fstat(fd, &st) == 0 && ::clock_gettime(CLOCK_REALTIME, &jetzt) == 0)
        g.alterMs = qint64(jetzt.tv_sec - st.st_mtim.tv_sec) * 1000 + (jetzt.tv_nsec - st.st_mtim.tv_nsec) / 1000000;
    ::close(fd);
    return g;
}

} // namespace

struct ShareLock::Observation {
    bool gesehen = false;
    QByteArray inhalt;
    Clock::time_point seit;
};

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
    qsizetype geschrieben = 0;
    while (geschrieben < inhalt.size()) {
        errno = 0;
        const ssize_t n = ::pwrite(fd, inhalt.constData() + geschrieben, size_t(inhalt.size() - geschrieben),
                                   off_t(geschrieben));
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
    const int fd = ::open(m_nativePath.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0) {
        m_error = errno;
        return false;
    }
    const bool geschrieben = writeContents(fd);
    const int schreibFehler = errno;
    if (::close(fd) != 0 || !geschrieben) {
        m_error = geschrieben ? errno : schreibFehler;
        if (m_error == 0 || m_error == EEXIST)
            m_error = EIO;
        entferne(m_nativePath);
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

bool ShareLock::removeIfStill(const QByteArray& contents)
{
    const QByteArray brecher = m_nativePath + ".break";
    const int fd = ::open(brecher.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0) {
        // Another waiter is removing it just now; one that died doing so
        // left its ".break" behind, which goes once it is older than the rule.
        const Gelesen b = lies(brecher);
        if (b.da && b.alterMs > 2 * m_rule.staleMs + 1000)
            entferne(brecher);
        return false;
    }
    const QByteArray inhalt = contentsFor(eigenerHost(), ::getpid(), m_token, 0);
    [[maybe_unused]] const ssize_t n = ::write(fd, inhalt.constData(), size_t(inhalt.size()));
    ::close(fd);
    const Gelesen jetzt = lies(m_nativePath);
    bool entfernt = false;
    if (jetzt.da && jetzt.inhalt == contents) {
        entfernt = entferne(m_nativePath);
        qCInfo(lcShareLock).noquote() << "removed a stale lock" << m_path << QString::fromUtf8(contents.simplified());
    }
    if (!entferne(brecher))
        qCWarning(lcShareLock) << "cannot remove" << QFile::decodeName(brecher);
    return entfernt;
}

ShareLock::Result ShareLock::lock(int timeoutMs, const Pause& pause)
{
    if (m_locked)
        return Result::Locked;
    const Clock::time_point ende = Clock::now() + std::chrono::milliseconds(qMax(0, timeoutMs));
    Observation obs;
    for (;;) {
        if (tryCreate())
            return Result::Locked;
        if (m_error != EEXIST)
            return Result::Failed;
        const Clock::time_point now = Clock::now();
        switch (look(obs, now)) {
        case Seen::Gone:
            continue;   // released just now: try again at once
        case Seen::Stale:
            if (removeIfStill(obs.inhalt))
                continue;
            break;
        case Seen::Fresh:
            break;
        }
        if (now >= ende) {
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
    std::unique_lock<std::mutex> guard(m_mutex);
    while (!m_wake.wait_for(guard, std::chrono::milliseconds(m_rule.refreshMs), [this] { return m_stopRefresh; })) {
        ++m_counter;
        const int fd = ::open(m_nativePath.constData(), O_WRONLY | O_CLOEXEC);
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
    if (g.da && !g.inhalt.contains(" token=" + m_token + ' ')) {
        qCWarning(lcShareLock) << "the lock was taken from us" << m_path;
        return;
    }
    if (!entferne(m_nativePath))
        qCWarning(lcShareLock) << "cannot remove our lock" << m_path << "- it goes stale by itself";
}
