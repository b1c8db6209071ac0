// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "Aufgabeneditor.h"

#include "Folders.h"
#include "ActivityCatalogue.h"
#include "Aufgabendatei.h"
#include "KeyboardReach.h"
#include "ClickLabel.h"
#include "Look.h"
#include "Navigator.h"
#include "Platform.h"
#include "Shared.h"
#include "Ui.h"
#include "Aufgabenzeilen.h"
#include "Windows1252Validator.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Runs the window in which up to twenty arithmetic tasks are typed, opened and saved, each with a
// help text. Every row has its own four boxes, but all rows share one help-text box; the texts
// themselves are kept in m_kommentarListe. m_aktuelleZeile is the row being worked on and
// m_kommentarZeile the row to which the text shown belongs. The boxes start locked: cmdNeu_Click
// empties and unlocks them, cmdOpen_Click fills and locks them, and cmdBearbeiten_Click unlocks
// what was opened. Saving collects the rows with sammleAufgaben and writes them through
// Aufgabendatei.
constexpr double zeileOben = 420;
constexpr double zeilenAbstand = 420;
constexpr double zeilenHoehe = 330;
// A row is 3060 twips wide, so the left column runs from 240 to 3300 and the right one from 3600
// to 6660, before the buttons at 7080.
constexpr double spaltenAbstand = 3360;   // from the left column to the right one


const QString titelAchtung = QStringLiteral("Achtung!");
const QString filterAufgaben = QStringLiteral("Aufgabendateien (*.afg)");

} // namespace

Aufgabeneditor::Aufgabeneditor(Shared& shared, QWidget* parent)
    : GameWindow(shared, QStringLiteral("editor"), parent)
    , m_codepage(new Windows1252Validator(this))
{
    // The list needs one entry per row before anything else happens, because waehleZeile and the
    // other methods index into it without checking its length.
    for (int i = 0; i < editorZeilen; ++i)
        m_kommentarListe << QString();
    baueFenster();

    // The load step (centred, modulKennung "editor").
    loadStep();
    // Nothing can be typed until a new file is begun or an opened one is released for editing.
    sperre(true);
    cmdSpeichern->setEnabled(false);
    cmdBearbeiten->setEnabled(false);
    waehleZeile(0);
}

void Aufgabeneditor::baueFenster()
{
    setupFixedWindow(this, QStringLiteral("Aufgabeneditor"), QStringLiteral("Aufgabeneditor"), 9345, 6105,
                     WindowFrame::FixedDialog);
    setBackground(this, Colour::windowGrey);
    setFont(msSansSerif());

    // Five widgets per row, in the order in which they stand on the screen.
    QList<QWidget*> reihenfolge;
    for (int i = 0; i < editorZeilen; ++i) {
        baueZeile(i);
        reihenfolge << LBaufgabenNummer[i] << TBersteZahl[i] << TBoperator[i] << TBzweiteZahl[i] << TBlsg[i];
    }
    // Tab goes through the tasks by their numbers, down the left column first.
    KeyboardReach::setOrder(this, reihenfolge);

    Label1 = makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Hilfetext zur aktuellen Aufgabe:"),
                       twRect(240, 4740, 4000, 255));
    TBkommentar = new QLineEdit(this);
    TBkommentar->setObjectName(QStringLiteral("TBkommentar"));
    TBkommentar->setGeometry(twRect(240, 5010, 6480, 375));
    // Windows-1252 uses one byte per character, so this limit in characters is also the width of
    // the field in bytes.
    TBkommentar->setMaxLength(AufgabenSatz::kommentarBreite);
    TBkommentar->setValidator(m_codepage);
    TBkommentar->setFont(msSansSerif(9.75, false));
    lesbarGesperrt(TBkommentar);
    connect(TBkommentar, &QLineEdit::returnPressed, this, &Aufgabeneditor::TBkommentar_Enter);

    const double knopfLinks = 7080;
    const double knopfBreite = 1980;
    const double knopfHoehe = 495;
    auto knopf = [&](const char* name, const QString& caption, double oben) {
        QPushButton* b = makeButton(this, QString::fromLatin1(name), caption, twRect(knopfLinks, oben, knopfBreite, knopfHoehe));
        b->setFont(msSansSerif(9.75, true));
        return b;
    };
    // The & marks the letter for the keyboard shortcut: N, F, B, S and E, each used once here. A
    // new caption needs a letter of its own.
    cmdNeu = knopf("cmdNeu", QStringLiteral("&NEU"), 420);
    cmdOpen = knopf("cmdOpen", QStringLiteral("Ö&FFNEN"), 1050);
    cmdBearbeiten = knopf("cmdBearbeiten", QStringLiteral("&BEARBEITEN"), 1680);
    cmdSpeichern = knopf("cmdSpeichern", QStringLiteral("&SPEICHERN"), 2310);
    cmdHilfe = knopf("cmdHilfe", QStringLiteral("HILFE"), 4260);
    CmdBeenden = knopf("CmdBeenden", QStringLiteral("BE&ENDEN"), 4890);

    connect(cmdNeu, &QPushButton::clicked, this, &Aufgabeneditor::cmdNeu_Click);
    connect(cmdOpen, &QPushButton::clicked, this, &Aufgabeneditor::cmdOpen_Click);
    connect(cmdBearbeiten, &QPushButton::clicked, this, &Aufgabeneditor::cmdBearbeiten_Click);
    connect(cmdSpeichern, &QPushButton::clicked, this, &Aufgabeneditor::cmdSpeichern_Click);
    useHelpButton(cmdHilfe);
    connect(CmdBeenden, &QPushButton::clicked, this, &Aufgabeneditor::CmdBeenden_Click);
}

