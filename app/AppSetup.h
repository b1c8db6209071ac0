#pragma once

#include <QString>

class QApplication;

// Application-wide set-up shared by the program and its tests: German
// translations of Qt's dialogs, font substitutes for the Windows fonts,
// and the program's folders.
void installTranslationsAndFonts(QApplication& app);

// The read-only data folder: TUMAL_DATA_DIR if set, "data" beside the
// binary (build tree), else the installed share folder.
QString findDataFolder();

// The user's writable folder for highscore and protocol files.
QString findUserFolder();
