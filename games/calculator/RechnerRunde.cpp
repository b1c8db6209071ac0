// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "RechnerRunde.h"

#include "TypedNumbers.h"

// Runs a round as a state machine: a start opens task 1, a right answer finishes the task, a wrong
// one opens the help, and the help either reopens the keypad or finishes the task itself.
// naechsteAufgabe then opens the next task or ends the round, and neueRunde leads back to the
// start. Most calls check the state first and do nothing when it does not fit. The score is a
// reference to the caller's variable, which must outlive this object.
RechnerRunde::RechnerRunde(qint16& punkte)
    : m_punkte(punkte)
{
}

bool RechnerRunde::start(const QString& aufgabenTyp, qint16& einmaleinsReihe, Platform& platform)
{
    // Checked before anything is written, so a refused start leaves the round as it was.
    if (m_zustand != RechnerZustand::WartetAufStart || !RechnerAufgaben::istSchluessel(aufgabenTyp))
        return false;
    m_aufgabenNummer = 1;
    m_zaehler = QStringLiteral("1");
    return neueAufgabe(aufgabenTyp, einmaleinsReihe, platform);
}

bool RechnerRunde::startUebung(const QList<RechenAufgabe>& aufgaben, const QString& titel)
{
    if (m_zustand != RechnerZustand::WartetAufStart || aufgaben.isEmpty())
        return false;
    // From here on the list replaces the key as the source of tasks, until neueRunde empties it.
    m_vorgabe = aufgaben;
    m_vorgabeTitel = titel;
    m_aufgabenNummer = 1;
    m_zaehler = QStringLiteral("1");
    return stelle(m_vorgabe.first(), m_vorgabeTitel);
}

bool RechnerRunde::naechsteAufgabe(const QString& aufgabenTyp, qint16& einmaleinsReihe, Platform& platform)
{
    if (m_zustand != RechnerZustand::AufgabeFertig)
        return false;
    m_hilfe.reset();
    // Set before the number is raised, so the display lags: task 2 still shows 1, task 3 shows 2,
    // and after task 10 it shows 10.
    m_zaehler = QString::number(m_aufgabenNummer);
    if (m_aufgabenNummer >= aufgabenJeRunde) {
        m_zustand = RechnerZustand::RundeZuEnde;
        m_protokollFrei = true;
        return true;
    }
    m_aufgabenNummer = qint16(m_aufgabenNummer + 1);
    neueAufgabe(aufgabenTyp, einmaleinsReihe, platform);
    return false;
}

bool RechnerRunde::neueAufgabe(const QString& aufgabenTyp, qint16& einmaleinsReihe, Platform& platform)
{
    // A list shorter than the round starts again from the front: with 4 tasks, task 5 is index 0
    // and task 10 is index 1.
    if (!m_vorgabe.isEmpty())
        return stelle(m_vorgabe[(m_aufgabenNummer - 1) % m_vorgabe.size()], m_vorgabeTitel);
    std::optional<RechenAufgabe> a = RechnerAufgaben::neueRechenaufgabe(aufgabenTyp, einmaleinsReihe, platform);
    if (!a)
        return false;
    return stelle(std::move(*a), RechnerAufgaben::titel(aufgabenTyp, einmaleinsReihe));
}

// Each new task is opened here. m_hilfeBenutzt and m_hilfeFehler are not reset, because finishing
// the previous task has already cleared them.
bool RechnerRunde::stelle(RechenAufgabe aufgabe, const QString& titel)
{
    m_aufgabe = std::move(aufgabe);
    m_aufgabenArt = titel;
    m_hilfe.reset();
    m_eingabe.clear();
    m_okFrei = false;
    m_loesungsStand = 0;
    m_zustand = RechnerZustand::AufgabeOffen;
    return true;
}

