/*
 * Turns a label into a clickable picture: a left press is remembered, and the release emits
 * clicked() if it falls inside the label.
 */
#include "KlickBild.h"

#include <QMouseEvent>

KlickBild::KlickBild(QWidget* parent)
    : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void KlickBild::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_gedrueckt = true;
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void KlickBild::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_gedrueckt) {
        m_gedrueckt = false;
        event->accept();
        // Releasing outside ends the press without a click.
        if (rect().contains(event->position().toPoint()))
            emit clicked();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}
