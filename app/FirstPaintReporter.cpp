// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "FirstPaintReporter.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

void FirstPaintReporter::watch(QWidget* window)
{
    if (!qEnvironmentVariableIsSet("TUMAL_QUIT_WHEN_SHOWN"))
        return;
    const int holdMs = qEnvironmentVariableIntValue("TUMAL_QUIT_WHEN_SHOWN");
    window->installEventFilter(new FirstPaintReporter(window, holdMs));
}

FirstPaintReporter::FirstPaintReporter(QWidget* window, int holdMs)
    : QObject(window)
    , m_holdMs(holdMs)
{
}

bool FirstPaintReporter::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() != QEvent::Paint || m_painted)
        return false;
    m_painted = true;
    // The paint event (with the children's, and the flush onto the screen)
    // runs to its end before a zero timer fires.
    const int holdMs = m_holdMs;
    const int ratioPercent = qRound(100 * static_cast<QWidget*>(parent())->devicePixelRatioF());
    QTimer::singleShot(0, qApp, [holdMs, ratioPercent] {
        std::printf("shown %lld %d\n", static_cast<long long>(QDeadlineTimer::current().deadlineNSecs()), ratioPercent);
        std::fflush(stdout);
        QTimer::singleShot(holdMs, qApp, &QApplication::quit);
    });
    return false;
}
