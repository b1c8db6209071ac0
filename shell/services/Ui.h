// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QToolButton>

#include "Look.h"
#include "Twips.h"


// Small building blocks that every window uses.

enum class WindowFrame {
    FixedDialog,        // fixed dialog frame with a close box
    FixedDialogNoClose, // fixed dialog frame, no close box
};

// Top-level window of a fixed size given in twips, with caption and frame.
void setupFixedWindow(QWidget* window, const QString& objectName, const QString& caption,
                      double widthTwips, double heightTwips, WindowFrame frame);

// Maps the fonts of the classic Windows desktop that the windows name
// ("MS Sans Serif", "Arial", "Times New Roman", "Courier New") to fonts that
// Debian has. Called once by the program (and by the tests).
void installFontSubstitutes();

// The classic Windows look for every window, unless the user chose a style
// (QT_STYLE_OVERRIDE or -style).
void useClassicStyle();

// "MS Sans Serif" and friends; the application maps the Windows names to
// fonts that Debian has.
inline QFont uiFont(const QString& family, double pointSize, bool bold)
{
    QFont f(family);
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}
inline QFont msSansSerif(double pointSize = 8.25, bool bold = true)
{
    return uiFont(FontFamily::msSansSerif, pointSize, bold);
}

// Raised three-dimensional panel with a centred caption (also used for
// name, score and headline displays).
QLabel* makePanel3D(QWidget* parent, const QString& objectName, const QString& caption,
                    const QRect& geometry);

// Plain button.
QPushButton* makeButton(QWidget* parent, const QString& objectName, const QString& caption,
                        const QRect& geometry);

// Raised button with a picture above its caption.
QToolButton* makePictureButton(QWidget* parent, const QString& objectName,
                               const QString& caption, const QString& pictureName,
                               const QRect& geometry);

// Label (also used as a picture box).
QLabel* makeLabel(QWidget* parent, const QString& objectName, const QString& text,
                  const QRect& geometry);

// A hidden picture box that holds a drawing at the given size, from which a
// window copies the picture into its visible boxes.
QLabel* makePictureSource(QWidget* parent, const QString& objectName, const QString& pictureName,
                          const QSize& size);

// A picture from the program's drawings (":/pictures/<name>.svg") at the
// given size and the screen's pixel ratio: the pixels drawn at build time
// where there are some, else the SVG drawn now; a null pixmap if there is no
// such drawing.
QPixmap picture(const QString& name, const QSize& size);
QIcon pictureIcon(const QString& name, const QSize& size);
// How many pictures had no prerendered pixels and were drawn from their SVG
// so far (sizes missing from assets/pictures/prerendered.txt, other ratios).
int picturesDrawnFromSvg();

// Background colour of a widget (sets autoFillBackground).
void setBackground(QWidget* w, const QColor& colour);
void setForeground(QWidget* w, const QColor& colour);

// Element name of a control array, "feld(22)".
inline QString arrayName(const QString& name, int index)
{
    return name + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}
