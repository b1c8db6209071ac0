// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "MemoryKarte.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

MemoryKarte::MemoryKarte(QWidget* parent)
    : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void MemoryKarte::paintEvent(QPaintEvent*)
{
    // A card that takes no click (during the look at all cards, after the
    // game) looks like any other, not greyed out.
    QPainter p(this);
    p.drawPixmap(rect(), pixmap());
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, this);
    }
}

void MemoryKarte::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit gedrueckt();
    event->accept();
}

void MemoryKarte::mouseDoubleClickEvent(QMouseEvent* event)
{
    // the second click of a double click is a press like any other; the
    // rules refuse it on a card that is already face up
    mousePressEvent(event);
}

void MemoryKarte::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit losgelassen();
    event->accept();
}

void MemoryKarte::keyPressEvent(QKeyEvent* event)
{
    // a held key repeats its press: one turn per stroke
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        if (!event->isAutoRepeat())
            emit gedrueckt();
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}

void MemoryKarte::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        if (!event->isAutoRepeat())
            emit losgelassen();
        event->accept();
        return;
    }
    QLabel::keyReleaseEvent(event);
}
