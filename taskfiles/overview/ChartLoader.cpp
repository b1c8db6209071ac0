// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "ChartLoader.h"

#include "ModulePlayer.h"

#include <QLibrary>

#include <memory>

namespace ChartLoader {

namespace {

// Loads the chart module once and keeps the outcome, table or reason, in one static object.
// Whichever accessor is called first triggers the loading; a failure is kept too and not tried
// again.
struct Loaded {
    std::unique_ptr<QLibrary> library;
    const ChartEntries* entries = nullptr;
    QString reason;
};

const Loaded& loaded()
{
    static const Loaded module = [] {
        Loaded m;
        const auto entryPoint = reinterpret_cast<ChartEntriesFunction>(
            resolveEntry("TUMAL_CHARTS_MODULE", "tumal_charts.so", chartEntriesName, m.library, &m.reason));
        m.entries = entryPoint ? entryPoint() : nullptr;
        // The function may be found and still return no table, which needs a reason of its own.
        if (entryPoint && !m.entries)
            m.reason = QStringLiteral("Die Datei tumal_charts.so ist nicht zu gebrauchen.");
        return m;
    }();
    return module;
}

} // namespace

const ChartEntries* entries()
{
    return loaded().entries;
}

QString missingReason()
{
    return loaded().reason;
}

} // namespace ChartLoader
