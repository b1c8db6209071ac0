// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include <QColor>
#include <QString>

// The program's colours and font families, one constant per meaning. A
// window takes its colours from here, so that "the window grey" is one
// value wherever it is used.
namespace Colour {
inline const QColor windowGrey(0xC0, 0xC0, 0xC0);    // light grey of the windows (RGB C0C0C0)
inline const QColor darkGrey(0x80, 0x80, 0x80);      // dark grey (RGB 808080)
inline const QColor lightYellow(0xFF, 0xFF, 0x80);   // light yellow boxes (RGB FFFF80)
inline const QColor red(0xFF, 0x00, 0x00);           // pure red: chosen boxes, solved answers
inline const QColor yellow(0xFF, 0xFF, 0x00);
inline const QColor navy(0x00, 0x00, 0x80);          // dark blue captions and info texts
inline const QColor captionBlue(20, 40, 120);        // the games' signs and panel texts
inline const QColor infoLineYellow(255, 252, 214);   // the games' info lines
inline const QColor infoFrameYellow(0xFF, 0xFF, 0xE8);   // the main menu's info frame
inline const QColor appleRed(220, 30, 30);           // apples and red task numbers
inline const QColor jungleGreen(214, 240, 196);      // the monkeys' boxes
} // namespace Colour

namespace FontFamily {
// The Windows font names the windows ask for; installFontSubstitutes() maps
// them to fonts that Debian has.
inline const QString msSansSerif = QStringLiteral("MS Sans Serif");
inline const QString arial = QStringLiteral("Arial");
inline const QString timesNewRoman = QStringLiteral("Times New Roman");
inline const QString courierNew = QStringLiteral("Courier New");
} // namespace FontFamily
