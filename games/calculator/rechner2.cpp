// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "rechner2.h"

#include "GermanDate.h"
#include "Einmaleinskarte.h"
#include "Look.h"
#include "Navigator.h"
#include "Platform.h"
#include "ProtokollRechner.h"
#include "Shared.h"
#include "Uebungsaufgaben.h"
#include "Ui.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// The window's layout in twips: four columns, left to right.
constexpr double fensterBreite = 9465;
// The height leaves 165 twips below the two big panels, which both end at 6540 (1920 + 4620 on the
// left, 1740 + 4800 on the right).
constexpr double fensterHoehe = 6705;
// The columns are 120 twips apart and 120 from the window's sides: 120 + 4080 + 120 = 4320, 4320 +
// 1500 + 120 = 5940, 5940 + 2100 + 120 = 8160, and 8160 + 1185 + 120 gives fensterBreite, 9465. A
// changed width moves the columns to its right.
constexpr double linksX = 120, linksBreite = 4080;
constexpr double mitteX = 4320, mitteBreite = 1500;
constexpr double rechtsX = 5940, rechtsBreite = 2100;
constexpr double knopfX = 8160, knopfBreite = 1185;

constexpr double kastenGroesse = 285;   // a result box
// The step from one box's left edge to the next, so 30 twips stay free between boxes. The tenth
// box ends at 870 + 9 * 315 + 285 = 3990, just inside the panel's 4080.
constexpr double kastenAbstand = 315;
// The step from one help row to the next; the boxes are 45 twips lower than this.
constexpr double hilfeZeilenHoehe = 390;
// A help row, left to right: first number, sign, second number, "=",
// result. The boxes are wide enough for the largest numbers of any task
// (1000 : 100, 10 * 100 = 1000) in their font.
constexpr double hilfeLinks = 30;
// The five widths and the left margin fill the help frame exactly: 30 + 540 + 225 + 450 + 225 +
// 540 = 2010, which is rechtsBreite - 90. A wider box needs the space taken from another.
constexpr double zahlBreite = 540;       // TBzahl1, hilfeLsg: up to four digits
constexpr double zeichenBreite = 225;    // Lop, Gleich
constexpr double zweiteBreite = 450;     // TBzweiteZahl: up to 100
constexpr double hilfeSchrift = 9;

const QColor& fensterGrau = Colour::windowGrey;
const QColor& kastenGrau = Colour::windowGrey;   // result boxes, labelLsg, the task's row in a row table
const QColor gruen(0, 255, 0);                   // a task solved at once
const QColor& gelb = Colour::yellow;             // solved with help
const QColor& rot = Colour::red;                 // solved for the child; the missing number
const QColor& infoGelb = Colour::infoLineYellow;

QFont timesNewRoman(double pt, bool bold = false)
{
    return uiFont(FontFamily::timesNewRoman, pt, bold);
}

} // namespace

// The controls are built before anything shows a state, because zeigeCowboy and aktualisiere use
// the control pointers without checking them. baueFenster also has to come before baueMitte, which
// raises SSPanel1, and before baueHilfe, which copies the window's palette.
rechner2::rechner2(Shared& shared, QWidget* parent)
    : GameWindow(shared, QStringLiteral("rechner2"), parent)
    , m_runde(shared.punkte)
{
    baueFenster();
    baueErgebnisfelder();
    baueRechner();
    baueMitte();
    baueHilfe();
    baueKnoepfe();
    baueFaktenKnoepfe();

    useSoundButton(btnSound, QStringLiteral("elefant_sound"), QStringLiteral("elefant_sound_aus"));
    useHelpButton(btnHilfe);
    useEndButton(btnEnd);
    usePlayerDisplay(labelSpielerName);

    loadStep();
    zeigeCowboy(false);
    // m_fokusZustand is still empty here and so equals no state, which makes this first call put
    // the focus in place.
    aktualisiere();
}

// --- building the window -------------------------------------------------------

void rechner2::baueFenster()
{
    setupFixedWindow(this, QStringLiteral("rechner2"), QStringLiteral("1X1 RECHNER"), fensterBreite,
                     fensterHoehe, WindowFrame::FixedDialog);
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    // (setBackground also gives greyed captions and keypad digits a darker grey)
    setBackground(this, fensterGrau);
    setFont(msSansSerif(8.25, true));

    SSPanel1 = makePanel3D(this, QStringLiteral("SSPanel1"), QStringLiteral("1x1 Rechner"),
                           twRect(linksX, 120, linksBreite, 495));
    SSPanel1->setFont(timesNewRoman(18, true));
    setForeground(SSPanel1, Colour::captionBlue);
}

