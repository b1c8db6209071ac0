// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "Klassenuebersicht.h"

#include "ChartLoader.h"
#include "Folders.h"
#include "PrintService.h"
#include "FaktenSpeicher.h"
#include "KeyboardReach.h"
#include "KlassenCsv.h"
#include "KlassenKartenSeite.h"
#include "Look.h"
#include "Platform.h"
#include "RecordFile.h"
#include "Shared.h"
#include "Ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QPromise>
#include <QThreadPool>

#include <memory>

namespace {

// Shows a class folder's runs in one window: a table of children, a table of results, a progress
// chart and a page of 1x1 maps. liesOrdner() reads and evaluates the files on a pool thread;
// uebernehme() takes the result over in the window's thread, fills the filter boxes and calls
// zeigeAuswahl(). Every change of the filter goes through zeigeAuswahl() too, which renews
// m_gefiltert, both tables and the sums and marks the chart as out of date. zeigeVerlauf() redraws
// the chart only while its tab is in front. Printing and saving take their rows from the same
// models and m_gefiltert.
QTableView* tabelle(QWidget* parent, const QString& name, const QString& sprechname, QAbstractItemModel* modell)
{
    auto* t = new QTableView(parent);
    t->setObjectName(name);
    t->setAccessibleName(sprechname);
    t->setModel(modell);
    t->setSortingEnabled(true);
    t->setTabKeyNavigation(false);   // Tab goes on to the next control; the arrows move in the table
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setAlternatingRowColors(false);
    t->verticalHeader()->setVisible(false);
    t->verticalHeader()->setDefaultSectionSize(20);
    t->horizontalHeader()->setHighlightSections(false);
    t->horizontalHeader()->setSortIndicatorShown(true);
    t->setFont(msSansSerif(8.25, false));
    setBackground(t, Qt::white);
    return t;
}

QComboBox* auswahl(QWidget* parent, const QString& name, const QString& sprechname)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setAccessibleName(sprechname);
    // Box widths follow this number of letters and not the longest entry, so a long file name
    // cannot stretch the filter row.
    c->setMinimumContentsLength(22);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return c;
}

// Fills a filter box with "alle ..." first and the names, keeping the choice.
void fuelle(QComboBox* box, const QString& alle, const QStringList& eintraege)
{
    // The choice is remembered by its text, as its index may be another one after a new reading.
    const QString vorher = box->currentIndex() > 0 ? box->currentText() : QString();
    // Clearing and filling would each report a changed index and run zeigeAuswahl() on half-filled
    // boxes. The caller shows the new state once, afterwards.
    const QSignalBlocker still(box);
    box->clear();
    box->addItem(alle);
    box->addItems(eintraege);
    // MatchFixedString alone would ignore upper and lower case. A name that is gone gives -1, and
    // the box falls back to "alle ...".
    const int i = vorher.isEmpty() ? 0 : box->findText(vorher, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    box->setCurrentIndex(i < 0 ? 0 : i);
}

// The choice of a filter box: empty for "alle ...".
QString gewaehlt(const QComboBox* box)
{
    // Index 0 is "alle ..." and -1 an empty box; both mean no restriction.
    return box->currentIndex() > 0 ? box->currentText() : QString();
}

} // namespace

// The window comes first, since the connections need prgLesen; the watcher's signals are connected
// before reading starts, so that none is missed.
Klassenuebersicht::Klassenuebersicht(Shared& shared, QWidget* parent)
    : QWidget(parent)
    , m_shared(shared)
    , m_ordner(Folders::protocolFolder())
{
    baueFenster();
    connect(&m_lesen, &QFutureWatcher<Gelesen>::progressRangeChanged, prgLesen, &QProgressBar::setRange);
    connect(&m_lesen, &QFutureWatcher<Gelesen>::progressValueChanged, prgLesen, &QProgressBar::setValue);
    connect(&m_lesen, &QFutureWatcher<Gelesen>::finished, this, &Klassenuebersicht::uebernehme);
    liesOrdner();
}

