// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "EigeneZahlen.h"
#include "Punktezaehler.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <vector>

class Platform;

// The rules of the divisor forest, without any widget: the board of 45
// cells, the frame, the picks and claims, the counted score, the own
// numbers and the protocol. The window shows what this class holds and
// passes the child's actions on to it.

constexpr int teilerFelder = 45;          // cells 0..44
constexpr int teilerSpalten = 5;          // 5 columns, 9 rows
constexpr int teilerMitte = 22;           // where the frame starts
constexpr int teilerZahlenJeSpiel = 5;
constexpr qint16 teilerStartpunkte = 1000;

// Where the window is; every state has its own set of enabled buttons.
enum class TeilerZustand {
    Bereit,                 // opened, or a new game: START, own or random numbers
    ZahlenWaehlen,          // the number panel is open
    BereitZahlenGewaehlt,   // the number panel has been closed: START
    ZahlImSpiel,            // the child looks for divisors
    ZahlAbgeschlossen,      // all found, or given up: "Nächste Zahl"
    SpielZuEnde,            // after the fifth number, or game over
    ProtokollOffen,         // the protocol panel is shown
    ZurueckVomTresor,       // reopened by the safe game
};

// Which controls may be used in the current state (help and sound always can).
struct TeilerKnoepfe {
    bool start = false;
    bool ende = false;
    bool zahlenAuswahl = false;
    bool zufall = false;
    bool naechsteZahl = false;
    bool fertig = false;
    bool findeNichtsMehr = false;
    bool primzahl = false;
    bool nochEinmal = false;
    bool naechster = false;
    bool protokoll = false;
    bool rahmen = false;         // the frame takes keys
    bool zahlEingabe = false;    // the number panel's text box
    bool operator==(const TeilerKnoepfe&) const = default;
};

// What an action asks the window to do besides showing the new state.
struct TeilerSchritt {
    QString sound;              // wave file to play, "" for none
    bool spielrundeZuEnde = false;   // the fifth number is done: highscore, safe offer
    bool spielVorbei = false;        // game over (the score reached 0)
};

enum class TeilerTaste { Links, Rechts, Hoch, Runter, Eingabe, Andere };

// One row of the protocol: the number, its divisors found in the order found
// and those missed in ascending order.
struct TeilerProtokollZeile {
    qint16 zahl = 0;   // 0: no number yet
    std::vector<qint16> gefunden;
    std::vector<qint16> nichtGefunden;
    QString zahlText() const;
    QString gefundenText() const;       // each divisor followed by two blanks
    QString nichtGefundenText() const;  // likewise
};

// All divisors of n in ascending order, 1 and n included (none for n < 1).
std::vector<qint16> teilerVon(int n);

// The four score digits (thousands to units): leading places empty, "0" in
// all four for a score of 0.
std::array<QString, 4> punkteZiffern(int punkte);

class TeilerRegeln {
public:
    TeilerRegeln();

    // --- the child's actions -------------------------------------------------
    void zurueckVomTresor();          // the safe game has reopened the window
    void zahlenAuswaehlen();          // "Zahlen selbst auswählen"
    void tasteInZahlEingabe();        // any key in the panel's text box
    void zahlEingeben(const QString& text);   // Enter in the panel's text box
    bool ok();                        // "OK"; false (with a message) if fewer than five
    void abbrechen();                 // "abbrechen"
    void zufall();                    // "Zufallszahlen verwenden"
    TeilerSchritt start(Platform& platform);
    TeilerSchritt taste(TeilerTaste taste);   // a key in the frame
    TeilerSchritt primzahl();                 // "P"
    TeilerSchritt alleGefunden();             // "Alle Teiler gefunden"
    TeilerSchritt findeNichtsMehr();          // "Finde keine Teiler mehr"
    void feldKlick(int i);                    // a click on cell i
    TeilerSchritt naechsteZahl(Platform& platform);   // "Nächste Zahl"
    void neuesSpiel();                        // "noch einmal", "Nächster"
    void protokollZeigen();
    void protokollSchliessen();
    // One tick of Timer1.
    TeilerSchritt zaehle();

    // --- what the window shows -------------------------------------------------
    TeilerZustand zustand() const { return m_zustand; }
    TeilerKnoepfe knoepfe() const;

    qint16 punkte() const { return m_zaehler.punkte(); }
    bool zaehlungLaeuft() const { return m_zaehler.laeuft(); }
    bool primzahlZaehlungLaeuft() const { return m_zaehler.primzahlLaeuft(); }
    const std::deque<Punktezaehler::Zaehlung>& offeneZaehlungen() const { return m_zaehler.offen(); }

    QString feldText(int i) const;    // "" for a found cell
    bool feldRot(int i) const;
    int rahmenPos() const { return m_rahmenPos; }
    bool rahmenSichtbar() const { return m_rahmenSichtbar; }
    QString rahmenText() const { return m_rahmenText; }

    QString info() const { return m_info; }
    QString fehlerInfo() const { return m_fehlerInfo; }

    QString auswahlInfo() const { return m_auswahlInfo; }
    QString deineZahlen() const { return m_eigene.liste(); }
    const EigeneZahlen& eigeneZahlen() const { return m_eigene; }
    bool eigeneZahlenWahl() const { return m_eigeneZahlenWahl; }

