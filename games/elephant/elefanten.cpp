// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "elefanten.h"

#include "ApfelKaestchen.h"
#include "Look.h"
#include "Shared.h"
#include "Ui.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace {

// The window's layout in twips. The summands stand under their elephants:
// both rows have a pitch of 1320 twips.
constexpr double fensterBreite = 9435;
constexpr double fensterHoehe = 6675;
constexpr double abstandElefanten = 1320;
constexpr double elefantLinks = 480;
constexpr double elefantOben = 840;
constexpr double elefantBreite = 1260;
constexpr double elefantHoehe = 1050;
constexpr double trogOben = 1920;
constexpr double trogHoehe = 840;   // the trough drawing is 120 x 80
// Centres each summand under its elephant: 840 + 540 / 2 and 480 + 1260 / 2 are both 1110.
constexpr double plusLinks = 840;
constexpr double plusOben = 2880;
constexpr double plusBreite = 540;
constexpr double plusHoehe = 480;
constexpr double zeichenOben = 2850;
constexpr double zeichenHoehe = 540;
// Counted from the left edge of the last summand box, which is 540 wide, so a gap of 180 remains.
constexpr double gleichNachSummand = 720;   // "=" after the last summand
constexpr double summeNachGleich = 600;     // the sum after "="
constexpr double malOben = 3600;
constexpr double malHoehe = 600;
constexpr double knopfOben = 4800;
constexpr double knopfHoehe = 1650;
constexpr double spielerSchrift = 10.5;   // pt of the player's name, at most


QString zahl(int n)
{
    return QString::number(n);
}

} // namespace

// The widgets are built first because the use... calls below take pointers that the build methods
// set. baueFenster has to be the first of them: it sets the window palette, from which
// baueRechenreihen derives the colours of the answer boxes.
elefanten::elefanten(Shared& shared, QWidget* parent)
    : GameWindow(shared, QStringLiteral("elefanten"), parent)
{
    baueFenster();
    baueElefanten();
    baueRechenreihen();
    baueKnoepfe();

    useSoundButton(btnSound, QStringLiteral("elefant_sound"), QStringLiteral("elefant_sound_aus"));
    useHelpButton(btnHilfe);
    useEndButton(btnEnde);
    usePlayerDisplay(labelSpielerName);
    useScoreDisplay(labelPunkte);

    loadStep();
    setzeLampe(false);
    // Each of these buttons waits for its moment: OK for a click on a box of the first elephant,
    // "weiter" for a solved task, the other two for the end of a round or for backFromSafe.
    SSCommand1->setEnabled(false);
    btnNextAufg->setEnabled(false);
    btnNext->setEnabled(false);
    btnNochEinmal->setEnabled(false);
}

// --- building the window -------------------------------------------------------

void elefanten::baueFenster()
{
    setupFixedWindow(this, QStringLiteral("elefanten"), QStringLiteral("ELEFANTEN FÜTTERN"),
                     fensterBreite, fensterHoehe, WindowFrame::FixedDialog);
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Colour::windowGrey);
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(msSansSerif(9.75, true));

    // Hidden sources of the pictures.
    const QSize lampe = twSize(540, 600);
    lighton = makePictureSource(this, QStringLiteral("lighton"), QStringLiteral("lampe_an"), lampe);
    lightoff = makePictureSource(this, QStringLiteral("lightoff"), QStringLiteral("lampe_aus"), lampe);
    ele = makePictureSource(this, QStringLiteral("ele"), QStringLiteral("elefant"),
                            twSize(elefantBreite, elefantHoehe));
    apfel = makePictureSource(this, QStringLiteral("apfel"), QStringLiteral("apfel"), twSize(300, 285));

    light = makeLabel(this, QStringLiteral("light"), QString(), twRect(120, 120, 540, 600));
    light->setAlignment(Qt::AlignCenter);

    labelInfo = makePanel3D(this, QStringLiteral("labelInfo"), QString(), twRect(720, 120, 7860, 600));
    labelInfo->setWordWrap(true);
    labelInfo->setMargin(2);
    labelInfo->setFont(msSansSerif(10, true));
    setBackground(labelInfo, Colour::infoLineYellow);
    setForeground(labelInfo, Colour::captionBlue);

    btnHilfe = makeButton(this, QStringLiteral("btnHilfe"), QStringLiteral("???"),
                          twRect(8700, 120, 615, 600));
    btnHilfe->setToolTip(QStringLiteral("Hilfe"));
    // a click on help leaves the keyboard in the answer box the child is at
    btnHilfe->setFocusPolicy(Qt::NoFocus);

    auto* linie = new QFrame(this);
    linie->setObjectName(QStringLiteral("Line1"));
    linie->setFrameShape(QFrame::HLine);
    linie->setFrameShadow(QFrame::Sunken);
    linie->setGeometry(twRect(120, 4635, 9195, 60));
}

