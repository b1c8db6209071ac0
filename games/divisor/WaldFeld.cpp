// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "WaldFeld.h"

#include <QPainter>

// Paints a tile picture, or a plain colour when none is set, and then lets ClickLabel draw the
// text over it; setzeKachel stores picture and colour and asks for the repaint.
WaldFeld::WaldFeld(QWidget* parent)
    : ClickLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::ArrowCursor);
}

void WaldFeld::setzeKachel(const QPixmap& bild, const QColor& farbe)
{
    m_bild = bild;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, farbe);
    setPalette(pal);
    update();
}

void WaldFeld::paintEvent(QPaintEvent* event)
{
    {
        // The inner block ends this painter before the base class paints on the same widget.
        QPainter p(this);
        if (m_bild.isNull())
            p.fillRect(rect(), palette().color(QPalette::Window));
        else
            p.drawPixmap(rect(), m_bild);
    }
    ClickLabel::paintEvent(event);
}
