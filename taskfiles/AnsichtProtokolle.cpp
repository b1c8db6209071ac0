// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "AnsichtProtokolle.h"

#include "Folders.h"
#include "PrintService.h"
#include "KeyboardReach.h"
#include "Look.h"
#include "Navigator.h"
#include "Platform.h"
#include "ProtokollDruck.h"
#include "Protokolldatei.h"
#include "Shared.h"
#include "Ui.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

#include <limits>

namespace {


// Row i of the table starts at 1020 + i * 420 and is 315 high, which leaves a gap of 105. The
// tenth row therefore runs from 4800 to 5115, just above the paging row at 5250; more rows or a
// wider spacing would need blaetterOben moved too.
constexpr double tabelleOben = 1020;
constexpr double zeilenAbstand = 420;
constexpr double zeilenHoehe = 315;
constexpr double blaetterOben = 5250;
// Height added for the paging row. It goes into both the window height and the top of the buttons
// below, so the two move together.
constexpr double blaetterZeile = 480;
// and one for the class folder below the buttons
constexpr double ordnerZeile = 540;
// Asks for the last page, however long the file has become.
constexpr qint64 letzteSeite = std::numeric_limits<qint32>::max();

// Makes one empty table cell, framed and white. The index i goes into the object name, so the
// cells of one column can be told apart; zeige() fills in the text later.
QLabel* feld(QWidget* parent, const QString& name, int i, double links, double breite, double oben)
{
    QLabel* l = makeLabel(parent, arrayName(name, i), QString(), twRect(links, oben, breite, zeilenHoehe));
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setAlignment(Qt::AlignCenter);
    l->setFont(msSansSerif(8.25, false));
    setBackground(l, Qt::white);
    return l;
}

} // namespace

// The window starts with an empty table and the paging buttons disabled, as no file is read until
// CmdProtOeffnen_Click. From then on opening and paging both go through zeigeAb, which reads the
// file, fills the table by zeige and updates the paging row by zeigeBereich. Centring comes last
// because baueFenster sets the window's size.
AnsichtProtokolle::AnsichtProtokolle(Shared& shared, QWidget* parent)
    : QWidget(parent)
    , m_shared(shared)
{
    baueFenster();
    Shared::zentriereFenster(this);
}

