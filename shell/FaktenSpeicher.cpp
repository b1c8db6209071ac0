#include "FaktenSpeicher.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QLoggingCategory>
#include <QSet>
#include <QUrl>
#include <algorithm>
#include <cerrno>
#include <optional>
#include <sys/file.h>
#include <sys/vfs.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcFakten, "tumal.fakten")

namespace {

const QByteArray kopfZeile = QByteArrayLiteral("# KARUBO TUMAL 1x1 1\n");
const QByteArray namensZeile = QByteArrayLiteral("# Name: ");
// A name is cut to this many characters for its file name (the encoded name
// stays well under the 255 bytes a file name may have).
constexpr int nameLaengeMax = 40;
// The store's own writers hold the lock for a moment; a program that died
// holding it on another computer cannot be checked by its process number.
constexpr int sperreWartenMs = 2000;
constexpr int sperreVeraltetMs = 30000;

QByteArray ausgangWort(FaktAusgang a)
{
    switch (a) {
    case FaktAusgang::Sofort:
        return QByteArrayLiteral("sofort");
    case FaktAusgang::MitHilfe:
        return QByteArrayLiteral("Hilfe");
    case FaktAusgang::Falsch:
        return QByteArrayLiteral("falsch");
    }
    return {};
}

void setze(QString* fehler, const QString& text)
{
    if (fehler && fehler->isEmpty())
        *fehler = text;
}

bool schreibeGanz(QFile& f, const QByteArray& daten)
{
    return f.write(daten) == daten.size();
}

// The length of the file up to its last line end (0 for a file without one).
qint64 ganzeZeilen(QFile& f)
{
    qint64 ende = f.size();
    constexpr qint64 stueck = 256;
    while (ende > 0) {
        const qint64 von = std::max<qint64>(0, ende - stueck);
        if (!f.seek(von))
            return 0;
        const QByteArray teil = f.read(ende - von);
        const qsizetype k = teil.lastIndexOf('\n');
        if (k >= 0)
            return von + k + 1;
        ende = von;
    }
    return 0;
}

// The other programs hold the lock only while they append one line.
bool sperreDatei(int handle)
{
    QElapsedTimer uhr;
    uhr.start();
    while (::flock(handle, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR)
            return false;
        if (uhr.elapsed() > sperreWartenMs)
            return false;
        ::usleep(1000);
    }
    return true;
}

} // namespace

bool FaktenSpeicher::aufAnderemComputer(const QString& ordner)
{
    // Samba and NFS mounts, and FUSE (smbnetfs and its kind): the kernel's
    // file locks may stay on this computer, written data in its cache.
    constexpr unsigned long smb = 0x517B, smb2 = 0xFE534D42, cifs = 0xFF534D42, nfs = 0x6969, fuse = 0x65735546;
    QString pfad = ordner;
    while (!pfad.isEmpty() && !QFileInfo::exists(pfad))
        pfad = QFileInfo(pfad).path() == pfad ? QString() : QFileInfo(pfad).path();
    struct statfs info {};
    if (pfad.isEmpty() || ::statfs(QFile::encodeName(pfad).constData(), &info) != 0)
        return true;
    const auto typ = static_cast<unsigned long>(info.f_type);
    return typ == smb || typ == smb2 || typ == cifs || typ == nfs || typ == fuse;
}

FaktenSpeicher::FaktenSpeicher(QString eigenerOrdner)
    : m_eigenerOrdner(std::move(eigenerOrdner))
{
}

void FaktenSpeicher::setzeKlassenOrdner(std::function<QString()> klassenOrdner)
{
    m_klassenOrdner = std::move(klassenOrdner);
}

QString FaktenSpeicher::eigenerOrdner() const
{
    return QDir(m_eigenerOrdner).filePath(unterordner);
}

QString FaktenSpeicher::klassenOrdner() const
{
    const QString k = m_klassenOrdner ? m_klassenOrdner() : QString();
    return k.isEmpty() ? QString() : QDir(k).filePath(unterordner);
}

QString FaktenSpeicher::schluessel(const QString& name)
{
    return name.trimmed().toCaseFolded();
}

