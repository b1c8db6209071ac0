// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "Tresor.h"

#include "ActivityCatalogue.h"
#include "ClickLabel.h"
#include "Look.h"
#include "Navigator.h"
#include "SafeCaller.h"
#include "Platform.h"
#include "Shared.h"
#include "Ui.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

// --- layout (twips) --------------------------------------------------------
constexpr int linksX = 150;           // left column: name, safe, combination, buttons
constexpr int linksBreite = 3000;
constexpr int paletteX = 3345;
constexpr int paletteGroesse = 690;
constexpr int panelX = 4230;          // SSPanel2 with the two grids
constexpr int panelY = 660;
constexpr int panelBreite = 5100;
constexpr int panelHoehe = 5310;
constexpr int zellenGroesse = 540;    // a guess cell
constexpr int zellenAbstand = 90;
// Cell size plus gap: 540 + 90.
constexpr int zeilenSchritt = 630;
constexpr int gitterX = 420;          // inside SSPanel2
constexpr int gitterY = 150;
constexpr int antwortGroesse = 300;   // an answer box
constexpr int antwortAbstand = 60;
// The answer boxes start to the right of the four guess cells: 420 + 2160 + 270 + 420 = 3270 twips
// inside SSPanel2.
constexpr int antwortX = gitterX + 4 * zellenGroesse + 3 * zellenAbstand + 420;
constexpr int vorgabeBreite = 435;    // the combination and its covers
constexpr int vorgabeHoehe = 540;
constexpr int vorgabeAbstand = 180;
constexpr int vorgabeY = 3000;

// The covers open by one twip a step until they are less than 10 twips high;
// a tick of TimerDeckel does one pixel's worth of steps.
constexpr int deckelSchritteJeTick = twipsPerPixel;
// At 20 ms a tick the covers move about fifty pixels a second.
constexpr int deckelTickMs = 20;

// --- colours -----------------------------------------------------------------
const QColor fensterFarbe(0xFF, 0xE7, 0xA8);     // warm sand
const QColor panelFarbe(0x4F, 0x74, 0xA8);       // steel blue of the safe door
const QColor antwortFarbe(0x35, 0x50, 0x7A);
const QColor paletteFarbe(0xFF, 0xFF, 0xF0);
// Grey marks a row that has not been reached yet; zeigeZustand turns a row white when its turn
// comes.
const QColor knopfFlaeche(0xD4, 0xD0, 0xC8);    // button face of an empty cell
const QColor vorgabeFarbe(0xFF, 0xFF, 0x80);
const QColor anzeigeGruen(0x00, 0xE0, 0x30);

// Every picture box carries the name of the drawing it shows.
constexpr const char* bildEigenschaft = "bild";

void setzeAnzeigeStil(QLabel* l)
{
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setLineWidth(2);
    l->setAlignment(Qt::AlignCenter);
    l->setFont(uiFont(FontFamily::courierNew, 15, true));
    setBackground(l, QColor(0x10, 0x18, 0x10));
    setForeground(l, anzeigeGruen);
}

} // namespace

QString Tresor::tierBild(int symbol)
{
    static const char* const namen[] = {"tier_dino", "tier_ente", "tier_hase",
                                        "tier_biber", "tier_kroko", "tier_snake"};
    // Symbols count from 1. For 0, meaning no symbol, or any other number outside the range the
    // name is empty, and setzeBild then clears the box.
    if (symbol < 1 || symbol > tresorSymbole)
        return QString();
    return QString::fromLatin1(namen[symbol - 1]);
}

