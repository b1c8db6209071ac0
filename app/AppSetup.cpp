// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "AppSetup.h"

#include "Look.h"
#include "Ui.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>

#include <csignal>

// Sets the process-wide Qt state (locale, translator, style, font) and signal handling, and works
// out the program's folders. The functions share no variables, but the folder lookups need an
// application object, and the user folder also depends on the application name being set first.
void installTranslationsAndFonts(QApplication& app)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Installing a translator does not hand over ownership, so app is its parent and keeps it
    // alive. If loading fails, Qt's own texts stay untranslated.
    auto* qtTranslator = new QTranslator(&app);
    if (qtTranslator->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qtTranslator);

    installFontSubstitutes();
    useClassicStyle();
    QFont f(FontFamily::msSansSerif);
    f.setPointSizeF(8.25);
    f.setBold(true);
    QApplication::setFont(f);
}

void ignoreFileSizeLimitSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

QString findDataFolder()
{
    const QString fromEnv = qEnvironmentVariable("TUMAL_DATA_DIR");
    // A variable that is set but empty counts as unset.
    if (!fromEnv.isEmpty())
        return fromEnv;
    const QDir bin(QCoreApplication::applicationDirPath());
    if (QFileInfo(bin.filePath(QStringLiteral("data"))).isDir())
        return bin.filePath(QStringLiteral("data"));
    // installed: <prefix>/bin/karubo-tumal and <prefix>/share/karubo-tumal
    const QString installed = QDir::cleanPath(bin.filePath(QStringLiteral("../") + QStringLiteral(TUMAL_DATA_INSTALL_DIR)));
    return installed;
}

QString findUserFolder()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // mkpath creates missing parent folders too and accepts a folder that already exists.
    QDir().mkpath(dir);
    return dir;
}
