// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team <team@karubo-tumal.example.org>
#include "PlayerName.h"

QString playerDisplayName(const QString& name)
{
    QString s = name.left(8);
    for (QChar& c : s)
        c = c.toUpper();
    return s;
}
