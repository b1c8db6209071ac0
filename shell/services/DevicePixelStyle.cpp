// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "DevicePixelStyle.h"

#include <QFrame>
#include <QGuiApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyleOption>
#include <QWidget>

#include <cmath>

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

void DevicePixelStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                     const QWidget* widget) const
{
    if ((element == PE_PanelButtonCommand || element == PE_PanelButtonTool)
        && drawButtonBevel(element, option, painter, widget))
        return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

namespace {

// Where the classic style's bevel or panel edges of `rect` land in device
// pixels, on a device of pixel ratio `ratio`. At a ratio of 1 its lines lie
// on the painter's pixels; at another ratio it rounds the rectangle to
// device pixels in the painter's space and draws its lines through the pixel
// centres, so a line at device coordinate c covers the pixel floor(c + 0.5).
// Empty when the painter's mapping is not a plain scale by the device's
// ratio and a move (a rotation, a scale of its own), or a move by part of a
// pixel at 100 %: the base style draws those.
QRect bevelInDevicePixels(const QTransform& toDevice, qreal ratio, const QRect& rect)
{
    if (toDevice.type() > QTransform::TxScale || !qFuzzyCompare(toDevice.m11(), ratio)
        || !qFuzzyCompare(toDevice.m22(), ratio))
        return {};
    const qreal dx = toDevice.dx(), dy = toDevice.dy();
    if (ratio == 1) {
        if (dx != std::floor(dx) || dy != std::floor(dy))
            return {};
        return rect.translated(int(dx), int(dy));
    }
    const int x = int(std::floor(qRound(ratio * rect.x()) + dx + 0.5));
    const int y = int(std::floor(qRound(ratio * rect.y()) + dy + 0.5));
    return {x, y, qRound(ratio * rect.width()), qRound(ratio * rect.height())};
}

// Sets the painter's world so that it draws on device pixels one to one.
void inDevicePixels(QPainter* painter)
{
    painter->resetTransform();
    painter->setWorldTransform(painter->deviceTransform().inverted());
}

} // namespace

bool DevicePixelStyle::drawsOnRasterPixels(const QPainter* painter) const
{
    return baseStyle() && baseStyle()->name() == QLatin1String("windows") && painter->paintEngine()
        && painter->paintEngine()->type() == QPaintEngine::Raster;
}

bool DevicePixelStyle::drawButtonBevel(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                       const QWidget* widget) const
{
    // Only the plain raised or pressed bevel on a solid button colour, as
    // the classic style draws it; the chequered fill of a latched button,
    // the pressed default button, auto-raise and dock title buttons are the
    // base style's.
    if (!drawsOnRasterPixels(painter))
        return false;
    const QStyle::State state = option->state;
    if (!(state & (State_Raised | State_Sunken | State_On)) || (!(state & State_Sunken) && (state & State_On)))
        return false;
    if (element == PE_PanelButtonCommand) {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (!button || ((button->features & QStyleOptionButton::DefaultButton) && (state & State_Sunken)))
            return false;
    } else if ((state & State_AutoRaise) || (widget && widget->inherits("QDockWidgetTitleButton"))) {
        return false;
    }
    const QBrush fill = option->palette.brush(QPalette::Button);
    if (fill.style() != Qt::SolidPattern)
        return false;
    const QRect r = bevelInDevicePixels(painter->deviceTransform(), painter->device()->devicePixelRatio(),
                                        option->rect);
    if (r.width() <= 4 || r.height() <= 4)   // a bevel without a face
        return false;

    const QPalette& pal = option->palette;
    const bool sunken = state & (State_Sunken | State_On);
    // outer top and left, outer bottom and right, inner top and left, inner
    // bottom and right
    const QColor outerLight = sunken ? pal.shadow().color() : pal.light().color();
    const QColor outerDark = sunken ? pal.light().color() : pal.shadow().color();
    const QColor innerLight = sunken ? pal.dark().color() : pal.button().color();
    const QColor innerDark = sunken ? pal.button().color() : pal.dark().color();
    const int x = r.x(), y = r.y(), w = r.width(), h = r.height();

    painter->save();
    inDevicePixels(painter);
    painter->fillRect(QRect(x, y, w - 1, 1), outerLight);
    painter->fillRect(QRect(x, y + 1, 1, h - 2), outerLight);
    painter->fillRect(QRect(x, y + h - 1, w, 1), outerDark);
    painter->fillRect(QRect(x + w - 1, y, 1, h - 1), outerDark);
    painter->fillRect(QRect(x + 1, y + 1, w - 3, 1), innerLight);
    painter->fillRect(QRect(x + 1, y + 2, 1, h - 4), innerLight);
    painter->fillRect(QRect(x + 1, y + h - 2, w - 2, 1), innerDark);
    painter->fillRect(QRect(x + w - 2, y + 1, 1, h - 3), innerDark);
    painter->fillRect(QRect(x + 2, y + 2, w - 4, h - 4), fill);
    painter->restore();
    return true;
}

void DevicePixelStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const
{
    if (element == CE_ShapedFrame && drawPanelEdges(option, painter))
        return;
    QProxyStyle::drawControl(element, option, painter, widget);
}

bool DevicePixelStyle::drawPanelEdges(const QStyleOption* option, QPainter* painter) const
{
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (!frame || frame->frameShape != QFrame::Panel || frame->lineWidth <= 0
        || !(frame->state & (State_Sunken | State_Raised)) || !drawsOnRasterPixels(painter))
        return false;
    const qreal ratio = painter->device()->devicePixelRatio();
    const QRect r = bevelInDevicePixels(painter->deviceTransform(), ratio, frame->rect);
    // The edges are the line width wide, in device pixels at the ratio.
    const int n = ratio == 1 ? frame->lineWidth : qRound(ratio * frame->lineWidth);
    if (r.isEmpty() || 2 * n >= r.width() || 2 * n >= r.height())
        return false;
    const bool sunken = frame->state & State_Sunken;
    const QColor light = frame->palette.light().color();
    const QColor dark = frame->palette.dark().color();
    const QColor topLeft = sunken ? dark : light;
    const QColor bottomRight = sunken ? light : dark;
    const int x = r.x(), y = r.y(), w = r.width(), h = r.height();

    // Edge i of the top and left is one pixel shorter at its far end than
    // edge i - 1, and the bottom and right edges fill the steps, so the two
    // colours meet on the diagonal at the top right and bottom left corners.
    painter->save();
    inDevicePixels(painter);
    for (int i = 0; i < n; ++i) {
        painter->fillRect(QRect(x, y + i, w - 1 - i, 1), topLeft);
        painter->fillRect(QRect(x + i, y + n, 1, h - 1 - i - n), topLeft);
        painter->fillRect(QRect(x + i, y + h - 1 - i, w - i, 1), bottomRight);
        painter->fillRect(QRect(x + w - 1 - i, y + i, 1, h - n - i), bottomRight);
    }
    painter->restore();
    return true;
}
