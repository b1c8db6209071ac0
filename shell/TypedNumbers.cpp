/*
 * Reads a number from the front of a typed text and, on request, makes a 16-bit integer of it.
 * leseGanzzahl16 runs the other two in order: parse, round, then check the range.
 */
#include "TypedNumbers.h"

#include <cmath>
#include <string>

double leseZahl(const QString& text)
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
    // Stops at the first character that does not fit: "12.5.3" gives 12.5.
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
    // strtod copes with any length; a 40-digit number becomes a large double.
    return std::strtod(digits.c_str(), nullptr);
}

double rundeGerade(double value)
{
    return std::nearbyint(value);   // default rounding mode: to nearest, ties to even
}

qint16 leseGanzzahl16(const QString& text, bool* ok)
{
    const double r = rundeGerade(leseZahl(text));
    // Checked after rounding: 32767.4 becomes 32767 and passes, 32767.5 becomes 32768 and fails.
    const bool inRange = r >= -32768.0 && r <= 32767.0;
    if (ok)
        *ok = inRange;
    return inRange ? qint16(r) : qint16(0);
}