// The cancel is heard when the reader next reports progress, that is between two batches of files,
// so closing may wait for the batch in hand.
Klassenuebersicht::~Klassenuebersicht()
{
    m_lesen.cancel();
    m_lesen.waitForFinished();
}

// Creates all controls and only then connects most of their signals, so that filling boxes and
// adding tabs here does not already set off a redraw. The order of the first three tabs matters:
// the buttons' code tells them by index.
void Klassenuebersicht::baueFenster()
{
    setObjectName(QStringLiteral("Klassenuebersicht"));
    setWindowTitle(QStringLiteral("Klassenübersicht"));
    // Qt::Window makes it a window of its own even when it has a parent.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    setBackground(this, Colour::windowGrey);
    setFont(msSansSerif());
    // As large as the largest of the program's windows, so that it fits the
    // screen at every window size; the teacher may make it larger.
    resize(860, 544);
    setMinimumSize(760, 520);

    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(10, 10, 10, 10);
    aussen->setSpacing(8);

    auto* ordnerZeile = new QHBoxLayout;
    auto* lblOrdnerTitel = new QLabel(QStringLiteral("Klassenordner:"), this);
    lblOrdnerTitel->setObjectName(QStringLiteral("Label1"));
    // Shown with the platform's separators only; m_ordner itself keeps Qt's slashes for building
    // paths.
    LblOrdner = new QLabel(QDir::toNativeSeparators(m_ordner), this);
    LblOrdner->setObjectName(QStringLiteral("LblOrdner"));
    LblOrdner->setFrameStyle(QFrame::Box | QFrame::Plain);
    LblOrdner->setFont(msSansSerif(8.25, false));
    LblOrdner->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setBackground(LblOrdner, Qt::white);
    prgLesen = new QProgressBar(this);
    prgLesen->setObjectName(QStringLiteral("prgLesen"));
    prgLesen->setAccessibleName(QStringLiteral("Fortschritt beim Lesen"));
    // %v is the current value and %m the maximum, as in "128 von 300 Dateien".
    prgLesen->setFormat(QStringLiteral("%v von %m Dateien"));
    prgLesen->setMaximumWidth(260);
    ordnerZeile->addWidget(lblOrdnerTitel);
    ordnerZeile->addWidget(LblOrdner, 1);
    ordnerZeile->addWidget(prgLesen);
    aussen->addLayout(ordnerZeile);

    auto* filterZeile = new QHBoxLayout;
    auto* lblName = new QLabel(QStringLiteral("Name:"), this);
    lblName->setObjectName(QStringLiteral("Label2"));
    cboName = auswahl(this, QStringLiteral("cboName"), QStringLiteral("Name"));
    lblName->setBuddy(cboName);
    auto* lblDatei = new QLabel(QStringLiteral("Aufgabendatei:"), this);
    lblDatei->setObjectName(QStringLiteral("Label3"));
    cboAufgabendatei = auswahl(this, QStringLiteral("cboAufgabendatei"), QStringLiteral("Aufgabendatei"));
    lblDatei->setBuddy(cboAufgabendatei);
    filterZeile->addWidget(lblName);
    filterZeile->addWidget(cboName);
    filterZeile->addSpacing(16);
    filterZeile->addWidget(lblDatei);
    filterZeile->addWidget(cboAufgabendatei);
    filterZeile->addStretch(1);
    aussen->addLayout(filterZeile);

    LblNichtGelesen = new QLabel(this);
    LblNichtGelesen->setObjectName(QStringLiteral("LblNichtGelesen"));
    LblNichtGelesen->setWordWrap(true);
    LblNichtGelesen->setFont(msSansSerif(8.25, false));
    setForeground(LblNichtGelesen, Colour::navy);
    // Stays hidden until uebernehme() has something to name in it.
    LblNichtGelesen->hide();
    aussen->addWidget(LblNichtGelesen);

    tabUebersicht = new QTabWidget(this);
    tabUebersicht->setObjectName(QStringLiteral("tabUebersicht"));
    tabUebersicht->setAccessibleName(QStringLiteral("Ansichten der Klasse"));
    tabUebersicht->tabBar()->setAccessibleName(QStringLiteral("Reiter der Ansichten"));
    tabUebersicht->setFocusPolicy(Qt::NoFocus);   // its tab bar takes the focus

    auto* seiteKinder = new QWidget(tabUebersicht);
    seiteKinder->setObjectName(QStringLiteral("seiteKinder"));
    auto* kinderLayout = new QVBoxLayout(seiteKinder);
    auto* kinderKopf = new QHBoxLayout;
    chkHilfeZuerst = new QCheckBox(QStringLiteral("Wer Hilfe braucht, zuerst"), seiteKinder);
    chkHilfeZuerst->setObjectName(QStringLiteral("chkHilfeZuerst"));
    LblHilfe = new QLabel(seiteKinder);
    LblHilfe->setObjectName(QStringLiteral("LblHilfe"));
    LblHilfe->setFont(msSansSerif(8.25, false));
    kinderKopf->addWidget(chkHilfeZuerst);
    kinderKopf->addSpacing(16);
    kinderKopf->addWidget(LblHilfe, 1);
    kinderLayout->addLayout(kinderKopf);
    tblKinder = tabelle(seiteKinder, QStringLiteral("tblKinder"), QStringLiteral("Tabelle der Kinder"), &m_kinder);
    // The last column takes the width left over once the others are fitted to their contents.
    tblKinder->horizontalHeader()->setStretchLastSection(true);
    // With sorting switched on, setting the indicator also sorts the model, so the table starts
    // out ordered by name.
    tblKinder->horizontalHeader()->setSortIndicator(KinderModell::Name, Qt::AscendingOrder);
    kinderLayout->addWidget(tblKinder, 1);
    tabUebersicht->addTab(seiteKinder, QStringLiteral("Kinder"));

    auto* seiteErgebnisse = new QWidget(tabUebersicht);
    seiteErgebnisse->setObjectName(QStringLiteral("seiteErgebnisse"));
    auto* ergebnisLayout = new QVBoxLayout(seiteErgebnisse);
    tblErgebnisse = tabelle(seiteErgebnisse, QStringLiteral("tblErgebnisse"), QStringLiteral("Tabelle der Ergebnisse"),
                            &m_laeufe);
    tblErgebnisse->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The runs start out with the oldest first.
    tblErgebnisse->horizontalHeader()->setSortIndicator(LaufModell::Datum, Qt::AscendingOrder);
    LblSummen = new QLabel(seiteErgebnisse);
    LblSummen->setObjectName(QStringLiteral("LblSummen"));
    ergebnisLayout->addWidget(tblErgebnisse, 1);
    ergebnisLayout->addWidget(LblSummen);
    tabUebersicht->addTab(seiteErgebnisse, QStringLiteral("Ergebnisse"));

    seiteVerlauf = new QWidget(tabUebersicht);
    seiteVerlauf->setObjectName(QStringLiteral("seiteVerlauf"));
    auto* verlaufLayout = new QVBoxLayout(seiteVerlauf);
    auto* verlaufKopf = new QHBoxLayout;
    auto* lblDarstellung = new QLabel(QStringLiteral("Darstellung:"), seiteVerlauf);
    lblDarstellung->setObjectName(QStringLiteral("Label4"));
    cboDarstellung = auswahl(seiteVerlauf, QStringLiteral("cboDarstellung"), QStringLiteral("Darstellung"));
    // The order of the two entries is relied on by darstellung(), which takes index 1 for the
    // bars.
    cboDarstellung->addItem(QStringLiteral("eine Linie je Kind"));
    cboDarstellung->addItem(QStringLiteral("ein Balken je Lauf einer Aufgabendatei"));
    cboDarstellung->setMinimumContentsLength(34);
    lblDarstellung->setBuddy(cboDarstellung);
    verlaufKopf->addWidget(lblDarstellung);
    verlaufKopf->addWidget(cboDarstellung);
    verlaufKopf->addStretch(1);
    verlaufLayout->addLayout(verlaufKopf);
    // The chart (chartVerlauf) comes from the chart module and takes its
    // place left of the list when it is first shown: baueDiagramm().
    lstLinien = new QListWidget(seiteVerlauf);
    lstLinien->setObjectName(QStringLiteral("lstLinien"));
    lstLinien->setAccessibleName(QStringLiteral("Linien im Diagramm"));
    lstLinien->setFont(msSansSerif(8.25, false));
    lstLinien->setIconSize(QSize(28, 12));
    lstLinien->setFixedWidth(170);
    // The line's number travels in the item's UserRole data, put there by zeigeLinienListe().
    // Without the module or a chart there is nothing to switch, so the tick has no effect.
    connect(lstLinien, &QListWidget::itemChanged, this, [this](QListWidgetItem* eintrag) {
        if (const ChartEntries* modul = ChartLoader::entries(); modul && chartVerlauf)
            modul->setLineVisible(chartVerlauf, eintrag->data(Qt::UserRole).toInt(),
                                  eintrag->checkState() == Qt::Checked);
    });
    // Kept as a member so that baueDiagramm() can later put the chart, or the label in its place,
    // to the left of the list.
    m_diagrammZeile = new QHBoxLayout;
    m_diagrammZeile->addWidget(lstLinien);
    verlaufLayout->addLayout(m_diagrammZeile, 1);
    tabUebersicht->addTab(seiteVerlauf, QStringLiteral("Verlauf"));
    // The children's 1x1 maps from the same folder (read when first shown).
    auto* karten = new KlassenKartenSeite(QDir(m_ordner).filePath(FaktenSpeicher::unterordner));
    // The page is made without a parent; addTab() hands it to the tab widget, which is how
    // findChild() finds it further down.
    tabUebersicht->addTab(karten, QStringLiteral("1x1-Karten"));
    aussen->addWidget(tabUebersicht, 1);

    auto* knopfZeile = new QHBoxLayout;
    // Adds a button to the row at once, so the order of the calls is the order on screen.
    auto knopf = [this, knopfZeile](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setMinimumSize(150, 30);
        knopfZeile->addWidget(b);
        return b;
    };
    cmdDrucken = knopf("cmdDrucken", QStringLiteral("drucken"));
    cmdCsv = knopf("cmdCsv", QStringLiteral("als CSV-Datei speichern ..."));
    cmdNeuLesen = knopf("cmdNeuLesen", QStringLiteral("neu einlesen"));
    // The stretch pushes the closing button to the right edge, apart from the others.
    knopfZeile->addStretch(1);
    cmdSchliessen = knopf("cmdSchliessen", QStringLiteral("schließen"));
    aussen->addLayout(knopfZeile);

    // Laid out only when shown: the keyboard's order is named here.
    KeyboardReach::setOrder(this, {cboName, cboAufgabendatei, tabUebersicht->tabBar(), chkHilfeZuerst, tblKinder,
                                   tblErgebnisse, cboDarstellung, lstLinien, cmdDrucken, cmdCsv, cmdNeuLesen,
                                   cmdSchliessen});

    connect(cboName, &QComboBox::currentIndexChanged, this, &Klassenuebersicht::zeigeAuswahl);
    connect(cboAufgabendatei, &QComboBox::currentIndexChanged, this, &Klassenuebersicht::zeigeAuswahl);
    // Only the order of the rows changes, so the model does it without filtering or evaluating
    // anew.
    connect(chkHilfeZuerst, &QCheckBox::toggled, this, [this](bool an) { m_kinder.setzeHilfeZuerst(an); });
    connect(cboDarstellung, &QComboBox::currentIndexChanged, this, [this] {
        // Cleared first, or zeigeVerlauf() would take the chart for up to date and return at once.
        m_verlaufAktuell = false;
        zeigeVerlauf();
    });
    connect(tabUebersicht, &QTabWidget::currentChanged, this, [this] {
        // A filter changed while another tab was in front left the chart out of date; this is
        // where it catches up.
        zeigeVerlauf();
        // Tabs 0 to 2 have something to print or save here. The maps and tabs added later do not
        // use these two buttons, and while a reading runs both stay off on every tab.
        const bool eigene = tabUebersicht->currentIndex() < 3;
        cmdDrucken->setEnabled(eigene && m_uebernommen);
        cmdCsv->setEnabled(eigene && m_uebernommen);
    });
    connect(cmdDrucken, &QPushButton::clicked, this, &Klassenuebersicht::cmdDrucken_Click);
    connect(cmdCsv, &QPushButton::clicked, this, &Klassenuebersicht::cmdCsv_Click);
    connect(cmdNeuLesen, &QPushButton::clicked, this, &Klassenuebersicht::liesOrdner);
    // "neu einlesen" reads the 1x1 maps again too (once they were read).
    if (auto* karten = findChild<KlassenKartenSeite*>())
        connect(cmdNeuLesen, &QPushButton::clicked, karten, [karten] {
            if (karten->gelesen())
                karten->lies();
        });
    connect(cmdSchliessen, &QPushButton::clicked, this, &QWidget::close);
}

