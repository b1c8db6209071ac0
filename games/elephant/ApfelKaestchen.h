// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "ClickLabel.h"

// A box under an elephant: a picture box that reports a click (press and
// release of the left button over it) and shows its apple undimmed even when
// it is disabled, so that the fed apples stay bright after the check.
class ApfelKaestchen : public ClickLabel {
    Q_OBJECT
public:
    explicit ApfelKaestchen(QWidget* parent = nullptr);

    bool istVoll() const { return m_voll; }
    void fuelle(const QPixmap& apfelBild);   // puts an apple into the box
    void leere();                            // takes it out again

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_voll = false;
};
