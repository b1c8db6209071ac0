// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "EigeneZahlen.h"

#include "TypedNumbers.h"

#include <algorithm>

EigeneZahlen::Eingabe EigeneZahlen::eingeben(const QString& text)
{
    if (voll())
        return Eingabe::Gesperrt;
    const double wert = parseNumber(text);
    if (!(wert >= kleinste && wert <= groesste))
        return Eingabe::AusserBereich;
    // Compared and shown as the whole number that is played, so that "12.4"
    // after "12" is the same number and the list shows what the game uses.
    const auto zahl = qint16(roundHalfEven(wert));
    if (std::find(m_zahlen.begin(), m_zahlen.end(), zahl) != m_zahlen.end())
        return Eingabe::Doppelt;
    m_zahlen.push_back(zahl);
    return voll() ? Eingabe::Fuenf : Eingabe::Gespeichert;
}

qint16 EigeneZahlen::zahl(int k) const
{
    return k >= 1 && k <= eingegeben() ? m_zahlen[size_t(k - 1)] : qint16(0);
}

QString EigeneZahlen::liste() const
{
    QString s;
    for (qint16 z : m_zahlen)
        s += QStringLiteral("  ") + QString::number(z);
    return s;
}
