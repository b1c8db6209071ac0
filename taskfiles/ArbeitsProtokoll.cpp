// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "ArbeitsProtokoll.h"

#include "Folders.h"
#include "PrintService.h"
#include "Look.h"
#include "Platform.h"
#include "ProtokollDruck.h"
#include "Protokolldatei.h"
#include "Shared.h"
#include "Ui.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

// Shows the results of one run in a fixed window, prints them and appends their summary as one
// record to a protocol file. The constructor builds the widgets and then fills them from the
// window's own copy of the data. Saving has two routes, the file dialog and the green panel that
// lists the existing files, and both end in haengeAn, which reports whether the record was
// written. Success sets m_gespeichert, and darfGehen reads that flag to decide whether closing
// needs a question. m_darfSchliessen records that the question is settled, so that it is not asked
// twice.
const QColor panelGruen(200, 240, 200);

// All vertical places are in twips. Row k starts at 1995 + k * 210, so the twentieth starts at
// 5985 and ends at 6195, above the buttons at 6330.
constexpr double ersteZeile = 1995;
constexpr double zeilenAbstand = 210;

// Columns of the task table: left edge and width in twips.
struct Spalte {
    double links;
    double breite;
};
// Each column ends 60 twips before the next begins: 120 + 420 = 540, and the tasks start at 600.
// The last one ends at 9360, inside the window's 9480. Captions and cells both use these values,
// so a change here moves them together.
constexpr Spalte nrSpalte{120, 420};
constexpr Spalte aufgabeSpalte{600, 1560};
constexpr Spalte versuch1Spalte{2220, 1500};
constexpr Spalte versuch2Spalte{3780, 1500};
constexpr Spalte versuch3Spalte{5340, 1500};
constexpr Spalte hilfeSpalte{6900, 1680};
constexpr Spalte zeitSpalte{8640, 720};

const QString titelAchtung = QStringLiteral("Achtung!");

// The label is as high as the distance between rows, so neighbouring rows touch without
// overlapping. A larger font needs a larger zeilenAbstand, and that moves the whole table down
// towards the buttons.
QLabel* tabellenLabel(QWidget* parent, const QString& name, const QString& text, Spalte s, double oben)
{
    QLabel* l = makeLabel(parent, name, text, twRect(s.links, oben, s.breite, zeilenAbstand));
    l->setFont(msSansSerif(7.5, false));
    return l;
}

} // namespace

// daten is copied into m_daten, so the window does not depend on the caller's object afterwards.
// shared is kept as a reference and must outlive the window.
ArbeitsProtokoll::ArbeitsProtokoll(Shared& shared, const ProtokollDaten& daten, QWidget* parent)
    : QWidget(parent)
    , m_shared(shared)
    , m_daten(daten)
{
    // The order matters: zeigeDaten writes through label pointers that stay null until baueFenster
    // and baueTabelle have run.
    baueFenster();
    baueTabelle();
    bauePanel();
    zeigeDaten();

    // The load step: the protocol folder is the file list's folder.
    if (QDir(m_shared.dataFolder()).exists())
        QDir::setCurrent(m_shared.dataFolder());
    Shared::zentriereFenster(this);
    m_gespeichert = false;
}

