// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "ProtokollDaten.h"

#include "TypedNumbers.h"

// Turns the protocol's texts into a record and formats its date; the task count comes from the
// caller, not from the text in aufgaben.
ProtokollSatz ProtokollDaten::satz(qint16 anzAufgaben) const
{
    ProtokollSatz s;
    s.name = name;
    s.aufgabendatei = aufgabendatei;
    s.datum = datum;
    s.modus = modus;
    s.richtig = parseInt16(richtig);
    s.mitHilfe = parseInt16(mitHilfe);
    s.falsch = parseInt16(falsch);
    s.aufgaben = anzAufgaben;
    return s;
}

QString ProtokollDaten::datumText(const QDate& tag)
{
    // Only the year is padded: 2005 gives "05".
    return QStringLiteral("%1.%2.%3")
        .arg(tag.day())
        .arg(tag.month())
        .arg(tag.year() % 100, 2, 10, QLatin1Char('0'));
}
