// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

// Highscore files as their byte layout defines them: records of 12 bytes, a
// name of 10 Windows-1252 bytes padded with blanks and a 16-bit
// little-endian score; written files hold 8 records.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <utility>

namespace HighscoreBytes {

// One record; name is given in Windows-1252 bytes, at most 10.
inline QByteArray record(const QByteArray& name, qint16 score)
{
    QByteArray r = name.leftJustified(10, ' ', true);
    r.append(char(score & 0xff));
    r.append(char((score >> 8) & 0xff));
    return r;
}

inline QByteArray emptyRecord() { return record(QByteArray(), 0); }

// A list of entries, best first, filled up with empty rows to rows records.
inline QByteArray file(const QList<std::pair<QByteArray, int>>& entries, int rows = 8)
{
    QByteArray out;
    for (const auto& [name, score] : entries)
        out += record(name, qint16(score));
    for (qsizetype i = entries.size(); i < rows; ++i)
        out += emptyRecord();
    return out;
}

// The file after the first entry into an empty list.
inline QByteArray firstEntry(const QByteArray& name, qint16 score) { return file({{name, score}}); }

inline QByteArray read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace HighscoreBytes
