// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include <QString>

// Where task files and protocol files are kept, and where their dialogs
// start.
//
// A school keeps them in one class folder that every computer of a room
// reaches (a share on its file server): the setting "Klassenordner", set for
// every account in the computer's settings file
// (/etc/xdg/karubo-tumal/karubo-tumal.conf) or by a teacher for the own
// account (the protocol viewer's "Klassenordner"). Without it, task files
// are kept in the user's documents folder and protocols in its folder
// "KARUBO-Protokolle".
namespace Folders {

// The setting's key in the program's settings.
inline constexpr char classFolderKey[] = "Klassenordner";

// The class folder as set (user's setting over the computer's), or empty.
QString classFolder();

// Sets the user's own class folder; an empty folder removes the user's
// setting, so that the computer's (if any) holds again.
void setClassFolder(const QString& folder);

// Task files: the class folder when one is set and reachable, else the
// user's documents folder.
QString taskFolder();

// Protocol files: the class folder when one is set (also while the server
// is not reachable, so that a save says so instead of going elsewhere), else
// the folder "KARUBO-Protokolle" in the user's documents folder, created
// when missing. The protocol window lists its *.pkl files. Everything that
// looks for the class's protocols asks this function.
QString protocolFolder();

// Where a dialog starts: the file last used (so that it is offered again)
// while its folder is still there, else fallback.
QString startFolder(const QString& letzteDatei, const QString& fallback);

}
