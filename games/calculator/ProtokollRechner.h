// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "RechnerProtokoll.h"

#include <QWidget>
#include <array>

class QLabel;
class QPushButton;
class Shared;

// "Übungsprotokoll": the figures of the calculator's round and its wrong
// answers, opened over the calculator, printed on the default printer.
class ProtokollRechner : public QWidget {
    Q_OBJECT
public:
    ProtokollRechner(Shared& shared, const RechnerProtokoll& protokoll, QWidget* parent = nullptr);

public slots:
    void btnDrucken_Click();

private:
    Shared& m_shared;
    RechnerProtokoll m_protokoll;
};
