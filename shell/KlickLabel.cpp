/*
 * Lets a label be used like a push button. A left press is remembered in m_gedrueckt until its
 * release, which emits clicked; the space bar does the same while the label has the focus.
 */
#include "KlickLabel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

KlickLabel::KlickLabel(QWidget* parent)
    : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
    // Tab reaches the label, but a mouse click does not move the focus to it.
    setFocusPolicy(Qt::TabFocus);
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
        // Releasing outside the label cancels the click. The flag is reset before the signal, so a
        // slot finds the label ready for the next press.
        if (rect().contains(event->position().toPoint()))
            emit clicked();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

void KlickLabel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        event->accept();
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void KlickLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // Show where the keyboard is, as buttons do.
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    // One pixel inside the edge, so the frame is not clipped.
    option.rect = rect().adjusted(1, 1, -1, -1);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}
