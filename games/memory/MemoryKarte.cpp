#include "MemoryKarte.h"

#include <QMouseEvent>
#include <QPainter>

MemoryKarte::MemoryKarte(QWidget* parent)
    : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void MemoryKarte::paintEvent(QPaintEvent*)
{
    // A card that takes no click (during the look at all cards, after the
    // game) looks like any other, not greyed out.
    QPainter p(this);
    p.drawPixmap(rect(), pixmap());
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