// Creates all controls at fixed positions, from top to bottom. The height comes to 6030 + 480 +
// 540 = 7050, and the lowest control, the class folder button, ends at 6810.
void AnsichtProtokolle::baueFenster()
{
    // One line more than ten rows and the buttons need: the records shown
    // of how many, and the buttons that page on.
    setupFixedWindow(this, QStringLiteral("AnsichtProtokolle"), QStringLiteral("Protokollansicht"), 7710,
                     6030 + blaetterZeile + ordnerZeile, WindowFrame::FixedDialog);
    setBackground(this, Colour::windowGrey);
    setFont(msSansSerif());

    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Protokolldatei:"), twRect(240, 210, 1300, 300));
    LblDateiName = makeLabel(this, QStringLiteral("LblDateiName"), QString(), twRect(1560, 180, 3600, 330));
    LblDateiName->setFrameStyle(QFrame::Box | QFrame::Plain);
    setBackground(LblDateiName, Qt::white);

    // Columns from left to right: Datum, Name, Datei, Modus, then the counts.
    struct Spalte {
        const char* kopf;
        const char* caption;
        // Points to the member array that receives the column's labels, so that one loop can build
        // all the columns and zeige() can still reach each by its own name.
        std::array<QLabel*, zeilen>* felder;
        const char* name;
        double links;
        double breite;
    };
    // Each column starts 30 after the end of the one before: Datum ends at 120 + 1020 = 1140 and
    // Name starts at 1170. The last one ends at 7590, within the window width of 7710, so widening
    // a column means shifting all those to its right.
    const Spalte spalten[] = {
        {"Label2", "Datum", &LblDatum, "LblDatum", 120, 1020},
        {"Label8", "Name", &LblName, "LblName", 1170, 1080},
        {"Label7", "Datei", &LblDatei, "LblDatei", 2280, 1800},
        {"Label9", "Modus", &LblModus, "LblModus", 4110, 780},
        {"Label3", "Aufgaben", &LblAnzAufgaben, "LblAnzAufgaben", 4920, 720},
        {"Label4", "richtig", &LblRichtig, "LblRichtig", 5670, 600},
        {"Label5", "mit Hilfe", &LblMitHilfe, "LblMitHilfe", 6300, 660},
        {"Label6", "falsch", &LblFalsch, "LblFalsch", 6990, 600},
    };
    for (const Spalte& s : spalten) {
        QLabel* kopf = makeLabel(this, QLatin1String(s.kopf), QString::fromUtf8(s.caption),
                                 twRect(s.links, tabelleOben - 330, s.breite, 300));
        kopf->setAlignment(Qt::AlignCenter);
        kopf->setFont(msSansSerif(7.5, true));
        // The index i is also the position within the page shown: zeige() puts record i of the
        // page into the labels with index i.
        for (int i = 0; i < zeilen; ++i)
            (*s.felder)[i] = feld(this, QLatin1String(s.name), i, s.links, s.breite, tabelleOben + i * zeilenAbstand);
    }

    LblDatensaetze = makeLabel(this, QStringLiteral("LblDatensaetze"), QString(),
                               twRect(240, blaetterOben + 45, 3300, 300));
    const struct {
        // The address of the member pointer, not the button itself, since the loop below creates
        // the button and stores it there.
        QPushButton** knopf;
        const char* name;
        const char* caption;
        // The spoken name for screen readers, as the caption is short and contains arrow signs.
        const char* vorlesen;
    } blaettern[] = {
        {&CmdAnfang, "CmdAnfang", "« Anfang", "Die ersten Datensätze zeigen"},
        {&CmdZurueck, "CmdZurueck", "‹ zurück", "Die vorigen Datensätze zeigen"},
        {&CmdWeiter, "CmdWeiter", "weiter ›", "Die nächsten Datensätze zeigen"},
        {&CmdSchluss, "CmdSchluss", "Ende »", "Die letzten Datensätze zeigen"},
    };
    // Four buttons of width 870 at steps of 930 end at 3660 + 3 * 930 + 870 = 7320, in line with
    // the right edge of "beenden" below.
    double links = 3660;
    for (const auto& b : blaettern) {
        *b.knopf = makeButton(this, QLatin1String(b.name), QString::fromUtf8(b.caption),
                              twRect(links, blaetterOben, 870, 390));
        (*b.knopf)->setAccessibleName(QString::fromUtf8(b.vorlesen));
        (*b.knopf)->setEnabled(false);
        links += 930;
    }
    connect(CmdAnfang, &QPushButton::clicked, this, [this] { blaettere(0); });
    // May go below zero; blaettere() raises such a value to 0.
    connect(CmdZurueck, &QPushButton::clicked, this, [this] { blaettere(m_erster - zeilen); });
    connect(CmdWeiter, &QPushButton::clicked, this, [this] { blaettere(m_erster + zeilen); });
    // Deliberately beyond the end: zeigeAb reads the whole file and then steps back to the last
    // page, so records added since the last reading count too. The value is the largest 32-bit
    // number held in 64 bits, so adding zeilen to it can't overflow.
    connect(CmdSchluss, &QPushButton::clicked, this, [this] { blaettere(letzteSeite); });

    const double knopfOben = 5340 + blaetterZeile;
    CmdProtOeffnen = makeButton(this, QStringLiteral("CmdProtOeffnen"), QStringLiteral("Protokolldatei öffnen"),
                                twRect(240, knopfOben, 2640, 450));
    CmdDrucken = makeButton(this, QStringLiteral("CmdDrucken"), QStringLiteral("drucken"),
                            twRect(3300, knopfOben, 1800, 450));
    CmdEnde = makeButton(this, QStringLiteral("CmdEnde"), QStringLiteral("beenden"), twRect(5520, knopfOben, 1800, 450));
    connect(CmdProtOeffnen, &QPushButton::clicked, this, &AnsichtProtokolle::CmdProtOeffnen_Click);
    connect(CmdDrucken, &QPushButton::clicked, this, &AnsichtProtokolle::CmdDrucken_Click);
    connect(CmdEnde, &QPushButton::clicked, this, &QWidget::close);

    // Beside the file name: every protocol of the class folder at once.
    CmdKlassenuebersicht = makeButton(this, QStringLiteral("CmdKlassenuebersicht"), QStringLiteral("Klassenübersicht"),
                                      twRect(5400, 150, 2100, 390));
    connect(CmdKlassenuebersicht, &QPushButton::clicked, this, &AnsichtProtokolle::CmdKlassenuebersicht_Click);

    // Below the buttons: where the teacher keeps the class's files, and
    // which folder that is now.
    const double ordnerOben = knopfOben + 450 + 150;
    CmdKlassenordner = makeButton(this, QStringLiteral("CmdKlassenordner"), QStringLiteral("Klassenordner …"),
                                  twRect(240, ordnerOben, 2070, 390));
    CmdKlassenordner->setAccessibleName(QStringLiteral("Klassenordner wählen"));
    LblKlassenordner = makeLabel(this, QStringLiteral("LblKlassenordner"), QString(),
                                 twRect(2400, ordnerOben + 45, 5070, 300));
    LblKlassenordner->setAccessibleName(QStringLiteral("Gewählter Klassenordner"));
    // Needs both the label and the button to exist, as it sets the text of one and the tooltip of
    // the other.
    zeigeKlassenordner();
    connect(CmdKlassenordner, &QPushButton::clicked, this, &AnsichtProtokolle::CmdKlassenordner_Click);
    // The file first: the class folder is set once, files are opened often.
    KeyboardReach::setOrder(this, {CmdProtOeffnen, CmdDrucken, CmdEnde, CmdKlassenuebersicht, CmdKlassenordner});
}