// Creates the widgets for the largest task, six elephants with six boxes each, and hides them.
// neueAufgabe later shows as many as the task needs, so playing neither creates nor deletes
// elephants or boxes.
void elefanten::baueElefanten()
{
    for (int i = 0; i < elefantenMax; ++i) {
        const double links = elefantLinks + abstandElefanten * i;
        elefant[i] = makeLabel(this, arrayName(QStringLiteral("elefant"), i), QString(),
                               twRect(links, elefantOben, elefantBreite, elefantHoehe));
        elefant[i]->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        elefant[i]->hide();

        trog[i] = makeLabel(this, arrayName(QStringLiteral("trog"), i), QString(),
                            twRect(links, trogOben, elefantBreite, trogHoehe));
        trog[i]->setPixmap(picture(QStringLiteral("elefant_trog"), twSize(elefantBreite, trogHoehe)));
        trog[i]->hide();

        // The boxes lie on the six straw cells of the trough drawing.
        const double mass = elefantBreite / 120.0;
        const QString feld = QStringLiteral("karotte") + zahl(i + 1);
        for (int j = 0; j < elefantenMax; ++j) {
            auto* box = new ApfelKaestchen(this);
            box->setObjectName(arrayName(feld, j));
            // mass is the number of twips per unit of the drawing, 1260 / 120 = 10.5. Box 4 lies
            // in column 4 % 3 = 1 and row 4 / 3 = 1, so its corner is (8 + 36) * 10.5 = 462 twips
            // to the right of the trough's corner and (8 + 34) * 10.5 = 441 below it.
            box->setGeometry(twRect(links + (8 + 36 * (j % 3)) * mass,
                                    trogOben + (8 + 34 * (j / 3)) * mass, 32 * mass, 30 * mass));
            box->setToolTip(QStringLiteral("Ein Apfel für Elefant %1").arg(i + 1));
            box->hide();
            // The rules count elephants from 1, the arrays from 0. The lambda copies k and j,
            // because the loop variables no longer exist when a click arrives.
            const int k = i + 1;
            connect(box, &ApfelKaestchen::clicked, this, [this, k, j] { kaestchenKlick(k, j); });
            karotte[i][j] = box;
        }
    }

    SSCommand1 = makeButton(this, QStringLiteral("SSCommand1"), QStringLiteral("OK"),
                            twRect(8460, trogOben, 855, trogHoehe));
    SSCommand1->setFont(msSansSerif(13.5, true));
    connect(SSCommand1, &QPushButton::clicked, this, &elefanten::SSCommand1_Click);
}

