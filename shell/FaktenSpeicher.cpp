/*
 * Keeps each child's answers as tab-separated text lines, one file in the user's folder and, when
 * one is set, another in the class's folder. merke derives the file names and passes each path to
 * haengeAn, which locks the file, cuts a torn end, adds the header where needed and appends.
 * verlauf gathers the files belonging to a name and kinder lists a folder's children; liesKind
 * merges a child's files into one history. Writer and readers count a line only up to its line
 * end, so an interrupted append costs at most its own answer.
 */
#include "FaktenSpeicher.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QSet>
#include <QSysInfo>
#include <QUrl>
#include <algorithm>
#include <cerrno>
#include <sys/file.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcFakten, "tumal.fakten")

namespace {

// These two lines open a file in this order: kinder skips the first line unread and looks for the
// name on the second.
const QByteArray kopfZeile = QByteArrayLiteral("# KARUBO TUMAL 1x1 1\n");
const QByteArray namensZeile = QByteArrayLiteral("# Name: ");
// A name is cut to this many characters for its file name (the encoded name
// stays well under the 255 bytes a file name may have).
constexpr int nameLaengeMax = 40;
// The other programs hold the lock only while they append one line.
constexpr int sperreWartenMs = 2000;

// The words are stored in the files and matched exactly by leseZeile, so changing one here would
// make lines already written unreadable.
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

// Only the first reason is kept: when both folders refuse an answer, the message names the user's
// folder, which merke tries first. fehler may be null.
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
    // Searches backwards in blocks, so a long file is not read whole for each answer. With 600
    // bytes and the last line end at offset 340, the block 344 to 599 has none; the block from 88
    // finds it at k = 252, and the result is 88 + 252 + 1 = 341.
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

// Asks again every millisecond instead of blocking in flock, so a holder that hangs delays the
// answer by about two seconds at most. A held lock or an interrupting signal means another try;
// other errors end the wait at once.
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

FaktenSpeicher::FaktenSpeicher(QString eigenerOrdner)
    : m_eigenerOrdner(std::move(eigenerOrdner))
    , m_computer(QSysInfo::machineHostName())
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
    // Without a class folder the result must stay empty: callers test for that, and filePath on an
    // empty folder would give a relative path.
    const QString k = m_klassenOrdner ? m_klassenOrdner() : QString();
    return k.isEmpty() ? QString() : QDir(k).filePath(unterordner);
}

QString FaktenSpeicher::schluessel(const QString& name)
{
    return name.trimmed().toCaseFolded();
}

QString FaktenSpeicher::dateiName(const QString& name)
{
    // The name is cut before it is encoded, so the cut never splits a %XX sequence. " Max" becomes
    // "max.1x1" and "Jörg" becomes "j%C3%B6rg.1x1".
    const QString s = schluessel(name).left(nameLaengeMax);
    if (s.isEmpty())
        return {};
    // Letters, digits and "-._~" stay; everything else (blanks, slashes,
    // umlauts, the characters Windows forbids) is written as %XX.
    return QString::fromLatin1(QUrl::toPercentEncoding(s)) + endung;
}

QString FaktenSpeicher::klassenDateiName(const QString& name) const
{
    const QString datei = dateiName(name);
    if (datei.isEmpty())
        return {};
    const QString computer = m_computer.isEmpty() ? QStringLiteral("computer") : m_computer.toCaseFolded();
    return datei.chopped(endung.size()) + u'@' + QString::fromLatin1(QUrl::toPercentEncoding(computer.left(40)))
        + endung;
}

bool FaktenSpeicher::merke(const QString& name, const FaktAntwort& antwort, QString* fehler)
{
    const QString datei = dateiName(name);
    if (datei.isEmpty())
        return false;
    // A failure here does not stop the write to the class's folder below; the result is true only
    // if every folder took the answer.
    bool ok = haengeAn(QDir(eigenerOrdner()).filePath(datei), name.trimmed(), antwort, fehler);
    const QString klasse = klassenOrdner();
    if (!klasse.isEmpty() && !haengeAn(QDir(klasse).filePath(klassenDateiName(name)), name.trimmed(), antwort, fehler))
        ok = false;
    return ok;
}

QList<FaktAntwort> FaktenSpeicher::verlauf(const QString& name) const
{
    const QString datei = dateiName(name);
    if (datei.isEmpty())
        return {};
    Kind kind{name.trimmed(), {QDir(eigenerOrdner()).filePath(datei)}};
    const QString klasse = klassenOrdner();
    if (!klasse.isEmpty()) {
        // The encoded name contains no wildcard characters ("*" is "%2A"), so the patterns match
        // only this child's plain file and the ones with a computer's name.
        const QString stamm = datei.chopped(endung.size());
        for (const QFileInfo& info :
             QDir(klasse).entryInfoList({stamm + endung, stamm + QStringLiteral("@*") + endung}, QDir::Files))
            kind.dateien.append(info.filePath());
    }
    return liesKind(kind);
}

