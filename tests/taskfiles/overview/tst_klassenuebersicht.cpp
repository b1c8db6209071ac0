// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// The class overview window: opened from the protocol viewer, it reads the
// class folder off its thread and shows the children, the runs and the
// chart; filters, sorting, help first, printing and CSV through its controls.

#include "AnsichtProtokolle.h"
#include "FaktenKarte.h"
#include "FaktenSpeicher.h"
#include "KlassenFixture.h"
#include "KlassenKartenSeite.h"
#include "Klassenuebersicht.h"
#include "TestSupport.h"
#include "../TaskTestSupport.h"

#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QStackedBarSeries>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTimeZone>

namespace {

// Drives the class overview window through its named controls and compares what it shows, exports
// and prints with the fixture's known totals. Most tests build a Fenster, which writes the class
// folder, opens the window over a plain widget and waits for the reading to end; the tests then
// choose filters, tabs and buttons through its helpers. Dialogs, messages and printers are
// answered by the test platform, so an answer has to be queued before the click that needs it. The
// folder lies in a home of the test's own and is emptied before each test, because the fixture
// appends to files that exist.
struct Fenster {
    TestEnv env;
    QWidget ansicht;
    // Turns null by itself if the window is deleted elsewhere, so the destructor cannot delete it
    // twice.
    QPointer<Klassenuebersicht> w;

    Fenster()
    {
        KlassenFixture::baue(QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                 .filePath(QStringLiteral("KARUBO-Protokolle")));
        w = new Klassenuebersicht(env.shared);
        env.nav().openOver(&ansicht, w);
        // The folder is read off the window's thread; without this wait the tests would look at
        // tables that are not filled yet.
        w->lesenAbwarten();
    }
    ~Fenster()
    {
        // Done in the destructor's body, so the window goes before the members it was opened with,
        // ansicht and env.
        delete w.data();
    }
    template <typename T>
    T* c(const char* name) { return control<T>(w, QLatin1String(name)); }
    // Asks the model the view shows, so the row is the one on screen after filtering and sorting,
    // not the position in the data read.
    QString zelle(const char* tabelle, int zeile, int spalte)
    {
        QTableView* t = c<QTableView>(tabelle);
        return t->model()->index(zeile, spalte).data().toString();
    }
    void waehle(const char* box, const QString& text)
    {
        QComboBox* b = c<QComboBox>(box);
        const int i = b->findText(text);
        // findText() gives -1 for a text that is not there, and selecting -1 would clear the box;
        // the missing text is printed as the reason instead.
        QVERIFY2(i >= 0, qPrintable(text));
        b->setCurrentIndex(i);
    }
};

// The same folder that Fenster fills. It is worked out at each call, since the documents folder
// depends on the home set up in initTestCase().
QString klassenordner()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .filePath(QStringLiteral("KARUBO-Protokolle"));
}

} // namespace

class tst_klassenuebersicht : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void openedFromTheProtocolViewer();
    void showsTheClass();
    void filters();
    void helpFirstAndSorting();
    void chartSeries();
    void csvExport();
    void printing();
    void readsOnly();
    void aFurtherTab();
    void theChildrensMaps();

private:
    TaskTest::EigenesZuhause* m_zuhause = nullptr;
};

void tst_klassenuebersicht::initTestCase()
{
    // A home of the test's own (the class folder lies in its documents), and
    // no settings of this computer.
    m_zuhause = new TaskTest::EigenesZuhause;
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, m_zuhause->home.filePath(QStringLiteral("xdg")));
    // Must hold before any test runs, because init() deletes this folder with everything in it. If
    // it fails, QtTest runs no test, and so the documents of whoever started the program are left
    // alone.
    QVERIFY(klassenordner().startsWith(m_zuhause->home.path()));
}

void tst_klassenuebersicht::cleanupTestCase()
{
    delete m_zuhause;
}

// QtTest calls this before each test. Without it the fixture would add its records to those of the
// test before, and the second test would find 18 runs in place of 9.
void tst_klassenuebersicht::init()
{
    QDir(klassenordner()).removeRecursively();
}