void Klassenuebersicht::fuegeReiterHinzu(QWidget* reiter, const QString& titel)
{
    // Added at the end, so the indices 0 to 2 of the window's own tabs keep their meaning. The tab
    // widget becomes the page's parent.
    tabUebersicht->addTab(reiter, titel);
}

// Starts a reading and returns at once; the old data stay on show until uebernehme() replaces
// them. A call during a running reading does nothing.
void Klassenuebersicht::liesOrdner()
{
    if (m_lesen.isRunning())
        return;
    // Cleared so that uebernehme() accepts the coming result, and so that changing tabs does not
    // switch the buttons back on.
    m_uebernommen = false;
    for (QWidget* w : {static_cast<QWidget*>(cmdDrucken), static_cast<QWidget*>(cmdCsv),
                       static_cast<QWidget*>(cmdNeuLesen)})
        w->setEnabled(false);
    // A range of 0 to 0 shows a busy bar until the number of files is known.
    prgLesen->setRange(0, 0);
    prgLesen->setValue(0);
    prgLesen->show();
    // A copy for the worker, which touches no member of the window.
    const QString ordner = m_ordner;
    // Read on a thread of Qt's pool; the watcher hears progress and the end.
    auto promise = std::make_shared<QPromise<Gelesen>>();
    m_lesen.setFuture(promise->future());
    // Started here and not on the worker, so that the check at the top already sees a running task
    // if the method is called again at once.
    promise->start();
    QThreadPool::globalInstance()->start([promise, ordner] {
        Gelesen g;
        g.bestand = KlassenLeser::lies(ordner, [&promise](int fertig, int alle) {
            // The first call comes with 0 files done and brings the total, so the range is set
            // before the value. For 300 files the calls are 0, 128, 256 and 300.
            if (fertig == 0)
                promise->setProgressRange(0, alle);
            promise->setProgressValue(fertig);
            // False makes the reader stop before its next batch; that is how the destructor's
            // cancel gets through.
            return !promise->isCanceled();
        });
        // Evaluated on the worker too, so a large class does not hold up the window.
        g.kinder = KlassenAuswertung::kinder(g.bestand.laeufe);
        g.aufgabendateien = KlassenAuswertung::aufgabendateien(g.bestand.laeufe);
        // The result goes in before finish(), since the watcher's finished signal leads to
        // uebernehme(), which looks for it.
        promise->addResult(std::move(g));
        promise->finish();
    });
}

