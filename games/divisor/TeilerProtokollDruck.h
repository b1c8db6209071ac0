// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "PrintDocument.h"
#include "TeilerRegeln.h"

#include <QDate>
#include <QString>

// The printed protocol of a divisor-forest game: the player's name and the
// date, then for every number of the game the divisors found and missed, at
// fixed character columns of the printer font.
PrintDocument teilerProtokollDruck(const QString& spielerName, const QDate& datum,
                                   const std::array<TeilerProtokollZeile, teilerZahlenJeSpiel>& zeilen);