void RechnerRunde::neueRunde()
{
    m_anzahlSofort = 0;
    m_anzahlMitHilfe = 0;
    m_anzahlNichtGeloest = 0;
    // This clears the shared score for the caller as well.
    m_punkte = 0;
    m_fehlerZeile = 0;
    m_aufgabenNummer = 0;
    m_loesungsStand = 0;
    m_hilfeFehler = 0;
    m_hilfeBenutzt = false;
    m_punkteGezeigt = false;
    m_zaehler.clear();
    m_aufgabe.reset();
    m_hilfe.reset();
    m_eingabe.clear();
    m_okFrei = false;
    m_protokoll.leere();
    m_vorgabe.clear();
    m_vorgabeTitel.clear();
    m_zustand = RechnerZustand::WartetAufStart;
}

void RechnerRunde::zurueckVomTresor()
{
    m_zustand = RechnerZustand::RundeZuEnde;
    m_protokollFrei = false;
}

void RechnerRunde::ziffer(int i)
{
    if (m_zustand != RechnerZustand::AufgabeOffen || i < 0 || i > 9)
        return;
    if (m_eingabe.size() < eingabeStellen)
        m_eingabe += QChar(u'0' + i);
    // Outside the length check: after a solved help the old entry is still there, perhaps with
    // four digits, and a digit key must free OK even if it adds nothing.
    m_okFrei = true;
}

bool RechnerRunde::rueckschritt()
{
    if (m_zustand != RechnerZustand::AufgabeOffen || m_eingabe.isEmpty())
        return false;
    m_eingabe.chop(1);
    return true;
}

bool RechnerRunde::loesche()
{
    if (m_zustand != RechnerZustand::AufgabeOffen || m_eingabe.isEmpty())
        return false;
    m_eingabe.clear();
    return true;
}

RechnerRunde::Antwort RechnerRunde::pruefeAntwort()
{
    if (m_zustand != RechnerZustand::AufgabeOffen || !m_aufgabe)
        return Antwort::KeineAufgabe;
    // A number beyond 16 bits is no answer of any task: wrong, never read
    // as 0 by accident.
    bool imBereich = false;
    const qint16 zahl = parseInt16(m_eingabe, &imBereich);
    if (imBereich && zahl == m_aufgabe->loesung) {
        m_hilfeFehler = 0;
        // A wrong answer leads into the help, and the way back needs a help entry, so an unused
        // help means the first answer was right.
        m_loesungsStand = m_hilfeBenutzt ? 2 : 1;
        werteAus();
        // werteAus needs the value, so it is cleared only afterwards; letzteWertung() still
        // returns it.
        m_loesungsStand = 0;
        m_zustand = RechnerZustand::AufgabeFertig;
        return Antwort::Richtig;
    }
    Antwort antwort = Antwort::FalschNachHilfe;
    // 2 here means the help for this task was already solved and its row already written.
    if (m_loesungsStand != 2) {
        // At most one row per task: later wrong answers come only after the help was solved.
        if (m_fehlerZeile >= 0 && m_fehlerZeile < RechnerProtokoll::zeilenAnzahl) {
            m_protokoll.LblAufgabe[size_t(m_fehlerZeile)] = m_aufgabe->protokollText;
            // The entry stands in for the missing field: 12 typed for 7*5 is recorded as "7*5 =
            // 12", 8 typed for __*5 = 35 as "8*5 = 35".
            m_protokoll.LblGerechnet[size_t(m_fehlerZeile)] =
                zahl1() + rechenzeichen() + zahl2() + QStringLiteral(" = ") + lsg();
            m_fehlerZeile = qint16(m_fehlerZeile + 1);
        }
        antwort = Antwort::Falsch;
    }
    // A fresh help is built each time, but m_hilfeFehler keeps counting: three wrong entries in
    // the first help and one in the second make the fourth.
    m_hilfe.emplace(*m_aufgabe);
    m_zustand = RechnerZustand::HilfeOffen;
    return antwort;
}

