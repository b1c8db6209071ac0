// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

// The fraction r in [0, 1) that makes a draw Int(n * r) + k give value:
// the middle of value's share of [0, 1), safe from rounding at either edge.
inline double fractionFor(int value, int n, int k)
{
    return (value - k + 0.5) / n;
}
