#pragma once

#include "Druckdokument.h"

class FaktenKasten;

// A child's 1x1 map on paper (landscape): the grids of the multiplication table and of
// its divisions side by side, each fact as its sign (the printer prints in
// black and white), and what the signs mean.
namespace FaktenKartenDruck {

Druckdokument dokument(const QString& name, const QString& datum, const FaktenKasten& kasten);

}
