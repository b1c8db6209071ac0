#include "Aufgabendatei.h"

#include "SatzDatei.h"

namespace Aufgabendatei {

std::optional<Inhalt> lese(const QString& path, QString* fehler)
{
    const auto roh = SatzDatei::lese(path, AufgabenSatz::laenge, maxAufgaben, fehler);
    if (!roh)
        return std::nullopt;
    return Inhalt{SatzDatei::zerlege<AufgabenSatz>(roh->saetze), roh->anzahl, roh->restBytes};
}

bool schreibe(const QString& path, const QList<AufgabenSatz>& aufgaben, QString* fehler)
{
    QByteArray bytes;
    bytes.reserve(aufgaben.size() * AufgabenSatz::laenge);
    for (const AufgabenSatz& a : aufgaben)
        bytes += a.bytes();
    return SatzDatei::ersetze(path, bytes, fehler);
}

QString speicherName(const QString& chosen)
{
    return SatzDatei::mitEndung(chosen, QStringLiteral(".afg"));
}

} // namespace Aufgabendatei
