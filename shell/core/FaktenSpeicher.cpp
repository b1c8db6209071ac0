// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "FaktenSpeicher.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QSet>
#include <QSysInfo>
#include <QThreadPool>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <sys/file.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcFakten, "tumal.fakten")

namespace {

// Readers skip lines that start with "#". The name line has to stay the second one, where kinder
// looks for it.
const QByteArray kopfZeile = QByteArrayLiteral("# KARUBO TUMAL 1x1 1\n");
const QByteArray namensZeile = QByteArrayLiteral("# Name: ");
// A name is cut to this many characters for its file name (the encoded name
// stays well under the 255 bytes a file name may have).
constexpr int nameLaengeMax = 40;
// The other programs hold the lock only while they append one line.
constexpr int sperreWartenMs = 2000;

// leseZeile compares with these same words, so the two must change together; files already written
// keep the old ones.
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
    // The first message stays: in merke a failure in the class folder does not overwrite one in
    // the user's own file.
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
    // Searches backwards in pieces of 256 bytes, so a long file is not read whole: with 600 bytes
    // the pieces start at 344, 88 and 0.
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

bool sperreDatei(int handle)
{
    QElapsedTimer uhr;
    uhr.start();
    // LOCK_NB with a short pause bounds the wait, where a blocking flock could hang. A busy lock
    // or a signal means try again; other errors end it at once.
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

FaktenSpeicher::~FaktenSpeicher()
{
    warteAufKlassenordner();
}

// Until this is called, merke writes to the class folder itself and reports its failures;
// afterwards a slow share no longer holds up the caller.
void FaktenSpeicher::schreibeKlassenordnerImHintergrund()
{
    if (m_schreiber)
        return;
    m_schreiber = std::make_unique<QThreadPool>();
    m_schreiber->setMaxThreadCount(1);   // the answers stay in their order
    m_schreiber->setExpiryTimeout(-1);
}

void FaktenSpeicher::warteAufKlassenordner()
{
    if (m_schreiber)
        m_schreiber->waitForDone();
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
    // Asked anew at each call, so the folder may come and go while the program runs. Empty means
    // there is no class folder.
    const QString k = m_klassenOrdner ? m_klassenOrdner() : QString();
    return k.isEmpty() ? QString() : QDir(k).filePath(unterordner);
}

QString FaktenSpeicher::schluessel(const QString& name)
{
    return name.trimmed().toCaseFolded();
}

// Normalizing first gives a composed and a decomposed umlaut the same file name. The cut comes
// before the encoding, so it cannot split an escape. "a.b" becomes "a_2Eb".
QString FaktenSpeicher::dateiStamm(const QString& text)
{
    // Letters (umlauts too), digits, blanks and most signs stay, so that the
    // teacher can read the names; what Windows forbids in a name, what would
    // leave the folder, what a Samba client through smbnetfs reads as part of
    // a URL ("%", "@", "#", ";", "+") or stumbles over ("~"), the brackets
    // of a folder's name filter, "_" itself and the "." before the computer's
    // name become "_" and the hex digits of their UTF-8 bytes.
    const QString s = text.normalized(QString::NormalizationForm_C).left(nameLaengeMax);
    QString stamm;
    for (const QChar c : s) {
        const bool heikel = c.unicode() < 0x20 || c.unicode() == 0x7F
            || QStringView(u"/\\:*?\"<>|%_~@#;+.[]").contains(c);
        if (!heikel) {
            stamm += c;
            continue;
        }
        // Every character encoded here is ASCII and gives one byte. The padding to two digits
        // matters, as ausStamm reads exactly two: a tab becomes "_09".
        for (const char byte : QString(c).toUtf8())
            stamm += u'_' + QString::number(quint8(byte), 16).toUpper().rightJustified(2, u'0');
    }
    return stamm;
}

// Undoes the escapes of dateiStamm, but not the cut or the folded case, so kinder uses it only
// where a file gives no name. A "_" without two hex digits after it is kept.
QString FaktenSpeicher::ausStamm(const QString& stamm)
{
    QByteArray bytes;
    const QByteArray utf8 = stamm.toUtf8();
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const bool hex = utf8[i] == '_' && i + 2 < utf8.size() && std::isxdigit(quint8(utf8[i + 1]))
            && std::isxdigit(quint8(utf8[i + 2]));
        if (hex) {
            const int wert = utf8.mid(i + 1, 2).toInt(nullptr, 16);
            bytes += char(wert);
            i += 2;
        } else {
            bytes += utf8[i];
        }
    }
    return QString::fromUtf8(bytes);
}

QString FaktenSpeicher::dateiName(const QString& name)
{
    const QString s = schluessel(name);
    // Empty for a blank name, which the callers take as a sign to do nothing.
    return s.isEmpty() ? QString() : dateiStamm(s) + endung;
}

QString FaktenSpeicher::lokaleSperre(const QString& pfad)
{
    // One lock file per class file in this computer's temporary folder,
    // shared by all its accounts (flock needs no more than reading it) and
    // never removed, so that no program can remove it under another.
    const QByteArray schluessel =
        QCryptographicHash::hash(QFileInfo(pfad).absoluteFilePath().toUtf8(), QCryptographicHash::Sha1).toHex();
    // The hash makes a flat name of fixed length from any path. Writers that derived it
    // differently would lock different files.
    return QDir(QDir::tempPath()).filePath(QStringLiteral("karubo-1x1-") + QString::fromLatin1(schluessel.left(20))
                                           + QStringLiteral(".lock"));
}

// Keeps computers apart by name, since the lock in the temporary folder holds only on one of them.
// "Max" on "PC3" becomes "max.pc3.1x1"; dateiStamm encodes other dots, so the first one ends the
// child's stem.
QString FaktenSpeicher::klassenDateiName(const QString& name) const
{
    const QString datei = dateiName(name);
    if (datei.isEmpty())
        return {};
    const QString computer = m_computer.isEmpty() ? QStringLiteral("computer") : m_computer.toCaseFolded();
    return datei.chopped(endung.size()) + u'.' + dateiStamm(computer) + endung;
}

// The class folder is tried even if the user's own file failed. With a background writer the
// result speaks only for the own file. A blank name returns false without a message.
bool FaktenSpeicher::merke(const QString& name, const FaktAntwort& antwort, QString* fehler)
{
    const QString datei = dateiName(name);
    if (datei.isEmpty())
        return false;
    bool ok = haengeAn(QDir(eigenerOrdner()).filePath(datei), name.trimmed(), antwort, fehler);
    const QString klasse = klassenOrdner();
    if (klasse.isEmpty())
        return ok;
    const QString pfad = QDir(klasse).filePath(klassenDateiName(name));
    // The path is worked out on the caller's thread, and the job gets copies. It passes no fehler,
    // since the caller's string may be gone when it runs.
    if (m_schreiber) {
        // What the writer cannot store it logs; the user's file has the answer.
        m_schreiber->start([pfad, kind = name.trimmed(), antwort] {
            haengeAn(pfad, kind, antwort, nullptr, lokaleSperre(pfad));
        });
        return ok;
    }
    if (!haengeAn(pfad, name.trimmed(), antwort, fehler, lokaleSperre(pfad)))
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
        const QString stamm = datei.chopped(endung.size());
        // Finds "max.1x1" and "max.pc3.1x1" but not "maxi.1x1", so the history joins the answers
        // from all computers.
        for (const QFileInfo& info :
             QDir(klasse).entryInfoList({stamm + endung, stamm + QStringLiteral(".*") + endung}, QDir::Files))
            kind.dateien.append(info.filePath());
    }
    return liesKind(kind);
}

