// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "MemoryRegeln.h"

#include "Platform.h"
#include "PlayerName.h"
#include "TypedNumbers.h"
#include "RandomNumber.h"

namespace {

// A draw "again and again until the place is free" ends with certainty only
// for a true random source; after this many taken places in a row the next
// free place is taken, so that no source can hold the game up.
constexpr int versucheJePlatz = 1000;

int index(MemoryKnopf k)
{
    return int(k);
}

} // namespace

MemoryRegeln::MemoryRegeln(Platform& platform)
    : m_platform(platform)
{
    // All cards lie face down before the first game, whereas neu() leaves an empty table.
    m_lage.fill(Lage::Verdeckt);
    setze({MemoryKnopf::Start, MemoryKnopf::Einstellen, MemoryKnopf::Ende, MemoryKnopf::Sound}, true);
}

bool MemoryRegeln::frei(MemoryKnopf knopf) const
{
    return m_frei[index(knopf)];
}

// Changes the listed buttons and leaves the others as they are, so each caller names just those
// that its step affects.
void MemoryRegeln::setze(std::initializer_list<MemoryKnopf> knoepfe, bool an)
{
    for (MemoryKnopf k : knoepfe)
        m_frei[index(k)] = an;
}

// --- settings ------------------------------------------------------------------------

void MemoryRegeln::einstellungenOeffnen()
{
    if (m_zustand != MemoryZustand::Bereit || !frei(MemoryKnopf::Einstellen))
        return;
    m_zustand = MemoryZustand::Einstellen;
    // Einstellen is not among the buttons that einstellungenSchliessen() frees again, so the
    // settings stay locked until neu() has run after a game.
    setze({MemoryKnopf::Start, MemoryKnopf::Treffer, MemoryKnopf::Daneben, MemoryKnopf::Einstellen,
           MemoryKnopf::Neu, MemoryKnopf::Ende, MemoryKnopf::Sound},
          false);
}

bool MemoryRegeln::nimmReihe(const QString& text)
{
    const double zahl = parseNumber(text);
    // Written as a negated range test so that NaN, which fails every comparison, is refused too.
    // The check comes before the rounding: 1.6 is refused although it is nearer to 2 than to 1.
    if (!(zahl >= memoryReiheMin && zahl <= memoryReiheMax))
        return false;
    m_reihe = qint16(roundHalfEven(zahl));
    return true;
}

bool MemoryRegeln::einstellungenSchliessen(const QString& reihenText)
{
    if (m_zustand != MemoryZustand::Einstellen)
        return false;
    // The text matters only when the tasks come from a row. A refused text leaves the settings
    // open and m_reihe unchanged, so the entry can be corrected and the call repeated.
    if (m_ausReihe && !nimmReihe(reihenText))
        return false;
    m_zustand = MemoryZustand::Bereit;
    setze({MemoryKnopf::Start, MemoryKnopf::Ende, MemoryKnopf::Sound}, true);
    return true;
}

// --- a game ----------------------------------------------------------------------------

void MemoryRegeln::starte(const QString& name1, const QString& name2)
{
    if (m_zustand != MemoryZustand::Bereit || !frei(MemoryKnopf::Start))
        return;
    setze({MemoryKnopf::Start, MemoryKnopf::Neu, MemoryKnopf::Einstellen}, false);
    setze({MemoryKnopf::Treffer, MemoryKnopf::Daneben, MemoryKnopf::Aufdecken}, true);
    m_info = QStringLiteral("Klicke zwei Memorykarten an!");
    // Division tasks of a row have the longest texts: " 990 :  99" has ten characters, while the
    // longest multiplication, " 9 *  99", has eight.
    m_kleineSchrift = m_dividieren && m_ausReihe;

    m_lage.fill(Lage::Verdeckt);
    m_offeneKarten = 0;
    m_ersteKarte = m_zweiteKarte = -1;
    m_gefundenePaare = 0;
    m_gedrueckt = -1;
    m_spieler1AmZug = true;
    m_rahmen2 = false;

    // The number of players is copied for the running game. Turns, scores and the display go by
    // this copy and not by the setting, which neu() resets.
    m_zweiImSpiel = m_zweiSpieler;
    m_name1 = name1;
    m_name2 = m_zweiImSpiel ? name2 : QString();
    m_punkte1 = memoryStartPunkte;
    m_punkte2 = m_zweiImSpiel ? memoryStartPunkte : 0;
    m_angezeigt = true;
    m_rahmen1 = true;

    if (m_ausReihe) {
        m_aufgaben = reihenSatz(m_reihe, m_dividieren);
    } else {
        m_platform.randomize();
        m_aufgaben = festerSatz(randomNumber(memoryFesteSaetze, m_platform), m_dividieren);
    }
    // Dealing copies from m_aufgaben, so the set must be chosen before this call.
    teileAus();
    m_zustand = MemoryZustand::Spielen;
}

