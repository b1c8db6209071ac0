#include "KlassenLeser.h"

#include "DeutschesDatum.h"
#include "SatzDatei.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QtGlobal>

#include <algorithm>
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
    const QString modus = ohneEndblanks(satz.modus);
    if (modus != QLatin1String("TEST") && modus != QStringLiteral("ÜBUNG"))
        return false;
    const QDate datum = DeutschesDatum::ausZahlen(satz.datum);
    if (!datum.isValid())
        return false;
    lauf.satz = satz;
    lauf.name = ohneEndblanks(satz.name);
    lauf.aufgabendatei = ohneEndblanks(satz.aufgabendatei);
    lauf.modus = modus;
    lauf.datum = datum;
    return true;
}

KlassenBestand lies(const QString& ordner, const Fortschritt& fortschritt)
{
    KlassenBestand bestand;
    bestand.ordner = ordner;
    const QStringList alle = protokollDateien(ordner);
    const QDir basis(ordner);
    for (int i = 0; i < alle.size(); ++i) {
        if (fortschritt && !fortschritt(i, int(alle.size()))) {
            bestand.abgebrochen = true;
            break;
        }
        const QString& relativ = alle[i];
        QString fehler;
        const auto inhalt = SatzDatei::lese(basis.filePath(relativ), ProtokollSatz::laenge,
                                            std::numeric_limits<qint64>::max(), &fehler);
        if (!inhalt) {
            bestand.nichtGelesen.append(relativ + QStringLiteral(" (nicht lesbar)"));
            continue;
        }
        const int datei = int(bestand.dateien.size());
        const qsizetype vorher = bestand.laeufe.size();
        int falsche = 0;
        const QList<ProtokollSatz> saetze = SatzDatei::zerlege<ProtokollSatz>(inhalt->saetze);
        for (int nr = 0; nr < saetze.size(); ++nr) {
            KlassenLauf lauf;
            if (!alsLauf(saetze[nr], lauf)) {
                ++falsche;
                continue;
            }
            lauf.datei = datei;
            lauf.nr = nr;
            bestand.laeufe.append(std::move(lauf));
        }
        if (bestand.laeufe.size() == vorher && (falsche > 0 || inhalt->restBytes > 0)) {
            // Nothing in it is a protocol record: not a protocol file.
            bestand.nichtGelesen.append(relativ + QStringLiteral(" (kein Protokoll)"));
            continue;
        }
        bestand.dateien.append(relativ);
        if (falsche > 0)
            bestand.nichtGelesen.append(
                relativ + QStringLiteral(" (%1 beschädigte Einträge übersprungen)").arg(falsche));
    }
    if (fortschritt && !bestand.abgebrochen)
        fortschritt(int(alle.size()), int(alle.size()));
    std::stable_sort(bestand.laeufe.begin(), bestand.laeufe.end(), &KlassenLauf::frueher);
    return bestand;
}

} // namespace KlassenLeser
