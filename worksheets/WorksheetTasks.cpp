// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "WorksheetTasks.h"

#include "Platform.h"

namespace {

enum class Art { Multiplikation, Division };

// How the two numbers of a task are drawn. For a division the first value is the quotient, not the
// dividend. mult and divi fill the fields by position, so their order here matters.
struct Regel {
    Art art = Art::Multiplikation;
    // Stays false in a default Regel, which is how the lookups below report a key they do not
    // know.
    bool hatRegel = false;
    // first value = faktor1 * (Z(k1) + plus1), second value likewise;
    // k2 == 0 means the second factor is the chosen row.
    qint32 k1 = 0, plus1 = 0, faktor1 = 1;
    qint32 k2 = 0, plus2 = 0, faktor2 = 1;
};

// Stands in the k2 place of a rule and makes ziehe use the chosen row instead of a draw.
constexpr qint32 Reihe = 0;

Regel mult(qint32 k1, qint32 plus1, qint32 faktor1, qint32 k2, qint32 plus2, qint32 faktor2)
{
    return {Art::Multiplikation, true, k1, plus1, faktor1, k2, plus2, faktor2};
}

Regel divi(qint32 k1, qint32 plus1, qint32 faktor1, qint32 k2, qint32 plus2, qint32 faktor2)
{
    return {Art::Division, true, k1, plus1, faktor1, k2, plus2, faktor2};
}

// Used for both kinds of block. Every rule has a plus2 of at least 1, which keeps the divisor
// above zero for any draw that is not negative.
Regel divisionsRegel(const QString& t)
{
    if (t == u"divi100")
        return divi(10, 1, 1, 10, 1, 1);
    if (t == u"divi200")
        return divi(20, 1, 1, 6, 5, 1);
    // Draws of 4 and 5 give 10 * (4 + 3) = 70 and 5 + 1 = 6, so the task is 420 : 6 = 70.
    if (t == u"diviTyp1")
        return divi(7, 3, 10, 10, 1, 1);
    if (t == u"diviTyp2")
        return divi(7, 3, 1, 10, 1, 10);
    if (t == u"diviTyp3")
        return divi(7, 3, 10, 10, 1, 10);
    if (t == u"diviTyp6")
        return divi(7, 3, 1, 9, 1, 100);
    return {};
}

Regel ergebnisRegel(const QString& t)
{
    if (t == u"1x1")
        return mult(11, 0, 1, 11, 0, 1);
    if (t == u"1x1_2")
        return mult(11, 10, 1, 11, 10, 1);
    if (t == u"1x1ausw")
        return mult(11, 0, 1, Reihe, 0, 1);
    if (t == u"10er1x1")
        return mult(11, 0, 1, 11, 0, 10);
    if (t == u"10er1x1_2")
        return mult(9, 0, 10, 9, 0, 10);
    if (t == u"100er1x1")
        return mult(9, 0, 1, 9, 0, 100);
    if (t == u"schrMulti_1")
        return mult(9000, 1000, 1, 8, 2, 1);
    if (t == u"schrMulti_2")
        return mult(9000, 1000, 1, 90, 10, 1);
    if (t == u"schrMulti_3")
        return mult(9000, 1000, 1, 900, 100, 1);
    if (t == u"schrDivi_1")
        return divi(700, 300, 1, 8, 2, 1);
    if (t == u"schrDivi_2")
        return divi(700, 300, 1, 40, 10, 1);
    return divisionsRegel(t);
}

// Rules for tasks whose first number is asked. The drawn factors are shifted by 1, because with a
// second factor of 0 every answer would fit. The written types have no rule here and so get an
// empty block.
Regel lueckenRegel(const QString& t)
{
    if (t == u"1x1" || t == u"1x1_2")
        return mult(11, 1, 1, 11, 1, 1);
    if (t == u"1x1ausw")
        return mult(11, 1, 1, Reihe, 0, 1);
    if (t == u"10er1x1")
        return mult(11, 1, 1, 11, 1, 10);
    if (t == u"10er1x1_2")
        return mult(9, 1, 10, 9, 1, 10);
    if (t == u"100er1x1")
        return mult(9, 1, 1, 9, 1, 100);
    return divisionsRegel(t);
}

Aufgabenblock ziehe(const Regel& regel, qint16 blattReihe, int n, Platform& platform)
{
    Aufgabenblock block;
    // An unknown key returns an empty block without touching the random generator.
    if (!regel.hatRegel)
        return block;
    block.reserve(qMax(n, 0));
    for (int i = 0; i < n; ++i) {
        platform.randomize();
        // The first value is drawn before the second. Swapping the two statements would change the
        // tasks that a given sequence of random numbers produces.
        const qint32 erster = regel.faktor1 * (randomNumber(regel.k1, platform) + regel.plus1);
        // With a chosen row the second value costs no draw.
        const qint32 zweiter = regel.k2 == Reihe
            ? qint32(blattReihe)
            : regel.faktor2 * (randomNumber(regel.k2, platform) + regel.plus2);
        // A division is built backwards from quotient and divisor, so it always comes out without
        // a remainder.
        if (regel.art == Art::Multiplikation)
            block.append({erster, zweiter, erster * zweiter});
        else
            block.append({erster * zweiter, zweiter, erster});
    }
    return block;
}

} // namespace

Aufgabenblock zieheAufgaben(const QString& blattTyp, qint16 blattReihe, int n, Platform& platform)
{
    return ziehe(ergebnisRegel(blattTyp), blattReihe, n, platform);
}

Aufgabenblock zieheLueckenaufgaben(const QString& blattTyp, qint16 blattReihe, int n,
                                   Platform& platform)
{
    return ziehe(lueckenRegel(blattTyp), blattReihe, n, platform);
}