// Puts the task and the result of each pair on two free places under the same pair number. Ten
// pairs fill all twenty places, so no text or number of an earlier game survives. Pair numbers
// start at 1, which leaves 0 as the answer of paarNr() for a card that does not exist.
void MemoryRegeln::teileAus()
{
    m_platform.randomize();
    std::array<bool, memoryKarten> belegt{};
    for (int i = 0; i < memoryPaare; ++i) {
        const int a = freierPlatz(belegt);
        m_text[a] = m_aufgaben.aufgabenText[i];
        m_paarNr[a] = i + 1;
        // Marked before the second draw; otherwise the result could land on its own task.
        belegt[a] = true;
        const int c = freierPlatz(belegt);
        m_text[c] = ergebnisText(m_aufgaben.ergebnis[i]);
        m_paarNr[c] = i + 1;
        belegt[c] = true;
    }
}

// Needs at least one free place, or the search after the draws would not end. That search starts
// at the last place drawn and wraps around: from 18, with 18 and 19 taken, it goes on to 0.
int MemoryRegeln::freierPlatz(const std::array<bool, memoryKarten>& belegt)
{
    int platz = 0;
    for (int versuch = 0; versuch < versucheJePlatz; ++versuch) {
        platz = randomNumber(memoryKarten, m_platform);
        if (!belegt[platz])
            return platz;
    }
    while (belegt[platz])
        platz = (platz + 1) % memoryKarten;
    return platz;
}

bool MemoryRegeln::kartePasst(int karte) const
{
    return karte >= 0 && karte < memoryKarten;
}

bool MemoryRegeln::druecke(int karte, QString* sound)
{
    // A second press on the card already held is ignored here, so it costs nothing.
    if (m_zustand != MemoryZustand::Spielen || !kartePasst(karte) || karte == m_gedrueckt)
        return false;
    // A press whose release never came (the mouse was taken away) counts as turned.
    if (m_gedrueckt >= 0)
        loslassen(m_gedrueckt);
    // Tested after the held card has been settled, because that card may have become the second
    // open one. The new press is then refused without a charge, although the earlier card has been
    // turned.
    if (m_lage[karte] != Lage::Verdeckt || m_offeneKarten >= 2)
        return false;
    m_info.clear();
    setze({MemoryKnopf::Aufdecken}, false);
    m_cowboyBild = QStringLiteral("cowboy.bmp");
    m_lage[karte] = Lage::Gedrueckt;
    m_gedrueckt = karte;
    // The press costs points whether or not a pair follows. A score that drops to 0 here does not
    // end the turn; that is checked in zugWechselt(), so a pair can still bring the player back.
    berechne(memoryKostenKarte);
    if (sound)
        *sound = QStringLiteral("stab.wav");
    return true;
}

bool MemoryRegeln::loslassen(int karte)
{
    if (!kartePasst(karte) || karte != m_gedrueckt || m_lage[karte] != Lage::Gedrueckt)
        return false;
    m_gedrueckt = -1;
    m_lage[karte] = Lage::Offen;
    ++m_offeneKarten;
    // The count decides which slot is filled. Both indices keep their old values after a turn, so
    // they may be used only while two cards are open.
    if (m_offeneKarten == 1)
        m_ersteKarte = karte;
    else
        m_zweiteKarte = karte;
    return true;
}

// Shared gate of treffer() and daneben(). A locked button leaves the sound empty, too few cards
// set the warning sound; in both cases the caller returns it at once. The pointer must not be
// null.
bool MemoryRegeln::zweiKartenOffen(MemoryKnopf knopf, QString* sound)
{
    if (m_zustand != MemoryZustand::Spielen || !frei(knopf))
        return false;
    if (m_offeneKarten < 2) {
        m_info = QStringLiteral("Du mußt zwei Karten anklicken!");
        *sound = QStringLiteral("dingding.wav");
        return false;
    }
    return true;
}

