/*
 * Reads, replaces and extends files of fixed-length records that have no header, so the number of
 * records follows from the file size alone. Bytes after the last whole record count as a torn end:
 * reading reports but does not return them, and appending writes over them. Replacing goes through
 * a temporary file, appending through a lock file beside the target. A failure gives false or an
 * empty optional, logs the technical cause where a system call failed, and hands the caller a
 * German sentence naming the file without its folder.
 */
#include "SatzDatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QLoggingCategory>
#include <QSaveFile>

#include <unistd.h>

// Same category string as in RecordFile.cpp, so one logging filter rule governs both.
Q_LOGGING_CATEGORY(lcSatzDatei, "tumal.recordfile")

namespace SatzDatei {

namespace {

QString anzeigeName(const QString& path)
{
    return QFileInfo(path).fileName();
}

// Callers may pass null for fehler when they need no text.
void setze(QString* fehler, const QString& text)
{
    if (fehler)
        *fehler = text;
}

QString nichtGespeichert(const QString& path)
{
    return QStringLiteral("Die Datei „%1“ konnte nicht gespeichert werden.").arg(anzeigeName(path));
}

// Writes all of data at the file's current position; false on a short write.
bool schreibeGanz(QFileDevice& f, const QByteArray& data)
{
    // A single write may take only part of the data, so the loop continues behind what was
    // accepted. Zero counts as failure too, otherwise it could spin forever. Empty data succeeds
    // without a write.
    qsizetype geschrieben = 0;
    while (geschrieben < data.size()) {
        const qint64 n = f.write(data.constData() + geschrieben, data.size() - geschrieben);
        if (n <= 0)
            return false;
        geschrieben += n;
    }
    return true;
}

} // namespace

// satzLaenge must be above zero, since it divides the file size.
std::optional<Inhalt> lese(const QString& path, int satzLaenge, qint64 maxSaetze, QString* fehler)
{
    const QFileInfo info(path);
    if (info.isDir()) {
        setze(fehler, QStringLiteral("„%1“ ist ein Ordner und keine Datei.").arg(anzeigeName(path)));
        return std::nullopt;
    }
    if (!info.exists()) {
        setze(fehler, QStringLiteral("Die Datei „%1“ gibt es nicht (mehr).").arg(anzeigeName(path)));
        return std::nullopt;
    }
    QFile f(path);
    const QString unlesbar = QStringLiteral("Die Datei „%1“ kann nicht gelesen werden.").arg(anzeigeName(path));
    if (!f.open(QIODevice::ReadOnly)) {
        qCWarning(lcSatzDatei) << "cannot read" << path << f.errorString();
        setze(fehler, unlesbar);
        return std::nullopt;
    }
    const qint64 groesse = f.size();
    Inhalt inhalt;
    // With 250 bytes, satzLaenge 100 and maxSaetze 1, anzahl is 2, restBytes 50 and zuLesen 100:
    // anzahl also counts records that are not returned.
    inhalt.anzahl = groesse / satzLaenge;
    inhalt.restBytes = groesse % satzLaenge;
    const qint64 zuLesen = qMin(inhalt.anzahl, maxSaetze) * satzLaenge;
    inhalt.saetze = f.read(zuLesen);
    if (f.error() != QFileDevice::NoError || inhalt.saetze.size() != zuLesen) {
        // Shorter than it said: someone shortened it while we read. Only whole
        // records count.
        if (f.error() != QFileDevice::NoError) {
            qCWarning(lcSatzDatei) << "cannot read" << path << f.errorString();
            setze(fehler, unlesbar);
            return std::nullopt;
        }
        // If 200 bytes were expected and 130 came, anzahl becomes 1, restBytes 30, and saetze is
        // cut to 100 bytes.
        inhalt.anzahl = inhalt.saetze.size() / satzLaenge;
        inhalt.restBytes = inhalt.saetze.size() % satzLaenge;
        inhalt.saetze.truncate(inhalt.anzahl * satzLaenge);
    }
    return inhalt;
}

bool ersetze(const QString& path, const QByteArray& bytes, QString* fehler)
{
    if (QFileInfo(path).isDir()) {
        setze(fehler, QStringLiteral("„%1“ ist ein Ordner und keine Datei.").arg(anzeigeName(path)));
        return false;
    }
    // Written to a temporary file beside the old one that replaces it only
    // when it is complete. Unbuffered, so that a short write shows in the
    // count: a buffered QSaveFile would commit the torn file.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        qCWarning(lcSatzDatei) << "cannot write" << path << out.errorString();
        setze(fehler, nichtGespeichert(path));
        return false;
    }
    if (!schreibeGanz(out, bytes)) {
        qCWarning(lcSatzDatei) << "cannot write" << path << out.errorString();
        // Discards the temporary file, so the old file keeps its content.
        out.cancelWriting();
        setze(fehler, nichtGespeichert(path));
        return false;
    }
    // Only here does the new content take over the name.
    if (!out.commit()) {
        qCWarning(lcSatzDatei) << "cannot write" << path << out.errorString();
        setze(fehler, nichtGespeichert(path));
        return false;
    }
    return true;
}

