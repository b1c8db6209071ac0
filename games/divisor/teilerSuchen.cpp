// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "teilerSuchen.h"

#include "GermanDate.h"
#include "PrintService.h"
#include "Look.h"
#include "Platform.h"
#include "Shared.h"
#include "TeilerProtokollDruck.h"
#include "Ui.h"
#include "WaldFeld.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

namespace {

// The window's layout in twips.
constexpr double fensterBreite = 9420;
constexpr double fensterHoehe = 6705;
constexpr double feldLinks = 1200;   // cell 0, inside Picture1
constexpr double feldOben = 600;
constexpr double feldRaster = 480;   // pitch of the cells
// 15 twips more than feldRaster, so neighbouring cells overlap by that much and their borders fall
// together.
constexpr double feldGroesse = 495;

// (the grey of the cells during play is the window grey)
const QColor feldRot(211, 47, 47);        // a divisor when its number is closed
const QColor feldSchrift(26, 26, 26);
const QColor schriftBraun(70, 40, 15);    // the digits on the wooden score board
const QColor protokollPapier(255, 253, 240);

constexpr double feldSchriftGroesse = 18;

QRect feldRechteck(int i)
{
    // The remainder gives the column and the quotient the row. Cell teilerSpalten + 1 stands in
    // column 1 of row 1, so its corner is at 1200 + 480 = 1680 and 600 + 480 = 1080 twips. The
    // frame uses the same rectangle, which keeps it exactly over its cell.
    return twRect(feldLinks + feldRaster * (i % teilerSpalten), feldOben + feldRaster * (i / teilerSpalten),
                  feldGroesse, feldGroesse);
}

// A caption that does not fit beside its icon on one line is broken into two
// at the blank nearest its middle, as a command button's caption wraps; the
// screen reader still reads it as one line.
void umbrechenWennZuBreit(QPushButton* b)
{
    // Measures the button as it stands, so geometry, icon size and font must be set before the
    // call.
    const QString text = b->text();
    const int frei = b->width() - 2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b);
    const int noetig = b->iconSize().width() + 4 + b->fontMetrics().horizontalAdvance(text);
    if (noetig <= frei)
        return;
    const qsizetype mitte = text.size() / 2;
    qsizetype blank = -1;
    // Keeps the blank with the smallest distance to the middle; on a tie the first one stays.
    // "Alle Teiler gefunden" has 20 characters and its middle at 10, the blanks at 4 and 11 are 6
    // and 1 away, so the break comes before "gefunden".
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text.at(i) == u' ' && (blank < 0 || qAbs(i - mitte) < qAbs(blank - mitte)))
            blank = i;
    // A single long word cannot be broken and keeps its caption.
    if (blank < 0)
        return;
    b->setAccessibleName(text);
    b->setText(text.left(blank) + u'\n' + text.mid(blank + 1));
}

const PrintService::Description protokollBezeichnung{QStringLiteral("Protokoll"), QStringLiteral("das Protokoll"),
                                                     PrintService::Salutation::Informal};

} // namespace

teilerSuchen::teilerSuchen(Shared& shared, QWidget* parent)
    : GameWindow(shared, QStringLiteral("teiler"), parent)
{
    // The window is built in a fixed order: frame and palette, the five groups of controls, the
    // shared button behaviour, and last the first display of the rules' state.
    setupFixedWindow(this, QStringLiteral("teilerSuchen"), QStringLiteral("Im Teilerwald"), fensterBreite,
                     fensterHoehe, WindowFrame::FixedDialog);
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Colour::windowGrey);
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(msSansSerif(8.25, true));
    // the arrow keys keep working after a button has been clicked
    setMouseTracking(true);

    baueSpielfeld();
    baueAnzeigen();
    baueKnoepfe();
    baueZahlenAuswahl();
    baueProtokoll();

    // These four calls need controls made by baueKnoepfe and baueAnzeigen; any earlier the
    // pointers would still be null.
    useSoundButton(btnSound, QStringLiteral("elefant_sound"), QStringLiteral("elefant_sound_aus"));
    useHelpButton(btnHilfe);
    useEndButton(btnEnde);
    usePlayerDisplay(LabelSpielerName, QStringLiteral("Hier übt "));

    // The load step.
    loadStep();
    // The parameter shared hides the method of that name here, hence the this->. The shared score
    // has to be copied by hand whenever the rules' score changes.
    this->shared().punkte = m_regeln.punkte();
    zeige();
}

