// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "DevicePixelStyle.h"

#include <QGuiApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>

DevicePixelStyle::DevicePixelStyle(QStyle* base)
    : QProxyStyle(base)
{
}

void DevicePixelStyle::drawItemPixmap(QPainter* painter, const QRect& rect, int alignment,
                                      const QPixmap& pixmap) const
{
    const qreal ratio = pixmap.devicePixelRatio();
    if (ratio == 1 || pixmap.isNull()) {   // at 100 %: nothing to gain
        QProxyStyle::drawItemPixmap(painter, rect, alignment, pixmap);
        return;
    }
    const QTransform toDevice = painter->deviceTransform();
    // Only where the painter maps a logical pixel to exactly the pixmap's
    // ratio of device pixels, on the raster engine, and the whole pixmap is
    // shown: else as the base style draws it.
    const QRect aligned = alignedRect(QGuiApplication::layoutDirection(), QFlag(alignment),
                                      pixmap.size() / ratio, rect);
    if (toDevice.type() != QTransform::TxScale || !qFuzzyCompare(toDevice.m11(), ratio) || !qFuzzyCompare(toDevice.m22(), ratio)
        || !painter->paintEngine() || painter->paintEngine()->type() != QPaintEngine::Raster
        || !rect.contains(aligned)) {
        QProxyStyle::drawItemPixmap(painter, rect, alignment, pixmap);
        return;
    }
    // The painter's world, set so that the whole mapping is the move to the
    // picture's top left corner in device pixels; there the pixmap's pixels
    // are copied one to one.
    const QPointF topLeft = toDevice.map(QPointF(aligned.topLeft()));
    const QTransform world = painter->worldTransform();
    painter->save();
    painter->setWorldTransform(QTransform::fromTranslate(topLeft.x(), topLeft.y()) * toDevice.inverted() * world);
    const QRectF pixels(QPointF(0, 0), QSizeF(pixmap.size()));
    painter->drawPixmap(pixels, pixmap, pixels);
    painter->restore();
}
