#include "KlassenDruck.h"

#include "DeutschesDatum.h"
#include "KinderModell.h"

namespace KlassenDruck {

namespace {

// A text cut to the room before the next column.
QString passend(const QString& text, int breite)
{
    return text.size() > breite ? text.left(breite - 1) + QStringLiteral("…") : text;
}

void kopfZeilen(Druckdokument& doc, const Kopf& kopf, const QString& titel)
{
    doc.setzeQuerformat(true);
    doc.setzeSchriftgroesse(12);
    doc.leerzeile();
    doc.zeile(QStringLiteral("Klassenübersicht: ") + titel);
    doc.setzeSchriftgroesse(10);
    doc.leerzeile();
    doc.zeile({{1, QStringLiteral("Klassenordner:")}, {16, kopf.ordner}});
    doc.zeile({{1, QStringLiteral("Auswahl:")}, {16, filterText(kopf)}});
    doc.leerzeile();
}

const QString strich(110, QLatin1Char('_'));

} // namespace

QString filterText(const Kopf& kopf)
{
    return QStringLiteral("Name: %1, Aufgabendatei: %2")
        .arg(kopf.name.isEmpty() ? QStringLiteral("alle Kinder") : kopf.name,
             kopf.aufgabendatei.isEmpty() ? QStringLiteral("alle") : kopf.aufgabendatei);
}

Druckdokument laeufe(const Kopf& kopf, const QList<KlassenLauf>& laeufe)
{
    Druckdokument doc;
    kopfZeilen(doc, kopf, QStringLiteral("Ergebnisse"));
    doc.zeile({{1, QStringLiteral("Name")}, {11, QStringLiteral("Datum")}, {23, QStringLiteral("Aufgabendatei")},
               {45, QStringLiteral("Modus")}, {53, QStringLiteral("Aufgaben")}, {64, QStringLiteral("richtig")},
               {74, QStringLiteral("mit Hilfe")}, {85, QStringLiteral("falsch")}, {94, QStringLiteral("Anteil richtig")}});
    doc.zeile(strich);
    auto rechts = [](const QString& t, int breite) { return t.rightJustified(breite); };
    for (const KlassenLauf& l : laeufe)
        doc.zeile({{1, passend(l.name, 9)}, {11, DeutschesDatum::zahlenDatum(l.datum)}, {23, passend(l.aufgabendatei, 21)},
                   {45, l.modus}, {53, rechts(QString::number(l.satz.aufgaben), 8)},
                   {64, rechts(QString::number(l.satz.richtig), 7)}, {74, rechts(QString::number(l.satz.mitHilfe), 9)},
                   {85, rechts(QString::number(l.satz.falsch), 6)},
                   {94, rechts(KlassenAuswertung::prozent(l.anteil()), 14)}});
    doc.zeile(strich);
    doc.leerzeile();
    doc.zeile(QStringLiteral("Zusammen: ") + KlassenAuswertung::summe(laeufe).text());
    return doc;
}

Druckdokument kinder(const Kopf& kopf, const QList<KindZeile>& kinder)
{
    Druckdokument doc;
    kopfZeilen(doc, kopf, QStringLiteral("Kinder"));
    doc.zeile({{1, QStringLiteral("Hilfe")}, {9, QStringLiteral("Name")}, {19, QStringLiteral("Läufe")},
               {26, QStringLiteral("zuletzt am")}, {38, QStringLiteral("zuletzt mit")}, {60, QStringLiteral("letztes")},
               {70, QStringLiteral("Durchschn.")}, {82, QStringLiteral("Trend")}, {96, QStringLiteral("Hinweis")}});
    doc.zeile(strich);
    for (const KindZeile& k : kinder) {
        QList<Druckdokument::Teil> teile = {
            {1, k.brauchtHilfe ? KinderModell::hilfeZeichen() : QString()}, {9, passend(k.name, 9)},
            {19, QString::number(k.laeufe).rightJustified(5)}, {26, DeutschesDatum::zahlenDatum(k.letzter.datum)},
            {38, passend(k.letzter.aufgabendatei, 21)},
            {60, KlassenAuswertung::prozent(k.letzter.anteil()).rightJustified(8)},
            {70, KlassenAuswertung::prozent(k.durchschnitt).rightJustified(10)},
            {82, KlassenAuswertung::trendText(k.trend)}};
        if (!k.gruende.isEmpty())
            teile.append({96, k.gruende.first()});
        doc.zeile(teile);
        for (qsizetype i = 1; i < k.gruende.size(); ++i)
            doc.zeile({{96, k.gruende[i]}});
    }
    doc.zeile(strich);
    int hilfe = 0;
    for (const KindZeile& k : kinder)
        hilfe += k.brauchtHilfe ? 1 : 0;
    doc.leerzeile();
    doc.zeile(QStringLiteral("%1 Kinder, davon brauchen %2 Hilfe (%3).")
                  .arg(kinder.size())
                  .arg(hilfe)
                  .arg(KinderModell::hilfeZeichen()));
    return doc;
}

} // namespace KlassenDruck
