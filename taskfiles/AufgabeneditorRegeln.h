// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "AufgabenSatz.h"

#include <QList>
#include <QString>
#include <array>

// The rules of the task editor, without any widget.

constexpr int editorZeilen = 20;

// What one row of the editor holds: its four boxes and its stored help text.
struct EditorZeile {
    QString ersteZahl;
    QString rechenzeichen;
    QString zweiteZahl;
    QString loesung;
    QString kommentar;
};
using EditorZeilen = std::array<EditorZeile, editorZeilen>;

// The states of the editor: nothing to edit yet, rows open for changes, a
// file shown (locked until BEARBEITEN).
enum class EditorZustand { Leer, Bearbeiten, DateiGezeigt };

// A row is a task when at least three of its four boxes are not empty.
bool istAufgabe(const EditorZeile& zeile);

// The tasks in row order, each with its own help text; rows that are not
// tasks are skipped, so the tasks are numbered without gaps.
QList<AufgabenSatz> sammleAufgaben(const EditorZeilen& zeilen);

// Only "*" and ":" are operators.
bool istRechenzeichen(const QString& text);
QString rechenzeichenMeldung();

// The row that BEARBEITEN makes current after a file of anzAufgaben tasks
// was opened: the first row after the tasks, or row 0 when all are full.
int ersteFreieZeile(int anzAufgaben);
