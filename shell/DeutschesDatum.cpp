/*
 * Turns a date into German text by joining the day and year numbers with a month name from a fixed
 * table, without asking a locale.
 */
#include "DeutschesDatum.h"

#include <array>

namespace DeutschesDatum {

QString monatsname(int monat)
{
    static const std::array<const char16_t*, 12> namen = {
        u"Januar", u"Februar", u"März", u"April", u"Mai", u"Juni",
        u"Juli", u"August", u"September", u"Oktober", u"November", u"Dezember"};
    if (monat < 1 || monat > 12)
        return QString();
    // The table counts from 0: month 3 reads entry 2, "März".
    return QString::fromUtf16(namen[size_t(monat - 1)]);
}

QString langesDatum(const QDate& datum)
{
    if (!datum.isValid())
        return QString();
    return QString::number(datum.day()) + QLatin1Char('.') + monatsname(datum.month())
        + QLatin1Char(' ') + QString::number(datum.year());
}

}
