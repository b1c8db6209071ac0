// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#pragma once

#include "ChartEntries.h"
#include "KinderModell.h"
#include "KlassenDiagramm.h"
#include "KlassenLeser.h"
#include "LaufModell.h"

#include <QFutureWatcher>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableView;
class Shared;

// "Klassenübersicht": every protocol of the class folder in one window.
// The folder is read off the window's thread, with a progress bar; the
// window only ever reads protocol files.
//
// The tabs show what the filter above them (a child, a task file) lets
// through: "Kinder" one row per child, with who needs help; "Ergebnisse"
// every run; "Verlauf" the progress chart. Another view of the class is
// one more tab: fuegeReiterHinzu().
class Klassenuebersicht : public QWidget {
    Q_OBJECT
public:
    explicit Klassenuebersicht(Shared& shared, QWidget* parent = nullptr);
    ~Klassenuebersicht() override;

    // Waits until the folder is read and shown (tests, benchmarks).
    void lesenAbwarten();

    // What was read, and what the filter lets through (in time order).
    const KlassenBestand& bestand() const { return m_bestand; }
    const QList<KlassenLauf>& gefiltert() const { return m_gefiltert; }
    KlassenFilter filter() const;

    // A further view beside the tables and the chart; it is told the runs
    // the filter lets through whenever they change (gefiltertGeaendert).
    void fuegeReiterHinzu(QWidget* reiter, const QString& titel);
    QTabWidget* reiter() const { return tabUebersicht; }

    LaufModell& laufModell() { return m_laeufe; }
    KinderModell& kinderModell() { return m_kinder; }
    // The chart view (a QChartView of the chart module), made when the
    // chart is first shown; null before, and without the module.
    QWidget* diagramm() const { return chartVerlauf; }

signals:
    void gefiltertGeaendert(const QList<KlassenLauf>& laeufe);

private:
    void baueFenster();
    void liesOrdner();
    void uebernehme();
    void zeigeAuswahl();
    void zeigeVerlauf();
    void baueDiagramm();
    void zeigeLinienListe(const QList<ChartEntries::Line>& linien);
    void cmdDrucken_Click();
    void cmdCsv_Click();
    KlassenDruck::Kopf druckKopf() const;
    KlassenDiagramm::Darstellung darstellung() const;

    Shared& m_shared;
    QString m_ordner;
    KlassenBestand m_bestand;
    QList<KlassenLauf> m_gefiltert;
    QList<KindZeile> m_alleKinder;
    LaufModell m_laeufe;
    KinderModell m_kinder;
    bool m_verlaufAktuell = false;

    // What the reading thread hands over: the folder and what is reckoned
    // from the whole class once.
    struct Gelesen {
        KlassenBestand bestand;
        QList<KindZeile> kinder;
        QStringList aufgabendateien;
    };
    QFutureWatcher<Gelesen> m_lesen;
    bool m_uebernommen = false;

    QLabel* LblOrdner = nullptr;
    QComboBox* cboName = nullptr;
    QComboBox* cboAufgabendatei = nullptr;
    QProgressBar* prgLesen = nullptr;
    QLabel* LblNichtGelesen = nullptr;
    QTabWidget* tabUebersicht = nullptr;
    QCheckBox* chkHilfeZuerst = nullptr;
    QTableView* tblKinder = nullptr;
    QLabel* LblHilfe = nullptr;
    QTableView* tblErgebnisse = nullptr;
    QLabel* LblSummen = nullptr;
    QWidget* seiteVerlauf = nullptr;
    QHBoxLayout* m_diagrammZeile = nullptr;
    QComboBox* cboDarstellung = nullptr;
    QWidget* chartVerlauf = nullptr;
    QLabel* LblKeinDiagramm = nullptr;
    QListWidget* lstLinien = nullptr;
    QPushButton* cmdDrucken = nullptr;
    QPushButton* cmdCsv = nullptr;
    QPushButton* cmdNeuLesen = nullptr;
    QPushButton* cmdSchliessen = nullptr;
};