void ArbeitsProtokoll::baueFenster()
{
    setupFixedWindow(this, QStringLiteral("ArbeitsProtokoll"), QStringLiteral("PROTOKOLL"), 9480, 6795,
                     WindowFrame::FixedDialog);
    setBackground(this, Colour::windowGrey);
    setFont(msSansSerif());

    // The header: captions at the left, their values beside them.
    struct Kopf {
        const char* label;
        const char* caption;
        // Address of the member that receives the value label. The loop stores the new label
        // through it, which is how zeigeDaten can reach the label later.
        QLabel** feld;
        const char* feldName;
        double links;
        double oben;
    };
    // Two blocks of four lines, 300 twips apart. To add a line, add an entry here with its member,
    // and set its text in zeigeDaten.
    const Kopf koepfe[] = {
        {"Label28", "Name:", &LblName, "LblName", 240, 180},
        {"Label30", "Datum:", &LblDatum, "LblDatum", 240, 480},
        {"Label37", "Modus:", &LblModus, "LblModus", 240, 780},
        {"Label31", "Dateiname:", &LblAufgabenArt, "LblAufgabenArt", 240, 1080},
        {"Label29", "Aufgaben:", &LblAnzAufgaben, "LblAnzAufgaben", 5400, 180},
        {"Label32", "richtig:", &LblRichtig, "LblRichtig", 5400, 480},
        {"Label33", "mit Hilfe:", &LblMitHilfe, "LblMitHilfe", 5400, 780},
        {"Label34", "falsch:", &LblFalsch, "LblFalsch", 5400, 1080},
    };
    for (const Kopf& k : koepfe) {
        makeLabel(this, QLatin1String(k.label), QString::fromUtf8(k.caption), twRect(k.links, k.oben, 1300, 255));
        // The left edge decides the width. At 240 the value gets 3000 twips and ends at 240 + 1320
        // + 3000 = 4560, before the right block at 5400. In the right block 900 twips are enough
        // for the counts.
        QLabel* feld = makeLabel(this, QLatin1String(k.feldName), QString(),
                                 twRect(k.links + 1320, k.oben, k.links < 1000 ? 3000 : 900, 255));
        feld->setFont(msSansSerif(8.25, false));
        *k.feld = feld;
    }

    // The four buttons stand 120 twips apart: the first ends at 120 + 2220 = 2340 and the second
    // starts at 2460. The last ends at 9360, which leaves the same margin of 120 at the right
    // edge.
    const double knopfOben = 6330;
    const double knopfHoehe = 375;
    cmdProtokollDrucken = makeButton(this, QStringLiteral("cmdProtokollDrucken"), QStringLiteral("Protokoll drucken"),
                                     twRect(120, knopfOben, 2220, knopfHoehe));
    cmdProtokollSpeichern = makeButton(this, QStringLiteral("cmdProtokollSpeichern"),
                                       QStringLiteral("Protokoll speichern unter ..."),
                                       twRect(2460, knopfOben, 2340, knopfHoehe));
    CmdProtHinzu = makeButton(this, QStringLiteral("CmdProtHinzu"), QStringLiteral("Protokoll hinzufügen ..."),
                              twRect(4920, knopfOben, 2220, knopfHoehe));
    cmdProtokollBeenden = makeButton(this, QStringLiteral("cmdProtokollBeenden"), QStringLiteral("Protokoll beenden"),
                                     twRect(7260, knopfOben, 2100, knopfHoehe));
    connect(cmdProtokollDrucken, &QPushButton::clicked, this, &ArbeitsProtokoll::cmdProtokollDrucken_Click);
    connect(cmdProtokollSpeichern, &QPushButton::clicked, this, &ArbeitsProtokoll::cmdProtokollSpeichern_Click);
    connect(CmdProtHinzu, &QPushButton::clicked, this, &ArbeitsProtokoll::CmdProtHinzu_Click);
    connect(cmdProtokollBeenden, &QPushButton::clicked, this, &ArbeitsProtokoll::cmdProtokollBeenden_Click);
}

