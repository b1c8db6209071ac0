// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "TeilerRegeln.h"

#include "Platform.h"
#include "RandomNumber.h"

#include <algorithm>

namespace {

QString zahl(int n)
{
    return QString::number(n);
}

QString liste(const std::vector<qint16>& teiler)
{
    QString s;
    for (qint16 t : teiler)
        s += zahl(t) + QStringLiteral("  ");
    return s;
}

bool enthaelt(const std::vector<qint16>& v, int x)
{
    return std::find(v.begin(), v.end(), x) != v.end();
}

const QString soundRahmen = QStringLiteral("stab.wav");
const QString soundGefunden = QStringLiteral("dingwhop.wav");
const QString soundFalsch = QStringLiteral("drgnet.wav");
const QString soundAbzug = QStringLiteral("dingding.wav");
const QString soundBonus = QStringLiteral("tada.wav");
const QString soundEnde = QStringLiteral("noWin.wav");

// Penalties and bonuses are given in steps of Punktezaehler, 10 points each. The message texts
// spell out the resulting points (100, 50, 250), so a changed constant needs its text changed too.
constexpr int schritteFalsch = 10;     // a wrong pick: 100 points
constexpr int schritteZuFrueh = 5;     // an early claim: 50 points
constexpr int schritteBonus = 25;      // all found, or the prime claim: 250 points
constexpr int schritteJeFehlendem = 10;

using Richtung = Punktezaehler::Richtung;

} // namespace

// --- helpers -----------------------------------------------------------------------

std::vector<qint16> teilerVon(int n)
{
    // Plain trial division; for n below 1 the loop does not run. 12 gives 1, 2, 3, 4, 6, 12, and a
    // prime gives exactly two entries, which is how primzahl and zahlAbschliessen recognise one.
    std::vector<qint16> t;
    for (int i = 1; i <= n; ++i)
        if (n % i == 0)
            t.push_back(qint16(i));
    return t;
}

std::array<QString, 4> punkteZiffern(int punkte)
{
    std::array<QString, 4> z;
    if (punkte <= 0) {
        z.fill(QStringLiteral("0"));
        return z;
    }
    // More than four digits would make erste negative, hence the cap at 9999. A score of 50 has
    // two digits, so erste is 2 and the array becomes "", "", "5", "0".
    const QString s = zahl(std::min(punkte, 9999));
    const int erste = 4 - int(s.size());
    for (int i = 0; i < int(s.size()); ++i)
        z[size_t(erste + i)] = s[i];
    return z;
}

QString TeilerProtokollZeile::zahlText() const
{
    return zahl ? QString::number(zahl) : QString();
}

QString TeilerProtokollZeile::gefundenText() const
{
    return liste(gefunden);
}

QString TeilerProtokollZeile::nichtGefundenText() const
{
    return liste(nichtGefunden);
}

// --- opening -----------------------------------------------------------------------

TeilerRegeln::TeilerRegeln()
    : m_fehlerInfo(TeilerText::bewegeRahmen())
    , m_auswahlInfo(TeilerText::auswahlAnleitung())
{
}

// Accepted in Bereit only, so a game under way is not disturbed. START is then off until
// neuesSpiel leads back to Bereit or the number panel has been opened and closed.
void TeilerRegeln::zurueckVomTresor()
{
    if (m_zustand == TeilerZustand::Bereit)
        m_zustand = TeilerZustand::ZurueckVomTresor;
}