void rechner2::baueErgebnisfelder()
{
    SSPanel3 = makePanel3D(this, QStringLiteral("SSPanel3"), QString(), twRect(linksX, 690, linksBreite, 1140));
    // The four arrays are read with the same index r, so their order must agree: row 0 is "sofort"
    // with LPrichtig, row 1 "Hilfe" with LPmitHilfe, row 2 "falsch" with LPfalsch.
    const char* zeilen[] = {"Label2", "Label3", "Label5"};
    const QString texte[] = {QStringLiteral("sofort"), QStringLiteral("Hilfe"), QStringLiteral("falsch")};
    const char* felder[] = {"LPrichtig", "LPmitHilfe", "LPfalsch"};
    std::array<QLabel*, 10>* reihen[] = {&LPrichtig, &LPmitHilfe, &LPfalsch};
    for (int r = 0; r < 3; ++r) {
        // The rows start at 90, 435 and 780; the last ends at 1065 in a panel 1140 high.
        const double oben = 90 + 345.0 * r;
        QLabel* l = makeLabel(SSPanel3, QLatin1String(zeilen[r]), texte[r], twRect(90, oben, 780, kastenGroesse));
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        for (int i = 0; i < 10; ++i) {
            QLabel* k = makeLabel(SSPanel3, arrayName(QLatin1String(felder[r]), i), QString(),
                                  twRect(870 + kastenAbstand * i, oben, kastenGroesse, kastenGroesse));
            k->setFrameStyle(QFrame::Box | QFrame::Plain);
            setBackground(k, kastenGrau);
            (*reihen[r])[size_t(i)] = k;
        }
    }
}

