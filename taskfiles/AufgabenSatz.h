// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// One task of a task file (*.afg): 110 bytes, five blank-padded
// Windows-1252 text fields.
//   0-2 ersteZahl, 3-5 zweiteZahl, 6 rechenzeichen, 7-9 loesung, 10-109 kommentar
struct AufgabenSatz {
    QString ersteZahl;
    QString zweiteZahl;
    QString rechenzeichen;
    QString loesung;
    QString kommentar;

    static constexpr int laenge = 110;
    static constexpr int zahlBreite = 3;
    static constexpr int kommentarBreite = 100;

    // The record's 110 bytes: every field cut to its width and padded with blanks.
    QByteArray bytes() const;

    // A record read back: the four short fields without leading and trailing
    // blanks, the help text without trailing blanks. satz must hold 110 bytes.
    static AufgabenSatz ausBytes(QByteArrayView satz);

    bool operator==(const AufgabenSatz&) const = default;
};