teilerSuchen::~teilerSuchen() = default;

// --- building the window -------------------------------------------------------

void teilerSuchen::baueSpielfeld()
{
    // Picture1 is the parent of the info line, the cells, the frame and the three answer buttons,
    // so their positions count from its corner and not from the window's.
    Picture1 = makeLabel(this, QStringLiteral("Picture1"), QString(), twRect(120, 120, 5175, 6495));
    Picture1->setPixmap(picture(QStringLiteral("teiler_wald"), twSize(5175, 6495)));
    Picture1->setMouseTracking(true);
    // Lets eventFilter see mouse moves over the board, which give the frame the keyboard.
    Picture1->installEventFilter(this);

    info = makePanel3D(Picture1, QStringLiteral("info"), QString(), twRect(960, 120, 3015, 375));
    info->setFont(msSansSerif(9, true));
    setBackground(info, Colour::infoLineYellow);
    setForeground(info, Colour::captionBlue);

    // Both tiles are loaded once and kept, because zeigeFelder swaps them whenever a cell changes
    // its state.
    m_kachelGrau = picture(QStringLiteral("teiler_feld"), twSize(feldGroesse, feldGroesse));
    m_kachelRot = picture(QStringLiteral("teiler_feld_rot"), twSize(feldGroesse, feldGroesse));
    for (int i = 0; i < teilerFelder; ++i) {
        auto* f = new WaldFeld(Picture1);
        f->setObjectName(arrayName(QStringLiteral("feld"), i));
        f->setGeometry(feldRechteck(i));
        f->setFont(msSansSerif(feldSchriftGroesse, false));
        // The colour is more than decoration: zeigeFelder reads it back from the palette to learn
        // whether the cell is red at the moment. Starting with the window grey makes that first
        // comparison right.
        f->setzeKachel(m_kachelGrau, Colour::windowGrey);
        setForeground(f, feldSchrift);
        // The index is captured by value, so each cell reports its own number after the loop has
        // ended.
        connect(f, &WaldFeld::clicked, this, [this, i] { feldKlick(i); });
        feld[size_t(i)] = f;
    }

    // Made after the cells, so it lies above them. The middle cell is only its first place;
    // zeigeRahmen moves it to the position the rules hold.
    collector = new WaldFeld(Picture1);
    collector->setObjectName(QStringLiteral("collector"));
    collector->setGeometry(feldRechteck(teilerMitte));
    collector->setFont(msSansSerif(feldSchriftGroesse, false));
    collector->setzeKachel(picture(QStringLiteral("teiler_rahmen"), twSize(feldGroesse, feldGroesse)),
                           Qt::white);
    setForeground(collector, Colour::red);
    // A label takes no keyboard focus by default. Without this the key presses that eventFilter
    // turns into moves would not arrive at the frame.
    collector->setFocusPolicy(Qt::StrongFocus);
    collector->setToolTip(QStringLiteral("Bewege mich mit den Pfeiltasten!"));
    collector->installEventFilter(this);

    btnFertig = makeButton(Picture1, QStringLiteral("btnFertig"), QStringLiteral("Alle Teiler gefunden"),
                           twRect(1200, 5040, 1815, 495));
    btnFertig->setIcon(pictureIcon(QStringLiteral("teiler_fertig"), QSize(16, 16)));
    btnFertig->setIconSize(QSize(16, 16));
    btnFertig->setFont(msSansSerif(7.5, false));
    connect(btnFertig, &QPushButton::clicked, this, &teilerSuchen::btnFertig_Click);
    btnFindeNichtsMehr = makeButton(Picture1, QStringLiteral("btnFindeNichtsMehr"),
                                    QStringLiteral("Finde keine Teiler mehr"), twRect(1200, 5520, 1815, 495));
    btnFindeNichtsMehr->setIcon(pictureIcon(QStringLiteral("teiler_aufgeben"), QSize(16, 16)));
    btnFindeNichtsMehr->setIconSize(QSize(16, 16));
    btnFindeNichtsMehr->setFont(msSansSerif(7.5, false));
    // Comes after size, icon and font of both buttons are set, since the width needed is computed
    // from them.
    umbrechenWennZuBreit(btnFertig);
    umbrechenWennZuBreit(btnFindeNichtsMehr);
    connect(btnFindeNichtsMehr, &QPushButton::clicked, this, &teilerSuchen::btnFindeNichtsMehr_Click);
    btnPrimzahl = makePictureButton(Picture1, QStringLiteral("btnPrimzahl"), QStringLiteral("P"),
                                    QStringLiteral("teiler_primzahl"), twRect(3000, 5040, 615, 975));
    btnPrimzahl->setFont(msSansSerif(12, true));
    btnPrimzahl->setToolTip(QStringLiteral("Ist die Zahl eine Primzahl?"));
    connect(btnPrimzahl, &QToolButton::clicked, this, &teilerSuchen::btnPrimzahl_Click);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Has no effect on the counting: zeige starts the timer with Punktezaehler::taktMs, which
    // replaces this interval.
    Timer1->setInterval(0);
    connect(Timer1, &QTimer::timeout, this, &teilerSuchen::Timer1_Timer);
}

