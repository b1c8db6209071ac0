#include "TeilerProtokollDruck.h"

#include "DeutschesDatum.h"

Druckdokument teilerProtokollDruck(const QString& spielerName, const QDate& datum,
                                   const std::array<TeilerProtokollZeile, teilerZahlenJeSpiel>& zeilen)
{
    Druckdokument d(12);
    d.leerzeile();
    d.setzeSchriftgroesse(10);
    d.zeile({{5, QStringLiteral("Name:")},
             {15, spielerName},
             {35, QStringLiteral("Datum:")},
             {44, DeutschesDatum::langesDatum(datum)}});
    d.leerzeile();
    for (const TeilerProtokollZeile& z : zeilen) {
        d.leerzeile();
        // "Teiler von 72" runs past column 20, so each list starts a line of its own.
        d.zeile({{10, QStringLiteral("Teiler von ") + z.zahlText()},
                 {20, QStringLiteral("gefunden:")},
                 {41, z.gefundenText()},
                 {20, QStringLiteral("nicht gefunden:")},
                 {41, z.nichtGefundenText()}});
    }
    d.leerzeile();
    return d;
}
