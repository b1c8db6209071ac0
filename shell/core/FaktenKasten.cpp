// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "FaktenKasten.h"

#include <QTime>
#include <algorithm>

namespace {

// Fisher-Yates from the end: each place swaps with itself or an earlier one. The bounds on j keep
// it a valid index even if zufall returns 1.0.
void mische(QList<EinmaleinsFakt>& liste, const std::function<double()>& zufall)
{
    for (qsizetype i = liste.size() - 1; i > 0; --i) {
        const qsizetype j = qBound<qsizetype>(0, qsizetype(zufall() * double(i + 1)), i);
        liste.swapItemsAt(i, j);
    }
}

} // namespace

FaktenKasten::FaktenKasten(const QList<FaktAntwort>& verlauf)
{
    // The compartments come from replaying the answers, so verlauf has to be in time order:
    // beantworte compares each answer with the due day the earlier ones set.
    for (const FaktAntwort& a : verlauf)
        beantworte(a);
}

int FaktenKasten::tage(int fach)
{
    static constexpr int t[faecherMax + 1] = {0, 0, 1, 3, 7, 21};
    return t[qBound(0, fach, faecherMax)];
}

void FaktenKasten::beantworte(const FaktAntwort& antwort)
{
    Fach& f = m_fach[size_t(antwort.fakt.index())];
    const QDateTime wann = antwort.wann.toUTC();
    // Counted before the switch, so an answer given too early counts as well.
    f.antworten += 1;
    switch (antwort.ausgang) {
    case FaktAusgang::Sofort:
        if (f.fach == 0)
            f.fach = 2;
        else if (wann >= f.faellig)
            f.fach = qint8(std::min(f.fach + 1, faecherMax));
        else
            return;   // before it was due: the fact stays, and so does its day
        break;
    case FaktAusgang::MitHilfe:
        // The upper bound takes a mastered fact back to learning: 5 becomes 3, not 4. The lower
        // one lifts a new fact from -1 to 1.
        f.fach = qint8(std::clamp(f.fach - 1, 1, gekonntAb - 1));
        f.falsch += 1;
        f.faellig = wann;
        return;
    case FaktAusgang::Falsch:
        f.fach = 1;
        f.falsch += 1;
        f.faellig = wann;
        return;
    }
    // Reached only by Sofort, with the new compartment. A fact that moves from 2 to 3 on a Monday
    // is due on Thursday at 0:00 UTC.
    f.faellig = QDateTime(wann.date().addDays(tage(f.fach)), QTime(0, 0), Qt::UTC);
}

FaktStand FaktenKasten::stand(const EinmaleinsFakt& f) const
{
    const int k = fach(f).fach;
    return k == 0 ? FaktStand::Neu : k >= gekonntAb ? FaktStand::Gekonnt : FaktStand::Lernen;
}

bool FaktenKasten::faellig(const EinmaleinsFakt& f, const QDateTime& jetzt) const
{
    const Fach& k = fach(f);
    // A new fact has no valid due time, so its compartment is asked first.
    return k.fach == 0 || k.faellig <= jetzt;
}

QList<EinmaleinsFakt> FaktenKasten::ziehe(int anzahl, const QDateTime& jetzt,
                                          const QList<EinmaleinsFakt::Art>& arten,
                                          const std::function<double()>& zufall) const
{
    QList<EinmaleinsFakt> faellige;
    QList<EinmaleinsFakt> neue;
    QList<EinmaleinsFakt> spaeter;
    for (EinmaleinsFakt::Art art : arten)
        for (int i = 0; i < EinmaleinsFakt::jeArt; ++i) {
            const EinmaleinsFakt f = EinmaleinsFakt::ausIndex(int(art) * EinmaleinsFakt::jeArt + i);
            if (fach(f).fach == 0)
                neue.append(f);
            else if (fach(f).faellig <= jetzt)
                faellige.append(f);
            else
                spaeter.append(f);
        }
    const auto frueher = [this](const EinmaleinsFakt& x, const EinmaleinsFakt& y) {
        const Fach& a = fach(x);
        const Fach& b = fach(y);
        if (a.fach != b.fach)
            return a.fach < b.fach;
        if (a.faellig != b.faellig)
            return a.faellig < b.faellig;
        // The index settles ties, so the order does not depend on that of arten.
        return x.index() < y.index();
    };
    std::stable_sort(faellige.begin(), faellige.end(), frueher);
    std::stable_sort(spaeter.begin(), spaeter.end(), [this, &frueher](const EinmaleinsFakt& x, const EinmaleinsFakt& y) {
        if (fach(x).faellig != fach(y).faellig)
            return fach(x).faellig < fach(y).faellig;
        return frueher(x, y);
    });
    // Shuffled before the choice, so that chance decides which new facts get in.
    mische(neue, zufall);

    QList<EinmaleinsFakt> runde;
    const auto nimm = [&runde, anzahl](const QList<EinmaleinsFakt>& von, qsizetype ab, qsizetype bis) {
        for (qsizetype i = ab; i < std::min(bis, von.size()) && runde.size() < anzahl; ++i)
            runde.append(von[i]);
    };
    // With anzahl 20, 12 due and 5 new facts, the round takes 7 due, 5 new, the other 5 due and 3
    // later ones.
    const qsizetype zuerst = std::min<qsizetype>(faelligeJeRunde, faellige.size());
    nimm(faellige, 0, zuerst);
    nimm(neue, 0, neue.size());
    nimm(faellige, zuerst, faellige.size());
    nimm(spaeter, 0, spaeter.size());
    mische(runde, zufall);
    return runde;
}