void teilerSuchen::baueAnzeigen()
{
    fehlerInfo = makePanel3D(this, QStringLiteral("fehlerInfo"), QString(), twRect(5520, 120, 2175, 2055));
    fehlerInfo->setWordWrap(true);
    fehlerInfo->setMargin(4);
    fehlerInfo->setFont(msSansSerif(9, true));
    setBackground(fehlerInfo, Colour::infoLineYellow);
    setForeground(fehlerInfo, Colour::captionBlue);

    // The score board: four digit cards, and the player's strip below them.
    SSPanel1 = makeLabel(this, QStringLiteral("SSPanel1"), QString(), twRect(5520, 2280, 2175, 1695));
    SSPanel1->setPixmap(picture(QStringLiteral("teiler_punkte"), twSize(2175, 1695)));
    // The cards start at 225, 675, 1125 and 1575 twips; the last one ends at 1965, inside the
    // board's width of 2175.
    for (int i = 0; i < 4; ++i) {
        QLabel* z = makeLabel(SSPanel1, arrayName(QStringLiteral("labelPunkte"), i), QString(),
                              twRect(225 + 450 * i, 180, 390, 690));
        z->setAlignment(Qt::AlignCenter);
        z->setFont(msSansSerif(24, true));
        setForeground(z, schriftBraun);
        labelPunkte[size_t(i)] = z;
    }
    Picture2 = makeLabel(SSPanel1, QStringLiteral("Picture2"), QString(), twRect(120, 1035, 1935, 540));
    Picture2->setPixmap(picture(QStringLiteral("teiler_spieler"), twSize(1935, 540)));
    LabelSpielerName = makeLabel(Picture2, QStringLiteral("LabelSpielerName"), QString(),
                                 twRect(90, 0, 1755, 540));
    LabelSpielerName->setAlignment(Qt::AlignCenter);
    LabelSpielerName->setFont(msSansSerif(10, true));
    setForeground(LabelSpielerName, Colour::captionBlue);
}