RechnerRunde::HilfeErgebnis RechnerRunde::hilfeEingabe(int zeile, const QString& text)
{
    HilfeErgebnis e;
    if (m_zustand != RechnerZustand::HilfeOffen || !m_hilfe) {
        e.pruefung.eingabe = text;
        return e;
    }
    // Any entry counts as use, even a wrong one.
    m_hilfeBenutzt = true;
    e.pruefung = m_hilfe->pruefe(zeile, text);
    switch (e.pruefung.urteil) {
    case HilfeUrteil::RichtigFertig:
        m_loesungsStand = 2;
        // The old wrong answer stays in the field, so OK waits for a new digit.
        m_okFrei = false;
        m_zustand = RechnerZustand::AufgabeOffen;
        e.hilfe = Hilfe::Fertig;
        break;
    case HilfeUrteil::RichtigZwischen:
        e.hilfe = Hilfe::Zwischen;
        break;
    case HilfeUrteil::Falsch:
        m_hilfeFehler = qint16(m_hilfeFehler + 1);
        e.hilfe = Hilfe::Falsch;
        if (m_hilfeFehler >= 4) {
            m_loesungsStand = 3;
            werteAus();
            // Shows the solution in the missing field of the task row.
            m_eingabe = QString::number(m_aufgabe->loesung);
            m_zustand = RechnerZustand::AufgabeFertig;
            e.hilfe = Hilfe::FuerDichGeloest;
        }
        break;
    }
    return e;
}

// Scores the task by m_loesungsStand, which the caller must set first: 1 brings 100 points, 2
// brings 50, 3 brings none. Must run once per finished task, since it adds to the counters.
void RechnerRunde::werteAus()
{
    m_letzteWertung = m_loesungsStand;
    switch (m_loesungsStand) {
    case 1:
        m_punkte = qint16(m_punkte + 100);
        m_anzahlSofort = qint16(m_anzahlSofort + 1);
        break;
    case 2:
        m_punkte = qint16(m_punkte + 50);
        schreibeMitHilfe(QStringLiteral("ja"));
        m_anzahlMitHilfe = qint16(m_anzahlMitHilfe + 1);
        break;
    case 3:
        schreibeMitHilfe(QStringLiteral("nein"));
        m_anzahlNichtGeloest = qint16(m_anzahlNichtGeloest + 1);
        // This ending does not pass through pruefeAntwort, which clears the count after a right
        // answer.
        m_hilfeFehler = 0;
        break;
    default:
        break;
    }
    m_hilfeBenutzt = false;
    m_punkteGezeigt = true;
}

void RechnerRunde::schreibeMitHilfe(const QString& text)
{
    // m_fehlerZeile already points to the next free row; with no row written yet this gives -1,
    // which the check below rejects.
    const int zeile = m_fehlerZeile - 1;   // the row written for this task's wrong answer
    if (zeile >= 0 && zeile < RechnerProtokoll::zeilenAnzahl)
        m_protokoll.LblMitHilfe[size_t(zeile)] = text;
}

QString RechnerRunde::zahl1() const
{
    if (!m_aufgabe)
        return {};
    return m_aufgabe->aufgabenForm == AufgabenForm::TypA ? m_eingabe : m_aufgabe->zahl1;
}

QString RechnerRunde::zahl2() const
{
    return m_aufgabe ? m_aufgabe->zahl2 : QString();
}

QString RechnerRunde::lsg() const
{
    if (!m_aufgabe)
        return {};
    return m_aufgabe->aufgabenForm == AufgabenForm::TypB ? m_eingabe : m_aufgabe->lsg;
}

QString RechnerRunde::rechenzeichen() const
{
    return m_aufgabe ? m_aufgabe->rechenzeichen : QString();
}

QString RechnerRunde::punkteText() const
{
    return m_punkteGezeigt ? QString::number(m_punkte) : QString();
}

// Returns a reference to the round's own protocol, which neueRunde empties; whoever needs it
// longer must copy it.
const RechnerProtokoll& RechnerRunde::fuelleProtokoll(const QString& spielerName, const QString& datum)
{
    m_protokoll.feldDatum = datum;
    m_protokoll.Bezeichnung6 = QStringLiteral("10");
    m_protokoll.feldName = spielerName;
    m_protokoll.feldAufgabenart = m_aufgabenArt;
    m_protokoll.feldSofortGeloest = QString::number(m_anzahlSofort);
    m_protokoll.feldMitHilfe = QString::number(m_anzahlMitHilfe);
    m_protokoll.feldNichtGeloest = QString::number(m_anzahlNichtGeloest);
    return m_protokoll;
}
