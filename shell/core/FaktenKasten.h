// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "FaktAntwort.h"

#include <QDateTime>
#include <QList>
#include <array>
#include <functional>

// What a child knows of a fact, as the map shows it.
enum class FaktStand : quint8 { Neu, Lernen, Gekonnt };

// A child's facts in a Leitner box: each fact lies in a compartment 0
// (never answered) to 5 and is due again after its compartment's days.
//
// - Right at the first try: one compartment up (a new fact goes to 2), but
//   only when the fact was due; answered again before, it stays where it is.
// - Right with help: one compartment down, at least 1 and at most 3; due at once.
// - Wrong: compartment 1, due at once.
// - Due: compartment 1 at once, 2 on the next day, 3 after 3 days, 4 after
//   7 days, 5 after 21 days (days from midnight UTC of the day answered).
// - New: compartment 0; learning: 1 to 3; mastered: 4 and 5.
class FaktenKasten {
public:
    static constexpr int faecherMax = 5;
    static constexpr int gekonntAb = 4;
    static constexpr int faktAnzahl = EinmaleinsFakt::artAnzahl * EinmaleinsFakt::jeArt;

    struct Fach {
        qint8 fach = 0;
        QDateTime faellig;   // invalid for a new fact
        qint32 antworten = 0;
        qint32 falsch = 0;   // answers wrong or with help
    };

    FaktenKasten() = default;
    explicit FaktenKasten(const QList<FaktAntwort>& verlauf);

    void beantworte(const FaktAntwort& antwort);

    const Fach& fach(const EinmaleinsFakt& f) const { return m_fach[size_t(f.index())]; }
    FaktStand stand(const EinmaleinsFakt& f) const;
    bool faellig(const EinmaleinsFakt& f, const QDateTime& jetzt) const;
    // The days after which a fact in compartment k is due again.
    static int tage(int fach);

    // The tasks of a practice round: up to 7 due facts (lowest compartment
    // and longest due first), then new facts in random order up to anzahl,
    // then the other due facts, then the facts due soonest. The round's
    // order is shuffled. zufall gives fractions in [0, 1).
    QList<EinmaleinsFakt> ziehe(int anzahl, const QDateTime& jetzt, const QList<EinmaleinsFakt::Art>& arten,
                                const std::function<double()>& zufall) const;
    static constexpr int faelligeJeRunde = 7;

private:
    std::array<Fach, faktAnzahl> m_fach{};
};