void teilerSuchen::baueKnoepfe()
{
    // knopf is the address of a member pointer. The loop below makes the button and stores it
    // through that address, so a new row in the table is enough to create another picture button,
    // but its click still has to be connected.
    struct Def {
        QToolButton** knopf;
        const char* name;
        QString text;
        const char* bild;
        QRect ort;
    };
    const Def defs[] = {
        {&btnZahlenausw, "btnZahlenausw", QStringLiteral("Zahlen selbst auswählen"), "teiler_eigene",
         twRect(5520, 4080, 2175, 855)},
        {&btnZufall, "btnZufall", QStringLiteral("Zufallszahlen verwenden"), "teiler_zufall",
         twRect(5520, 4920, 2175, 855)},
        {&btnNextZahl, "btnNextZahl", QStringLiteral("Nächste Zahl"), "teiler_naechstezahl",
         twRect(5520, 5760, 2175, 855)},
        {&btnStart, "btnStart", QStringLiteral("START"), "elefant_start", twRect(8040, 120, 1335, 1335)},
        {&btnNocheinmal, "btnNocheinmal", QStringLiteral("noch einmal"), "teiler_nocheinmal",
         twRect(8040, 1440, 1335, 1095)},
        {&btnNextPlayer, "btnNextPlayer", QStringLiteral("Nächster"), "elefant_naechster",
         twRect(8040, 2520, 1335, 1215)},
        {&btnEnde, "btnEnde", QStringLiteral("ENDE"), "elefant_ende", twRect(8040, 3720, 1335, 1215)},
        {&btnSound, "btnSound", QStringLiteral("Sound ist an"), "elefant_sound", twRect(8040, 4920, 1335, 975)},
    };
    for (const Def& d : defs)
        *d.knopf = makePictureButton(this, QLatin1String(d.name), d.text, QLatin1String(d.bild), d.ort);
    // The larger font can be set only after the loop has filled btnStart.
    btnStart->setFont(msSansSerif(10, true));

    btnProtokoll = makeButton(this, QStringLiteral("btnProtokoll"), QStringLiteral("Protokoll"),
                              twRect(8040, 5880, 1335, 375));
    btnHilfe = makeButton(this, QStringLiteral("btnHilfe"), QStringLiteral("???"), twRect(8040, 6240, 1335, 375));
    btnHilfe->setToolTip(QStringLiteral("Hilfe"));
    // A click on the help button leaves the keyboard focus where it was.
    btnHilfe->setFocusPolicy(Qt::NoFocus);

    // btnEnde and btnHilfe are not connected here; the constructor hands them to useEndButton and
    // useHelpButton.
    connect(btnZahlenausw, &QToolButton::clicked, this, &teilerSuchen::btnZahlenausw_Click);
    connect(btnZufall, &QToolButton::clicked, this, &teilerSuchen::btnZufall_Click);
    connect(btnNextZahl, &QToolButton::clicked, this, &teilerSuchen::btnNextZahl_Click);
    connect(btnStart, &QToolButton::clicked, this, &teilerSuchen::btnStart_Click);
    connect(btnNocheinmal, &QToolButton::clicked, this, &teilerSuchen::btnNocheinmal_Click);
    connect(btnNextPlayer, &QToolButton::clicked, this, &teilerSuchen::btnNextPlayer_Click);
    connect(btnProtokoll, &QPushButton::clicked, this, &teilerSuchen::btnProtokoll_Click);
    // the frame gets the keyboard back after the sound has been switched
    connect(btnSound, &QToolButton::clicked, this, &teilerSuchen::rahmenFokus);
}

void teilerSuchen::baueZahlenAuswahl()
{
    // A panel that floats over the board. It is shown and hidden by zeige according to the rules'
    // state, so no click handler touches its visibility directly.
    zahlenAuswahl = makePanel3D(this, QStringLiteral("zahlenAuswahl"), QString(), twRect(3400, 1600, 3015, 3015));
    setBackground(zahlenAuswahl, Colour::windowGrey);
    labelAuswahlInfo = makeLabel(zahlenAuswahl, QStringLiteral("labelAuswahlInfo"), QString(),
                                 twRect(120, 120, 2775, 855));
    labelAuswahlInfo->setWordWrap(true);
    labelAuswahlInfo->setAlignment(Qt::AlignCenter);
    setForeground(labelAuswahlInfo, Colour::captionBlue);

    textZahlenEingabe = new QLineEdit(zahlenAuswahl);
    textZahlenEingabe->setObjectName(QStringLiteral("textZahlenEingabe"));
    textZahlenEingabe->setGeometry(twRect(900, 1050, 1215, 555));
    textZahlenEingabe->setFont(msSansSerif(18, true));
    textZahlenEingabe->setAlignment(Qt::AlignCenter);
    // The filter sees Enter before the line edit does and can take it as the end of a number.
    textZahlenEingabe->installEventFilter(this);
    // setColor without a colour group applies to the disabled state too, so the field stays white
    // when zeige disables it.
    QPalette weiss = textZahlenEingabe->palette();
    weiss.setColor(QPalette::Base, Qt::white);
    textZahlenEingabe->setPalette(weiss);

    Label1 = makeLabel(zahlenAuswahl, QStringLiteral("Label1"), QStringLiteral("Deine Zahlen:"),
                       twRect(120, 1725, 2775, 255));
    labelDeineZahlen = makeLabel(zahlenAuswahl, QStringLiteral("labelDeineZahlen"), QString(),
                                 twRect(120, 1995, 2775, 420));
    labelDeineZahlen->setFrameStyle(QFrame::Box | QFrame::Plain);
    labelDeineZahlen->setFont(msSansSerif(12, true));
    setBackground(labelDeineZahlen, Qt::white);
    setForeground(labelDeineZahlen, Colour::red);

    btnOK = makeButton(zahlenAuswahl, QStringLiteral("btnOK"), QStringLiteral("OK"), twRect(240, 2505, 1155, 375));
    btnAbbrechen = makeButton(zahlenAuswahl, QStringLiteral("btnAbbrechen"), QStringLiteral("abbrechen"),
                              twRect(1620, 2505, 1155, 375));
    connect(btnOK, &QPushButton::clicked, this, &teilerSuchen::btnOK_Click);
    connect(btnAbbrechen, &QPushButton::clicked, this, &teilerSuchen::btnAbbrechen_Click);
}

