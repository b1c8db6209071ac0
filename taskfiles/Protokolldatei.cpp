#include "Protokolldatei.h"

#include "SatzDatei.h"

namespace Protokolldatei {

std::optional<Inhalt> lese(const QString& path, qint64 maxSaetze, QString* fehler)
{
    const auto roh = SatzDatei::lese(path, ProtokollSatz::laenge, maxSaetze, fehler);
    if (!roh)
        return std::nullopt;
    return Inhalt{SatzDatei::zerlege<ProtokollSatz>(roh->saetze), roh->anzahl, roh->restBytes};
}

bool haengeAn(const QString& path, const ProtokollSatz& satz, QString* fehler, int wartezeitMs,
              const ShareLock::Pause& pause)
{
    return SatzDatei::haengeAn(path, satz.bytes(), fehler, wartezeitMs, pause);
}

QString speicherName(const QString& chosen)
{
    return SatzDatei::mitEndung(chosen, QStringLiteral(".pkl"));
}

} // namespace Protokolldatei
