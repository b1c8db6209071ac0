// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include <QtGlobal>

class Platform;

// Z(k): a whole number from 0 to k - 1, the integer part of k times one
// random fraction. A fraction outside [0, 1) is held to the range.
// Every random whole number of the program is drawn this way.
qint32 randomNumber(qint32 k, Platform& platform);