void teilerSuchen::baueProtokoll()
{
    // Floats over the window like the number selection and must exist before the lambda below,
    // which makes its labels as children of this panel.
    protokoll = makePanel3D(this, QStringLiteral("protokoll"), QString(), twRect(960, 1080, 7695, 3975));
    setBackground(protokoll, protokollPapier);
    // Gives name, text, place and weight to one label and returns it, so that labels filled later
    // can be kept in members while the fixed captions are dropped.
    auto text = [this](const QString& name, const QString& t, const QRect& r, bool fett) {
        QLabel* l = makeLabel(protokoll, name, t, r);
        l->setFont(msSansSerif(8.25, fett));
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        return l;
    };
    text(QStringLiteral("Label2"), QStringLiteral("Name:"), twRect(600, 240, 780, 315), true);
    L_protokollName = text(QStringLiteral("L_protokollName"), QString(), twRect(1440, 240, 3000, 315), false);
    text(QStringLiteral("Label3"), QStringLiteral("Datum:"), twRect(4680, 240, 780, 315), true);
    L_protokollDatum = text(QStringLiteral("L_protokollDatum"), QString(), twRect(5520, 240, 2000, 315), false);
    // The column heads stand on one line at the foot of their box; a head
    // wider than its column ("Teiler von:") wraps upwards instead of running
    // into the next one.
    const std::pair<const char*, QString> koepfe[] = {
        {"Label4", QStringLiteral("Teiler von:")},
        {"Label5", QStringLiteral("gefundene Teiler:")},
        {"Label6", QStringLiteral("nicht gefundene Teiler:")},
    };
    const QRect kopfFelder[] = {twRect(600, 900, 780, 435), twRect(1440, 900, 3100, 435), twRect(4680, 900, 2900, 435)};
    // The count must match both arrays above, because caption and rectangle are paired by index.
    for (int i = 0; i < 3; ++i) {
        QLabel* kopf = text(QLatin1String(koepfe[i].first), koepfe[i].second, kopfFelder[i], true);
        kopf->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        kopf->setWordWrap(true);
    }
    for (int i = 0; i < teilerZahlenJeSpiel; ++i) {
        // Rows lie 360 twips apart: 1440, 1800, 2160 and so on. With five numbers the last starts
        // at 2880 and ends at 3195, above the buttons at 3360.
        const double oben = 1440 + 360 * i;
        L_teilerVon[size_t(i)] = text(arrayName(QStringLiteral("L_teilerVon"), i), QString(),
                                      twRect(600, oben, 780, 315), false);
        L_ProtokollGefunden[size_t(i)] = text(arrayName(QStringLiteral("L_ProtokollGefunden"), i), QString(),
                                              twRect(1440, oben, 3135, 315), false);
        L_ProtokollNichtGef[size_t(i)] = text(arrayName(QStringLiteral("L_ProtokollNichtGef"), i), QString(),
                                              twRect(4680, oben, 2895, 315), false);
        // The divisors the child missed appear in the same red as on the board.
        setForeground(L_ProtokollNichtGef[size_t(i)], feldRot);
    }
    btnProtokollDrucken = makeButton(protokoll, QStringLiteral("btnProtokollDrucken"),
                                     QStringLiteral("&Protokoll drucken"), twRect(1440, 3360, 2175, 435));
    btnProtokollEnde = makeButton(protokoll, QStringLiteral("btnProtokollEnde"), QStringLiteral("&beenden"),
                                  twRect(4680, 3360, 1575, 435));
    connect(btnProtokollDrucken, &QPushButton::clicked, this, &teilerSuchen::btnProtokollDrucken_Click);
    connect(btnProtokollEnde, &QPushButton::clicked, this, &teilerSuchen::btnProtokollEnde_Click);
}

// --- showing the rules' state ----------------------------------------------------

