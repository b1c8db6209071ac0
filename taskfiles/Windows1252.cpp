// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "Windows1252.h"

#include <QHash>
#include <QList>
#include <QStringDecoder>

#include <array>

namespace {

// Converts text to and from fixed-width Windows-1252 fields through one two-way table, built at
// first use and shared afterwards. Bytes that do not decode to one character stand for their own
// number in both directions, so they survive reading and writing.
struct Tabelle {
    std::array<char32_t, 256> zeichen{};
    QHash<char32_t, uchar> bytes;

    Tabelle()
    {
        for (int b = 0; b < 256; ++b) {
            // A fresh decoder for each byte keeps an error at one byte from marking the next.
            QStringDecoder decoder("windows-1252");
            const QString s = decoder.decode(QByteArray(1, char(b)));
            const QList<uint> ucs4 = s.toUcs4();
            const bool gueltig = ucs4.size() == 1 && !decoder.hasError();
            const char32_t c = gueltig ? char32_t(ucs4.first()) : char32_t(b);
            zeichen[b] = c;
            if (!bytes.contains(c))
                bytes.insert(c, uchar(b));
        }
    }
};

const Tabelle& tabelle()
{
    static const Tabelle t;
    return t;
}

} // namespace

QByteArray windows1252Feld(QStringView text, int breite)
{
    const Tabelle& t = tabelle();
    QByteArray out;
    out.reserve(breite);
    // Counting goes by code point, so a surrogate pair becomes one '?', not two.
    for (const char32_t c : text.toUcs4()) {
        if (out.size() == breite)
            break;
        out.append(char(t.bytes.value(c, uchar('?'))));
    }
    // "Ab" in a field of 5 gets three blanks.
    out.append(breite - out.size(), ' ');
    return out;
}

QString windows1252Text(QByteArrayView bytes)
{
    const Tabelle& t = tabelle();
    // Every character of the code page lies in the Basic Multilingual
    // Plane: one UTF-16 unit per byte.
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* ziel = out.data();
    for (const char b : bytes)
        *ziel++ = QChar(char16_t(t.zeichen[uchar(b)]));
    return out;
}