// The task row is made of plain labels, not of entry fields: digits go to m_runde, and
// zeigeAufgabenzeile writes the round's texts back into the labels. That keeps the typed number in
// one place, whether it comes from the keypad or from the keyboard.
void rechner2::baueRechner()
{
    SSPanel2 = makePanel3D(this, QStringLiteral("SSPanel2"), QString(), twRect(linksX, 1920, linksBreite, 4620));
    SSPanel2->setPixmap(picture(QStringLiteral("rechner_gehaeuse"), twSize(linksBreite, 4620)));

    // The task row.
    auto feld = [this](const char* name, const QString& text, const QRect& r) {
        QLabel* l = makeLabel(SSPanel2, QLatin1String(name), text, r);
        l->setFont(timesNewRoman(24));
        l->setAlignment(Qt::AlignCenter);
        setForeground(l, Qt::black);
        return l;
    };
    constexpr double zeileOben = 240, zeileHoehe = 615;
    labelZahl1 = feld("labelZahl1", QString(), twRect(210, zeileOben, 1035, zeileHoehe));
    labelOperator = feld("labelOperator", QString(), twRect(1245, zeileOben, 420, zeileHoehe));
    labelZahl2 = feld("labelZahl2", QString(), twRect(1665, zeileOben, 855, zeileHoehe));
    Label1 = feld("Label1", QStringLiteral("="), twRect(2520, zeileOben, 375, zeileHoehe));
    labelLsg = feld("labelLsg", QString(), twRect(2895, zeileOben, 975, zeileHoehe));
    setBackground(labelLsg, kastenGrau);
    // The missing number takes the focus and the typed digits.
    labelZahl1->setAccessibleName(QStringLiteral("Aufgabe: erste Zahl"));
    labelLsg->setAccessibleName(QStringLiteral("Aufgabe: Ergebnis"));
    for (QLabel* l : {labelZahl1, labelLsg}) {
        // Neither label takes the focus until there is a task; zeigeAufgabenzeile then opens the
        // one whose number is missing. The event filter stays on both and leads their keys to
        // tasteInAufgabenzeile.
        l->setFocusPolicy(Qt::NoFocus);
        l->installEventFilter(this);
    }
    auto linie = [this](const char* name, const QRect& r) {
        auto* f = new QFrame(SSPanel2);
        f->setObjectName(QLatin1String(name));
        f->setGeometry(r);
        setBackground(f, rot);
        // Both lines start hidden; zeigeAufgabenzeile shows the one under the missing number.
        f->hide();
        return f;
    };
    LinieA = linie("LinieA", twRect(270, zeileOben + zeileHoehe, 915, 45));
    LinieB = linie("LinieB", twRect(2955, zeileOben + zeileHoehe, 855, 45));

    // The keypad: 7 8 9 / 4 5 6 / 1 2 3 / 0 OK L.
    constexpr double tasteBreite = 855, tasteHoehe = 585, spalteAbstand = 990, reiheAbstand = 690;
    constexpr double tastenLinks = 630, tastenOben = 1230;
    auto taste = [this](const QString& name, const QString& text, int spalte, int reihe) {
        QPushButton* b = makeButton(SSPanel2, name, text,
                                    twRect(tastenLinks + spalteAbstand * spalte, tastenOben + reiheAbstand * reihe,
                                           tasteBreite, tasteHoehe));
        b->setFont(msSansSerif(12, true));
        // Without a focus of their own the keys leave it on the missing number, so the child can
        // click a digit and go on typing the next one.
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    for (int i = 0; i < 10; ++i) {
        // Digits 1 to 9 fill the grid from the bottom row up, as on a calculator: 5 gives column
        // (5 - 1) % 3 = 1 and row 2 - 4 / 3 = 1, the middle; 9 gives column 2 and row 0, the top
        // right. 0 has its own place, at the left of row 3.
        const int spalte = i == 0 ? 0 : (i - 1) % 3;
        const int reihe = i == 0 ? 3 : 2 - (i - 1) / 3;
        btnCalc[size_t(i)] = taste(arrayName(QStringLiteral("btnCalc"), i), QString::number(i), spalte, reihe);
        connect(btnCalc[size_t(i)], &QPushButton::clicked, this, [this, i] { btnCalc_Click(i); });
    }
    btnEingabe = taste(QStringLiteral("btnEingabe"), QStringLiteral("OK"), 1, 3);
    btnErase = taste(QStringLiteral("btnErase"), QStringLiteral("L"), 2, 3);
    connect(btnEingabe, &QPushButton::clicked, this, &rechner2::btnEingabe_Click);
    connect(btnErase, &QPushButton::clicked, this, &rechner2::btnErase_Click);

    // As wide as the three key columns together: 2 * 990 + 855 = 2835.
    btnNextAufg = makeButton(SSPanel2, QStringLiteral("btnNextAufg"), QStringLiteral("NÄCHSTE AUFGABE"),
                             twRect(tastenLinks, tastenOben + 4 * reiheAbstand + 30, 2 * spalteAbstand + tasteBreite, 480));
    btnNextAufg->setFont(msSansSerif(9.75, true));
    // The filter lets Enter press this button and drops the repeats of a held key; see
    // eventFilter.
    btnNextAufg->installEventFilter(this);
    connect(btnNextAufg, &QPushButton::clicked, this, &rechner2::btnNextAufg_Click);
}

void rechner2::baueMitte()
{
    // A panel with its caption on top and a bordered display below.
    auto tafel = [this](const char* panel, const QString& titel, const char* anzeige, double oben, double hoehe,
                        double pt) {
        QLabel* p = makePanel3D(this, QLatin1String(panel), QString(), twRect(mitteX, oben, mitteBreite, hoehe));
        QLabel* t = makeLabel(p, QLatin1String(panel) + QStringLiteral("Titel"), titel,
                              twRect(60, 45, mitteBreite - 120, 270));
        t->setAlignment(Qt::AlignCenter);
        // The display starts below the caption and ends 90 twips above the panel's bottom (345 +
        // hoehe - 435 = hoehe - 90), so hoehe must be well above 435.
        QLabel* a = makeLabel(p, QLatin1String(anzeige), QString(), twRect(90, 345, mitteBreite - 180, hoehe - 435));
        a->setFrameStyle(QFrame::Box | QFrame::Plain);
        a->setAlignment(Qt::AlignCenter);
        a->setFont(msSansSerif(pt, true));
        setBackground(a, Qt::white);
        return a;
    };
    labelSpielerName = tafel("SSPanel8", QStringLiteral("HIER ÜBT:"), "labelSpielerName", 120, 855, 10.5);

    QLabel* rahmen = makePanel3D(this, QStringLiteral("rahmen"), QString(), twRect(mitteX, 1080, mitteBreite, 2100));
    infoPic = makeLabel(rahmen, QStringLiteral("infoPic"), QString(), twRect(60, 60, mitteBreite - 120, 1980));
    infoPic->setAlignment(Qt::AlignCenter);
    const QSize bild = twSize(mitteBreite - 120, 1980);
    // cowboy and cowboyPf stay hidden; they only hold the two pictures, which zeigeCowboy puts
    // into infoPic. Both are made in infoPic's size, so that changing them does not shift the
    // picture.
    cowboy = makeLabel(this, QStringLiteral("cowboy"), QString(), QRect(QPoint(0, 0), bild));
    cowboy->setPixmap(picture(QStringLiteral("cowboy"), bild));
    cowboy->hide();
    cowboyPf = makeLabel(this, QStringLiteral("cowboyPf"), QString(), QRect(QPoint(0, 0), bild));
    cowboyPf->setPixmap(picture(QStringLiteral("cowboyPf"), bild));
    cowboyPf->hide();

    LabelAnzAufg = tafel("SSPanel6", QStringLiteral("AUFGABEN"), "LabelAnzAufg", 3360, 1020, 12);
    labelPunkte = tafel("SSPanel7", QStringLiteral("PUNKTE"), "labelPunkte", 4560, 1020, 12);
    // Needs the title panel, so baueFenster must have run before.
    SSPanel1->raise();
}

void rechner2::baueHilfe()
{
    QLabel* panel5 = makePanel3D(this, QStringLiteral("SSPanel5"), QString(), twRect(rechtsX, 120, rechtsBreite, 1500));
    setBackground(panel5, infoGelb);
    labelInfo = makeLabel(panel5, QStringLiteral("labelInfo"), QString(), twRect(60, 60, rechtsBreite - 120, 1380));
    labelInfo->setAlignment(Qt::AlignCenter);
    labelInfo->setWordWrap(true);
    labelInfo->setFont(msSansSerif(9.75, true));
    setForeground(labelInfo, rot);

    QLabel* panel4 = makePanel3D(this, QStringLiteral("SSPanel4"), QString(), twRect(rechtsX, 1740, rechtsBreite, 4800));
    // The help rows and the line between them sit in one frame of their own, so that the whole
    // table is shown or hidden with a single call.
    contHilfsaufgaben = new QFrame(panel4);
    contHilfsaufgaben->setObjectName(QStringLiteral("contHilfsaufgaben"));
    contHilfsaufgaben->setGeometry(twRect(45, 60, rechtsBreite - 90, 4680));
    contHilfsaufgaben->hide();

    // The boxes that only display a number are disabled by normaleBox. Giving the Disabled group
    // the same white and black as the others keeps their numbers from being greyed out.
    m_boxPalette = palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        m_boxPalette.setColor(g, QPalette::Base, Qt::white);
        m_boxPalette.setColor(g, QPalette::Text, Qt::black);
    }
    auto box = [this](const QString& name, const QRect& r, Qt::Alignment a) {
        auto* b = new QLineEdit(contHilfsaufgaben);
        b->setObjectName(name);
        b->setGeometry(r);
        b->setAlignment(a);
        b->setFont(msSansSerif(hilfeSchrift, true));
        b->setPalette(m_boxPalette);
        return b;
    };
    auto zeichen = [this](const QString& name, const QString& text, const QRect& r) {
        QLabel* l = makeLabel(contHilfsaufgaben, name, text, r);
        l->setFont(msSansSerif(18, true));
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    for (int i = 0; i < hilfeZeilen; ++i) {
        // From the sixth row on the rows stand 60 twips lower, which makes room for Trennlinie:
        // row 4 ends at 1605 + 345 = 1950, the line lies at 2010, and row 5 starts at 2055.
        const double oben = 45 + hilfeZeilenHoehe * i + (i >= 5 ? 60 : 0);
        const double h = hilfeZeilenHoehe - 45;
        const size_t k = size_t(i);
        double x = hilfeLinks;
        // Returns the left edge of the next column and moves x past it, so the calls below must
        // stay in the order of the columns. The edges come out as 30, 570, 795, 1245 and 1470.
        auto spalte = [&x](double breite) {
            const double links = x;
            x += breite;
            return links;
        };
        TBzahl1[k] = box(arrayName(QStringLiteral("TBzahl1"), i), twRect(spalte(zahlBreite), oben, zahlBreite, h),
                         Qt::AlignCenter);
        // The signs use a larger font than the boxes; their labels start 30 twips higher and end
        // at the same bottom edge.
        Lop[k] = zeichen(arrayName(QStringLiteral("Lop"), i), QStringLiteral("*"),
                         twRect(spalte(zeichenBreite), oben - 30, zeichenBreite, h + 30));
        // The second number is never asked for, so this box gets neither a length limit nor an
        // Enter connection.
        TBzweiteZahl[k] = box(arrayName(QStringLiteral("TBzweiteZahl"), i),
                              twRect(spalte(zweiteBreite), oben, zweiteBreite, h), Qt::AlignCenter);
        Gleich[k] = zeichen(arrayName(QStringLiteral("Gleich"), i), QStringLiteral("="),
                            twRect(spalte(zeichenBreite), oben - 30, zeichenBreite, h + 30));
        hilfeLsg[k] = box(arrayName(QStringLiteral("hilfeLsg"), i), twRect(spalte(zahlBreite), oben, zahlBreite, h),
                          Qt::AlignRight | Qt::AlignVCenter);
        // an entry takes as many digits as the largest answer has
        TBzahl1[k]->setMaxLength(RechnerRunde::eingabeStellen);
        hilfeLsg[k]->setMaxLength(RechnerRunde::eingabeStellen);
        const QString zeile = QStringLiteral("Hilfsaufgabe %1: ").arg(i + 1);
        TBzahl1[k]->setAccessibleName(zeile + QStringLiteral("erste Zahl"));
        TBzweiteZahl[k]->setAccessibleName(zeile + QStringLiteral("zweite Zahl"));
        hilfeLsg[k]->setAccessibleName(zeile + QStringLiteral("Ergebnis"));
        // The row number is captured by value, because i changes with the loop. Both boxes of a
        // row lead to the same slot; hilfeBox finds out there which of them is asked.
        connect(TBzahl1[k], &QLineEdit::returnPressed, this, [this, i] { hilfeEnter(i); });
        connect(hilfeLsg[k], &QLineEdit::returnPressed, this, [this, i] { hilfeEnter(i); });
    }
    Trennlinie = new QFrame(contHilfsaufgaben);
    Trennlinie->setObjectName(QStringLiteral("Trennlinie"));
    // tw converts the position and the length, while the thickness of 2 is given directly in
    // pixels.
    Trennlinie->setGeometry(QRect(tw(hilfeLinks), tw(45 + hilfeZeilenHoehe * 5 + 15),
                                  tw(2 * zahlBreite + 2 * zeichenBreite + zweiteBreite), 2));
    setBackground(Trennlinie, Qt::black);
    Trennlinie->hide();
}

void rechner2::baueKnoepfe()
{
    // The round's buttons stand one under the other in the far right column.
    double oben = 120;
    // Each call places one button and moves oben on by 1035, so the order of the calls is the
    // order on the screen. After the five buttons oben is 120 + 5 * 1035 = 5295, and btnProtokoll
    // and btnHilfe below are placed from that value.
    auto knopf = [this, &oben](const char* name, const QString& text, const char* bild) {
        QToolButton* b = makePictureButton(this, QLatin1String(name), text, QLatin1String(bild),
                                           twRect(knopfX, oben, knopfBreite, 975));
        oben += 1035;
        return b;
    };
    btnStart = knopf("btnStart", QStringLiteral("START"), "elefant_start");
    btnNocheinmal = knopf("btnNocheinmal", QStringLiteral("noch einmal"), "rechner_nocheinmal");
    btnNext = knopf("btnNext", QStringLiteral("Nächster"), "elefant_naechster");
    btnEnd = knopf("btnEnd", QStringLiteral("ENDE"), "elefant_ende");
    btnSound = knopf("btnSound", QStringLiteral("Sound ist an"), "elefant_sound");
    // btnEnd and btnSound are not connected here; the constructor hands them to useEndButton and
    // useSoundButton.
    connect(btnStart, &QToolButton::clicked, this, &rechner2::btnStart_Click);
    connect(btnNocheinmal, &QToolButton::clicked, this, &rechner2::btnNocheinmal_Click);
    connect(btnNext, &QToolButton::clicked, this, &rechner2::btnNext_Click);

    btnProtokoll = makeButton(this, QStringLiteral("btnProtokoll"), QStringLiteral("Protokoll"),
                              twRect(knopfX, oben + 30, knopfBreite, 435));
    connect(btnProtokoll, &QPushButton::clicked, this, &rechner2::btnProtokoll_Click);
    btnHilfe = makeButton(this, QStringLiteral("btnHilfe"), QStringLiteral("???"),
                          twRect(knopfX, oben + 525, knopfBreite, 435));
    btnHilfe->setToolTip(QStringLiteral("Hilfe"));
    btnHilfe->setFocusPolicy(Qt::NoFocus);
}

// Under the score: the child's own round and map.
void rechner2::baueFaktenKnoepfe()
{
    btnUebung = makeButton(this, QStringLiteral("btnUebung"), QStringLiteral("Meine\nÜbungsaufgaben"),
                           twRect(mitteX, 5640, mitteBreite, 480));
    connect(btnUebung, &QPushButton::clicked, this, &rechner2::btnUebung_Click);
    btnKarte = makeButton(this, QStringLiteral("btnKarte"), QStringLiteral("1x1-Karte"),
                          twRect(mitteX, 6180, mitteBreite, 360));
    connect(btnKarte, &QPushButton::clicked, this, &rechner2::btnKarte_Click);
    // The visible caption has a line break in it, so the accessible name takes the title in one
    // piece.
    btnUebung->setAccessibleName(Uebungsaufgaben::titel);
    btnKarte->setAccessibleName(QStringLiteral("Meine 1x1-Karte"));
}

// --- the round -----------------------------------------------------------------

void rechner2::btnStart_Click()
{
    // The start can be refused, in which case the picture stays as it is; aktualisiere runs either
    // way and shows whatever state the round is in.
    askNameIfUnknown();
    if (m_runde.start(shared().aufgabenTyp, shared().einmaleinsReihe, shared().platform()))
        zeigeCowboy(false);
    aktualisiere();
}

void rechner2::btnUebung_Click()
{
    // The name has to be asked first, because the answers the tasks are drawn from are looked up
    // by it.
    askNameIfUnknown();
    Platform& platform = shared().platform();
    // Time and chance both come from Platform and are passed in, so the choice of tasks depends
    // only on the arguments given here.
    const QList<RechenAufgabe> aufgaben = Uebungsaufgaben::runde(
        shared().fakten().verlauf(shared().spielerName), platform.now(), [&platform] { return platform.random(); });
    if (m_runde.startUebung(aufgaben, Uebungsaufgaben::titel))
        zeigeCowboy(false);
    aktualisiere();
}

void rechner2::btnKarte_Click()
{
    // Asked first, since the map is opened for the name that stands in shared() afterwards.
    askNameIfUnknown();
    shared().navigator().openOver(this, new Einmaleinskarte(shared(), shared().spielerName));
}

// Records the outcome of the task that has just ended. It is called where a task is finished:
// after a right answer on the calculator, and when the help ends with the task solved for the
// child. It reads both the task and its rating from m_runde, so it must run after the round has
// judged the answer and before naechsteAufgabe replaces the task. Tasks that are not facts of the
// map leave no record.
void rechner2::merkeFakt()
{
    if (const std::optional<RechenAufgabe>& a = m_runde.aufgabe())
        if (const std::optional<EinmaleinsFakt> f = Uebungsaufgaben::fakt(*a))
            shared().merkeFakt(*f, Uebungsaufgaben::ausgang(m_runde.letzteWertung()));
}

void rechner2::btnNextAufg_Click()
{
    info(QString());
    const bool zuEnde =
        m_runde.naechsteAufgabe(shared().aufgabenTyp, shared().einmaleinsReihe, shared().platform());
    // The window shows the new state before the end of the round is dealt with, so the score and
    // the buttons are already up to date when enterHighscore and offerSafe run.
    aktualisiere();
    if (!zuEnde) {
        // A new task starts with the plain picture again; at the end of the round the last picture
        // stays.
        zeigeCowboy(false);
        return;
    }
    info(QStringLiteral("Du hast 10 Aufgaben bearbeitet. Spielrunde zu Ende."));
    enterHighscore();
    offerSafe();
}

void rechner2::btnNocheinmal_Click()
{
    m_runde.neueRunde();
    info(QString());
    aktualisiere();
}

// The name changes first, then the round is reset in the same way as for "noch einmal".
void rechner2::btnNext_Click()
{
    askNextPlayer();
    btnNocheinmal_Click();
}

void rechner2::backFromSafe()
{
    m_runde.zurueckVomTresor();
    aktualisiere();
}

// Leaving also clears the chosen task type. It lives in shared(), not in this window, so it would
// otherwise still be set after the game has ended.
void rechner2::endGame()
{
    m_runde.neueRunde();
    shared().aufgabenTyp.clear();
    GameWindow::endGame();
}

// The protocol is filled at the moment it is opened, with the current player's name and today's
// date in long form.
void rechner2::btnProtokoll_Click()
{
    const QString datum = GermanDate::longDate(shared().platform().now().date());
    const RechnerProtokoll& p = m_runde.fuelleProtokoll(shared().spielerName, datum);
    shared().navigator().openOver(this, new ProtokollRechner(shared(), p));
}

// --- the keypad ------------------------------------------------------------------

void rechner2::btnCalc_Click(int i)
{
    // Mouse clicks and typed digits both arrive here, the latter through tasteInAufgabenzeile.
    m_runde.ziffer(i);
    aktualisiere();
}

void rechner2::btnErase_Click()
{
    // false means there was nothing to erase, and the child is told to enter a solution first.
    // Backspace on the keyboard goes through rueckschritt instead and stays silent in that case.
    if (!m_runde.loesche())
        shared().platform().messageBox(this, QStringLiteral("Zuerst mußt du die Lösung eingeben!"),
                                       QStringLiteral("Hallo Rechnerin, hallo Rechner!"), MsgButtons::Ok,
                                       MsgIcon::None);
    aktualisiere();
}

// Lets the round judge the entered number and shows the result. A right answer finishes the task
// and returns from within the switch; the two wrong cases leave it with break and share the end of
// the method, where the sound is played and the help table opened.
void rechner2::btnEingabe_Click()
{
    info(QString());
    switch (m_runde.pruefeAntwort()) {
    case RechnerRunde::Antwort::KeineAufgabe:
        return;
    case RechnerRunde::Antwort::Richtig:
        // Recorded right after pruefeAntwort, while letzteWertung still belongs to this task.
        merkeFakt();
        zeigeCowboy(true);
        sound(QStringLiteral("Dingwhop.wav"));
        aktualisiere();
        return;
    case RechnerRunde::Antwort::FalschNachHilfe:
        // keypad closed under the message box; the help opens after it
        aktualisiere();
        // aktualisiere shows the help frame whenever the state is HilfeOffen, so it is hidden
        // again until the message has been read; zeigeHilfsaufgaben brings it back below.
        contHilfsaufgaben->hide();
        Trennlinie->hide();
        shared().soundDatei = QStringLiteral("Drgnet.wav");
        shared().platform().messageBox(
            this,
            QStringLiteral("Die Hilfsaufgabe hast du gelöst. Merke dir die Lösung der Hilfsaufgabe und gib sie "
                           "dann am Taschenrechner ein."),
            QStringLiteral("Achtung!"), MsgButtons::Ok, MsgIcon::None);
        break;
    case RechnerRunde::Antwort::Falsch:
        shared().soundDatei = QStringLiteral("Drgnet.wav");
        break;
    }
    shared().spieleSound();
    // Fills the rows and sets the focus before aktualisiere runs. The latter leaves the focus
    // alone while the help is open, so the chosen row keeps it.
    zeigeHilfsaufgaben();
    aktualisiere();
}

// --- the keyboard ------------------------------------------------------------------

bool rechner2::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses matter here; other events go on to the base class. Returning true consumes
    // the key, so the watched control does not see it.
    if (event->type() != QEvent::KeyPress)
        return GameWindow::eventFilter(watched, event);
    const auto* taste = static_cast<QKeyEvent*>(event);
    const bool enter = taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter;
    if (watched == btnNextAufg) {
        // Other keys, Space among them, keep the button's usual behaviour.
        if (!enter)
            return GameWindow::eventFilter(watched, event);
        // a held Enter does not run through the next tasks
        if (!taste->isAutoRepeat())
            btnNextAufg->click();
        return true;
    }
    if (watched == labelZahl1 || watched == labelLsg)
        return tasteInAufgabenzeile(taste);
    return GameWindow::eventFilter(watched, event);
}

