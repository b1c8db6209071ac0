// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

// The five numbers a child may type in before a game of the divisor forest,
// with the refusals of the number panel. The list stays as it is once five
// numbers are in, until the window closes.
class EigeneZahlen {
public:
    static constexpr int anzahl = 5;
    static constexpr int kleinste = 2;
    static constexpr int groesste = 88;

    enum class Eingabe {
        Gespeichert,     // the number is in the list
        Fuenf,           // ... and it was the fifth: the box closes
        AusserBereich,   // below 2 or above 88 (also: no number at all)
        Doppelt,         // typed before
        Gesperrt,        // five are already in
    };

    // Reads the text as a typed number (leading numeric part); a value within
    // 2..88 is stored as its nearest whole number (halves to the even one).
    Eingabe eingeben(const QString& text);

    const std::vector<qint16>& zahlen() const { return m_zahlen; }
    int eingegeben() const { return int(m_zahlen.size()); }
    bool voll() const { return eingegeben() >= anzahl; }
    // Number k (1..5), 0 if it has not been typed.
    qint16 zahl(int k) const;

    // "Deine Zahlen": every number preceded by two blanks.
    QString liste() const;

private:
    std::vector<qint16> m_zahlen;
};