Tresor::Tresor(Shared& shared, QWidget* parent)
    : GameWindow(shared, QStringLiteral("tresor"), parent)
{
    setupFixedWindow(this, QStringLiteral("Tresor"), QStringLiteral("Knacke den Tresor!"), 9480,
                     6705, WindowFrame::FixedDialogNoClose);
    setBackground(this, fensterFarbe);
    setFont(msSansSerif(8.25, true));

    LblName = makePanel3D(this, QStringLiteral("LblName"), QString(),
                          twRect(linksX, 150, linksBreite, 420));
    LblName->setFont(msSansSerif(12, true));
    setBackground(LblName, QColor(0xFF, 0xC8, 0x40));
    setForeground(LblName, QColor(0x60, 0x20, 0x00));

    Picture1 = makeLabel(this, QStringLiteral("Picture1"), QString(),
                         twRect(linksX, 660, linksBreite, 2220));
    Picture1->setAlignment(Qt::AlignCenter);
    setzeBild(Picture1, QStringLiteral("tresor"));

    // The combination under its covers, on a dark lock plate.
    const int vorgabeGesamt = 4 * vorgabeBreite + 3 * vorgabeAbstand;
    // Centres the four places in the left column: they take 4 * 435 + 3 * 180 = 2280 twips, so the
    // first starts at 150 + 720 / 2 = 510.
    const int vorgabeX = linksX + (linksBreite - vorgabeGesamt) / 2;
    // Created before the combination labels, because later siblings lie on top in Qt. Built after
    // them, the plate would hide them.
    auto* schloss = new QFrame(this);
    schloss->setGeometry(twRect(vorgabeX - 120, vorgabeY - 90, vorgabeGesamt + 240, vorgabeHoehe + 180));
    schloss->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    schloss->setLineWidth(2);
    setBackground(schloss, QColor(0x50, 0x50, 0x58));
    for (int i = 0; i < tresorStellen; ++i) {
        const QRect r = twRect(vorgabeX + i * (vorgabeBreite + vorgabeAbstand), vorgabeY,
                               vorgabeBreite, vorgabeHoehe);
        Vorgabe[i] = makeLabel(this, arrayName(QStringLiteral("Vorgabe"), i + 1), QString(), r);
        Vorgabe[i]->setAlignment(Qt::AlignCenter);
        setBackground(Vorgabe[i], vorgabeFarbe);
        // The cover takes the same rectangle as its combination label and is created after it, so
        // it hides the picture completely while closed.
        black[i] = makeLabel(this, arrayName(QStringLiteral("black"), i + 1), QString(), r);
        setBackground(black[i], Qt::black);
    }

    cmdZeigen = makeButton(this, QStringLiteral("cmdZeigen"), QStringLiteral("ZEIGEN"),
                           twRect(linksX + 450, 3720, linksBreite - 900, 450));

    Zeitanzeige = makeLabel(this, QStringLiteral("Zeitanzeige"), QString(),
                            twRect(linksX, 4350, 1440, 510));
    setzeAnzeigeStil(Zeitanzeige);
    LblPunkte = makeLabel(this, QStringLiteral("LblPunkte"), QString(),
                          twRect(linksX + linksBreite - 1440, 4350, 1440, 510));
    setzeAnzeigeStil(LblPunkte);

    cmdStart = makeButton(this, QStringLiteral("cmdStart"), QStringLiteral("Start"),
                          twRect(linksX, 5130, 1440, 450));
    cmdEinstellungen = makeButton(this, QStringLiteral("cmdEinstellungen"),
                                  QStringLiteral("Einstellungen"),
                                  twRect(linksX + linksBreite - 1440, 5130, 1440, 450));
    cmdHilfe = makeButton(this, QStringLiteral("cmdHilfe"), QStringLiteral("Hilfe"),
                          twRect(linksX, 5760, 1440, 450));
    cmdBeenden = makeButton(this, QStringLiteral("cmdBeenden"), QStringLiteral("Beenden"),
                            twRect(linksX + linksBreite - 1440, 5760, 1440, 450));

    // The settings, over the safe's picture while they are open.
    FrameEinstellungen = new QGroupBox(QStringLiteral("Jede Zahl kann ..."), this);
    FrameEinstellungen->setObjectName(QStringLiteral("FrameEinstellungen"));
    // The same rectangle as Picture1, so the open settings cover the safe's picture exactly.
    FrameEinstellungen->setGeometry(twRect(linksX, 660, linksBreite, 2220));
    FrameEinstellungen->setFont(msSansSerif(9.75, true));
    setBackground(FrameEinstellungen, QColor(0xFF, 0xF6, 0xD8));
    // The rules name the object, so that they style this frame only and are not inherited by the
    // option buttons and the OK button inside it.
    FrameEinstellungen->setStyleSheet(QStringLiteral(
        "QGroupBox#FrameEinstellungen { border: 2px groove #b08040; border-radius: 4px;"
        " background: #fff6d8; }"
        "QGroupBox#FrameEinstellungen::title { subcontrol-origin: padding;"
        " subcontrol-position: top left; left: 10px; top: 6px; color: #d00000; }"));
    Option1 = new QRadioButton(QStringLiteral("...nur einmal vorkommen"), FrameEinstellungen);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option1->setGeometry(twRect(240, 480, 2640, 360));
    Option2 = new QRadioButton(QStringLiteral("...mehrmals vorkommen"), FrameEinstellungen);
    Option2->setObjectName(QStringLiteral("Option2"));
    Option2->setGeometry(twRect(240, 960, 2640, 360));
    // setChecked emits no clicked(), so m_spiel does not hear of this choice. The preselected
    // option has to agree with the setting TresorSpiel starts with.
    Option2->setChecked(true);
    cmdOK = makeButton(FrameEinstellungen, QStringLiteral("cmdOK"), QStringLiteral("OK"),
                       twRect(900, 1560, 1200, 420));
    FrameEinstellungen->hide();

    Headline = makePanel3D(this, QStringLiteral("Headline"), QString(),
                           twRect(panelX, 150, panelBreite, 420));
    Headline->setFont(msSansSerif(12, true));
    setBackground(Headline, QColor(0xFF, 0xF8, 0xC0));
    setForeground(Headline, QColor(0x00, 0x30, 0x90));

    SSPanel2 = makePanel3D(this, QStringLiteral("SSPanel2"), QString(),
                           twRect(panelX, panelY, panelBreite, panelHoehe));
    setBackground(SSPanel2, panelFarbe);

    cmdVergleichen = makeButton(this, QStringLiteral("cmdVergleichen"),
                                QStringLiteral("VERGLEICHEN"),
                                twRect(panelX + gitterX - 60, 6060, 4 * zellenGroesse + 3 * zellenAbstand + 120, 480));
    cmdVergleichen->setFont(msSansSerif(9.75, true));
    cmdZeigen->setFont(msSansSerif(9.75, true));

    bauePalette();
    // Needs SSPanel2, the parent of every cell and answer box, so it has to run after the panel is
    // made.
    baueGitter();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    TimerDeckel = new QTimer(this);
    TimerDeckel->setObjectName(QStringLiteral("TimerDeckel"));
    TimerDeckel->setInterval(deckelTickMs);

    connect(Timer1, &QTimer::timeout, this, &Tresor::Timer1_Timer);
    connect(TimerDeckel, &QTimer::timeout, this, &Tresor::deckelSchritt);
    connect(cmdStart, &QPushButton::clicked, this, &Tresor::cmdStart_Click);
    connect(cmdEinstellungen, &QPushButton::clicked, this, &Tresor::cmdEinstellungen_Click);
    connect(cmdOK, &QPushButton::clicked, this, &Tresor::cmdOK_Click);
    connect(cmdVergleichen, &QPushButton::clicked, this, &Tresor::cmdVergleichen_Click);
    connect(cmdZeigen, &QPushButton::clicked, this, &Tresor::cmdZeigen_Click);
    connect(cmdHilfe, &QPushButton::clicked, this, &Tresor::cmdHilfe_Click);
    connect(cmdBeenden, &QPushButton::clicked, this, &Tresor::cmdBeenden_Click);
    // The choice goes into m_spiel at the click, not on OK; cmdOK only closes the frame.
    connect(Option1, &QRadioButton::clicked, this, [this] { m_spiel.setzeWiederholungen(false); });
    connect(Option2, &QRadioButton::clicked, this, [this] { m_spiel.setzeWiederholungen(true); });

    // --- load -------------------------------------------------------------
    usePlayerDisplay(LblName);
    useScoreDisplay(LblPunkte);
    // the safe keeps the caller's key: it tells where "Beenden" leads
    loadStep(ModuleKey::Keep);
    // The caller's highscore file is remembered before the safe puts its own in its place.
    // verlassen hands it back; without that the caller would go on with the safe's file.
    m_hscDateiDesAufrufers = shared.hscDatei;
    shared.hscDatei = ActivityCatalogue::highscoreFile(activityKey());
    // First display of the rules' state: button states, headline and covers all come from m_spiel
    // and are not set by hand above.
    zeigeZustand();
    zeigeDeckel();
}