bool rechner2::tasteInAufgabenzeile(const QKeyEvent* taste)
{
    const int k = taste->key();
    // Qt's codes for the digits follow one another, so Key_7 - Key_0 is 7. A digit counts as
    // handled even when the keypad is closed. Asking btnCalc[0] is enough, as aktualisiere
    // switches the ten keys together.
    if (k >= Qt::Key_0 && k <= Qt::Key_9) {
        if (btnCalc[0]->isEnabled())
            btnCalc_Click(k - Qt::Key_0);
        return true;
    }
    switch (k) {
    case Qt::Key_Backspace:
        // The round says whether a digit was really removed; otherwise there is nothing to redraw.
        if (m_runde.rueckschritt())
            aktualisiere();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // a held Enter answers once
        if (!taste->isAutoRepeat() && btnEingabe->isEnabled())
            btnEingabe_Click();
        return true;
    default:
        return false;
    }
}

// The label of the missing number: the first number for TypA, otherwise the result. Without a task
// it is null, which folgeMitDemFokus checks before use.
QLabel* rechner2::eingabeFeld() const
{
    const std::optional<RechenAufgabe>& a = m_runde.aufgabe();
    if (!a)
        return nullptr;
    return a->aufgabenForm == AufgabenForm::TypA ? labelZahl1 : labelLsg;
}

