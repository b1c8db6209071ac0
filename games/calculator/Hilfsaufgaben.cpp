// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "Hilfsaufgaben.h"

#include "TypedNumbers.h"

namespace {

// Builds the help tasks for one calculator task and judges what is typed into them. The
// constructor has layoutFuer choose a layout from the task's generator, then fills the rows
// through setze, where an empty text turns a field into the entry box. Later pruefe reads an entry
// and compares it with the number erwartet works out again from the same task and layout. The
// filled rows and the expected numbers are therefore two halves of one table, and a change to a
// layout's rows has to be made in both.
QString zahl(qint32 n)
{
    return QString::number(n);
}

const QString mal = QStringLiteral("*");
const QString geteilt = QStringLiteral(":");
const QString leer;

} // namespace

Hilfsaufgaben::Hilfsaufgaben(const RechenAufgabe& aufgabe)
    : m_aufgabe(aufgabe)
    , m_layout(layoutFuer(aufgabe))
{
    const qint32 a = aufgabe.zahlA;
    const qint32 b = aufgabe.zahlB;
    const qint32 c = a * b;   // the product of a multiplication
    // A division is stored as quotient and divisor, so 56 : 8 has zahlA 7 and zahlB 8, and the
    // dividend is multiplied out here. GeteiltZerlegung reads the pair differently, see there.
    const qint32 q = aufgabe.zahlA;
    const qint32 D = q * b;   // the dividend of a division
    const qint32 t = b / 10;
    using L = HilfeLayout;
    switch (m_layout) {
    case L::ReihentabelleA:
    case L::ReihentabelleB:
        for (int i = 0; i < zeilenAnzahl; ++i) {
            if (m_layout == L::ReihentabelleA)
                setze(i, leer, mal, zahl(b), zahl(i * b));
            else
                setze(i, zahl(i), mal, zahl(b), leer);
        }
        // Entering the answer in this row completes the help. The range check keeps a first factor
        // above 10 from indexing past the eleven rows.
        m_aufgabenZeile = a;
        if (a >= 0 && a < zeilenAnzahl)
            m_zeilen[size_t(a)].grau = true;
        break;
    case L::ZehnerA:
        // For 6 * 40 the rows read [ ] * 4 = 24 and [ ] * 40 = 240, and the answer to both is 6. c
        // / 10 equals a * t only because b is a multiple of ten.
        setze(4, leer, mal, zahl(t), zahl(c / 10));
        setze(5, leer, mal, zahl(b), zahl(c));
        m_fokusZeile = 4;
        break;
    case L::ZehnerB:
        setze(4, zahl(a), mal, zahl(t), leer);
        setze(5, zahl(a), mal, zahl(b), leer);
        m_fokusZeile = 4;
        break;
    case L::GeteiltA:
        // For 56 : 8 the child first works out 7 * 8 = [ ] and then puts the same 56 into [ ] : 8
        // = 7.
        setze(4, dreistellig(q), mal, dreistellig(b), leer);
        setze(5, leer, geteilt, dreistellig(b), dreistellig(q));
        m_fokusZeile = 4;
        break;
    case L::GeteiltB:
        setze(4, leer, mal, zahl(b), zahl(D));
        setze(5, zahl(D), geteilt, zahl(b), leer);
        m_fokusZeile = 4;
        break;
    case L::ZehnerGeteiltA:
        // For 240 : 40 = 6 the rows are 6 * 4 = [24], 6 * 40 = [240] and [240] : 40 = 6. The help
        // starts one row higher than in the two-row layouts, so the focus starts on row 3.
        setze(3, zahl(q), mal, zahl(t), leer);
        setze(4, zahl(q), mal, zahl(b), leer);
        setze(5, leer, geteilt, zahl(b), zahl(q));
        m_fokusZeile = 3;
        break;
    case L::ZehnerGeteiltB:
        setze(3, leer, mal, zahl(t), zahl(q * t));
        setze(4, leer, mal, zahl(b), zahl(D));
        setze(5, zahl(D), geteilt, zahl(b), leer);
        m_fokusZeile = 3;
        break;
    case L::ZehnerEinerZerlegung: {
        const qint32 r = b;   // the row, which the generator also wrote into einmaleinsReihe
        // With a = 7 and r = 14 the rows are 7 * 10, 7 * 4 and 7 * 14; the first two results, 70
        // and 28, add up to the last, 98.
        setze(3, zahl(a), mal, zahl(r / 10 * 10), leer);
        setze(4, zahl(a), mal, zahl(r % 10), leer);
        setze(5, zahl(a), mal, zahl(r), leer);
        m_fokusZeile = 3;
        break;
    }
    case L::GeteiltZerlegung: {
        // Here zahlA is the divisor and zahlB the quotient. With d = 7 and z = 14 the rows are 70
        // : 7, 28 : 7 and 98 : 7, with the results 10, 4 and 14.
        const qint32 d = aufgabe.zahlA;
        const qint32 z = aufgabe.zahlB;
        setze(3, dreistellig(10 * d), geteilt, zahl(d), leer);
        setze(4, dreistellig(d * (z - 10)), geteilt, zahl(d), leer);
        setze(5, zahl(d * z), geteilt, zahl(d), leer);
        m_fokusZeile = 3;
        break;
    }
    }
}

