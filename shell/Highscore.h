#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// A highscore file: records of 12 bytes, a name of 10 Windows-1252
// characters padded with blanks, then a 16-bit little-endian score.
struct HighscoreEintrag {
    QString name;     // the 10 stored characters, trailing blanks included
    qint16 punkte = 0;
};

// Enters a result into the file at path and keeps the best eight, best
// first. Returns false when the file could not be written (the old list
// then stays as it was).
bool highscoreEintragen(const QString& path, const QString& name, qint16 score);

// The eight rows of the list as the highscore window shows them; a row for
// which the file holds no record is an empty name with score 0. A missing
// file is created empty.
QList<HighscoreEintrag> highscoreLesen(const QString& path);