void rechner2::folgeMitDemFokus()
{
    // The focus goes where the child works next, once each time the round
    // moves on, so that Space can never reach ENDE by chance.
    const RechnerZustand z = m_runde.zustand();
    // Typing a digit calls aktualisiere without changing the state, so the focus stays where it
    // is.
    if (m_fokusZustand == z)
        return;
    // Remembered before the switch, so that HilfeOffen is noted too although it sets no focus.
    // When the help is done and the state returns to AufgabeOffen, that counts as a change and the
    // focus goes back to the missing number.
    m_fokusZustand = z;
    QWidget* ziel = nullptr;
    switch (z) {
    case RechnerZustand::WartetAufStart: ziel = btnStart; break;
    case RechnerZustand::AufgabeOffen: ziel = eingabeFeld(); break;
    case RechnerZustand::HilfeOffen: return;   // the help layout says where
    case RechnerZustand::AufgabeFertig: ziel = btnNextAufg; break;
    case RechnerZustand::RundeZuEnde: ziel = btnNocheinmal; break;
    }
    // The target must already be enabled, which is why aktualisiere calls this method last. A
    // target that is disabled at this moment gets no second try until the state changes again.
    if (ziel && ziel->isEnabled())
        ziel->setFocus();
}

// --- the help ----------------------------------------------------------------------

