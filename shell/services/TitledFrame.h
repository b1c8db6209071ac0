// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include <QGroupBox>

// A group box that draws its frame itself: an etched line round the
// contents with the title above it, in the window's own colours. The style's
// group box frame is a picture file whose loading makes Qt ask every image
// plugin, which costs start-up time and memory for nothing.
class TitledFrame : public QGroupBox {
public:
    explicit TitledFrame(const QString& title, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
