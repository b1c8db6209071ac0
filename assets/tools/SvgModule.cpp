// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// The SVG module's entry point, looked up by name when it is loaded: draws
// the drawing at path (a resource of the program) into out, at pixels.
#include "PictureDrawing.h"

#include <QSvgRenderer>

extern "C" __attribute__((visibility("default"))) bool tumal_draw_picture(const QString& path, const QSize& pixels,
                                                                         QImage& out)
{
    QSvgRenderer drawing(path);
    if (!drawing.isValid())
        return false;
    out = PictureDrawing::draw(drawing, pixels);
    return true;
}
