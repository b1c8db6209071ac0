// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include <QHash>
#include <QObject>
#include <QList>
#include <QStringList>
#include <QPointer>
#include <QWidget>
#include <functional>

class QDialog;
class QWidget;
class Shared;

// Keeps the one current activity window and the order of windows.
//
// switchTo: the current window closes and the next one opens. The switch is
// carried out from the event loop (queued), so the window that asks for it
// returns first: no nested event loops, no growing stack.
//
// openOver: a tool window opens application-modal over the window beneath it,
// without blocking the caller; afterClose runs once the tool window is gone.
class Navigator : public QObject {
    Q_OBJECT
public:
    using Factory = std::function<QWidget*(Shared&)>;
    using AfterLoad = std::function<void(QWidget*)>;

    explicit Navigator(Shared& shared);
    ~Navigator() override;

    // Activity windows by name ("tumalStart", "Tresor", ...).
    void registerWindow(const QString& name, Factory factory);
    bool has(const QString& name) const;
    // Every registered name, sorted.
    QStringList names() const;
    // A new instance of a registered window (tool windows for openOver);
    // nullptr for a name that is not registered.
    QWidget* create(const QString& name);

    // Replaces the current window by a new instance of the named window.
    // afterLoad runs after the new window has been created (its load step
    // has run) and before it is shown.
    void switchTo(const QString& name, AfterLoad afterLoad = {});
    // Carries out a pending switch at once (tests; the event loop does it too).
    void processPending();

    QWidget* current() const { return m_current; }
    QString currentName() const { return m_currentName; }

    // Opens tool over parent (application-modal, deleted on close).
    void openOver(QWidget* parent, QWidget* tool, std::function<void()> afterClose = {});

    // Tool windows that are open (innermost last).
    QList<QWidget*> openTools() const;

    // The current window leaves without a successor: the program ends.
    void endProgram();

signals:
    void switched(QWidget* window);
    void programEnded();

private:
    void carryOut();
    void closeTools();
    bool answerWaitingBoxes();

    Shared& m_shared;
    QHash<QString, Factory> m_factories;
    QPointer<QWidget> m_current;
    QString m_currentName;
    QString m_pendingName;
    AfterLoad m_pendingAfterLoad;
    bool m_pending = false;
    QList<std::pair<QPointer<QWidget>, QMetaObject::Connection>> m_tools;
    QList<QPointer<QDialog>> m_waitingBoxes;
    int m_waitRounds = 0;
};