// The length of satz serves as the record length of the whole file, so it must not be empty and
// must match the records already there.
bool haengeAn(const QString& path, const QByteArray& satz, QString* fehler, int wartezeitMs)
{
    const int satzLaenge = int(satz.size());
    if (QFileInfo(path).isDir()) {
        setze(fehler, QStringLiteral("„%1“ ist ein Ordner und keine Datei.").arg(anzeigeName(path)));
        return false;
    }
    // Declared before f, so on every return f is closed first and the lock released last.
    QLockFile sperre(path + QStringLiteral(".lock"));
    // A lock left behind by a program that crashed on another computer cannot
    // be checked by its process number; it counts as stale after a minute.
    sperre.setStaleLockTime(60000);
    if (!sperre.tryLock(wartezeitMs)) {
        qCWarning(lcSatzDatei) << "cannot lock" << path << int(sperre.error());
        // This error means that someone else holds the lock, so trying again can help; other
        // errors, such as missing permission, get the general text.
        if (sperre.error() == QLockFile::LockFailedError)
            setze(fehler, QStringLiteral("Die Protokolldatei „%1“ wird gerade an einem anderen Computer "
                                         "benutzt. Bitte versuchen Sie es gleich noch einmal.")
                              .arg(anzeigeName(path)));
        else
            setze(fehler, nichtGespeichert(path));
        return false;
    }

    QFile f(path);
    // ReadWrite creates a missing file and, unlike WriteOnly alone, does not truncate an existing
    // one.
    if (!f.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        qCWarning(lcSatzDatei) << "cannot write" << path << f.errorString();
        setze(fehler, nichtGespeichert(path));
        return false;
    }
    // Rounds down to a record boundary: 250 bytes with records of 100 give 200, and the new record
    // covers the 50 torn bytes, leaving 300.
    const qint64 ende = (f.size() / satzLaenge) * satzLaenge;
    if (!f.seek(ende) || !schreibeGanz(f, satz)) {
        qCWarning(lcSatzDatei) << "cannot write" << path << f.errorString();
        setze(fehler, nichtGespeichert(path));
        return false;
    }
    // On disk before the lock goes: the next program reads the length.
    if (::fsync(f.handle()) != 0) {
        qCWarning(lcSatzDatei) << "cannot sync" << path;
        setze(fehler, nichtGespeichert(path));
        return false;
    }
    return true;
}

// "/Kl3/Test.AFG" with ".afg" gives "/Kl3/test.afg", and "/Kl3/Test.1" gives "/Kl3/test.1.afg".
QString mitEndung(const QString& chosen, const QString& endung)
{
    const QFileInfo info(chosen);
    QString name = info.fileName().toLower();
    if (!name.endsWith(endung, Qt::CaseInsensitive))
        name += endung;
    // Cut by the length of the original file name, because name may have grown by the extension.
    const QString ordner = chosen.left(chosen.size() - info.fileName().size());
    return ordner + name;
}

} // namespace SatzDatei
