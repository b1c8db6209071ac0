// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include <QString>

class QApplication;

// Application-wide set-up shared by the program and its tests: German
// translations of Qt's dialogs, font substitutes for the Windows fonts,
// and the program's folders.
void installTranslationsAndFonts(QApplication& app);

// A write beyond the file-size limit (ulimit -f) fails like a write to a
// full disk, instead of ending the program with SIGXFSZ.
void ignoreFileSizeLimitSignal();

// The read-only data folder: TUMAL_DATA_DIR if set, "data" beside the
// binary (build tree), else the installed share folder.
QString findDataFolder();

// The user's writable folder for highscore and protocol files.
QString findUserFolder();