// The table of what is allowed in each state. Most actions ask it before they do anything, so a
// flag changed here changes the rules as well as the display. A game runs from Bereit to
// ZahlImSpiel, alternates with ZahlAbgeschlossen for each number, and ends in SpielZuEnde, from
// where neuesSpiel returns to Bereit.
TeilerKnoepfe TeilerRegeln::knoepfe() const
{
    TeilerKnoepfe k;
    switch (m_zustand) {
    case TeilerZustand::Bereit:
        k.start = k.ende = k.zahlenAuswahl = k.zufall = true;
        break;
    case TeilerZustand::ZahlenWaehlen:
        k.zahlEingabe = !m_eigene.voll();
        break;
    case TeilerZustand::BereitZahlenGewaehlt:
        k.start = k.ende = true;
        break;
    case TeilerZustand::ZahlImSpiel:
        k.rahmen = k.ende = true;
        // the two claims wait until the prime decision has been counted
        k.fertig = k.findeNichtsMehr = !m_zaehler.primzahlLaeuft();
        // Goes off with the first key in the frame or the first press of P, and is never on for
        // the child's own numbers.
        k.primzahl = m_primzahlOffen;
        break;
    case TeilerZustand::ZahlAbgeschlossen:
        k.naechsteZahl = k.ende = true;
        break;
    case TeilerZustand::SpielZuEnde:
        k.protokoll = k.nochEinmal = k.naechster = k.ende = true;
        break;
    case TeilerZustand::ProtokollOffen:
        k.protokoll = k.ende = true;
        break;
    case TeilerZustand::ZurueckVomTresor:
        k.nochEinmal = k.naechster = k.ende = k.zahlenAuswahl = k.zufall = true;
        break;
    }
    return k;
}

// --- own numbers ---------------------------------------------------------------------

void TeilerRegeln::zahlenAuswaehlen()
{
    if (knoepfe().zahlenAuswahl)
        m_zustand = TeilerZustand::ZahlenWaehlen;
}

void TeilerRegeln::tasteInZahlEingabe()
{
    m_auswahlInfo.clear();
}

void TeilerRegeln::zahlEingeben(const QString& text)
{
    if (m_zustand != TeilerZustand::ZahlenWaehlen)
        return;
    // Cleared first because Gespeichert and Gesperrt set no message; otherwise an old refusal
    // would stay beside an accepted number.
    m_auswahlInfo.clear();
    switch (m_eigene.eingeben(text)) {
    case EigeneZahlen::Eingabe::AusserBereich:
        m_auswahlInfo = TeilerText::nurZweiBis88();
        break;
    case EigeneZahlen::Eingabe::Doppelt:
        m_auswahlInfo = TeilerText::schonEingegeben();
        break;
    case EigeneZahlen::Eingabe::Fuenf:
        m_auswahlInfo = TeilerText::fuenfEingegeben();
        break;
    case EigeneZahlen::Eingabe::Gespeichert:
    case EigeneZahlen::Eingabe::Gesperrt:
        break;
    }
}

bool TeilerRegeln::ok()
{
    if (m_zustand != TeilerZustand::ZahlenWaehlen)
        return false;
    // A game has five numbers; an untyped one would be 0, which has no divisors to find.
    if (!m_eigene.voll()) {
        m_auswahlInfo = TeilerText::okZuWenige(m_eigene.eingegeben());
        return false;
    }
    // The only place where the own numbers are switched on, after the check for five, so
    // richteZahlEin finds a typed number for each zahlNummer from 1 to 5.
    m_eigeneZahlenWahl = true;
    m_zustand = TeilerZustand::BereitZahlenGewaehlt;
    return true;
}

void TeilerRegeln::abbrechen()
{
    if (m_zustand != TeilerZustand::ZahlenWaehlen)
        return;
    // The game then uses random numbers, but the numbers typed so far stay in m_eigene and are
    // there when the panel is opened again.
    m_eigeneZahlenWahl = false;
    m_zustand = TeilerZustand::BereitZahlenGewaehlt;
}

void TeilerRegeln::zufall()
{
    if (knoepfe().zufall)
        m_eigeneZahlenWahl = false;
}

// --- a number ------------------------------------------------------------------------

int TeilerRegeln::feldZahl(int i) const
{
    // Cells 1..44 show their own index, so a number from 45 up has no cell of its own and is put
    // into cell 0. Nothing else is missing: a divisor smaller than the number is at most half of
    // it, and half of the largest number, 88, is 44. For 60 cell 0 stands for 60, for 30 it stands
    // for 0.
    if (i == 0)
        return m_aktuelleZahl >= teilerFelder ? m_aktuelleZahl : 0;
    return i;
}

QString TeilerRegeln::feldText(int i) const
{
    if (i < 0 || i >= teilerFelder || m_feldLeer[size_t(i)])
        return QString();
    return zahl(feldZahl(i));
}

bool TeilerRegeln::feldRot(int i) const
{
    return i >= 0 && i < teilerFelder && m_feldRot[size_t(i)];
}

void TeilerRegeln::zellenGrau()
{
    m_feldRot.fill(false);
}