// Blocks until the files are read and the window shows them. The finished signal needs the event
// loop, so the result is taken over here directly; when the signal arrives later, uebernehme()
// finds the work done.
void Klassenuebersicht::lesenAbwarten()
{
    m_lesen.waitForFinished();
    if (!m_uebernommen)
        uebernehme();
}

void Klassenuebersicht::uebernehme()
{
    // Three cases end here: already taken over by lesenAbwarten(), cancelled, or finished without
    // a result.
    if (m_uebernommen || m_lesen.isCanceled() || m_lesen.future().resultCount() == 0)
        return;
    m_uebernommen = true;
    // result() returns a copy, so the moves below empty only this local one.
    Gelesen g = m_lesen.result();
    m_bestand = std::move(g.bestand);
    m_alleKinder = std::move(g.kinder);
    prgLesen->hide();
    // The other two buttons also depend on the tab in front, which may have changed during the
    // reading.
    cmdNeuLesen->setEnabled(true);
    cmdDrucken->setEnabled(tabUebersicht->currentIndex() < 3);
    cmdCsv->setEnabled(tabUebersicht->currentIndex() < 3);
    const QString zeile = m_bestand.nichtGelesenZeile();
    // An empty line means that everything was read, and the label disappears again after a better
    // second reading.
    LblNichtGelesen->setText(zeile);
    LblNichtGelesen->setVisible(!zeile.isEmpty());
    // The children of the whole class also name the children to choose from.
    QStringList namen;
    namen.reserve(m_alleKinder.size());
    for (const KindZeile& k : std::as_const(m_alleKinder))
        namen.append(k.name);
    // Both boxes are filled before anything is shown, so that filter() never combines a new name
    // with an old list of files. fuelle() sends no signals, hence the call of zeigeAuswahl() at
    // the end.
    fuelle(cboName, QStringLiteral("alle Kinder"), namen);
    fuelle(cboAufgabendatei, QStringLiteral("alle Aufgabendateien"), g.aufgabendateien);
    zeigeAuswahl();
}

