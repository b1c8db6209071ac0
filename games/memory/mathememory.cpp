// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "mathememory.h"

#include "ClickLabel.h"
#include "Look.h"
#include "MemoryKarte.h"
#include "PictureDrawing.h"
#include "Platform.h"
#include "Shared.h"
#include "TitledFrame.h"
#include "Ui.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

namespace {

// The pictures the game shows, from the data folder.
const QString bildDateien[] = {QStringLiteral("karte.bmp"), QStringLiteral("karte_ge.bmp"),
                               QStringLiteral("karte_le.bmp"), QStringLiteral("cowboy.bmp"),
                               QStringLiteral("cowboy2.bmp")};

// The window's layout in twips: the cards on the left, five columns of four;
// the host, the players and the buttons on the right.
constexpr double fensterBreite = 9450;
// All sizes are in twips and go through twRect() or twSize() before they reach a widget. The
// lowest card row ends at 780 + 3 * 1425 + 1275 = 6330, which leaves 405 below it in this height.
constexpr double fensterHoehe = 6735;
constexpr double karteBreite = 1110;
constexpr double karteHoehe = 1275;
constexpr double kartenLinks = 135;
constexpr double kartenOben = 780;
// The column step is the card width plus a gap of 75. The fifth column therefore ends at 135 + 4 *
// 1185 + 1110 = 5985, short of the right-hand column at 6165; a wider card or step has to stay
// below that.
constexpr double spaltenAbstand = 1185;
constexpr double zeilenAbstand = 1425;
constexpr double rechts = 6165;          // the right-hand column
constexpr double knopfBreite = 1530;
// 7800 + 1530 = 9330, the right edge that the cowboy and the player frames also keep to.
constexpr double zweiteSpalte = 7800;
constexpr double cowboyBreite = 1710;
constexpr double cowboyHoehe = 1980;

// the marks of the two players and the two claims
const QColor magenta(214, 0, 160);
const QColor blau(0, 70, 220);
const QColor trefferGruen(170, 230, 160);
const QColor danebenRot(250, 180, 170);

QPushButton* knopf(QWidget* parent, const char* name, const char* text, const QRect& r)
{
    return makeButton(parent, QLatin1String(name), QString::fromUtf8(text), r);
}

} // namespace

mathememory::mathememory(Shared& shared, QWidget* parent)
    : GameWindow(shared, QStringLiteral("memo"), parent)
    , m_regeln(shared.platform())
{
    // The widgets must be built before the calls below: btnSound, btnHilfe and btnEnde are created
    // in baueKnoepfe(), and zeige() reaches into widgets from all five builders.
    baueFenster();
    baueKarten();
    bauePanels();
    baueKnoepfe();
    baueEinstellungen();

    // this game's own caption before the first click, the usual ones after
    SoundCaptions captions = usualSoundCaptions();
    captions.atLoad = QStringLiteral("SOUND=AN");
    useSoundButton(btnSound, captions);
    useHelpButton(btnHilfe);
    useEndButton(btnEnde);
    loadStep();
    zeige();
    // over the window, once it is on the screen
    QTimer::singleShot(0, this, &mathememory::meldeFehlendeBilder);
}

mathememory::~mathememory() = default;

// --- building the window -------------------------------------------------------------

void mathememory::baueFenster()
{
    setupFixedWindow(this, QStringLiteral("mathememory"), QStringLiteral("MATHEMEMORY"), fensterBreite,
                     fensterHoehe, WindowFrame::FixedDialog);
    // Changing a window flag hides a widget that is already on the screen, so this belongs here,
    // before the window is first shown.
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setBackground(this, Colour::windowGrey);
    setFont(msSansSerif(8.25, true));

    // The line is as wide as the five card columns together: 4 * 1185 + 1110 = 5850.
    labelInfo = makePanel3D(this, QStringLiteral("labelInfo"), QString(),
                            twRect(kartenLinks, 120, 4 * spaltenAbstand + karteBreite, 540));
    labelInfo->setFont(msSansSerif(10, true));
    labelInfo->setTextFormat(Qt::PlainText);   // it shows the players' names
    labelInfo->setWordWrap(true);
    setBackground(labelInfo, Colour::infoLineYellow);
    setForeground(labelInfo, Colour::captionBlue);

    cowboy = makeLabel(this, QStringLiteral("cowboy"), QString(),
                       twRect(9330 - cowboyBreite, 120, cowboyBreite, cowboyHoehe));
    cowboy->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    cowboy->setLineWidth(1);
    cowboy->setAlignment(Qt::AlignCenter);

    // The timer ends the look at all cards. It is single-shot, so each look started in
    // btnAufdecken_Click() gives one tick.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &mathememory::Timer1_Timer);
}

