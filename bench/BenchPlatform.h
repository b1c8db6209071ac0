// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "QtPlatform.h"

// The real platform for the benchmarks: no dialogs (a message box is
// answered Ok, an input box with "7"), no sound device.
class BenchPlatform : public QtPlatform {
public:
    MsgAnswer messageBox(QWidget*, const QString&, const QString&, MsgButtons, MsgIcon,
                         std::optional<MsgAnswer> = std::nullopt) override
    {
        return MsgAnswer::Ok;
    }
    QString inputBox(QWidget*, const QString&, const QString&, const QString&) override
    {
        return QStringLiteral("7");
    }
    int audioOutputCount() override { return 0; }
};
