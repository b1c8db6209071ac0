#include "ProtokollDaten.h"

#include "TypedNumbers.h"

ProtokollSatz ProtokollDaten::satz(qint16 anzAufgaben) const
{
    ProtokollSatz s;
    s.name = name;
    s.aufgabendatei = aufgabendatei;
    s.datum = datum;
    s.modus = modus;
    s.richtig = leseGanzzahl16(richtig);
    s.mitHilfe = leseGanzzahl16(mitHilfe);
    s.falsch = leseGanzzahl16(falsch);
    s.aufgaben = anzAufgaben;
    return s;
}

QString ProtokollDaten::datumText(const QDate& tag)
{
    return QStringLiteral("%1.%2.%3")
        .arg(tag.day())
        .arg(tag.month())
        .arg(tag.year() % 100, 2, 10, QLatin1Char('0'));
}