void Aufgabeneditor::baueZeile(int i)
{
    // Rows 0 to 9 form the left column and 10 to 19 the right one. Row 12, for example, stands at
    // 3360 + 240 = 3600 and 420 + 2 * 420 = 1260.
    const double links = (i < 10 ? 0 : spaltenAbstand) + 240;
    const double oben = zeileOben + (i % 10) * zeilenAbstand;

    auto* nummer = new ClickLabel(QString::number(i + 1), this);
    nummer->setObjectName(arrayName(QStringLiteral("LBaufgabenNummer"), i));
    nummer->setGeometry(twRect(links, oben, 420, zeilenHoehe));
    nummer->setAlignment(Qt::AlignCenter);
    nummer->setFrameStyle(QFrame::Box | QFrame::Plain);
    nummer->setFont(msSansSerif(8.25, true));
    LBaufgabenNummer[i] = nummer;
    // The same label is kept a second time for faerbeNummern, which waehleZeile calls with this
    // collection.
    m_nummern[i] = nummer;
    // i is captured by value, because the click comes long after this call has returned.
    connect(nummer, &ClickLabel::clicked, this, [this, i] { waehleZeile(i); });

    // Every box takes as many characters as its field in the file holds, so
    // that nothing typed is cut off on saving without a word.
    constexpr int zahl = AufgabenSatz::zahlBreite;
    TBersteZahl[i] = macheZahlfeld(this, QStringLiteral("TBersteZahl"), i, zahl, twRect(links + 540, oben, 540, zeilenHoehe));
    TBoperator[i] = macheZahlfeld(this, QStringLiteral("TBoperator"), i, 1, twRect(links + 1140, oben, 330, zeilenHoehe));
    TBzweiteZahl[i] = macheZahlfeld(this, QStringLiteral("TBzweiteZahl"), i, zahl, twRect(links + 1530, oben, 540, zeilenHoehe));
    // The equals signs are named from Label2 on, as Label1 is the caption of the help text.
    gleich[i] = makeLabel(this, QStringLiteral("Label%1").arg(i + 2), QStringLiteral("="),
                          twRect(links + 2100, oben, 270, zeilenHoehe));
    gleich[i]->setAlignment(Qt::AlignCenter);
    gleich[i]->setFont(msSansSerif(9.75, true));
    TBlsg[i] = macheZahlfeld(this, QStringLiteral("TBlsg"), i, zahl, twRect(links + 2400, oben, 660, zeilenHoehe));

    const QString aufgabe = QStringLiteral("Aufgabe %1: ").arg(i + 1);
    nummer->setAccessibleName(QStringLiteral("Aufgabe %1").arg(i + 1));
    TBersteZahl[i]->setAccessibleName(aufgabe + QStringLiteral("erste Zahl"));
    TBoperator[i]->setAccessibleName(aufgabe + QStringLiteral("Rechenzeichen"));
    TBzweiteZahl[i]->setAccessibleName(aufgabe + QStringLiteral("zweite Zahl"));
    TBlsg[i]->setAccessibleName(aufgabe + QStringLiteral("Ergebnis"));
    // Enter leads through the row: first number, sign, second number, result, help text, and from
    // there to the next row. Only the sign is checked on the way.
    connect(TBersteZahl[i], &QLineEdit::returnPressed, this, [this, i] { TBoperator[i]->setFocus(); });
    connect(TBoperator[i], &QLineEdit::returnPressed, this, [this, i] { TBoperator_Enter(i); });
    connect(TBzweiteZahl[i], &QLineEdit::returnPressed, this, [this, i] { TBlsg[i]->setFocus(); });
    connect(TBlsg[i], &QLineEdit::returnPressed, this, [this] { TBkommentar->setFocus(); });
    for (QLineEdit* e : {TBersteZahl[i], TBoperator[i], TBzweiteZahl[i], TBlsg[i]}) {
        // QLineEdit sends returnPressed only while its validator accepts the text, so Enter does
        // not move on from a text that is refused.
        e->setValidator(m_codepage);
        e->installEventFilter(this);
    }
}

