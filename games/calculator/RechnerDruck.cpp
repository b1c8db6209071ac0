#include "RechnerDruck.h"

namespace RechnerDruck {

Druckdokument dokument(const RechnerProtokoll& p, const QString& datum)
{
    using Teil = Druckdokument::Teil;
    const QString strich(80, QLatin1Char('_'));
    Druckdokument d(10);
    d.zeile(QList<Teil>{{5, QStringLiteral("Name:")}, {15, p.feldName}, {35, QStringLiteral("Datum:")}, {44, datum}});
    const auto absatz = [&d](const QString& titel, const QString& wert) {
        d.leerzeile(2);
        d.zeile(QList<Teil>{{5, titel}, {25, wert}});
    };
    absatz(QStringLiteral("Aufgabenart:"), p.feldAufgabenart);
    absatz(QStringLiteral("Aufgaben:"), QStringLiteral("10"));
    absatz(QStringLiteral("sofort gelöst:"), p.feldSofortGeloest);
    absatz(QStringLiteral("mit Hilfe gelöst:"), p.feldMitHilfe);
    absatz(QStringLiteral("nicht gelöst:"), p.feldNichtGeloest);
    d.leerzeile(2);
    d.zeile(QList<Teil>{{5, QStringLiteral("Folgende Fehler wurden gemacht:")}});
    d.leerzeile(3);
    d.zeile(QList<Teil>{{5, QStringLiteral("Aufgabe")}, {30, QStringLiteral("gerechnet wurde")},
                        {55, QStringLiteral("mit Hilfe gelöst")}});
    d.zeile(strich);
    for (int i = 0; i < RechnerProtokoll::zeilenAnzahl; ++i) {
        d.zeile(QList<Teil>{{5, p.LblAufgabe[size_t(i)]}, {30, p.LblGerechnet[size_t(i)]},
                            {55, p.LblMitHilfe[size_t(i)]}});
        d.zeile(strich);
    }
    return d;
}

}
