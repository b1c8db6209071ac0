// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "ElefantenSpiel.h"

// Leads a task through its stages: feeding, summands, sum, the two factors and the product, then
// either the next task or the end of the round. A third wrong sum or product takes a detour
// through an animation stage, which the caller drives tick by tick. The methods that take an
// answer or a tick first compare m_zustand with their own stage and change nothing when it
// differs. m_fehlerZahl is shared by the distribution, the sum and the product, and is back at 0
// whenever one of these stages is left.
qint16 ElefantenSpiel::gefuettert(int k) const
{
    return k >= 1 && k <= elefantenMax ? m_gefuettert[k] : qint16(0);
}

bool ElefantenSpiel::nimmtEingabe(Feld feld, int index) const
{
    switch (feld) {
    case Feld::Summand:
        // The index must match too, so the summands can only be entered from left to right.
        return m_zustand == Zustand::Summanden && index == m_summand;
    case Feld::Summe:
        return m_zustand == Zustand::Summe;
    case Feld::Faktor1:
        return m_zustand == Zustand::Faktor1;
    case Feld::Faktor2:
        return m_zustand == Zustand::Faktor2;
    case Feld::Produkt:
        return m_zustand == Zustand::Produkt;
    }
    return false;
}

void ElefantenSpiel::neueRunde()
{
    // The stage stays as it was; a call of neueAufgabe has to follow, which counts up to task 1.
    m_aufgabenZahl = 0;
    m_fehlerZahl = 0;
}

void ElefantenSpiel::neueAufgabe(const ElefantenAufgabe& aufgabe)
{
    // Counted at the start of a task, so during the fifth one the value is already 5, as
    // aufgabeGeloest expects.
    m_aufgabenZahl = qint16(m_aufgabenZahl + 1);
    m_aufgabe = aufgabe;
    m_gefuettert.fill(0);
    m_animationsSchritt = 0;
    m_summand = 0;
    m_zustand = Zustand::Fuettern;
}

void ElefantenSpiel::kaestchenGeklickt(int k, bool warVoll)
{
    if (m_zustand != Zustand::Fuettern || k < 1 || k > elefantenMax)
        return;
    // warVoll is the state before the click: a full box loses its apple, an empty one gains one.
    m_gefuettert[k] = qint16(m_gefuettert[k] + (warVoll ? -1 : 1));
}

ElefantenSpiel::Bewertung ElefantenSpiel::pruefeVerteilung()
{
    if (m_zustand != Zustand::Fuettern)
        return {};
    if (!verteilungRichtig(m_gefuettert, anzahlElefanten(), aepfelJeElefant())) {
        // no limit on tries in this stage
        m_fehlerZahl = qint16(m_fehlerZahl + 1);
        return {Antwort::Falsch, 0};
    }
    m_zustand = Zustand::Summanden;
    m_summand = 0;
    return {Antwort::Richtig, punkteFuerVerteilung(m_fehlerZahl)};
}

ElefantenSpiel::Bewertung ElefantenSpiel::summandEingabe(const QString& text)
{
    if (m_zustand != Zustand::Summanden)
        return {};
    // a wrong summand is not counted, and there is no limit
    if (!eintragRichtig(text, aepfelJeElefant()))
        return {Antwort::Falsch, 0};
    ++m_summand;
    // With three elephants the third right summand brings m_summand to 3, one past the last index,
    // and the sum is next.
    if (m_summand >= anzahlElefanten())
        m_zustand = Zustand::Summe;
    return {Antwort::Richtig, 0};
}

// Common to sum and product. A right answer leaves the stage to the caller, while the third wrong
// one moves to beiLoesung here.
ElefantenSpiel::Bewertung ElefantenSpiel::ergebnis(const QString& text, Zustand beiLoesung)
{
    if (eintragRichtig(text, aepfelGesamt()))
        return {Antwort::Richtig, punkteFuerErgebnis(m_fehlerZahl, m_bonusPunkte)};
    if (falschesErgebnis(m_fehlerZahl, m_bonusPunkte) == NachFehler::NochEinmal)
        return {Antwort::Falsch, 0};
    m_zustand = beiLoesung;
    m_animationsSchritt = 0;
    return {Antwort::Loesen, 0};
}

ElefantenSpiel::Bewertung ElefantenSpiel::summeEingabe(const QString& text)
{
    if (m_zustand != Zustand::Summe)
        return {};
    const Bewertung b = ergebnis(text, Zustand::PlusAnimation);
    if (b.antwort == Antwort::Richtig)
        m_zustand = Zustand::Faktor1;
    return b;
}

bool ElefantenSpiel::plusSchritt()
{
    if (m_zustand != Zustand::PlusAnimation)
        return false;
    // With three elephants the first three ticks return true with steps 1 to 3; the fourth resets
    // the step and opens the factors.
    if (m_animationsSchritt < anzahlElefanten() && m_animationsSchritt < elefantenMax) {
        m_animationsSchritt = qint16(m_animationsSchritt + 1);
        return true;
    }
    m_animationsSchritt = 0;
    m_zustand = Zustand::Faktor1;
    return false;
}

ElefantenSpiel::Bewertung ElefantenSpiel::faktorEingabe(Zustand stufe, const QString& text,
                                                        int erwartet, Zustand danach)
{
    if (m_zustand != stufe)
        return {};
    // wrong factors are not counted, and there is no limit
    if (!eintragRichtig(text, erwartet))
        return {Antwort::Falsch, 0};
    m_zustand = danach;
    return {Antwort::Richtig, 0};
}

ElefantenSpiel::Bewertung ElefantenSpiel::faktor1Eingabe(const QString& text)
{
    return faktorEingabe(Zustand::Faktor1, text, anzahlElefanten(), Zustand::Faktor2);
}

ElefantenSpiel::Bewertung ElefantenSpiel::faktor2Eingabe(const QString& text)
{
    return faktorEingabe(Zustand::Faktor2, text, aepfelJeElefant(), Zustand::Produkt);
}

ElefantenSpiel::Bewertung ElefantenSpiel::produktEingabe(const QString& text)
{
    if (m_zustand != Zustand::Produkt)
        return {};
    const Bewertung b = ergebnis(text, Zustand::MalAnimation);
    if (b.antwort == Antwort::Richtig)
        aufgabeGeloest();
    return b;
}

bool ElefantenSpiel::malSchritt()
{
    if (m_zustand != Zustand::MalAnimation)
        return false;
    if (m_animationsSchritt < anzahlElefanten()) {
        m_animationsSchritt = qint16(m_animationsSchritt + 1);
        return true;
    }
    m_animationsSchritt = 0;
    // The stage is set before false is returned, so the caller can read at once whether the round
    // is over.
    aufgabeGeloest();
    return false;
}

void ElefantenSpiel::aufgabeGeloest()
{
    m_zustand = m_aufgabenZahl >= aufgabenJeRunde ? Zustand::RundeZuEnde : Zustand::AufgabeFertig;
}
