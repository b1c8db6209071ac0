// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "AufgabenSatz.h"

#include <QList>
#include <QString>
#include <optional>

// A task file (*.afg): one 110-byte record per task, at most 20 written by
// the editor, the number of tasks being the file length divided by 110.
namespace Aufgabendatei {

constexpr int maxAufgaben = 20;

struct Inhalt {
    QList<AufgabenSatz> aufgaben;   // the first (at most 20) whole records
    qint64 anzahl = 0;              // whole records in the file
    qint64 restBytes = 0;           // bytes after the last whole record
};

// Reads the file; nothing (and a German message in fehler) when it is
// missing, a folder or unreadable.
std::optional<Inhalt> lese(const QString& path, QString* fehler = nullptr);

// Writes the tasks as records 1..n, replacing any old file atomically; on
// failure the old file stays as it was.
bool schreibe(const QString& path, const QList<AufgabenSatz>& aufgaben, QString* fehler = nullptr);

// The file name under which the save dialog's answer is stored.
QString speicherName(const QString& chosen);

} // namespace Aufgabendatei
