// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

// A key held down on w, as the window system reports it: the press, then
// for every repeat an auto-repeated release and press, then the release.
// w gets the focus first; every event goes where the focus is at that
// moment, as a real key does when the press moved the focus on.
inline void holdKey(QWidget* w, Qt::Key key, int repeats = 20)
{
    w->setFocus();
    QString text;
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        text = QStringLiteral("\r");
    else if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde)
        text = QString(QChar(key)).toLower();
    auto send = [&](QEvent::Type type, bool autoRepeat) {
        QKeyEvent event(type, key, Qt::NoModifier, text, autoRepeat);
        QWidget* focus = w->window()->focusWidget();
        QApplication::sendEvent(focus ? focus : w, &event);
    };
    send(QEvent::KeyPress, false);
    for (int i = 0; i < repeats; ++i) {
        send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, true);
    }
    send(QEvent::KeyRelease, false);
}