// Depends on the generator alone, except for reiheMalTypB, where the row decides too. It is static
// and runs in the initialiser list, before any row is filled.
HilfeLayout Hilfsaufgaben::layoutFuer(const RechenAufgabe& aufgabe)
{
    using G = Generator;
    using L = HilfeLayout;
    switch (aufgabe.generator) {
    case G::malTypA:
    case G::reiheMalTypA:
        return L::ReihentabelleA;
    case G::malTypB:
        return L::ReihentabelleB;
    case G::reiheMalTypB:
        // The table multiplies only by 0 to 10. A row above 10, such as 14, is split into tens and
        // ones instead; 10 itself still gets the table.
        return aufgabe.zahlB > 10 ? L::ZehnerEinerZerlegung : L::ReihentabelleB;
    case G::bis200Mal:
        return L::ZehnerEinerZerlegung;
    case G::zehnerMalTypA:
        return L::ZehnerA;
    case G::zehnerMalTypB:
        return L::ZehnerB;
    case G::geteiltTypA:
    case G::reiheGeteiltTypA:
        return L::GeteiltA;
    case G::geteiltTypB:
    case G::reiheGeteiltTypB:
        return L::GeteiltB;
    case G::zehnerGeteiltTypA:
        return L::ZehnerGeteiltA;
    case G::zehnerGeteiltTypB:
        return L::ZehnerGeteiltB;
    case G::bis200Geteilt:
        return L::GeteiltZerlegung;
    }
    return L::ReihentabelleB;
}

bool Hilfsaufgaben::istReihentabelle() const
{
    return m_layout == HilfeLayout::ReihentabelleA || m_layout == HilfeLayout::ReihentabelleB;
}

QString Hilfsaufgaben::infoZeile() const
{
    using L = HilfeLayout;
    switch (m_layout) {
    case L::ReihentabelleA:
    case L::ReihentabelleB:
        return QStringLiteral("Welche Aufgabe kannst du lösen? Klicke auf das Lösungsfeld.");
    case L::ZehnerA:
    case L::ZehnerB:
        return QStringLiteral("Löse zuerst die Hilfsaufgabe.");
    case L::GeteiltA:
    case L::GeteiltB:
        return QStringLiteral("Löse die Geteiltaufgabe als Malaufgabe.");
    case L::ZehnerGeteiltA:
    case L::ZehnerGeteiltB:
        return QStringLiteral("Löse die Geteiltaufgabe als Malaufgabe. Die Hilfsaufgaben helfen dir dabei.");
    case L::ZehnerEinerZerlegung:
    case L::GeteiltZerlegung:
        return QStringLiteral("Löse zuerst die Hilfsaufgaben.");
    }
    return {};
}

bool Hilfsaufgaben::fokusAufLsg() const
{
    // The test for -1 has to come first, since the row tables set no focus row and -1 cast to
    // size_t would index far outside the array.
    return m_fokusZeile >= 0 && m_zeilen[size_t(m_fokusZeile)].lsgEingabe;
}

int Hilfsaufgaben::naechsteZeile(int zeile) const
{
    if (istReihentabelle())
        return -1;
    // Only the rows given to setze are visible, so the search ends at row 5 and returns -1 after
    // it.
    for (int i = zeile + 1; i < zeilenAnzahl; ++i)
        if (m_zeilen[size_t(i)].sichtbar)
            return i;
    return -1;
}

QString Hilfsaufgaben::dreistellig(qint32 n)
{
    // Pads with spaces on the left, so 7 becomes two spaces and 7. A longer number is not cut.
    return QStringLiteral("%1").arg(n, 3);
}

