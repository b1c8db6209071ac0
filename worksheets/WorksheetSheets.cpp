// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "WorksheetSheets.h"

#include "Platform.h"
#include "TypedNumbers.h"
#include "WrittenSheets.h"

#include <algorithm>

namespace {

// Lets the catalogue table hold indents as plain counts; a count of 0 gives an empty string.
QString blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

// One catalogue row in literal form. The table fills it by position, so inserting or moving a
// field means changing every row. baueKatalog turns it into a BlattEintrag.
struct Zeile {
    const char16_t* menue;
    const char16_t* untermenue;
    const char16_t* objectName;
    const char16_t* caption;
    // The key that joins this table to the drawing rules in WorksheetTasks.cpp, which compare
    // against the same strings. Changing it in one place only would leave the type without a rule.
    const char16_t* blattTyp;
    // Empty for "1x1ausw" alone, where blattFelder builds the heading from the chosen row.
    const char16_t* ueberschrift;
    BlattLayout layout;
    // For the three-block layout proBlock decides how many tasks are drawn, and a value of 12 also
    // makes schreibeBlock add two empty lines.
    int proBlock, bloecke;
    int einzugUeberschrift, einzugAufgabe;
    // Minimum widths, not limits: a number with more digits pushes the rest of its row to the
    // right.
    int breite1, breite2, breite3;
    const char16_t* rechenzeichen;
    int einzugLoesungen, abstandLoesungen;
    // Number of underscores. It equals breite1 + 3 for the sign with its blanks + breite2, so
    // schrMulti_2 has 4 + 3 + 2 = 9. Change it together with those widths.
    int rechenstrich;
};

constexpr auto Drei = BlattLayout::DreiBloecke;
constexpr auto SchrMulti = BlattLayout::SchriftlicheMultiplikation;
constexpr auto SchrDivi = BlattLayout::SchriftlicheDivision;

// clang-format off
const Zeile katalogZeilen[] = {
    {u"HMmulti", u"", u"UM1x1", u"1x1 bis 10x10", u"1x1", u"Übungen zum 1x1",
     Drei, 15, 3, 21, 4, 2, 2, 3, u" * ", 2, 2, 0},
    {u"HMmulti", u"", u"UM1x1_2", u"1x1 bis 20x20", u"1x1_2", u"Übungen zum Großen 1x1",
     Drei, 15, 3, 18, 4, 2, 2, 3, u" * ", 1, 1, 0},
    {u"HMmulti", u"", u"UMausw", u"1x1-Reihe auswählen", u"1x1ausw", u"",
     Drei, 15, 3, 18, 4, 2, 2, 3, u" * ", 2, 1, 0},
    {u"HMmulti", u"", u"UM10er", u"10er 1x1 (8 * 60)", u"10er1x1", u"Übungen zum Zehnereinmaleins",
     Drei, 15, 3, 15, 3, 2, 3, 4, u" * ", 2, 1, 0},
    {u"HMmulti", u"", u"UM10er2", u"10er 1x1 (80 * 60)", u"10er1x1_2", u"Übungen zum Zehnereinmaleins",
     Drei, 12, 3, 15, 3, 2, 2, 4, u" * ", 2, 1, 0},
    {u"HMmulti", u"", u"UM100er", u"100er 1x1 (8 * 600)", u"100er1x1", u"Übungen zum Hundertereinmaleins",
     Drei, 12, 3, 15, 3, 1, 3, 4, u" * ", 2, 1, 0},
    {u"HMmulti", u"UMschrMulti", u"UUMeinst", u"... mit einstelligen Zahlen", u"schrMulti_1",
     u"Übungen zur schriftlichen Multiplikation",
     SchrMulti, 4, 4, 10, 5, 4, 1, 0, u" * ", 6, 5, 8},
    {u"HMmulti", u"UMschrMulti", u"UUMzweist", u"... mit zweistelligen Zahlen", u"schrMulti_2",
     u"Übungen zur schriftlichen Multiplikation",
     SchrMulti, 4, 4, 10, 5, 4, 2, 0, u" * ", 6, 5, 9},
    {u"HMmulti", u"UMschrMulti", u"UUMdreist", u"... mit dreistelligen Zahlen", u"schrMulti_3",
     u"Übungen zur schriftlichen Multiplikation",
     SchrMulti, 4, 4, 10, 4, 4, 3, 0, u" * ", 6, 5, 10},
    {u"HMdivi", u"", u"UMdivi100", u"ZR bis 100", u"divi100", u"Übungen zur Division",
     Drei, 15, 3, 18, 4, 3, 2, 2, u" : ", 2, 2, 0},
    {u"HMdivi", u"", u"UMdivi200", u"ZR bis 200", u"divi200", u"Übungen zur Division",
     Drei, 12, 3, 18, 4, 3, 2, 2, u" : ", 2, 2, 0},
    {u"HMdivi", u"", u"UMdivityp1", u"Typ 480 :   6 = __", u"diviTyp1", u"Übungen zur Division",
     Drei, 12, 3, 18, 4, 4, 2, 2, u" : ", 2, 2, 0},
    {u"HMdivi", u"", u"UMdivityp2", u"Typ 480 : 60 = __", u"diviTyp2", u"Übungen zur Division",
     Drei, 12, 3, 18, 3, 4, 3, 2, u" : ", 2, 2, 0},
    {u"HMdivi", u"", u"UMdivityp3", u"Typ 4800 : 60 = __", u"diviTyp3", u"Übungen zur Division",
     Drei, 12, 3, 18, 3, 4, 3, 2, u" : ", 2, 1, 0},
    // The entry for 4800 : 600 has always carried the key "diviTyp6".
    {u"HMdivi", u"", u"UMdivityp4", u"Typ 4800 : 600 = __", u"diviTyp6", u"Übungen zur Division",
     Drei, 12, 3, 18, 3, 4, 3, 2, u" : ", 2, 1, 0},
    {u"HMdivi", u"UMschrDivi", u"UUMschrDivi_1", u"... mit einstelligem Divisor", u"schrDivi_1",
     u"Übungen zur schriftlichen Division",
     SchrDivi, 6, 2, 11, 4, 4, 1, 0, u" : ", 15, 2, 0},
    {u"HMdivi", u"UMschrDivi", u"UUMschrDivi_2", u"... mit zweistelligem Divisor", u"schrDivi_2",
     u"Übungen zur schriftlichen Division",
     SchrDivi, 6, 2, 11, 2, 5, 2, 0, u" : ", 15, 2, 0},
};
// clang-format on

QList<BlattEintrag> baueKatalog()
{
    QList<BlattEintrag> katalog;
    // Keeps the table order, which is the menu order that the header promises.
    for (const Zeile& z : katalogZeilen) {
        BlattEintrag e;
        e.menueName = QString::fromUtf16(z.menue);
        e.untermenueName = QString::fromUtf16(z.untermenue);
        e.objectName = QString::fromUtf16(z.objectName);
        e.caption = QString::fromUtf16(z.caption);
        e.layout = z.layout;
        e.aufgabenProBlock = z.proBlock;
        e.bloecke = z.bloecke;
        BlattFelder& f = e.felder;
        f.blattTyp = QString::fromUtf16(z.blattTyp);
        f.ueberschrift = QString::fromUtf16(z.ueberschrift);
        // Counts become ready-made strings here, so the functions that write the sheets only have
        // to join text.
        f.einzugUeberschrift = blanks(z.einzugUeberschrift);
        f.rechenzeichen = QString::fromUtf16(z.rechenzeichen);
        f.einzugAufgabe = blanks(z.einzugAufgabe);
        f.breite1 = z.breite1;
        f.breite2 = z.breite2;
        f.breite3 = z.breite3;
        f.einzugLoesungen = blanks(z.einzugLoesungen);
        f.abstandLoesungen = blanks(z.abstandLoesungen);
        f.rechenstrich = QString(z.rechenstrich, QLatin1Char('_'));
        katalog.append(e);
    }
    return katalog;
}

} // namespace