Tresor::~Tresor()
{
    // As children of the window the timers are deleted only after m_spiel and the other members
    // are gone, so they are stopped first.
    Timer1->stop();
    TimerDeckel->stop();
}

void Tresor::bauePalette()
{
    // Addresses of the member pointers, so that the loop can fill them by index. This list, the
    // two name lists and the pictures in tierBild have to keep the same order, since the index
    // alone links them.
    const std::array<ClickLabel**, tresorSymbole> tiere = {&Dino, &Ente, &Hase, &Biber, &Kroko, &Snake};
    const char* const namen[] = {"Dino", "Ente", "Hase", "Biber", "Kroko", "Snake"};
    const char* const gesprochen[] = {"Dino", "Ente", "Hase", "Biber", "Krokodil", "Schlange"};
    // Spreads the animals evenly over the height of the panel. With six of them a step is 5310 / 6
    // = 885 twips, and each picture of 690 sits 97 twips below the top of its step.
    const int schritt = panelHoehe / tresorSymbole;
    for (int k = 0; k < tresorSymbole; ++k) {
        auto* tier = new ClickLabel(this);
        tier->setObjectName(QString::fromLatin1(namen[k]));
        tier->setAccessibleName(QString::fromLatin1(gesprochen[k]));
        tier->setGeometry(twRect(paletteX, panelY + (schritt - paletteGroesse) / 2 + k * schritt,
                                 paletteGroesse, paletteGroesse));
        tier->setFrameStyle(QFrame::Panel | QFrame::Raised);
        tier->setLineWidth(2);
        tier->setAlignment(Qt::AlignCenter);
        setBackground(tier, paletteFarbe);
        setzeBild(tier, tierBild(k + 1));
        *tiere[k] = tier;
        // k counts from 0, symbols from 1, because 0 stands for nothing chosen.
        connect(tier, &ClickLabel::clicked, this, [this, k] { m_spiel.waehleSymbol(k + 1); });
    }
}