void mathememory::baueKarten()
{
    // The three card faces are loaded and scaled once here. zeige() only hands these pixmaps out,
    // so a turned card costs no file access.
    const QSize groesse = twSize(karteBreite, karteHoehe);
    m_rueckseite = bild(QStringLiteral("karte.bmp"), groesse);
    m_gedrueckt = bild(QStringLiteral("karte_ge.bmp"), groesse);
    m_vorderseite = bild(QStringLiteral("karte_le.bmp"), groesse);
    for (int i = 0; i < memoryKarten; ++i) {
        // cards 0..15 fill four columns row by row, 16..19 stand in the fifth
        const int spalte = i < 16 ? i % 4 : 4;
        // Card 6 gets column 2, row 1 and stands at 135 + 2 * 1185 = 2505 across and 780 + 1425 =
        // 2205 down. Card 17 gets column 4, row 1. The index i is the card number the rules use,
        // so the layout can change without touching them.
        const int zeile = i < 16 ? i / 4 : i - 16;
        const QRect r = twRect(kartenLinks + spalte * spaltenAbstand, kartenOben + zeile * zeilenAbstand,
                               karteBreite, karteHoehe);
        auto* c = new MemoryKarte(this);
        c->setObjectName(arrayName(QStringLiteral("container"), i));
        c->setAccessibleName(QStringLiteral("Karte %1").arg(i + 1));
        c->setGeometry(r);
        // The index is captured by value, so each card reports its own number after the loop has
        // moved on.
        connect(c, &MemoryKarte::gedrueckt, this, [this, i] { karteGedrueckt(i); });
        connect(c, &MemoryKarte::losgelassen, this, [this, i] { karteLosgelassen(i); });
        container[i] = c;

        // The text is a label of its own on the same rectangle as the card. It is created after
        // the card, which puts it above the card in the stacking order.
        QLabel* t = makeLabel(this, arrayName(QStringLiteral("karte"), i), QString(), r);
        t->setAlignment(Qt::AlignCenter);
        t->setTextFormat(Qt::PlainText);
        // Without this the label would catch the mouse over a face-up card and the MemoryKarte
        // below it would get neither press nor release.
        t->setAttribute(Qt::WA_TransparentForMouseEvents);
        setForeground(t, Colour::captionBlue);
        t->hide();
        karte[i] = t;
    }
}

void mathememory::bauePanels()
{
    // One row of data for each player. The first four fields are the addresses of the window's own
    // pointers, so the loop can build both players' panels with the same code and store each new
    // widget where zeige() looks for it.
    struct Spieler {
        QFrame** rahmen;
        QLabel** nummer;
        QLabel** name;
        QLabel** punkte;
        const char* suffix;
        QColor farbe;
        double oben;
    };
    // The two rows are 720 apart and each frame is 660 high, which leaves 60 between the players.
    const Spieler spieler[] = {
        {&rahmen1, &SSPanel1, &labelName1, &labelPunkte1, "1", magenta, 2220},
        {&rahmen2, &SSPanel2, &labelName2, &labelPunkte2, "2", blau, 2940},
    };
    for (const Spieler& s : spieler) {
        const QString n = QLatin1String(s.suffix);
        *s.nummer = makePanel3D(this, QStringLiteral("SSPanel") + n, n, twRect(rechts + 90, s.oben + 75, 510, 510));
        (*s.nummer)->setFont(msSansSerif(13.5, true));
        setForeground(*s.nummer, s.farbe);
        *s.name = makePanel3D(this, QStringLiteral("labelName") + n, QString(),
                              twRect(rechts + 660, s.oben + 75, 1530, 510));
        (*s.name)->setFont(msSansSerif(9.75, true));
        (*s.name)->setTextFormat(Qt::PlainText);   // a name is never markup
        (*s.name)->setMargin(3);
        // Kept as the starting font for fitText() in zeigeName(). It has to be read after
        // setFont(); both passes store the same font.
        m_namenSchrift = (*s.name)->font();
        setBackground(*s.name, Qt::white);
        setForeground(*s.name, Colour::captionBlue);
        *s.punkte = makePanel3D(this, QStringLiteral("labelPunkte") + n, QString(),
                                twRect(rechts + 2250, s.oben + 75, 825, 510));
        (*s.punkte)->setFont(msSansSerif(12, true));
        (*s.punkte)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        (*s.punkte)->setMargin(3);
        setBackground(*s.punkte, Qt::white);
        setForeground(*s.punkte, Colour::captionBlue);

        // The frame marks a player and is built after that player's panels, so it lies above them.
        // It reaches from 6165 to 9330; the score panel ends at 6165 + 2250 + 825 = 9240, inside
        // it.
        auto* rahmen = new QFrame(this);
        rahmen->setObjectName(QStringLiteral("rahmen") + n);
        rahmen->setGeometry(twRect(rechts, s.oben, 9330 - rechts, 660));
        rahmen->setFrameStyle(QFrame::Box | QFrame::Plain);
        rahmen->setLineWidth(3);
        setForeground(rahmen, s.farbe);
        // The frame covers the whole row, so mouse events are let through to the panels under it.
        rahmen->setAttribute(Qt::WA_TransparentForMouseEvents);
        rahmen->hide();
        *s.rahmen = rahmen;
    }
}

