#pragma once

#include <QDate>
#include <QString>

// Dates in German words, the same under every system language.
namespace DeutschesDatum {

// "Januar" .. "Dezember"; month 1..12.
QString monatsname(int monat);

// "d.mmmm yyyy": day without leading zero, a full stop, the full month name,
// a blank and the four-digit year ("5.März 2026").
QString langesDatum(const QDate& datum);

}
