// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "KlassenLauf.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// What the progress chart shows, apart from how it is drawn: the share
// right (in percent) over the dates.
namespace KlassenVerlauf {

struct Punkt {
    QDate datum;
    double prozent = 0;
    bool operator==(const Punkt&) const = default;
};

// One line per child: the child's runs in the order they happened.
struct Linie {
    QString name;
    QList<Punkt> punkte;
};
QList<Linie> linien(const QList<KlassenLauf>& laeufe);

// The class's mean: for each date the mean share right of that day's runs,
// named "Klasse (Mittel)".
Linie mittel(const QList<KlassenLauf>& laeufe);

// One bar per run of a task file: the runs of each child side by side (in
// the order they happened), the children in alphabetical order.
struct Balken {
    QString beschriftung;   // "ANNA 03.02.26"
    QString name;
    double prozent = 0;
};
QList<Balken> balken(const QList<KlassenLauf>& laeufe);

} // namespace KlassenVerlauf
