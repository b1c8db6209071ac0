// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "KlassenVerlauf.h"

#include "KlassenAuswertung.h"

#include <QHash>
#include <QMap>

#include <algorithm>

namespace KlassenVerlauf {

namespace {

// The runs of each child, in the order they happened, children in alphabetical order.
QList<QList<const KlassenLauf*>> jeKind(const QList<KlassenLauf>& laeufe)
{
    // From a child's key to the index of its group in gruppen. The groups hold pointers into
    // laeufe, so they are valid only while that list lives unchanged.
    QHash<QString, qsizetype> platz;
    QList<QList<const KlassenLauf*>> gruppen;
    for (const KlassenLauf& l : laeufe) {
        auto it = platz.find(l.kindSchluessel);
        if (it == platz.end()) {
            it = platz.insert(l.kindSchluessel, gruppen.size());
            gruppen.append(QList<const KlassenLauf*>());
        }
        // A group gets its first run right after it is made, so none is empty and last() below can
        // be relied on.
        gruppen[*it].append(&l);
    }
    for (auto& g : gruppen)
        std::stable_sort(g.begin(), g.end(),
                         [](const KlassenLauf* a, const KlassenLauf* b) { return KlassenLauf::frueher(*a, *b); });
    QStringList namen;
    // The newest run gives the spelling shown: "Anna" followed later by "ANNA" appears as "ANNA".
    for (const auto& g : gruppen)
        namen.append(g.last()->name);
    const QHash<QString, int> rang = KlassenAuswertung::raenge(namen);
    std::stable_sort(gruppen.begin(), gruppen.end(),
                     [&rang](const auto& a, const auto& b) { return rang[a.last()->name] < rang[b.last()->name]; });
    return gruppen;
}

} // namespace

QList<Linie> linien(const QList<KlassenLauf>& laeufe)
{
    QList<Linie> ergebnis;
    for (const auto& gruppe : jeKind(laeufe)) {
        Linie linie{gruppe.last()->name, {}};
        for (const KlassenLauf* l : gruppe)
            linie.punkte.append({l->datum, l->anteil() * 100.0});
        ergebnis.append(std::move(linie));
    }
    return ergebnis;
}

// Each run counts the same, not each child: runs of 100, 50 and 30 percent on one day give 60,
// even if two of them are one child's.
Linie mittel(const QList<KlassenLauf>& laeufe)
{
    // A QMap keeps its keys sorted, so the points come out by date. A new day starts at 0.0 and 0,
    // and has at least one run when it is divided.
    QMap<QDate, std::pair<double, int>> jeTag;
    for (const KlassenLauf& l : laeufe) {
        auto& [summe, anzahl] = jeTag[l.datum];
        summe += l.anteil() * 100.0;
        ++anzahl;
    }
    Linie linie{QStringLiteral("Klasse (Mittel)"), {}};
    for (auto it = jeTag.cbegin(); it != jeTag.cend(); ++it)
        linie.punkte.append({it.key(), it.value().first / it.value().second});
    return linie;
}

QList<Balken> balken(const QList<KlassenLauf>& laeufe)
{
    QList<Balken> ergebnis;
    for (const auto& gruppe : jeKind(laeufe))
        for (const KlassenLauf* l : gruppe)
            ergebnis.append({gruppe.last()->name + QLatin1Char(' ') + l->datum.toString(QStringLiteral("dd.MM.yy")),
                             gruppe.last()->name, l->anteil() * 100.0});
    return ergebnis;
}

} // namespace KlassenVerlauf