void TeilerRegeln::zellenLeer()
{
    // Takes back the marks of the found cells, so every cell shows its number again.
    m_feldLeer.fill(false);
}

// Sets up the number for the current m_zahlNummer, which start and naechsteZahl must have raised
// beforehand because it selects the own number. Score and queue are left alone, so penalties from
// the previous number go on being counted during this one.
void TeilerRegeln::richteZahlEin(Platform& platform)
{
    if (m_eigeneZahlenWahl) {
        m_aktuelleZahl = m_eigene.zahl(m_zahlNummer);
    } else {
        // Int(71 x Rnd) + 2: 2..72, the five numbers drawn independently
        platform.randomize();
        m_aktuelleZahl = qint16(randomNumber(71, platform) + 2);
    }
    m_teiler = teilerVon(m_aktuelleZahl);
    m_gefunden.clear();
    // Allows nichtGefundeneEintragen to fill the row of the new number.
    m_fehlendeEingetragen = false;
    zellenLeer();
    zellenGrau();
    m_rahmenPos = teilerMitte;
    m_rahmenSichtbar = true;
    m_rahmenText.clear();   // nothing in the frame until it is first moved

    // The prime bonus is for random numbers only.
    m_primzahlOffen = !m_eigeneZahlenWahl;
    if (m_primzahlOffen)
        m_fehlerInfo = TeilerText::primzahlFrage(m_aktuelleZahl);
    m_info = TeilerText::suche(m_aktuelleZahl);
    m_zustand = TeilerZustand::ZahlImSpiel;
}

TeilerSchritt TeilerRegeln::start(Platform& platform)
{
    if (!knoepfe().start)
        return {};
    m_zahlNummer = qint16(m_zahlNummer + 1);
    richteZahlEin(platform);
    return {};
}

TeilerProtokollZeile& TeilerRegeln::zeile()
{
    // Protocol row of the current number: number 1 is row 0, number 5 is row 4. The clamp keeps
    // the index inside the array even before the first number.
    const int i = std::clamp(int(m_zahlNummer) - 1, 0, teilerZahlenJeSpiel - 1);
    return m_protokoll[size_t(i)];
}

void TeilerRegeln::zaehleDazu(int schritte, Punktezaehler::Richtung richtung, bool vonPrimzahl)
{
    m_zaehler.dazu(schritte, richtung, vonPrimzahl);
}

TeilerSchritt TeilerRegeln::taste(TeilerTaste taste)
{
    if (!knoepfe().rahmen)
        return {};
    // The prime decision has to come before the first key.
    m_fehlerInfo.clear();
    // Any key closes the prime question, even one that does not move the frame.
    m_primzahlOffen = false;

    const int pos = m_rahmenPos;
    int neu = pos;
    switch (taste) {
    case TeilerTaste::Links:
        // The frame stops at the edges instead of wrapping. From 22, in column 2, two steps left
        // reach 20; 20 % 5 is 0, so a third does nothing and plays no sound.
        if (pos % teilerSpalten != 0)
            neu = pos - 1;
        break;
    case TeilerTaste::Rechts:
        if (pos % teilerSpalten != teilerSpalten - 1)
            neu = pos + 1;
        break;
    case TeilerTaste::Runter:
        if (pos < teilerFelder - teilerSpalten)
            neu = pos + teilerSpalten;
        break;
    case TeilerTaste::Hoch:
        if (pos >= teilerSpalten)
            neu = pos - teilerSpalten;
        break;
    case TeilerTaste::Eingabe: {
        // A found cell cannot be picked twice. This keeps m_gefunden free of duplicates, which the
        // count of missing divisors in aufgeben relies on.
        if (m_feldLeer[size_t(pos)])
            return {};
        const int d = feldZahl(pos);
        const int n = m_aktuelleZahl;
        // Must come before the modulo below, which would otherwise divide by zero. Cell 0 stands
        // for 0 while the number is below 45.
        if (d == 0) {
            zaehleDazu(schritteFalsch, Richtung::Runter);
            m_fehlerInfo = TeilerText::nichtDurchNull();
            return {soundFalsch};
        }
        // A cell larger than the number also ends here, since n % d is then n itself;
        // falscherTeiler words that case differently.
        if (n % d != 0) {
            zaehleDazu(schritteFalsch, Richtung::Runter);
            m_fehlerInfo = TeilerText::falscherTeiler(n, d);
            return {soundFalsch};
        }
        m_gefunden.push_back(qint16(d));
        TeilerProtokollZeile& z = zeile();
        z.zahl = qint16(n);
        z.gefunden.push_back(qint16(d));
        m_feldLeer[size_t(pos)] = true;
        m_rahmenText.clear();
        return {soundGefunden};
    }
    case TeilerTaste::Andere:
        return {};
    }
    if (neu == pos)
        return {};
    m_rahmenPos = neu;
    m_rahmenText = feldText(neu);
    return {soundRahmen};
}