QLineEdit* rechner2::hilfeBox(int zeile) const
{
    // The help must exist and zeile must be a valid row; neither is checked here. The result is
    // the box the child fills in, or null for a row that only displays numbers.
    const HilfeZeile& z = m_runde.hilfe()->zeilen()[size_t(zeile)];
    return z.zahl1Eingabe ? TBzahl1[size_t(zeile)] : z.lsgEingabe ? hilfeLsg[size_t(zeile)] : nullptr;
}

// Starts from m_boxPalette each time, so a grey from an earlier help table does not remain. The
// grey is set for the Disabled group as well, since a locked box is painted with that one. A box
// is open for entry or locked as a whole: enabled and read-only are set as opposites.
void rechner2::normaleBox(QLineEdit* box, bool eingabe, bool grau)
{
    QPalette p = m_boxPalette;
    if (grau)
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            p.setColor(g, QPalette::Base, kastenGrau);
    box->setPalette(p);
    box->setEnabled(eingabe);
    box->setReadOnly(!eingabe);
}

// Rebuilds the whole table from the round's help. It also wipes what the child has typed, so it
// runs when the help opens and not after single entries; hilfeEnter changes only the boxes
// concerned.
void rechner2::zeigeHilfsaufgaben()
{
    const std::optional<Hilfsaufgaben>& h = m_runde.hilfe();
    if (!h)
        return;
    for (int i = 0; i < hilfeZeilen; ++i) {
        const size_t k = size_t(i);
        const HilfeZeile& z = h->zeilen()[k];
        // Hidden rows are emptied and locked too, so nothing from an earlier task is left in them.
        for (QLineEdit* b : {TBzahl1[k], TBzweiteZahl[k], hilfeLsg[k]}) {
            b->clear();
            normaleBox(b, false, false);
        }
        // The list type is written out because the elements are of two different classes and C++
        // cannot deduce a common one for them.
        for (QWidget* w : std::initializer_list<QWidget*>{TBzahl1[k], Lop[k], TBzweiteZahl[k], Gleich[k], hilfeLsg[k]})
            w->setVisible(z.sichtbar);
        if (!z.sichtbar)
            continue;
        TBzahl1[k]->setText(z.zahl1);
        Lop[k]->setText(z.zeichen);
        TBzweiteZahl[k]->setText(z.zahl2);
        hilfeLsg[k]->setText(z.lsg);
        normaleBox(TBzahl1[k], z.zahl1Eingabe, z.grau);
        normaleBox(TBzweiteZahl[k], false, z.grau);
        normaleBox(hilfeLsg[k], z.lsgEingabe, z.grau);
    }
    info(h->infoZeile());
    contHilfsaufgaben->show();
    Trennlinie->setVisible(h->trennlinie());
    // A negative row means that no row is to be filled in first; the window itself then takes the
    // focus, which draws it away from the task row.
    if (h->fokusZeile() >= 0) {
        QLineEdit* f = hilfeBox(h->fokusZeile());
        if (f)
            f->setFocus();
    } else {
        setFocus();
    }
}

