#pragma once

#include "GameWindow.h"
#include "TresorRegeln.h"

#include <QWidget>
#include <array>

class KlickLabel;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;
class Shared;

// "Knacke den Tresor!": the reward game. The child guesses a hidden row of
// four animals in at most eight rows; each guess is answered by how many
// animals stand in the right place and how many are right but misplaced.
class Tresor : public GameWindow {
    Q_OBJECT
public:
    explicit Tresor(Shared& shared, QWidget* parent = nullptr);
    ~Tresor() override;

    // --- the state; the controls carry their names as objectName --------------
    enum class Zustand { Geladen, Spiel, Vorbei };
    Zustand zustand() const { return m_zustand; }
    qint16 gewaehltesSymbol() const { return m_gewaehlt; }
    int aktuelleZeile() const { return m_zeile; }
    qint16 zellenWert(int zeile, int index) const { return m_werte[zeile - 1][index - 1]; }
    TresorReihe kombination() const { return m_kombination; }
    bool wiederholungenErlaubt() const { return m_wiederholungen == -1; }
    bool geknackt() const { return m_geknackt == -1; }
    int sekunden() const { return m_sekunden; }
    int deckelHoeheTwips() const { return m_deckelHoehe; }

    // The picture names of the six animals, by symbol number 1..6.
    static QString tierBild(int symbol);

public slots:
    void Timer1_Timer();
    // One step of the covers' opening (several twips); the last step
    // uncovers the combination.
    void deckelSchritt();
    // All remaining steps at once.
    void deckelOeffnen();

    void cmdStart_Click();
    void cmdEinstellungen_Click();
    void cmdOK_Click();
    void cmdVergleichen_Click();
    void cmdZeigen_Click();
    void cmdHilfe_Click();
    void cmdBeenden_Click();

protected:
    // The window has no close box, but some window managers draw one anyway
    // (and Alt+F4 asks as well): such a request leaves the safe like "Beenden".
    void closeBoxPressed() override;

private:
    void bauePalette();
    void baueGitter();
    void neuesSpiel();
    void aktiviereZeile(int zeile);
    void deaktiviereZeile(int zeile);
    void tierGewaehlt(int symbol);
    void zelleGeklickt(int zeile, int index);
    void setzeDeckelHoehe(int twips);
    void setzeBild(QLabel* box, const QString& name);
    // Leaves the safe: hscDatei back, the caller reopened.
    void verlassen();

    // --- controls ------------------------------------------------------------
    QLabel* LblName = nullptr;
    QLabel* Picture1 = nullptr;
    std::array<QLabel*, tresorStellen> Vorgabe{};   // Vorgabe(1..4) at [0..3]
    std::array<QLabel*, tresorStellen> black{};     // black(1..4): the covers
    QLabel* Zeitanzeige = nullptr;
    QLabel* LblPunkte = nullptr;
    QPushButton* cmdVergleichen = nullptr;
    QPushButton* cmdZeigen = nullptr;
    QPushButton* cmdStart = nullptr;
    QPushButton* cmdEinstellungen = nullptr;
    QPushButton* cmdBeenden = nullptr;
    QPushButton* cmdHilfe = nullptr;
    QGroupBox* FrameEinstellungen = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QPushButton* cmdOK = nullptr;
    KlickLabel* Dino = nullptr;
    KlickLabel* Ente = nullptr;
    KlickLabel* Hase = nullptr;
    KlickLabel* Biber = nullptr;
    KlickLabel* Kroko = nullptr;
    KlickLabel* Snake = nullptr;
    QLabel* Headline = nullptr;
    QLabel* SSPanel2 = nullptr;
    QLabel* richtig = nullptr;
    QLabel* falscherOrt = nullptr;
    // The grids by row (1..8 at [0..7], row 1 at the bottom) and index
    // (1..4 at [0..3]): cells V1..V8, their click labels lblV1..lblV8 and
    // the answer boxes K1..K8.
    std::array<std::array<QLabel*, tresorStellen>, tresorZeilen> V{};
    std::array<std::array<KlickLabel*, tresorStellen>, tresorZeilen> lblV{};
    std::array<std::array<QLabel*, tresorStellen>, tresorZeilen> K{};
    QTimer* Timer1 = nullptr;        // the clock, 1000 ms
    QTimer* TimerDeckel = nullptr;   // the covers' opening after "ZEIGEN"

    Shared& m_shared;
    Zustand m_zustand = Zustand::Geladen;
    int m_stellen = 0;
    int m_symbole = 0;
    int m_zeilen = 0;
    TresorReihe m_kombination{};
    std::array<TresorReihe, tresorZeilen> m_werte{};
    qint16 m_gewaehlt = 0;
    int m_zeile = 1;
    qint16 m_geknackt = 0;
    qint16 m_wiederholungen = -1;
    int m_sekunden = 0;
    int m_deckelHoehe = 0;
    QString m_hscDateiDesAufrufers;
    bool m_beendet = false;
};