void elefanten::baueRechenreihen()
{
    auto eingabe = [this](const QString& name, int maxLaenge, double pt, const QRect& r) {
        auto* box = new QLineEdit(this);
        box->setObjectName(name);
        box->setGeometry(r);
        // A length of 0 means that no limit is set here; handed on to setMaxLength it would give a
        // box that accepts no character.
        if (maxLaenge > 0)
            box->setMaxLength(maxLaenge);
        box->setFont(msSansSerif(pt, true));
        box->setAlignment(Qt::AlignCenter);
        box->setPalette(m_eingabePalette);
        // The window now sees the events of the box before the box does; this is how eventFilter
        // catches Enter.
        box->installEventFilter(this);
        box->hide();
        return box;
    };
    auto zeichen = [this](const QString& name, const QString& text, const QRect& r) {
        QLabel* l = makeLabel(this, name, text, r);
        l->setFont(msSansSerif(18, true));
        l->setAlignment(Qt::AlignCenter);
        setForeground(l, Colour::captionBlue);
        l->hide();
        return l;
    };

    // Must be filled before the first call of eingabe, which gives it to each box. It is kept as a
    // member because normalerHintergrund and roterHintergrund start from it later.
    m_eingabePalette = palette();
    m_eingabePalette.setColor(QPalette::Base, Qt::white);
    m_eingabePalette.setColor(QPalette::Text, Qt::black);

    for (int i = 0; i < elefantenMax; ++i) {
        const double links = plusLinks + abstandElefanten * i;
        plusAufg[i] = eingabe(arrayName(QStringLiteral("plusAufg"), i), 2, 13.5,
                              twRect(links, plusOben, plusBreite, plusHoehe));
        plusAufg[i]->setAccessibleName(QStringLiteral("Äpfel im %1. Trog").arg(i + 1));
        // There is one plus sign fewer than there are summands: six boxes have five signs between
        // them.
        if (i < elefantenMax - 1)
            plusZeichen[i] = zeichen(arrayName(QStringLiteral("plusZeichen"), i), QStringLiteral("+"),
                                     twRect(links + plusBreite + 60, zeichenOben, 660, zeichenHoehe));
    }
    // This position and that of the sum fit a single summand; zeigePlusaufgabe moves both behind
    // the last summand of the current task.
    istGleich = zeichen(QStringLiteral("istGleich"), QStringLiteral("="),
                        twRect(plusLinks + gleichNachSummand, zeichenOben, 480, zeichenHoehe));
    TextLsgPlus = eingabe(QStringLiteral("TextLsgPlus"), 3, 13.5,
                          twRect(plusLinks + gleichNachSummand + summeNachGleich, plusOben, 600, plusHoehe));

    TextLsgPlus->setAccessibleName(QStringLiteral("Äpfel zusammen"));
    faktor1 = eingabe(QStringLiteral("faktor1"), 0, 18, twRect(840, malOben, 660, malHoehe));
    faktor1->setAccessibleName(QStringLiteral("Erste Zahl der Malaufgabe"));
    zeichenMal = zeichen(QStringLiteral("zeichenMal"), QStringLiteral("*"), twRect(1560, malOben, 420, malHoehe));
    faktor2 = eingabe(QStringLiteral("faktor2"), 0, 18, twRect(2040, malOben, 660, malHoehe));
    faktor2->setAccessibleName(QStringLiteral("Zweite Zahl der Malaufgabe"));
    zeichenGleich = zeichen(QStringLiteral("zeichenGleich"), QStringLiteral("="), twRect(2760, malOben, 420, malHoehe));
    lsgMal = eingabe(QStringLiteral("lsgMal"), 0, 18, twRect(3240, malOben, 900, malHoehe));
    lsgMal->setAccessibleName(QStringLiteral("Ergebnis der Malaufgabe"));

    btnNextAufg = makePictureButton(this, QStringLiteral("btnNextAufg"), QStringLiteral("weiter"),
                                    QStringLiteral("elefant_weiter"), twRect(4440, 3420, 1260, 960));
    connect(btnNextAufg, &QToolButton::clicked, this, &elefanten::btnNextAufg_Click);

    bildZoo = makeLabel(this, QStringLiteral("bildZoo"), QString(), twRect(8100, 3420, 1140, 1140));
    bildZoo->setPixmap(picture(QStringLiteral("elefant_bild1"), twSize(1140, 1140)));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The timers are only created here, not started. The interval of 0 has no effect, since
    // start(animationsTakt) sets 1250 ms when an animation begins.
    Timer1->setInterval(0);
    connect(Timer1, &QTimer::timeout, this, &elefanten::Timer1_Timer);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(0);
    connect(Timer2, &QTimer::timeout, this, &elefanten::Timer2_Timer);
}