QString FaktenSpeicher::dateiName(const QString& name)
{
    const QString s = schluessel(name).left(nameLaengeMax);
    if (s.isEmpty())
        return {};
    // Letters, digits and "-._~" stay; everything else (blanks, slashes,
    // umlauts, the characters Windows forbids) is written as %XX.
    return QString::fromLatin1(QUrl::toPercentEncoding(s)) + endung;
}

bool FaktenSpeicher::merke(const QString& name, const FaktAntwort& antwort, QString* fehler)
{
    const QString datei = dateiName(name);
    if (datei.isEmpty())
        return false;
    bool ok = true;
    const QString ordner[] = {eigenerOrdner(), klassenOrdner()};
    for (int i = 0; i < 2; ++i) {
        if (ordner[i].isEmpty())
            continue;
        const bool entfernt = aufAnderemComputer(ordner[i]);
        if (!haengeAn(QDir(ordner[i]).filePath(datei), name.trimmed(), antwort, entfernt, fehler))
            ok = false;
    }
    return ok;
}

QList<FaktAntwort> FaktenSpeicher::verlauf(const QString& name) const
{
    const QString datei = dateiName(name);
    QList<FaktAntwort> alle;
    if (datei.isEmpty())
        return alle;
    QSet<QByteArray> gesehen;
    for (const QString& ordner : {eigenerOrdner(), klassenOrdner()}) {
        if (ordner.isEmpty())
            continue;
        QFile f(QDir(ordner).filePath(datei));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray inhalt = f.readAll();
        qsizetype von = 0;
        for (qsizetype bis = inhalt.indexOf('\n'); bis >= 0; von = bis + 1, bis = inhalt.indexOf('\n', von)) {
            const QByteArrayView z(inhalt.constData() + von, bis - von);
            if (z.isEmpty() || z.front() == '#')
                continue;
            const QByteArray roh = z.toByteArray();
            if (gesehen.contains(roh))
                continue;
            if (std::optional<FaktAntwort> a = leseZeile(z)) {
                gesehen.insert(roh);
                alle.append(*a);
            }
        }
    }
    std::stable_sort(alle.begin(), alle.end(),
                     [](const FaktAntwort& x, const FaktAntwort& y) { return x.wann < y.wann; });
    return alle;
}

QList<FaktenSpeicher::Kind> FaktenSpeicher::kinder(const QString& ordner)
{
    QList<Kind> liste;
    const QFileInfoList dateien =
        QDir(ordner).entryInfoList({QLatin1Char('*') + endung}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& info : dateien) {
        QFile f(info.filePath());
        QString name;
        if (f.open(QIODevice::ReadOnly)) {
            f.readLine();
            const QByteArray z = f.readLine();
            if (z.startsWith(namensZeile) && z.endsWith('\n'))
                name = QString::fromUtf8(z.mid(namensZeile.size()).chopped(1));
        }
        if (name.isEmpty())
            name = QUrl::fromPercentEncoding(info.completeBaseName().toLatin1());
        liste.append({name, info.filePath()});
    }
    return liste;
}

QList<FaktAntwort> FaktenSpeicher::liesDatei(const QString& pfad)
{
    QList<FaktAntwort> liste;
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return liste;
    const QByteArray inhalt = f.readAll();
    qsizetype von = 0;
    for (qsizetype bis = inhalt.indexOf('\n'); bis >= 0; von = bis + 1, bis = inhalt.indexOf('\n', von)) {
        const QByteArrayView z(inhalt.constData() + von, bis - von);
        if (!z.isEmpty() && z.front() != '#')
            if (std::optional<FaktAntwort> a = leseZeile(z))
                liste.append(*a);
    }
    return liste;
}

