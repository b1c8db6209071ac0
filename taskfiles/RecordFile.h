// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "ShareLock.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <optional>

// Files of fixed-length records without a header, as the task files and the
// protocol files are. Every function that fails says why in a German
// sentence that names the file (without its folder) and, where the system
// tells, the reason (no space left, no permission, read-only, the folder
// gone), for a message box.
namespace RecordFile {

struct Contents {
    QByteArray records;     // the whole records read, one after the other
    qint64 count = 0;     // whole records in the file (also those not read)
    qint64 trailingBytes = 0;  // bytes after the last whole record
};

// Reads the first maxRecords whole records of the file; the rest of the file
// is only counted. Nothing when the file is missing, a folder or unreadable.
std::optional<Contents> read(const QString& path, int recordLength, qint64 maxRecords, QString* error);

// The whole records in bytes as Record values: Record::laenge bytes each, read
// by Record::ausBytes; a torn end is left out.
template <typename Record>
QList<Record> toRecords(const QByteArray& bytes)
{
    QList<Record> records;
    for (qsizetype i = 0; i + Record::laenge <= bytes.size(); i += Record::laenge)
        records.append(Record::ausBytes(QByteArrayView(bytes).sliced(i, Record::laenge)));
    return records;
}

// Replaces the file by one holding bytes, atomically: on any failure (a full
// disk, a folder without write access, a share that is gone) the old file
// stays as it was, and a reader (also on another computer that shares the
// folder) gets the old file or the new one, never a mix. Temporary files
// that killed saves left beside task and protocol files go once they are a
// minute old.
bool replace(const QString& path, const QByteArray& bytes, QString* error);

// Appends one record under a lock beside the file (path + ".lock", see
// ShareLock), so that programs on several computers that share the folder
// never tear, lose or double a record. The file is created when missing.
// The record goes behind the last whole record: the torn end of an earlier
// failed write, which no reader takes for a record, is overwritten; whole
// records are never touched. While another program holds the lock, pause
// is called (by default the thread sleeps) for at most wartezeitMs; a lock
// that no living program holds is taken over after a few seconds at most.
constexpr int lockWaitMs = 10000;
bool append(const QString& path, const QByteArray& record, QString* error,
              int wartezeitMs = lockWaitMs, const ShareLock::Pause& pause = ShareLock::Pause());

// The name a save dialog's answer is stored under: the file's own name in
// lower case (the folder as chosen), with the extension (".afg", ".pkl")
// appended unless the name already ends in it in any case.
QString withExtension(const QString& chosen, const QString& endung);

} // namespace RecordFile
