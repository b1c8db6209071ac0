// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "EinmaleinsFakt.h"
#include "FaktenKasten.h"

#include <QString>
#include <QWidget>
#include <array>

class KlassenKarte;
class QPainter;

// The 10 x 10 grid of one kind of fact, drawn cell by cell: a sign and a
// colour for new, learning and mastered (the sign alone tells them apart,
// so that the map also reads in black and white). For the multiplication
// table row a, column b is a · b; for the divisions row b, column a is
// (a · b) : b. A class's map also shows in each cell how many children
// have not mastered the fact.
class FaktenKarte : public QWidget {
    Q_OBJECT
public:
    static constexpr int zellenGroesse = 30;
    static constexpr int kopfGroesse = 26;

    explicit FaktenKarte(EinmaleinsFakt::Art art, QWidget* parent = nullptr);

    void zeigeKind(const FaktenKasten& kasten);
    void zeigeKlasse(const KlassenKarte& klasse);

    EinmaleinsFakt::Art art() const { return m_art; }
    // The fact in row z, column s (0..9).
    EinmaleinsFakt fakt(int zeile, int spalte) const;
    FaktStand stand(int zeile, int spalte) const { return m_zellen[size_t(zeile * 10 + spalte)].stand; }
    // What a cell says in words: "7 · 8 = 56: gekonnt".
    QString zellenText(int zeile, int spalte) const;

    static QString zeichen(FaktStand s);
    static QString wort(FaktStand s);
    static QColor farbe(FaktStand s);
    // "mal" / "geteilt" / ...
    static QString artName(EinmaleinsFakt::Art art);
    // The sign of a state, drawn into a cell (or a legend's box).
    static void zeichne(QPainter& p, const QRect& zelle, FaktStand s);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct Zelle {
        FaktStand stand = FaktStand::Neu;
        int nichtGekonnt = -1;   // a class's map: children who have not mastered it
    };
    void beschreibe();
    QRect zellenRechteck(int zeile, int spalte) const;

    EinmaleinsFakt::Art m_art;
    std::array<Zelle, 100> m_zellen{};
    bool m_klasse = false;
    int m_kinder = 0;
};
