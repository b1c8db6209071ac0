// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "Aufgabendatei.h"

#include "RecordFile.h"

namespace Aufgabendatei {

// Reads and writes task files as a sequence of fixed records, leaving the file access to
// RecordFile. lese also passes on the count of whole records and the leftover bytes, from which a
// caller recognises a file that is too long or torn.
std::optional<Inhalt> lese(const QString& path, QString* fehler)
{
    const auto roh = RecordFile::read(path, AufgabenSatz::laenge, maxAufgaben, fehler);
    if (!roh)
        return std::nullopt;
    return Inhalt{RecordFile::toRecords<AufgabenSatz>(roh->records), roh->count, roh->trailingBytes};
}

bool schreibe(const QString& path, const QList<AufgabenSatz>& aufgaben, QString* fehler)
{
    // Joined first, so that replace gets the whole content in one call.
    QByteArray bytes;
    bytes.reserve(aufgaben.size() * AufgabenSatz::laenge);
    for (const AufgabenSatz& a : aufgaben)
        bytes += a.bytes();
    return RecordFile::replace(path, bytes, fehler);
}

QString speicherName(const QString& chosen)
{
    return RecordFile::withExtension(chosen, QStringLiteral(".afg"));
}

} // namespace Aufgabendatei