void elefanten::baueKnoepfe()
{
    // The player and score panels.
    auto tafel = [this](const char* name, const char* bild, double oben) {
        QLabel* l = makeLabel(this, QLatin1String(name), QString(), twRect(120, oben, 2520, 630));
        l->setPixmap(picture(QLatin1String(bild), twSize(2520, 630)));
        return l;
    };
    // The panel is the parent of the label, so the rectangle counts from the panel's corner: the
    // 165 of Label2 lies 120 + 165 = 285 twips from the window's left edge.
    auto aufTafel = [](QLabel* tafelBild, const char* name, const QString& text, const QRect& r,
                       double pt, Qt::Alignment ausrichtung) {
        QLabel* l = makeLabel(tafelBild, QLatin1String(name), text, r);
        l->setFont(msSansSerif(pt, true));
        l->setAlignment(ausrichtung | Qt::AlignVCenter);
        setForeground(l, Colour::captionBlue);
        return l;
    };
    Picture2 = tafel("Picture2", "panel_spieler", 4860);
    Label2 = aufTafel(Picture2, "Label2", QStringLiteral("Hier übt:"), twRect(165, 0, 960, 630), 8.25,
                      Qt::AlignLeft);
    labelSpielerName = aufTafel(Picture2, "labelSpielerName", QString(), twRect(1035, 0, 1200, 630),
                                spielerSchrift, Qt::AlignLeft);
    Picture1 = tafel("Picture1", "panel_punkte", 5760);
    Label1 = aufTafel(Picture1, "Label1", QStringLiteral("Punkte"), twRect(165, 0, 960, 630), 8.25,
                      Qt::AlignLeft);
    labelPunkte = aufTafel(Picture1, "labelPunkte", QString(), twRect(1080, 0, 1020, 630), 14,
                           Qt::AlignRight);

    // knopf points to the member that holds the button, so the loop below can store each new
    // button in its own member.
    struct Def {
        QToolButton** knopf;
        const char* name;
        QString text;
        const char* bild;
    };
    const Def defs[] = {
        {&btnStart, "btnStart", QStringLiteral("START"), "elefant_start"},
        {&btnNochEinmal, "btnNochEinmal", QStringLiteral("noch einmal"), "elefant_nocheinmal"},
        {&btnNext, "btnNext", QStringLiteral("Nächster"), "elefant_naechster"},
        {&btnEnde, "btnEnde", QStringLiteral("ENDE"), "elefant_ende"},
        {&btnSound, "btnSound", QStringLiteral("Sound ist an"), "elefant_sound"},
    };
    // The order of the table is the order on screen from left to right. The fifth button starts at
    // 2760 + 4 * 1320 = 8040 and ends at 9285, inside the window's width of 9435; a sixth would
    // not fit.
    double links = 2760;
    for (const Def& d : defs) {
        *d.knopf = makePictureButton(this, QLatin1String(d.name), d.text, QLatin1String(d.bild),
                                     twRect(links, knopfOben, 1245, knopfHoehe));
        (*d.knopf)->setFont(msSansSerif(8.25, true));
        links += 1320;
    }
    connect(btnStart, &QToolButton::clicked, this, &elefanten::btnStart_Click);
    connect(btnNochEinmal, &QToolButton::clicked, this, &elefanten::btnNochEinmal_Click);
    connect(btnNext, &QToolButton::clicked, this, &elefanten::btnNext_Click);
}

// --- buttons -------------------------------------------------------------------

void elefanten::btnStart_Click()
{
    askNameIfUnknown();
    // START is used once: further tasks come through "weiter", further rounds through "noch
    // einmal" and "Nächster".
    btnStart->setEnabled(false);
    neueAufgabe();
}

void elefanten::btnNextAufg_Click()
{
    btnNextAufg->setEnabled(false);
    // Has to come before neueAufgabe, which shows widgets but hides none. Going from five
    // elephants to three would otherwise leave two standing, and apples left in the boxes would
    // not match the counts that start again at 0.
    raeumeAuf();
    neueAufgabe();
}

void elefanten::btnNochEinmal_Click()
{
    neueRunde(false);
}

// Both end buttons come here and differ only in whether a new player is asked for. The screen, the
// task counter and the score are reset before the first task of the round is drawn.
void elefanten::neueRunde(bool naechsterSpieler)
{
    btnNextAufg->setEnabled(false);
    btnNochEinmal->setEnabled(false);
    btnNext->setEnabled(false);
    raeumeAuf();
    // Only sets the counters back; the stage changes with neueAufgabe at the end of this method.
    m_spiel.neueRunde();
    shared().punkte = 0;
    showScore();
    if (naechsterSpieler)
        askNextPlayer();
    neueAufgabe();
}

void elefanten::btnNext_Click()
{
    neueRunde(true);
}

// Offers the same choice as the end of a round: START is locked, and play goes on through
// neueRunde with task 1 and no points.
void elefanten::backFromSafe()
{
    btnStart->setEnabled(false);
    btnNext->setEnabled(true);
    btnNochEinmal->setEnabled(true);
}

// --- a task --------------------------------------------------------------------

