// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "KlassenLauf.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// Which runs the overview shows: all, or those of one child and/or one task
// file (an empty text means "all").
struct KlassenFilter {
    QString name;
    QString aufgabendatei;

    bool passt(const KlassenLauf& lauf) const
    {
        return (name.isEmpty() || lauf.kindSchluessel == name.toCaseFolded())
            && (aufgabendatei.isEmpty() || lauf.dateiSchluessel == aufgabendatei.toCaseFolded());
    }
    QList<KlassenLauf> anwenden(const QList<KlassenLauf>& laeufe) const;
};

// How a child's results move: the latest run against the two before it.
enum class Trend {
    Keiner,       // only one run
    Besser,       // more than 5 percentage points above
    Gleich,
    Schlechter,   // more than 5 percentage points below
};

// One child's line in the overview.
struct KindZeile {
    QString name;                 // as written in the child's latest run
    int laeufe = 0;
    KlassenLauf letzter;          // the latest run
    double durchschnitt = 0;      // the mean share right of all runs, 0 to 1
    Trend trend = Trend::Keiner;
    bool brauchtHilfe = false;
    QStringList gruende;          // why, in German, one entry per reason
};

// The counts of a list of runs added up.
struct KlassenSumme {
    int laeufe = 0;
    int aufgaben = 0;
    int richtig = 0;
    int mitHilfe = 0;
    int falsch = 0;
    double anteil() const { return aufgaben > 0 ? double(richtig) / aufgaben : 0.0; }
    // "12 Läufe: 120 Aufgaben, 90 richtig (75,0 %), 5 mit Hilfe, 30 falsch"
    QString text() const;
};

// Who is who in a list of runs. A child is known by the name, in any letter
// case ("anna" and "ANNA" are one child).
//
// A child needs help when
// - its latest run on a task file has less than half of the tasks right, or
// - each of its last three runs (of any task file) has a smaller share
//   right than the run before.
namespace KlassenAuswertung {

// One line per child, sorted by name. laeufe in the order they happened.
QList<KindZeile> kinder(const QList<KlassenLauf>& laeufe);

KlassenSumme summe(const QList<KlassenLauf>& laeufe);

// The names and the task files that occur, sorted, each once.
QStringList namen(const QList<KlassenLauf>& laeufe);
QStringList aufgabendateien(const QList<KlassenLauf>& laeufe);

QString trendText(Trend trend);     // "▲ besser", "► gleich", "▼ schlechter", "–"
QString prozent(double anteil);     // "66,7 %": one decimal, German comma

// German alphabetical order (case aside, numbers by value), the same under
// every system language.
// Below, at or above 0 as a comes before, with or after b.
int alphabetisch(const QString& a, const QString& b);
// The place of each text in that order (equal texts share a place), for
// sorting many rows by a few texts.
QHash<QString, int> raenge(const QStringList& texte);

} // namespace KlassenAuswertung
