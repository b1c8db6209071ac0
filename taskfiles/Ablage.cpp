#include "Ablage.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace Ablage {

QString aufgabenOrdner()
{
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return docs.isEmpty() ? QDir::homePath() : docs;
}

QString protokollOrdner()
{
    const QString ordner = QDir(aufgabenOrdner()).filePath(QStringLiteral("KARUBO-Protokolle"));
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
