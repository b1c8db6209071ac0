#include "Protokolldatei.h"

#include "SatzDatei.h"

namespace Protokolldatei {

std::optional<Inhalt> lese(const QString& path, qint64 maxSaetze, QString* fehler)
{
    const auto roh = SatzDatei::lese(path, ProtokollSatz::laenge, maxSaetze, fehler);
    if (!roh)
        return std::nullopt;
    Inhalt inhalt;
    inhalt.anzahl = roh->anzahl;
    inhalt.restBytes = roh->restBytes;
    for (qsizetype i = 0; i + ProtokollSatz::laenge <= roh->saetze.size(); i += ProtokollSatz::laenge)
        inhalt.saetze.append(
            ProtokollSatz::ausBytes(QByteArrayView(roh->saetze).sliced(i, ProtokollSatz::laenge)));
    return inhalt;
}

bool haengeAn(const QString& path, const ProtokollSatz& satz, QString* fehler, int wartezeitMs)
{
    return SatzDatei::haengeAn(path, satz.bytes(), fehler, wartezeitMs);
}

QString speicherName(const QString& chosen)
{
    return SatzDatei::mitEndung(chosen, QStringLiteral(".pkl"));
}

} // namespace Protokolldatei
