// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "ClickLabel.h"

#include <QPixmap>

// A cell of the divisor forest's board (and the frame over it): a tile
// picture with the cell's number on it, centred.
class WaldFeld : public ClickLabel {
    Q_OBJECT
public:
    explicit WaldFeld(QWidget* parent = nullptr);

    // The tile drawn under the text, and the colour it stands for (the
    // background colour, also where the picture leaves it uncovered).
    void setzeKachel(const QPixmap& bild, const QColor& farbe);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_bild;
};