QString MemoryRegeln::treffer()
{
    QString sound;
    if (!zweiKartenOffen(MemoryKnopf::Treffer, &sound))
        return sound;
    // Pair numbers are compared, not the texts on the cards. After a pair the turn stays with the
    // same player, since zugWechselt() is not called.
    if (m_paarNr[m_ersteKarte] == m_paarNr[m_zweiteKarte]) {
        ++m_gefundenePaare;
        qint16& p = punkteAmZug();
        // The sum is formed as int and capped at the largest qint16, so a high score cannot wrap
        // to a negative one.
        p = qint16(qMin(32767, p + memoryGewinnPaar));
        m_lage[m_ersteKarte] = Lage::Weg;
        m_lage[m_zweiteKarte] = Lage::Weg;
        m_offeneKarten = 0;
        if (m_gefundenePaare < memoryPaare) {
            m_cowboyBild = QStringLiteral("cowboy2.bmp");
            setze({MemoryKnopf::Aufdecken}, true);
            return QStringLiteral("nowin.wav");
        }
        // the host cheers the last pair too
        m_cowboyBild = QStringLiteral("cowboy2.bmp");
        setze({MemoryKnopf::Treffer, MemoryKnopf::Daneben, MemoryKnopf::Aufdecken}, false);
        setze({MemoryKnopf::Neu}, true);
        m_info = QStringLiteral("Alle Paare gefunden - GAME OVER");
        m_zustand = MemoryZustand::Gewonnen;
        return QStringLiteral("tada.wav");
    }
    m_info = QStringLiteral("Die Karten passen NICHT zusammen! 100 Punkte Abzug.");
    // Freed before zugWechselt(), which may end the game and lock the button again.
    setze({MemoryKnopf::Aufdecken}, true);
    offeneZudecken();
    // Must come before the change of turn: the charge goes to whoever is on turn, and
    // zugWechselt() decides by the reduced score whether that player is out. It may also replace
    // the message set above.
    berechne(memoryKostenFalsch);
    zugWechselt();
    return QStringLiteral("drgnet.wav");
}

// Ends the turn without the charge for a wrong claim. The two cards are not compared, so a
// matching pair is turned back as well.
QString MemoryRegeln::daneben()
{
    QString sound;
    if (!zweiKartenOffen(MemoryKnopf::Daneben, &sound))
        return sound;
    setze({MemoryKnopf::Aufdecken}, true);
    offeneZudecken();
    zugWechselt();
    return QStringLiteral("dingwhop.wav");
}

void MemoryRegeln::offeneZudecken()
{
    for (Lage& l : m_lage)
        if (l == Lage::Offen)
            l = Lage::Verdeckt;
    m_offeneKarten = 0;
}

QString MemoryRegeln::aufdecken()
{
    // Only between moves: no card is turned or held.
    if (m_zustand != MemoryZustand::Spielen || !frei(MemoryKnopf::Aufdecken) || m_offeneKarten > 0
        || m_gedrueckt >= 0)
        return QString();
    // The score must be above the limit; a score equal to it is refused.
    if (punkteAmZug() <= memoryMindestAufdecken) {
        m_info = QStringLiteral("Deine Punktezahl reicht nicht zum Aufdecken.");
        return QStringLiteral("dingding.wav");
    }
    m_info = QStringLiteral("Das Aufdecken kostet dich 200 Punkte.");
    berechne(memoryKostenAufdecken);
    setze({MemoryKnopf::Aufdecken, MemoryKnopf::Treffer, MemoryKnopf::Daneben}, false);
    // The state alone shows the cards: bild() gives the front of face-down cards while it lasts,
    // and m_lage stays untouched. Presses are refused until aufdeckenVorbei() is called.
    m_zustand = MemoryZustand::Aufdecken;
    return QString();
}

void MemoryRegeln::aufdeckenVorbei()
{
    if (m_zustand != MemoryZustand::Aufdecken)
        return;
    setze({MemoryKnopf::Aufdecken, MemoryKnopf::Treffer, MemoryKnopf::Daneben}, true);
    m_zustand = MemoryZustand::Spielen;
}

void MemoryRegeln::neu()
{
    if (m_zustand == MemoryZustand::Einstellen || !frei(MemoryKnopf::Neu))
        return;
    m_zustand = MemoryZustand::Bereit;
    m_offeneKarten = 0;
    m_gefundenePaare = 0;
    m_ersteKarte = m_zweiteKarte = -1;
    m_gedrueckt = -1;
    m_info.clear();
    m_name1.clear();
    m_name2.clear();
    m_punkte1 = m_punkte2 = 0;
    m_angezeigt = false;
    m_rahmen1 = m_rahmen2 = false;
    setze({MemoryKnopf::Einstellen, MemoryKnopf::Start}, true);
    // Back to one player, a fixed set and multiplication; the row number itself is kept.
    m_zweiSpieler = false;
    m_ausReihe = false;
    m_dividieren = false;
    m_lage.fill(Lage::Weg);
}

// --- charges and turns ---------------------------------------------------------------------

int MemoryRegeln::amZug() const
{
    return (m_zweiImSpiel && !m_spieler1AmZug) ? 2 : 1;
}

qint16& MemoryRegeln::punkteAmZug()
{
    return amZug() == 2 ? m_punkte2 : m_punkte1;
}

void MemoryRegeln::berechne(qint16 betrag)
{
    qint16& p = punkteAmZug();
    // Computed as int and stopped at 0: a charge of 100 on 50 points leaves 0, not -50.
    p = qint16(qMax(0, p - betrag));
}

