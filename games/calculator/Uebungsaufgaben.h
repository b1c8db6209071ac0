// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "FaktAntwort.h"
#include "RechenAufgabe.h"

#include <QDateTime>
#include <QList>
#include <functional>
#include <optional>

// "Meine Übungsaufgaben": a calculator round of the child's due facts of
// the small multiplication table and its divisions, drawn by the fact
// box's rule (FaktenKasten::ziehe), and the facts that calculator tasks ask.
namespace Uebungsaufgaben {

inline const QString titel = QStringLiteral("Meine Übungsaufgaben");

// The fact a calculator task asks, if it is one of the map's facts.
std::optional<EinmaleinsFakt> fakt(const RechenAufgabe& aufgabe);

// The task of a fact as the calculator shows it, with the result missing:
// a product as malTypB draws it, a division as geteiltTypB (so that the
// help tasks are theirs).
RechenAufgabe aufgabe(const EinmaleinsFakt& fakt);

// Ten tasks from what the child has answered so far.
QList<RechenAufgabe> runde(const QList<FaktAntwort>& verlauf, const QDateTime& jetzt,
                           const std::function<double()>& zufall);

// How a finished calculator task was answered, by its loesungsStand
// (1 at once, 2 with help, 3 solved for the child).
FaktAusgang ausgang(qint16 loesungsStand);

}
