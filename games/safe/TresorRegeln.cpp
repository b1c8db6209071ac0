// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "TresorRegeln.h"

#include "Platform.h"

#include <algorithm>

// Scores a guess, draws a combination and turns a game's row and seconds into points and a clock
// text. Nothing is stored between calls, so the caller passes in the combination, the row and the
// seconds. Only the drawing needs the platform, for its random numbers.
TresorBewertung bewerteReihe(const TresorReihe& kombination, const TresorReihe& tipp)
{
    TresorBewertung b;
    std::array<bool, tresorStellen> exakt{};
    std::array<bool, tresorStellen> vergeben{};
    for (int i = 0; i < tresorStellen; ++i) {
        if (tipp[i] == kombination[i]) {
            exakt[i] = true;
            ++b.richtig;
        }
    }
    if (b.richtig == tresorStellen)
        return b;
    // The exact places are settled first so that this pass cannot claim them, and each claimed
    // animal counts once. Combination 1 1 2 3 with guess 1 2 1 1: position 1 is exact, the 2
    // claims position 3, the next 1 claims position 2 and the last 1 finds nothing, giving richtig
    // 1 and falscherOrt 2.
    for (int i = 0; i < tresorStellen; ++i) {
        if (exakt[i])
            continue;
        for (int j = 0; j < tresorStellen; ++j) {
            if (!exakt[j] && !vergeben[j] && kombination[j] == tipp[i]) {
                vergeben[j] = true;
                ++b.falscherOrt;
                break;
            }
        }
    }
    return b;
}

namespace {
qint16 zieheSymbol(Platform& platform)
{
    const int s = int(platform.random() * tresorSymbole) + 1;
    // A fraction of exactly 1.0 would give 7; the clamp keeps the symbol a valid animal.
    return qint16(std::clamp(s, 1, tresorSymbole));
}
} // namespace

TresorReihe zieheKombination(Platform& platform, bool wiederholungenErlaubt)
{
    platform.randomize();
    TresorReihe k{};
    for (int pos = 0; pos < tresorStellen; ++pos) {
        if (wiederholungenErlaubt) {
            k[pos] = zieheSymbol(platform);
            continue;
        }
        auto schonDa = [&](qint16 s) { return std::find(k.begin(), k.begin() + pos, s) != k.begin() + pos; };
        // A uniform generator finds a free animal within a few draws; the
        // bound only guards against a generator that is stuck on one value.
        constexpr int versucheHoechstens = 10000;
        qint16 s = 0;
        int versuche = 0;
        do {
            s = zieheSymbol(platform);
        } while (schonDa(s) && ++versuche < versucheHoechstens);
        // Reached with a repeat only when the draws ran out. The smallest free number is taken; at
        // most three of the six are in use, so the search ends within 1..6.
        if (schonDa(s)) {
            s = 1;
            while (schonDa(s))
                ++s;
        }
        k[pos] = s;
    }
    return k;
}

qint16 tresorPunkte(int zeile, int sekunden)
{
    const qint64 s = std::max(1, sekunden);
    const qint64 z = std::clamp(zeile, 1, tresorZeilen);
    // (8 - z) * 1000 / s * 100 in exact integer arithmetic: the whole part
    // of a * 100 / s equals that of (a / s) * 100.
    const qint64 p = (tresorZeilen - z) * 1000 * 100 / s;
    return qint16(std::min<qint64>(p, 32767));
}

QString tresorZeitText(int sekunden)
{
    // The second modulo brings negative seconds into the day as well: -5 becomes 86395, shown as
    // 59:55.
    const int t = ((sekunden % 86400) + 86400) % 86400;
    const int minuten = (t / 60) % 60;
    const int sek = t % 60;
    return QStringLiteral("%1:%2").arg(minuten, 2, 10, QLatin1Char('0')).arg(sek, 2, 10, QLatin1Char('0'));
}
