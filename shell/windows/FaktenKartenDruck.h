// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "PrintDocument.h"

class FaktenKasten;

// A child's 1x1 map on paper (landscape): the grids of the multiplication table and of
// its divisions side by side, each fact as its sign (the printer prints in
// black and white), and what the signs mean.
namespace FaktenKartenDruck {

PrintDocument dokument(const QString& name, const QString& datum, const FaktenKasten& kasten);

}
