#pragma once

#include "ProtokollSatz.h"

#include <QList>
#include <QString>
#include <QWidget>
#include <array>

class QLabel;
class QPushButton;
class Shared;

// "Protokollansicht": the records of one protocol file as a table of ten
// rows, printed on request; opened over the main menu.
class AnsichtProtokolle : public QWidget {
    Q_OBJECT
public:
    explicit AnsichtProtokolle(Shared& shared, QWidget* parent = nullptr);

    static constexpr int zeilen = 10;

    // The records shown (what "drucken" prints).
    const QList<ProtokollSatz>& gezeigt() const { return m_gezeigt; }

private:
    void baueFenster();
    void CmdProtOeffnen_Click();
    void CmdDrucken_Click();
    void CmdKlassenordner_Click();
    void zeigeKlassenordner();
    void zeige(const QList<ProtokollSatz>& saetze);

    Shared& m_shared;
    QLabel* LblDateiName = nullptr;
    std::array<QLabel*, zeilen> LblDatum{};
    std::array<QLabel*, zeilen> LblName{};
    std::array<QLabel*, zeilen> LblDatei{};
    std::array<QLabel*, zeilen> LblModus{};
    std::array<QLabel*, zeilen> LblAnzAufgaben{};
    std::array<QLabel*, zeilen> LblRichtig{};
    std::array<QLabel*, zeilen> LblMitHilfe{};
    std::array<QLabel*, zeilen> LblFalsch{};
    QPushButton* CmdProtOeffnen = nullptr;
    QPushButton* CmdDrucken = nullptr;
    QPushButton* CmdEnde = nullptr;
    QPushButton* CmdKlassenordner = nullptr;

    QList<ProtokollSatz> m_gezeigt;
    QString m_letzteDatei;
};