void ArbeitsProtokoll::baueTabelle()
{
    const double kopfOben = 1620;
    const struct {
        const char* name;
        const char* caption;
        Spalte spalte;
    } koepfe[] = {
        {"Label7", "Nr.", nrSpalte},           {"Label1", "Aufgabe", aufgabeSpalte},
        {"Label2", "1. Versuch", versuch1Spalte}, {"Label3", "2. Versuch", versuch2Spalte},
        {"Label4", "3. Versuch", versuch3Spalte}, {"Label6", "Hilfe angefordert", hilfeSpalte},
        {"Label5", "Zeit", zeitSpalte},
    };
    for (const auto& k : koepfe) {
        QLabel* l = makeLabel(this, QLatin1String(k.name), QString::fromUtf8(k.caption),
                              twRect(k.spalte.links, kopfOben, k.spalte.breite, 300));
        l->setFont(msSansSerif(8.25, true));
    }
    // The 20 is also the size of the label arrays, and zeigeDaten reads as many rows from m_daten,
    // so these numbers must change together.
    for (int k = 0; k < 20; ++k) {
        const double oben = ersteZeile + k * zeilenAbstand;
        // The row numbers are named Label8 to Label27; the header's captions take up the count at
        // Label28.
        tabellenLabel(this, QStringLiteral("Label%1").arg(8 + k), QStringLiteral("%1.").arg(k + 1), nrSpalte, oben);
        LBaufgabe[k] = tabellenLabel(this, arrayName(QStringLiteral("LBaufgabe"), k), QString(), aufgabeSpalte, oben);
        LblVersuch1[k] = tabellenLabel(this, arrayName(QStringLiteral("LblVersuch1"), k), QString(), versuch1Spalte, oben);
        LblVersuch2[k] = tabellenLabel(this, arrayName(QStringLiteral("LblVersuch2"), k), QString(), versuch2Spalte, oben);
        LblVersuch3[k] = tabellenLabel(this, arrayName(QStringLiteral("LblVersuch3"), k), QString(), versuch3Spalte, oben);
        LblHilfeAngefordert[k] =
            tabellenLabel(this, arrayName(QStringLiteral("LblHilfeAngefordert"), k), QString(), hilfeSpalte, oben);
        LblZeit[k] = tabellenLabel(this, arrayName(QStringLiteral("LblZeit"), k), QString(), zeitSpalte, oben);
        // The line under the row.
        auto* linie = new QFrame(this);
        linie->setFrameShape(QFrame::HLine);
        linie->setFrameShadow(QFrame::Plain);
        // The line fills the last 15 twips of its row: for the first row 1995 + 210 - 15 = 2190 to
        // 2205, where the second row starts. It is created after the row's labels and so lies
        // above them.
        linie->setGeometry(twRect(120, oben + zeilenAbstand - 15, 9260, 15));
        setForeground(linie, Colour::darkGrey);
    }
}

// Builds the panel for choosing an existing protocol file, as a child of this window and hidden at
// first. It reaches down to 1500 + 4500 = 6000 twips and leaves the buttons at 6330 uncovered, so
// CmdProtHinzu_Click has to disable those that must not be used meanwhile.
void ArbeitsProtokoll::bauePanel()
{
    PicSpeichernIn = new QFrame(this);
    PicSpeichernIn->setObjectName(QStringLiteral("PicSpeichernIn"));
    // The member is declared as a plain QWidget, so setting the frame needs the cast; the object
    // was created as a QFrame just above.
    static_cast<QFrame*>(PicSpeichernIn)->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PicSpeichernIn->setGeometry(twRect(1740, 1500, 6000, 4500));
    setBackground(PicSpeichernIn, panelGruen);

    QLabel* titel = makeLabel(PicSpeichernIn, QStringLiteral("Label36"), QStringLiteral("Protokoll hinzufügen"),
                              twRect(30, 30, 5940, 360));
    titel->setAlignment(Qt::AlignCenter);
    titel->setFont(msSansSerif(9.75, true));
    setBackground(titel, Colour::navy);
    setForeground(titel, Qt::white);

    QLabel* text = makeLabel(PicSpeichernIn, QStringLiteral("Label35"),
                             QStringLiteral("Klicken Sie auf den Namen der Datei, in der Sie das Protokoll "
                                            "speichern möchten:"),
                             twRect(240, 480, 5520, 480));
    text->setWordWrap(true);

    LblFileName = makeLabel(PicSpeichernIn, QStringLiteral("LblFileName"), QString(), twRect(240, 1020, 5520, 330));
    LblFileName->setFrameStyle(QFrame::Box | QFrame::Plain);
    setBackground(LblFileName, Qt::white);

    File1 = new QListWidget(PicSpeichernIn);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setGeometry(twRect(240, 1440, 5520, 2340));
    // A click only copies the name into LblFileName. CmdOK_Click reads that label and not the
    // list's selection.
    connect(File1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { LblFileName->setText(item->text()); });

    CmdOK = makeButton(PicSpeichernIn, QStringLiteral("CmdOK"), QStringLiteral("OK"), twRect(1200, 3930, 1500, 405));
    CmdAbbrechen = makeButton(PicSpeichernIn, QStringLiteral("CmdAbbrechen"), QStringLiteral("abbrechen"),
                              twRect(3300, 3930, 1500, 405));
    connect(CmdOK, &QPushButton::clicked, this, &ArbeitsProtokoll::CmdOK_Click);
    connect(CmdAbbrechen, &QPushButton::clicked, this, &ArbeitsProtokoll::CmdAbbrechen_Click);
    PicSpeichernIn->hide();
}

