// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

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
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!answersOrPicks(key->key()))
        return false;
    // only this window's own controls (message boxes and tool windows
    // over it are windows of their own)
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || (widget != m_window && !m_window->isAncestorOf(widget)))
        return false;
    // a blank typed into a text box answers nothing: it repeats as usual
    if (key->key() == Qt::Key_Space && widget->testAttribute(Qt::WA_InputMethodEnabled))
        return false;

    if (type == QEvent::KeyRelease) {
        if (!key->isAutoRepeat()) {
            m_releasedKey = key->key();
            m_releaseTime = key->timestamp();
        }
        return false;
    }
    if (key->isAutoRepeat())
        return true;
    // On X11 a repeat is a release and a press at the same moment; Qt
    // marks them as a repeat when it sees both together, and may miss the
    // pair while the program is busy. No finger lets go and presses again
    // within the same millisecond.
    const bool missedRepeat =
        key->timestamp() != 0 && key->key() == m_releasedKey && key->timestamp() == m_releaseTime;
    m_releasedKey = 0;
    return missedRepeat;
}