void teilerSuchen::zeige()
{
    // Brings the whole window in line with m_regeln. Handlers change the rules first and then come
    // here, directly or through nachSchritt; nothing is remembered about what changed, so an extra
    // call does no harm. A control that depends on the rules belongs in here and not in a click
    // handler.
    const TeilerKnoepfe k = m_regeln.knoepfe();
    btnStart->setEnabled(k.start);
    btnEnde->setEnabled(k.ende);
    btnZahlenausw->setEnabled(k.zahlenAuswahl);
    btnZufall->setEnabled(k.zufall);
    btnNextZahl->setEnabled(k.naechsteZahl);
    btnFertig->setEnabled(k.fertig);
    btnFindeNichtsMehr->setEnabled(k.findeNichtsMehr);
    btnPrimzahl->setEnabled(k.primzahl);
    btnNocheinmal->setEnabled(k.nochEinmal);
    btnNextPlayer->setEnabled(k.naechster);
    btnProtokoll->setEnabled(k.protokoll);

    info->setText(m_regeln.info());
    fehlerInfo->setText(m_regeln.fehlerInfo());
    zeigeFelder();
    zeigeRahmen();
    zeigePunkte();

    const TeilerZustand z = m_regeln.zustand();
    // Visibility follows from the state alone, so leaving ZahlenWaehlen by either button closes
    // the panel at the next refresh.
    zahlenAuswahl->setVisible(z == TeilerZustand::ZahlenWaehlen);
    zahlenAuswahl->raise();
    labelAuswahlInfo->setText(m_regeln.auswahlInfo());
    labelDeineZahlen->setText(m_regeln.deineZahlen());
    // Handlers ask isEnabled() on this field after zeige to decide where the focus goes, so it
    // must be up to date when zeige returns.
    textZahlenEingabe->setEnabled(k.zahlEingabe);

    zeigeProtokoll();
    protokoll->setVisible(z == TeilerZustand::ProtokollOffen);
    // Raised after the number selection, so the protocol would lie on top of it.
    protokoll->raise();

    // A running timer is left alone. Starting it again would begin its interval anew, and keys
    // pressed faster than the tick would hold the count back, since each of them leads to a
    // refresh.
    if (m_regeln.zaehlungLaeuft() && !Timer1->isActive())
        Timer1->start(Punktezaehler::taktMs);
    else if (!m_regeln.zaehlungLaeuft())
        Timer1->stop();
}

