// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

// The summary of one run in a protocol file (*.pkl): 51 bytes.
//   0-7 name, 8-27 aufgabendatei, 28-29 falsch, 30-39 datum,
//   40-41 mitHilfe, 42-43 aufgaben, 44-45 richtig, 46-50 modus
// Text fields are blank-padded Windows-1252, the numbers 16-bit two's
// complement, least significant byte first.
struct ProtokollSatz {
    QString name;            // 8 characters
    QString aufgabendatei;   // 20
    qint16 falsch = 0;
    QString datum;           // 10
    qint16 mitHilfe = 0;
    qint16 aufgaben = 0;
    qint16 richtig = 0;
    QString modus;           // 5

    static constexpr int laenge = 51;

    // The record's 51 bytes; texts cut to their widths.
    QByteArray bytes() const;

    // A record read back; the text fields as stored, trailing blanks
    // included. satz must hold 51 bytes.
    static ProtokollSatz ausBytes(QByteArrayView satz);

    bool operator==(const ProtokollSatz&) const = default;
};
