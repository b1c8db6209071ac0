// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team <team@karubo-tumal.example.org>
#pragma once

#include <QString>

// The player's name as the games show it: the first eight characters, each
// upper-cased on its own (so "ß" stays one character).
QString playerDisplayName(const QString& name);
