// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "KlassenLauf.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// Reads every protocol file (*.pkl, in any letter case) of a class folder
// and its subfolders into one list of runs. It only reads: files are opened
// read-only, whole records only. A file that cannot be read, or whose
// records are no protocol records, is skipped and named in
// KlassenBestand::nichtGelesen; the reading goes on.
struct KlassenBestand {
    QString ordner;
    QStringList dateien;          // the protocol files read, relative to ordner, sorted
    QList<KlassenLauf> laeufe;    // in the order they happened (KlassenLauf::frueher)
    QStringList nichtGelesen;     // "name.pkl (reason)", one per file skipped or only partly read
    bool abgebrochen = false;     // the reading was cancelled before the end

    // The files not read in one German line for the window; empty when all
    // were read.
    QString nichtGelesenZeile() const;
};

namespace KlassenLeser {

// Told how far the reading is (files done, files in all), every few hundred
// files and at the end; returns false to stop.
using Fortschritt = std::function<bool(int fertig, int alle)>;

// The protocol files below ordner, relative paths, sorted.
QStringList protokollDateien(const QString& ordner);

KlassenBestand lies(const QString& ordner, const Fortschritt& fortschritt = {});

// Whether a record can be the summary of a run as the program writes it:
// 1 to 20 tasks, right, with help and wrong counts that fit, a readable
// date and a mode of "TEST" or "ÜBUNG". Fills lauf's derived fields.
bool alsLauf(const ProtokollSatz& satz, KlassenLauf& lauf);

} // namespace KlassenLeser
