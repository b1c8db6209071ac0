#pragma once

#include "Druckdokument.h"
#include "RechnerProtokoll.h"

#include <QString>

// The printed "Übungsprotokoll" of a calculator round, line by line: the
// player, the date, the task type, the three counts and the ten rows of
// the error table with their rules, at 10 pt.
namespace RechnerDruck {

Druckdokument dokument(const RechnerProtokoll& protokoll, const QString& datum);

}