void mathememory::baueKnoepfe()
{
    // The help, sound and end buttons get no connection in this method; the constructor hands them
    // to useHelpButton(), useSoundButton() and useEndButton().
    btnHilfe = knopf(this, "btnHilfe", "???", twRect(rechts, 120, 1335, 540));
    btnHilfe->setToolTip(QStringLiteral("Hilfe"));
    btnSound = knopf(this, "btnSound", "SOUND=AN", twRect(rechts, 720, 1335, 540));

    btnAufdecken = knopf(this, "btnAufdecken", "AUFDECKEN", twRect(rechts, 1320, 1335, 780));
    // The 200 is written out in the text and has to follow memoryKostenAufdecken if that price
    // changes.
    btnAufdecken->setToolTip(QStringLiteral("Alle Karten kurz ansehen (kostet 200 Punkte)"));
    connect(btnAufdecken, &QPushButton::clicked, this, &mathememory::btnAufdecken_Click);

    btnPassen = knopf(this, "btnPassen", "TREFFER", twRect(rechts, 3720, knopfBreite, 900));
    btnPassen->setFont(msSansSerif(12, true));
    setBackground(btnPassen, trefferGruen);
    connect(btnPassen, &QPushButton::clicked, this, &mathememory::btnPassen_Click);
    btnPassenNicht = knopf(this, "btnPassenNicht", "DANEBEN", twRect(zweiteSpalte, 3720, knopfBreite, 900));
    btnPassenNicht->setFont(msSansSerif(12, true));
    setBackground(btnPassenNicht, danebenRot);
    connect(btnPassenNicht, &QPushButton::clicked, this, &mathememory::btnPassenNicht_Click);

    btnStart = knopf(this, "btnStart", "START", twRect(rechts, 4740, knopfBreite, 600));
    connect(btnStart, &QPushButton::clicked, this, &mathememory::btnStart_Click);
    btnEinstellungen = knopf(this, "btnEinstellungen", "EINSTELLEN", twRect(zweiteSpalte, 4740, knopfBreite, 600));
    connect(btnEinstellungen, &QPushButton::clicked, this, &mathememory::btnEinstellungen_Click);

    btnNeu = makePictureButton(this, QStringLiteral("btnNeu"), QString(), QStringLiteral("memory_neu"),
                               twRect(rechts, 5460, knopfBreite, 1155));
    btnNeu->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The icon is kept smaller than the button, 240 narrower and 180 lower. The size is set first
    // because the next line draws the picture at iconSize().
    btnNeu->setIconSize(twSize(knopfBreite - 240, 1155 - 180));
    btnNeu->setIcon(pictureIcon(QStringLiteral("memory_neu"), btnNeu->iconSize()));
    btnNeu->setToolTip(QStringLiteral("Neues Spiel"));
    connect(btnNeu, &QToolButton::clicked, this, &mathememory::btnNeu_Click);
    btnEnde = knopf(this, "btnEnde", "ENDE", twRect(zweiteSpalte, 5460, knopfBreite, 1155));
    btnEnde->setFont(msSansSerif(12, true));
}

