// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "KlassenLeser.h"

#include "GermanDate.h"
#include "RecordFile.h"

#include <QDir>
#include <QDirIterator>
#include <QThread>
#include <QThreadPool>
#include <QFileInfo>
#include <QtGlobal>

#include <algorithm>
#include <latch>
#include <limits>

namespace {

QString ohneEndblanks(const QString& text)
{
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1) == QLatin1Char(' '))
        --n;
    return text.left(n);
}

} // namespace

QString KlassenBestand::nichtGelesenZeile() const
{
    if (nichtGelesen.isEmpty())
        return QString();
    return QStringLiteral("Nicht oder nicht ganz gelesen: ") + nichtGelesen.join(QStringLiteral(", "));
}

namespace KlassenLeser {

QStringList protokollDateien(const QString& ordner)
{
    QStringList dateien;
    const QDir basis(ordner);
    QDirIterator it(ordner, {QStringLiteral("*.pkl")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        dateien.append(basis.relativeFilePath(it.next()));
    std::sort(dateien.begin(), dateien.end());
    return dateien;
}

bool alsLauf(const ProtokollSatz& satz, KlassenLauf& lauf)
{
    const qint16 n = satz.aufgaben;
    if (n < 1 || n > 20 || satz.richtig < 0 || satz.mitHilfe < 0 || satz.falsch < 0 || satz.richtig > n
        || satz.mitHilfe > satz.richtig || satz.richtig + satz.falsch > n)
        return false;
    static const QString test = QStringLiteral("TEST");
    static const QString uebung = QStringLiteral("ÜBUNG");
    const QString modus = ohneEndblanks(satz.modus);
    if (modus != test && modus != uebung)
        return false;
    const QDate datum = GermanDate::fromNumbers(satz.datum);
    if (!datum.isValid())
        return false;
    lauf.satz = satz;
    lauf.name = ohneEndblanks(satz.name);
    lauf.aufgabendatei = ohneEndblanks(satz.aufgabendatei);
    lauf.modus = modus == test ? test : uebung;   // one shared text for all runs
    lauf.datum = datum;
    // The record's texts shared with the ones without blanks: a class of many
    // runs keeps each text once.
    lauf.satz.name = lauf.name;
    lauf.satz.aufgabendatei = lauf.aufgabendatei;
    lauf.satz.modus = lauf.modus;
    lauf.kindSchluessel = lauf.name.toCaseFolded();
    lauf.dateiSchluessel = lauf.aufgabendatei.toCaseFolded();
    return true;
}

namespace {

// One file read, before it has its place in the folder.
struct GeleseneDatei {
    bool lesbar = false;
    QList<KlassenLauf> laeufe;
    int falsche = 0;
    qint64 restBytes = 0;
};

GeleseneDatei liesDatei(const QString& pfad)
{
    GeleseneDatei g;
    const auto inhalt = RecordFile::read(pfad, ProtokollSatz::laenge, std::numeric_limits<qint64>::max(), nullptr);
    if (!inhalt)
        return g;
    g.lesbar = true;
    g.restBytes = inhalt->trailingBytes;
    const QList<ProtokollSatz> saetze = RecordFile::toRecords<ProtokollSatz>(inhalt->records);
    g.laeufe.reserve(saetze.size());
    for (int nr = 0; nr < saetze.size(); ++nr) {
        KlassenLauf lauf;
        if (!alsLauf(saetze[nr], lauf)) {
            ++g.falsche;
            continue;
        }
        lauf.nr = nr;
        g.laeufe.append(std::move(lauf));
    }
    return g;
}

// Files are read a batch at a time on threads of their own; between
// batches the progress is told and a cancel is heard.
constexpr qsizetype stapel = 128;

// A pool of the reader's own, not Qt's global one: the caller itself often
// runs on a thread of the global pool, and on a computer with one core that
// pool has a single thread, which would then wait for itself.
QThreadPool& lesePool()
{
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(qBound(2, QThread::idealThreadCount(), 8));
        p->setExpiryTimeout(5000);
        return p;
    }();
    return *pool;
}

} // namespace

KlassenBestand lies(const QString& ordner, const Fortschritt& fortschritt)
{
    KlassenBestand bestand;
    bestand.ordner = ordner;
    const QStringList alle = protokollDateien(ordner);
    const QDir basis(ordner);
    for (qsizetype anfang = 0; anfang < alle.size(); anfang += stapel) {
        if (fortschritt && !fortschritt(int(anfang), int(alle.size()))) {
            bestand.abgebrochen = true;
            break;
        }
        const QStringList teil = alle.mid(anfang, stapel);
        QList<GeleseneDatei> gelesen(teil.size());
        // Each thread writes its own element, through the plain array: the
        // list itself is not touched while they run.
        GeleseneDatei* ziel = gelesen.data();
        std::latch fertig(teil.size());
        for (qsizetype i = 0; i < teil.size(); ++i)
            lesePool().start([&, ziel, i] {
                ziel[i] = liesDatei(basis.filePath(teil[i]));
                fertig.count_down();
            });
        fertig.wait();
        for (qsizetype i = 0; i < teil.size(); ++i) {
            const QString& relativ = teil[i];
            GeleseneDatei& g = gelesen[i];
            if (!g.lesbar) {
                bestand.nichtGelesen.append(relativ + QStringLiteral(" (nicht lesbar)"));
                continue;
            }
            if (g.laeufe.isEmpty() && (g.falsche > 0 || g.restBytes > 0)) {
                // Nothing in it is a protocol record: not a protocol file.
                bestand.nichtGelesen.append(relativ + QStringLiteral(" (kein Protokoll)"));
                continue;
            }
            const int datei = int(bestand.dateien.size());
            bestand.dateien.append(relativ);
            for (KlassenLauf& lauf : g.laeufe) {
                lauf.datei = datei;
                bestand.laeufe.append(std::move(lauf));
            }
            if (g.falsche > 0)
                bestand.nichtGelesen.append(
                    relativ + QStringLiteral(" (%1 beschädigte Einträge übersprungen)").arg(g.falsche));
        }
    }
    if (fortschritt && !bestand.abgebrochen)
        fortschritt(int(alle.size()), int(alle.size()));
    std::stable_sort(bestand.laeufe.begin(), bestand.laeufe.end(), &KlassenLauf::frueher);
    return bestand;
}

} // namespace KlassenLeser
