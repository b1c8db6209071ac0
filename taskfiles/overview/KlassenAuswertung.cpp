// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "KlassenAuswertung.h"

#include <QCollator>
#include <QHash>
#include <QMap>

#include <algorithm>

// Turns a list of runs into the overview's figures: filtered runs, one line per child, totals, and
// sorted names and files. Children and files are matched by folded keys, while the spelling shown
// comes from the latest run concerned. Runs must therefore arrive oldest first, as the latest
// result, trend and reasons for help depend on list position. Sorting rests on one German
// collation order, which raenge turns into integers.
QList<KlassenLauf> KlassenFilter::anwenden(const QList<KlassenLauf>& laeufe) const
{
    if (name.isEmpty() && aufgabendatei.isEmpty())
        return laeufe;
    const QString kind = name.toCaseFolded();
    const QString datei = aufgabendatei.toCaseFolded();
    QList<KlassenLauf> treffer;
    for (const KlassenLauf& l : laeufe)
        if ((kind.isEmpty() || l.kindSchluessel == kind) && (datei.isEmpty() || l.dateiSchluessel == datei))
            treffer.append(l);
    return treffer;
}

QString KlassenSumme::text() const
{
    // Each arg call fills the lowest marker left. The percent sign brought in by prozent is
    // followed by a bracket, not a digit, so the later calls do not take it for a marker.
    return QStringLiteral("%1 %2: %3 Aufgaben, %4 richtig (%5), %6 mit Hilfe, %7 falsch")
        .arg(laeufe)
        .arg(laeufe == 1 ? QStringLiteral("Lauf") : QStringLiteral("Läufe"))
        .arg(aufgaben)
        .arg(richtig)
        .arg(KlassenAuswertung::prozent(anteil()))
        .arg(mitHilfe)
        .arg(falsch);
}

