// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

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
// rows, printed on request; opened over the main menu. A file of more than
// ten records is shown ten at a time: the line under the table says which
// records of how many are shown, and the buttons beside it page on.
class AnsichtProtokolle : public QWidget {
    Q_OBJECT
public:
    explicit AnsichtProtokolle(Shared& shared, QWidget* parent = nullptr);

    static constexpr int zeilen = 10;

    // The records shown (what "drucken" prints).
    const QList<ProtokollSatz>& gezeigt() const { return m_gezeigt; }
    // The index (from 0) of the first record shown, and the whole records
    // the file held when it was read last.
    qint64 ersterGezeigt() const { return m_erster; }
    qint64 anzahlSaetze() const { return m_anzahl; }

private:
    void baueFenster();
    void CmdProtOeffnen_Click();
    void CmdDrucken_Click();
    void CmdKlassenuebersicht_Click();
    void CmdKlassenordner_Click();
    void zeigeKlassenordner();
    void zeige(const QList<ProtokollSatz>& saetze);
    // Reads the file's records from the one at index erster (the last page
    // when the file has become shorter) and shows them; false, after a
    // message, when the file cannot be read.
    bool zeigeAb(const QString& datei, qint64 erster);
    void blaettere(qint64 erster);
    void zeigeBereich();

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
    QLabel* LblDatensaetze = nullptr;
    QPushButton* CmdAnfang = nullptr;
    QPushButton* CmdZurueck = nullptr;
    QPushButton* CmdWeiter = nullptr;
    QPushButton* CmdSchluss = nullptr;
    QPushButton* CmdKlassenuebersicht = nullptr;
    QPushButton* CmdKlassenordner = nullptr;
    QLabel* LblKlassenordner = nullptr;

    QList<ProtokollSatz> m_gezeigt;
    QString m_letzteDatei;   // the file opened last: its records are shown
    qint64 m_erster = 0;
    qint64 m_anzahl = 0;
    bool m_endeGemeldet = false;   // a torn end of this file has been reported
};