void Hilfsaufgaben::setze(int zeile, const QString& zahl1, const QString& zeichen, const QString& zahl2,
                          const QString& lsg)
{
    HilfeZeile& z = m_zeilen[size_t(zeile)];
    z.sichtbar = true;
    z.zahl1 = zahl1;
    // Whether a field is a box follows from its text alone. The constructor passes exactly one
    // empty text per row, so every visible row has one box, which is why erwartet can return a
    // single number.
    z.zahl1Eingabe = zahl1.isEmpty();
    z.zeichen = zeichen;
    z.zahl2 = zahl2;
    z.lsg = lsg;
    z.lsgEingabe = lsg.isEmpty();
}

// The number expected in row zeile; zeileGilt is false for a row without a
// box, fertig tells whether that row completes the help.
qint32 Hilfsaufgaben::erwartet(int zeile, bool* zeileGilt, bool* fertig) const
{
    const qint32 a = m_aufgabe.zahlA;
    const qint32 b = m_aufgabe.zahlB;
    const qint32 q = m_aufgabe.zahlA;
    const qint32 D = q * b;
    const qint32 t = b / 10;
    *zeileGilt = zeile >= 0 && zeile < zeilenAnzahl && m_zeilen[size_t(zeile)].sichtbar;
    *fertig = istReihentabelle() ? zeile == m_aufgabenZeile : zeile == 5;
    // The 0 is only a filler; pruefe must look at zeileGilt before comparing with it.
    if (!*zeileGilt)
        return 0;
    using L = HilfeLayout;
    switch (m_layout) {
    case L::ReihentabelleA:
        return zeile;
    case L::ReihentabelleB:
        return zeile * b;
    case L::ZehnerA:
        return a;
    case L::ZehnerB:
        return zeile == 4 ? a * t : a * b;
    case L::GeteiltA:
        return D;
    case L::GeteiltB:
        return q;
    case L::ZehnerGeteiltA:
        return zeile == 3 ? q * t : D;
    case L::ZehnerGeteiltB:
        return q;
    case L::ZehnerEinerZerlegung:
        // For 7 * 14 this gives 70 in row 3, 28 in row 4 and 98 in row 5.
        return zeile == 3 ? (b / 10 * 10) * a : zeile == 4 ? (b % 10) * a : a * b;
    case L::GeteiltZerlegung: {
        const qint32 z = m_aufgabe.zahlB;
        return zeile == 3 ? 10 : zeile == 4 ? z - 10 : z;
    }
    }
    return 0;
}

// Names the rows whose entry is put back into the box padded to three characters.
bool Hilfsaufgaben::schreibtZurueck(int zeile) const
{
    using L = HilfeLayout;
    return (m_layout == L::GeteiltB && zeile == 4) || (m_layout == L::GeteiltA && zeile == 5)
        || (m_layout == L::GeteiltZerlegung && zeile == 4);
}

HilfePruefung Hilfsaufgaben::pruefe(int zeile, const QString& text) const
{
    HilfePruefung p;
    p.eingabe = text;
    bool zeileGilt = false;
    bool fertig = false;
    const qint32 soll = erwartet(zeile, &zeileGilt, &fertig);
    // A number beyond 16 bits is no answer of any task: it is wrong, never
    // read as 0 by accident.
    bool imBereich = false;
    const qint16 ist = parseInt16(text, &imBereich);
    // Comes before the judgement, so a wrong number is padded as well, while a text that gave no
    // number in range stays as typed.
    if (imBereich && schreibtZurueck(zeile))
        p.eingabe = dreistellig(ist);
    // All three conditions count: without zeileGilt a 0 typed for a row without a box would match
    // the filler from erwartet.
    if (zeileGilt && imBereich && ist == soll) {
        p.urteil = fertig ? HilfeUrteil::RichtigFertig : HilfeUrteil::RichtigZwischen;
        return p;
    }
    p.urteil = HilfeUrteil::Falsch;
    // Row 5 of the two decompositions is the sum of rows 3 and 4, as in 70 + 28 = 98 or 10 + 4 =
    // 14, so a mistake there gets a hint to add instead of the general message.
    const bool addieren = zeile == 5
        && (m_layout == HilfeLayout::ZehnerEinerZerlegung || m_layout == HilfeLayout::GeteiltZerlegung);
    if (istReihentabelle())
        p.falschMeldung = QStringLiteral(
            "Das war leider falsch. Versuche es noch einmal, oder nimm eine andere Hilfsaufgabe!");
    else if (addieren)
        p.falschMeldung = QStringLiteral("Du musst die Ergebnisse der beiden Hilfsaufgaben addieren!");
    else
        p.falschMeldung = QStringLiteral("Das war leider falsch. Versuche es noch einmal!");
    return p;
}