void elefanten::neueAufgabe()
{
    // Comes first, because the number of elephants and the apples in the message below are read
    // from m_spiel and would otherwise belong to the previous task.
    m_spiel.neueAufgabe(zieheAufgabe(shared().platform()));
    // The tries at the product are gathered per task; merkeProdukt adds to them.
    m_produktVersuch.neu();
    for (int i = 0; i < m_spiel.anzahlElefanten(); ++i) {
        elefant[i]->setPixmap(ele->pixmap());
        elefant[i]->show();
        trog[i]->show();
        // Six boxes appear even when each elephant gets only two apples, so a child can give too
        // many as well as too few.
        for (ApfelKaestchen* box : karotte[i]) {
            box->show();
            // Box and trough are both children of the window and overlap; raised, the box lies
            // above the trough picture and receives the click.
            box->raise();
            // The boxes were locked when the distribution of an earlier task was accepted.
            box->setEnabled(true);
        }
    }
    zeigeInfo(ElefantenText::aufgabe(m_spiel.aepfelJeElefant()));
}

void elefanten::kaestchenKlick(int k, int i)
{
    if (k < 1 || k > elefantenMax || i < 0 || i >= elefantenMax)
        return;
    infoLeeren();
    // A click at the first elephant unlocks OK, whether it puts an apple in or takes one out;
    // clicks at the others alone leave it locked.
    if (k == 1)
        SSCommand1->setEnabled(true);
    ApfelKaestchen* box = karotte[k - 1][i];
    // The rules need the state before the click, so this must run before the box is filled or
    // emptied. In the other order every click would be counted the wrong way round.
    m_spiel.kaestchenGeklickt(k, box->istVoll());
    if (!box->istVoll())
        box->fuelle(apfel->pixmap());
    else
        box->leere();
}

void elefanten::SSCommand1_Click()
{
    const ElefantenSpiel::Bewertung b = m_spiel.pruefeVerteilung();
    if (b.antwort == ElefantenSpiel::Antwort::Richtig) {
        sound(QStringLiteral("dingwhop.wav"));
        zeigeInfo(ElefantenText::plusaufgabe());
        SSCommand1->setEnabled(false);
        punkteDazu(b.punkte);
        // Locks the hidden boxes as well, which does no harm: neueAufgabe unlocks those of the
        // elephants it shows. Without the lock, clicks could still change the picture after the
        // check.
        for (auto& reihe : karotte)
            for (ApfelKaestchen* box : reihe)
                box->setEnabled(false);
        zeigePlusaufgabe();
    } else {
        // Apples, boxes and OK stay as they are, so the child corrects the same distribution and
        // checks it again.
        sound(QStringLiteral("drgnet.wav"));
        zeigeInfo(ElefantenText::verteilungFalsch(m_spiel.aepfelJeElefant()));
    }
}

void elefanten::zeigePlusaufgabe()
{
    const int n = m_spiel.anzahlElefanten();
    for (int i = 0; i < n; ++i)
        plusAufg[i]->show();
    for (int i = 0; i < n - 1; ++i)
        plusZeichen[i]->show();
    // For three elephants the last summand starts at 840 + 2 * 1320 = 3480, which puts "=" at 4200
    // and the sum at 4800 twips. Only x is converted by tw, as y() is already in pixels.
    const double letzterSummand = plusLinks + abstandElefanten * (n - 1);
    istGleich->move(tw(letzterSummand + gleichNachSummand), istGleich->y());
    TextLsgPlus->move(tw(letzterSummand + gleichNachSummand + summeNachGleich), TextLsgPlus->y());
    istGleich->show();
    TextLsgPlus->show();
    // One box is open at a time. The first is opened here, the others by weiterEingabe as the
    // answers come in.
    for (int i = 1; i < n; ++i)
        plusAufg[i]->setReadOnly(true);
    TextLsgPlus->setReadOnly(true);
    plusAufg[0]->setReadOnly(false);
    plusAufg[0]->setFocus();
}

// Ties each entry box to its field in m_spiel. offenesFeld and eventFilter both walk this list, so
// a box that is missing from it would neither be opened nor have its Enter checked.
QList<elefanten::Eingabefeld> elefanten::eingabefelder() const
{
    using Feld = ElefantenSpiel::Feld;
    QList<Eingabefeld> felder;
    for (int i = 0; i < elefantenMax; ++i)
        felder.append({plusAufg[i], Feld::Summand, i});
    felder.append({TextLsgPlus, Feld::Summe, 0});
    felder.append({faktor1, Feld::Faktor1, 0});
    felder.append({faktor2, Feld::Faktor2, 0});
    felder.append({lsgMal, Feld::Produkt, 0});
    return felder;
}

