// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "Navigator.h"

#include "KeyboardReach.h"
#include "Shared.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QPixmapCache>
#include <QWidget>
#include <QWindow>

Q_LOGGING_CATEGORY(lcNavigator, "tumal.navigator")

Navigator::Navigator(Shared& shared)
    : m_shared(shared)
{
    // The shared pixmap cache keeps nothing. A style such as Fusion (the
    // user may choose one) files the pixmaps it draws for a control (button
    // faces, frames) under a name that contains the control's palette key,
    // and below a window with a palette of its own Qt gives every widget a
    // palette key of its own: every window built anew on a switch asks under
    // new names, and no name is asked for again once its window has gone.
    // Qt 6.4 keeps each such name, about 170 bytes, after its pixmap has been
    // dropped (by QPixmapCache::clear() as well as by the size limit), so a
    // cache that was cleared on every switch still grew by 2 to 3 KiB a
    // switch. Our pictures are kept by shell/services/Ui.cpp itself, so nothing of
    // ours needs the cache, and a style draws a face afresh at no cost that
    // shows.
    QPixmapCache::setCacheLimit(0);
}

Navigator::~Navigator()
{
    closeTools();
    delete m_current.data();
}

void Navigator::registerWindow(const QString& name, Factory factory)
{
    m_factories.insert(name, std::move(factory));
}

bool Navigator::has(const QString& name) const
{
    return m_factories.contains(name);
}

QStringList Navigator::names() const
{
    QStringList list = m_factories.keys();
    list.sort();
    return list;
}

QWidget* Navigator::create(const QString& name)
{
    const auto it = m_factories.constFind(name);
    return it == m_factories.constEnd() ? nullptr : it.value()(m_shared);
}

namespace {

// Showing a window posts an update of every child widget it shows. Handled
// only after the window system's first expose, those updates paint the whole
// window a second time; handled now, they fall into that first paint.
void showPaintedOnce(QWidget* window)
{
    window->show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
}

} // namespace

void Navigator::switchTo(const QString& name, AfterLoad afterLoad)
{
    if (!has(name)) {
        qCWarning(lcNavigator) << "no window named" << name;
        return;
    }
    m_pendingName = name;
    m_pendingAfterLoad = std::move(afterLoad);
    if (m_pending)
        return;
    m_pending = true;
    QMetaObject::invokeMethod(this, &Navigator::carryOut, Qt::QueuedConnection);
}

void Navigator::processPending()
{
    if (m_pending)
        carryOut();
}

void Navigator::carryOut()
{
    if (!m_pending)
        return;
    // A message or input box of a window that is about to go may still wait
    // for its answer (a timer ended a round while the end question was open).
    // Deleting the window now would pull the box away from under its caller:
    // the boxes are answered as if closed, and the switch follows once their
    // callers have returned.
    // (A box that is only hidden, not destroyed, is given up on after a while.)
    if (answerWaitingBoxes() && ++m_waitRounds < 1000) {
        QMetaObject::invokeMethod(this, &Navigator::carryOut, Qt::QueuedConnection);
        return;
    }
    m_waitRounds = 0;
    m_waitingBoxes.clear();
    m_pending = false;
    const QString name = m_pendingName;
    AfterLoad afterLoad = std::move(m_pendingAfterLoad);
    m_pendingAfterLoad = {};

    closeTools();
    // The window that is left closes first, then the next one loads.
    if (QWidget* old = m_current.data()) {
        m_current = nullptr;
        old->hide();
        delete old;
    }
    QWidget* next = m_factories.value(name)(m_shared);
    m_current = next;
    m_currentName = name;
    if (afterLoad)
        afterLoad(next);
    KeyboardReach::prepare(next);
    showPaintedOnce(next);
    next->activateWindow();
    emit switched(next);
}

void Navigator::openOver(QWidget* parent, QWidget* tool, std::function<void()> afterClose)
{
    // The tool is a top-level window of its own (not a child of parent), so
    // that parent's destruction never runs afterClose on a half-destroyed
    // window; the navigator closes open tools before it switches.
    tool->setParent(nullptr, tool->windowFlags() | Qt::Window);
    tool->setWindowModality(Qt::ApplicationModal);
    tool->setAttribute(Qt::WA_DeleteOnClose);
    QMetaObject::Connection c;
    if (afterClose) {
        QPointer<QWidget> guard(parent);
        c = connect(tool, &QObject::destroyed, this, [guard, afterClose] {
            if (guard)
                afterClose();
        });
    }
    // Transient for the window beneath: placed over it, kept out of the task bar.
    if (parent && parent->window()->windowHandle()) {
        tool->winId();
        if (QWindow* handle = tool->windowHandle())
            handle->setTransientParent(parent->window()->windowHandle());
    }
    m_tools.removeIf([](const auto& entry) { return entry.first.isNull(); });
    m_tools.append({QPointer<QWidget>(tool), c});
    KeyboardReach::prepare(tool);
    showPaintedOnce(tool);
    tool->activateWindow();
}

bool Navigator::answerWaitingBoxes()
{
    QList<QWidget*> windows = openTools();
    if (m_current)
        windows.append(m_current.data());
    for (QWidget* w : windows)
        for (QDialog* box : w->findChildren<QDialog*>())
            if (box->isVisible()) {
                m_waitingBoxes.append(QPointer<QDialog>(box));
                box->reject();
            }
    m_waitingBoxes.removeIf([](const QPointer<QDialog>& box) { return box.isNull(); });
    return !m_waitingBoxes.isEmpty();
}

void Navigator::closeTools()
{
    const auto tools = m_tools;
    m_tools.clear();
    for (const auto& [tool, connection] : tools) {
        disconnect(connection);
        delete tool.data();
    }
}

QList<QWidget*> Navigator::openTools() const
{
    QList<QWidget*> list;
    for (const auto& entry : m_tools)
        if (entry.first)
            list.append(entry.first.data());
    return list;
}

void Navigator::endProgram()
{
    closeTools();
    if (QWidget* old = m_current.data()) {
        m_current = nullptr;
        old->hide();
        old->deleteLater();
    }
    m_currentName.clear();
    emit programEnded();
}
