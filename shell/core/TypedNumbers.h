// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include <QString>
#include <QtGlobal>

// How the program reads what a user typed into a text box: the leading
// numeric part (blanks skipped, optional sign, a full stop as decimal
// separator); reading stops at the first character that cannot continue the
// number; no number reads as 0.
double parseNumber(const QString& text);

// Nearest whole number, an exact half to the even neighbour.
double roundHalfEven(double value);

// parseNumber, rounded to even, as a 16-bit integer. ok is false when the
// rounded value lies outside -32768..32767 (the result is then 0).
qint16 parseInt16(const QString& text, bool* ok = nullptr);
