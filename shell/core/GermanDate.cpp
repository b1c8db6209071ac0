// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "GermanDate.h"

#include <array>

namespace GermanDate {

QString monthName(int month)
{
    static const std::array<const char16_t*, 12> namen = {
        u"Januar", u"Februar", u"März", u"April", u"Mai", u"Juni",
        u"Juli", u"August", u"September", u"Oktober", u"November", u"Dezember"};
    // Rejects months outside 1 to 12 with a null string, which keeps the index month - 1 inside
    // the table.
    if (month < 1 || month > 12)
        return QString();
    return QString::fromUtf16(namen[size_t(month - 1)]);
}

QString longDate(const QDate& date)
{
    if (!date.isValid())
        return QString();
    return QString::number(date.day()) + QLatin1Char('.') + monthName(date.month())
        + QLatin1Char(' ') + QString::number(date.year());
}

QDate fromNumbers(QStringView text)
{
    // teil selects the field being read: 0 day, 1 month, 2 year. "5.3.26" ends with teile {5, 3,
    // 26} and ziffern {1, 1, 2}.
    int teile[3] = {0, 0, 0};
    int ziffern[3] = {0, 0, 0};
    int teil = 0;
    for (const QChar c : text.trimmed()) {
        // isDigit() also accepts digits of other scripts; the ASCII limit keeps the subtraction
        // below within 0 to 9.
        if (c.isDigit() && c.unicode() < 128) {
            if (ziffern[teil] == 4)
                return QDate();
            teile[teil] = teile[teil] * 10 + (c.unicode() - '0');
            ++ziffern[teil];
        } else if (c == QLatin1Char('.') || c == QLatin1Char('/') || c == QLatin1Char('-')) {
            // A third separator would push teil past the arrays' end; a separator after an empty
            // field is refused here too.
            if (teil == 2 || ziffern[teil] == 0)
                return QDate();
            ++teil;
        } else if (c != QLatin1Char(' ')) {
            return QDate();
        }
    }
    if (teil != 2 || ziffern[0] > 2 || ziffern[1] > 2 || (ziffern[2] != 2 && ziffern[2] != 4))
        return QDate();
    int jahr = teile[2];
    // The digit count decides, not the value: "26" becomes 2026 and "85" 1985, while "0085" stays
    // year 85.
    if (ziffern[2] == 2)
        jahr += jahr < 80 ? 2000 : 1900;
    return QDate(jahr, teile[1], teile[0]);   // invalid for 31.2. and the like
}

QString numericDate(const QDate& date)
{
    if (!date.isValid())
        return QString();
    return QStringLiteral("%1.%2.%3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

}
