// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include <QLabel>

// One card of the memory game (`container(i)`): a picture that reports the
// press and the release of the left mouse button separately, because the
// game charges on the press and turns the card on the release. Tab reaches
// it and the Space key presses and releases it like the mouse button.
class MemoryKarte : public QLabel {
    Q_OBJECT
public:
    explicit MemoryKarte(QWidget* parent = nullptr);

signals:
    void gedrueckt();
    void losgelassen();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};
