// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include <QProxyStyle>

// The classic style, with a faster way to draw three things every window
// shows, on the same pixels.
//
// Pictures: every picture of the windows is drawn beforehand at the
// window's pixel ratio (175 %: a 154x175 pixmap for a button of 88x100), so
// on the screen it is copied one pixel to one pixel. Qt's own path scales
// the pixmap by 1/ratio and the painter by the ratio again, and its scaling
// blend cost about four times a plain copy (measured: 50 against 12
// microseconds for one picture button). This style draws such a picture in
// the device's pixels instead, at the place Qt's path puts it.
//
// Bevels and panel edges: the classic style draws the four two-coloured
// edges of push and tool buttons, and the raised and sunken edges of panels
// (QFrame::Panel, the windows' 3D labels), as lines through the
// rasteriser's line stroker (measured: about 22,000 instructions a polyline
// at 100 %, 35,000 at 175 %, where the painter is scaled besides). Here they
// are filled as one-pixel-wide rectangles on the same device pixels.
//
// Everything else is the base style's.
class DevicePixelStyle : public QProxyStyle {
public:
    explicit DevicePixelStyle(QStyle* base);

    void drawItemPixmap(QPainter* painter, const QRect& rect, int alignment,
                        const QPixmap& pixmap) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

private:
    bool drawsOnRasterPixels(const QPainter* painter) const;
    bool drawButtonBevel(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                         const QWidget* widget) const;
    bool drawPanelEdges(const QStyleOption* option, QPainter* painter) const;
};
