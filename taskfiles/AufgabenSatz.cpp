// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "AufgabenSatz.h"

#include "Windows1252.h"

namespace {

// Converts one task between its five texts and the 110 bytes of a file record. bytes() writes the
// fields in file order and ausBytes cuts them out at fixed offsets, so the two must change
// together. The helpers strip the blanks before decoding, and a field of nothing but blanks
// becomes an empty text.
QString ohneBlanks(QByteArrayView feld)
{
    qsizetype anfang = 0;
    qsizetype ende = feld.size();
    while (anfang < ende && feld[anfang] == ' ')
        ++anfang;
    while (ende > anfang && feld[ende - 1] == ' ')
        --ende;
    return windows1252Text(feld.sliced(anfang, ende - anfang));
}

// Leading blanks stay: "  ab  " becomes "  ab".
QString ohneBlanksRechts(QByteArrayView feld)
{
    qsizetype ende = feld.size();
    while (ende > 0 && feld[ende - 1] == ' ')
        --ende;
    return windows1252Text(feld.first(ende));
}

} // namespace

QByteArray AufgabenSatz::bytes() const
{
    QByteArray out;
    out.reserve(laenge);
    out += windows1252Feld(ersteZahl, zahlBreite);
    out += windows1252Feld(zweiteZahl, zahlBreite);
    // In the record the sign follows both numbers, unlike on the screen.
    out += windows1252Feld(rechenzeichen, 1);
    out += windows1252Feld(loesung, zahlBreite);
    out += windows1252Feld(kommentar, kommentarBreite);
    return out;
}

AufgabenSatz AufgabenSatz::ausBytes(QByteArrayView satz)
{
    Q_ASSERT(satz.size() == laenge);
    AufgabenSatz a;
    a.ersteZahl = ohneBlanks(satz.sliced(0, 3));
    a.zweiteZahl = ohneBlanks(satz.sliced(3, 3));
    a.rechenzeichen = ohneBlanks(satz.sliced(6, 1));
    a.loesung = ohneBlanks(satz.sliced(7, 3));
    // The text starts at 3 + 3 + 1 + 3 = 10 and ends at 110.
    a.kommentar = ohneBlanksRechts(satz.sliced(10, kommentarBreite));
    return a;
}