void tst_klassenuebersicht::openedFromTheProtocolViewer()
{
    TestEnv env;
    QWidget menue;
    // The viewer opens the overview by this name through the navigation, which calls the function
    // given here to make the window.
    env.nav().registerWindow(QStringLiteral("Klassenuebersicht"),
                             [](Shared& s) -> QWidget* { return new Klassenuebersicht(s); });
    auto* ansicht = new AnsichtProtokolle(env.shared);
    env.nav().openOver(&menue, ansicht);
    click(ansicht, QStringLiteral("CmdKlassenuebersicht"));
    // The list has the viewer at 0 and the window opened over it at 1. A missing entry gives null,
    // which the next check catches.
    auto* w = qobject_cast<Klassenuebersicht*>(env.nav().openTools().value(1));
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Klassenübersicht"));
    QVERIFY(w->isModal() || w->windowModality() == Qt::ApplicationModal);
    w->lesenAbwarten();
    QCOMPARE(control<QTabWidget>(w, QStringLiteral("tabUebersicht"))->tabText(0), QStringLiteral("Kinder"));
    click(w, QStringLiteral("cmdSchliessen"));
    // A deletion put off with deleteLater() waits for the event loop, which does not run here, so
    // it is carried out by hand before the open windows are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(env.nav().openTools().size(), 1);
    delete ansicht;

    // Without the window registered the viewer says so.
    TestEnv ohne;
    // The second environment has its own navigation, so the name registered above is not known
    // there.
    auto* allein = new AnsichtProtokolle(ohne.shared);
    ohne.nav().openOver(&menue, allein);
    click(allein, QStringLiteral("CmdKlassenuebersicht"));
    QCOMPARE(ohne.platform.lastMessage()->text, QStringLiteral("Dieser Teil von KARUBO TUMAL ist noch nicht fertig."));
    delete allein;
}

void tst_klassenuebersicht::showsTheClass()
{
    Fenster f;
    // The file that could not be read is named in the window, while the good files are still shown
    // in full.
    QCOMPARE(f.c<QLabel>("LblNichtGelesen")->text(), QStringLiteral("Nicht oder nicht ganz gelesen: kaputt.pkl (kein Protokoll)"));
    QVERIFY(!f.c<QLabel>("LblNichtGelesen")->isHidden());
    QVERIFY(f.c<QWidget>("prgLesen")->isHidden());
    QCOMPARE(f.c<QTableView>("tblKinder")->model()->rowCount(), 4);
    QCOMPARE(f.c<QTableView>("tblErgebnisse")->model()->rowCount(), 9);
    // Row 1 is ben, since the children are sorted by name without regard to case: ANNA, ben,
    // CARLA, DORA.
    QCOMPARE(f.zelle("tblKinder", 1, KinderModell::Hilfe), KinderModell::hilfeZeichen());
    QCOMPARE(f.zelle("tblKinder", 1, KinderModell::Name), QStringLiteral("ben"));
    QCOMPARE(f.zelle("tblKinder", 0, KinderModell::Hilfe), QString());
    // The mark is a symbol and a colour.
    const QModelIndex ben = f.c<QTableView>("tblKinder")->model()->index(1, KinderModell::Name);
    QVERIFY(ben.data(Qt::BackgroundRole).isValid());
    // ANNA needs no help and gets no background at all, so the colour alone also tells the two
    // apart.
    QVERIFY(!f.c<QTableView>("tblKinder")->model()->index(0, KinderModell::Name).data(Qt::BackgroundRole).isValid());
    QCOMPARE(f.c<QLabel>("LblHilfe")->text(), QStringLiteral("4 Kinder, davon brauchen 2 Hilfe (mit ⚠ Hilfe markiert)."));
    QCOMPARE(f.c<QLabel>("LblSummen")->text(),
             QStringLiteral("Zusammen: 9 Läufe: 82 Aufgaben, 60 richtig (73,2 %), 4 mit Hilfe, 22 falsch"));
    // The runs start in the order they happened, with the one of 1999 on top.
    QCOMPARE(f.zelle("tblErgebnisse", 0, LaufModell::Datum), QStringLiteral("20.12.1999"));
}

