// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// One fact of the small or the tens multiplication table, or one of their
// divisions: 7 * 8, 56 : 8, 3 * 40, 120 : 40. Factors, divisors and quotients
// run from 1 to 10 (the tens table's second factor or divisor from 20 to 100
// in tens); tasks with a 0 are no fact of the map.
struct EinmaleinsFakt {
    enum class Art : quint8 { Mal, Geteilt, ZehnerMal, ZehnerGeteilt };
    static constexpr int artAnzahl = 4;
    static constexpr int jeArt = 100;

    Art art = Art::Mal;
    // Mal: a * b. Geteilt: (a * b) : b = a, so a is the quotient, b the divisor.
    // The tens: b stands for b * 10.
    qint8 a = 1;
    qint8 b = 1;

    bool operator==(const EinmaleinsFakt&) const = default;

    // A task x op y = z with op "*" or ":", if it is such a fact. A product
    // whose tens factor stands first counts as the same fact turned round
    // (40 * 3 as 3 * 40).
    static std::optional<EinmaleinsFakt> ausAufgabe(qint32 x, QChar op, qint32 y);
    // From the text the store writes ("7*8", "56:8"); nullopt for anything else.
    static std::optional<EinmaleinsFakt> ausText(QStringView text);
    // 0..399: Mal 0..99, Geteilt 100..199, ZehnerMal, ZehnerGeteilt; row a, column b.
    static EinmaleinsFakt ausIndex(int index);
    // The fact in row z, column s (0..9) of a map: for the products row a,
    // column b; for the divisions row b (the divisor), column a (the quotient).
    static EinmaleinsFakt imGitter(Art art, int zeile, int spalte);

    int index() const { return int(art) * jeArt + (a - 1) * 10 + (b - 1); }
    // "7*8", "56:8", "3*40", "120:40": the task as the store writes it.
    QString text() const;
    // What the child is asked: "7 · 8", "56 : 8".
    QString frage() const;
    qint32 ergebnis() const;
};
