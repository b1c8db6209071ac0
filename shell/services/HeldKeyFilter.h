// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include <QObject>

class QWidget;

// A key held down repeats its press, some thirty times a second. In a game
// a press of Enter or Space answers, picks or scores, so of these keys held
// down only the first press counts: the repeats are dropped before any
// control of the window sees them. Other keys repeat as usual (a held
// arrow moves on, a held Backspace deletes on), and so does Space in a text
// box, where it is a blank.
//
// GameWindow makes one for itself. It watches the application's events,
// because a filter on the window alone would not see its controls' keys.
class HeldKeyFilter : public QObject {
    Q_OBJECT
public:
    explicit HeldKeyFilter(QWidget* window);
    ~HeldKeyFilter() override;

    // Enter (both keys) and Space.
    static bool answersOrPicks(int key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    int m_releasedKey = 0;       // the answering key let go last, and when
    quint64 m_releaseTime = 0;
};