KlassenFilter Klassenuebersicht::filter() const
{
    return {gewaehlt(cboName), gewaehlt(cboAufgabendatei)};
}

// Brings everything that depends on the filter up to date, from m_bestand, which it leaves
// unchanged. Runs after each reading and whenever one of the two boxes changes.
void Klassenuebersicht::zeigeAuswahl()
{
    // Kept as a member, because the chart and its printout are made from it later.
    m_gefiltert = filter().anwenden(m_bestand.laeufe);
    m_laeufe.setzeLaeufe(m_gefiltert, m_bestand.dateien);   // in the table's sort order
    const KlassenFilter f = filter();
    // Without a filter the rows already worked out on the worker are used again; otherwise the
    // children are judged by the chosen runs alone.
    const QList<KindZeile> kinder = f.name.isEmpty() && f.aufgabendatei.isEmpty()
        ? m_alleKinder
        : KlassenAuswertung::kinder(m_gefiltert);
    m_kinder.setzeKinder(kinder);
    // After the new rows are in, since the widths follow their contents.
    tblKinder->resizeColumnsToContents();

    int hilfe = 0;
    // Counted over the rows shown, so the number changes with the filter.
    for (const KindZeile& k : kinder)
        hilfe += k.brauchtHilfe ? 1 : 0;
    LblHilfe->setText(kinder.isEmpty() ? QStringLiteral("Keine Ergebnisse im Klassenordner.")
                                       : QStringLiteral("%1 Kinder, davon brauchen %2 Hilfe (mit %3 markiert).")
                                             .arg(kinder.size())
                                             .arg(hilfe)
                                             .arg(KinderModell::hilfeZeichen()));
    LblSummen->setText(QStringLiteral("Zusammen: ") + KlassenAuswertung::summe(m_gefiltert).text());
    // zeigeVerlauf() redraws at once if its tab is in front; otherwise the cleared flag waits for
    // the next change of tab.
    m_verlaufAktuell = false;
    zeigeVerlauf();
    // Sent last, so that a receiver finds the tables and sums already renewed.
    emit gefiltertGeaendert(m_gefiltert);
}