// Called once a turn is lost, after all its charges. It ends the game when nobody has points left,
// otherwise passes the turn on or leaves it with the last player still in.
void MemoryRegeln::zugWechselt()
{
    if (!m_zweiImSpiel) {
        if (m_punkte1 <= 0) {
            m_rahmen1 = false;
            m_info = QStringLiteral("Du bist leider ausgeschieden!");
            spielStoppt();
        }
        return;
    }
    if (m_punkte1 <= 0 && m_punkte2 <= 0) {
        m_rahmen1 = m_rahmen2 = false;
        m_info = QStringLiteral("Beide Spieler sind ausgeschieden!");
        spielStoppt();
        return;
    }
    // Taken before m_spieler1AmZug changes, so that the scores, frames and name below keep
    // referring to the player whose turn ends.
    const bool eins = m_spieler1AmZug;
    const qint16 meine = eins ? m_punkte1 : m_punkte2;
    const qint16 andere = eins ? m_punkte2 : m_punkte1;
    bool& meinRahmen = eins ? m_rahmen1 : m_rahmen2;
    bool& andererRahmen = eins ? m_rahmen2 : m_rahmen1;
    if (meine > 0) {
        // If the other player is already out, the turn and the frame stay where they are.
        if (andere > 0) {
            m_spieler1AmZug = !eins;
            meinRahmen = false;
            andererRahmen = true;
        }
        return;
    }
    // Here the other player must have points, as the case of two empty scores has returned above.
    // With 0 and 300 points and player 1 on turn, player 2 plays on alone.
    meinRahmen = false;
    m_info = playerDisplayName(eins ? m_name1 : m_name2) + QStringLiteral(" ist ausgeschieden.");
    m_spieler1AmZug = !eins;
    andererRahmen = true;
}

void MemoryRegeln::spielStoppt()
{
    setze({MemoryKnopf::Neu}, true);
    setze({MemoryKnopf::Treffer, MemoryKnopf::Daneben, MemoryKnopf::Aufdecken}, false);
    // A state of its own, apart from Gewonnen, so highscoreEintraege() returns nothing for a game
    // lost this way.
    m_zustand = MemoryZustand::Ausgeschieden;
}

// --- what the window shows -------------------------------------------------------------------

KartenBild MemoryRegeln::bild(int karte) const
{
    if (!kartePasst(karte))
        return KartenBild::Weg;
    switch (m_lage[karte]) {
    case Lage::Weg:
        return KartenBild::Weg;
    case Lage::Gedrueckt:
        return KartenBild::Gedrueckt;
    case Lage::Offen:
        return KartenBild::Vorderseite;
    case Lage::Verdeckt:
        break;
    }
    // Only a face-down card depends on the state of the game; it turns back by itself when the
    // reveal is over.
    return m_zustand == MemoryZustand::Aufdecken ? KartenBild::Vorderseite : KartenBild::Rueckseite;
}

bool MemoryRegeln::textSichtbar(int karte) const
{
    return bild(karte) == KartenBild::Vorderseite;
}

QString MemoryRegeln::text(int karte) const
{
    return kartePasst(karte) ? m_text[karte] : QString();
}

bool MemoryRegeln::karteFrei(int karte) const
{
    // Open cards count as free too; druecke() is what refuses them.
    return m_zustand == MemoryZustand::Spielen && kartePasst(karte) && m_lage[karte] != Lage::Weg;
}

int MemoryRegeln::paarNr(int karte) const
{
    return kartePasst(karte) ? m_paarNr[karte] : 0;
}

bool MemoryRegeln::offen(int karte) const
{
    // Cards already taken away count as open, a card still held down does not.
    return kartePasst(karte) && (m_lage[karte] == Lage::Offen || m_lage[karte] == Lage::Weg);
}

QString MemoryRegeln::nameAnzeige(int spieler) const
{
    // Names stay visible after the end of a game until neu() clears m_angezeigt.
    if (!m_angezeigt || (spieler == 2 && !m_zweiImSpiel))
        return QString();
    return playerDisplayName(name(spieler));
}

QString MemoryRegeln::punkteAnzeige(int spieler) const
{
    if (!m_angezeigt || (spieler == 2 && !m_zweiImSpiel))
        return QString();
    return QString::number(punkte(spieler));
}

QList<std::pair<QString, qint16>> MemoryRegeln::highscoreEintraege() const
{
    QList<std::pair<QString, qint16>> eintraege;
    if (m_zustand != MemoryZustand::Gewonnen)
        return eintraege;
    // In a won game with two players both are entered, even one who dropped out with 0 points. The
    // names are passed on as given to starte(), not in their display form.
    eintraege.append({m_name1, m_punkte1});
    if (m_zweiImSpiel)
        eintraege.append({m_name2, m_punkte2});
    return eintraege;
}
