#pragma once

#include "Druckdokument.h"
#include "TeilerRegeln.h"

#include <QDate>
#include <QString>

// The printed protocol of a divisor-forest game: the player's name and the
// date, then for every number of the game the divisors found and missed, at
// fixed character columns of the printer font.
Druckdokument teilerProtokollDruck(const QString& spielerName, const QDate& datum,
                                   const std::array<TeilerProtokollZeile, teilerZahlenJeSpiel>& zeilen);
