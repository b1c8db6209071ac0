// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "ShareLock.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

// A highscore file: records of 12 bytes, a name of 10 Windows-1252
// characters padded with blanks, then a 16-bit little-endian score.
struct HighscoreEintrag {
    QString name;     // the 10 stored characters, trailing blanks included
    qint16 punkte = 0;
};

constexpr int highscoreSatzLaenge = 12;
constexpr int highscoreNamenLaenge = 10;
constexpr int highscoreZeilen = 8;

// Enters a result into the file at path and keeps the best eight, best
// first. Returns false when the file could not be written (the old list
// then stays as it was). The file on disk only ever changes by an atomic
// replacement: a crash or a full disk leaves the old list intact. A link
// that points nowhere counts as a missing file (the list is written where
// it points); what killed writes left in the folder goes after a minute.
// The read, change and replace happen under a lock beside the file
// (path + ".lock", see ShareLock): two programs entering at once both get
// their entry. pause is called while another program holds the lock.
constexpr int highscoreSperrWartezeitMs = 10000;
bool highscoreEintragen(const QString& path, const QString& name, qint16 score,
                        const ShareLock::Pause& pause = ShareLock::Pause());

// The eight rows of the list as the highscore window shows them; a row for
// which the file holds no record is an empty name with score 0. A missing
// file is created empty.
QList<HighscoreEintrag> highscoreLesen(const QString& path);

// --- the rules, without any file --------------------------------------------

// The 10 bytes a name is stored as: each character upper-cased on its own
// (so "ß" stays "ß"; a character whose capital Windows-1252 cannot hold stays
// as it is), a character that Windows-1252 cannot hold at all becomes '?',
// cut to 10 characters or filled up with blanks.
QByteArray highscoreNamenBytes(const QString& name);

// The 96 bytes of the list after entering (name, score) into a file whose
// contents were oldFile. Every whole record takes part in the sort, however
// many there are; a trailing part of a record is ignored and not written back.
QByteArray highscoreNeueListe(const QByteArray& oldFile, const QString& name, qint16 score);