bool Aufgabeneditor::eventFilter(QObject* watched, QEvent* event)
{
    const int i = zeileVon(watched);
    // A key leaves m_kommentarZeile alone. If row 3 was clicked and typing goes on in row 5, the
    // indexes are 2 and 4: the text in the help box still counts for row 3 when saving, until
    // Enter in that box gives it to row 5.
    if (i >= 0) {
        // A key makes the row current without redrawing; a click selects it.
        if (event->type() == QEvent::KeyPress)
            m_aktuelleZeile = i;
        else if (event->type() == QEvent::MouseButtonPress)
            waehleZeile(i);
    }
    // The base method returns false, so the box still receives the key or the click.
    return QWidget::eventFilter(watched, event);
}

// Compares pointers only. Any other object gives -1, and eventFilter then leaves the current row
// as it is.
int Aufgabeneditor::zeileVon(QObject* box) const
{
    for (int i = 0; i < editorZeilen; ++i) {
        if (box == TBersteZahl[i] || box == TBoperator[i] || box == TBzweiteZahl[i] || box == TBlsg[i])
            return i;
    }
    return -1;
}

void Aufgabeneditor::closeBoxPressed()
{
    CmdBeenden_Click();
}

// --- the buttons -----------------------------------------------------------------

void Aufgabeneditor::cmdNeu_Click()
{
    // Must come before waehleZeile, which copies the stored help text into the box and would
    // otherwise bring back the old one.
    leereZeilen();
    // Unlocking comes before setFocus below, since a disabled box cannot take the focus.
    sperre(false);
    m_zustand = EditorZustand::Bearbeiten;
    cmdSpeichern->setEnabled(true);
    waehleZeile(0);
    TBersteZahl[0]->setFocus();
}

