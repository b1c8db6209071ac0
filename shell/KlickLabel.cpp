#include "KlickLabel.h"

#include <QMouseEvent>

KlickLabel::KlickLabel(QWidget* parent)
    : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
}

KlickLabel::KlickLabel(const QString& text, QWidget* parent)
    : KlickLabel(parent)
{
    setText(text);
}

void KlickLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_gedrueckt = true;
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void KlickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_gedrueckt) {
        m_gedrueckt = false;
        event->accept();
        if (rect().contains(event->position().toPoint()))
            emit clicked();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}