// Index 1 is the second entry filled in by baueFenster(); any other index, also -1, gives the
// lines.
KlassenDiagramm::Darstellung Klassenuebersicht::darstellung() const
{
    return cboDarstellung->currentIndex() == 1 ? KlassenDiagramm::Darstellung::Balken
                                               : KlassenDiagramm::Darstellung::Linien;
}

void Klassenuebersicht::zeigeVerlauf()
{
    // The chart is drawn when its tab is shown: a change of the filter
    // while the tables are shown costs no chart.
    if (m_verlaufAktuell || tabUebersicht->currentWidget() != seiteVerlauf)
        return;
    // Set before drawing and also when the module is missing, so the work is not repeated until
    // the filter or the kind of chart changes.
    m_verlaufAktuell = true;
    // Either the chart or the label exists after the first call, so baueDiagramm() runs once per
    // window.
    if (!chartVerlauf && !LblKeinDiagramm)
        baueDiagramm();
    const ChartEntries* modul = ChartLoader::entries();
    if (!modul) {
        // Without a chart the list would have no lines to name; the label built by baueDiagramm()
        // tells why.
        lstLinien->hide();
        return;
    }
    // The new chart frees the one shown before.
    zeigeLinienListe(modul->show(chartVerlauf, m_gefiltert, darstellung(), filter().aufgabendatei));
}

