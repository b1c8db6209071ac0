// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "WorksheetTasks.h"

#include <QList>
#include <QString>
#include <QtGlobal>

class Platform;

// The worksheet catalogue (the seventeen task types of the FIXO! menus) and
// the text of the sheets, without any widget.

enum class BlattLayout {
    DreiBloecke,                 // three blocks, the third with the first numbers asked
    SchriftlicheMultiplikation,  // four blocks of four written multiplications
    SchriftlicheDivision,        // two blocks of six written divisions
};

// The layout state that a menu entry sets in the worksheet window, all at once.
// Indents and spacings are strings of blanks, widths are character counts
// (0 where the layout does not use the width).
struct BlattFelder {
    QString blattTyp;            // key of the type; empty: no type chosen
    QString ueberschrift;        // heading of the sheet
    QString einzugUeberschrift;  // written before the heading
    QString rechenzeichen;       // " * " or " : "
    QString einzugAufgabe;       // written before every task
    int breite1 = 0;             // width of the first number
    int breite2 = 0;             // width of the second number
    int breite3 = 0;             // width of the result
    QString einzugLoesungen;     // before the first number of a solutions line
    QString abstandLoesungen;    // between two numbers of a solutions line
    QString rechenstrich;        // underline of a written multiplication, else empty
    qint16 blattReihe = 0;       // the row of "1x1ausw" (2..99), else 0

    friend bool operator==(const BlattFelder&, const BlattFelder&) = default;
};

// One entry of the catalogue, in menu order.
struct BlattEintrag {
    QString menueName;           // "HMmulti" or "HMdivi"
    QString untermenueName;      // "UMschrMulti", "UMschrDivi", or empty for a direct entry
    QString objectName;          // objectName of the menu item, e.g. "UM1x1"
    QString caption;             // caption of the menu item, e.g. "1x1 bis 10x10"
    BlattLayout layout = BlattLayout::DreiBloecke;
    int aufgabenProBlock = 0;    // 15, 12, 4 or 6
    int bloecke = 0;             // 3, 4 or 2
    BlattFelder felder;          // for "1x1ausw" ueberschrift is empty, see blattFelder()
};

// The menus and submenus that hold the entries.
struct BlattMenue {
    QString objectName;          // "HMmulti", "HMdivi", "UMschrMulti", "UMschrDivi"
    QString caption;             // "Multiplizieren", "schriftl. Multiplikation ...", ...
    QString elternName;          // the menu a submenu lies in; empty for a menu of the bar
};

// The seventeen entries in menu order (all of "Multiplizieren", then all of
// "Dividieren"; a submenu's entries follow each other where the submenu stands).
const QList<BlattEintrag>& blattKatalog();

// The two menus of the bar and the two submenus, in order:
// HMmulti, UMschrMulti, HMdivi, UMschrDivi.
const QList<BlattMenue>& blattMenues();

// The entry of a key, nullptr for an empty or unknown key.
const BlattEintrag* blattEintrag(const QString& blattTyp);

// The fields that choosing the entry of blattTyp sets. For "1x1ausw" the
// heading is built from blattReihe; the other types ignore it. An unknown
// key gives empty fields (blattTyp empty).
BlattFelder blattFelder(const QString& blattTyp, qint16 blattReihe = 0);

// "Übungen zur 7er - Reihe"
QString reihenUeberschrift(qint16 blattReihe);

// "Übungen für " followed by the name, as typed.
QString namensUeberschriftFuer(const QString& kindName);

// The heading text of a sheet: namensUeberschrift when kindName is not
// empty, otherwise the type's own heading.
QString blattUeberschriftText(const BlattFelder& felder, const QString& kindName,
                              const QString& namensUeberschrift);

// --- choosing the row of "1x1ausw" -------------------------------------------

enum class ReihenEingabe {
    Leer,        // empty answer (also Cancel): nothing changes
    Ausserhalb,  // value below 2 or above 99: "Nur Zahlen von 2 bis 99 eingeben!"
    Gueltig,     // *reihe holds the row
};

// Reads the answer of the row input box: its leading number ("7a" is 7,
// "2,5" is 2, "abc" is 0), tested against 2..99 before rounding, then rounded
// to the nearest whole number with halves to the even neighbour (98.5 is 98,
// 3.5 is 4). *reihe is only written for Gueltig.
ReihenEingabe leseBlattReihe(const QString& antwort, qint16* reihe);

// --- building a sheet ----------------------------------------------------------

// The whole sheet of the chosen type with fresh numbers, lines ended by CR LF,
// the last-line rule of its layout applied. The layout and the block size come
// from the catalogue entry of felder.blattTyp; the indents, widths and the
// heading from felder. An empty or unknown key gives a null QString (nothing
// to show) and draws nothing.
QString baueAufgabenblatt(const BlattFelder& felder, const QString& kindName,
                          const QString& namensUeberschrift, Platform& platform);

// The same for the fields of a catalogue entry (blattFelder(blattTyp, blattReihe)).
QString baueAufgabenblatt(const QString& blattTyp, qint16 blattReihe, const QString& kindName,
                          const QString& namensUeberschrift, Platform& platform);

// The three-block sheet from given blocks (n = 15 or 12 tasks each); the
// heading text is written after felder.einzugUeberschrift.
QString schreibeDreiBlockBlatt(const BlattFelder& felder, const QString& ueberschriftText,
                               const Aufgabenblock& block1, const Aufgabenblock& block2,
                               const Aufgabenblock& block3);

// --- text elements shared by all layouts ------------------------------------------

inline QString zeilenende() { return QStringLiteral("\r\n"); }

// Right-aligned in breite characters; a longer number is written whole.
QString zahlInBreite(qint32 zahl, int breite);

// "____"
inline QString antwortLuecke() { return QStringLiteral("____"); }

// Two blanks and 59 underscores.
QString trennlinie();

// einzugLoesungen, the values in ascending order (equal values repeated),
// separated by abstandLoesungen, not padded.
QString loesungszeile(QList<qint32> werte, const BlattFelder& felder);

// einzugAufgabe, first number in breite1, rechenzeichen, second number in
// breite2, " = ", "____".
QString ergebnisAufgabe(const Aufgabe& aufgabe, const BlattFelder& felder);

// einzugAufgabe, "____", rechenzeichen, second number in breite2, " = ",
// result in breite3.
QString lueckenAufgabe(const Aufgabe& aufgabe, const BlattFelder& felder);
