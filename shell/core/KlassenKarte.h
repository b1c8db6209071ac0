// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "FaktenKasten.h"

#include <QList>
#include <QString>
#include <array>

// A class's facts, gathered from its children's boxes: for every fact how
// many children have answered it and how many have not mastered it.
class KlassenKarte {
public:
    // One child of a class folder: the name as first typed and its box.
    struct Kind {
        QString name;
        FaktenKasten kasten;
    };
    // Every child of a store folder (FaktenSpeicher::klassenOrdner()), by name.
    static QList<Kind> liesKlasse(const QString& ordner);

    KlassenKarte() = default;
    explicit KlassenKarte(const QList<FaktenKasten>& kinder);
    explicit KlassenKarte(const QList<Kind>& kinder);

    void nimmAuf(const FaktenKasten& kind);

    int kinder() const { return m_kinder; }
    // Children who have not mastered the fact (new or learning).
    int nichtGekonnt(const EinmaleinsFakt& f) const { return m_nichtGekonnt[size_t(f.index())]; }
    // Children for whom the fact is still new.
    int neu(const EinmaleinsFakt& f) const { return m_neu[size_t(f.index())]; }
    // How the class stands: mastered when more than half of the children
    // have mastered it, new when no child has answered it, else learning.
    FaktStand stand(const EinmaleinsFakt& f) const;

    // The facts of the given kinds that most children (more than half) have
    // not mastered, the most such children first, then in table order.
    QList<EinmaleinsFakt> schwaechste(const QList<EinmaleinsFakt::Art>& arten) const;

private:
    int m_kinder = 0;
    std::array<int, FaktenKasten::faktAnzahl> m_nichtGekonnt{};
    std::array<int, FaktenKasten::faktAnzahl> m_neu{};
};
