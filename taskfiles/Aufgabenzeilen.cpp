// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "Aufgabenzeilen.h"

#include "Look.h"
#include "Ui.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>

// Builds the number boxes of the task rows and colours boxes and row numbers; a new box gets its
// disabled colours at once, so locking it later needs no recolouring.
QLineEdit* macheZahlfeld(QWidget* parent, const QString& name, int index, int maxLaenge, const QRect& geometry)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(arrayName(name, index));
    e->setGeometry(geometry);
    e->setAlignment(Qt::AlignCenter);
    // Zero or less keeps QLineEdit's own limit.
    if (maxLaenge > 0)
        e->setMaxLength(maxLaenge);
    e->setFont(msSansSerif(9.75, true));
    lesbarGesperrt(e);
    return e;
}

void lesbarGesperrt(QLineEdit* box)
{
    // Only the Disabled group changes, so an enabled box looks as before.
    QPalette p = box->palette();
    p.setColor(QPalette::Disabled, QPalette::Text, Qt::black);
    p.setColor(QPalette::Disabled, QPalette::Base, QColor(236, 236, 236));
    box->setPalette(p);
}

void faerbeNummern(const std::array<QLabel*, 20>& nummern, int rot)
{
    const QColor grau(160, 160, 160);
    // All labels are repainted, so the formerly red one need not be remembered.
    for (int k = 0; k < int(nummern.size()); ++k) {
        setBackground(nummern[k], k == rot ? Colour::appleRed : grau);
        setForeground(nummern[k], k == rot ? Qt::white : Qt::black);
    }
}
