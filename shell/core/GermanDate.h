// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include <QDate>
#include <QString>

// Dates in German words, the same under every system language.
namespace GermanDate {

// "Januar" .. "Dezember"; month 1..12.
QString monthName(int month);

// "d.mmmm yyyy": day without leading zero, a full stop, the full month name,
// a blank and the four-digit year ("5.März 2026").
QString longDate(const QDate& date);

// A date written as day, month and year in figures, as the work protocols
// store it ("5.3.26", "05/03/26", "5-3-2026"): the separator may be a full
// stop, a slash or a dash, blanks around it are ignored. A two-digit year is
// read by one fixed rule, the same on every computer and every day:
// 00 to 79 are 2000 to 2079, 80 to 99 are 1980 to 1999. A four-figure year
// stands as written. An invalid date when the text is none.
QDate fromNumbers(QStringView text);

// "dd.mm.yyyy" ("05.03.2026"), the form spreadsheets read as a date.
QString numericDate(const QDate& date);

}
