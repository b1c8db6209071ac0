// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include <QList>
#include <QString>

class QWidget;

// Makes a window usable without a mouse and readable by a screen reader:
// the Tab key walks its controls in reading order (top to bottom, and left
// to right within a line), and every control that takes the focus has an
// accessible name: the one it was given, else its caption, its tool tip or
// the caption of the label beside or above it. The navigator does this for
// every window it shows.
namespace KeyboardReach {

void prepare(QWidget* window);

// A window whose controls read better in another order (a numbered list in
// two columns, say) names those first; the rest follow in reading order.
void setOrder(QWidget* window, const QList<QWidget*>& first);

// The controls that Tab reaches, in the order prepare() chains them.
QList<QWidget*> readingOrder(QWidget* window);

// The name a screen reader says for a control ("" if none can be found).
QString nameFor(const QWidget* control);

} // namespace KeyboardReach