void Aufgabeneditor::cmdOpen_Click()
{
    Platform& p = shared().platform();
    const QString datei = p.openFileName(this, QStringLiteral("Aufgabendatei öffnen"), filterAufgaben,
                                         Folders::startFolder(m_letzteDatei, Folders::taskFolder()));
    if (datei.isEmpty())
        return;   // cancelled: the rows stay as they are
    QString fehler;
    const auto inhalt = Aufgabendatei::lese(datei, &fehler);
    if (!inhalt) {
        // Nothing on screen is lost to a file that cannot be read.
        meldung(fehler);
        return;
    }

    // Emptied first, because the file may hold fewer tasks than are on the screen: with five
    // tasks, rows 6 to 20 would keep their old content.
    leereZeilen();
    sperre(true);
    m_zustand = EditorZustand::DateiGezeigt;
    // lese returns at most twenty records, so i stays within the rows however long the file is.
    for (int i = 0; i < inhalt->aufgaben.size(); ++i) {
        const AufgabenSatz& a = inhalt->aufgaben[i];
        TBersteZahl[i]->setText(a.ersteZahl);
        TBoperator[i]->setText(a.rechenzeichen);
        TBzweiteZahl[i]->setText(a.zweiteZahl);
        TBlsg[i]->setText(a.loesung);
        m_kommentarListe[i] = a.kommentar;
    }
    // cmdBearbeiten_Click uses this count to find the row at which editing starts.
    shared().anzAufgaben = qint16(inhalt->aufgaben.size());
    m_letzteDatei = datei;
    // Only now, after the help texts are in the list, since this shows the one of the first row.
    waehleZeile(0);

    const QString name = QFileInfo(datei).fileName();
    // anzahl counts the whole records in the file, not those that were read: for 25 tasks it is
    // 25, while aufgaben holds 20.
    if (inhalt->anzahl > Aufgabendatei::maxAufgaben) {
        // Saving the twenty rows would lose the tasks behind them.
        cmdBearbeiten->setEnabled(false);
        meldung(QStringLiteral("Die Datei „%1“ enthält %2 Aufgaben. Der Aufgabeneditor zeigt die ersten %3. "
                               "Damit keine Aufgabe verloren geht, kann diese Datei nicht bearbeitet werden.")
                    .arg(name)
                    .arg(inhalt->anzahl)
                    .arg(Aufgabendatei::maxAufgaben));
        return;
    }
    cmdBearbeiten->setEnabled(true);
    // Tested before the empty case: a file of 50 bytes has no whole task but 50 leftover bytes,
    // and it is reported as incomplete, not as empty.
    if (inhalt->restBytes > 0)
        meldung(QStringLiteral("Die Datei „%1“ ist unvollständig: Ihre letzten %2 Bytes sind keine ganze "
                               "Aufgabe. Angezeigt werden nur die ganzen Aufgaben.")
                    .arg(name)
                    .arg(inhalt->restBytes));
    else if (inhalt->anzahl == 0)
        meldung(QStringLiteral("Die Datei „%1“ enthält keine Aufgaben.").arg(name));
}

void Aufgabeneditor::cmdBearbeiten_Click()
{
    sperre(false);
    m_zustand = EditorZustand::Bearbeiten;
    // The result is used as an index into the boxes right away, so it has to be a valid row even
    // when all twenty are filled.
    const int zeile = ersteFreieZeile(shared().anzAufgaben);
    waehleZeile(zeile);
    TBersteZahl[zeile]->setFocus();
    cmdSpeichern->setEnabled(true);
}

// Collects the tasks, asks for the name and writes, in this order. Each early return comes before
// m_letzteDatei is changed, and the rows stay on the screen in every case.
void Aufgabeneditor::cmdSpeichern_Click()
{
    // What the help-text box shows is saved, Enter or not: it belongs to the
    // row whose number is red.
    if (!TBkommentar->isReadOnly())
        m_kommentarListe[m_kommentarZeile] = TBkommentar->text();
    // zeilen() takes the help texts from m_kommentarListe, so the text in the box must have been
    // stored there before this call.
    const QList<AufgabenSatz> aufgaben = sammleAufgaben(zeilen());
    shared().anzAufgaben = qint16(aufgaben.size());
    if (aufgaben.isEmpty()) {
        shared().platform().messageBox(this, QStringLiteral("Es sind keine gültigen Aufgaben vorhanden."),
                                       titelAchtung, MsgButtons::Ok, MsgIcon::None);
        return;
    }
    // The help text says that a file of the same name is replaced without a
    // question; the dialog does not ask either.
    const QString gewaehlt = shared().platform().saveFileName(
        this, QStringLiteral("Aufgabendatei speichern"), filterAufgaben,
        Folders::startFolder(m_letzteDatei, Folders::taskFolder()), false);
    if (gewaehlt.isEmpty())
        return;
    // The completed name is used for writing and also remembered, so that the next dialog starts
    // from the file that really exists.
    const QString datei = Aufgabendatei::speicherName(gewaehlt);
    QString fehler;
    if (!Aufgabendatei::schreibe(datei, aufgaben, &fehler)) {
        meldung(fehler + QStringLiteral(" Eine schon vorhandene Datei mit diesem Namen ist unverändert."));
        return;
    }
    m_letzteDatei = datei;
    shared().anzAufgaben = 0;
}