void Tresor::baueGitter()
{
    for (int r = 1; r <= tresorZeilen; ++r) {
        // Row 1 lies at the bottom and the last row at the top, at gitterY, so the guesses climb
        // upwards.
        const int y = gitterY + (tresorZeilen - r) * zeilenSchritt;
        for (int i = 1; i <= tresorStellen; ++i) {
            const QRect zelle = twRect(gitterX + (i - 1) * (zellenGroesse + zellenAbstand), y,
                                       zellenGroesse, zellenGroesse);
            QLabel* v = makeLabel(SSPanel2, arrayName(QStringLiteral("V%1").arg(r), i), QString(), zelle);
            v->setAlignment(Qt::AlignCenter);
            v->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            v->setLineWidth(1);
            setBackground(v, knopfFlaeche);
            V[r - 1][i - 1] = v;

            // Lies exactly over the cell and takes its clicks, while the picture itself is shown
            // by V below. It stays hidden until zeigeZustand makes its row the current one.
            auto* klick = new ClickLabel(SSPanel2);
            klick->setObjectName(arrayName(QStringLiteral("lblV%1").arg(r), i));
            klick->setGeometry(zelle);
            klick->setAccessibleName(QStringLiteral("Versuch %1, Feld %2").arg(r).arg(i));
            klick->hide();
            lblV[r - 1][i - 1] = klick;
            // Row and field are passed on counting from 1; the arrays V, lblV and K count from 0.
            connect(klick, &ClickLabel::clicked, this, [this, r, i] { zelleGeklickt(r, i); });

            // Centres the smaller answer box on its row: (540 - 300) / 2 = 120 twips below the top
            // of the cell.
            const int ay = y + (zellenGroesse - antwortGroesse) / 2;
            QLabel* k = makeLabel(SSPanel2, arrayName(QStringLiteral("K%1").arg(r), i), QString(),
                                  twRect(antwortX + (i - 1) * (antwortGroesse + antwortAbstand), ay,
                                         antwortGroesse, antwortGroesse));
            k->setAlignment(Qt::AlignCenter);
            k->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            k->setLineWidth(1);
            setBackground(k, antwortFarbe);
            K[r - 1][i - 1] = k;
        }
    }
    richtig = makeLabel(SSPanel2, QStringLiteral("richtig"), QString(),
                        twRect(antwortX, gitterY, antwortGroesse, antwortGroesse));
    falscherOrt = makeLabel(SSPanel2, QStringLiteral("falscherOrt"), QString(),
                            twRect(antwortX + antwortGroesse + antwortAbstand, gitterY,
                                   antwortGroesse, antwortGroesse));
    setzeBild(richtig, QStringLiteral("mark_richtig"));
    setzeBild(falscherOrt, QStringLiteral("mark_falscherort"));
    richtig->hide();
    falscherOrt->hide();
}

void Tresor::setzeBild(QLabel* box, const QString& name)
{
    // The name is kept as a property because the pixmap itself does not tell which drawing it is.
    // An empty name is stored too, so a cleared box can be recognised.
    box->setProperty(bildEigenschaft, name);
    if (name.isEmpty()) {
        box->clear();
        return;
    }
    // The picture stays one pixel clear of the frame on each side: with a frame of 2 it is 6
    // pixels smaller than the box. Frame and size therefore have to be set before this call.
    const int rand = box->frameWidth() + 1;
    box->setPixmap(picture(name, box->size() - QSize(2 * rand, 2 * rand)));
}

