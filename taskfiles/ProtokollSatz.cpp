// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "ProtokollSatz.h"

#include "Windows1252.h"

#include <QtEndian>

namespace {

// Writes the low byte first on every host, so a file reads the same on another machine.
void zahl(QByteArray& out, qint16 wert)
{
    char le[2];
    qToLittleEndian<qint16>(wert, le);
    out.append(le, 2);
}

// pos is not checked; two bytes must follow it in satz.
qint16 zahlAus(QByteArrayView satz, int pos)
{
    return qFromLittleEndian<qint16>(satz.data() + pos);
}

} // namespace

QByteArray ProtokollSatz::bytes() const
{
    QByteArray out;
    out.reserve(laenge);
    // The order of these appends is the file layout and must match the offsets in ausBytes: 8 + 20
    // + 2 + 10 + 2 + 2 + 2 + 5 = 51.
    out += windows1252Feld(name, 8);
    out += windows1252Feld(aufgabendatei, 20);
    zahl(out, falsch);
    out += windows1252Feld(datum, 10);
    zahl(out, mitHilfe);
    zahl(out, aufgaben);
    zahl(out, richtig);
    out += windows1252Feld(modus, 5);
    return out;
}

ProtokollSatz ProtokollSatz::ausBytes(QByteArrayView satz)
{
    Q_ASSERT(satz.size() == laenge);
    ProtokollSatz p;
    p.name = windows1252Text(satz.sliced(0, 8));
    p.aufgabendatei = windows1252Text(satz.sliced(8, 20));
    p.falsch = zahlAus(satz, 28);
    p.datum = windows1252Text(satz.sliced(30, 10));
    p.mitHilfe = zahlAus(satz, 40);
    p.aufgaben = zahlAus(satz, 42);
    p.richtig = zahlAus(satz, 44);
    p.modus = windows1252Text(satz.sliced(46, 5));
    return p;
}