void rechner2::hilfeEnter(int i)
{
    // The slot is public and can be called at other times than from a box, so row and state are
    // checked before hilfeBox reads the help.
    if (i < 0 || i >= hilfeZeilen || m_runde.zustand() != RechnerZustand::HilfeOffen || !m_runde.hilfe())
        return;
    QLineEdit* box = hilfeBox(i);
    // A row already answered is disabled, so another Enter for it has no effect.
    if (!box || !box->isEnabled())
        return;
    info(QString());
    const RechnerRunde::HilfeErgebnis e = m_runde.hilfeEingabe(i, box->text());
    // The box shows the entry in the form the check returned it; after a wrong answer it is
    // emptied again below.
    box->setText(e.pruefung.eingabe);
    switch (e.hilfe) {
    case RechnerRunde::Hilfe::Fertig:
        sound(QStringLiteral("dingding.wav"));
        info(QStringLiteral("Nun löse die Aufgabe auf dem Taschenrechner!"));
        break;
    case RechnerRunde::Hilfe::Zwischen: {
        // The answered row is locked but keeps its shade, and the focus moves on to the next row
        // to be filled in, if there is one.
        normaleBox(box, false, m_runde.hilfe()->zeilen()[size_t(i)].grau);
        sound(QStringLiteral("Dingwhop.wav"));
        const int naechste = m_runde.hilfe()->naechsteZeile(i);
        if (naechste >= 0)
            if (QLineEdit* n = hilfeBox(naechste))
                n->setFocus();
        break;
    }
    case RechnerRunde::Hilfe::Falsch:
        sound(QStringLiteral("Drgnet.wav"));
        info(e.pruefung.falschMeldung);
        // The box stays open and keeps the focus for another try.
        box->clear();
        break;
    case RechnerRunde::Hilfe::FuerDichGeloest:
        // The task ends here without a right answer on the calculator, so this is the other place
        // where its outcome is recorded.
        merkeFakt();
        sound(QStringLiteral("Drgnet.wav"));
        info(QStringLiteral("Die Aufgaben wurde für dich gelöst. Drücke die Taste >NÄCHSTE AUFGABE<."));
        break;
    }
    aktualisiere();
}

