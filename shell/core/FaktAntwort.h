// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "EinmaleinsFakt.h"

#include <QDateTime>
#include <QString>

// How a child answered a fact: right at the first try, right after help or
// another try, or wrong (in the calculator: solved for the child).
enum class FaktAusgang : quint8 { Sofort, MitHilfe, Falsch };

// One answer as the fact store keeps it.
struct FaktAntwort {
    QDateTime wann;   // UTC, to the millisecond
    EinmaleinsFakt fakt;
    FaktAusgang ausgang = FaktAusgang::Sofort;
    QString quelle;   // the window the child answered in: "rechner2", "elefanten", ...

    bool operator==(const FaktAntwort&) const = default;
};