// Puts the texts of m_daten on the screen as they are, without converting anything, so numbers and
// times must already be formatted when the window is created.
void ArbeitsProtokoll::zeigeDaten()
{
    LblName->setText(m_daten.name);
    LblDatum->setText(m_daten.datum);
    LblModus->setText(m_daten.modus);
    LblAufgabenArt->setText(m_daten.aufgabendatei);
    LblAnzAufgaben->setText(m_daten.aufgaben);
    LblRichtig->setText(m_daten.richtig);
    LblMitHilfe->setText(m_daten.mitHilfe);
    LblFalsch->setText(m_daten.falsch);
    for (int k = 0; k < 20; ++k) {
        const ProtokollZeile& z = m_daten.zeilen[k];
        LBaufgabe[k]->setText(z.aufgabe);
        LblVersuch1[k]->setText(z.versuch1);
        LblVersuch2[k]->setText(z.versuch2);
        LblVersuch3[k]->setText(z.versuch3);
        LblHilfeAngefordert[k]->setText(z.hilfe);
        LblZeit[k]->setText(z.zeit);
    }
}

// --- the buttons -----------------------------------------------------------------

void ArbeitsProtokoll::cmdProtokollDrucken_Click()
{
    // Printing does not touch m_gespeichert: a protocol that was printed but not saved still
    // brings up the question on closing.
    PrintService::print(m_shared.platform(), this,
                         ProtokollDruck::arbeitsprotokoll(m_daten, m_shared.anzAufgaben),
                         {QStringLiteral("Protokoll"), QStringLiteral("das Protokoll")});
}

// Saves under a name from the file dialog. A cancelled dialog or a failed append leaves
// m_gespeichert as it was.
void ArbeitsProtokoll::cmdProtokollSpeichern_Click()
{
    // An existing file is extended, never replaced: the dialog does not ask
    // about replacing it.
    const QString gewaehlt = m_shared.platform().saveFileName(
        this, QStringLiteral("Protokoll speichern unter"), QStringLiteral("Protokolle (*.pkl)"),
        Folders::startFolder(m_letzteDatei, Folders::protocolFolder()), false);
    if (gewaehlt.isEmpty())
        return;
    // speicherName is applied before haengeAn, so that m_letzteDatei later holds the name really
    // written and not the raw answer of the dialog.
    if (haengeAn(Protokolldatei::speicherName(gewaehlt)))
        m_gespeichert = true;
}

void ArbeitsProtokoll::CmdProtHinzu_Click()
{
    // The list is read anew each time the panel opens, so files saved since the last time appear
    // in it.
    File1->clear();
    const QDir ordner(Folders::protocolFolder());
    // entryList gives bare file names without the folder; CmdOK_Click puts the same folder in
    // front of them again.
    File1->addItems(ordner.entryList({QStringLiteral("*.pkl")}, QDir::Files, QDir::Name | QDir::IgnoreCase));
    LblFileName->clear();
    // Printing and saving stay disabled while the panel is open. schliessePanel enables them
    // again, so every way out of the panel must go through it.
    cmdProtokollDrucken->setEnabled(false);
    cmdProtokollSpeichern->setEnabled(false);
    PicSpeichernIn->show();
    PicSpeichernIn->raise();
}