    qint16 aktuelleZahl() const { return m_aktuelleZahl; }
    qint16 zahlNummer() const { return m_zahlNummer; }
    const std::vector<qint16>& teilerListe() const { return m_teiler; }
    const std::vector<qint16>& gefundeneTeiler() const { return m_gefunden; }
    bool infoKlickErlaubt() const { return m_infoKlickErlaubt; }
    const std::array<TeilerProtokollZeile, teilerZahlenJeSpiel>& protokoll() const { return m_protokoll; }

private:
    void richteZahlEin(Platform& platform);
    int feldZahl(int i) const;   // the number cell i shows while a number is set up
    bool alleTeilerGefunden() const;
    void zahlAbschliessen();     // all divisors found
    void aufgeben();             // red cells, penalty per missing divisor
    void nichtGefundeneEintragen();
    void rundeZuEnde();
    void spielVorbei();
    void zaehleDazu(int schritte, Punktezaehler::Richtung richtung, bool vonPrimzahl = false);
    TeilerProtokollZeile& zeile();
    void zellenGrau();
    void zellenLeer();

    TeilerZustand m_zustand = TeilerZustand::Bereit;
    TeilerZustand m_vorProtokoll = TeilerZustand::SpielZuEnde;
    Punktezaehler m_zaehler{teilerStartpunkte};

    qint16 m_aktuelleZahl = 0;
    qint16 m_zahlNummer = 0;
    std::vector<qint16> m_teiler;
    std::vector<qint16> m_gefunden;
    bool m_infoKlickErlaubt = false;
    bool m_primzahlOffen = false;   // "P" may still be pressed for this number
    bool m_fehlendeEingetragen = false;   // the missed divisors are in the protocol row

    std::array<bool, teilerFelder> m_feldLeer{};
    std::array<bool, teilerFelder> m_feldRot{};
    bool m_zahlEingerichtet = false;
    int m_rahmenPos = teilerMitte;
    bool m_rahmenSichtbar = false;
    QString m_rahmenText;

    QString m_info;
    QString m_fehlerInfo;
    QString m_auswahlInfo;
    EigeneZahlen m_eigene;
    bool m_eigeneZahlenWahl = false;

    std::array<TeilerProtokollZeile, teilerZahlenJeSpiel> m_protokoll;
};

// --- the game's messages ---------------------------------------------------------
namespace TeilerText {
QString suche(int n);
QString primzahlFrage(int n);
QString falscherTeiler(int n, int d);
QString teilerFakt(int n, int d);
QString okZuWenige(int eingegeben);
inline QString bewegeRahmen()
{
    return QStringLiteral("Bewege den Rahmen mit den Pfeiltasten. Ist er über einem Teiler, "
                          "drücke die EINGABE - Taste.");
}
inline QString auswahlAnleitung()
{
    return QStringLiteral("Gib die 5 Zahlen ein, deren Teiler du suchen möchtest! "
                          "Drücke nach jeder Zahl die EINGABE - Taste!");
}
inline QString nurZweiBis88() { return QStringLiteral("Nur die Zahlen von 2 bis 88 eingeben!"); }
inline QString schonEingegeben() { return QStringLiteral("Diese Zahl hast du bereits eingegeben!"); }
inline QString fuenfEingegeben()
{
    return QStringLiteral("Du hast nun 5 Zahlen eingegeben. Drücke \"OK\" oder \"abbrechen\"!");
}
inline QString nichtDurchNull()
{
    return QStringLiteral("Teilen durch 0 ist nicht erlaubt!\nDeshalb kann 0 nie ein Teiler sein.\n"
                          "Punkteabzug: 100 Punkte");
}
inline QString nochKeinTeiler()
{
    return QStringLiteral("Du hast noch keinen Teiler gefunden!\nPunkteabzug: 50 Punkte");
}
inline QString esGibtNochWelche()
{
    return QStringLiteral("Es gibt noch welche. Suche weiter, oder drücke die Taste "
                          "\"Ich finde keine Teiler mehr\"!");
}
inline QString alleGefunden() { return QStringLiteral("Du hast alle Teiler gefunden.\nBonus: 250 Punkte"); }
inline QString primzahlErklaerung()
{
    return QStringLiteral("Zahlen, die nur zwei Teiler haben (nämlich 1 und die Zahl selbst) "
                          "nennt man Primzahlen.");
}
inline QString mindestensZwei()
{
    return QStringLiteral("Jede Zahl hat mindestens zwei Teiler: Die Zahl 1 und die Zahl selbst. "
                          "Zumindest diese Teiler findest du!\nPunkteabzug: 50 Punkte");
}
inline QString roteTeiler()
{
    return QStringLiteral("Klicke auf die roten Teiler, um etwas darüber zu erfahren!\n"
                          "Punktabzug: 100 Punkte pro nicht gefundenen Teiler.");
}
inline QString spielrundeZuEnde() { return QStringLiteral("SPIELRUNDE ZU ENDE"); }
inline QString gameOver() { return QStringLiteral("Du hast alle Punkte verbraucht.\nGAME OVER"); }
QString primzahlRichtig(int n);
QString primzahlFalsch(int n);
} // namespace TeilerText
