#include "HeldKeyFilter.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

HeldKeyFilter::HeldKeyFilter(QWidget* window)
    : QObject(window)
    , m_window(window)
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

HeldKeyFilter::~HeldKeyFilter()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool HeldKeyFilter::answersOrPicks(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

bool HeldKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!key->isAutoRepeat() || !answersOrPicks(key->key()))
        return false;
    // only this window's own controls (message boxes and tool windows
    // over it are windows of their own)
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || (widget != m_window && !m_window->isAncestorOf(widget)))
        return false;
    // a blank typed into a text box answers nothing: it repeats as usual
    if (key->key() == Qt::Key_Space && widget->testAttribute(Qt::WA_InputMethodEnabled))
        return false;
    return true;
}
