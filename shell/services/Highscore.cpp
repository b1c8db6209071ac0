// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "Highscore.h"

#include "ShareLock.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringView>
#include <QThread>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <array>
#include <optional>

Q_LOGGING_CATEGORY(lcHighscore, "tumal.highscore")

namespace {

// The code page as the library defines it: the character of every byte, and
// the byte of every character that the code page holds.
struct CodePage {
    std::array<char32_t, 256> zeichen{};
    QHash<char32_t, uchar> bytes;
    std::array<uchar, 256> gross{};   // the byte of the capital, or the byte itself

    CodePage()
    {
        for (int b = 0; b < 256; ++b) {
            QStringDecoder decoder("windows-1252");
            const QString s = decoder.decode(QByteArray(1, char(b)));
            const QList<uint> ucs4 = s.toUcs4();
            const char32_t c = ucs4.size() == 1 && !decoder.hasError() ? ucs4.first() : 0xFFFD;
            zeichen[b] = c;
            if (c != 0xFFFD && !bytes.contains(c))
                bytes.insert(c, uchar(b));
        }
        for (int b = 0; b < 256; ++b) {
            const char32_t upper = QChar::toUpper(zeichen[b]);
            gross[b] = bytes.value(upper, uchar(b));
        }
    }

    std::optional<uchar> byteOf(char32_t c) const
    {
        const auto it = bytes.constFind(c);
        if (it == bytes.constEnd())
            return std::nullopt;
        return it.value();
    }
};

const CodePage& codePage()
{
    static const CodePage cp;
    return cp;
}

struct Satz {
    QByteArray name;   // 10 bytes
    qint16 punkte = 0;
};

QByteArray grossNamenBytes(QByteArray name)
{
    const CodePage& cp = codePage();
    for (char& ch : name)
        ch = char(cp.gross[uchar(ch)]);
    return name;
}

QByteArray satzBytes(const Satz& s)
{
    QByteArray out = grossNamenBytes(s.name.left(highscoreNamenLaenge));
    out.append(highscoreNamenLaenge - out.size(), ' ');
    char le[2];
    qToLittleEndian<qint16>(s.punkte, le);
    out.append(le, 2);
    return out;
}

QList<Satz> ganzeSaetze(const QByteArray& file)
{
    QList<Satz> list;
    const qsizetype anzahl = file.size() / highscoreSatzLaenge;
    list.reserve(anzahl + 1);
    for (qsizetype i = 0; i < anzahl; ++i) {
        const char* p = file.constData() + i * highscoreSatzLaenge;
        list.append({QByteArray(p, highscoreNamenLaenge),
                     qFromLittleEndian<qint16>(p + highscoreNamenLaenge)});
    }
    return list;
}

// A symbolic link whose target does not exist (a loop of links is not one).
bool linkInsLeere(const QFileInfo& info)
{
    if (!info.isSymLink())
        return false;
    QFileInfo ende(info);
    for (int tiefe = 0; tiefe < 40 && ende.isSymLink(); ++tiefe)
        ende.setFile(ende.symLinkTarget());
    return !ende.isSymLink() && !ende.exists();
}

// QSaveFile writes beside the file ("ELEFANT.HSC.BdXTqu") and renames at
// the end; a program killed in between leaves that file behind. Those of
// highscore files are removed once they are older than a minute: a younger
// one may belong to another copy of the program that is writing just now.
void entferneAlteSchreibreste(const QDir& ordner)
{
    static const QRegularExpression rest(QStringLiteral("^.+\\.hsc\\.[A-Za-z0-9]{6}$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QDateTime grenze = QDateTime::currentDateTimeUtc().addSecs(-60);
    const QFileInfoList kandidaten = ordner.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& f : kandidaten) {
        if (rest.match(f.fileName()).hasMatch() && f.lastModified().toUTC() < grenze
            && !QFile::remove(f.filePath()))
            qCWarning(lcHighscore) << "cannot remove the leftover" << f.filePath();
    }
}

// The file's contents, or nothing when there is a file (or a folder) in the
// way that cannot be read. A missing file reads as empty, and so does a
// link that points nowhere: a new list is written where it points.
std::optional<QByteArray> leseDatei(const QString& path, bool leerAnlegen)
{
    const QFileInfo info(path);
    if (linkInsLeere(info))
        return QByteArray();
    if (!info.exists() && !info.isSymLink()) {
        if (leerAnlegen) {
            QFile neu(path);
            if (!neu.open(QIODevice::WriteOnly | QIODevice::NewOnly))
                qCWarning(lcHighscore) << "cannot create" << path << neu.errorString();
        }
        return QByteArray();
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        qCWarning(lcHighscore) << "cannot read" << path << f.errorString();
        return std::nullopt;
    }
    QByteArray data = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        qCWarning(lcHighscore) << "cannot read" << path << f.errorString();
        return std::nullopt;
    }
    return data;
}

// Writes the list to a temporary file that replaces the old one only when
// it is complete; false (logged) when it could not.
bool ersetzeListe(const QString& path, const QByteArray& neu)
{
    // Unbuffered, so that a short write (a full disk) shows in the
    // count: a buffered QSaveFile would commit the torn file.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const QFileInfo info(path);
        if (info.isSymLink())
            qCWarning(lcHighscore).noquote() << "cannot write" << path << "- it is a link to"
                                             << info.symLinkTarget() << "-" << out.errorString();
        else
            qCWarning(lcHighscore) << "cannot write" << path << out.errorString();
        return false;
    }
    qsizetype geschrieben = 0;
    while (geschrieben < neu.size()) {
        const qint64 n = out.write(neu.constData() + geschrieben, neu.size() - geschrieben);
        if (n <= 0) {
            qCWarning(lcHighscore) << "cannot write" << path << out.errorString();
            out.cancelWriting();
            return false;
        }
        geschrieben += n;
    }
    if (!out.commit()) {
        qCWarning(lcHighscore) << "cannot write" << path << out.errorString();
        return false;
    }
    return true;
}

} // namespace