void mathememory::baueEinstellungen()
{
    // The settings panel is a child of the window and lies over the cards rather than in a window
    // of its own. It ends at 2280 + 5400 = 7680, just short of the second button column at 7800.
    RahmenEinstellungen = new QFrame(this);
    RahmenEinstellungen->setObjectName(QStringLiteral("RahmenEinstellungen"));
    RahmenEinstellungen->setGeometry(twRect(2280, 120, 5400, 6480));
    RahmenEinstellungen->setFrameStyle(QFrame::Panel | QFrame::Raised);
    RahmenEinstellungen->setLineWidth(3);
    setBackground(RahmenEinstellungen, Colour::windowGrey);
    RahmenEinstellungen->hide();

    // The helper makes the frames children of the panel, so the panel must exist before it is
    // called, and hiding the panel hides them all.
    auto rahmen = [this](const char* name, const char* titel, const QRect& r) {
        auto* g = new TitledFrame(QString::fromUtf8(titel), RahmenEinstellungen);
        g->setObjectName(QLatin1String(name));
        g->setGeometry(r);
        return g;
    };
    // Radio buttons exclude one another among those with the same parent. Each question therefore
    // needs its own frame as parent; with a shared one, choosing DIVIDIEREN would switch off the
    // number of players.
    auto option = [](QWidget* parent, const char* name, const char* text, const QRect& r) {
        auto* o = new QRadioButton(QString::fromUtf8(text), parent);
        o->setObjectName(QLatin1String(name));
        o->setGeometry(r);
        return o;
    };
    // A picture that takes a click in place of its radio button. The spoken name repeats the
    // button's text for screen readers.
    auto kind = [](QWidget* parent, const char* name, const char* bildName, const QString& sprich,
                   const QRect& r) {
        auto* l = new ClickLabel(parent);
        l->setObjectName(QLatin1String(name));
        l->setAccessibleName(sprich);
        l->setGeometry(r);
        l->setPixmap(picture(QLatin1String(bildName), r.size()));
        l->setCursor(Qt::PointingHandCursor);
        return l;
    };

    QGroupBox* spieler = rahmen("Frame1", "WIE VIELE SPIELER?", twRect(150, 120, 5100, 1920));
    OP1spieler = option(spieler, "OP1spieler", "1 SPIELER", twRect(240, 510, 1900, 360));
    OP2spieler = option(spieler, "OP2spieler", "2 SPIELER", twRect(240, 1290, 1900, 360));
    Image1 = kind(spieler, "Image1", "memory_kind_a", QStringLiteral("1 SPIELER"), twRect(2280, 330, 720, 720));
    Image2 = kind(spieler, "Image2", "memory_kind_a", QStringLiteral("2 SPIELER"), twRect(2280, 1110, 720, 720));
    Image3 = kind(spieler, "Image3", "memory_kind_b", QStringLiteral("2 SPIELER"), twRect(3060, 1110, 720, 720));
    // A change of choice sends toggled twice, once from the button going on and once from the one
    // going off. Only the one going on may write, or the result would depend on which signal comes
    // last.
    connect(OP1spieler, &QRadioButton::toggled, this, [this](bool an) { if (an) m_regeln.setzeZweiSpieler(false); });
    connect(OP2spieler, &QRadioButton::toggled, this, [this](bool an) { if (an) m_regeln.setzeZweiSpieler(true); });
    // The pictures switch the radio button instead of calling the rules, so the button shows the
    // choice and its toggled handler passes it on.
    connect(Image1, &ClickLabel::clicked, OP1spieler, [this] { OP1spieler->setChecked(true); });
    connect(Image2, &ClickLabel::clicked, OP2spieler, [this] { OP2spieler->setChecked(true); });
    connect(Image3, &ClickLabel::clicked, OP2spieler, [this] { OP2spieler->setChecked(true); });

    QGroupBox* rechenart = rahmen("Frame2", "WELCHE RECHENART?", twRect(150, 2160, 5100, 900));
    OPmulti = option(rechenart, "OPmulti", "MULTIPLIZIEREN", twRect(240, 420, 2300, 360));
    OPdivi = option(rechenart, "OPdivi", "DIVIDIEREN", twRect(2640, 420, 2300, 360));
    connect(OPmulti, &QRadioButton::toggled, this, [this](bool an) { if (an) m_regeln.setzeDividieren(false); });
    connect(OPdivi, &QRadioButton::toggled, this, [this](bool an) { if (an) m_regeln.setzeDividieren(true); });

    QGroupBox* aufgaben = rahmen("Frame3", "WIE SOLLEN DIE AUFGABEN SEIN?", twRect(150, 3180, 5100, 1260));
    OPgemischt = option(aufgaben, "OPgemischt", "GEMISCHT", twRect(240, 390, 4700, 360));
    OPreihe = option(aufgaben, "OPreihe", "AUS EINER BESTIMMTEN REIHE", twRect(240, 780, 4700, 360));
    // This handler and the next one use TB_Reihenzahl, which is created further down. That works
    // because no button is checked until the last line of this method.
    connect(OPgemischt, &QRadioButton::toggled, this, [this](bool an) {
        if (!an)
            return;
        m_regeln.setzeAusReihe(false);
        TB_Reihenzahl->setReadOnly(true);   // a row box that does nothing stays locked
    });
    connect(OPreihe, &QRadioButton::toggled, this, [this](bool an) {
        if (!an)
            return;
        m_regeln.setzeAusReihe(true);
        TB_Reihenzahl->setReadOnly(false);
        // The row can be typed at once, without a click into the box.
        TB_Reihenzahl->setFocus();
    });

    QGroupBox* reihe = rahmen("Frame4", "WELCHE REIHE?", twRect(150, 4560, 5100, 1020));
    TB_Reihenzahl = new QLineEdit(reihe);
    TB_Reihenzahl->setObjectName(QStringLiteral("TB_Reihenzahl"));
    TB_Reihenzahl->setGeometry(twRect(240, 420, 720, 420));
    // Two characters are enough for the largest row, 99. Entries such as 0, 1 or letters still
    // fit, so the rules check the text as well.
    TB_Reihenzahl->setMaxLength(2);
    TB_Reihenzahl->setAccessibleName(QStringLiteral("WELCHE REIHE? (Zahlen von 2 bis 99 sind erlaubt)"));
    TB_Reihenzahl->setAlignment(Qt::AlignCenter);
    TB_Reihenzahl->setFont(msSansSerif(12, true));
    TB_Reihenzahl->setReadOnly(true);
    // Return and Enter in the box are caught in eventFilter(), which takes the row while the panel
    // stays open.
    TB_Reihenzahl->installEventFilter(this);
    QLabel* erlaubt = makeLabel(reihe, QStringLiteral("labelReihenBereich"),
                                QStringLiteral("(Zahlen von 2 bis 99 sind erlaubt)"), twRect(1080, 420, 3900, 420));
    erlaubt->setFont(msSansSerif(8.25, false));

    btnRahmenOK = makeButton(RahmenEinstellungen, QStringLiteral("btnRahmenOK"), QStringLiteral("OK"),
                             twRect(1950, 5730, 1500, 600));
    connect(btnRahmenOK, &QPushButton::clicked, this, &mathememory::btnRahmenOK_Click);

    // This has to come last: checking the buttons runs the toggled handlers, and the one for
    // OPgemischt needs the row box.
    einstellungenZuruecksetzen();
}