TeilerSchritt TeilerRegeln::primzahl()
{
    if (!knoepfe().primzahl)
        return {};
    m_primzahlOffen = false;
    const int n = m_aktuelleZahl;
    if (m_teiler.size() == 2) {
        // Marked as the prime entry: until its 25 ticks are counted, and any entries queued before
        // it, knoepfe keeps both claims off. Picking cells remains possible.
        zaehleDazu(schritteBonus, Richtung::Hoch, true);
        m_fehlerInfo = TeilerText::primzahlRichtig(n);
        return {soundBonus};
    }
    zaehleDazu(schritteBonus, Richtung::Runter, true);
    m_fehlerInfo = TeilerText::primzahlFalsch(n);
    return {soundFalsch};
}

bool TeilerRegeln::alleTeilerGefunden() const
{
    // An empty m_teiler would count as complete. Both callers run in ZahlImSpiel only, where the
    // number is at least 2 and has at least two divisors.
    return std::all_of(m_teiler.begin(), m_teiler.end(), [this](qint16 t) { return enthaelt(m_gefunden, t); });
}

// Expects every divisor to be found. The cells marked empty are then exactly the divisors, because
// taste marks a cell only after a correct pick. A prime gets the explanation of primes as its
// message but the same bonus.
void TeilerRegeln::zahlAbschliessen()
{
    m_fehlerInfo = m_teiler.size() == 2 ? TeilerText::primzahlErklaerung() : TeilerText::alleGefunden();
    zaehleDazu(schritteBonus, Richtung::Hoch);
    // The found cells show their numbers again, in red.
    for (int i = 0; i < teilerFelder; ++i) {
        if (m_feldLeer[size_t(i)]) {
            m_feldLeer[size_t(i)] = false;
            m_feldRot[size_t(i)] = true;
        }
    }
    m_rahmenSichtbar = false;
    m_zustand = TeilerZustand::ZahlAbgeschlossen;
}

TeilerSchritt TeilerRegeln::alleGefunden()
{
    if (!knoepfe().fertig)
        return {};
    if (m_gefunden.empty()) {
        zaehleDazu(schritteZuFrueh, Richtung::Runter);
        m_fehlerInfo = TeilerText::nochKeinTeiler();
        return {soundAbzug};
    }
    // Claiming too early with at least one divisor found costs no points, and the search goes on.
    if (!alleTeilerGefunden()) {
        m_fehlerInfo = TeilerText::esGibtNochWelche();
        return {soundFalsch};
    }
    zahlAbschliessen();
    return {soundBonus};
}

void TeilerRegeln::aufgeben()
{
    const int n = m_aktuelleZahl;
    // Cells already found show their numbers again, so that the red marks below cover found and
    // missed divisors alike.
    zellenLeer();
    for (int i = 0; i < teilerFelder; ++i) {
        const int d = feldZahl(i);
        // The test for 0 protects the modulo when cell 0 stands for 0.
        m_feldRot[size_t(i)] = d != 0 && n % d == 0;
    }
    // Cannot go below zero, since m_gefunden holds divisors from m_teiler without repeats. 72 has
    // 12 divisors; with 8 found, 4 are missing, which queues 40 steps or 400 points.
    const int fehlend = int(m_teiler.size() - m_gefunden.size());
    zaehleDazu(schritteJeFehlendem * fehlend, Richtung::Runter);
    m_fehlerInfo = TeilerText::roteTeiler();
    m_rahmenSichtbar = false;
    // Only giving up opens the cells for clicks; naechsteZahl and neuesSpiel close them again.
    m_infoKlickErlaubt = true;
    m_zustand = TeilerZustand::ZahlAbgeschlossen;
}

