// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

// The worksheet catalogue and the draw ranges as the tests expect them,
// written out independently of the program's own tables.

#include "ScriptedPlatform.h"

#include <QList>
#include <QRandomGenerator>
#include <QSet>
#include <QString>
#include <vector>

// value = faktor * (Z(k) + plus); reihe: the chosen row, nothing drawn.
struct Bereich {
    // Z(k) yields 0 to k - 1, so a range holds k values, from faktor * plus up to faktor * (k - 1
    // + plus). B(7, 3, 10) stands for 30, 40 and so on up to 90.
    int k = 0;
    int plus = 0;
    int faktor = 1;
    bool reihe = false;

    QList<int> werte(int blattReihe) const
    {
        // A chosen row is fixed for the whole sheet, so its range is the single value passed in;
        // k, plus and faktor play no part.
        if (reihe)
            return {blattReihe};
        QList<int> w;
        // Counting upwards gives ascending values as long as faktor is positive. kleinster and
        // groesster rely on that when they take the first and last entry.
        for (int i = 0; i < k; ++i)
            w << faktor * (i + plus);
        return w;
    }
    // Needs a range that is not empty. A default-built Bereich has k = 0 and no row, so werte
    // returns an empty list and first() has nothing to give; look at Ziehung::vorhanden before
    // asking.
    int kleinster(int blattReihe) const { return werte(blattReihe).first(); }
    int groesster(int blattReihe) const { return werte(blattReihe).last(); }
    bool enthaelt(int v, int blattReihe) const
    {
        if (reihe)
            return v == blattReihe;
        // Undoes the formula instead of searching the list. With B(7, 3, 10), 40 gives 40 / 10 - 3
        // = 1 and is inside, while 100 gives 7, which is no longer below k. The remainder test is
        // needed because integer division would turn 45 into 4 and accept it.
        return v % faktor == 0 && v / faktor - plus >= 0 && v / faktor - plus < k;
    }
};

// The two operand ranges of one kind of exercise. For a division they hold quotient and divisor,
// and the dividend is the product: 8 and 60 stand for 480 : 60. A default-built Ziehung has
// vorhanden false, meaning the sheet has no such exercises.
struct Ziehung {
    bool vorhanden = false;
    bool division = false;
    Bereich erster;   // a or q
    Bereich zweiter;  // b or d
};

// In the catalogue the DreiBloecke rows have both aufgaben and luecken. The two written kinds have
// aufgaben alone, and only SchrMulti rows carry a rechenstrich other than 0.
enum class Art { DreiBloecke, SchrMulti, SchrDivi };

struct Erwartet {
    // The catalogue fills this struct by position, so moving a field changes the meaning of every
    // row, and two swapped ints would still compile. objectName and key are independent of each
    // other: UMdivityp4 has the key diviTyp6.
    QString objectName, menue, untermenue, caption, key, ueberschrift;
    Art art;
    int n, bloecke;
    int einzugUeberschrift, einzugAufgabe, breite1, breite2, breite3;
    QString rechenzeichen;
    int einzugLoesungen, abstandLoesungen, rechenstrich;
    Ziehung aufgaben, luecken;
};

inline Ziehung mul(Bereich a, Bereich b) { return {true, false, a, b}; }
inline Ziehung div(Bereich q, Bereich d) { return {true, true, q, d}; }
// plus is added before faktor multiplies, so B(10, 1, 10) runs from 10 to 100 in tens.
inline Bereich B(int k, int plus, int faktor = 1) { return {k, plus, faktor, false}; }
inline Bereich Reihe() { return {0, 0, 1, true}; }