void ArbeitsProtokoll::CmdOK_Click()
{
    if (LblFileName->text().isEmpty()) {
        m_shared.platform().messageBox(this, QStringLiteral("Es wurde keine Protokolldatei ausgewählt."),
                                       titelAchtung, MsgButtons::Ok, MsgIcon::None);
        m_gespeichert = false;
    } else {
        const QString datei = QDir(Folders::protocolFolder()).filePath(LblFileName->text());
        if (haengeAn(datei))
            m_gespeichert = true;
    }
    // The panel closes in every case, also after a missing choice or a failed append; another try
    // starts again with the button. This must come after the file name is read, because
    // schliessePanel clears LblFileName.
    schliessePanel();
}

void ArbeitsProtokoll::CmdAbbrechen_Click()
{
    schliessePanel();
}

void ArbeitsProtokoll::schliessePanel()
{
    PicSpeichernIn->hide();
    cmdProtokollDrucken->setEnabled(true);
    cmdProtokollSpeichern->setEnabled(true);
    LblFileName->clear();
}

// The one place where this window writes the record. It returns true only after a successful
// append; on failure it has already shown the message, so the callers need not report anything.
bool ArbeitsProtokoll::haengeAn(const QString& datei)
{
    QString fehler;
    // While another computer saves into the same file, the window stays
    // painted; a click waits until this save is done.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The record is formed from m_daten at this moment, together with the task count in m_shared.
    // fehler is filled for the message below.
    const bool gespeichert = Protokolldatei::haengeAn(datei, m_daten.satz(m_shared.anzAufgaben), &fehler,
                                                      RecordFile::lockWaitMs,
                                                      ShareLock::keepWindowsPainted());
    // Restored before the message box, which would otherwise appear under the wait cursor. Qt
    // keeps override cursors on a stack, so each set needs exactly one restore.
    QApplication::restoreOverrideCursor();
    if (!gespeichert) {
        // The run's record is still here: the teacher can try again.
        m_shared.platform().messageBox(this, fehler + QStringLiteral(" Das Protokoll ist noch nicht gespeichert."),
                                       titelAchtung, MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    // Remembered only after success, so the next save dialog does not start from a file that could
    // not be written.
    m_letzteDatei = datei;
    return true;
}

// Changes no state itself, so the answer holds for this one attempt; the callers record it in
// m_darfSchliessen.
bool ArbeitsProtokoll::darfGehen()
{
    if (m_gespeichert)
        return true;
    // Cancel is the default: a stray Enter must not throw the run's protocol away
    const MsgAnswer a = m_shared.platform().messageBox(
        this, QStringLiteral("Das Protokoll wird nicht gespeichert. Die Protokolldaten gehen verloren."),
        titelAchtung, MsgButtons::OkCancel, MsgIcon::Stop, MsgAnswer::Cancel);
    return a == MsgAnswer::Ok;
}

void ArbeitsProtokoll::cmdProtokollBeenden_Click()
{
    if (!darfGehen())
        return;
    // Must be set before close(), which calls closeEvent at once; without it the user would get
    // the same question a second time.
    m_darfSchliessen = true;
    close();
}

// m_darfSchliessen is tested first, so darfGehen and its question are skipped when the button has
// already asked.
void ArbeitsProtokoll::closeEvent(QCloseEvent* event)
{
    // The close box is "Protokoll beenden", with its question.
    if (m_darfSchliessen || darfGehen()) {
        m_darfSchliessen = true;
        QWidget::closeEvent(event);
    } else {
        // An ignored close event keeps the window open, with the protocol still unsaved in it.
        event->ignore();
    }
}