bool FaktenSpeicher::haengeAn(const QString& pfad, const QString& name, const FaktAntwort& antwort,
                              bool entfernt, QString* fehler)
{
    const QString nichtGemerkt = QStringLiteral("Die Antwort konnte nicht in „%1“ gespeichert werden.")
                                     .arg(QDir::toNativeSeparators(pfad));
    const QString ordner = QFileInfo(pfad).path();
    if (!QFileInfo(ordner).isDir() && !QDir().mkpath(ordner)) {
        qCWarning(lcFakten) << "cannot make" << ordner;
        setze(fehler, nichtGemerkt);
        return false;
    }
    // On this computer the kernel's lock on the file itself (it goes with
    // the program, however it ends); on the class's share a lock file, which
    // the share honours across computers where it may not pass such locks on.
    std::optional<QLockFile> sperre;
    if (entfernt) {
        sperre.emplace(pfad + QStringLiteral(".lock"));
        sperre->setStaleLockTime(sperreVeraltetMs);
        if (!sperre->tryLock(sperreWartenMs)) {
            qCWarning(lcFakten) << "cannot lock" << pfad << int(sperre->error());
            setze(fehler, nichtGemerkt);
            return false;
        }
    }
    QFile f(pfad);
    if (!f.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        qCWarning(lcFakten) << "cannot write" << pfad << f.errorString();
        setze(fehler, nichtGemerkt);
        return false;
    }
    if (!entfernt && !sperreDatei(f.handle())) {
        qCWarning(lcFakten) << "cannot lock" << pfad;
        setze(fehler, nichtGemerkt);
        return false;
    }
    // A line torn by a kill or a full disk goes; whole lines stay.
    const qint64 ende = ganzeZeilen(f);
    if (ende != f.size() && !f.resize(ende)) {
        qCWarning(lcFakten) << "cannot cut" << pfad << f.errorString();
        setze(fehler, nichtGemerkt);
        return false;
    }
    QByteArray daten;
    if (ende == 0)
        daten = kopfZeile + namensZeile + name.toUtf8().replace('\n', ' ') + '\n';
    daten += zeile(antwort);
    if (!f.seek(ende) || !schreibeGanz(f, daten)) {
        qCWarning(lcFakten) << "cannot write" << pfad << f.errorString();
        f.resize(ende);
        setze(fehler, nichtGemerkt);
        return false;
    }
    // On the class's share the answer must be there before another computer
    // takes the lock; on this computer every program sees it at once.
    if (entfernt && ::fsync(f.handle()) != 0) {
        qCWarning(lcFakten) << "cannot sync" << pfad;
        setze(fehler, nichtGemerkt);
        return false;
    }
    return true;
}

QByteArray FaktenSpeicher::zeile(const FaktAntwort& antwort)
{
    QByteArray z = antwort.wann.toUTC().toString(Qt::ISODateWithMs).toLatin1();
    z += '\t';
    z += antwort.fakt.text().toLatin1();
    z += '\t';
    z += ausgangWort(antwort.ausgang);
    z += '\t';
    QByteArray quelle = antwort.quelle.toUtf8();
    quelle.replace('\t', ' ').replace('\n', ' ');
    z += quelle;
    z += '\n';
    return z;
}

std::optional<FaktAntwort> FaktenSpeicher::leseZeile(QByteArrayView zeile)
{
    const QList<QByteArrayView> teile = [&zeile] {
        QList<QByteArrayView> t;
        qsizetype von = 0;
        for (qsizetype k = zeile.indexOf('\t'); k >= 0; von = k + 1, k = zeile.indexOf('\t', von))
            t.append(zeile.sliced(von, k - von));
        t.append(zeile.sliced(von));
        return t;
    }();
    if (teile.size() != 4)
        return std::nullopt;
    FaktAntwort a;
    a.wann = QDateTime::fromString(QString::fromLatin1(teile[0]), Qt::ISODateWithMs);
    if (!a.wann.isValid())
        return std::nullopt;
    const std::optional<EinmaleinsFakt> f = EinmaleinsFakt::ausText(QString::fromLatin1(teile[1]));
    if (!f)
        return std::nullopt;
    a.fakt = *f;
    if (teile[2] == "sofort")
        a.ausgang = FaktAusgang::Sofort;
    else if (teile[2] == "Hilfe")
        a.ausgang = FaktAusgang::MitHilfe;
    else if (teile[2] == "falsch")
        a.ausgang = FaktAusgang::Falsch;
    else
        return std::nullopt;
    a.quelle = QString::fromUtf8(teile[3]);
    return a;
}