// At most one box fits, since nimmtEingabe accepts one field per stage and, for the summands, one
// index. The result is null while feeding, during an animation and after the task.
QLineEdit* elefanten::offenesFeld() const
{
    for (const Eingabefeld& f : eingabefelder())
        if (m_spiel.nimmtEingabe(f.feld, f.index))
            return f.box;
    return nullptr;
}

// b must be the result of an answer that m_spiel has just judged. By then the stage has moved on,
// so offenesFeld finds the box after this one: with three elephants, the second summand leads to
// the third and the third to TextLsgPlus.
void elefanten::weiterEingabe(QLineEdit* box, const ElefantenSpiel::Bewertung& b, const QString& fehler)
{
    if (b.antwort == ElefantenSpiel::Antwort::Richtig) {
        box->setReadOnly(true);
        if (QLineEdit* naechstes = offenesFeld()) {
            naechstes->setReadOnly(false);
            // The sum and product boxes are disabled once they are solved, and raeumeAuf does not
            // undo that. In the next task, clearing read-only alone would not make them usable.
            naechstes->setEnabled(true);
            naechstes->setFocus();
        }
        return;
    }
    // The stage is unchanged after a wrong answer, so the box stays open and is only emptied for
    // the next try.
    sound(QStringLiteral("drgnet.wav"));
    box->clear();
    zeigeInfo(fehler);
}

// Handles the three outcomes of a sum. A right one earns points and leads to the multiplication,
// the first two wrong ones empty the box for another try, and the third starts the animation,
// after which Timer1_Timer goes on to the multiplication.
void elefanten::summeEingabe()
{
    const ElefantenSpiel::Bewertung b = m_spiel.summeEingabe(TextLsgPlus->text());
    if (b.antwort == ElefantenSpiel::Antwort::Richtig) {
        sound(QStringLiteral("dingwhop.wav"));
        punkteDazu(b.punkte);
        TextLsgPlus->setEnabled(false);
        zeigeInfo(ElefantenText::malaufgabe());
        zeigeMalaufgabe();
        return;
    }
    sound(QStringLiteral("drgnet.wav"));
    TextLsgPlus->setReadOnly(false);
    if (b.antwort == ElefantenSpiel::Antwort::Falsch) {
        zeigeInfo(ElefantenText::leiderFalsch());
        TextLsgPlus->clear();
        return;
    }
    zeigeInfo(ElefantenText::wirdGeloest());
    TextLsgPlus->setEnabled(false);
    // Emptied so that the animation can fill the summands in one by one. The sum needs no
    // clearing, as the first tick overwrites it.
    for (int i = 0; i < m_spiel.anzahlElefanten(); ++i)
        plusAufg[i]->clear();
    // The first step follows after a full interval. Until the animation ends, m_spiel accepts no
    // entry, so pressing Enter checks nothing.
    Timer1->start(animationsTakt);
}

void elefanten::Timer1_Timer()
{
    // The step is already counted up when true comes back, so step 1 belongs to box 0. With three
    // elephants and four apples each, the sum box shows 4, 8 and 12, and the fourth tick ends the
    // animation without touching the boxes.
    if (m_spiel.plusSchritt()) {
        const int schritt = m_spiel.animationsSchritt();
        sound(QStringLiteral("dingding.wav"));
        plusAufg[schritt - 1]->setText(zahl(m_spiel.aepfelJeElefant()));
        roterHintergrund(plusAufg[schritt - 1]);
        roterHintergrund(TextLsgPlus);
        TextLsgPlus->setText(zahl(schritt * m_spiel.aepfelJeElefant()));
        return;
    }
    Timer1->stop();
    Timer1->setInterval(0);
    zeigeInfo(ElefantenText::malaufgabe());
    zeigeMalaufgabe();
}

