// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// The chart module's entry point, looked up by name when it is loaded: the
// table of what the class overview may ask of the progress chart. Built
// with hidden symbols, so that its copies of the overview's pure code bind
// to themselves and never to the program's.
#include "ChartEntries.h"

#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>

namespace {

QChartView* chartView(QWidget* view)
{
    return qobject_cast<QChartView*>(view);
}

QList<QLineSeries*> lines(QChart* chart)
{
    QList<QLineSeries*> found;
    for (QAbstractSeries* s : chart->series())
        if (auto* line = qobject_cast<QLineSeries*>(s))
            found.append(line);
    return found;
}

QWidget* createView(QWidget* parent)
{
    auto* view = new QChartView(parent);
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

QList<ChartEntries::Line> show(QWidget* view, const QList<KlassenLauf>& laeufe, KlassenDiagramm::Darstellung art,
                               const QString& aufgabendatei)
{
    QList<ChartEntries::Line> shown;
    QChartView* chartView = ::chartView(view);
    if (!chartView)
        return shown;
    QChart* old = chartView->chart();
    QChart* chart = KlassenDiagramm::baue(laeufe, art, aufgabendatei);
    chartView->setChart(chart);
    delete old;
    // The lines' names go beside the chart, where every child finds room
    // (the chart's own legend holds some twenty).
    for (const QLineSeries* line : lines(chart))
        shown.append({line->name(), line->pen()});
    if (!shown.isEmpty())
        chart->legend()->hide();
    return shown;
}

void setLineVisible(QWidget* view, qsizetype index, bool visible)
{
    QChartView* chartView = ::chartView(view);
    if (!chartView || !chartView->chart())
        return;
    const QList<QLineSeries*> all = lines(chartView->chart());
    if (index >= 0 && index < all.size())
        all[index]->setVisible(visible);
}

constexpr ChartEntries entries = {createView, show, setLineVisible, KlassenDiagramm::drucke};

} // namespace

extern "C" __attribute__((visibility("default"))) const ChartEntries* tumal_chart_entries()
{
    return &entries;
}