void Tresor::zeigeDeckel()
{
    for (int i = 0; i < tresorStellen; ++i) {
        // Position and width come from the combination label and only the height changes, so the
        // cover's lower edge moves up and uncovers the picture from below.
        QRect r = Vorgabe[i]->geometry();
        // The height is kept in twips and cut down to whole pixels here. Less than one pixel
        // becomes 0, and the cover is then hidden.
        r.setHeight(m_spiel.deckelHoehe() / twipsPerPixel);
        black[i]->setGeometry(r);
        black[i]->setVisible(r.height() > 0);
        black[i]->raise();
    }
}

void Tresor::zeigeZustand()
{
    using Knopf = TresorSpiel::Knopf;
    // The buttons follow frei() alone. Whoever changes the state of m_spiel has to call
    // zeigeZustand afterwards, or the window keeps showing the old state.
    cmdStart->setEnabled(m_spiel.frei(Knopf::Start));
    cmdEinstellungen->setEnabled(m_spiel.frei(Knopf::Einstellungen));
    cmdVergleichen->setEnabled(m_spiel.frei(Knopf::Vergleichen));
    cmdZeigen->setEnabled(m_spiel.frei(Knopf::Zeigen));
    FrameEinstellungen->setVisible(m_spiel.einstellungenOffen());
    if (m_spiel.einstellungenOffen())
        FrameEinstellungen->raise();
    Headline->setText(m_spiel.ueberschrift());
    // the click labels of the current row take the clicks during a game
    const bool imSpiel = m_spiel.zustand() == TresorSpiel::Zustand::Spiel;
    for (int r = 1; r <= tresorZeilen; ++r) {
        const bool aktiv = imSpiel && r == m_spiel.aktuelleZeile();
        for (int i = 0; i < tresorStellen; ++i) {
            ClickLabel* klick = lblV[r - 1][i];
            // isHidden and not isVisible, because isVisible is also false as long as the window
            // itself is not on the screen. The row is thus prepared once, when it becomes the
            // current one.
            if (aktiv && klick->isHidden()) {
                klick->show();
                klick->raise();
                setBackground(V[r - 1][i], Qt::white);
            } else if (!aktiv) {
                // Only the click label goes. The cell keeps its white ground and its picture, so
                // earlier guesses stay readable.
                klick->hide();
            }
        }
    }
}

// --- settings ------------------------------------------------------------------

void Tresor::cmdEinstellungen_Click()
{
    m_spiel.einstellungenOeffnen();
    zeigeZustand();
}

void Tresor::cmdOK_Click()
{
    m_spiel.einstellungenSchliessen();
    zeigeZustand();
}

// --- start -------------------------------------------------------------------------

void Tresor::cmdStart_Click()
{
    if (!m_spiel.frei(TresorSpiel::Knopf::Start))
        return;
    // Starting a timer that already runs restarts it, so a new game never gets a second clock.
    Timer1->start(1000);
    askNameIfUnknown();
    neuesSpiel();
}

void Tresor::neuesSpiel()
{
    // The score is shared with the other activities through shared(), so it is set to zero for the
    // safe's own game.
    shared().punkte = 0;
    LblPunkte->clear();
    // An opening still under way from the last game would otherwise go on lifting the covers of
    // the new one.
    TimerDeckel->stop();
    for (int r = 0; r < tresorZeilen; ++r) {
        for (int i = 0; i < tresorStellen; ++i) {
            setzeBild(V[r][i], QString());
            setBackground(V[r][i], knopfFlaeche);
            setzeBild(K[r][i], QString());
        }
    }
    // Has to come before the pictures are set, because it makes the combination they are read
    // from.
    m_spiel.starte(shared().platform());
    for (int i = 0; i < tresorStellen; ++i)
        setzeBild(Vorgabe[i], tierBild(m_spiel.kombination()[i]));
    // The pictures are already in place here, but Qt repaints only after this handler returns,
    // when the covers have been brought to the height m_spiel gives.
    zeigeDeckel();
    zeigeZustand();
}

// --- play ------------------------------------------------------------------------------

void Tresor::zelleGeklickt(int zeile, int index)
{
    // The rules decide whether the cell takes a symbol. If they refuse, there is neither sound nor
    // picture.
    if (!m_spiel.setzeZelle(zeile, index))
        return;
    shared().platform().beep();
    // Without a chosen animal the click only beeps and the cell keeps what it shows.
    if (m_spiel.gewaehltesSymbol() != 0)
        setzeBild(V[zeile - 1][index - 1], tierBild(m_spiel.gewaehltesSymbol()));
}

