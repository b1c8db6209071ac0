// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "FaktenKartenDruck.h"

#include "FaktenKarte.h"

namespace FaktenKartenDruck {

namespace {

// Lays out a child's two fact grids as lines of text parts, each part with its starting column.
// dokument() writes the title, then the grids line by line, then a reading example, the meaning of
// the signs and the totals. gitterZeile() adds one grid's share of a line and is called twice per
// line, so both grids stand side by side. The states come only from the FaktenKasten passed in.
constexpr int linksSpalte = 5;
constexpr int rechtsSpalte = 43;
constexpr int zellenBreite = 3;
constexpr qreal gitterPunkt = 15;

// A grid's line z (-1: the column heads) from the given column on.
void gitterZeile(QList<PrintDocument::Part>& teile, int ab, EinmaleinsFakt::Art art, int z,
                 const FaktenKasten& kasten)
{
    // Only Geteilt is told apart, and the heads run from 1 to 10, so this fits Mal and Geteilt but
    // not the kinds with tens.
    const bool geteilt = art == EinmaleinsFakt::Art::Geteilt;
    if (z < 0) {
        teile.append({ab, geteilt ? QStringLiteral(":") : QStringLiteral("·")});
        for (int s = 0; s < 10; ++s)
            teile.append({ab + 4 + zellenBreite * s, QString::number(s + 1).rightJustified(2)});
        return;
    }
    teile.append({ab, QString::number(z + 1).rightJustified(2)});
    for (int s = 0; s < 10; ++s)
        teile.append({ab + 5 + zellenBreite * s, FaktenKarte::zeichen(kasten.stand(EinmaleinsFakt::imGitter(art, z, s)))});
}

// Counts in the same way as the window does; a change to what counts as mastered belongs in both
// places, or screen and paper differ.
int gekonnt(EinmaleinsFakt::Art art, const FaktenKasten& kasten)
{
    int n = 0;
    for (int i = 0; i < EinmaleinsFakt::jeArt; ++i)
        if (kasten.stand(EinmaleinsFakt::ausIndex(int(art) * EinmaleinsFakt::jeArt + i)) == FaktStand::Gekonnt)
            ++n;
    return n;
}

} // namespace

PrintDocument dokument(const QString& name, const QString& datum, const FaktenKasten& kasten)
{
    using A = EinmaleinsFakt::Art;
    // Landscape, the grids large enough to read a sign in each cell.
    PrintDocument d(12);
    d.setLandscape(true);
    d.line(QList<PrintDocument::Part>{{linksSpalte, QStringLiteral("1x1-Karte von ") + name},
                                       {rechtsSpalte + 6, QStringLiteral("Datum: ") + datum}});
    d.blankLine(2);
    d.line(QList<PrintDocument::Part>{{linksSpalte, QStringLiteral("Malaufgaben")},
                                       {rechtsSpalte, QStringLiteral("Geteiltaufgaben")}});
    d.setPointSize(gitterPunkt);
    d.blankLine();
    // Eleven rounds: -1 gives the column heads, 0 to 9 the rows.
    for (int z = -1; z < 10; ++z) {
        // A fresh list for each line, as gitterZeile() only appends.
        QList<PrintDocument::Part> teile;
        gitterZeile(teile, linksSpalte, A::Mal, z, kasten);
        gitterZeile(teile, rechtsSpalte, A::Geteilt, z, kasten);
        d.line(teile);
        d.blankLine();
    }
    d.setPointSize(12);
    // The example uses the printed numbers, which start at 1: row 8, column 7 of the divisions is
    // z = 7, s = 6 in the code.
    d.line(QList<PrintDocument::Part>{
        {linksSpalte, QStringLiteral("Zeile 7, Spalte 8: 7 · 8")},
        {rechtsSpalte, QStringLiteral("Zeile 8, Spalte 7: 56 : 8")}});
    d.blankLine(2);
    d.line(QList<PrintDocument::Part>{
        {linksSpalte, FaktenKarte::zeichen(FaktStand::Gekonnt) + QStringLiteral(" gekonnt")},
        {linksSpalte + 15, FaktenKarte::zeichen(FaktStand::Lernen) + QStringLiteral(" am Lernen")},
        {linksSpalte + 32, FaktenKarte::zeichen(FaktStand::Neu) + QStringLiteral(" neu")}});
    d.blankLine();
    d.line(QList<PrintDocument::Part>{
        {linksSpalte, QStringLiteral("Gekonnt: %1 von 100 Malaufgaben, %2 von 100 Geteiltaufgaben")
                          .arg(gekonnt(A::Mal, kasten))
                          .arg(gekonnt(A::Geteilt, kasten))}});
    return d;
}

}
