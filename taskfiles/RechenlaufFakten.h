// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "FaktAntwort.h"
#include "Rechenlauf.h"

#include <optional>

// The 1x1 facts of a test or exercise run: which tasks of a file are facts
// of the small or the tens multiplication table, and how an answer counts.
namespace RechenlaufFakten {

// The fact a task asks, when its three numbers (the missing one is the
// expected value) make one exactly.
std::optional<EinmaleinsFakt> fakt(const AufgabenSatz& aufgabe, const Aufgabenstellung& stellung);

// How the answer that ended the task counts: right at the first try and
// without LÖSUNGSHILFE, right after wrong tries or with it, or wrong. No
// value while the child stays on the task.
std::optional<FaktAusgang> ausgang(Rechenlauf::Antwort antwort, qint16 versucheVorher, bool hilfeAngefordert);

}