void tst_klassenuebersicht::filters()
{
    Fenster f;
    QCOMPARE(f.c<QComboBox>("cboName")->count(), 5);   // "alle Kinder" and four children
    f.waehle("cboAufgabendatei", QStringLiteral("geteilt.afg"));
    QCOMPARE(f.c<QTableView>("tblErgebnisse")->model()->rowCount(), 4);
    // The filter works on the children's table as well: only CARLA and ben have runs of
    // geteilt.afg.
    QCOMPARE(f.c<QTableView>("tblKinder")->model()->rowCount(), 2);
    // Both filters hold together. CARLA's runs give 7 + 6 + 5 = 18 right of 24 tasks, which is
    // 75,0 %.
    f.waehle("cboName", QStringLiteral("CARLA"));
    QCOMPARE(f.c<QTableView>("tblErgebnisse")->model()->rowCount(), 3);
    QCOMPARE(f.c<QLabel>("LblSummen")->text(),
             QStringLiteral("Zusammen: 3 Läufe: 24 Aufgaben, 18 richtig (75,0 %), 1 mit Hilfe, 6 falsch"));
    f.waehle("cboAufgabendatei", QStringLiteral("alle Aufgabendateien"));
    f.waehle("cboName", QStringLiteral("alle Kinder"));
    QCOMPARE(f.c<QTableView>("tblErgebnisse")->model()->rowCount(), 9);
}

void tst_klassenuebersicht::helpFirstAndSorting()
{
    Fenster f;
    f.c<QCheckBox>("chkHilfeZuerst")->click();
    QStringList namen;
    for (int r = 0; r < 4; ++r)
        namen << f.zelle("tblKinder", r, KinderModell::Name);
    // The two who need help move up, and within each group the order by name remains.
    QCOMPARE(namen, (QStringList{"ben", "CARLA", "ANNA", "DORA"}));
    f.c<QTableView>("tblKinder")->sortByColumn(KinderModell::Durchschnitt, Qt::DescendingOrder);
    namen.clear();
    for (int r = 0; r < 4; ++r)
        namen << f.zelle("tblKinder", r, KinderModell::Name);
    // The help group outranks the sorted column: CARLA (75,0 %) and ben (45,8 %) stay above DORA
    // (100 %) and ANNA (95 %), and each group is sorted by itself.
    QCOMPARE(namen, (QStringList{"CARLA", "ben", "DORA", "ANNA"}));

    f.c<QTableView>("tblErgebnisse")->sortByColumn(LaufModell::Richtig, Qt::DescendingOrder);
    // The counts are sorted as numbers; as text, "10" would end up below "9".
    QCOMPARE(f.zelle("tblErgebnisse", 0, LaufModell::Richtig), QStringLiteral("10"));
    QCOMPARE(f.zelle("tblErgebnisse", 8, LaufModell::Richtig), QStringLiteral("3"));
    // The sort stays when the filter changes.
    f.waehle("cboName", QStringLiteral("ANNA"));
    // In order of date ANNA's 9 of 1.3.26 would come first, so the 10 on top shows that the sort
    // was kept.
    QCOMPARE(f.zelle("tblErgebnisse", 0, LaufModell::Richtig), QStringLiteral("10"));
    QCOMPARE(f.zelle("tblErgebnisse", 1, LaufModell::Richtig), QStringLiteral("9"));
}

