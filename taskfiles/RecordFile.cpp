// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "RecordFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QRegularExpression>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcRecordFile, "tumal.recordfile")

namespace RecordFile {

namespace {

QString anzeigeName(const QString& path)
{
    return QFileInfo(path).fileName();
}

void setze(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// Why a save failed, in a sentence for the teacher; empty when errno names
// nothing that the teacher can act on.
QString grund(int err)
{
    switch (err) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return QStringLiteral("Auf dem Laufwerk ist kein Platz mehr frei.");
    case EACCES:
    case EPERM:
        return QStringLiteral("Sie haben keine Berechtigung, in diesem Ordner zu speichern.");
    case EROFS:
        return QStringLiteral("Der Ordner ist schreibgeschützt.");
    case ENOENT:
    case ENOTDIR:
    case ENOTCONN:
    case ENODEV:
    case ENXIO:
    case ESTALE:
    case EIO:
    case ETIMEDOUT:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENETDOWN:
    case ENETUNREACH:
    case ECONNABORTED:
    case ECONNRESET:
        return QStringLiteral("Der Ordner ist nicht (mehr) erreichbar, zum Beispiel weil die Verbindung "
                              "zum Server unterbrochen ist.");
    default:
        return QString();
    }
}

QString nichtGespeichert(const QString& path, int err)
{
    QString text = QStringLiteral("Die Datei „%1“ konnte nicht gespeichert werden.").arg(anzeigeName(path));
    const QString warum = grund(err);
    if (!warum.isEmpty())
        text += QLatin1Char(' ') + warum;
    return text;
}

bool scheitert(QString* error, const QString& path, int err, const char* was)
{
    qCWarning(lcRecordFile).noquote() << was << path << "-" << QString::fromLocal8Bit(std::strerror(err));
    setze(error, nichtGespeichert(path, err));
    return false;
}

// Writes all of data at offset; false (errno set) on a failed or short write.
bool schreibeGanz(int fd, qint64 offset, const QByteArray& data)
{
    return ShareLock::writeAt(fd, offset, data);
}

// Renames the finished temporary file over the old one; 0 or the errno. A
// Samba share refuses for a moment while another computer reads the old
// file ("File exists"): tried again for up to two seconds.
int ersetzeDurch(const QByteArray& neu, const QByteArray& ziel)
{
    QElapsedTimer t;
    t.start();
    for (;;) {
        if (::rename(neu.constData(), ziel.constData()) == 0)
            return 0;
        const int err = errno;
        if ((err != EEXIST && err != EBUSY && err != EACCES && err != EPERM) || t.elapsed() > 2000)
            return err;
        ::usleep(10000);
    }
}

// A replacement of the file is under way: its temporary file is there.
bool wirdErsetzt(const QFileInfo& info)
{
    const QStringList reste = info.dir().entryList({info.fileName() + QStringLiteral(".??????")},
                                                   QDir::Files | QDir::Hidden);
    return !reste.isEmpty();
}

// A save killed between writing and renaming leaves its temporary file
// ("t.afg.MtLJxd"). Those of task and protocol files go once they are older
// than a minute: a younger one may belong to a save that runs just now,
// also on another computer.
void entferneAlteSchreibreste(const QDir& folder)
{
    static const QRegularExpression rest(QStringLiteral("^.+\\.(afg|pkl)\\.[A-Za-z0-9]{6}$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QDateTime grenze = QDateTime::currentDateTimeUtc().addSecs(-60);
    const QFileInfoList kandidaten = folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& f : kandidaten) {
        // Kept while the file it was to replace is missing: on a share a
        // save killed between removing the old file and renaming the new one
        // leaves the new one only here.
        const QString ziel = f.filePath().left(f.filePath().size() - 7);
        if (rest.match(f.fileName()).hasMatch() && f.lastModified().toUTC() < grenze && QFileInfo::exists(ziel)
            && !QFile::remove(f.filePath()))
            qCWarning(lcRecordFile) << "cannot remove the leftover" << f.filePath();
    }
}

// The file under a name as the server sees it now (size and time of the
// last change), past the network client's caches; nullopt when it cannot be
// asked.
struct Stand {
    bool bekannt = false;
    qint64 groesse = -1;
    qint64 geaendertNs = 0;
    bool operator==(const Stand&) const = default;
};

Stand standJetzt(const QString& path)
{
    struct statx sx {};
    if (::statx(AT_FDCWD, QFile::encodeName(path).constData(), AT_STATX_FORCE_SYNC, STATX_SIZE | STATX_MTIME, &sx) != 0)
        return {};
    return {true, qint64(sx.stx_size), qint64(sx.stx_mtime.tv_sec) * 1000000000 + sx.stx_mtime.tv_nsec};
}

// A share's client may keep a replaced file's old size for a moment while
// it already hands out the new file's bytes, and a read of "size" bytes is
// then the new file cut short. Read past the cache (O_DIRECT) up to the end
// the server reports instead: what is read is one version, whole. A direct
// read may also stop early, at the cached size, when the client hands out
// the bytes in pieces: one that ends before mindestens (the size the client
// reports) is not taken. nullopt then, or when the share does not read that
// way: read as usual.
std::optional<Contents> leseDirekt(const QString& path, int recordLength, qint64 maxRecords, qint64 mindestens)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECT | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    constexpr size_t stueck = 64 * 1024;
    void* puffer = std::aligned_alloc(4096, stueck);
    QByteArray alles;
    bool ok = puffer != nullptr;
    while (ok) {
        const ssize_t n = ::read(fd, puffer, stueck);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ok = false;
            break;
        }
        if (n == 0)
            break;
        alles.append(static_cast<const char*>(puffer), n);
    }
    std::free(puffer);
    ::close(fd);
    if (!ok || alles.size() < mindestens)
        return std::nullopt;
    Contents contents;
    contents.count = alles.size() / recordLength;
    contents.trailingBytes = alles.size() % recordLength;
    alles.truncate(qMin(contents.count, maxRecords) * recordLength);
    contents.records = alles;
    return contents;
}


} // namespace

