// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include <QSettings>

#include <memory>

// The program's settings. A key is read from the user's own file
// (~/.config/karubo-tumal/karubo-tumal.conf, or under $XDG_CONFIG_HOME) and,
// where that file lacks it, from the computer's
// (/etc/xdg/karubo-tumal/karubo-tumal.conf, or a folder of $XDG_CONFIG_DIRS),
// where a school's administrator sets it for every account at once.
// Writes go to the user's file only. Both files are INI files in UTF-8,
// read the same under every system language.
namespace ProgramSettings {

std::unique_ptr<QSettings> open();

}
