// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "KlassenKarte.h"

#include "FaktenSpeicher.h"

#include <algorithm>

KlassenKarte::KlassenKarte(const QList<FaktenKasten>& kinder)
{
    for (const FaktenKasten& k : kinder)
        nimmAuf(k);
}

KlassenKarte::KlassenKarte(const QList<Kind>& kinder)
{
    for (const Kind& k : kinder)
        nimmAuf(k.kasten);
}

QList<KlassenKarte::Kind> KlassenKarte::liesKlasse(const QString& ordner)
{
    QList<Kind> liste;
    for (const FaktenSpeicher::Kind& k : FaktenSpeicher::kinder(ordner))
        liste.append({k.name, FaktenKasten(FaktenSpeicher::liesKind(k))});
    return liste;
}

// A new fact counts in both tallies, so neu never exceeds nichtGekonnt, nor that m_kinder. Adding
// the same box twice counts it as two children.
void KlassenKarte::nimmAuf(const FaktenKasten& kind)
{
    ++m_kinder;
    for (int i = 0; i < FaktenKasten::faktAnzahl; ++i) {
        const FaktStand s = kind.stand(EinmaleinsFakt::ausIndex(i));
        if (s != FaktStand::Gekonnt)
            ++m_nichtGekonnt[size_t(i)];
        if (s == FaktStand::Neu)
            ++m_neu[size_t(i)];
    }
}

FaktStand KlassenKarte::stand(const EinmaleinsFakt& f) const
{
    // Tested first, since a fact new to every child is also unmastered by every child and would
    // otherwise come out as Lernen.
    if (m_kinder == 0 || neu(f) == m_kinder)
        return FaktStand::Neu;
    // Doubling avoids a rounded half: 2 of 5 children not mastering gives 4 < 5, Gekonnt; 2 of 4
    // gives Lernen.
    return 2 * nichtGekonnt(f) < m_kinder ? FaktStand::Gekonnt : FaktStand::Lernen;
}

QList<EinmaleinsFakt> KlassenKarte::schwaechste(const QList<EinmaleinsFakt::Art>& arten) const
{
    QList<EinmaleinsFakt> liste;
    for (EinmaleinsFakt::Art art : arten)
        for (int i = 0; i < EinmaleinsFakt::jeArt; ++i) {
            const EinmaleinsFakt f = EinmaleinsFakt::ausIndex(int(art) * EinmaleinsFakt::jeArt + i);
            // An exact half is left out, though stand() does not call it Gekonnt either.
            if (2 * nichtGekonnt(f) > m_kinder)
                liste.append(f);
        }
    // Stable, so facts with equal counts keep the order of arten, then of the index.
    std::stable_sort(liste.begin(), liste.end(), [this](const EinmaleinsFakt& x, const EinmaleinsFakt& y) {
        return nichtGekonnt(x) > nichtGekonnt(y);
    });
    return liste;
}