namespace KlassenAuswertung {

namespace {

// In shares from 0 to 1, so this is five percentage points.
constexpr double trendSchwelle = 0.05;

// German order, the same under every system language.
const QCollator& deutsch()
{
    // QCollator is reentrant but not thread-safe, so each thread builds its own. Numeric mode puts
    // "Blatt 2" before "Blatt 10".
    thread_local const QCollator c = [] {
        QCollator k{QLocale(QLocale::German, QLocale::Germany)};
        k.setCaseSensitivity(Qt::CaseInsensitive);
        k.setNumericMode(true);
        return k;
    }();
    return c;
}

int vergleiche(const QString& a, const QString& b)
{
    return deutsch().compare(a, b);
}

// texte sorted in that order, each sort key made once.
void sortiere(QStringList& texte)
{
    QList<std::pair<QCollatorSortKey, qsizetype>> schluessel;
    schluessel.reserve(texte.size());
    // The index leads from a sorted key back to its text.
    for (qsizetype i = 0; i < texte.size(); ++i)
        schluessel.append({deutsch().sortKey(texte[i]), i});
    std::stable_sort(schluessel.begin(), schluessel.end(),
                     [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });
    QStringList sortiert;
    sortiert.reserve(texte.size());
    for (const auto& s : schluessel)
        sortiert.append(texte[s.second]);
    texte = sortiert;
}

QStringList einmal(const QList<KlassenLauf>& laeufe, QString KlassenLauf::*feld, QString KlassenLauf::*schluessel)
{
    // A later insert replaces the earlier one: "anna" followed by "ANNA" under one key gives the
    // single entry "ANNA".
    QHash<QString, QString> gesehen;   // folded -> as written last
    for (const KlassenLauf& l : laeufe)
        if (!(l.*feld).isEmpty())
            gesehen.insert(l.*schluessel, l.*feld);
    // A hash yields its values in no fixed order, hence the sort.
    QStringList liste = gesehen.values();
    sortiere(liste);
    return liste;
}

Trend trendAus(const QList<const KlassenLauf*>& eigene)
{
    const qsizetype n = eigene.size();
    if (n < 2)
        return Trend::Keiner;
    const double letzter = eigene[n - 1]->anteil();
    double vorher = 0;
    int anzahl = 0;
    // Takes up to two runs before the latest: with n = 5 the indices 2 and 3, with n = 2 only
    // index 0. As n is at least 2, anzahl cannot be zero in the division below.
    for (qsizetype i = qMax<qsizetype>(0, n - 3); i < n - 1; ++i, ++anzahl)
        vorher += eigene[i]->anteil();
    // Shares of 0.5, 0.7 and then 0.68 give 0.68 - 0.6 = 0.08, which counts as better.
    const double diff = letzter - vorher / anzahl;
    if (diff > trendSchwelle)
        return Trend::Besser;
    if (diff < -trendSchwelle)
        return Trend::Schlechter;
    return Trend::Gleich;
}

} // namespace

QList<KindZeile> kinder(const QList<KlassenLauf>& laeufe)
{
    // The pointers refer into laeufe, which must stay unchanged meanwhile; the rows returned hold
    // copies. Appending keeps the list's order, so the last pointer is the child's latest run.
    QHash<QString, QList<const KlassenLauf*>> jeKind;
    for (const KlassenLauf& l : laeufe)
        jeKind[l.kindSchluessel].append(&l);

    QList<KindZeile> zeilen;
    zeilen.reserve(jeKind.size());
    for (auto it = jeKind.cbegin(); it != jeKind.cend(); ++it) {
        const QList<const KlassenLauf*>& eigene = it.value();
        KindZeile z;
        z.laeufe = int(eigene.size());
        z.letzter = *eigene.last();
        z.name = z.letzter.name;
        double summe = 0;
        for (const KlassenLauf* l : eigene)
            summe += l->anteil();
        // The mean of the shares, each run weighing the same: 1 of 2 and 10 of 10 give 0.75,
        // whereas KlassenSumme would give 11/12.
        z.durchschnitt = summe / eigene.size();
        z.trend = trendAus(eigene);

        // The latest run of each task file, in the order of the files' names.
        QMap<QString, const KlassenLauf*> letzterJeDatei;
        // Later runs overwrite earlier ones, so a poor result no longer counts once the same file
        // has gone better.
        for (const KlassenLauf* l : eigene)
            letzterJeDatei.insert(l->dateiSchluessel, l);
        // Whole numbers avoid rounding at exactly half: 5 of 10 gives no reason, 4 of 10 does. A
        // run without tasks gives none either.
        for (const KlassenLauf* l : std::as_const(letzterJeDatei))
            if (l->satz.richtig * 2 < l->satz.aufgaben)
                z.gruende.append(QStringLiteral("%1: nur %2 richtig").arg(l->aufgabendatei, prozent(l->anteil())));
        const qsizetype n = eigene.size();
        if (n >= 3 && eigene[n - 1]->anteil() < eigene[n - 2]->anteil()
            && eigene[n - 2]->anteil() < eigene[n - 3]->anteil())
            z.gruende.append(QStringLiteral("dreimal nacheinander schlechter"));
        // The flag follows from the reasons, so the two cannot disagree here.
        z.brauchtHilfe = !z.gruende.isEmpty();
        zeilen.append(std::move(z));
    }
    QStringList namen;
    namen.reserve(zeilen.size());
    for (const KindZeile& z : zeilen)
        namen.append(z.name);
    const QHash<QString, int> platz = raenge(namen);
    // The rows come out of a hash in arbitrary order; ranking the names first spares collating
    // them at each comparison.
    std::stable_sort(zeilen.begin(), zeilen.end(),
                     [&platz](const KindZeile& a, const KindZeile& b) { return platz[a.name] < platz[b.name]; });
    return zeilen;
}

KlassenSumme summe(const QList<KlassenLauf>& laeufe)
{
    KlassenSumme s;
    for (const KlassenLauf& l : laeufe) {
        ++s.laeufe;
        s.aufgaben += l.satz.aufgaben;
        s.richtig += l.satz.richtig;
        s.mitHilfe += l.satz.mitHilfe;
        s.falsch += l.satz.falsch;
    }
    return s;
}

QStringList namen(const QList<KlassenLauf>& laeufe)
{
    return einmal(laeufe, &KlassenLauf::name, &KlassenLauf::kindSchluessel);
}

QStringList aufgabendateien(const QList<KlassenLauf>& laeufe)
{
    return einmal(laeufe, &KlassenLauf::aufgabendatei, &KlassenLauf::dateiSchluessel);
}

QString trendText(Trend trend)
{
    switch (trend) {
    case Trend::Besser:
        return QStringLiteral("▲ besser");
    case Trend::Gleich:
        return QStringLiteral("► gleich");
    case Trend::Schlechter:
        return QStringLiteral("▼ schlechter");
    case Trend::Keiner:
        break;
    }
    return QStringLiteral("–");
}

int alphabetisch(const QString& a, const QString& b)
{
    return vergleiche(a, b);
}

QHash<QString, int> raenge(const QStringList& texte)
{
    QStringList einzeln;
    QHash<QString, int> platz;
    for (const QString& t : texte)
        if (!platz.contains(t)) {
            // The zero only marks the text as seen; the real rank is set after sorting.
            platz.insert(t, 0);
            einzeln.append(t);
        }
    sortiere(einzeln);
    int rang = -1;
    for (qsizetype i = 0; i < einzeln.size(); ++i) {
        // The rank rises only where the collation sees a difference: "anna", "ANNA", "Ben" get 0,
        // 0, 1.
        if (i == 0 || vergleiche(einzeln[i - 1], einzeln[i]) != 0)
            ++rang;
        platz[einzeln[i]] = rang;
    }
    return platz;
}

QString prozent(double anteil)
{
    // QString::number writes a point whatever the system language, so replacing it is enough: 0.75
    // becomes "75,0 %".
    QString text = QString::number(anteil * 100.0, 'f', 1);
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text + QStringLiteral(" %");
}

} // namespace KlassenAuswertung
