// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "RechenAufgabe.h"

#include "Platform.h"
#include "RandomNumber.h"

#include <array>

// Turns a task-type key into a drawn arithmetic task. The key is looked up in one table, which
// yields its title and its generators; the generator picked from these indexes a second table,
// whose rule says how the two numbers are drawn and which field of the row stays empty. erzeuge
// then derives the shown texts and the expected answer from the two draws. The chosen row is
// passed by reference on this path, because bis200Mal changes it for the caller.
qint16 RechenAufgabe::gezeigteZweiteZahl() const
{
    return generator == Generator::bis200Geteilt ? zahlA : zahlB;
}

namespace {

using G = Generator;

struct Schluessel {
    const char16_t* key;
    const char16_t* titel;
    bool mitReihe;   // the title ends in the row
    QList<Generator> generatoren;
};

// The list is static and const, so the pointers finde returns into it stay valid after the call.
// Its order is also the order schluessel() reports.
const QList<Schluessel>& tabelle()
{
    static const QList<Schluessel> t = {
        {u"Multi1x1Typ2", u"Kleines Einmaleins, multiplizieren", false, {G::malTypB}},
        {u"Multi1x1Typ1", u"Kleines Einmaleins, multiplizieren", false, {G::malTypA}},
        {u"Multi1x1Gemischt", u"Kleines Einmaleins, multiplizieren", false, {G::malTypA, G::malTypB}},
        {u"Divi1x1Typ2", u"Kleines Einmaleins, dividieren", false, {G::geteiltTypB}},
        {u"Divi1x1Typ1", u"Kleines Einmaleins, dividieren", false, {G::geteiltTypA}},
        {u"Divi1x1Gemischt", u"Kleines Einmaleins, dividieren", false, {G::geteiltTypA, G::geteiltTypB}},
        {u"1x1AllesGemischt", u"Kleines Einmaleins, multiplizieren und dividieren", false,
         {G::malTypA, G::malTypB, G::geteiltTypA, G::geteiltTypB}},
        {u"Zehner1x1MultiTyp2", u"Multiplizieren mit Zehnerzahlen", false, {G::zehnerMalTypB}},
        {u"Zehner1x1MultiTyp1", u"Multiplizieren mit Zehnerzahlen", false, {G::zehnerMalTypA}},
        {u"Zehner1x1MultiGemischt", u"Multiplizieren mit Zehnerzahlen", false,
         {G::zehnerMalTypA, G::zehnerMalTypB}},
        {u"Zehner1x1DiviTyp2", u"Dividieren durch Zehnerzahlen", false, {G::zehnerGeteiltTypB}},
        {u"Zehner1x1DiviTyp1", u"Dividieren durch Zehnerzahlen", false, {G::zehnerGeteiltTypA}},
        {u"Zehner1x1DiviGemischt", u"Dividieren durch Zehnerzahlen", false,
         {G::zehnerGeteiltTypA, G::zehnerGeteiltTypB}},
        {u"Zehner1x1AllesGemischt", u"Multiplizieren mit und dividieren durch Zehnerzahlen", false,
         {G::zehnerMalTypA, G::zehnerMalTypB, G::zehnerGeteiltTypA, G::zehnerGeteiltTypB}},
        {u"ReiheMultiTyp2", u"Kleines Einmaleins, Multiplikation mit ", true, {G::reiheMalTypB}},
        {u"ReiheMultiTyp1", u"Kleines Einmaleins, Multiplikation mit ", true, {G::reiheMalTypA}},
        {u"ReiheMultiGemischt", u"Kleines Einmaleins, Multiplikation mit ", true,
         {G::reiheMalTypA, G::reiheMalTypB}},
        {u"ReiheDiviTyp2", u"Kleines Einmaleins, Division durch ", true, {G::reiheGeteiltTypB}},
        {u"ReiheDiviTyp1", u"Kleines Einmaleins, Division durch ", true, {G::reiheGeteiltTypA}},
        {u"ReiheDiviGemischt", u"Kleines Einmaleins, Division durch ", true,
         {G::reiheGeteiltTypA, G::reiheGeteiltTypB}},
        {u"ReiheAllesGemischt", u"Kleines Einmaleins, Multiplikation mit und Division durch ", true,
         {G::reiheMalTypA, G::reiheMalTypB, G::reiheGeteiltTypA, G::reiheGeteiltTypB}},
        {u"Bis10x20MultiTyp2", u"Multiplikation im ZR bis 200", false, {G::bis200Mal}},
        {u"Bis10x20DiviTyp2", u"Division im ZR bis 200", false, {G::bis200Geteilt}},
        {u"Bis10x20Gemischt", u"Multiplikation und Division im ZR bis 200", false,
         {G::bis200Mal, G::bis200Geteilt}},
    };
    return t;
}

// Compares the whole key, case included; callers must expect nullptr for a key that is not in the
// table.
const Schluessel* finde(const QString& aufgabenTyp)
{
    for (const Schluessel& s : tabelle())
        if (aufgabenTyp == QStringView(s.key))
            return &s;
    return nullptr;
}

// How a generator draws, in the worksheet generator's form: a number is
// faktor * (Z(k) + plus); k == 0 stands for the chosen row.
struct Ziehung {
    // randomNumber(k) gives 0 to k - 1, so {10, 1, 10} yields the tens from 10 to 100, {11, 0, 1}
    // yields 0 to 10 and {9, 11, 1} yields 11 to 19.
    qint32 k = 0, plus = 0, faktor = 1;
};
constexpr Ziehung reihe{0, 0, 1};

struct Regel {
    const char* name;
    bool division;
    AufgabenForm form;
    Ziehung erste;
    Ziehung zweite;
    // bis200Geteilt draws the divisor first and the quotient second.
    bool divisorZuerst = false;
};

// Indexed by the numeric value of Generator, so the entries must stand in exactly the order of the
// enum; a generator added or moved there has to be added or moved here too.
const std::array<Regel, 14>& regeln()
{
    using F = AufgabenForm;
    // The second draw starts at 1 or higher wherever it is not the row. That keeps divisors off
    // zero and gives "__*5 = 35" a single solution; the row generators depend on the caller
    // passing a row other than 0 for the same reason.
    static const std::array<Regel, 14> r = {{
        {"malTypA", false, F::TypA, {10, 1, 1}, {10, 1, 1}},
        {"malTypB", false, F::TypB, {11, 0, 1}, {10, 1, 1}},
        {"geteiltTypA", true, F::TypA, {11, 0, 1}, {10, 1, 1}},
        {"geteiltTypB", true, F::TypB, {11, 0, 1}, {10, 1, 1}},
        {"zehnerMalTypA", false, F::TypA, {11, 0, 1}, {10, 1, 10}},
        {"zehnerMalTypB", false, F::TypB, {11, 0, 1}, {10, 1, 10}},
        {"zehnerGeteiltTypA", true, F::TypA, {10, 0, 1}, {9, 1, 10}},
        {"zehnerGeteiltTypB", true, F::TypB, {11, 0, 1}, {10, 1, 10}},
        {"reiheMalTypA", false, F::TypA, {11, 0, 1}, reihe},
        {"reiheMalTypB", false, F::TypB, {11, 0, 1}, reihe},
        {"reiheGeteiltTypA", true, F::TypA, {11, 0, 1}, reihe},
        {"reiheGeteiltTypB", true, F::TypB, {11, 0, 1}, reihe},
        {"bis200Mal", false, F::TypB, {9, 1, 1}, {9, 11, 1}},
        {"bis200Geteilt", true, F::TypB, {10, 1, 1}, {10, 11, 1}, true},
    }};
    return r;
}

qint32 zieh(const Ziehung& z, qint16 einmaleinsReihe, Platform& platform)
{
    // The row is taken as it is and uses up no random number.
    if (z.k == 0)
        return einmaleinsReihe;
    return z.faktor * (randomNumber(z.k, platform) + z.plus);
}

QString zahl(qint32 n)
{
    return QString::number(n);
}

} // namespace

