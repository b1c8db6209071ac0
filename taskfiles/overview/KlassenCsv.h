// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "KlassenAuswertung.h"
#include "KlassenLauf.h"

#include <QByteArray>
#include <QList>

// Tables as CSV files that German spreadsheet programs open without asking:
// UTF-8 with a byte-order mark, semicolons between the fields, CR LF at the
// line ends, numbers with a decimal comma and dates as dd.mm.yyyy. A field
// that holds a semicolon, a quote or a line break is quoted.
namespace KlassenCsv {

// The runs, in the order given, with a head line.
QByteArray laeufe(const QList<KlassenLauf>& laeufe);

// One line per child, in the order given, with a head line.
QByteArray kinder(const QList<KindZeile>& kinder);

} // namespace KlassenCsv