TeilerSchritt TeilerRegeln::findeNichtsMehr()
{
    if (!knoepfe().findeNichtsMehr)
        return {};
    // Asked first, so a child who has found everything gets the bonus even with this button.
    if (alleTeilerGefunden()) {
        zahlAbschliessen();
        return {soundBonus};
    }
    if (m_gefunden.size() <= 1) {
        zaehleDazu(schritteZuFrueh, Richtung::Runter);
        m_fehlerInfo = TeilerText::mindestensZwei();
        return {soundAbzug};
    }
    aufgeben();
    return {soundAbzug};
}

void TeilerRegeln::feldKlick(int i)
{
    if (!m_infoKlickErlaubt || i < 0 || i >= teilerFelder)
        return;
    const int d = feldZahl(i);
    const int n = m_aktuelleZahl;
    if (d != 0 && n % d == 0)
        m_info = TeilerText::teilerFakt(n, d);
}

void TeilerRegeln::nichtGefundeneEintragen()
{
    // Each number is entered once, and an empty m_teiler means that no number is set up.
    if (m_fehlendeEingetragen || m_teiler.empty())
        return;
    m_fehlendeEingetragen = true;
    TeilerProtokollZeile& z = zeile();
    z.zahl = m_aktuelleZahl;
    for (qint16 t : m_teiler)
        if (!enthaelt(m_gefunden, t))
            z.nichtGefunden.push_back(t);
}

TeilerSchritt TeilerRegeln::naechsteZahl(Platform& platform)
{
    if (!knoepfe().naechsteZahl)
        return {};
    // Has to run before the two lists are cleared and m_zahlNummer is raised: it compares the
    // lists and writes to the row of the number just finished.
    nichtGefundeneEintragen();
    m_fehlerInfo.clear();
    m_rahmenPos = teilerMitte;
    m_teiler.clear();
    m_gefunden.clear();
    m_infoKlickErlaubt = false;
    zellenGrau();
    if (m_zahlNummer >= teilerZahlenJeSpiel) {
        rundeZuEnde();
        TeilerSchritt s{soundEnde};
        s.spielrundeZuEnde = true;
        return s;
    }
    m_zahlNummer = qint16(m_zahlNummer + 1);
    richteZahlEin(platform);
    return {};
}

void TeilerRegeln::rundeZuEnde()
{
    m_info.clear();
    m_fehlerInfo = TeilerText::spielrundeZuEnde();
    m_primzahlOffen = false;
    m_zustand = TeilerZustand::SpielZuEnde;
}

// --- the score -----------------------------------------------------------------------

TeilerSchritt TeilerRegeln::zaehle()
{
    const Punktezaehler::Takt t = m_zaehler.takt();
    // Set by downward steps only, so a bonus never ends the game. A penalty step that finds the
    // score already at 0 does.
    if (!t.aufNull)
        return {};
    // Once the game has ended, a count still running only goes on on the display.
    if (m_zustand == TeilerZustand::SpielZuEnde || m_zustand == TeilerZustand::ProtokollOffen) {
        m_zaehler.leeren();
        return {};
    }
    spielVorbei();
    TeilerSchritt s{soundEnde};
    s.spielVorbei = true;
    return s;
}

void TeilerRegeln::spielVorbei()
{
    // Entries still waiting are dropped, so a bonus queued behind the fatal penalty no longer
    // lifts the score from 0.
    m_zaehler.leeren();
    if (m_zahlNummer >= 1)
        nichtGefundeneEintragen();
    m_primzahlOffen = false;
    m_fehlerInfo = TeilerText::gameOver();
    m_zustand = TeilerZustand::SpielZuEnde;
}

// --- a new game and the protocol ---------------------------------------------------------

