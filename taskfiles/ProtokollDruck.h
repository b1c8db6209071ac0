// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "PrintDocument.h"
#include "ProtokollDaten.h"
#include "ProtokollSatz.h"

#include <QList>

// The two printouts of the work protocols, as documents of lines with texts
// at character columns. Both are printed in landscape: their last columns
// (100 and 105 at 10 pt) lie beyond the width of a portrait page.
namespace ProtokollDruck {

// The whole work protocol of one run: header, counts and one line per task
// (the first anzAufgaben rows).
PrintDocument arbeitsprotokoll(const ProtokollDaten& daten, int anzAufgaben);

// The records shown in the protocol viewer, one line each.
PrintDocument protokollListe(const QList<ProtokollSatz>& saetze);

}
