// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include <QString>

// A file in a folder, its name matched without regard to case
// ("dingwhop.wav" finds "Dingwhop.wav"); if there is no such file, the path
// under the name as given.
QString findFileNoCase(const QString& folder, const QString& name);