// Leaves exactly one of chartVerlauf and LblKeinDiagramm set, which is what zeigeVerlauf() checks
// before calling it.
void Klassenuebersicht::baueDiagramm()
{
    // The chart module is loaded here, when a chart is first shown.
    if (const ChartEntries* modul = ChartLoader::entries()) {
        chartVerlauf = modul->createView(seiteVerlauf);
        chartVerlauf->setObjectName(QStringLiteral("chartVerlauf"));
        chartVerlauf->setAccessibleName(QStringLiteral("Diagramm des Verlaufs"));
        chartVerlauf->setFocusPolicy(Qt::NoFocus);
        // Place 0 is left of lstLinien; the stretch of 1 gives the chart all the width beside the
        // list's fixed 170.
        m_diagrammZeile->insertWidget(0, chartVerlauf, 1);
        chartVerlauf->show();   // at once, not when the events are next handled
        return;
    }
    LblKeinDiagramm = new QLabel(QStringLiteral("Das Diagramm kann nicht gezeigt werden: ") + ChartLoader::missingReason(),
                                 seiteVerlauf);
    LblKeinDiagramm->setObjectName(QStringLiteral("LblKeinDiagramm"));
    LblKeinDiagramm->setAlignment(Qt::AlignCenter);
    LblKeinDiagramm->setWordWrap(true);
    LblKeinDiagramm->setFrameStyle(QFrame::Box | QFrame::Plain);
    setBackground(LblKeinDiagramm, Qt::white);
    // The label takes the very place the chart would have had.
    m_diagrammZeile->insertWidget(0, LblKeinDiagramm, 1);
    LblKeinDiagramm->show();
}

void Klassenuebersicht::zeigeLinienListe(const QList<ChartEntries::Line>& linien)
{
    // The lines' names beside the chart, where every child finds room (the
    // chart's own legend holds some twenty): a tick shows or hides a line.
    const QSignalBlocker still(lstLinien);
    // Rebuilt with each chart, so ticks taken away before come back: the new lines all start out
    // visible.
    lstLinien->clear();
    lstLinien->setVisible(!linien.isEmpty());
    for (qsizetype nr = 0; nr < linien.size(); ++nr) {
        // The same size as the list's icon size, so the sample of colour and dashes is not scaled.
        QPixmap muster(28, 12);
        muster.fill(Qt::white);
        QPainter maler(&muster);
        maler.setPen(linien[nr].pen);
        maler.drawLine(0, 6, 28, 6);
        // The painter has to let go of the pixmap before the icon is made from it.
        maler.end();
        // Naming the list as parent also appends the item, so the changes below would send
        // itemChanged if the list's signals were not blocked.
        auto* eintrag = new QListWidgetItem(QIcon(muster), linien[nr].name, lstLinien);
        eintrag->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        eintrag->setCheckState(Qt::Checked);
        // The place in linien is the number setLineVisible() gets when the tick changes. It is
        // stored as an int because it is read back with toInt().
        eintrag->setData(Qt::UserRole, int(nr));
    }
}

