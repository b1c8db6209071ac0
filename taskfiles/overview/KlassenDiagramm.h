// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "KlassenDruck.h"
#include "KlassenLauf.h"

#include <QList>
#include <QString>

class QChart;
class QPagedPaintDevice;

// The progress chart (Qt Charts): the share right over the dates, as one
// line per child or as one bar per run of a task file. The same chart is
// shown in the window and printed. Built into the chart module alone
// (tumal_charts.so); the overview reaches it through ChartEntries, and takes
// only the kinds of chart from here.
namespace KlassenDiagramm {

enum class Darstellung { Linien, Balken };

// More lines or bars than fit one readable picture are left out; the
// chart's title says so.
constexpr int hoechstensLinien = 40;
constexpr int hoechstensBalken = 150;

// A new chart of the runs (the caller owns it). aufgabendatei is the task
// file the runs were chosen by; bars are drawn only for one task file.
QChart* baue(const QList<KlassenLauf>& laeufe, Darstellung art, const QString& aufgabendatei);

// Prints the chart on one landscape page under a head with the folder and
// the filter; the number of pages, 0 when the printer cannot be opened.
int drucke(QPagedPaintDevice& printer, const QList<KlassenLauf>& laeufe, Darstellung art, const KlassenDruck::Kopf& kopf);

} // namespace KlassenDiagramm
