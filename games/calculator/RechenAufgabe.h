// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

class Platform;

// The calculator's tasks, without any widget: the 24 task-type keys of the
// main menu's selection, their titles, and the fourteen generators that
// draw the tasks.

enum class Generator {
    malTypA,
    malTypB,
    geteiltTypA,
    geteiltTypB,
    zehnerMalTypA,
    zehnerMalTypB,
    zehnerGeteiltTypA,
    zehnerGeteiltTypB,
    reiheMalTypA,
    reiheMalTypB,
    reiheGeteiltTypA,
    reiheGeteiltTypB,
    bis200Mal,
    bis200Geteilt,
};

// "TypA": the first number of the task row is missing; "TypB": the result.
enum class AufgabenForm { TypA, TypB };

struct RechenAufgabe {
    Generator generator = Generator::malTypB;
    qint16 zahlA = 0;      // the first draw: a factor, a quotient or (bis200Geteilt) the divisor
    qint16 zahlB = 0;      // the second draw: factor or divisor (bis200Geteilt: the quotient)
    qint16 ergebnis = 0;   // the product, or the quotient
    qint16 loesung = 0;    // the missing number
    QString rechenzeichen; // "*" or ":"
    AufgabenForm aufgabenForm = AufgabenForm::TypB;
    // The task row as shown, left to right; the missing field is empty.
    QString zahl1;
    QString zahl2;
    QString lsg;
    // The task as the protocol records a wrong answer: "__*5 = 35", "7*5 = __".
    QString protokollText;

    bool istDivision() const { return rechenzeichen == u":"; }
    // The divisor or second factor shown in the task row.
    qint16 gezeigteZweiteZahl() const;
};

namespace RechnerAufgaben {

// The 24 keys in the order of the main menu's choices.
QStringList schluessel();
bool istSchluessel(const QString& aufgabenTyp);

// The title of a key (aufgabenArt); the row keys name the row. "" for an
// unknown key.
QString titel(const QString& aufgabenTyp, qint16 einmaleinsReihe);

// The generators a key draws from, each with equal chance; empty for an
// unknown key.
QList<Generator> generatoren(const QString& aufgabenTyp);

QString name(Generator g);

// One task of generator g. The row generators take einmaleinsReihe as the
// second number; bis200Mal writes its second factor into it, for the help.
RechenAufgabe erzeuge(Generator g, qint16& einmaleinsReihe, Platform& platform);

// neueRechenaufgabe without the window: the time of day is mixed into the
// random source, then the generator is chosen (Int(2r) or Int(4r) where the
// key has two or four) and drawn. An unknown key draws nothing and gives
// no task.
std::optional<RechenAufgabe> neueRechenaufgabe(const QString& aufgabenTyp, qint16& einmaleinsReihe,
                                               Platform& platform);

} // namespace RechnerAufgaben