// Reached after a right sum and after the animation; in both cases m_spiel already stands at
// Faktor1. That is why the first factor is opened here, while weiterEingabe opens the second
// factor and the product.
void elefanten::zeigeMalaufgabe()
{
    faktor1->show();
    faktor2->show();
    lsgMal->show();
    zeichenMal->show();
    zeichenGleich->show();
    faktor2->setReadOnly(true);
    lsgMal->setReadOnly(true);
    faktor1->setReadOnly(false);
    faktor1->setFocus();
}

// Records how the child did with this multiplication. A wrong try is only noted in
// m_produktVersuch; the fact goes to shared() once per task, when the product is right or is
// solved for the child. The factors come from the task and not from the typed text, with the
// number of elephants first.
void elefanten::merkeProdukt(ElefantenSpiel::Antwort antwort)
{
    const std::optional<EinmaleinsFakt> f =
        EinmaleinsFakt::ausAufgabe(m_spiel.anzahlElefanten(), u'*', m_spiel.aepfelJeElefant());
    // ausAufgabe may return no fact for a pair of factors; the task then goes on without a record.
    if (!f)
        return;
    if (antwort == ElefantenSpiel::Antwort::Falsch)
        m_produktVersuch.falsch();
    else
        shared().merkeFakt(*f, antwort == ElefantenSpiel::Antwort::Richtig ? m_produktVersuch.richtig()
                                                                           : m_produktVersuch.geloest());
}

// Follows the same three outcomes as summeEingabe, but each judged answer also passes through
// merkeProdukt. Two wrong products and then a right one, for example, earn 25 points and finish
// the task.
void elefanten::produktEingabe()
{
    const ElefantenSpiel::Bewertung b = m_spiel.produktEingabe(lsgMal->text());
    merkeProdukt(b.antwort);
    if (b.antwort == ElefantenSpiel::Antwort::Richtig) {
        sound(QStringLiteral("dingwhop.wav"));
        punkteDazu(b.punkte);
        lsgMal->setEnabled(false);
        aufgabeFertig();
        return;
    }
    sound(QStringLiteral("drgnet.wav"));
    if (b.antwort == ElefantenSpiel::Antwort::Falsch) {
        zeigeInfo(ElefantenText::leiderFalsch());
        lsgMal->clear();
        return;
    }
    // The three boxes turn red together, because each tick of this animation rewrites all of them.
    // The addition colours its summands one at a time.
    roterHintergrund(lsgMal);
    roterHintergrund(faktor1);
    roterHintergrund(faktor2);
    zeigeInfo(ElefantenText::wirdGeloest());
    lsgMal->setEnabled(false);
    faktor1->clear();
    faktor2->clear();
    lsgMal->clear();
    Timer2->start(animationsTakt);
}

void elefanten::Timer2_Timer()
{
    // The first factor counts up while the second stays: for three elephants with four apples the
    // ticks show 1 * 4 = 4, 2 * 4 = 8 and 3 * 4 = 12. On the tick after that malSchritt has
    // already set the closing stage, which aufgabeFertig reads.
    if (m_spiel.malSchritt()) {
        const int schritt = m_spiel.animationsSchritt();
        sound(QStringLiteral("dingding.wav"));
        faktor1->setText(zahl(schritt));
        faktor2->setText(zahl(m_spiel.aepfelJeElefant()));
        lsgMal->setText(zahl(schritt * m_spiel.aepfelJeElefant()));
        return;
    }
    Timer2->stop();
    Timer2->setInterval(0);
    aufgabeFertig();
}

// May only be called once m_spiel has left the product stage, since it decides by that stage.
// After tasks 1 to 4 it unlocks "weiter"; after the fifth it closes the round.
void elefanten::aufgabeFertig()
{
    if (m_spiel.zustand() == ElefantenSpiel::Zustand::RundeZuEnde) {
        rundeZuEnde();
        return;
    }
    zeigeInfo(ElefantenText::weiter());
    btnNextAufg->setEnabled(true);
}

void elefanten::rundeZuEnde()
{
    sound(QStringLiteral("tada.wav"));
    zeigeInfo(ElefantenText::rundeZuEnde(m_spiel.aufgabenZahl()));
    // Has to happen while shared().punkte still holds the score of the round. The buttons unlocked
    // below lead to neueRunde, which sets it to 0.
    enterHighscore();
    btnNext->setEnabled(true);
    btnNochEinmal->setEnabled(true);
    offerSafe();
}

void elefanten::punkteDazu(int zuwachs)
{
    shared().punkte = addierePunkte(shared().punkte, zuwachs);
    showScore();
}

