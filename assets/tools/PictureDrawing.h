// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class QSvgRenderer;

// How a drawing becomes a picture, the same at build time (the pixels
// compiled into the program) and at run time (sizes and pixel ratios drawn
// beforehand for none), and how picture files are read.
namespace PictureDrawing {

// The drawing in a transparent image of pixelSize, its proportions kept,
// centred in the box. (In PictureDrawingSvg.cpp: the build tool and the
// module tumal_svg have it, the program itself does not link Qt SVG.)
QImage draw(QSvgRenderer& drawing, const QSize& pixelSize);

// The pixel ratios, in percent, at which the pictures are drawn beforehand:
// every window scale step of the program (shell/services/WindowScale).
inline constexpr int prerenderedPercents[] = {100, 125, 150, 175, 200};

// The resource path of the drawing rendered beforehand at pixelSize.
QString prerenderedPath(const QString& name, const QSize& pixelSize);

// Pictures drawn beforehand are kept as their bare pixels (premultiplied
// ARGB, after an 8-byte mark and the width and height): the resource
// compiler compresses them, and unpacking them costs a fraction of decoding
// a PNG while a window is being built; the main menu's are stored
// uncompressed, and readPrerendered gives those as images on their place
// in the program file, without a copy.
QByteArray toPixels(const QImage& image);
QImage fromPixels(const QByteArray& data);
QImage readPrerendered(const QString& path);

// An image file in one of Qt's built-in formats ("png", "bmp"), read with
// that reader only: asking the image plugins which of them knows the data
// would load every one of them. A file that is missing or not in that format
// gives a null image.
QImage readImage(const QString& path, const char* format);

} // namespace PictureDrawing
