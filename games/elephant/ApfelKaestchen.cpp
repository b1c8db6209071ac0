// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "ApfelKaestchen.h"

#include "Look.h"

#include <QPainter>

// Keeps an apple box's state in m_voll and paints from it: fuelle and leere change flag and pixmap
// together, and paintEvent draws nothing while the flag is false. Filling with a null pixmap still
// counts as full and shows the plain apple.
ApfelKaestchen::ApfelKaestchen(QWidget* parent)
    : ClickLabel(parent)
{
    setAlignment(Qt::AlignCenter);
}

void ApfelKaestchen::fuelle(const QPixmap& apfelBild)
{
    m_voll = true;
    setPixmap(apfelBild);
    update();
}

void ApfelKaestchen::leere()
{
    m_voll = false;
    clear();
    update();
}

void ApfelKaestchen::paintEvent(QPaintEvent*)
{
    if (!m_voll)
        return;
    QPainter p(this);
    const QPixmap pm = pixmap();
    if (pm.isNull()) {   // no drawing: a plain red apple
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Colour::appleRed);
        p.setPen(Qt::NoPen);
        p.drawEllipse(rect().adjusted(3, 3, -3, -3));
        return;
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Size in logical pixels: a pixmap 60 pixels wide with device pixel ratio 2 is centred as 30
    // wide.
    const QSizeF s = pm.deviceIndependentSize();
    const QRectF target((width() - s.width()) / 2.0, (height() - s.height()) / 2.0, s.width(),
                        s.height());
    p.drawPixmap(target, pm, QRectF(pm.rect()));
}