void teilerSuchen::zeigeFelder()
{
    // Holds for the whole board, so it is asked once before the loop.
    const bool erklaeren = m_regeln.infoKlickErlaubt();
    for (int i = 0; i < teilerFelder; ++i) {
        WaldFeld* f = feld[size_t(i)];
        f->setText(m_regeln.feldText(i));
        const bool rot = m_regeln.feldRot(i);
        // Compares the state shown with the state wanted and repaints the tile only on a
        // difference. A grey cell that should be red gives false != true and is changed; a red one
        // that stays red gives true != true and is skipped. This works only while feldRot and the
        // window grey are different colours.
        if ((f->palette().color(QPalette::Window) == feldRot) != rot) {
            f->setzeKachel(rot ? m_kachelRot : m_kachelGrau, rot ? feldRot : Colour::windowGrey);
            setForeground(f, rot ? QColor(Qt::white) : feldSchrift);
        }
        // && binds before the ?, so the hand appears on red cells while a click on them is allowed
        // to explain something, and the arrow elsewhere. It is set outside the comparison because
        // the permission can change while the colour stays.
        f->setCursor(erklaeren && rot ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
}

void teilerSuchen::zeigeRahmen()
{
    // Position, text and visibility are taken anew from the rules; the widget keeps no position of
    // its own that could drift away from them.
    collector->setGeometry(feldRechteck(m_regeln.rahmenPos()));
    collector->setText(m_regeln.rahmenText());
    // When a widget with the focus is disabled, Qt moves the focus elsewhere. That is why the
    // click handlers call rahmenFokus again after the refresh.
    collector->setEnabled(m_regeln.knoepfe().rahmen);
    collector->setVisible(m_regeln.rahmenSichtbar());
    collector->raise();
}

void teilerSuchen::zeigePunkte()
{
    // The digits are matched to the cards by index, so punkteZiffern may deliver four at most, the
    // size of labelPunkte.
    const auto ziffern = punkteZiffern(m_regeln.punkte());
    for (size_t i = 0; i < ziffern.size(); ++i)
        labelPunkte[i]->setText(ziffern[i]);
}

void teilerSuchen::zeigeProtokoll()
{
    // One protocol line goes into one row of labels. The three label arrays hold
    // teilerZahlenJeSpiel entries, and the protocol must not be longer than that.
    const auto& zeilen = m_regeln.protokoll();
    for (size_t i = 0; i < zeilen.size(); ++i) {
        L_teilerVon[i]->setText(zeilen[i].zahlText());
        L_ProtokollGefunden[i]->setText(zeilen[i].gefundenText());
        L_ProtokollNichtGef[i]->setText(zeilen[i].nichtGefundenText());
    }
}

void teilerSuchen::rahmenFokus()
{
    // Runs on every mouse move over the window or the board, so it must do nothing while the frame
    // is disabled or hidden; otherwise it would take the focus from a control the child is using,
    // such as the number field.
    if (collector->isEnabled() && collector->isVisible())
        collector->setFocus();
}

void teilerSuchen::sound(const QString& datei)
{
    // An empty name means that the step has no sound.
    if (!datei.isEmpty())
        shared().spieleSound(datei);
}

// --- the child's actions ------------------------------------------------------------

void teilerSuchen::nachSchritt(const TeilerSchritt& schritt)
{
    // The common end of the steps that can change the score. The shared score is updated first and
    // the window is refreshed before the end of the round is handled, so the final board is
    // already set when enterHighscore and offerSafe run.
    shared().punkte = m_regeln.punkte();
    sound(schritt.sound);
    zeige();
    if (schritt.spielrundeZuEnde)
        rundeZuEnde();
}

void teilerSuchen::btnStart_Click()
{
    // The name is asked for before the rules start, so the game does not begin behind the
    // question.
    askNameIfUnknown();
    nachSchritt(m_regeln.start(shared().platform()));
    // Only the refresh inside nachSchritt enables the frame, so the focus can be set no earlier.
    rahmenFokus();
}

void teilerSuchen::btnZahlenausw_Click()
{
    m_regeln.zahlenAuswaehlen();
    zeige();
    // The rules may not accept another number at this point; the refresh has then disabled the
    // field, and OK is the useful place for the keyboard.
    if (textZahlenEingabe->isEnabled())
        textZahlenEingabe->setFocus();
    else
        btnOK->setFocus();
}

void teilerSuchen::btnZufall_Click()
{
    // Changes no score and ends no round, so a plain refresh is enough here.
    m_regeln.zufall();
    zeige();
}

void teilerSuchen::btnOK_Click()
{
    // The result is kept until after the refresh, because the field can take the focus only in its
    // new state.
    const bool ok = m_regeln.ok();
    zeige();
    if (!ok)
        textZahlenEingabe->setFocus();
}

void teilerSuchen::btnAbbrechen_Click()
{
    m_regeln.abbrechen();
    zeige();
}

void teilerSuchen::zahlEingabeTaste(int key)
{
    // Called for any key in the field, Enter included, and before the number is handed over, so
    // that what zahlEingeben sets is what the refresh shows.
    m_regeln.tasteInZahlEingabe();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // The filter calls this before the line edit handles the key, so the text holds what was
        // typed earlier: after 3, 6 and Enter it is "36". The field is emptied whether or not the
        // number is accepted.
        m_regeln.zahlEingeben(textZahlenEingabe->text());
        textZahlenEingabe->clear();
    }
    zeige();
    // Once the rules take no further number the field is disabled, and the next Enter should meet
    // the OK button.
    if (!textZahlenEingabe->isEnabled())
        btnOK->setFocus();
}

void teilerSuchen::btnPrimzahl_Click()
{
    nachSchritt(m_regeln.primzahl());
    rahmenFokus();
}

void teilerSuchen::btnFertig_Click()
{
    nachSchritt(m_regeln.alleGefunden());
    rahmenFokus();
}

void teilerSuchen::btnFindeNichtsMehr_Click()
{
    nachSchritt(m_regeln.findeNichtsMehr());
    rahmenFokus();
}

void teilerSuchen::rahmenTaste(int key)
{
    // A key not listed below still reaches the rules, as Andere; it is up to them what it does.
    TeilerTaste t = TeilerTaste::Andere;
    switch (key) {
    case Qt::Key_Left:
        t = TeilerTaste::Links;
        break;
    case Qt::Key_Right:
        t = TeilerTaste::Rechts;
        break;
    case Qt::Key_Up:
        t = TeilerTaste::Hoch;
        break;
    case Qt::Key_Down:
        t = TeilerTaste::Runter;
        break;
    // Return is the key on the main block, Enter the one on the number pad; both count as the same
    // answer.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        t = TeilerTaste::Eingabe;
        break;
    default:
        break;
    }
    nachSchritt(m_regeln.taste(t));
}

void teilerSuchen::feldKlick(int i)
{
    // The click is passed on in any state, and the rules decide whether it means anything. The
    // score is not copied, unlike after a key on the frame.
    m_regeln.feldKlick(i);
    zeige();
}

void teilerSuchen::btnNextZahl_Click()
{
    nachSchritt(m_regeln.naechsteZahl(shared().platform()));
    rahmenFokus();
}

void teilerSuchen::rundeZuEnde()
{
    // the score as it stands now; a count still running goes on on the display only
    shared().punkte = m_regeln.punkte();
    enterHighscore();
    // Stops the ticks when offerSafe returns true. The count itself stays in m_regeln, and the
    // refresh in backFromSafe starts the timer again if it is still unfinished.
    if (offerSafe())
        Timer1->stop();
}

void teilerSuchen::neuesSpiel()
{
    // No tick of the old game may fall into the new one. The refresh below starts the timer again
    // only if the rules report a running count.
    Timer1->stop();
    m_regeln.neuesSpiel();
    // The shared score does not follow the reset by itself and would otherwise keep the points of
    // the last game.
    shared().punkte = m_regeln.punkte();
    zeige();
}

void teilerSuchen::btnNocheinmal_Click()
{
    neuesSpiel();
}

void teilerSuchen::btnNextPlayer_Click()
{
    // The result of the question is not looked at: a new game starts in any case.
    askNextPlayer();
    neuesSpiel();
}

void teilerSuchen::btnProtokoll_Click()
{
    m_regeln.protokollZeigen();
    // Date and name are written only when the protocol is opened; zeigeProtokoll fills just the
    // rows of numbers.
    L_protokollDatum->setText(GermanDate::longDate(shared().platform().now().date()));
    L_protokollName->setText(shared().spielerName);
    zeige();
}

void teilerSuchen::btnProtokollEnde_Click()
{
    m_regeln.protokollSchliessen();
    zeige();
}

void teilerSuchen::btnProtokollDrucken_Click()
{
    // The printed sheet is built from the rules' protocol and the player's name, not from the
    // labels, so changes to the panel's layout do not affect it.
    Platform& platform = shared().platform();
    const PrintDocument dokument =
        teilerProtokollDruck(shared().spielerName, platform.now().date(), m_regeln.protokoll());
    PrintService::print(platform, this, dokument, protokollBezeichnung);
}

void teilerSuchen::Timer1_Timer()
{
    // Each tick takes the same path as a key: the rules count on, the score is copied and shown,
    // and the refresh stops the timer when nothing is left to count.
    nachSchritt(m_regeln.zaehle());
}

// --- the safe, leaving ----------------------------------------------------------------

void teilerSuchen::backFromSafe()
{
    // The rules leave the safe first, so that the refresh at the end shows the state after it and
    // lets an unfinished count go on.
    m_regeln.zurueckVomTresor();
    showPlayer();   // the same child is still practising
    zeige();
}

void teilerSuchen::endGame()
{
    // nothing may count on after the score has been set back for the main menu
    Timer1->stop();
    GameWindow::endGame();
}

// --- keyboard and mouse -------------------------------------------------------------------

bool teilerSuchen::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (watched == collector) {
            // Tab and Backtab go on to Qt's usual handling, so the child can leave the frame for
            // the buttons.
            if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
                return false;
            rahmenTaste(key);
            // Any other key ends here, whether the rules used it or not; an arrow key therefore
            // cannot also move the focus to a neighbouring control.
            return true;
        }
        if (watched == textZahlenEingabe) {
            zahlEingabeTaste(key);
            // Only Enter is held back. Digits and editing keys must go on to the line edit, or
            // nothing would appear in the field.
            return key == Qt::Key_Return || key == Qt::Key_Enter;
        }
    }
    // The move is only noticed, not consumed: it still goes to the base class filter below.
    if (event->type() == QEvent::MouseMove && watched == Picture1)
        rahmenFokus();
    return GameWindow::eventFilter(watched, event);
}

void teilerSuchen::mouseMoveEvent(QMouseEvent* event)
{
    // Covers the parts of the window outside the board, whose moves come through the filter on
    // Picture1.
    rahmenFokus();
    GameWindow::mouseMoveEvent(event);
}
