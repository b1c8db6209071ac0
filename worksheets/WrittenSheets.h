// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "WorksheetSheets.h"

// The written-arithmetic layouts, called by baueAufgabenblatt for the five
// written types. ueberschriftText is the heading text (the type's heading or
// the name heading), written after felder.einzugUeberschrift.

// Four blocks of four tasks, each drawn by zieheAufgaben with n = 4; the
// last line is the separator line without a line end.
QString baueSchriftlicheMultiplikation(const BlattFelder& felder, const QString& ueberschriftText,
                                       Platform& platform);

// Two blocks of six tasks, each drawn by zieheAufgaben with n = 6; the sheet
// ends with the closing separator, its line end and two empty lines.
QString baueSchriftlicheDivision(const BlattFelder& felder, const QString& ueberschriftText,
                                 Platform& platform);

// The same layouts from given blocks (4 × 4 and 2 × 6 tasks).
QString schreibeSchriftlicheMultiplikation(const BlattFelder& felder,
                                           const QString& ueberschriftText,
                                           const QList<Aufgabenblock>& bloecke);
QString schreibeSchriftlicheDivision(const BlattFelder& felder, const QString& ueberschriftText,
                                     const QList<Aufgabenblock>& bloecke);