// Built on the first call and kept until the program ends. All callers share the one const vector,
// which is why the pointers handed out by erwartet stay valid.
inline const std::vector<Erwartet>& erwarteterKatalog()
{
    static const QString ml = QString("HMmulti"), dv = QString("HMdivi");
    static const QString sm = QString("UMschrMulti"), sd = QString("UMschrDivi");
    static const QString d = QString("Übungen zur Division");
    static const QString m = QString(" * "), s = QString(" : ");
    static const QString z = QString("Übungen zum Zehnereinmaleins");
    static const QString smu = QString("Übungen zur schriftlichen Multiplikation");
    static const QString sdu = QString("Übungen zur schriftlichen Division");
    // The last two entries of a row are aufgaben and luecken; a closing {} leaves luecken absent.
    // Drawn gap ranges have a plus of at least 1, so no drawn gap operand is 0, where 0 * __ = 0
    // would have no single answer.
    static const std::vector<Erwartet> k = {
        {"UM1x1", ml, {}, "1x1 bis 10x10", "1x1", "Übungen zum 1x1", Art::DreiBloecke, 15, 3,
         21, 4, 2, 2, 3, m, 2, 2, 0, mul(B(11, 0), B(11, 0)), mul(B(11, 1), B(11, 1))},
        {"UM1x1_2", ml, {}, "1x1 bis 20x20", "1x1_2", "Übungen zum Großen 1x1", Art::DreiBloecke,
         15, 3, 18, 4, 2, 2, 3, m, 1, 1, 0, mul(B(11, 10), B(11, 10)), mul(B(11, 1), B(11, 1))},
        {"UMausw", ml, {}, "1x1-Reihe auswählen", "1x1ausw", {}, Art::DreiBloecke, 15, 3, 18, 4,
         2, 2, 3, m, 2, 1, 0, mul(B(11, 0), Reihe()), mul(B(11, 1), Reihe())},
        {"UM10er", ml, {}, "10er 1x1 (8 * 60)", "10er1x1", z, Art::DreiBloecke, 15, 3, 15, 3, 2,
         3, 4, m, 2, 1, 0, mul(B(11, 0), B(11, 0, 10)), mul(B(11, 1), B(11, 1, 10))},
        {"UM10er2", ml, {}, "10er 1x1 (80 * 60)", "10er1x1_2", z, Art::DreiBloecke, 12, 3, 15, 3,
         2, 2, 4, m, 2, 1, 0, mul(B(9, 0, 10), B(9, 0, 10)), mul(B(9, 1, 10), B(9, 1, 10))},
        {"UM100er", ml, {}, "100er 1x1 (8 * 600)", "100er1x1", "Übungen zum Hundertereinmaleins",
         Art::DreiBloecke, 12, 3, 15, 3, 1, 3, 4, m, 2, 1, 0, mul(B(9, 0), B(9, 0, 100)),
         mul(B(9, 1), B(9, 1, 100))},
        {"UUMeinst", ml, sm, "... mit einstelligen Zahlen", "schrMulti_1", smu, Art::SchrMulti, 4,
         4, 10, 5, 4, 1, 0, m, 6, 5, 8, mul(B(9000, 1000), B(8, 2)), {}},
        {"UUMzweist", ml, sm, "... mit zweistelligen Zahlen", "schrMulti_2", smu, Art::SchrMulti,
         4, 4, 10, 5, 4, 2, 0, m, 6, 5, 9, mul(B(9000, 1000), B(90, 10)), {}},
        {"UUMdreist", ml, sm, "... mit dreistelligen Zahlen", "schrMulti_3", smu, Art::SchrMulti,
         4, 4, 10, 4, 4, 3, 0, m, 6, 5, 10, mul(B(9000, 1000), B(900, 100)), {}},
        {"UMdivi100", dv, {}, "ZR bis 100", "divi100", d, Art::DreiBloecke, 15, 3, 18, 4, 3, 2, 2,
         s, 2, 2, 0, div(B(10, 1), B(10, 1)), div(B(10, 1), B(10, 1))},
        {"UMdivi200", dv, {}, "ZR bis 200", "divi200", d, Art::DreiBloecke, 12, 3, 18, 4, 3, 2, 2,
         s, 2, 2, 0, div(B(20, 1), B(6, 5)), div(B(20, 1), B(6, 5))},
        {"UMdivityp1", dv, {}, "Typ 480 :   6 = __", "diviTyp1", d, Art::DreiBloecke, 12, 3, 18,
         4, 4, 2, 2, s, 2, 2, 0, div(B(7, 3, 10), B(10, 1)), div(B(7, 3, 10), B(10, 1))},
        {"UMdivityp2", dv, {}, "Typ 480 : 60 = __", "diviTyp2", d, Art::DreiBloecke, 12, 3, 18, 3,
         4, 3, 2, s, 2, 2, 0, div(B(7, 3), B(10, 1, 10)), div(B(7, 3), B(10, 1, 10))},
        {"UMdivityp3", dv, {}, "Typ 4800 : 60 = __", "diviTyp3", d, Art::DreiBloecke, 12, 3, 18,
         3, 4, 3, 2, s, 2, 1, 0, div(B(7, 3, 10), B(10, 1, 10)), div(B(7, 3, 10), B(10, 1, 10))},
        {"UMdivityp4", dv, {}, "Typ 4800 : 600 = __", "diviTyp6", d, Art::DreiBloecke, 12, 3, 18,
         3, 4, 3, 2, s, 2, 1, 0, div(B(7, 3), B(9, 1, 100)), div(B(7, 3), B(9, 1, 100))},
        {"UUMschrDivi_1", dv, sd, "... mit einstelligem Divisor", "schrDivi_1", sdu, Art::SchrDivi,
         6, 2, 11, 4, 4, 1, 0, s, 15, 2, 0, div(B(700, 300), B(8, 2)), {}},
        {"UUMschrDivi_2", dv, sd, "... mit zweistelligem Divisor", "schrDivi_2", sdu,
         Art::SchrDivi, 6, 2, 11, 2, 5, 2, 0, s, 15, 2, 0, div(B(700, 300), B(40, 10)), {}},
    };
    return k;
}

inline const Erwartet* erwartet(const QString& key)
{
    // Compares keys exactly, including case. An unknown key gives nullptr, so callers have to
    // check before they dereference.
    for (const Erwartet& e : erwarteterKatalog())
        if (e.key == key)
            return &e;
    return nullptr;
}

// Every random fraction from a seeded generator, so that many draws are
// reproducible; the scripted queue, when filled, still comes first.
class ZufallsPlatform : public ScriptedPlatform {
public:
    explicit ZufallsPlatform(quint32 seed) : gen(seed) {}
    double random() override
    {
        // Scripted fractions do not advance the generator, so queueing some first leaves the
        // seeded sequence after them unchanged.
        if (!randomFractions.empty())
            return ScriptedPlatform::random();
        // This branch bypasses the base class, so the inherited counter has to be raised here.
        ++randomCalls;
        return gen.generateDouble();
    }
    QRandomGenerator gen;
};

// Records the order of the calls: 'T' for the time of day mixed in, 'r' for a draw.
class ProtokollPlatform : public ScriptedPlatform {
public:
    double random() override
    {
        // Logged before the base class runs, so the letters stand in call order.
        folge += QLatin1Char('r');
        return ScriptedPlatform::random();
    }
    void randomize() override
    {
        folge += QLatin1Char('T');
        ScriptedPlatform::randomize();
    }
    // "Trr" means the time of day was mixed in once and two draws followed.
    QString folge;
};

// The fraction that makes Z(k) give exactly v.
inline double bruchFuer(int v, int k) { return (v + 0.5) / k; }
