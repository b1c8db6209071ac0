// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "ModulePlayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>

// Finds a function in a library loaded at run time, trying several paths in turn. The first
// library that resolves the entry wins; failures are logged and the caller gets nullptr, so it
// must check before calling.
Q_LOGGING_CATEGORY(lcModules, "tumal.platform.modules")

QFunctionPointer resolveEntry(const char* envVariable, const char* fileName, const char* entry,
                              std::unique_ptr<QLibrary>& keep, QString* reason)
{
    const QString file = QLatin1String(fileName);
    // Order matters: a path from the environment variable comes before those relative to the
    // program's folder.
    QStringList candidates;
    if (const QString fromEnv = qEnvironmentVariable(envVariable); !fromEnv.isEmpty())
        candidates << fromEnv;
    const QDir bin(QCoreApplication::applicationDirPath());
    candidates << bin.filePath(file) << bin.filePath(QStringLiteral("../lib/karubo-tumal/") + file)
               << bin.filePath(QStringLiteral("../lib/" TUMAL_LIB_ARCH "/karubo-tumal/") + file);
    QString unusable;
    for (const QString& path : candidates) {
        if (!QFileInfo::exists(path))
            continue;
        auto lib = std::make_unique<QLibrary>(path);
        if (const QFunctionPointer create = lib->resolve(entry)) {
            // The caller takes over the QLibrary with the function pointer; keep is changed only
            // on success.
            keep = std::move(lib);
            return create;
        }
        qCWarning(lcModules) << "module unusable:" << lib->errorString();
        // Only the first load error is kept for the reason text; a path that does not exist leaves
        // it empty.
        if (unusable.isEmpty())
            unusable = lib->errorString();
    }
    qCWarning(lcModules) << "module not found, the program goes without it:" << file;
    if (reason)
        *reason = unusable.isEmpty()
            ? QStringLiteral("Die Datei %1 fehlt.").arg(file)
            : QStringLiteral("Die Datei %1 ist nicht zu gebrauchen (%2).").arg(file, unusable);
    return nullptr;
}