// Built on the first call and kept until the program ends, so the pointers that blattEintrag
// returns into this list stay valid.
const QList<BlattEintrag>& blattKatalog()
{
    static const QList<BlattEintrag> katalog = baueKatalog();
    return katalog;
}

const QList<BlattMenue>& blattMenues()
{
    // Each submenu stands after the menu named in its elternName, so a caller that creates the
    // menus in this order already has the parent.
    static const QList<BlattMenue> menues = {
        {QStringLiteral("HMmulti"), QStringLiteral("Multiplizieren"), QString()},
        {QStringLiteral("UMschrMulti"), QStringLiteral("schriftl. Multiplikation ..."),
         QStringLiteral("HMmulti")},
        {QStringLiteral("HMdivi"), QStringLiteral("Dividieren"), QString()},
        {QStringLiteral("UMschrDivi"), QStringLiteral("schriftl. Division ..."),
         QStringLiteral("HMdivi")},
    };
    return menues;
}

// A linear search is enough for seventeen entries. The result points into the shared catalogue and
// is not owned by the caller.
const BlattEintrag* blattEintrag(const QString& blattTyp)
{
    if (blattTyp.isEmpty())
        return nullptr;
    for (const BlattEintrag& e : blattKatalog()) {
        if (e.felder.blattTyp == blattTyp)
            return &e;
    }
    return nullptr;
}