// Hides and empties what a task has put on screen and takes the red colour away. It leaves m_spiel
// alone, as well as the read-only and enabled states, which are set again when a box is next
// opened.
void elefanten::raeumeAuf()
{
    for (QLineEdit* box : {faktor1, faktor2, lsgMal}) {
        box->hide();
        box->clear();
        normalerHintergrund(box);
    }
    zeichenMal->hide();
    zeichenGleich->hide();
    istGleich->hide();
    TextLsgPlus->hide();
    TextLsgPlus->clear();
    normalerHintergrund(TextLsgPlus);
    for (int i = 0; i < elefantenMax; ++i) {
        plusAufg[i]->hide();
        plusAufg[i]->clear();
        normalerHintergrund(plusAufg[i]);
        elefant[i]->hide();
        trog[i]->hide();
        // Here i is the box within a row, whereas above it is the elephant. One loop can serve
        // both because there are as many boxes per elephant as elephants, elefantenMax.
        for (auto& reihe : karotte) {
            reihe[i]->hide();
            reihe[i]->leere();
        }
    }
    for (QLabel* plus : plusZeichen)
        plus->hide();
}

// --- typed entries ---------------------------------------------------------------

bool elefanten::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* box = qobject_cast<QLineEdit*>(watched);
    const auto* taste = static_cast<QKeyEvent*>(event);
    if (!box || taste->text().isEmpty())   // shift, arrows and the like are no key press
        return QWidget::eventFilter(watched, event);

    // Runs before the answer is judged; afterwards it would wipe the message that the answer has
    // just produced.
    infoLeeren();
    // Returning false passes the key on to the box, so ordinary typing works as in any line edit.
    if (taste->key() != Qt::Key_Return && taste->key() != Qt::Key_Enter)
        return false;   // the box takes the character (or ignores it when locked)
    // Enter checks a box only in its own stage: an answer already taken can
    // neither be reopened nor score a second time.
    using Feld = ElefantenSpiel::Feld;
    for (const Eingabefeld& f : eingabefelder()) {
        // Skips the other boxes, and also this one if it is not its turn: Enter in the second
        // summand does nothing while the first is still open.
        if (f.box != box || !m_spiel.nimmtEingabe(f.feld, f.index))
            continue;
        const QString text = box->text();
        switch (f.feld) {
        case Feld::Summand:
            weiterEingabe(box, m_spiel.summandEingabe(text), ElefantenText::summandFalsch());
            break;
        case Feld::Faktor1:
            weiterEingabe(box, m_spiel.faktor1Eingabe(text), ElefantenText::faktor1Falsch());
            break;
        case Feld::Faktor2:
            weiterEingabe(box, m_spiel.faktor2Eingabe(text), ElefantenText::faktor2Falsch());
            break;
        case Feld::Summe:
            summeEingabe();
            break;
        case Feld::Produkt:
            produktEingabe();
            break;
        }
        break;
    }
    // Enter is used up here even when no box was checked, so the line edit itself never handles
    // it.
    return true;
}

// --- small helpers -------------------------------------------------------------

void elefanten::zeigeInfo(const QString& text)
{
    labelInfo->setText(text);
    // Text and lamp change together, here and in infoLeeren, so a lit lamp means that there is a
    // message to read.
    setzeLampe(true);
}

void elefanten::infoLeeren()
{
    labelInfo->clear();
    setzeLampe(false);
}

void elefanten::setzeLampe(bool an)
{
    m_lampeAn = an;
    light->setPixmap((an ? lighton : lightoff)->pixmap());
}

void elefanten::normalerHintergrund(QLineEdit* box)
{
    box->setPalette(m_eingabePalette);
}

void elefanten::roterHintergrund(QLineEdit* box)
{
    // Starts from the normal colours, so normalerHintergrund can undo the change completely. The
    // white text must also hold for disabled boxes, because TextLsgPlus and lsgMal are disabled
    // while an animation writes into them.
    QPalette pal = m_eingabePalette;
    pal.setColor(QPalette::Base, Colour::red);
    pal.setColor(QPalette::Text, Qt::white);
    pal.setColor(QPalette::Disabled, QPalette::Text, Qt::white);
    box->setPalette(pal);
}

void elefanten::sound(const QString& datei)
{
    shared().spieleSound(datei);
}