QList<FaktAntwort> FaktenSpeicher::liesKind(const Kind& kind)
{
    QList<FaktAntwort> alle;
    // An answer can lie both in the own file and in a class file, as the same bytes because zeile
    // wrote both. Comparing raw lines counts it once.
    QSet<QByteArray> gesehen;
    for (const QString& pfad : kind.dateien) {
        QFile f(pfad);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray inhalt = f.readAll();
        qsizetype von = 0;
        // Only text up to a line end is taken, so a last line still being written is left out.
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
    // FaktenKasten replays answers in time order, but the files come one after another. Equal
    // times keep the order in which they were read.
    std::stable_sort(alle.begin(), alle.end(),
                     [](const FaktAntwort& x, const FaktAntwort& y) { return x.wann < y.wann; });
    return alle;
}

QList<FaktenSpeicher::Kind> FaktenSpeicher::kinder(const QString& ordner)
{
    QList<Kind> liste;
    // Holds places in liste, not pointers, since appending may move the entries.
    QHash<QString, qsizetype> nachStamm;
    const QFileInfoList dateien =
        QDir(ordner).entryInfoList({QLatin1Char('*') + endung}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& info : dateien) {
        // "max.1x1" and "max.pc3.1x1" are one child ("." in a name is "_2E").
        const QString basis = info.fileName().chopped(endung.size());
        const QString stamm = basis.section(u'.', 0, 0);
        auto it = nachStamm.find(stamm);
        if (it == nachStamm.end()) {
            it = nachStamm.insert(stamm, liste.size());
            liste.append({ausStamm(stamm), {}});
        }
        Kind& kind = liste[*it];
        // Only a child's first file is asked for the name as typed. Without a filled name line the
        // name decoded from the stem stays.
        if (kind.dateien.isEmpty()) {
            QFile f(info.filePath());
            if (f.open(QIODevice::ReadOnly)) {
                f.readLine();
                const QByteArray z = f.readLine();
                if (z.startsWith(namensZeile) && z.endsWith('\n') && z.size() > namensZeile.size() + 1)
                    kind.name = QString::fromUtf8(z.mid(namensZeile.size()).chopped(1));
            }
        }
        kind.dateien.append(info.filePath());
    }
    return liste;
}

// Unlike liesKind, keeps the file's order and any repeated lines.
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
                              QString* fehler, const QString& sperrDatei)
{
    const QString nichtGemerkt = QStringLiteral("Die Antwort konnte nicht in „%1“ gespeichert werden.")
                                     .arg(QDir::toNativeSeparators(pfad));
    QFile f(pfad);
    // ReadWrite makes a missing file and keeps the content of an existing one. Unbuffered matters
    // for the lock: sperre is declared after f and so closes first, and buffered bytes would go
    // out only after the lock was released.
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
    QFile sperre(sperrDatei);
    const bool lokal = sperrDatei.isEmpty();
    if (!lokal && !sperre.open(QIODevice::ReadWrite) && !sperre.open(QIODevice::ReadOnly)) {
        qCWarning(lcFakten) << "cannot open the lock" << sperrDatei << sperre.errorString();
        setze(fehler, nichtGemerkt);
        return false;
    }
    // Has to come before the end of the file is looked for: otherwise another program could append
    // in between and its line be overwritten. An empty sperrDatei locks the data file itself.
    if (!sperreDatei(lokal ? f.handle() : sperre.handle())) {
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
    // A file without a whole line gets both head lines in the same write as its first answer. A
    // line break in the name would end the name line early.
    if (ende == 0)
        daten = kopfZeile + namensZeile + name.toUtf8().replace('\n', ' ') + '\n';
    daten += zeile(antwort);
    if (!f.seek(ende) || !schreibeGanz(f, daten)) {
        qCWarning(lcFakten) << "cannot write" << pfad << f.errorString();
        // Takes back a half-written line; should that fail too, the next call cuts it.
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
    QByteArray quelle = antwort.quelle.toUtf8();
    // A tab would add a fifth field and leseZeile would drop the line; a line break would split
    // it.
    quelle.replace('\t', ' ').replace('\n', ' ');
    z += quelle;
    z += '\n';
    return z;
}

// Expects the line without its line end. One bad field drops the whole line, and the readers go on
// with the next.
std::optional<FaktAntwort> FaktenSpeicher::leseZeile(QByteArrayView zeile)
{
    const QList<QByteArrayView> teile = [&zeile] {
        QList<QByteArrayView> t;
        qsizetype von = 0;
        for (qsizetype k = zeile.indexOf('\t'); k >= 0; von = k + 1, k = zeile.indexOf('\t', von))
            t.append(zeile.sliced(von, k - von));
        // The rest after the last tab is a field even when empty, so a line with an empty quelle
        // still has four.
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
