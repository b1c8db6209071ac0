// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include <QRect>
#include <QString>
#include <array>

class QLabel;
class QLineEdit;
class QWidget;

// The pieces that the task rows of the editor and the runner share.

// A number box of the task rows (editor and runner): centred, bold, the
// control array's element name. Locked boxes stay readable: their text is
// black on a light ground rather than the faint grey of a disabled box.
QLineEdit* macheZahlfeld(QWidget* parent, const QString& name, int index, int maxLaenge, const QRect& geometry);

// A locked box keeps its text readable: black on a light ground rather
// than the faint grey of a disabled box.
void lesbarGesperrt(QLineEdit* box);

// The twenty task numbers: grey, and the one of row rot red (none for -1).
void faerbeNummern(const std::array<QLabel*, 20>& nummern, int rot);