void AnsichtProtokolle::CmdKlassenuebersicht_Click()
{
    Navigator& navigator = m_shared.navigator();
    // A null result means that this window can't be created; the user then gets a notice instead.
    if (QWidget* uebersicht = navigator.create(QStringLiteral("Klassenuebersicht")))
        navigator.openOver(this, uebersicht);
    else
        m_shared.platform().messageBox(this, QStringLiteral("Dieser Teil von KARUBO TUMAL ist noch nicht fertig."),
                                       QStringLiteral("Info"), MsgButtons::Ok, MsgIcon::Information);
}

// The file name and the path used for paging change only after the new file has been read. If the
// dialog is cancelled or the reading fails, the window goes on showing the previous file.
void AnsichtProtokolle::CmdProtOeffnen_Click()
{
    const QString datei =
        m_shared.platform().openFileName(this, QStringLiteral("Protokolldatei öffnen"), QStringLiteral("Protokolle (*.pkl)"),
                                         Folders::startFolder(m_letzteDatei, Folders::protocolFolder()));
    if (datei.isEmpty())
        return;
    // The flag belongs to the file shown. It is cleared before reading, because zeigeAb checks it
    // and a newly opened file must be able to report its own torn end, and it is put back if the
    // old file stays.
    const bool gemeldet = m_endeGemeldet;
    m_endeGemeldet = false;
    if (!zeigeAb(datei, 0)) {
        m_endeGemeldet = gemeldet;   // the file shown stays
        return;
    }
    // blaettere() reads this path again, so it must name the file whose records are in the table.
    // It is also where the next open dialog starts.
    m_letzteDatei = datei;
    LblDateiName->setText(QFileInfo(datei).fileName());
}