void TeilerRegeln::neuesSpiel()
{
    if (!knoepfe().nochEinmal)
        return;
    // Without this, penalties left from the last game would be taken from the new starting score.
    // The typed numbers and the choice between own and random numbers are kept for the next game.
    m_zaehler.leeren();
    m_zaehler.setzePunkte(teilerStartpunkte);
    m_rahmenPos = teilerMitte;
    m_rahmenSichtbar = false;
    m_rahmenText.clear();
    m_zahlNummer = 0;
    m_aktuelleZahl = 0;   // the board shows 0..44 until START
    m_teiler.clear();
    m_gefunden.clear();
    m_protokoll = {};
    zellenLeer();
    zellenGrau();
    m_infoKlickErlaubt = false;
    m_primzahlOffen = false;
    m_fehlerInfo.clear();
    m_info.clear();
    m_zustand = TeilerZustand::Bereit;
}

void TeilerRegeln::protokollZeigen()
{
    if (!knoepfe().protokoll)
        return;
    // The button also works while the protocol is open. Storing ProtokollOffen as the previous
    // state would leave protokollSchliessen with no way out.
    if (m_zustand != TeilerZustand::ProtokollOffen)
        m_vorProtokoll = m_zustand;
    m_zustand = TeilerZustand::ProtokollOffen;
}

void TeilerRegeln::protokollSchliessen()
{
    // The rows stay: the protocol can be looked at and printed again until
    // the next game begins.
    if (m_zustand == TeilerZustand::ProtokollOffen)
        m_zustand = m_vorProtokoll;
}

// --- messages ------------------------------------------------------------------------------

namespace TeilerText {
QString suche(int n)
{
    return QStringLiteral("Suche alle Teiler von ") + zahl(n);
}

QString primzahlFrage(int n)
{
    return QStringLiteral("Wenn du möchtest entscheide vor Spielbeginn: Ist ") + zahl(n)
        + QStringLiteral(" eine Primzahl? Wenn ja, drücke die Schaltfläche P. Hast du recht, gibt es "
                         "einen Bonus.");
}

QString falscherTeiler(int n, int d)
{
    const QString abzug = QStringLiteral("\nPunkteabzug: 100 Punkte");
    // Expects d to be neither 0 nor a divisor of n; taste has dealt with both before.
    if (d > n)
        return QStringLiteral("Der Teiler kann nicht größer sein als die Zahl selbst!") + abzug;
    return zahl(n) + QStringLiteral(" : ") + zahl(d) + QStringLiteral("\nnicht ohne Rest teilbar!\n")
        + zahl(n) + QStringLiteral(" ist keine ") + zahl(d) + QStringLiteral("er Zahl.") + abzug;
}

QString teilerFakt(int n, int d)
{
    // For 72 and 8 the quotient is 9 and the text reads "72 : 8 = 9  oder  9 * 8 = 72".
    const int q = d ? n / d : 0;
    return zahl(n) + QStringLiteral(" : ") + zahl(d) + QStringLiteral(" = ") + zahl(q)
        + QStringLiteral("  oder  ") + zahl(q) + QStringLiteral(" * ") + zahl(d) + QStringLiteral(" = ")
        + zahl(n);
}

QString primzahlRichtig(int n)
{
    return QStringLiteral("RICHTIG!\n") + zahl(n) + QStringLiteral(" ist eine Primzahl.\n250 Punkte Bonus");
}

QString primzahlFalsch(int n)
{
    return zahl(n) + QStringLiteral(" ist keine Primzahl!\n250 Punkte Abzug!");
}

QString okZuWenige(int eingegeben)
{
    // ok passes 0 to 4. With 4 typed one is missing and the singular is used; with 3 the text asks
    // for 2 more. The first two texts contain 5 and 4 as fixed words, so they depend on
    // EigeneZahlen::anzahl being 5.
    const int fehlen = EigeneZahlen::anzahl - eingegeben;
    QString s;
    if (eingegeben <= 0)
        s = QStringLiteral("Du hast noch keine Zahl eingegeben. Gib 5 Zahlen ein");
    else if (eingegeben == 1)
        s = QStringLiteral("Du hast erst eine Zahl eingegeben. Gib noch 4 Zahlen ein");
    else
        s = QStringLiteral("Du hast erst ") + zahl(eingegeben) + QStringLiteral(" Zahlen eingegeben. Gib noch ")
            + (fehlen == 1 ? QStringLiteral("eine Zahl") : zahl(fehlen) + QStringLiteral(" Zahlen")) + QStringLiteral(" ein");
    return s + QStringLiteral(" oder drücke \"abbrechen\"!");
}
} // namespace TeilerText
