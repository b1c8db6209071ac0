// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "KlassenDiagramm.h"
#include "KlassenDruck.h"
#include "KlassenLauf.h"

#include <QList>
#include <QPen>
#include <QString>

class QPagedPaintDevice;
class QWidget;

// What the chart module (tumal_charts.so, built on Qt Charts) offers the
// class overview: one table of entry points, handed out by the module's
// function chartEntriesName. The program itself links no Qt Charts: it knows
// the chart view as a QWidget and reaches the chart through these entries
// alone.
struct ChartEntries {
    // A line drawn in the chart, as the list beside it shows it.
    struct Line {
        QString name;
        QPen pen;
    };

    // A new chart view (a QChartView, anti-aliased, showing an empty chart).
    QWidget* (*createView)(QWidget* parent);

    // Shows the chart of the runs in the view and frees the chart shown
    // before. Returns the chart's lines in their order (the class's mean,
    // then the children); when there are lines, the chart's own legend is
    // hidden, the list beside it names them.
    QList<Line> (*show)(QWidget* view, const QList<KlassenLauf>& laeufe, KlassenDiagramm::Darstellung art,
                        const QString& aufgabendatei);

    // Shows or hides the line at index (an index into what show returned).
    void (*setLineVisible)(QWidget* view, qsizetype index, bool visible);

    // Prints the chart on one landscape page under a head with the folder
    // and the filter; the number of pages, 0 when the printer cannot be opened.
    int (*print)(QPagedPaintDevice& printer, const QList<KlassenLauf>& laeufe, KlassenDiagramm::Darstellung art,
                 const KlassenDruck::Kopf& kopf);
};

// The module's one exported function, which returns its table.
using ChartEntriesFunction = const ChartEntries* (*)();
inline constexpr char chartEntriesName[] = "tumal_chart_entries";