QString reihenUeberschrift(qint16 blattReihe)
{
    return QStringLiteral("Übungen zur ") + QString::number(blattReihe) + QStringLiteral("er - Reihe");
}

BlattFelder blattFelder(const QString& blattTyp, qint16 blattReihe)
{
    const BlattEintrag* e = blattEintrag(blattTyp);
    if (!e)
        return {};
    // Works on a copy, so filling in the row leaves the catalogue entry as it was.
    BlattFelder f = e->felder;
    // For the other types blattReihe stays 0 whatever was passed, so two field sets of the same
    // type compare equal.
    if (blattTyp == u"1x1ausw") {
        f.blattReihe = blattReihe;
        f.ueberschrift = reihenUeberschrift(blattReihe);
    }
    return f;
}

QString namensUeberschriftFuer(const QString& kindName)
{
    return QStringLiteral("Übungen für ") + kindName;
}

QString blattUeberschriftText(const BlattFelder& felder, const QString& kindName,
                              const QString& namensUeberschrift)
{
    // The name alone decides. With a name given, namensUeberschrift is used even if it is empty.
    return kindName.isEmpty() ? felder.ueberschrift : namensUeberschrift;
}

ReihenEingabe leseBlattReihe(const QString& antwort, qint16* reihe)
{
    if (antwort.isEmpty())
        return ReihenEingabe::Leer;
    const double wert = parseNumber(antwort);
    // Tested before rounding, so 1.9 and 99.2 are refused although they would round to 2 and 99.
    if (wert < 2.0 || wert > 99.0)
        return ReihenEingabe::Ausserhalb;
    // reihe may be null when the caller only wants to know whether the answer is valid.
    if (reihe)
        *reihe = qint16(roundHalfEven(wert));
    return ReihenEingabe::Gueltig;
}

// --- text elements ------------------------------------------------------------------

QString zahlInBreite(qint32 zahl, int breite)
{
    return QString::number(zahl).rightJustified(breite, QLatin1Char(' '));
}

QString trennlinie()
{
    return QStringLiteral("  ") + QString(59, QLatin1Char('_'));
}

// werte is taken by value, so sorting leaves the caller's list alone. Sorted values do not show
// which task they belong to. With two blanks as indent and as spacing, 12, 6, 12 becomes "  6  12
// 12".
QString loesungszeile(QList<qint32> werte, const BlattFelder& felder)
{
    std::sort(werte.begin(), werte.end());
    QStringList texte;
    texte.reserve(werte.size());
    for (qint32 w : werte)
        texte << QString::number(w);
    return felder.einzugLoesungen + texte.join(felder.abstandLoesungen);
}

// For "1x1" the task 7 * 8 becomes "     7 *  8 = ____": 4 + 2 + 3 + 2 + 3 + 4 = 18 characters.
// Three of them make a row of 54, shorter than the 61 characters of the separator.
QString ergebnisAufgabe(const Aufgabe& aufgabe, const BlattFelder& felder)
{
    return felder.einzugAufgabe + zahlInBreite(aufgabe.erste, felder.breite1) + felder.rechenzeichen
        + zahlInBreite(aufgabe.zweite, felder.breite2) + QStringLiteral(" = ") + antwortLuecke();
}

// The first number is left out here, so the result has to be printed, and breite3 comes into use.
// For "1x1" the task 7 * 8 becomes "    ____ *  8 =  56".
QString lueckenAufgabe(const Aufgabe& aufgabe, const BlattFelder& felder)
{
    return felder.einzugAufgabe + antwortLuecke() + felder.rechenzeichen
        + zahlInBreite(aufgabe.zweite, felder.breite2) + QStringLiteral(" = ")
        + zahlInBreite(aufgabe.ergebnis, felder.breite3);
}

// --- the three-block sheet ------------------------------------------------------------

