// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include <QObject>

class QWidget;

// For the start-up benchmark, when TUMAL_QUIT_WHEN_SHOWN=<ms> is set: after
// a window's first paint, prints "shown <ns> <percent>" (the monotonic clock
// and the window's device pixel ratio in percent), stays <ms> milliseconds
// longer, so that the peak memory also holds whatever is
// loaded after the first paint, and leaves. The program and the bare window
// it is compared with both report through this, so both are measured alike.
class FirstPaintReporter : public QObject {
public:
    // Reports after the next paint of window (nothing unless requested).
    static void watch(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FirstPaintReporter(QWidget* window, int holdMs);

    int m_holdMs;
    bool m_painted = false;
};
