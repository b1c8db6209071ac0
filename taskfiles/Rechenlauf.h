// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "AufgabenSatz.h"
#include "Aufgabendatei.h"
#include "ProtokollDaten.h"

#include <QDate>
#include <QList>
#include <QString>

// The rules of "Tests / Übungen", without any widget: which number a task
// asks for and its value, what an answer does in test and exercise mode,
// and the work protocol that the run fills.

// The number the child types: 1 first number, 2 second number, 3 result.
enum class FehlendesFeld : qint16 { Keines = 0, ErsteZahl = 1, ZweiteZahl = 2, Loesung = 3 };

struct Aufgabenstellung {
    FehlendesFeld fehlendesFeld = FehlendesFeld::Keines;
    qint16 erwartet = 0;
    bool istMalAufgabe = false;
};

namespace RechenRegeln {

// Why the task cannot be asked ("" when it can): not exactly one of the
// three numbers empty, an operator other than "*" and ":", a number that is
// none ("abc", "1a"), a division by zero, or a value outside the 16-bit range.
QString grundGegen(const AufgabenSatz& a);

// The missing number and its value (the division or product rounded to the
// nearest whole number, a half to the even one). Only for a task without a
// reason against it.
Aufgabenstellung stelle(const AufgabenSatz& a);

// The task as the protocol shows it, the missing number as "__"; after a
// wrong answer a missing second number has a blank more before " = ".
QString aufgabeText(const AufgabenSatz& a, FehlendesFeld fehlend, bool nachFalscherAntwort);
// The task with what the child typed in place of the missing number.
QString versuchText(const AufgabenSatz& a, FehlendesFeld fehlend, const QString& getippt);

// Why the file's tasks cannot be worked through ("" when they can): no
// tasks, a torn end, more than 20 tasks, or a task with a reason against
// it, named by its number and text.
QString grundGegenDatei(const Aufgabendatei::Inhalt& inhalt, const QString& dateiName);

// The texts of the info line.
QString meldungErsterFehler();
QString meldungZweiterFehler();
QString meldungGeloest();
QString meldungFertig();

} // namespace RechenRegeln

// One run through the tasks of a file.
class Rechenlauf {
public:
    enum class Zustand { Laeuft, Fertig };
    // What an answer did.
    enum class Antwort {
        Richtig,          // right: on to the next task
        TestFalsch,       // test mode, wrong: on to the next task
        ErsterFehler,     // exercise mode, first wrong attempt: the child stays
        ZweiterFehler,    // exercise mode, second wrong attempt: the child stays
        Geloest,          // exercise mode, third wrong attempt: the solution is shown, next task
    };

    // aufgaben must be tasks that can be asked (see grundGegenDatei).
    Rechenlauf(const QList<AufgabenSatz>& aufgaben, bool testModus, const QString& dateiName,
               const QString& spielerName);

    Zustand zustand() const { return m_zustand; }
    bool testModus() const { return m_testModus; }
    int anzAufgaben() const { return int(m_aufgaben.size()); }
    int aktuelleAufgabe() const { return m_aktuelleAufgabe; }
    const AufgabenSatz& aufgabe(int k) const { return m_aufgaben[k]; }
    const Aufgabenstellung& stellung() const { return m_stellung; }
    qint16 versuche() const { return m_versuche; }
    qint16 sekunden() const { return m_sekunden; }
    bool hilfeAngefordert() const { return m_hilfeAngefordert != 0; }
    qint16 anzMitHilfe() const { return m_anzMitHilfe; }
    qint16 anzFalsch() const { return m_anzFalsch; }
    // LÖSUNGSHILFE is offered: exercise mode and a help text for the task.
    bool hilfeMoeglich() const;

    // One second of the current task.
    void sekundeVergangen();
    // LÖSUNGSHILFE: returns the help text.
    QString hilfeAnfordern();
    // Enter in the answer box; the run goes on to the next task (or ends)
    // unless the child stays on the task.
    Antwort antworte(const QString& getippt);
    // Ends the run: fills the protocol's header with the date of the day.
    void beende(const QDate& heute);

    const ProtokollDaten& protokoll() const { return m_protokoll; }

private:
    void starteAufgabe();
    void weiter();
    ProtokollZeile& zeile() { return m_protokoll.zeilen[m_aktuelleAufgabe]; }
    QString zeitText() const;

    QList<AufgabenSatz> m_aufgaben;
    bool m_testModus;
    QString m_dateiName;
    QString m_spielerName;
    Zustand m_zustand = Zustand::Laeuft;
    int m_aktuelleAufgabe = 0;
    Aufgabenstellung m_stellung;
    qint16 m_versuche = 0;
    qint16 m_sekunden = 0;
    qint16 m_hilfeAngefordert = 0;
    qint16 m_anzMitHilfe = 0;
    qint16 m_anzFalsch = 0;
    ProtokollDaten m_protokoll;
};
