// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "KlassenDiagramm.h"

#include "PrintService.h"
#include "KlassenVerlauf.h"
#include "Ui.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QDateTimeAxis>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPagedPaintDevice>
#include <QStackedBarSeries>
#include <QTimeZone>
#include <QValueAxis>

#include <array>

namespace KlassenDiagramm {

namespace {

// Colours that stay apart on screen and on paper; with the dash patterns
// below 36 children keep lines of their own.
const std::array<QColor, 12> farben = {
    QColor(0x1F, 0x4E, 0xA8), QColor(0xD6, 0x27, 0x28), QColor(0x2C, 0xA0, 0x2C), QColor(0xFF, 0x7F, 0x0E),
    QColor(0x94, 0x67, 0xBD), QColor(0x8C, 0x56, 0x4B), QColor(0xE3, 0x77, 0xC2), QColor(0x55, 0x55, 0x55),
    QColor(0xBC, 0xBD, 0x22), QColor(0x17, 0xBE, 0xCF), QColor(0x00, 0x00, 0x80), QColor(0x80, 0x00, 0x00)};
const std::array<Qt::PenStyle, 3> striche = {Qt::SolidLine, Qt::DashLine, Qt::DotLine};

// The fills of the bars: gut from 50 percent up, schwach below.
const QColor gut(0x2C, 0x7F, 0xB8);
const QColor schwach(0xD6, 0x27, 0x28);

// Noon in UTC for every date keeps neighbouring days exactly 24 hours apart on the time axis, with
// no shift when the clocks change.
QDateTime tag(const QDate& d)
{
    return QDateTime(d, QTime(12, 0), Qt::UTC);
}

QValueAxis* prozentAchse()
{
    // Made without a parent; the chart takes the axis over in addAxis().
    auto* y = new QValueAxis;
    y->setRange(0, 100);
    // Six ticks over 0 to 100 put a label at every 20 percent.
    y->setTickCount(6);
    y->setLabelFormat(QStringLiteral("%d %%"));
    y->setTitleText(QStringLiteral("Anteil richtig"));
    y->setLabelsFont(msSansSerif(8.25, false));
    y->setTitleFont(msSansSerif(8.25, true));
    return y;
}

// Adds the series first and the axes last, since the range of the dates is known only after the
// points were walked through.
void linien(QChart* chart, const QList<KlassenLauf>& laeufe)
{
    const QList<KlassenVerlauf::Linie> alle = KlassenVerlauf::linien(laeufe);
    QDate von, bis;
    // With a single child the mean would say little beyond the child's own line, so it is left
    // out.
    if (alle.size() > 1) {
        // The class's mean, thick and black, first in the legend.
        const KlassenVerlauf::Linie m = KlassenVerlauf::mittel(laeufe);
        // The mean is taken over all runs given, also those of children whose lines are cut off
        // below.
        auto* s = new QLineSeries;
        s->setName(m.name);
        s->setPen(QPen(Qt::black, 4));
        for (const KlassenVerlauf::Punkt& p : m.punkte)
            s->append(double(tag(p.datum).toMSecsSinceEpoch()), p.prozent);
        chart->addSeries(s);
    }
    int nr = 0;
    for (const KlassenVerlauf::Linie& l : alle) {
        if (nr == hoechstensLinien)
            break;
        auto* s = new QLineSeries;
        s->setName(l.name);
        QPen pen(farben[size_t(nr % farben.size())], 2);
        // The colour changes with each line and the pattern after every twelve: nr 14 gets colour
        // 2 and pattern 1 (dashed). From nr 36 on the pairs start over.
        pen.setStyle(striche[size_t(nr / farben.size()) % striche.size()]);
        s->setPen(pen);
        s->setPointsVisible(true);
        for (const KlassenVerlauf::Punkt& p : l.punkte) {
            s->append(double(tag(p.datum).toMSecsSinceEpoch()), p.prozent);
            // von and bis start out invalid, so the first point sets both; later points only widen
            // the span.
            if (!von.isValid() || p.datum < von)
                von = p.datum;
            if (!bis.isValid() || p.datum > bis)
                bis = p.datum;
        }
        chart->addSeries(s);
        ++nr;
    }
    if (alle.size() > hoechstensLinien)
        chart->setTitle(QStringLiteral("Verlauf: die ersten %1 von %2 Kindern – bitte ein Kind oder eine Aufgabendatei wählen")
                            .arg(hoechstensLinien)
                            .arg(alle.size()));
    else
        chart->setTitle(QStringLiteral("Verlauf: Anteil richtig je Kind"));

    auto* x = new QDateTimeAxis;
    x->setFormat(QStringLiteral("dd.MM.yy"));
    x->setTitleText(QStringLiteral("Datum"));
    x->setLabelsFont(msSansSerif(8.25, false));
    x->setTitleFont(msSansSerif(8.25, true));
    // A day of room on each side keeps the first and last points off the edge, and gives a single
    // date an axis with some width.
    if (von.isValid())
        x->setRange(tag(von.addDays(-1)), tag(bis.addDays(1)));
    // One tick per day as long as eight are enough: dates five days apart span seven days with the
    // added room, and 5 + 3 = 8 ticks stand one day apart. A single date gets 0 + 3 = 3. Longer
    // spans stay at 8.
    x->setTickCount(qBound(2, int(von.daysTo(bis)) + 3, 8));
    chart->addAxis(x, Qt::AlignBottom);
    QValueAxis* y = prozentAchse();
    chart->addAxis(y, Qt::AlignLeft);
    // A series can be attached only to axes the chart already has, so this follows both addAxis()
    // calls.
    for (QAbstractSeries* s : chart->series()) {
        s->attachAxis(x);
        s->attachAxis(y);
    }
    chart->legend()->setAlignment(Qt::AlignRight);
    chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
}

// One bar per run, in the order KlassenVerlauf::balken() gives. Without a task file only the title
// is set, asking for one, and the chart stays without series and axes.
void balken(QChart* chart, const QList<KlassenLauf>& laeufe, const QString& aufgabendatei)
{
    if (aufgabendatei.isEmpty()) {
        chart->setTitle(QStringLiteral("Für die Balken bitte oben eine Aufgabendatei wählen."));
        return;
    }
    QList<KlassenVerlauf::Balken> alle = KlassenVerlauf::balken(laeufe);
    // Bars past the limit are cut from the end, so the children last in the alphabet drop out
    // first.
    const qsizetype gezeigt = qMin<qsizetype>(alle.size(), hoechstensBalken);
    // Two stacked sets, so that a run shows as one bar, its colour and its
    // pattern telling at or above half from below half right.
    auto* oben = new QBarSet(QStringLiteral("mindestens die Hälfte richtig"));
    auto* unten = new QBarSet(QStringLiteral("weniger als die Hälfte richtig"));
    oben->setBrush(gut);
    oben->setPen(QPen(Qt::black, 1));
    unten->setBrush(QBrush(schwach, Qt::BDiagPattern));
    unten->setPen(QPen(schwach, 2));
    QStringList beschriftungen;
    for (qsizetype i = 0; i < gezeigt; ++i) {
        const bool unterHaelfte = alle[i].prozent < 50.0;
        // Every run adds one value to each set, its share to one and 0 to the other, so the two
        // sets keep the same length and the same index means the same run. 40 percent gives 0
        // above and 40 below; exactly 50 counts as at least half.
        oben->append(unterHaelfte ? 0.0 : alle[i].prozent);
        unten->append(unterHaelfte ? alle[i].prozent : 0.0);
        beschriftungen.append(alle[i].beschriftung);
    }
    auto* serie = new QStackedBarSeries;
    serie->append(oben);
    serie->append(unten);
    chart->addSeries(serie);
    auto* x = new QBarCategoryAxis;
    x->append(beschriftungen);
    x->setLabelsFont(msSansSerif(7.5, false));
    // Many labels side by side have no room for level text, so from eleven bars on they are turned
    // upright.
    if (gezeigt > 10)
        x->setLabelsAngle(-90);
    x->setTruncateLabels(false);
    chart->addAxis(x, Qt::AlignBottom);
    QValueAxis* y = prozentAchse();
    chart->addAxis(y, Qt::AlignLeft);
    serie->attachAxis(x);
    serie->attachAxis(y);
    chart->setTitle(alle.size() > gezeigt
                        ? QStringLiteral("%1: die ersten %2 von %3 Läufen").arg(aufgabendatei).arg(gezeigt).arg(alle.size())
                        : QStringLiteral("%1: ein Balken je Lauf").arg(aufgabendatei));
    chart->legend()->setAlignment(Qt::AlignBottom);
}

} // namespace

// Works the same for the window and for printing. An empty list gives a chart with only a title,
// so linien() and balken() can count on at least one run.
QChart* baue(const QList<KlassenLauf>& laeufe, Darstellung art, const QString& aufgabendatei)
{
    auto* chart = new QChart;
    // The theme comes first: setting it replaces brushes and fonts set earlier.
    chart->setTheme(QChart::ChartThemeLight);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundBrush(Qt::white);
    chart->setTitleFont(msSansSerif(10, true));
    chart->legend()->setFont(msSansSerif(8.25, false));
    if (laeufe.isEmpty())
        chart->setTitle(QStringLiteral("Keine Ergebnisse"));
    else if (art == Darstellung::Linien)
        linien(chart, laeufe);
    else
        balken(chart, laeufe, aufgabendatei);
    return chart;
}

// Writes the head with the painter straight onto the page, then lets a scene draw the chart into
// the room left below it.
int drucke(QPagedPaintDevice& printer, const QList<KlassenLauf>& laeufe, Darstellung art, const KlassenDruck::Kopf& kopf)
{
    // The orientation has to be set before the painter begins, as it decides the first page's
    // layout.
    printer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    if (!painter.begin(&printer))
        return 0;
    const QRect druckbar = printer.pageLayout().paintRectPixels(printer.logicalDpiY());
    // Moved to 0,0 because the painter's origin is the corner of the printable area, not of the
    // sheet.
    const QRectF seite = QRectF(druckbar).translated(-QPointF(druckbar.topLeft()));

    // The head in the printer font, as the tables have it.
    qreal y = 0;
    // Writes one line and moves y down by its height, so y marks the top of the free room
    // afterwards. drawText() takes the baseline, hence the added ascent.
    auto zeile = [&](const QString& text, qreal punkt) {
        painter.setFont(PrintService::printerFont(punkt));
        const QFontMetricsF fm(painter.font(), &printer);
        painter.drawText(QPointF(0, y + fm.ascent()), text);
        y += fm.lineSpacing();
    };
    zeile(QStringLiteral("Klassenübersicht: Verlauf"), 12);
    zeile(QStringLiteral("Klassenordner: ") + kopf.ordner, 10);
    zeile(QStringLiteral("Auswahl: ") + KlassenDruck::filterText(kopf), 10);
    // One blank line in the last font used, between the head and the chart.
    y += painter.fontMetrics().lineSpacing();

    // The chart laid out at a size like the window's and scaled onto the
    // rest of the page, drawn as lines (not as a picture of the screen).
    QGraphicsScene scene;
    QChart* chart = baue(laeufe, art, kopf.aufgabendatei);
    // The scene owns the chart from here on and deletes it when the function ends.
    scene.addItem(chart);
    const QRectF ziel(0, y, seite.width(), seite.height() - y);
    // The same proportions as the target, so that KeepAspectRatio leaves no empty strip: a target
    // of 1700 by 1000 gives 850 by 500, drawn at twice the size.
    const QSizeF logisch(850, 850 * ziel.height() / ziel.width());
    chart->resize(logisch);
    scene.setSceneRect(QRectF(QPointF(0, 0), logisch));
    scene.render(&painter, ziel, scene.sceneRect(), Qt::KeepAspectRatio);
    painter.end();
    return 1;
}

} // namespace KlassenDiagramm