// Empty names stand for no restriction; KlassenDruck::filterText() puts them into words.
KlassenDruck::Kopf Klassenuebersicht::druckKopf() const
{
    const KlassenFilter f = filter();
    return {QDir::toNativeSeparators(m_ordner), f.name, f.aufgabendatei};
}

// Prints the tab in front; the cases follow the order in which baueFenster() adds the tabs. The
// two tables go out as text documents, the chart through a function that paints on the printer
// itself.
void Klassenuebersicht::cmdDrucken_Click()
{
    Platform& platform = m_shared.platform();
    switch (tabUebersicht->currentIndex()) {
    case 0:
        PrintService::print(platform, this, KlassenDruck::kinder(druckKopf(), m_kinder.kinder()),
                             {QStringLiteral("Klassenübersicht Kinder"), QStringLiteral("die Übersicht der Kinder")});
        break;
    case 1:
        PrintService::print(platform, this, KlassenDruck::laeufe(druckKopf(), m_laeufe.laeufe()),
                             {QStringLiteral("Klassenübersicht Ergebnisse"), QStringLiteral("die Ergebnisliste")});
        break;
    case 2: {
        const ChartEntries* modul = ChartLoader::entries();
        if (!modul) {
            platform.messageBox(this,
                                QStringLiteral("Das Verlaufsdiagramm kann nicht gedruckt werden: ") +
                                    ChartLoader::missingReason(),
                                QStringLiteral("Achtung!"), MsgButtons::Ok, MsgIcon::Exclamation);
            break;
        }
        // Runs, kind and head are copied, and the function below holds them by value, so what it
        // prints does not depend on later changes in the window.
        const QList<KlassenLauf> laeufe = m_gefiltert;
        const KlassenDiagramm::Darstellung art = darstellung();
        const KlassenDruck::Kopf kopf = druckKopf();
        PrintService::print(
            platform, this,
            [drucke = modul->print, laeufe, art, kopf](QPagedPaintDevice& p) { return drucke(p, laeufe, art, kopf); },
            {QStringLiteral("Klassenübersicht Verlauf"), QStringLiteral("das Verlaufsdiagramm")});
        break;
    }
    // The maps and added tabs have no printout here; the button is off while they are in front.
    default:
        break;
    }
}

void Klassenuebersicht::cmdCsv_Click()
{
    // Only the first tab saves the children. The results and the progress chart both save the list
    // of runs, as the chart has no table of its own.
    const bool kinder = tabUebersicht->currentIndex() == 0;
    const QString vorschlag = kinder ? QStringLiteral("Klassenuebersicht-Kinder.csv")
                                     : QStringLiteral("Klassenuebersicht-Ergebnisse.csv");
    QString datei = m_shared.platform().saveFileName(this, QStringLiteral("Als CSV-Datei speichern"),
                                                     QStringLiteral("CSV-Dateien (*.csv)"),
                                                     QDir(PrintService::pdfFolder()).filePath(vorschlag));
    // No name means that no file was chosen, so nothing is written.
    if (datei.isEmpty())
        return;
    // Always a .csv: the overview never writes over a protocol file.
    if (QFileInfo(datei).suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) != 0)
        datei += QStringLiteral(".csv");
    // Taken from the models and not from m_bestand, so the file holds what the filter leaves.
    const QByteArray bytes = kinder ? KlassenCsv::kinder(m_kinder.kinder()) : KlassenCsv::laeufe(m_laeufe.laeufe());
    QString fehler;
    // The reason for a failure comes back in fehler and is shown as it is; a success is not
    // reported.
    if (!RecordFile::replace(datei, bytes, &fehler))
        m_shared.platform().messageBox(this, fehler, QStringLiteral("Achtung!"), MsgButtons::Ok, MsgIcon::Exclamation);
}
