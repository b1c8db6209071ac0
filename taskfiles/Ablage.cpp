#include "Ablage.h"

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
}

QString aufgabenOrdner()
{
    // The documents folder where it exists: a dialog given a folder that is
    // not there opens somewhere else with the folder's name typed in.
    const QString docs = dokumente();
    return QFileInfo(docs).isDir() ? docs : QDir::homePath();
}

QString protokollOrdner()
{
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
