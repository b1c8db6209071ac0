// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// The class overview when its chart module cannot be loaded (its file is
// missing): the window opens and its tables, printouts and CSV work; where
// the chart would be, a line says why there is none, and printing the chart
// says so instead of printing an empty page.

#include "KlassenFixture.h"
#include "Klassenuebersicht.h"
#include "TestSupport.h"
#include "../TaskTestSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>

class tst_klassenohnediagramm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void opensWithoutTheChart();

private:
    TaskTest::EigenesZuhause* m_zuhause = nullptr;
    QTemporaryDir m_leer;
};

void tst_klassenohnediagramm::initTestCase()
{
    m_zuhause = new TaskTest::EigenesZuhause;
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, m_zuhause->home.filePath(QStringLiteral("xdg")));
    // The module's file named where there is none (the test program's own
    // folder holds none either).
    qputenv("TUMAL_CHARTS_MODULE", m_leer.filePath(QStringLiteral("tumal_charts.so")).toLocal8Bit());
}

void tst_klassenohnediagramm::cleanupTestCase()
{
    delete m_zuhause;
}

void tst_klassenohnediagramm::opensWithoutTheChart()
{
    const QString ordner = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                               .filePath(QStringLiteral("KARUBO-Protokolle"));
    QVERIFY(ordner.startsWith(m_zuhause->home.path()));
    KlassenFixture::baue(ordner);
    TestEnv env;
    QWidget ansicht;
    auto* w = new Klassenuebersicht(env.shared);
    env.nav().openOver(&ansicht, w);
    w->lesenAbwarten();
    QCOMPARE(control<QTableView>(w, QStringLiteral("tblKinder"))->model()->rowCount(), 4);

    auto* tabs = control<QTabWidget>(w, QStringLiteral("tabUebersicht"));
    tabs->setCurrentIndex(2);
    auto* fehlt = control<QLabel>(w, QStringLiteral("LblKeinDiagramm"));
    QCOMPARE(fehlt->text(), QStringLiteral("Das Diagramm kann nicht gezeigt werden: Die Datei tumal_charts.so fehlt."));
    QVERIFY(fehlt->isVisible());
    QVERIFY(!w->diagramm());
    QVERIFY(!w->findChild<QWidget*>(QStringLiteral("chartVerlauf")));
    QVERIFY(control<QListWidget>(w, QStringLiteral("lstLinien"))->isHidden());
    // Another filter or look changes nothing of that.
    QComboBox* darstellung = control<QComboBox>(w, QStringLiteral("cboDarstellung"));
    darstellung->setCurrentIndex(1);
    control<QComboBox>(w, QStringLiteral("cboName"))->setCurrentIndex(1);
    QCOMPARE(w->findChildren<QLabel*>(QStringLiteral("LblKeinDiagramm")).size(), 1);

    // Printing the chart says why instead of printing an empty page.
    QTemporaryDir ziel;
    env.platform.printerPdfPath = ziel.filePath(QStringLiteral("verlauf.pdf"));
    click(w, QStringLiteral("cmdDrucken"));
    QCOMPARE(env.platform.printersHandedOut, 0);
    QVERIFY(!QFile::exists(env.platform.printerPdfPath));
    QVERIFY(env.platform.lastMessage());
    QCOMPARE(env.platform.lastMessage()->text,
             QStringLiteral("Das Verlaufsdiagramm kann nicht gedruckt werden: Die Datei tumal_charts.so fehlt."));

    // The tables still print.
    tabs->setCurrentIndex(1);
    env.platform.printerPdfPath = ziel.filePath(QStringLiteral("ergebnisse.pdf"));
    click(w, QStringLiteral("cmdDrucken"));
    QCOMPARE(env.platform.printersHandedOut, 1);
    QVERIFY(QFileInfo(env.platform.printerPdfPath).size() > 1000);
    delete w;
}

QTEST_MAIN(tst_klassenohnediagramm)
#include "tst_klassenohnediagramm.moc"