// --- showing the state ---------------------------------------------------------------

void rechner2::aktualisiere()
{
    // The controls are derived from the round's state here and not switched one by one in the
    // slots. A method that changes m_runde therefore has to call this afterwards, or buttons and
    // displays stay behind. The contents of the help rows are the exception; zeigeHilfsaufgaben
    // fills them.
    const RechnerZustand z = m_runde.zustand();
    const bool offen = z == RechnerZustand::AufgabeOffen;
    for (QPushButton* b : btnCalc)
        b->setEnabled(offen);
    btnErase->setEnabled(offen);
    btnEingabe->setEnabled(m_runde.okFrei());
    btnNextAufg->setEnabled(z == RechnerZustand::AufgabeFertig);

    btnStart->setEnabled(z == RechnerZustand::WartetAufStart);
    btnUebung->setEnabled(z == RechnerZustand::WartetAufStart);
    btnNocheinmal->setEnabled(z == RechnerZustand::RundeZuEnde);
    btnNext->setEnabled(z == RechnerZustand::RundeZuEnde);
    btnProtokoll->setEnabled(m_runde.protokollFrei());

    const bool hilfeZeigen = z == RechnerZustand::HilfeOffen;
    contHilfsaufgaben->setVisible(hilfeZeigen);
    // The order of the conditions matters: the help is asked for its line only after it is known
    // to exist.
    Trennlinie->setVisible(hilfeZeigen && m_runde.hilfe() && m_runde.hilfe()->trennlinie());

    zeigeAufgabenzeile();
    zeigeErgebnisfelder();
    LabelAnzAufg->setText(m_runde.zaehler());
    labelPunkte->setText(m_runde.punkteText());
    // Comes last, because it gives the focus only to a control that has been enabled above.
    folgeMitDemFokus();
}

void rechner2::zeigeAufgabenzeile()
{
    labelZahl1->setText(m_runde.zahl1());
    labelOperator->setText(m_runde.rechenzeichen());
    labelZahl2->setText(m_runde.zahl2());
    labelLsg->setText(m_runde.lsg());
    const std::optional<RechenAufgabe>& a = m_runde.aufgabe();
    // At most one of the two is true. Without a task both are false: the texts turn black, both
    // lines vanish and neither label can take the focus.
    const bool typA = a && a->aufgabenForm == AufgabenForm::TypA;
    const bool typB = a && a->aufgabenForm == AufgabenForm::TypB;
    setForeground(labelZahl1, typA ? rot : Qt::black);
    setForeground(labelLsg, typB ? rot : Qt::black);
    setBackground(labelLsg, kastenGrau);
    LinieA->setVisible(typA);
    LinieB->setVisible(typB);
    // Only the missing number can be reached by Tab or a click, so typed digits cannot land in the
    // other label.
    labelZahl1->setFocusPolicy(typA ? Qt::StrongFocus : Qt::NoFocus);
    labelLsg->setFocusPolicy(typB ? Qt::StrongFocus : Qt::NoFocus);
}

void rechner2::zeigeErgebnisfelder()
{
    // The first anzahl boxes get the colour and the rest turn grey, so 3 colours boxes 0 to 2. As
    // the grey is painted too, a new round with counts of 0 clears the row.
    const auto faerbe = [](std::array<QLabel*, 10>& reihe, int anzahl, const QColor& farbe) {
        for (int i = 0; i < 10; ++i)
            setBackground(reihe[size_t(i)], i < anzahl ? farbe : kastenGrau);
    };
    faerbe(LPrichtig, m_runde.anzahlSofort(), gruen);
    faerbe(LPmitHilfe, m_runde.anzahlMitHilfe(), gelb);
    faerbe(LPfalsch, m_runde.anzahlNichtGeloest(), rot);
}

void rechner2::zeigeCowboy(bool pfeift)
{
    infoPic->setPixmap((pfeift ? cowboyPf : cowboy)->pixmap());
}

void rechner2::info(const QString& text)
{
    // An empty text clears the line, which the slots do before they judge a new entry.
    labelInfo->setText(text);
}

void rechner2::sound(const QString& datei)
{
    shared().spieleSound(datei);
}
