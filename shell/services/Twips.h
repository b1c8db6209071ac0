// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include <QRect>
#include <QtMath>

// Positions and sizes are given in twips (1/1440 inch); on screen
// a pixel is 15 twips, and Qt scales for high-density screens.
constexpr int twipsPerPixel = 15;

inline int tw(double twips) { return qRound(twips / twipsPerPixel); }
inline QRect twRect(double left, double top, double width, double height)
{
    return QRect(tw(left), tw(top), tw(width), tw(height));
}
inline QSize twSize(double width, double height) { return QSize(tw(width), tw(height)); }
inline QPoint twPoint(double left, double top) { return QPoint(tw(left), tw(top)); }
