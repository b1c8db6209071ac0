// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "MemoryAufgaben.h"

#include <cstdlib>

namespace {

// Supplies the ten task and result pairs of a memory game, either copied from fixed tables or
// computed from a row number. Both ways fill a MemoryAufgabenSatz and return it by value, with the
// text and the result of a pair at the same index. The order is fixed, so mixing the cards is left
// to whoever deals them. Nothing is kept between calls.
struct FesteAufgabe {
    const char* text;
    qint16 ergebnis;
};

using FesterSatz = std::array<FesteAufgabe, memoryPaare>;

// No result occurs twice within a set, here and in the division table. Cards are matched by pair
// number, so a repeated result would give two cards that look alike but belong to different tasks.
constexpr std::array<FesterSatz, memoryFesteSaetze> malSaetze = {{
    {{{"7 * 8", 56}, {"3 * 8", 24}, {"7 * 9", 63}, {"3 * 9", 27}, {"7 * 6", 42},
      {"3 * 6", 18}, {"7 * 5", 35}, {"3 * 5", 15}, {"7 * 4", 28}, {"3 * 4", 12}}},
    {{{"8 * 8", 64}, {"5 * 8", 40}, {"8 * 9", 72}, {"5 * 9", 45}, {"8 * 6", 48},
      {"5 * 6", 30}, {"4 * 5", 20}, {"5 * 5", 25}, {"8 * 4", 32}, {"6 * 4", 24}}},
    {{{"7 * 2", 14}, {"3 * 7", 21}, {"7 * 6", 42}, {"3 * 9", 27}, {"7 * 4", 28},
      {"3 * 8", 24}, {"5 * 6", 30}, {"2 * 9", 18}, {"4 * 4", 16}, {"9 * 4", 36}}},
    {{{"9 * 5", 45}, {"9 * 6", 54}, {"7 * 9", 63}, {"6 * 6", 36}, {"6 * 7", 42},
      {"4 * 6", 24}, {"2 * 9", 18}, {"9 * 9", 81}, {"9 * 3", 27}, {"8 * 9", 72}}},
}};

constexpr std::array<FesterSatz, memoryFesteSaetze> geteiltSaetze = {{
    {{{"32 : 8", 4}, {"64 : 8", 8}, {"18 : 9", 2}, {"63 : 9", 7}, {"36 : 6", 6},
      {"40 : 8", 5}, {"21 : 7", 3}, {"80 : 8", 10}, {"7 : 7", 1}, {"22 : 2", 11}}},
    {{{"44 : 4", 11}, {"50 : 5", 10}, {"45 : 5", 9}, {"56 : 7", 8}, {"49 : 7", 7},
      {"24 : 4", 6}, {"40 : 8", 5}, {"28 : 7", 4}, {"27 : 9", 3}, {"12 : 6", 2}}},
    {{{"42 : 2", 21}, {"30 : 3", 10}, {"18 : 2", 9}, {"48 : 6", 8}, {"35 : 5", 7},
      {"18 : 3", 6}, {"35 : 7", 5}, {"36 : 9", 4}, {"15 : 5", 3}, {"16 : 8", 2}}},
    {{{"6 : 6", 1}, {"12 : 6", 2}, {"18 : 6", 3}, {"28 : 7", 4}, {"20 : 4", 5},
      {"30 : 5", 6}, {"21 : 3", 7}, {"40 : 5", 8}, {"81 : 9", 9}, {"90 : 9", 10}}},
}};

// A number as it stands in a row task: a blank where the sign would be.
QString mitVorzeichenStelle(int n)
{
    return (n < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + QString::number(std::abs(n));
}

} // namespace

MemoryAufgabenSatz festerSatz(int nummer, bool dividieren)
{
    // Clamping keeps the index inside the table: -1 gives set 0 and 7 gives set 3.
    const FesterSatz& fest = (dividieren ? geteiltSaetze : malSaetze)[qBound(0, nummer, memoryFesteSaetze - 1)];
    MemoryAufgabenSatz satz;
    for (int i = 0; i < memoryPaare; ++i) {
        satz.aufgabenText[i] = QString::fromLatin1(fest[i].text);
        satz.ergebnis[i] = fest[i].ergebnis;
    }
    return satz;
}

MemoryAufgabenSatz reihenSatz(int reihe, bool dividieren)
{
    MemoryAufgabenSatz satz;
    for (int i = 1; i <= memoryPaare; ++i) {
        if (dividieren) {
            // The dividend is built from the result, so every division comes out even: row 7 with
            // i = 3 gives 21 : 7 and the result 3.
            satz.aufgabenText[i - 1] = mitVorzeichenStelle(i * reihe) + QStringLiteral(" : ")
                + mitVorzeichenStelle(reihe);
            satz.ergebnis[i - 1] = qint16(i);
        } else {
            // Shifted by one, so the factors run from 0 to 9; the largest product, 9 * 99 = 891,
            // fits a qint16.
            const int m = i - 1;
            satz.aufgabenText[i - 1] = mitVorzeichenStelle(m) + QStringLiteral(" * ")
                + mitVorzeichenStelle(reihe);
            satz.ergebnis[i - 1] = qint16(m * reihe);
        }
    }
    return satz;
}

QString ergebnisText(qint16 ergebnis)
{
    return QString::number(ergebnis);
}
