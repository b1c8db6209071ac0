// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "ChartEntries.h"

#include <QString>

// The chart module, looked for and loaded the first time the class overview
// needs a chart (TUMAL_CHARTS_MODULE may name its file; else beside the
// binary, or under lib/ once installed) and kept for the rest of the run.
namespace ChartLoader {

// The module's entry points; null when it cannot be loaded.
const ChartEntries* entries();

// Why the module cannot be loaded, in German ("Die Datei tumal_charts.so
// fehlt."); empty when it is loaded. (Looks for the module as entries() does.)
QString missingReason();

} // namespace ChartLoader
