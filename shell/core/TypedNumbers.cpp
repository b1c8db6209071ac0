// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "TypedNumbers.h"

#include <charconv>
#include <cmath>
#include <string>

double parseNumber(const QString& text)
{
    int i = 0;
    const int n = text.size();
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    std::string digits;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        digits += char(text[i++].toLatin1());
    bool any = false;
    bool dot = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            digits += char(c.toLatin1());
            any = true;
        } else if (c == QLatin1Char('.') && !dot) {
            digits += '.';
            dot = true;
        } else {
            break;
        }
    }
    if (!any)
        return 0.0;
    // from_chars reads the full stop whatever the system language (strtod
    // would follow the C locale that Qt sets from LANG); a number too large
    // for a double reads as infinity, one too small as 0.
    double value = 0.0;
    const char* begin = digits.data();
    if (digits[0] == '+')
        ++begin;
    const auto [end, error] = std::from_chars(begin, digits.data() + digits.size(), value);
    Q_UNUSED(end);
    if (error == std::errc::result_out_of_range) {
        const std::string ganz = digits.substr(0, digits.find('.'));
        if (ganz.find_first_of("123456789") == std::string::npos)
            return 0.0;
        return digits[0] == '-' ? -HUGE_VAL : HUGE_VAL;
    }
    return value;
}

double roundHalfEven(double value)
{
    return std::nearbyint(value);   // default rounding mode: to nearest, ties to even
}

qint16 parseInt16(const QString& text, bool* ok)
{
    const double r = roundHalfEven(parseNumber(text));
    const bool inRange = r >= -32768.0 && r <= 32767.0;
    if (ok)
        *ok = inRange;
    return inRange ? qint16(r) : qint16(0);
}