void tst_klassenuebersicht::chartSeries()
{
    Fenster f;
    // The chart's tab has to be the current one, or the checks below for visibility and position
    // would fail or mean nothing.
    f.c<QTabWidget>("tabUebersicht")->setCurrentIndex(2);
    // The chart module's view, in its place left of the list of lines.
    QChartView* ansicht = f.c<QChartView>("chartVerlauf");
    QCOMPARE(f.w->diagramm(), ansicht);
    QCOMPARE(ansicht->accessibleName(), QStringLiteral("Diagramm des Verlaufs"));
    QVERIFY(ansicht->isVisible());
    // Both positions are relative to the parent widget, so comparing them makes sense only because
    // the next line finds the same parent.
    QVERIFY(ansicht->geometry().right() < f.c<QListWidget>("lstLinien")->geometry().left());
    QCOMPARE(ansicht->parentWidget(), f.c<QListWidget>("lstLinien")->parentWidget());
    QChart* chart = ansicht->chart();
    QVERIFY(!chart->legend()->isVisible());   // the list names the lines
    const QList<QAbstractSeries*> reihen = chart->series();
    QCOMPARE(reihen.size(), 5);   // the class's mean and four children
    QCOMPARE(reihen[0]->name(), QStringLiteral("Klasse (Mittel)"));
    // The mean is at 0 and the children follow by name, so ben is at 2. The list beside the chart
    // has the same order, which is why item 2 belongs to this line further down.
    auto* ben = qobject_cast<QLineSeries*>(reihen[2]);
    QVERIFY(ben);
    QCOMPARE(ben->name(), QStringLiteral("ben"));
    QCOMPARE(ben->count(), 3);
    QCOMPARE(ben->at(2).y(), 37.5);
    // The x value is milliseconds since 1970. It is read back in UTC, as a local time zone could
    // move midnight to the day before.
    QCOMPARE(QDateTime::fromMSecsSinceEpoch(qint64(ben->at(2).x()), Qt::UTC).date(), QDate(2026, 3, 16));
    // The list beside the chart names every line; a tick hides or shows one.
    auto* liste = f.c<QListWidget>("lstLinien");
    QCOMPARE(liste->count(), 5);
    QCOMPARE(liste->item(2)->text(), QStringLiteral("ben"));
    liste->item(2)->setCheckState(Qt::Unchecked);
    QVERIFY(!ben->isVisible());
    liste->item(2)->setCheckState(Qt::Checked);
    QVERIFY(ben->isVisible());

    // A new chart frees the one shown before.
    const QPointer<QChart> linienDiagramm = chart;
    f.waehle("cboDarstellung", QStringLiteral("ein Balken je Lauf einer Aufgabendatei"));
    // A QChartView gives up ownership of the old chart when it gets a new one, so the window must
    // delete it. From here on the variable chart points to a deleted object until it is set again
    // below.
    QVERIFY(linienDiagramm.isNull());
    // Only the chart inside is replaced; the view stays the same object, so the pointer kept from
    // above still holds.
    QCOMPARE(f.c<QChartView>("chartVerlauf"), ansicht);
    QVERIFY(f.c<QChartView>("chartVerlauf")->chart()->series().isEmpty());   // first a task file
    QVERIFY(liste->isHidden());
    f.waehle("cboAufgabendatei", QStringLiteral("geteilt.afg"));
    chart = f.c<QChartView>("chartVerlauf")->chart();
    QCOMPARE(chart->series().size(), 1);
    auto* balken = qobject_cast<QStackedBarSeries*>(chart->series().first());
    QVERIFY(balken);
    // Two stacked sets share the runs: each has a value for every run, and a run that belongs to
    // the other set is 0 there. So ben's bar is 37,5 + 0, and CARLA's first is 0 + 87,5.
    QCOMPARE(balken->count(), 2);
    const QBarSet* gut = balken->barSets()[0];
    const QBarSet* schwach = balken->barSets()[1];
    QCOMPARE(gut->count(), 4);
    // ben's run below half is the patterned set; CARLA's three are the plain one.
    QCOMPARE(schwach->at(0), 37.5);
    QCOMPARE(gut->at(0), 0.0);
    QCOMPARE(gut->at(1), 87.5);
    // The pattern sets the weak runs apart without relying on colour, so they can still be told on
    // a black and white print.
    QCOMPARE(schwach->brush().style(), Qt::BDiagPattern);
    QVERIFY(chart->legend()->isVisible());   // the bars keep their legend
}

void tst_klassenuebersicht::csvExport()
{
    Fenster f;
    QTemporaryDir ziel;
    f.waehle("cboName", QStringLiteral("DORA"));
    f.c<QTabWidget>("tabUebersicht")->setCurrentIndex(1);
    // A name without ".csv" (even a protocol file's) gets it.
    f.env.platform.pushFile(ziel.filePath(QStringLiteral("dora.pkl")));
    click(f.w, QStringLiteral("cmdCsv"));
    QFile csv(ziel.filePath(QStringLiteral("dora.pkl.csv")));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    QCOMPARE(csv.readAll(), QByteArray("\xEF\xBB\xBFName;Datum;Aufgabendatei;Modus;Aufgaben;richtig;mit Hilfe;falsch;"
                                       "Anteil richtig (%)\r\nDORA;20.12.1999;mal3.afg;TEST;10;10;0;0;100,0\r\n"));
    // The ending is added, not exchanged, and nothing is written under the name typed, so a
    // protocol of that name could not be overwritten by an export.
    QVERIFY(!QFile::exists(ziel.filePath(QStringLiteral("dora.pkl"))));
    QCOMPARE(f.env.platform.fileDialogs.back().filter, QStringLiteral("CSV-Dateien (*.csv)"));

    // The children's tab exports the children.
    f.c<QTabWidget>("tabUebersicht")->setCurrentIndex(0);
    f.env.platform.pushFile(ziel.filePath(QStringLiteral("kinder.csv")));
    click(f.w, QStringLiteral("cmdCsv"));
    QFile kinder(ziel.filePath(QStringLiteral("kinder.csv")));
    QVERIFY(kinder.open(QIODevice::ReadOnly));
    // The current tab decides what is exported. The filter on DORA still holds, and her line says
    // "nein" for help, with 100,0 both for the last result and the average.
    QVERIFY(kinder.readAll().contains("\r\nDORA;nein;1;20.12.1999;mal3.afg;100,0;100,0;"));
}

