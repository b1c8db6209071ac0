// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "ProtokollSatz.h"
#include "RecordFile.h"

#include <QList>
#include <QString>
#include <optional>

// A protocol file (*.pkl): one 51-byte record per saved run, only ever
// extended, never rewritten.
namespace Protokolldatei {

struct Inhalt {
    QList<ProtokollSatz> saetze;   // the first whole records, at most as many as asked for
    qint64 anzahl = 0;             // whole records in the file
    qint64 restBytes = 0;          // bytes after the last whole record (a torn write)
};

// Reads the first maxSaetze whole records; nothing (and a German message)
// when the file is missing, a folder or unreadable.
std::optional<Inhalt> lese(const QString& path, qint64 maxSaetze, QString* fehler = nullptr);

// Appends the record under the file's lock (see RecordFile::append).
bool haengeAn(const QString& path, const ProtokollSatz& satz, QString* fehler = nullptr,
              int wartezeitMs = RecordFile::lockWaitMs, const ShareLock::Pause& pause = ShareLock::Pause());

// The file name under which the save dialog's answer is stored.
QString speicherName(const QString& chosen);

} // namespace Protokolldatei