void Aufgabeneditor::CmdBeenden_Click()
{
    // Unsaved rows are lost, as the help text says; the child's name stays.
    shared().navigator().switchTo(WindowNames::mainMenu());
}

// --- the rows --------------------------------------------------------------------

void Aufgabeneditor::TBoperator_Enter(int i)
{
    // This check runs on Enter only; leaving the box with Tab or the mouse does not call it.
    if (istRechenzeichen(TBoperator[i]->text())) {
        TBzweiteZahl[i]->setFocus();
        return;
    }
    shared().platform().messageBox(this, rechenzeichenMeldung(), titelAchtung, MsgButtons::Ok, MsgIcon::None);
    // The box holds a single character, so the wrong sign has to go before another can be typed.
    TBoperator[i]->clear();
    TBoperator[i]->setFocus();
}

void Aufgabeneditor::TBkommentar_Enter()
{
    // The text goes to the row worked on last, which need not be the one whose number is coloured.
    m_kommentarListe[m_aktuelleZeile] = TBkommentar->text();
    m_kommentarZeile = m_aktuelleZeile;   // the text shown is now this row's
    // After the last row there is no next one: the text is stored and the cursor stays in the box.
    if (m_aktuelleZeile == editorZeilen - 1)
        return;
    const int naechste = m_aktuelleZeile + 1;
    TBersteZahl[naechste]->setFocus();
    TBkommentar->clear();
    // Shows the help text already stored for the next row, so Enter can be used to go through
    // existing tasks without losing their texts.
    waehleZeile(naechste);
}

// Sets both properties together. cmdSpeichern_Click asks the help-text box for isReadOnly to learn
// whether the rows are locked, so the read-only state must not be dropped in favour of the enabled
// state alone.
void Aufgabeneditor::sperre(bool gesperrt)
{
    for (int i = 0; i < editorZeilen; ++i) {
        for (QLineEdit* e : {TBersteZahl[i], TBoperator[i], TBzweiteZahl[i], TBlsg[i]}) {
            e->setReadOnly(gesperrt);
            e->setEnabled(!gesperrt);
        }
    }
    TBkommentar->setReadOnly(gesperrt);
    TBkommentar->setEnabled(!gesperrt);
}

// Empties the boxes and the stored help texts together but changes neither the lock nor the
// current row; the callers set those afterwards.
void Aufgabeneditor::leereZeilen()
{
    for (int i = 0; i < editorZeilen; ++i) {
        for (QLineEdit* e : {TBersteZahl[i], TBoperator[i], TBzweiteZahl[i], TBlsg[i]})
            e->clear();
        m_kommentarListe[i].clear();
    }
    TBkommentar->clear();
}

// Makes row i current for typing and for the help text alike. It replaces what the help-text box
// shows, so a caller that wants to keep that text must store it in m_kommentarListe first.
void Aufgabeneditor::waehleZeile(int i)
{
    m_aktuelleZeile = i;
    m_kommentarZeile = i;
    faerbeNummern(m_nummern, i);
    TBkommentar->setText(m_kommentarListe[i]);
}

EditorZeilen Aufgabeneditor::zeilen() const
{
    EditorZeilen z;
    // The values go in by position, in screen order with the sign between the numbers, which
    // differs from the order in the file record. They are passed on as typed; sammleAufgaben
    // decides which rows count as tasks.
    for (int i = 0; i < editorZeilen; ++i)
        z[i] = {TBersteZahl[i]->text(), TBoperator[i]->text(), TBzweiteZahl[i]->text(), TBlsg[i]->text(),
                m_kommentarListe[i]};
    return z;
}

void Aufgabeneditor::meldung(const QString& text)
{
    shared().platform().messageBox(this, text, titelAchtung, MsgButtons::Ok, MsgIcon::Exclamation);
}
