// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "RandomNumber.h"

#include "Platform.h"

#include <cmath>

qint32 randomNumber(qint32 k, Platform& platform)
{
    const double r = platform.random();
    const double z = std::floor(double(k) * r);
    // With k = 6, a fraction of 1.0 gives z = 6, which is held to 5.
    if (z >= double(k))
        return k - 1;
    if (z < 0.0)
        return 0;
    return qint32(z);
}
