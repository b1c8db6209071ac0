// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "FileNames.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

// Tries the exact name first and lists the folder only if that fails; among names differing only
// in case the first one listed wins. The returned path may therefore not exist.
QString findFileNoCase(const QString& folder, const QString& name)
{
    QDir dir(folder);
    if (name.isEmpty())
        return dir.filePath(name);
    if (QFileInfo::exists(dir.filePath(name)))
        return dir.filePath(name);
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(e);
    return dir.filePath(name);
}
