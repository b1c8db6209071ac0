// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "Folders.h"

#include "ProgramSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace Folders {

namespace {
QString dokumente()
{
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return docs.isEmpty() ? QDir::homePath() : docs;
}

QString schluessel()
{
    return QString::fromLatin1(classFolderKey);
}
}

QString classFolder()
{
    QString folder = ProgramSettings::open()->value(schluessel()).toString().trimmed();
    if (folder == QStringLiteral("~") || folder.startsWith(QStringLiteral("~/")))
        folder = QDir::homePath() + folder.mid(1);
    return folder.isEmpty() ? QString() : QDir::cleanPath(folder);
}

void setClassFolder(const QString& folder)
{
    const auto settings = ProgramSettings::open();
    if (folder.trimmed().isEmpty())
        settings->remove(schluessel());
    else
        settings->setValue(schluessel(), QDir::cleanPath(folder.trimmed()));
    settings->sync();
}

QString taskFolder()
{
    // A folder that exists: a dialog given a folder that is not there opens
    // somewhere else with the folder's name typed in.
    const QString klasse = classFolder();
    if (!klasse.isEmpty() && QFileInfo(klasse).isDir())
        return klasse;
    const QString docs = dokumente();
    return QFileInfo(docs).isDir() ? docs : QDir::homePath();
}

QString protocolFolder()
{
    // The class folder is never created here: while the server's share is
    // not mounted, a folder made at its place would take the protocols
    // that belong on the server.
    const QString klasse = classFolder();
    if (!klasse.isEmpty())
        return klasse;
    const QString folder = QDir(dokumente()).filePath(QStringLiteral("KARUBO-Protokolle"));
    QDir().mkpath(folder);
    return folder;
}

QString startFolder(const QString& letzteDatei, const QString& fallback)
{
    if (letzteDatei.isEmpty())
        return fallback;
    const QFileInfo info(letzteDatei);
    return info.dir().exists() ? letzteDatei : fallback;
}

}
