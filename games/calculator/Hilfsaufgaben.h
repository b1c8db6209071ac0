// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "RechenAufgabe.h"

#include <QString>
#include <array>

// The help tasks that open after a wrong answer, without any widget: which
// layout a task gets, what its eleven rows show, and how an entry in one of
// its boxes is judged.

enum class HilfeLayout {
    ReihentabelleA,         // [ ] * b = i·b for every row i
    ReihentabelleB,         // i * b = [ ] for every row i
    ZehnerA,                // tens help A
    ZehnerB,                // tens help B
    GeteiltA,               // division help A
    GeteiltB,               // division help B
    ZehnerGeteiltA,         // tens division help A
    ZehnerGeteiltB,         // tens division help B
    ZehnerEinerZerlegung,   // a * T, a * U, a * r
    GeteiltZerlegung,       // 10d : d, d(z-10) : d, dz : d
};

// One row of the help panel: first number, sign, second number, "=", result.
// An editable field has an empty text.
struct HilfeZeile {
    bool sichtbar = false;
    QString zahl1;
    bool zahl1Eingabe = false;
    QString zeichen;
    QString zahl2;
    QString lsg;
    bool lsgEingabe = false;
    bool grau = false;   // the row that equals the task, in the row tables
};

enum class HilfeUrteil {
    RichtigFertig,      // the entry completes the help
    RichtigZwischen,    // a right entry on the way
    Falsch,
};

struct HilfePruefung {
    HilfeUrteil urteil = HilfeUrteil::Falsch;
    // The box's text after the check: the entry as read, right-aligned in
    // three characters, where the layout writes it back; else the entry.
    QString eingabe;
    // The info line for a wrong entry.
    QString falschMeldung;
};

class Hilfsaufgaben {
public:
    static constexpr int zeilenAnzahl = 11;

    // The help for a task, built empty.
    explicit Hilfsaufgaben(const RechenAufgabe& aufgabe);

    static HilfeLayout layoutFuer(const RechenAufgabe& aufgabe);

    HilfeLayout layout() const { return m_layout; }
    bool istReihentabelle() const;
    QString infoZeile() const;
    const std::array<HilfeZeile, zeilenAnzahl>& zeilen() const { return m_zeilen; }
    // The row that equals the task in the row tables (-1 in the others).
    int aufgabenZeile() const { return m_aufgabenZeile; }
    // Where the focus goes when the layout opens: row and box (-1: nowhere).
    int fokusZeile() const { return m_fokusZeile; }
    bool fokusAufLsg() const;
    // The separator line between rows 4 and 5.
    bool trennlinie() const { return !istReihentabelle(); }
    // After a right intermediate entry in row i: the next row with a box
    // (-1 in the row tables, where the child chooses).
    int naechsteZeile(int zeile) const;

    // Enter in the editable box of row zeile with its text.
    HilfePruefung pruefe(int zeile, const QString& text) const;

    // n right-aligned in three characters.
    static QString dreistellig(qint32 n);

private:
    void setze(int zeile, const QString& zahl1, const QString& zeichen, const QString& zahl2,
               const QString& lsg);
    qint32 erwartet(int zeile, bool* zeileGilt, bool* fertig) const;
    bool schreibtZurueck(int zeile) const;

    RechenAufgabe m_aufgabe;
    HilfeLayout m_layout;
    std::array<HilfeZeile, zeilenAnzahl> m_zeilen{};
    int m_aufgabenZeile = -1;
    int m_fokusZeile = -1;
};