// Shows the page that starts at record erster, counted from 0. On a read error it reports the
// message and returns false before any member or label has changed. Since callers pass 0, a step
// of zeilen or letzteSeite, the first record shown stays a multiple of zeilen.
bool AnsichtProtokolle::zeigeAb(const QString& datei, qint64 erster)
{
    QString fehler;
    // Reads from the start of the file up to the end of the wanted page: for erster = 20 that is
    // 30 records. anzahl counts all records in the file, not just those read.
    const auto inhalt = Protokolldatei::lese(datei, erster + zeilen, &fehler);
    if (!inhalt) {
        m_shared.platform().messageBox(this, fehler, QStringLiteral("Achtung!"), MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    // Beyond the end (the last page asked for, or the file is shorter than
    // when it was read last): then every record has been read, and the last
    // page is shown.
    if (erster >= inhalt->anzahl)
        erster = inhalt->anzahl > 0 ? (inhalt->anzahl - 1) / zeilen * zeilen : 0;
    m_erster = erster;
    m_anzahl = inhalt->anzahl;
    // The list starts with the file's first record, so those before the page are skipped here;
    // zeige() limits the rest to one page.
    zeige(inhalt->saetze.mid(m_erster));
    // Must follow zeige(), because it takes the number of rows shown from m_gezeigt.
    zeigeBereich();
    // A torn end is reported once, when the file's end comes into view.
    if (inhalt->restBytes > 0 && m_erster + zeilen >= inhalt->anzahl && !m_endeGemeldet) {
        // Stays set while paging, so returning to the last page does not repeat the message;
        // choosing a file in the open dialog clears it.
        m_endeGemeldet = true;
        m_shared.platform().messageBox(
            this,
            QStringLiteral("Das Ende der Datei „%1“ ist beschädigt: Die letzten %2 Bytes sind kein ganzer Eintrag "
                           "und werden nicht angezeigt. Beim nächsten Speichern in diese Datei werden sie "
                           "überschrieben; alle ganzen Einträge bleiben erhalten.")
                .arg(QFileInfo(datei).fileName())
                .arg(inhalt->restBytes),
            QStringLiteral("Achtung!"), MsgButtons::Ok, MsgIcon::Exclamation);
    }
    return true;
}

// Does nothing until a file has been opened. If reading fails, zeigeAb has told the user and the
// old page stays, so the result is not needed here.
void AnsichtProtokolle::blaettere(qint64 erster)
{
    // The file is read again: runs saved meanwhile (from another computer,
    // too) are counted and can be paged to.
    if (!m_letzteDatei.isEmpty())
        zeigeAb(m_letzteDatei, qMax<qint64>(0, erster));
}

void AnsichtProtokolle::zeigeBereich()
{
    // The number of the last record shown, counted from 1 as the user sees it. With m_erster = 20
    // and three rows it is 23, and the label reads 21–23. With a single row it is also the number
    // of that record, which is why the singular text uses it alone.
    const qint64 bis = m_erster + m_gezeigt.size();
    if (m_anzahl == 0)
        LblDatensaetze->setText(QStringLiteral("Die Datei enthält keine Datensätze."));
    else if (m_gezeigt.size() == 1)
        LblDatensaetze->setText(QStringLiteral("Datensatz %1 von %2").arg(bis).arg(m_anzahl));
    else
        LblDatensaetze->setText(QStringLiteral("Datensätze %1–%2 von %3").arg(m_erster + 1).arg(bis).arg(m_anzahl));
    const bool vorne = m_erster > 0;
    // False on the last page and for an empty file, where both bis and m_anzahl are 0.
    const bool hinten = bis < m_anzahl;
    // The focus leaves a button before it is disabled, for the one beside it.
    for (auto [knopf, an] : {std::pair{CmdAnfang, vorne}, {CmdZurueck, vorne}, {CmdWeiter, hinten}, {CmdSchluss, hinten}}) {
        if (!an && knopf->hasFocus())
            (vorne ? CmdZurueck : hinten ? CmdWeiter : CmdProtOeffnen)->setFocus();
        knopf->setEnabled(an);
    }
}

void AnsichtProtokolle::CmdKlassenordner_Click()
{
    const QString gewaehlt = m_shared.platform().folderName(this, QStringLiteral("Klassenordner wählen"),
                                                            Folders::protocolFolder());
    // An empty name means that no folder was chosen; the setting stays as it was.
    if (gewaehlt.isEmpty())
        return;
    // Stored first, because zeigeKlassenordner() and the message below both read the folder back
    // from Folders and not from the dialog's result.
    Folders::setClassFolder(gewaehlt);
    zeigeKlassenordner();
    m_shared.platform().messageBox(
        this,
        QStringLiteral("Protokolle und Aufgabendateien werden jetzt im Klassenordner „%1“ gesucht und gespeichert.")
            .arg(QDir::toNativeSeparators(Folders::classFolder())),
        QStringLiteral("Klassenordner"), MsgButtons::Ok, MsgIcon::Information);
}

// Called when the window is built and again after each new choice. Without a class folder the
// tooltip names the folder in which the protocols lie instead.
void AnsichtProtokolle::zeigeKlassenordner()
{
    const QString ordner = Folders::classFolder();
    LblKlassenordner->setText(ordner.isEmpty() ? QStringLiteral("Kein Klassenordner gewählt")
                                               : QStringLiteral("Klassenordner: %1").arg(QDir::toNativeSeparators(ordner)));
    CmdKlassenordner->setToolTip(
        ordner.isEmpty() ? QStringLiteral("Noch kein Klassenordner gewählt: Protokolle liegen in „%1“.")
                               .arg(QDir::toNativeSeparators(Folders::protocolFolder()))
                         : QStringLiteral("Klassenordner: „%1“").arg(QDir::toNativeSeparators(ordner)));
}

void AnsichtProtokolle::zeige(const QList<ProtokollSatz>& saetze)
{
    // Keeps the page as shown, at most zeilen records. zeigeBereich() counts these and
    // CmdDrucken_Click prints them, so both match the table.
    m_gezeigt = saetze.mid(0, zeilen);
    // Runs over all rows, not just the filled ones: on a last page with three records, rows 3 to 9
    // must lose the text of the page before.
    for (int i = 0; i < zeilen; ++i) {
        const bool da = i < m_gezeigt.size();
        // A row without a record gets a default one, so the list is never read past its end; the
        // checks on da below keep its counts from appearing as numbers in an empty row.
        const ProtokollSatz s = da ? m_gezeigt[i] : ProtokollSatz();
        LblDatum[i]->setText(da ? s.datum : QString());
        LblName[i]->setText(da ? s.name : QString());
        LblDatei[i]->setText(da ? s.aufgabendatei : QString());
        LblModus[i]->setText(da ? s.modus : QString());
        LblAnzAufgaben[i]->setText(da ? QString::number(s.aufgaben) : QString());
        LblRichtig[i]->setText(da ? QString::number(s.richtig) : QString());
        LblMitHilfe[i]->setText(da ? QString::number(s.mitHilfe) : QString());
        LblFalsch[i]->setText(da ? QString::number(s.falsch) : QString());
    }
}

// Prints only the page in the table, not the whole file; for other records the user pages to them
// first.
void AnsichtProtokolle::CmdDrucken_Click()
{
    PrintService::print(m_shared.platform(), this, ProtokollDruck::protokollListe(m_gezeigt),
                         {QStringLiteral("Protokollliste"), QStringLiteral("die Protokollliste")});
}