static std::optional<Contents> leseBis(const QString& path, int recordLength, qint64 maxRecords, QString* error,
                                     QElapsedTimer& warten)
{
    QFileInfo info(path);
    // On a Samba share a replacement is a removal and a rename (the
    // client's way when the server will not rename over a file): for that
    // moment only the temporary file is there, and the other computers'
    // clients may take the file for missing for up to a second after.
    // Wait for the new file then.
    const bool aufNetz = !info.exists() && ShareLock::onNetworkShare(QFile::encodeName(info.absolutePath()));
    while (!info.exists() && !info.isSymLink() && (aufNetz || wirdErsetzt(info)) && warten.elapsed() < 2000) {
        ::usleep(10000);
        info.refresh();
    }
    if (info.isDir()) {
        setze(error, QStringLiteral("„%1“ ist ein Ordner und keine Datei.").arg(anzeigeName(path)));
        return std::nullopt;
    }
    if (!info.exists()) {
        setze(error, QStringLiteral("Die Datei „%1“ gibt es nicht (mehr).").arg(anzeigeName(path)));
        return std::nullopt;
    }
    QFile f(info.filePath());
    const QString unlesbar = QStringLiteral("Die Datei „%1“ kann nicht gelesen werden.").arg(anzeigeName(path));
    // The same moment seen from the other side: the file went between the
    // look and the opening, or the share refuses while it is renamed.
    const bool aufNetzOeffnen = ShareLock::onNetworkShare(QFile::encodeName(info.absolutePath()));
    bool offen = f.open(QIODevice::ReadOnly);
    while (!offen && aufNetzOeffnen && warten.elapsed() < 2000) {
        ::usleep(10000);
        offen = f.open(QIODevice::ReadOnly);
    }
    if (!offen) {
        qCWarning(lcRecordFile) << "cannot read" << path << f.errorString();
        setze(error, unlesbar);
        return std::nullopt;
    }
    if (aufNetzOeffnen) {
        if (std::optional<Contents> direkt =
                leseDirekt(info.filePath(), recordLength, maxRecords, ShareLock::sizeNow(f.handle()))) {
            f.close();
            return direkt;
        }
    }
    // On a share the name may be given to a new file while this one is
    // read, and the client may then hand out the new file's bytes under the
    // old one's size. Such a read is a mix of two versions: read again
    // until the file under the name stayed the same from before to after.
    const Stand vorher = aufNetzOeffnen ? standJetzt(info.filePath()) : Stand{};
    const qint64 groesse = ShareLock::sizeNow(f.handle());
    if (vorher.bekannt && (vorher.groesse != groesse || standJetzt(info.filePath()) != vorher) &&
        warten.elapsed() < 2000) {
        f.close();
        ::usleep(10000);
        return leseBis(path, recordLength, maxRecords, error, warten);
    }
    Contents contents;
    contents.count = groesse / recordLength;
    contents.trailingBytes = groesse % recordLength;
    const qint64 zuLesen = qMin(contents.count, maxRecords) * recordLength;
    contents.records = f.read(zuLesen);
    if (f.error() != QFileDevice::NoError || contents.records.size() != zuLesen) {
        // Shorter than it said: someone shortened it while we read. Only whole
        // records count.
        if (f.error() != QFileDevice::NoError) {
            qCWarning(lcRecordFile) << "cannot read" << path << f.errorString();
            setze(error, unlesbar);
            return std::nullopt;
        }
        contents.count = contents.records.size() / recordLength;
        contents.trailingBytes = contents.records.size() % recordLength;
        contents.records.truncate(contents.count * recordLength);
    }
    if (vorher.bekannt && standJetzt(info.filePath()) != vorher && warten.elapsed() < 2000) {
        f.close();
        ::usleep(10000);
        return leseBis(path, recordLength, maxRecords, error, warten);
    }
    return contents;
}