QList<FaktAntwort> FaktenSpeicher::liesKind(const Kind& kind)
{
    QList<FaktAntwort> alle;
    // merke writes the same line to both folders, so equal bytes mean the same answer. Time in
    // milliseconds, fact, outcome and source must all agree for a line to be dropped.
    QSet<QByteArray> gesehen;
    for (const QString& pfad : kind.dateien) {
        QFile f(pfad);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray inhalt = f.readAll();
        qsizetype von = 0;
        // The loop stops at the last line end; what follows it is a torn line and is never parsed.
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
    // The files are read one after another, so their answers must be merged by time. The stable
    // sort leaves answers with the same time in the order they were read.
    std::stable_sort(alle.begin(), alle.end(),
                     [](const FaktAntwort& x, const FaktAntwort& y) { return x.wann < y.wann; });
    return alle;
}

QList<FaktenSpeicher::Kind> FaktenSpeicher::kinder(const QString& ordner)
{
    QList<Kind> liste;
    // Holds positions in liste rather than pointers, which would dangle when the list grows.
    QHash<QString, qsizetype> nachStamm;
    const QFileInfoList dateien =
        QDir(ordner).entryInfoList({QLatin1Char('*') + endung}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& info : dateien) {
        // "max.1x1" and "max@pc3.1x1" are one child ("@" in a name is "%40").
        const QString basis = info.fileName().chopped(endung.size());
        const QString stamm = basis.section(u'@', 0, 0);
        auto it = nachStamm.find(stamm);
        if (it == nachStamm.end()) {
            it = nachStamm.insert(stamm, liste.size());
            // The name decoded from the file name is only a stand-by: it is case-folded and may be
            // cut. The header read below replaces it with the name as typed.
            liste.append({QUrl::fromPercentEncoding(stamm.toLatin1()), {}});
        }
        Kind& kind = liste[*it];
        // Only the child's first file is asked for the name; further ones just add their path.
        if (kind.dateien.isEmpty()) {
            QFile f(info.filePath());
            if (f.open(QIODevice::ReadOnly)) {
                f.readLine();
                const QByteArray z = f.readLine();
                // The line must be complete and hold at least one byte of name: "# Name: " and its
                // line end make 9 bytes, so 10 is the least accepted.
                if (z.startsWith(namensZeile) && z.endsWith('\n') && z.size() > namensZeile.size() + 1)
                    kind.name = QString::fromUtf8(z.mid(namensZeile.size()).chopped(1));
            }
        }
        kind.dateien.append(info.filePath());
    }
    return liste;
}

// Unlike liesKind, this neither drops repeated lines nor sorts by time.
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
                              QString* fehler)
{
    const QString nichtGemerkt = QStringLiteral("Die Antwort konnte nicht in „%1“ gespeichert werden.")
                                     .arg(QDir::toNativeSeparators(pfad));
    QFile f(pfad);
    // ReadWrite creates a missing file without emptying an existing one, and allows the search for
    // the last line end. Unbuffered makes write report what the system took, so a full disk shows
    // at once.
    if (!f.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        // The first answer of the folder: make it. (A share may not show a
        // folder just made at once, so mkpath's answer alone does not count.)
        QDir().mkpath(QFileInfo(pfad).path());
        if (!f.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
            qCWarning(lcFakten) << "cannot write" << pfad << f.errorString();
            setze(fehler, nichtGemerkt);
            return false;
        }
    }
    // The lock goes with the file's closing, however the program ends.
    if (!sperreDatei(f.handle())) {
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
    // Zero means a new file or one without a single whole line; both get the header. A line end
    // inside the name would break the header, so it becomes a blank.
    if (ende == 0)
        daten = kopfZeile + namensZeile + name.toUtf8().replace('\n', ' ') + '\n';
    daten += zeile(antwort);
    if (!f.seek(ende) || !schreibeGanz(f, daten)) {
        qCWarning(lcFakten) << "cannot write" << pfad << f.errorString();
        // Takes back a partly written line, so that the file ends with a whole line again.
        f.resize(ende);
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
    // Tabs and line ends would split the line into more fields or lines than leseZeile accepts, so
    // they become blanks.
    QByteArray quelle = antwort.quelle.toUtf8();
    quelle.replace('\t', ' ').replace('\n', ' ');
    z += quelle;
    z += '\n';
    return z;
}

// Expects the line without its line end and reverses zeile. One field that does not parse rejects
// the whole line.
std::optional<FaktAntwort> FaktenSpeicher::leseZeile(QByteArrayView zeile)
{
    const QList<QByteArrayView> teile = [&zeile] {
        QList<QByteArrayView> t;
        qsizetype von = 0;
        for (qsizetype k = zeile.indexOf('\t'); k >= 0; von = k + 1, k = zeile.indexOf('\t', von))
            t.append(zeile.sliced(von, k - von));
        // The rest after the last tab is added even when empty, so an answer with an empty source
        // still has four fields.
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
