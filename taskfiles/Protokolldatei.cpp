// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "Protokolldatei.h"

#include "RecordFile.h"

namespace Protokolldatei {

std::optional<Inhalt> lese(const QString& path, qint64 maxSaetze, QString* fehler)
{
    const auto roh = RecordFile::read(path, ProtokollSatz::laenge, maxSaetze, fehler);
    if (!roh)
        return std::nullopt;
    // anzahl can be larger than the size of saetze, because maxSaetze limits what is read and not
    // what is counted.
    return Inhalt{RecordFile::toRecords<ProtokollSatz>(roh->records), roh->count, roh->trailingBytes};
}

bool haengeAn(const QString& path, const ProtokollSatz& satz, QString* fehler, int wartezeitMs,
              const ShareLock::Pause& pause)
{
    // The record is turned into its bytes before append is entered, so this work does not lengthen
    // the time the lock is held.
    return RecordFile::append(path, satz.bytes(), fehler, wartezeitMs, pause);
}

QString speicherName(const QString& chosen)
{
    return RecordFile::withExtension(chosen, QStringLiteral(".pkl"));
}

} // namespace Protokolldatei
