#include "Ablage.h"

#include "ProgramSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace Ablage {

namespace {
QString dokumente()
{
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return docs.isEmpty() ? QDir::homePath() : docs;
}

QString schluessel()
{
    return QString::fromLatin1(klassenordnerSchluessel);
}
}

QString klassenordner()
{
    QString ordner = ProgramSettings::open()->value(schluessel()).toString().trimmed();
    if (ordner == QStringLiteral("~") || ordner.startsWith(QStringLiteral("~/")))
        ordner = QDir::homePath() + ordner.mid(1);
    return ordner.isEmpty() ? QString() : QDir::cleanPath(ordner);
}

void setzeKlassenordner(const QString& ordner)
{
    const auto settings = ProgramSettings::open();
    if (ordner.trimmed().isEmpty())
        settings->remove(schluessel());
    else
        settings->setValue(schluessel(), QDir::cleanPath(ordner.trimmed()));
    settings->sync();
}

QString aufgabenOrdner()
{
    // A folder that exists: a dialog given a folder that is not there opens
    // somewhere else with the folder's name typed in.
    const QString klasse = klassenordner();
    if (!klasse.isEmpty() && QFileInfo(klasse).isDir())
        return klasse;
    const QString docs = dokumente();
    return QFileInfo(docs).isDir() ? docs : QDir::homePath();
}

QString protokollOrdner()
{
    // The class folder is never created here: while the server's share is
    // not mounted, a folder made at its place would take the protocols
    // that belong on the server.
    const QString klasse = klassenordner();
    if (!klasse.isEmpty())
        return klasse;
    const QString ordner = QDir(dokumente()).filePath(QStringLiteral("KARUBO-Protokolle"));
    QDir().mkpath(ordner);
    return ordner;
}

QString startOrdner(const QString& letzteDatei, const QString& fallback)
{
    if (letzteDatei.isEmpty())
        return fallback;
    const QFileInfo info(letzteDatei);
    return info.dir().exists() ? letzteDatei : fallback;
}

}