namespace {

// Selects both the form of the task and the value that goes into the solutions line; the two must
// always match.
enum class Gefragt { Ergebnis, ErsteZahl };

// Rows of three tasks, one empty line between rows, two more after the last
// row of a 12-task block; then separator, empty line, solutions, separator.
void schreibeBlock(QStringList& zeilen, const BlattFelder& felder, const Aufgabenblock& block,
                   Gefragt gefragt)
{
    QList<qint32> werte;
    QString zeile;
    for (int i = 0; i < block.size(); ++i) {
        const Aufgabe& a = block[i];
        if (gefragt == Gefragt::Ergebnis) {
            zeile += ergebnisAufgabe(a, felder);
            werte << a.ergebnis;
        } else {
            zeile += lueckenAufgabe(a, felder);
            werte << a.erste;
        }
        // A row ends after every third task and also at the last one, so a block whose size is not
        // a multiple of three loses nothing.
        if (i % 3 == 2 || i == block.size() - 1) {
            // At the end of the first row i is at most 2, so no empty line precedes it; later rows
            // end at 5, 8 and so on and get one.
            if (i >= 3)
                zeilen << QString();
            zeilen << zeile;
            zeile.clear();
        }
    }
    // Brings both block sizes to the same height: 15 tasks take 5 rows + 4 empty lines = 9 lines,
    // 12 tasks take 4 + 3 + 2 = 9.
    if (block.size() == 12)
        zeilen << QString() << QString();
    zeilen << trennlinie() << QString() << loesungszeile(werte, felder) << trennlinie();
}

} // namespace

QString schreibeDreiBlockBlatt(const BlattFelder& felder, const QString& ueberschriftText,
                               const Aufgabenblock& block1, const Aufgabenblock& block2,
                               const Aufgabenblock& block3)
{
    QStringList zeilen;
    // With 15 or 12 tasks per block the sheet has 46 lines: 3 here, three blocks of 9 + 4, and
    // twice 2 empty lines between blocks.
    zeilen << felder.einzugUeberschrift + ueberschriftText << QString() << QString();
    schreibeBlock(zeilen, felder, block1, Gefragt::Ergebnis);
    zeilen << QString() << QString();
    schreibeBlock(zeilen, felder, block2, Gefragt::Ergebnis);
    zeilen << QString() << QString();
    // Only this block asks for the first number, so it has to come from zieheLueckenaufgaben.
    schreibeBlock(zeilen, felder, block3, Gefragt::ErsteZahl);
    // The closing separator is the last line, without a line end.
    return zeilen.join(zeilenende());
}

// The key in felder selects the catalogue entry, and with it the layout and block size. The two
// written layouts are handed over complete, including the platform; the three-block layout draws
// its tasks here and passes them to schreibeDreiBlockBlatt.
QString baueAufgabenblatt(const BlattFelder& felder, const QString& kindName,
                          const QString& namensUeberschrift, Platform& platform)
{
    const BlattEintrag* e = blattEintrag(felder.blattTyp);
    // Leaves before anything is drawn, so an unknown key does not use up random numbers.
    if (!e)
        return QString();
    const QString text = blattUeberschriftText(felder, kindName, namensUeberschrift);
    // Without a default branch, compilers can warn when a new BlattLayout value is not handled.
    switch (e->layout) {
    case BlattLayout::SchriftlicheMultiplikation:
        return baueSchriftlicheMultiplikation(felder, text, platform);
    case BlattLayout::SchriftlicheDivision:
        return baueSchriftlicheDivision(felder, text, platform);
    case BlattLayout::DreiBloecke:
        break;
    }
    const int n = e->aufgabenProBlock;
    // Drawn in separate statements on purpose: C++ does not fix the order in which function
    // arguments are evaluated, and the order of the blocks decides which random numbers each one
    // gets.
    const Aufgabenblock b1 = zieheAufgaben(felder.blattTyp, felder.blattReihe, n, platform);
    const Aufgabenblock b2 = zieheAufgaben(felder.blattTyp, felder.blattReihe, n, platform);
    const Aufgabenblock b3 = zieheLueckenaufgaben(felder.blattTyp, felder.blattReihe, n, platform);
    return schreibeDreiBlockBlatt(felder, text, b1, b2, b3);
}

QString baueAufgabenblatt(const QString& blattTyp, qint16 blattReihe, const QString& kindName,
                          const QString& namensUeberschrift, Platform& platform)
{
    // An unknown blattTyp needs no check here: blattFelder then returns empty fields, and the
    // overload above answers an empty key with a null QString.
    return baueAufgabenblatt(blattFelder(blattTyp, blattReihe), kindName, namensUeberschrift,
                             platform);
}
