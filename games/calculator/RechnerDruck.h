// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "PrintDocument.h"
#include "RechnerProtokoll.h"

#include <QString>

// The printed "Übungsprotokoll" of a calculator round, line by line: the
// player, the date, the task type, the three counts and the ten rows of
// the error table with their rules, at 10 pt.
namespace RechnerDruck {

PrintDocument dokument(const RechnerProtokoll& protokoll, const QString& datum);

}
