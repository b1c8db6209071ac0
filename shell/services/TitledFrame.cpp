// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "TitledFrame.h"

#include "Look.h"

#include <QPainter>

TitledFrame::TitledFrame(const QString& title, QWidget* parent)
    : QGroupBox(title, parent)
{
}

void TitledFrame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QFontMetrics fm(font());
    const int titleHeight = title().isEmpty() ? 0 : fm.height();
    const QRect frame = rect().adjusted(0, titleHeight, -1, -1);
    // etched: a dark line with a light one beside it, as the windows' panels are drawn
    p.setPen(Colour::darkGrey);
    p.drawRect(frame.adjusted(0, 0, -1, -1));
    p.setPen(Qt::white);
    p.drawRect(frame.adjusted(1, 1, 0, 0));
    if (titleHeight == 0)
        return;
    const QRect titleRect(8, 0, width() - 16, titleHeight);
    const int align = (alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter | Qt::TextShowMnemonic;
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(titleRect, align, title());
}