namespace RechnerAufgaben {

QStringList schluessel()
{
    QStringList l;
    for (const Schluessel& s : tabelle())
        l << QString::fromUtf16(s.key);
    return l;
}

bool istSchluessel(const QString& aufgabenTyp)
{
    return finde(aufgabenTyp) != nullptr;
}

QString titel(const QString& aufgabenTyp, qint16 einmaleinsReihe)
{
    const Schluessel* s = finde(aufgabenTyp);
    if (!s)
        return {};
    QString t = QString::fromUtf16(s->titel);
    // The titles of the row keys end in an open phrase, so row 7 gives "Kleines Einmaleins,
    // Division durch 7".
    if (s->mitReihe)
        t += zahl(einmaleinsReihe);
    return t;
}

QList<Generator> generatoren(const QString& aufgabenTyp)
{
    const Schluessel* s = finde(aufgabenTyp);
    return s ? s->generatoren : QList<Generator>{};
}

QString name(Generator g)
{
    return QLatin1String(regeln()[size_t(g)].name);
}

RechenAufgabe erzeuge(Generator g, qint16& einmaleinsReihe, Platform& platform)
{
    const Regel& regel = regeln()[size_t(g)];
    // Two separate statements fix the order of the draws; as arguments of one call their order
    // would be left to the compiler, and the same random sequence could give different tasks.
    const qint32 erste = zieh(regel.erste, einmaleinsReihe, platform);
    const qint32 zweite = zieh(regel.zweite, einmaleinsReihe, platform);

    RechenAufgabe a;
    a.generator = g;
    a.zahlA = qint16(erste);
    a.zahlB = qint16(zweite);
    a.aufgabenForm = regel.form;
    // The shown row: first number, second number, result.
    qint32 links = 0, mitte = 0, rechts = 0;
    // A division is built backwards from quotient and divisor, so it comes out without a
    // remainder.
    if (regel.division) {
        // bis200Geteilt with the draws 4 and 15 has divisor 4 and quotient 15, shown as 60:4. For
        // the other divisions the draws 7 and 5 mean quotient 7 and divisor 5, shown as 35:5.
        const qint32 quotient = regel.divisorZuerst ? zweite : erste;
        const qint32 divisor = regel.divisorZuerst ? erste : zweite;
        a.rechenzeichen = QStringLiteral(":");
        a.ergebnis = qint16(quotient);
        links = quotient * divisor;
        mitte = divisor;
        rechts = quotient;
    } else {
        a.rechenzeichen = QStringLiteral("*");
        // The largest product of the rules that draw both numbers is 10 * 100 = 1000, well within
        // 16 bits.
        a.ergebnis = qint16(erste * zweite);
        links = erste;
        mitte = zweite;
        rechts = erste * zweite;
    }
    a.zahl2 = zahl(mitte);
    // The missing field's string is left empty, and its number goes into loesung. With the draws 7
    // and 5, malTypA gives "__*5 = 35" with loesung 7, while geteiltTypA gives "__:5 = 7" with
    // loesung 35, although ergebnis is 7 there.
    if (a.aufgabenForm == AufgabenForm::TypA) {
        a.loesung = qint16(links);
        a.lsg = zahl(rechts);
        a.protokollText = QStringLiteral("__") + a.rechenzeichen + a.zahl2 + QStringLiteral(" = ") + a.lsg;
    } else {
        a.loesung = qint16(rechts);
        a.zahl1 = zahl(links);
        a.protokollText = a.zahl1 + a.rechenzeichen + a.zahl2 + QStringLiteral(" = __");
    }
    // The help splits the second factor into tens and units through the row.
    if (g == Generator::bis200Mal)
        einmaleinsReihe = a.zahlB;
    return a;
}

std::optional<RechenAufgabe> neueRechenaufgabe(const QString& aufgabenTyp, qint16& einmaleinsReihe,
                                               Platform& platform)
{
    // The lookup comes before randomize, so an unknown key leaves the random source and the row
    // untouched.
    const QList<Generator> g = generatoren(aufgabenTyp);
    if (g.isEmpty())
        return std::nullopt;
    platform.randomize();
    // A key with a single generator skips this draw, so its first random number already goes into
    // the task.
    const qint32 wahl = g.size() > 1 ? randomNumber(qint32(g.size()), platform) : 0;
    return erzeuge(g[wahl], einmaleinsReihe, platform);
}

} // namespace RechnerAufgaben