std::optional<Contents> read(const QString& path, int recordLength, qint64 maxRecords, QString* error)
{
    QElapsedTimer warten;
    warten.start();
    return leseBis(path, recordLength, maxRecords, error, warten);
}

bool replace(const QString& path, const QByteArray& bytes, QString* error)
{
    const QFileInfo info(path);
    if (info.isDir()) {
        setze(error, QStringLiteral("„%1“ ist ein Ordner und keine Datei.").arg(anzeigeName(path)));
        return false;
    }
    entferneAlteSchreibreste(info.absoluteDir());
    // Written to a temporary file beside the old one ("t.afg.MtLJxd") that
    // replaces it only when it is complete, so that a reader, also on
    // another computer, gets the old file or the new one, never a mix.
    QByteArray vorlage = QFile::encodeName(path) + ".XXXXXX";
    const int fd = ::mkostemp(vorlage.data(), O_CLOEXEC);
    if (fd < 0)
        return scheitert(error, path, errno, "cannot create a temporary file for");
    struct stat alt {};
    const mode_t modus = ::stat(QFile::encodeName(path).constData(), &alt) == 0 ? (alt.st_mode & 07777) : 0644;
    int err = 0;
    if (::fchmod(fd, modus) != 0 && errno != EPERM)
        err = errno;
    if (err == 0 && !schreibeGanz(fd, 0, bytes))
        err = errno ? errno : EIO;
    if (err == 0 && ::fsync(fd) != 0)
        err = errno;
    if (::close(fd) != 0 && err == 0)
        err = errno;
    if (err == 0)
        err = ersetzeDurch(vorlage, QFile::encodeName(path));
    if (err != 0) {
        ::unlink(vorlage.constData());
        return scheitert(error, path, err, "cannot write");
    }
    return true;
}

bool append(const QString& path, const QByteArray& record, QString* error, int wartezeitMs,
              const ShareLock::Pause& pause)
{
    const qint64 recordLength = record.size();
    if (QFileInfo(path).isDir()) {
        setze(error, QStringLiteral("„%1“ ist ein Ordner und keine Datei.").arg(anzeigeName(path)));
        return false;
    }
    ShareLock sperre(path + QStringLiteral(".lock"));
    switch (sperre.lock(wartezeitMs, pause)) {
    case ShareLock::Result::Locked:
        break;
    case ShareLock::Result::Busy:
        qCWarning(lcRecordFile) << "cannot lock" << path << "- in use";
        setze(error, QStringLiteral("Die Protokolldatei „%1“ wird gerade von einem anderen Programm "
                                     "benutzt. Bitte versuchen Sie es gleich noch einmal.")
                          .arg(anzeigeName(path)));
        return false;
    case ShareLock::Result::Failed:
        return scheitert(error, path, sperre.error(), "cannot lock");
    }

    // A share's client may still take a file that another computer created
    // a moment ago for missing ("No such file"): tried again for a moment.
    int fd = -1;
    QElapsedTimer oeffnen;
    oeffnen.start();
    while ((fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) < 0
           && (errno == ENOENT || errno == EIO || errno == EBUSY) && oeffnen.elapsed() < 1000
           && QFileInfo(QFileInfo(path).absolutePath()).isDir())
        ::usleep(10000);
    if (fd < 0)
        return scheitert(error, path, errno, "cannot open");
    int err = 0;
    const qint64 groesse = ShareLock::sizeNow(fd);
    if (groesse < 0)
        err = errno;
    // Behind the last whole record; on disk before the lock goes, because
    // the next program reads the length.
    if (err == 0 && !schreibeGanz(fd, (groesse / recordLength) * recordLength, record))
        err = errno ? errno : EIO;
    if (err == 0 && ::fsync(fd) != 0)
        err = errno;
    if (::close(fd) != 0 && err == 0)
        err = errno;
    if (err != 0)
        return scheitert(error, path, err, "cannot write");
    return true;
}

QString withExtension(const QString& chosen, const QString& endung)
{
    const QFileInfo info(chosen);
    QString name = info.fileName().toLower();
    if (!name.endsWith(endung, Qt::CaseInsensitive))
        name += endung;
    const QString folder = chosen.left(chosen.size() - info.fileName().size());
    return folder + name;
}

} // namespace RecordFile