void tst_klassenuebersicht::printing()
{
    Fenster f;
    QTemporaryDir ziel;
    for (int reiter = 0; reiter < 3; ++reiter) {
        f.c<QTabWidget>("tabUebersicht")->setCurrentIndex(reiter);
        const QString pdf = ziel.filePath(QStringLiteral("druck%1.pdf").arg(reiter));
        // With a path set, the platform hands out a printer that writes its pages to this PDF
        // file.
        f.env.platform.printerPdfPath = pdf;
        click(f.w, QStringLiteral("cmdDrucken"));
        // The size only shows that something was printed; what is on the page is checked below for
        // the chart.
        QVERIFY2(QFileInfo(pdf).size() > 1000, qPrintable(pdf));
    }
    // The chart's page: its head, and the chart drawn as lines and text.
    const QStringList verlauf = EchterDruck::pdfSeiten(ziel.filePath(QStringLiteral("druck2.pdf")));
    QCOMPARE(verlauf.size(), 1);
    QVERIFY2(verlauf[0].contains(QStringLiteral("Klassenübersicht: Verlauf")), qPrintable(verlauf[0]));
    QVERIFY(verlauf[0].contains(QStringLiteral("Auswahl: Name: alle Kinder, Aufgabendatei: alle")));
    QVERIFY(verlauf[0].contains(QStringLiteral("Anteil richtig")));
    QCOMPARE(f.env.platform.printersHandedOut, 3);
    // Printing all three tabs went through without any message to the user.
    QVERIFY(f.env.platform.messages.empty());

    // No printer: the PDF offer, answered No.
    f.env.platform.printerPdfPath.clear();
    // With the path cleared there is no printer. The loop left the chart's tab open, so the
    // message speaks of the chart.
    f.env.platform.pushMessageAnswer(MsgAnswer::No);
    click(f.w, QStringLiteral("cmdDrucken"));
    QVERIFY(f.env.platform.lastMessage()->text.startsWith(QStringLiteral("Es ist kein Drucker bereit. Das Verlaufsdiagramm")));
}

void tst_klassenuebersicht::readsOnly()
{
    KlassenFixture::baue(klassenordner());
    const auto vorher = KlassenFixture::alleBytes(klassenordner());
    // The two class files, ALT.PKL, kaputt.pkl and notiz.txt. Checking the number first keeps the
    // last comparison from passing on two empty maps.
    QVERIFY(vorher.size() == 5);
    TestEnv env;
    QTemporaryDir ziel;
    auto* w = new Klassenuebersicht(env.shared);
    w->lesenAbwarten();
    // Reading again replaces the runs and does not add to them, so 9 are still there afterwards.
    click(w, QStringLiteral("cmdNeuLesen"));
    w->lesenAbwarten();
    QCOMPARE(w->bestand().laeufe.size(), 9);
    // The PDF and the CSV go to another folder, so whatever changes in the class folder would come
    // from the window itself.
    env.platform.printerPdfPath = ziel.filePath(QStringLiteral("druck.pdf"));
    click(w, QStringLiteral("cmdDrucken"));
    env.platform.pushFile(ziel.filePath(QStringLiteral("klasse.csv")));
    click(w, QStringLiteral("cmdCsv"));
    // The window is deleted before the comparison, so that anything written on closing would show
    // as well. The comparison covers hidden files and subfolders.
    delete w;
    // Not a byte changed, no file added (no lock file either).
    QCOMPARE(KlassenFixture::alleBytes(klassenordner()), vorher);
}

void tst_klassenuebersicht::aFurtherTab()
{
    Fenster f;
    QList<KlassenLauf> erhalten;
    // The signal hands over the runs left by the filters, which is how a tab added from outside
    // keeps up with them.
    connect(f.w, &Klassenuebersicht::gefiltertGeaendert, f.w, [&erhalten](const QList<KlassenLauf>& l) { erhalten = l; });
    auto* karte = new QWidget;
    karte->setObjectName(QStringLiteral("seiteKarte"));
    f.w->fuegeReiterHinzu(karte, QStringLiteral("Karte"));
    // Children, results, chart and the 1x1 maps are there already, so the added tab is the fifth,
    // at index 4.
    QCOMPARE(f.c<QTabWidget>("tabUebersicht")->count(), 5);
    f.c<QTabWidget>("tabUebersicht")->setCurrentIndex(4);
    // The button is switched off on the added tab, for which the window has nothing to print.
    QVERIFY(!f.c<QPushButton>("cmdDrucken")->isEnabled());
    f.waehle("cboName", QStringLiteral("ANNA"));
    QCOMPARE(erhalten.size(), 2);
}

