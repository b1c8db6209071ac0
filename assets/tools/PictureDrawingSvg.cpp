// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// The drawing half of PictureDrawing: the only part that needs Qt SVG. It
// lives in the build tool and in the module tumal_svg, which the program
// loads the first time it draws a picture that was not drawn beforehand.
#include "PictureDrawing.h"

#include <QPainter>
#include <QSvgRenderer>

namespace PictureDrawing {

QImage draw(QSvgRenderer& drawing, const QSize& pixelSize)
{
    QImage image(pixelSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QSizeF s = drawing.defaultSize();
    s.scale(QSizeF(pixelSize), Qt::KeepAspectRatio);
    drawing.render(&p, QRectF((pixelSize.width() - s.width()) / 2, (pixelSize.height() - s.height()) / 2,
                              s.width(), s.height()));
    return image;
}

} // namespace PictureDrawing