QByteArray highscoreNamenBytes(const QString& name)
{
    const CodePage& cp = codePage();
    QByteArray out;
    out.reserve(highscoreNamenLaenge);
    for (const char32_t c : QStringView(name).toUcs4()) {
        if (out.size() == highscoreNamenLaenge)
            break;
        std::optional<uchar> b = cp.byteOf(QChar::toUpper(c));
        if (!b)
            b = cp.byteOf(c);
        out.append(char(b.value_or('?')));
    }
    out.append(highscoreNamenLaenge - out.size(), ' ');
    return out;
}

QByteArray highscoreNeueListe(const QByteArray& oldFile, const QString& name, qint16 score)
{
    // The new record goes behind the last whole record; the lists hold every
    // whole record of the file, not only ten.
    QList<Satz> liste = ganzeSaetze(oldFile);
    liste.append({highscoreNamenBytes(name), score});

    // Highest first; of equal scores the older entry stays ahead. A stable
    // sort gives exactly the order of a bubble sort that swaps only on a
    // strictly smaller score, without its time on a file of many records.
    std::stable_sort(liste.begin(), liste.end(),
                     [](const Satz& a, const Satz& b) { return a.punkte > b.punkte; });
    const qsizetype n = liste.size();

    QByteArray out;
    out.reserve(highscoreZeilen * highscoreSatzLaenge);
    for (int i = 0; i < highscoreZeilen; ++i)
        out += satzBytes(i < n ? liste[i] : Satz{QByteArray(), 0});
    return out;
}

bool highscoreEintragen(const QString& path, const QString& name, qint16 score, const ShareLock::Pause& pause)
{
    // Read, change and replace under the list's lock: two programs entering
    // at once (one account on two computers, its home on the server) would
    // otherwise each replace the list without the other's entry.
    ShareLock sperre(path + QStringLiteral(".lock"));
    const ShareLock::Result gesperrt = sperre.lock(highscoreSperrWartezeitMs, pause);
    if (gesperrt != ShareLock::Result::Locked) {
        qCWarning(lcHighscore) << "cannot lock" << path << (gesperrt == ShareLock::Result::Busy
                                                                ? QStringLiteral("- in use")
                                                                : QString::fromLocal8Bit(strerror(sperre.error())));
        return false;
    }
    const std::optional<QByteArray> alt = leseDatei(path, false);
    if (!alt)
        return false;   // writing now would lose the entries that could not be read
    const QByteArray neu = highscoreNeueListe(*alt, name, score);
    entferneAlteSchreibreste(QFileInfo(path).dir());

    // A share refuses the replacement for a moment while another computer
    // reads the list: tried again there for up to two seconds.
    const bool aufNetz = ShareLock::onNetworkShare(QFile::encodeName(QFileInfo(path).absolutePath()));
    QElapsedTimer zeit;
    zeit.start();
    while (!ersetzeListe(path, neu)) {
        if (!aufNetz || zeit.elapsed() > 2000)
            return false;
        QThread::msleep(20);
    }
    return true;
}

QList<HighscoreEintrag> highscoreLesen(const QString& path)
{
    const QList<Satz> saetze = ganzeSaetze(leseDatei(path, true).value_or(QByteArray()));
    QList<HighscoreEintrag> zeilen;
    for (int i = 0; i < highscoreZeilen; ++i) {
        if (i < saetze.size()) {
            QStringDecoder decoder("windows-1252");
            zeilen.append({decoder.decode(saetze[i].name), saetze[i].punkte});
        } else {
            zeilen.append({QString(), 0});
        }
    }
    return zeilen;
}