// "1x1-Karten": the class's map and every child's, from the facts the
// children's computers wrote into the class folder; read when first shown.
void tst_klassenuebersicht::theChildrensMaps()
{
    // Two stores stand for two computers: each has a folder of its own, and both write to the same
    // class folder.
    FaktenSpeicher pc1(m_zuhause->home.filePath(QStringLiteral("pc1")));
    pc1.setzeKlassenOrdner([] { return klassenordner(); });
    pc1.setzeComputer(QStringLiteral("pc1"));
    FaktenSpeicher pc2(m_zuhause->home.filePath(QStringLiteral("pc2")));
    pc2.setzeKlassenOrdner([] { return klassenordner(); });
    pc2.setzeComputer(QStringLiteral("pc2"));
    const QDateTime tag(QDate(2026, 12, 1), QTime(9, 0), QTimeZone::utc());
    const EinmaleinsFakt f{EinmaleinsFakt::Art::Mal, 7, 8};
    // Anna answers 7 · 8 at once on three different days, which is what makes the fact count as
    // known below.
    for (int t : {0, 1, 4})
        QVERIFY(pc1.merke(QStringLiteral("Anna"), {tag.addDays(t), f, FaktAusgang::Sofort, QStringLiteral("rechner2")}));
    // Written "anna " in small letters with a blank behind, yet meant to end up on the same map as
    // "Anna" from the other computer.
    QVERIFY(pc2.merke(QStringLiteral("anna "), {tag.addDays(5), {EinmaleinsFakt::Art::Mal, 6, 7}, FaktAusgang::Falsch,
                                               QStringLiteral("affen")}));
    QVERIFY(pc2.merke(QStringLiteral("Ben"), {tag, f, FaktAusgang::Falsch, QStringLiteral("rechner2")}));

    Fenster fenster;
    QTabWidget* tabs = fenster.c<QTabWidget>("tabUebersicht");
    auto* seite = control<KlassenKartenSeite>(fenster.w, QStringLiteral("KlassenKartenSeite"));
    QVERIFY(seite);
    QCOMPARE(tabs->tabText(tabs->indexOf(seite)), QStringLiteral("1x1-Karten"));
    // The page is there from the start but reads the facts only when its tab is opened, so opening
    // the window does not wait for them.
    QVERIFY(!seite->gelesen());
    tabs->setCurrentWidget(seite);
    QVERIFY(seite->gelesen());
    // Anna from both computers is one child, and Ben is the other. CARLA and DORA appear in the
    // protocols but have no facts, so they have no map.
    QCOMPARE(seite->kinder().size(), 2);
    QCOMPARE(seite->kinder()[0].name, QStringLiteral("Anna"));
    QCOMPARE(seite->klasse().nichtGekonnt(f), 1);   // Ben
    auto* anna = control<FaktenKarte>(seite, QStringLiteral("FaktenKarte_mal_Anna"));
    // Rows and columns count from 0, so 7 · 8 is at (6, 7), and 6 · 7 in the line after it at (5,
    // 6).
    QCOMPARE(anna->stand(6, 7), FaktStand::Gekonnt);   // from pc1
    QCOMPARE(anna->stand(5, 6), FaktStand::Lernen);    // from pc2
    QVERIFY(control<FaktenKarte>(seite, QStringLiteral("FaktenKarte_geteilt_Klasse")));

    // A child more, and "neu einlesen".
    QVERIFY(pc2.merke(QStringLiteral("Cem"), {tag, f, FaktAusgang::Sofort, QStringLiteral("rechner2")}));
    click(fenster.w, QStringLiteral("cmdNeuLesen"));
    // The new child is there right after the click, before the wait below: the maps are read again
    // at once, the protocols in the background.
    QCOMPARE(seite->kinder().size(), 3);
    fenster.w->lesenAbwarten();
}

// Makes a full QApplication, which the windows in these tests need, unlike the rules tested
// without one.
QTEST_MAIN(tst_klassenuebersicht)
#include "tst_klassenuebersicht.moc"