void mathememory::zeigeName(QLabel* label, int spieler)
{
    // zeige() runs after every step, but the name is fitted again only when it has changed.
    // Fitting starts from m_namenSchrift and not from the label's current font, so one name's size
    // does not carry over to the next.
    const QString anzeige = m_regeln.nameAnzeige(spieler);
    if (label->text() != anzeige)
        fitText(label, anzeige, m_namenSchrift);
}

QPixmap mathememory::bild(const QString& datei, const QSize& groesse) const
{
    // the bitmaps are drawn at twice the size shown, for dense screens
    const QImage image = PictureDrawing::readImage(shared().dataFile(datei), "bmp");
    // A picture that can't be read gives a null pixmap, and the label then stays empty. The player
    // is told by meldeFehlendeBilder(), not here.
    if (image.isNull())
        return QPixmap();
    // The image is scaled to device pixels and then marked with the ratio, so it keeps its size in
    // the layout and gains sharpness. With a ratio of 2, a size of 74 by 85 becomes 148 by 170
    // pixels and is still laid out as 74 by 85. A ratio below 1 counts as 1.
    const qreal dpr = qMax<qreal>(1.0, devicePixelRatioF());
    QPixmap pm = QPixmap::fromImage(image.scaled(groesse * dpr, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    pm.setDevicePixelRatio(dpr);
    return pm;
}

void mathememory::meldeFehlendeBilder()
{
    // Without its pictures the game shows no cards: one message says which
    // are missing and where they belong.
    QStringList fehlen;
    // Files that exist but can't be read are listed apart from missing ones, as the message names
    // each group in its own sentence.
    QStringList unlesbar;
    for (const QString& datei : bildDateien) {
        QFile bild(shared().dataFile(datei));
        if (!bild.exists()) {
            fehlen << datei;
            // A missing file is done with here, so no name lands in both lists.
            continue;
        }
        QImageReader leser(&bild, "bmp");
        // With detection off, only the BMP format is tried. A picture of another kind that was
        // merely renamed to .bmp counts as unreadable.
        leser.setAutoDetectImageFormat(false);
        // The file is opened first, and a failed open already settles it. canRead() looks only at
        // whether the data appears to be a bitmap and does not decode the whole picture.
        if (!bild.open(QIODevice::ReadOnly) || !leser.canRead())
            unlesbar << datei;
    }
    if (fehlen.isEmpty() && unlesbar.isEmpty())
        return;
    const QString ordner = QDir::toNativeSeparators(shared().dataFolder());
    QStringList zeilen;
    if (!fehlen.isEmpty())
        zeilen << QStringLiteral("Im Ordner „%1“ fehlen Bilder des Memory-Spiels: %2.")
                      .arg(ordner, fehlen.join(QStringLiteral(", ")));
    if (!unlesbar.isEmpty())
        zeilen << QStringLiteral("Im Ordner „%1“ lassen sich Bilder des Memory-Spiels nicht lesen: %2.")
                      .arg(ordner, unlesbar.join(QStringLiteral(", ")));
    // The empty string becomes a blank line when the lines are joined, which sets the closing
    // sentence apart.
    zeilen << QString() << QStringLiteral("Ohne diese Bilder kann das Memory nicht richtig gespielt werden.");
    shared().platform().messageBox(this, zeilen.join(u'\n'), QStringLiteral("Achtung!"), MsgButtons::Ok,
                                   MsgIcon::Exclamation);
}

// --- settings ------------------------------------------------------------------------------

void mathememory::btnEinstellungen_Click()
{
    // The rules change the state to be shown and zeige() then opens the panel; this method does
    // not touch the panel itself.
    m_regeln.einstellungenOeffnen();
    zeige();
}

bool mathememory::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == TB_Reihenzahl && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Key_Return is the main key and Key_Enter the one on the number pad. Returning true ends
        // the event here, so neither the line edit nor the window sees the key.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            reihenEingabe();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void mathememory::reihenEingabe()
{
    // A locked box takes no row, so Enter does nothing there and brings no message.
    if (TB_Reihenzahl->isReadOnly())
        return;
    if (!m_regeln.nimmReihe(TB_Reihenzahl->text())) {
        reiheAbgelehnt();
        return;
    }
    shared().einmaleinsReihe = m_regeln.einmaleinsReihe();
    sound(QStringLiteral("dingwhop.wav"));
    // Locking the box shows that the row was taken. It opens again when OPreihe is switched on,
    // and as toggled comes only with a change, a click on OPreihe while it is already chosen
    // leaves the box locked.
    TB_Reihenzahl->setReadOnly(true);
}

void mathememory::reiheAbgelehnt()
{
    shared().platform().messageBox(this, QStringLiteral("Nur die Zahlen von 2 bis 99 kann man eingeben!"),
                                   QStringLiteral("Achtung!"), MsgButtons::Ok, MsgIcon::None);
}

void mathememory::btnRahmenOK_Click()
{
    if (!m_regeln.einstellungenSchliessen(TB_Reihenzahl->text())) {
        // A refusal while the panel is still open means the row was not good, for example "1" with
        // OPreihe chosen, and the player is told. In any other state the click is dropped without
        // a message.
        if (m_regeln.zustand() == MemoryZustand::Einstellen)
            reiheAbgelehnt();
        return;
    }
    if (m_regeln.ausReihe())
        shared().einmaleinsReihe = m_regeln.einmaleinsReihe();
    // Closing the panel locks the box as well, for a row that was confirmed with OK and not with
    // Enter.
    TB_Reihenzahl->setReadOnly(true);
    zeige();
}

void mathememory::einstellungenZuruecksetzen()
{
    // The choices reach the rules through the toggled handlers. A button that is already on sends
    // nothing, but its value was passed on when it was switched on. The text in the row box is
    // left as it is.
    OP1spieler->setChecked(true);
    OPmulti->setChecked(true);
    OPgemischt->setChecked(true);
    TB_Reihenzahl->setReadOnly(true);
}

// --- a game ----------------------------------------------------------------------------------

void mathememory::btnStart_Click()
{
    // Checked before any question is asked, so that a start the rules don't allow neither asks for
    // names nor overwrites the shared one.
    if (!m_regeln.frei(MemoryKnopf::Start) || m_regeln.zustand() != MemoryZustand::Bereit)
        return;
    // The names are asked at every start.
    Platform& platform = shared().platform();
    QString name1;
    QString name2;
    if (m_regeln.zweiSpieler()) {
        name1 = platform.inputBox(this, QStringLiteral("Spieler 1, bitte gib deinen Namen ein:"),
                                  QStringLiteral("SPIELER 1"));
        shared().spielerName = name1;
        name2 = platform.inputBox(this, QStringLiteral("Spieler 2, bitte gib deinen Namen ein:"),
                                  QStringLiteral("SPIELER 2"));
        // The shared data holds a single name, so the second player's replaces the first. Both
        // names live on in the rules through starte(), and trageErgebnisseEin() puts each one back
        // when its score is entered.
        shared().spielerName = name2;
    } else {
        // In a game of one the name is asked by the shared code and read back from spielerName.
        shared().frageName(this);
        name1 = shared().spielerName;
    }
    // The game is dealt only after all names are known, as starte() takes both. In a game of one
    // name2 is still empty.
    m_regeln.starte(name1, name2);
    zeige();
}

void mathememory::karteGedrueckt(int k)
{
    QString datei;
    // A card that doesn't take the click changes nothing, so there is no sound and nothing to
    // redraw.
    if (!m_regeln.druecke(k, &datei))
        return;
    sound(datei);
    zeige();
}

void mathememory::karteLosgelassen(int k)
{
    // Press and release reach the rules separately, and each is followed by zeige(). That is how
    // the card is seen pressed before it turns face up.
    if (m_regeln.loslassen(k))
        zeige();
}

void mathememory::btnPassen_Click()
{
    // The claim has to be made before the state is read, since it is this call that can find the
    // last pair.
    sound(m_regeln.treffer());
    if (m_regeln.zustand() == MemoryZustand::Gewonnen)
        trageErgebnisseEin();
    zeige();
}

void mathememory::btnPassenNicht_Click()
{
    sound(m_regeln.daneben());
    zeige();
}

void mathememory::btnAufdecken_Click()
{
    sound(m_regeln.aufdecken());
    // The rules may turn the look down, and then the state is not Aufdecken and no timer may run.
    // If it is granted, the cards stay up for 3500 ms until Timer1_Timer().
    if (m_regeln.zustand() == MemoryZustand::Aufdecken)
        Timer1->start(memoryAufdeckDauer);
    zeige();
}

void mathememory::Timer1_Timer()
{
    Timer1->stop();
    // This ends the look in the rules; the redraw that follows shows the cards as the rules now
    // have them.
    m_regeln.aufdeckenVorbei();
    zeige();
}

void mathememory::trageErgebnisseEin()
{
    // enterHighscore() takes no arguments, so name and score are put into the shared data first,
    // one entry at a time. After a game of two the shared data keeps the values of the last entry.
    for (const auto& [name, punkte] : m_regeln.highscoreEintraege()) {
        shared().spielerName = name;
        shared().punkte = punkte;
        enterHighscore();
    }
}

void mathememory::btnNeu_Click()
{
    // The rules are reset first, then the radio buttons are brought in line with them, and only
    // then is the window redrawn.
    m_regeln.neu();
    einstellungenZuruecksetzen();
    zeige();
}

void mathememory::endGame()
{
    // the players' names go with the window; the look at all cards ends
    Timer1->stop();
    // The timer is stopped before this call so that no tick reaches the rules once the game has
    // ended.
    GameWindow::endGame();
}

void mathememory::closeBoxPressed()
{
    // like ENDE, which waits while the settings panel is open
    if (btnEnde->isEnabled())
        GameWindow::closeBoxPressed();
}

void mathememory::sound(const QString& datei)
{
    // The rules give an empty name when a step has no sound, so callers can pass their result on
    // unchecked.
    if (!datei.isEmpty())
        shared().spieleSound(datei);
}

// --- showing the rules' state ---------------------------------------------------------------------

void mathememory::zeige()
{
    // The window is redrawn in full from the rules and decides nothing itself, so calling this
    // once too often does no harm. A step that changes the rules has to end with this call, or the
    // window keeps showing the old state.
    labelInfo->setText(m_regeln.info());

    btnStart->setEnabled(m_regeln.frei(MemoryKnopf::Start));
    btnEinstellungen->setEnabled(m_regeln.frei(MemoryKnopf::Einstellen));
    btnNeu->setEnabled(m_regeln.frei(MemoryKnopf::Neu));
    btnPassen->setEnabled(m_regeln.frei(MemoryKnopf::Treffer));
    btnPassenNicht->setEnabled(m_regeln.frei(MemoryKnopf::Daneben));
    btnAufdecken->setEnabled(m_regeln.frei(MemoryKnopf::Aufdecken));
    btnEnde->setEnabled(m_regeln.frei(MemoryKnopf::Ende));
    // Two conditions must hold: the rules allow the button, and soundKarteDa is exactly -1. Other
    // values, 0 and 1 included, keep it disabled.
    btnSound->setEnabled(m_regeln.frei(MemoryKnopf::Sound) && shared().soundKarteDa == -1);

    const bool einstellen = m_regeln.zustand() == MemoryZustand::Einstellen;
    // isVisibleTo() tells whether the panel would show once the window does. isVisible() would be
    // false for every child during the first call from the constructor, when the window is not yet
    // on the screen.
    if (RahmenEinstellungen->isVisibleTo(this) != einstellen) {
        RahmenEinstellungen->setVisible(einstellen);
        if (einstellen)
            RahmenEinstellungen->raise();
    }

    // One font serves all cards, in size 9 or 12 as the rules choose. It is set again on each pass
    // because a new game can change it.
    QFont schrift = msSansSerif(m_regeln.kartenSchrift(), true);
    for (int i = 0; i < memoryKarten; ++i) {
        const KartenBild b = m_regeln.bild(i);
        container[i]->setVisible(b != KartenBild::Weg);
        container[i]->setEnabled(m_regeln.karteFrei(i));
        // Each KartenBild has its case. For Weg the old pixmap may stay, since the card was hidden
        // just above.
        switch (b) {
        case KartenBild::Rueckseite:
            container[i]->setPixmap(m_rueckseite);
            break;
        case KartenBild::Gedrueckt:
            container[i]->setPixmap(m_gedrueckt);
            break;
        case KartenBild::Vorderseite:
            container[i]->setPixmap(m_vorderseite);
            break;
        case KartenBild::Weg:
            break;
        }
        karte[i]->setFont(schrift);
        // The text is set for face-down cards too; whether it can be seen depends only on the next
        // line.
        karte[i]->setText(m_regeln.text(i));
        karte[i]->setVisible(m_regeln.textSichtbar(i));
    }

    zeigeName(labelName1, 1);
    zeigeName(labelName2, 2);
    labelPunkte1->setText(m_regeln.punkteAnzeige(1));
    labelPunkte2->setText(m_regeln.punkteAnzeige(2));
    rahmen1->setVisible(m_regeln.rahmenSichtbar(1));
    rahmen2->setVisible(m_regeln.rahmenSichtbar(2));

    // bild() reads and scales the file each time, so the host is loaded only when his picture
    // changes. The name is noted before loading, so a file that can't be read is not tried again
    // at every step.
    if (m_cowboyGezeigt != m_regeln.cowboyBild()) {
        m_cowboyGezeigt = m_regeln.cowboyBild();
        // contentsRect() leaves out the sunken frame, so the picture fills the area inside it.
        cowboy->setPixmap(bild(m_cowboyGezeigt, cowboy->contentsRect().size()));
    }
}
