/*
 * Shows one main window at a time, built by name from registered factories, and keeps track of the
 * tool windows opened over it. switchTo only notes the target; carryOut makes the change later
 * from the event loop, or at once through processPending. This lets a window ask for its own
 * replacement without being deleted inside its own handler. Tools are closed before the main
 * window goes, and their afterClose callbacks do not run then.
 */
#include "Navigator.h"

#include "Shared.h"

#include <QLoggingCategory>
#include <QMetaObject>
#include <QWidget>
#include <QWindow>

Q_LOGGING_CATEGORY(lcNavigator, "tumal.navigator")

Navigator::Navigator(Shared& shared)
    : m_shared(shared)
{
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

QWidget* Navigator::create(const QString& name)
{
    const auto it = m_factories.constFind(name);
    return it == m_factories.constEnd() ? nullptr : it.value()(m_shared);
}

void Navigator::switchTo(const QString& name, AfterLoad afterLoad)
{
    if (!has(name)) {
        qCWarning(lcNavigator) << "no window named" << name;
        return;
    }
    // A later request replaces one still waiting, along with its afterLoad: asking for A and then
    // B loads only B, through the one call already queued.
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
    // After processPending has done the work, the queued call still arrives and must find nothing
    // to do.
    if (!m_pending)
        return;
    // The request is cleared before any window code runs, so a switchTo made from the factory or
    // afterLoad counts as a new one.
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
    next->show();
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
        // The connection is kept with the tool so that closeTools can cut it; guard skips the
        // callback when parent is already gone.
        c = connect(tool, &QObject::destroyed, this, [guard, afterClose] {
            if (guard)
                afterClose();
        });
    }
    // Transient for the window beneath: placed over it, kept out of the task bar.
    if (parent && parent->window()->windowHandle()) {
        // Creates the native window now; before that, windowHandle() would be null for a tool not
        // yet shown.
        tool->winId();
        if (QWindow* handle = tool->windowHandle())
            handle->setTransientParent(parent->window()->windowHandle());
    }
    m_tools.removeIf([](const auto& entry) { return entry.first.isNull(); });
    m_tools.append({QPointer<QWidget>(tool), c});
    tool->show();
    tool->activateWindow();
}

void Navigator::closeTools()
{
    // Works on a copy, so the member list is already empty while the tools are destroyed. A tool
    // closed by the user is a null pointer here, and deleting that does nothing.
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
        // Deleted later from the event loop, as the call may come from this window's own handler.
        old->deleteLater();
    }
    m_currentName.clear();
    emit programEnded();
}
