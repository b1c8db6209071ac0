/*
 * Scales a random fraction to 0..k - 1 for positive k, clamping at both ends.
 */
#include "Zufall.h"

#include "Platform.h"

#include <cmath>

qint32 zufallZahl(qint32 k, Platform& platform)
{
    const double r = platform.random();
    const double z = std::floor(double(k) * r);
    if (z >= double(k))
        return k - 1;
    if (z < 0.0)
        return 0;
    return qint32(z);
}