void Tresor::cmdVergleichen_Click()
{
    using Ergebnis = TresorSpiel::Ergebnis;
    const TresorSpiel::Auswertung a = m_spiel.vergleiche();
    if (a.ergebnis == Ergebnis::KeinSpiel)
        return;
    // An incomplete row is only reported: no marks are set, the clock runs on and the child can
    // fill the gaps.
    if (a.ergebnis == Ergebnis::Unvollstaendig) {
        shared().platform().messageBox(this, QStringLiteral("Es sind nicht alle Felder besetzt."),
                                       QStringLiteral("Achtung!"), MsgButtons::Ok, MsgIcon::None);
        return;
    }

    // k runs on through both loops, so the marks fill the answer boxes from the left, first those
    // for the right place, then those for the wrong one. One right and two misplaced fill boxes 1
    // to 3 and leave the fourth empty; a mark's position does not say which cell it belongs to.
    int k = 0;
    for (int n = 0; n < a.bewertung.richtig; ++n)
        setzeBild(K[a.zeile - 1][k++], QStringLiteral("mark_richtig"));
    for (int n = 0; n < a.bewertung.falscherOrt; ++n)
        setzeBild(K[a.zeile - 1][k++], QStringLiteral("mark_falscherort"));
    // Every result but Weiter ends the game here, so the clock stops whether the safe was cracked
    // or not.
    if (a.ergebnis != Ergebnis::Weiter)
        Timer1->stop();
    zeigeZustand();
    shared().spieleSound(a.sound);
    if (a.ergebnis == Ergebnis::Geknackt) {
        // The score is handed to shared() first, ahead of its display and the highscore entry. A
        // game that ends without cracking the safe skips all three.
        shared().punkte = a.punkte;
        showScore();
        enterHighscore();
    }
}

void Tresor::Timer1_Timer()
{
    // The seconds are counted in m_spiel; the window only passes on the tick and shows the result.
    m_spiel.tick();
    Zeitanzeige->setText(tresorZeitText(m_spiel.sekunden()));
}

// --- revealing -----------------------------------------------------------------------

void Tresor::cmdZeigen_Click()
{
    if (!m_spiel.frei(TresorSpiel::Knopf::Zeigen))
        return;
    // The buttons are redrawn before the covers start to move, so they already match the new state
    // during the opening.
    m_spiel.zeigen();
    zeigeZustand();
    TimerDeckel->start();
}

void Tresor::deckelSchritt()
{
    // Called by TimerDeckel. Each tick lets m_spiel do several small steps and draws the covers
    // once, until deckelOffen() reports the end and the timer is stopped.
    m_spiel.oeffneDeckel(deckelSchritteJeTick);
    zeigeDeckel();
    if (m_spiel.deckelOffen()) {
        TimerDeckel->stop();
        for (QLabel* v : Vorgabe)
            v->setVisible(true);
    }
}

void Tresor::deckelOeffnen()
{
    // Opens the covers at once instead of tick by tick. The following deckelSchritt draws the
    // result and does the closing work of a normal opening.
    m_spiel.oeffneDeckel(TresorSpiel::deckelVoll);
    deckelSchritt();
    TimerDeckel->stop();
}

// --- help and leaving --------------------------------------------------------------

void Tresor::cmdHilfe_Click()
{
    // the safe's own help text; the caller's key comes back afterwards
    openHelp(activityKey());
}

void Tresor::cmdBeenden_Click()
{
    verlassen();
}

void Tresor::closeBoxPressed()
{
    // Closing the window takes the same way as Beenden, so the caller gets its state back in both
    // cases.
    verlassen();
}

void Tresor::verlassen()
{
    // Lets the way back to the caller run only once, even if closing the window leads here again.
    if (m_beendet)
        return;
    m_beendet = true;
    Timer1->stop();
    TimerDeckel->stop();
    endHelp();   // the help closes with the safe; the caller's key comes back first
    shared().hscDatei = m_hscDateiDesAufrufers;
    // Has to be read before returnToCaller, which may make another window the current one.
    const bool eigenesFenster = shared().navigator().current() == this;
    SafeCaller::returnToCaller(shared());
    // The navigator replaces its current window itself; a safe opened any
    // other way closes on its own.
    if (!eigenesFenster) {
        allowClose();
        close();
    }
}
