// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "Affen2.h"

#include "Look.h"
#include "Platform.h"
#include "Shared.h"
#include "Ui.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

using Zustand = AffenSpiel::Zustand;
using Schritt = AffenSpiel::Schritt;

// The window's layout in twips: the bananas and monkeys on the left, the
// answers, the player and the buttons on the right.
constexpr double fensterBreite = 9450;
// The left column ends at 3075 + 2 * 1730 + 90 = 6625; with the margin of 120 that makes 6745,
// just inside this height.
constexpr double fensterHoehe = 6750;
constexpr double fensterRand = 120;
// Three monkey boxes and the two gaps between them fill this width exactly: 3 * 1685 + 2 * 90 =
// 5235. Change one of these values and the others have to follow.
constexpr double linksBreite = 5235;
constexpr double kisteOben = 690;
constexpr double kisteHoehe = 2295;
constexpr double kisteInnen = 90;       // from the box's edge to the first place
// The step is 15 twips smaller than a place, so neighbouring banana labels overlap slightly.
constexpr double platzAbstand = 420;
constexpr double platzGroesse = 435;
constexpr double affenOben = 3075;
constexpr double affenkisteBreite = 1685;
constexpr double affenkisteHoehe = 1730;
constexpr double affenkisteAbstand = 90;
constexpr double korbLinks = 875;       // the basket of eight places in a monkey box
constexpr double korbOben = 122;
constexpr double korbBreite = 735;
constexpr double korbHoehe = 1485;
constexpr double korbPlatz = 330;
// Two columns need 22.5 + 375 + 330 = 727.5 of the basket's 735, and four rows need 22.5 + 3 * 375
// + 330 = 1477.5 of its 1485.
constexpr double korbAbstand = 375;
// Left margin, left column and one more margin: 120 + 5235 + 120 = 5475. With rechtsBreite and the
// right margin this reaches the window width of 9450.
constexpr double rechts = 5475;
constexpr double rechtsBreite = 3855;
constexpr double antwortOben = 1095;
constexpr double antwortHoehe = 2610;
// Two buttons and the gap between them span the right column: 2 * 1890 + 75 = 3855.
constexpr double knopfBreite = 1890;
constexpr double knopfHoehe = 660;
constexpr double knopfAbstand = 75;
constexpr double hilfeBreite = 600;
constexpr double spielerSchrift = 12;


// Works on a copy, as the text passed in is const. Each carriage return becomes a line feed, at
// which a label breaks the line; a carriage return followed by a line feed would give two breaks.
QString anzeigeText(const QString& text)
{
    return QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

} // namespace

Affen2::Affen2(Shared& shared, QWidget* parent)
    : GameWindow(shared, QStringLiteral("affen"), parent)
{
    // The building methods run before everything else here, because the use... calls below need
    // the finished buttons and labels, and zeige() at the end uses the widgets without testing
    // them for null.
    baueFenster();
    baueBananenKiste();
    baueAffenkisten();
    baueStartBild();
    baueAntwortPanels();
    baueInfo();
    baueKnoepfe();

    useSoundButton(cmdSound, {QStringLiteral("SOUND=AN"), QStringLiteral("SOUND=AN"), QStringLiteral("SOUND=AUS")},
                   QStringLiteral("elefant_sound"), QStringLiteral("elefant_sound_aus"));
    useHelpButton(cmdHilfe);
    useEndButton(cmdEnde);
    usePlayerDisplay(LBname);
    useScoreDisplay(LBpunkte);
    loadStep();
    zeige();
}

// --- building the window -------------------------------------------------------

void Affen2::baueFenster()
{
    setupFixedWindow(this, QStringLiteral("Affen2"), QStringLiteral("AFFEN FÜTTERN - DIVIDIEREN LERNEN"),
                     fensterBreite, fensterHoehe, WindowFrame::FixedDialog);
    setBackground(this, Colour::windowGrey);
    setFont(msSansSerif(8.25, true));

    // Hidden sources of the pictures.
    PBbanane = makePictureSource(this, QStringLiteral("PBbanane"), QStringLiteral("banane"),
                                 twSize(platzGroesse, platzGroesse));
    // A place in a monkey's basket is 330 twips wide, one in the big box 435, so the basket needs
    // its own smaller picture. It is made once here and reused by zeigeBild() on each refresh.
    m_bananeImKorb = picture(QStringLiteral("banane"), twSize(korbPlatz, korbPlatz));
    PBaffe = makePictureSource(this, QStringLiteral("PBaffe"), QStringLiteral("affe_wartet"), twSize(810, 900));
    PBaffeFroh = makePictureSource(this, QStringLiteral("PBaffeFroh"), QStringLiteral("affe_froh"),
                                   twSize(810, 900));

    LBanzBananen = makePanel3D(this, QStringLiteral("LBanzBananen"), QString(), twRect(fensterRand, fensterRand, linksBreite, 480));
    LBanzBananen->setFont(msSansSerif(12, true));
    setBackground(LBanzBananen, Colour::infoLineYellow);
    setForeground(LBanzBananen, Colour::captionBlue);
}

void Affen2::baueBananenKiste()
{
    BananenKiste = makePanel3D(this, QStringLiteral("BananenKiste"), QString(),
                               twRect(fensterRand, kisteOben, linksBreite, kisteHoehe));
    BananenKiste->setPixmap(picture(QStringLiteral("bananen_kiste"), BananenKiste->contentsRect().size()));
    // The loop goes one row past kistenZeilen and lets kistenPlatz() decide which positions exist.
    // A negative result means there is no place and must be skipped before it is used as an index.
    // The other results have to cover each index below bananenPlaetze, since zeigeBild() uses all
    // those labels unchecked.
    for (int z = 0; z <= kistenZeilen; ++z)
        for (int s = 0; s < kistenSpalten; ++s) {
            const int i = kistenPlatz(z, s);
            if (i < 0)
                continue;
            Banane[size_t(i)] = makeLabel(BananenKiste, arrayName(QStringLiteral("Banane"), i), QString(),
                                          twRect(kisteInnen + platzAbstand * s, kisteInnen + platzAbstand * z,
                                                 platzGroesse, platzGroesse));
        }
}

void Affen2::baueAffenkisten()
{
    for (int i = 0; i < affenMax; ++i) {
        // Three boxes stand in a row. Box 4 has column 1 and row 1: links = 120 + 1775 = 1895 and
        // oben = 3075 + 1820 = 4895.
        const double links = fensterRand + (affenkisteBreite + affenkisteAbstand) * (i % 3);
        const double oben = affenOben + (affenkisteHoehe + affenkisteAbstand) * (i / 3);
        QLabel* kiste = makePanel3D(this, arrayName(QStringLiteral("Affenkiste1"), i), QString(),
                                    twRect(links, oben, affenkisteBreite, affenkisteHoehe));
        setBackground(kiste, Colour::jungleGreen);
        // Boxes start hidden; zeigeBild() shows those whose monkey takes part. Monkey, basket and
        // bananas are children of the box and appear and vanish with it.
        kiste->hide();
        Affenkiste1[size_t(i)] = kiste;

        Affe[size_t(i)] = makeLabel(kiste, arrayName(QStringLiteral("Affe"), i), QString(),
                                    twRect(45, (affenkisteHoehe - 900) / 2, 810, 900));
        QLabel* korb = makeLabel(kiste, arrayName(QStringLiteral("Korb"), i), QString(),
                                 twRect(korbLinks, korbOben, korbBreite, korbHoehe));
        korb->setPixmap(picture(QStringLiteral("affen_korb"), korb->size()));
        // The number in the name counts monkeys from 1, while the arrays count from 0: the bananas
        // of Affe 0 belong to BananeK1.
        const QString name = QStringLiteral("BananeK") + QString::number(i + 1);
        // Places fill row by row, two to a row. For j = 5 the column is 1 and the row 2, so the
        // label sits at 397.5, 772.5 inside the basket.
        for (int j = 0; j < bananenJeAffeMax; ++j)
            BananeK[size_t(i)][size_t(j)] =
                makeLabel(korb, arrayName(name, j), QString(),
                          twRect(22.5 + korbAbstand * (j % 2), 22.5 + korbAbstand * (j / 2), korbPlatz, korbPlatz));
    }
}

void Affen2::baueStartBild()
{
    // Two rows of monkey boxes and the gap between them, 2 * 1730 + 90 = 3550, so the start
    // picture covers the whole monkey area.
    const double hoehe = 2 * affenkisteHoehe + affenkisteAbstand;
    StartBild = makeLabel(this, QStringLiteral("StartBild"), QString(), twRect(fensterRand, affenOben, linksBreite, hoehe));
    QLabel* bild = makeLabel(StartBild, QStringLiteral("Image1"), QString(), twRect(0, 0, linksBreite, hoehe));
    bild->setPixmap(picture(QStringLiteral("affen_start"), bild->size()));

    QLabel* hinweis = makePanel3D(StartBild, QStringLiteral("Label18"), QStringLiteral("Klicke an, was du tun möchtest."),
                                  twRect(2850, 300, 2250, 450));
    setBackground(hinweis, Colour::infoLineYellow);
    setForeground(hinweis, Colour::captionBlue);
    hinweis->setWordWrap(true);

    // Both radio buttons get this panel as their parent, and Qt makes radio buttons with the same
    // parent exclude each other. Under different parents both could be checked at once.
    QLabel* tafel = makePanel3D(StartBild, QStringLiteral("Panel1"), QString(), twRect(2850, 840, 2250, 1200));
    setBackground(tafel, Colour::windowGrey);
    Option1 = new QRadioButton(QStringLiteral("TEILEN OHNE REST"), tafel);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option1->setGeometry(twRect(180, 180, 1950, 360));
    // Set before the signals are connected, so this first check does not call waehleArt().
    Option1->setChecked(true);
    Option2 = new QRadioButton(QStringLiteral("TEILEN MIT REST"), tafel);
    Option2->setObjectName(QStringLiteral("Option2"));
    Option2->setGeometry(twRect(180, 660, 1950, 360));
    // A change of choice makes both buttons emit toggled, one with false and one with true. The
    // test on an lets just the newly checked button speak, so the rules hear of a change once.
    connect(Option1, &QRadioButton::toggled, this, [this](bool an) {
        if (an)
            m_spiel.waehleArt(false);
    });
    connect(Option2, &QRadioButton::toggled, this, [this](bool an) {
        if (an)
            m_spiel.waehleArt(true);
    });
}

// Makes a caption in the common colour, left-aligned and centred in height. It returns the label
// so that a caller can still change it, as the signs between the answer boxes do.
QLabel* Affen2::beschriftung(QWidget* panel, const QString& name, const QString& inhalt, const QRect& r)
{
    QLabel* l = makeLabel(panel, name, inhalt, r);
    setForeground(l, Colour::captionBlue);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

namespace {
// What a screen reader says for an answer box.
QString gesprochenerName(AffenSpiel::Feld f)
{
    using Feld = AffenSpiel::Feld;
    // There is no default branch, so a compiler that warns about unhandled enumerators can point
    // here when a Feld is added.
    switch (f) {
    case Feld::TBanzBananen: return QStringLiteral("Bananen für jeden Affen");
    case Feld::TBrest: return QStringLiteral("Bananen, die übrig bleiben");
    case Feld::TBdividend: return QStringLiteral("Geteiltaufgabe: Bananen zusammen");
    case Feld::TBdivisor: return QStringLiteral("Geteiltaufgabe: Anzahl der Affen");
    case Feld::TBquotient: return QStringLiteral("Geteiltaufgabe: Ergebnis");
    case Feld::TBrest2: return QStringLiteral("Geteiltaufgabe: Rest");
    case Feld::TBfaktor1: return QStringLiteral("Malaufgabe: erste Zahl");
    case Feld::TBfaktor2: return QStringLiteral("Malaufgabe: zweite Zahl");
    case Feld::TBrest3: return QStringLiteral("Malaufgabe: Rest");
    case Feld::TBprodukt: return QStringLiteral("Malaufgabe: Ergebnis");
    case Feld::TBproduktRichtig: return QStringLiteral("Malaufgabe: richtiges Ergebnis");
    }
    // Reached only by a value that matches no case; without it the function could end without
    // returning anything.
    return QString();
}
} // namespace

// Creates one answer box and enters it in m_felder under its Feld and kind, where eventFilter(),
// zeigeFelder() and feld() find it. The panel owns the box. f must lie before TBproduktRichtig,
// because that value is the number of rows in the table.
QLineEdit* Affen2::antwortFeld(QWidget* panel, Feld f, int modus, const QRect& r, int maxLaenge)
{
    const bool gross = f == Feld::TBanzBananen || f == Feld::TBrest;
    auto* box = new QLineEdit(panel);
    // The three remainder boxes exist for one kind of task, so their plain names are unique. The
    // other boxes exist once per kind and need the index in the name.
    const bool einzeln = f == Feld::TBrest || f == Feld::TBrest2 || f == Feld::TBrest3;
    box->setObjectName(einzeln ? AffenSpiel::feldName(f) : arrayName(AffenSpiel::feldName(f), modus));
    box->setGeometry(r);
    box->setAccessibleName(gesprochenerName(f));
    // A length of 0 means no limit set here, so the box keeps the default of QLineEdit.
    if (maxLaenge > 0)
        box->setMaxLength(maxLaenge);
    box->setFont(gross ? msSansSerif(18, false) : msSansSerif(12, true));
    box->setAlignment(Qt::AlignCenter);
    // an answer already taken stays readable in its disabled box
    QPalette pal = box->palette();
    pal.setColor(QPalette::Disabled, QPalette::Text, Colour::captionBlue);
    box->setPalette(pal);
    // The window sees each key before the box does, which is how Enter in a box becomes an answer.
    box->installEventFilter(this);
    // Entries without a box, such as TBrest for kind 0, stay null, so code that walks the whole
    // table has to test each pointer.
    m_felder[size_t(f)][size_t(modus)] = box;
    return box;
}

void Affen2::baueAntwortPanels()
{
    // Both panels lie on the same rectangle; zeigeFelder() shows at most one of them.
    const QRect platz = twRect(rechts, antwortOben, rechtsBreite, antwortHoehe);
    // Signs are 240 twips wide and exactly fill the gap between two boxes: the dividend ends at
    // 300 + 600 = 900, the sign takes 900 to 1140, and the divisor starts at 1140.
    auto zeichen = [this](QWidget* p, const QString& name, const QString& z, double links, double oben) {
        QLabel* l = beschriftung(p, name, z, twRect(links, oben, 240, 420));
        l->setFont(msSansSerif(13.5, true));
        l->setAlignment(Qt::AlignCenter);
    };

    // Without remainder.
    QLabel* ohne = makePanel3D(this, QStringLiteral("ContDivisionOhneRest"), QString(), platz);
    ContDivision[0] = ohne;
    beschriftung(ohne, QStringLiteral("Label1"), QStringLiteral("Jeder Affe bekommt"), twRect(150, 240, 1800, 420));
    antwortFeld(ohne, Feld::TBanzBananen, 0, twRect(1950, 120, 780, 660), 0);
    beschriftung(ohne, QStringLiteral("Label2"), QStringLiteral("Bananen"), twRect(2850, 240, 900, 420));
    beschriftung(ohne, QStringLiteral("Label3"), QStringLiteral("Dazu eine Geteiltaufgabe:"), twRect(150, 900, 3600, 330));
    // Two digits are allowed for the dividend and one each for divisor and quotient, which is room
    // for a task like 12 : 3 = 4.
    antwortFeld(ohne, Feld::TBdividend, 0, twRect(300, 1230, 600, 450), 2);
    zeichen(ohne, QStringLiteral("Label4"), QStringLiteral(":"), 900, 1245);
    antwortFeld(ohne, Feld::TBdivisor, 0, twRect(1140, 1230, 480, 450), 1);
    zeichen(ohne, QStringLiteral("Label5"), QStringLiteral("="), 1620, 1245);
    antwortFeld(ohne, Feld::TBquotient, 0, twRect(1860, 1230, 480, 450), 1);
    beschriftung(ohne, QStringLiteral("Label6"), QStringLiteral("Zur Kontrolle eine Malaufgabe:"), twRect(150, 1770, 3600, 330));
    antwortFeld(ohne, Feld::TBfaktor1, 0, twRect(300, 2085, 480, 450), 1);
    zeichen(ohne, QStringLiteral("Label7"), QStringLiteral("*"), 780, 2100);
    antwortFeld(ohne, Feld::TBfaktor2, 0, twRect(1020, 2085, 480, 450), 1);
    zeichen(ohne, QStringLiteral("Label8"), QStringLiteral("="), 1500, 2100);
    antwortFeld(ohne, Feld::TBprodukt, 0, twRect(1740, 2085, 600, 450), 2);

    // With remainder.
    QLabel* mit = makePanel3D(this, QStringLiteral("ContDivisionMitRest"), QString(), platz);
    ContDivision[1] = mit;
    beschriftung(mit, QStringLiteral("Label9"), QStringLiteral("So viele Bananen bekommt jeder Affe:"), twRect(150, 60, 3600, 330));
    antwortFeld(mit, Feld::TBanzBananen, 1, twRect(300, 360, 780, 600), 0);
    beschriftung(mit, QStringLiteral("Label10"), QStringLiteral("übrig bleiben:"), twRect(1320, 450, 1380, 420));
    antwortFeld(mit, Feld::TBrest, 1, twRect(2700, 360, 780, 600), 1);
    beschriftung(mit, QStringLiteral("Label11"), QStringLiteral("Dazu eine Geteiltaufgabe:"), twRect(150, 1035, 3600, 300));
    // Here the row also holds the remainder, as in 14 : 4 = 3 Rest 2, so the boxes start further
    // left than in the other panel.
    antwortFeld(mit, Feld::TBdividend, 1, twRect(150, 1335, 600, 420), 2);
    zeichen(mit, QStringLiteral("Label12"), QStringLiteral(":"), 750, 1335);
    antwortFeld(mit, Feld::TBdivisor, 1, twRect(990, 1335, 480, 420), 1);
    zeichen(mit, QStringLiteral("Label13"), QStringLiteral("="), 1470, 1335);
    antwortFeld(mit, Feld::TBquotient, 1, twRect(1710, 1335, 480, 420), 1);
    beschriftung(mit, QStringLiteral("Label14"), QStringLiteral("Rest"), twRect(2280, 1335, 600, 420));
    antwortFeld(mit, Feld::TBrest2, 1, twRect(2880, 1335, 480, 420), 1);
    beschriftung(mit, QStringLiteral("Label15"), QStringLiteral("Zur Kontrolle eine Malaufgabe:"), twRect(150, 1800, 3600, 300));
    // The check adds the remainder to the product, as in 3 * 4 + 2 = 14, and therefore has three
    // one-digit boxes before the two-digit result.
    antwortFeld(mit, Feld::TBfaktor1, 1, twRect(150, 2100, 480, 420), 1);
    zeichen(mit, QStringLiteral("Label16"), QStringLiteral("*"), 630, 2100);
    antwortFeld(mit, Feld::TBfaktor2, 1, twRect(870, 2100, 480, 420), 1);
    zeichen(mit, QStringLiteral("Label17"), QStringLiteral("+"), 1350, 2100);
    antwortFeld(mit, Feld::TBrest3, 1, twRect(1590, 2100, 480, 420), 1);
    zeichen(mit, QStringLiteral("Label19"), QStringLiteral("="), 2070, 2100);
    antwortFeld(mit, Feld::TBprodukt, 1, twRect(2310, 2100, 600, 420), 2);
}

void Affen2::baueInfo()
{
    // The message takes the same rectangle as the answer panels and hides them while it is shown;
    // zeige() raises it to the front for that.
    ContInfo = makeLabel(this, QStringLiteral("ContInfo"), QString(),
                         twRect(rechts, antwortOben, rechtsBreite, antwortHoehe));
    ContInfo->setPixmap(picture(QStringLiteral("affen_info"), ContInfo->size()));
    LBinfo = makeLabel(ContInfo, QStringLiteral("LBinfo"), QString(), twRect(300, 300, rechtsBreite - 600, 1530));
    LBinfo->setFont(msSansSerif(13.5, true));
    LBinfo->setAlignment(Qt::AlignCenter);
    LBinfo->setWordWrap(true);
    setForeground(LBinfo, Colour::red);
    cmdInfoOK = makeButton(ContInfo, QStringLiteral("cmdInfoOK"), QStringLiteral("OK"),
                           twRect((rechtsBreite - 1200) / 2, 1920, 1200, 480));
    cmdInfoOK->setFont(msSansSerif(12, true));
    // Enter answers the message, as it answered the box before it
    cmdInfoOK->setAutoDefault(true);
    // For this button the filter swallows just the repeats of a held Enter. The first press passes
    // through to the button, which clicks itself.
    cmdInfoOK->installEventFilter(this);
    connect(cmdInfoOK, &QPushButton::clicked, this, &Affen2::cmdInfoOK_Click);
}

void Affen2::baueKnoepfe()
{
    QLabel* tafel = makePanel3D(this, QStringLiteral("LBnamePunkte"), QString(), twRect(rechts, fensterRand, rechtsBreite, 885));
    beschriftung(tafel, QStringLiteral("LabelName"), QStringLiteral("Name"), twRect(150, 45, 2160, 300));
    beschriftung(tafel, QStringLiteral("LabelPunkte"), QStringLiteral("Punkte"), twRect(2460, 45, 1245, 300));
    LBname = makePanel3D(tafel, QStringLiteral("LBname"), QString(), twRect(150, 345, 2160, 450));
    LBpunkte = makePanel3D(tafel, QStringLiteral("LBpunkte"), QString(), twRect(2460, 345, 1245, 450));
    // The two panels were made like the others; here they get a sunken frame and a white ground,
    // so name and score look like filled-in fields.
    for (QLabel* l : {LBname, LBpunkte}) {
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        l->setFont(msSansSerif(spielerSchrift, true));
        setBackground(l, Qt::white);
        setForeground(l, Colour::captionBlue);
    }

    // Builds a picture button with the text beside the icon. The icon takes 60 percent of the
    // button's height at a ratio of 4 to 3: a button 44 pixels high gets an icon of 35 by 26.
    auto knopf = [this](const char* name, const QString& caption, const char* bild, const QRect& r) {
        QToolButton* b = makePictureButton(this, QLatin1String(name), caption, QLatin1String(bild), r);
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        const QSize icon(qRound(r.height() * 0.6 * 4 / 3), qRound(r.height() * 0.6));
        b->setIconSize(icon);
        b->setIcon(pictureIcon(QLatin1String(bild), icon));
        return b;
    };
    cmdNaechsteFuetterung = knopf("cmdNaechsteFuetterung", QStringLiteral("Nächste Fütterung"), "affen_fuetterung",
                                  twRect(rechts, 3795, rechtsBreite, knopfHoehe));
    cmdNaechsteFuetterung->setFont(msSansSerif(12, true));
    // START and NOCH EINMAL; NÄCHSTER SPIELER on a row of its own; then
    // sound, ENDE and help
    const double spalte2 = rechts + knopfBreite + knopfAbstand;
    // Gives the top edge of a button row: 4545, 5280 and 6015 for rows 0, 1 and 2. The last row
    // ends at 6675, inside the window.
    auto zeile = [](int z) { return 4545 + (knopfHoehe + knopfAbstand) * z; };
    // ENDE gets what sound, help and two gaps leave over: 3855 - 1890 - 600 - 150 = 1215.
    const double endeBreite = rechtsBreite - knopfBreite - hilfeBreite - 2 * knopfAbstand;
    cmdStart = knopf("cmdStart", QStringLiteral("START"), "elefant_start", twRect(rechts, zeile(0), knopfBreite, knopfHoehe));
    cmdNochEinmal = knopf("cmdNochEinmal", QStringLiteral("NOCH EINMAL"), "affen_nocheinmal",
                          twRect(spalte2, zeile(0), knopfBreite, knopfHoehe));
    cmdNaechster = knopf("cmdNaechster", QStringLiteral("NÄCHSTER SPIELER"), "elefant_naechster",
                         twRect(rechts, zeile(1), rechtsBreite, knopfHoehe));
    cmdSound = knopf("cmdSound", QStringLiteral("SOUND=AN"), "elefant_sound", twRect(rechts, zeile(2), knopfBreite, knopfHoehe));
    cmdEnde = knopf("cmdEnde", QStringLiteral("ENDE"), "elefant_ende", twRect(spalte2, zeile(2), endeBreite, knopfHoehe));
    cmdHilfe = knopf("cmdHilfe", QStringLiteral("???"), "",
                     twRect(rechts + rechtsBreite - hilfeBreite, zeile(2), hilfeBreite, knopfHoehe));
    // Help has no picture name, so the style set by knopf() is replaced by text alone.
    cmdHilfe->setToolButtonStyle(Qt::ToolButtonTextOnly);
    cmdHilfe->setFont(msSansSerif(12, true));
    cmdHilfe->setToolTip(QStringLiteral("Hilfe"));
    cmdHilfe->setFocusPolicy(Qt::NoFocus);   // the keyboard stays in the answer box

    connect(cmdNaechsteFuetterung, &QToolButton::clicked, this, &Affen2::cmdNaechsteFuetterung_Click);
    // Enter goes on to the next feeding, as it answered every box and message before
    cmdNaechsteFuetterung->installEventFilter(this);
    connect(cmdStart, &QToolButton::clicked, this, &Affen2::cmdStart_Click);
    connect(cmdNochEinmal, &QToolButton::clicked, this, &Affen2::cmdNochEinmal_Click);
    connect(cmdNaechster, &QToolButton::clicked, this, &Affen2::cmdNaechster_Click);
}

// --- buttons -------------------------------------------------------------------

void Affen2::cmdStart_Click()
{
    // Asks the rules again, because the slot is public and can be called without a click on the
    // enabled button.
    if (!m_spiel.startFrei())
        return;
    // Locked before the name is asked, so a second click cannot start the game twice meanwhile.
    // zeige() sets the button afresh from the rules at the end.
    cmdStart->setEnabled(false);
    askNameIfUnknown();
    m_spiel.starte(shared().platform());
    // Wrong tries from an earlier game must not count against the first feeding of this one.
    m_fakten.neueFuetterung();
    showScore();
    zeige();
}

void Affen2::cmdNaechsteFuetterung_Click()
{
    // The rules take the current score along with the request. The step they return is carried out
    // below, after the tries are reset and the score display is refreshed.
    const Schritt s = m_spiel.naechsteFuetterung(shared().platform(), shared().punkte);
    m_fakten.neueFuetterung();
    showScore();
    fuehreAus(s);
    // Tested after fuehreAus(), so the window already shows the end of the game when the high
    // score is entered.
    if (m_spiel.zustand() == Zustand::Fertig)
        enterHighscore();
}

void Affen2::cmdInfoOK_Click()
{
    // Confirms the message in the rules and shows what follows from it. The safe is offered last,
    // when the window is up to date; backFromSafe() is the way back.
    const Schritt s = m_spiel.ok();
    fuehreAus(s);
    if (s.spielZuEnde)
        offerSafe();
}

void Affen2::cmdNochEinmal_Click()
{
    // Resets rules, score and boxes, then redraws. The boxes are emptied here by hand, for both
    // kinds of task, since zeige() does not touch their text and old answers would stay visible.
    m_spiel.nochEinmal();
    shared().punkte = 0;
    showScore();
    for (auto& paar : m_felder)
        for (QLineEdit* box : paar)
            if (box)
                box->clear();
    zeige();
}

void Affen2::cmdNaechster_Click()
{
    // The reset comes first, so that the score is 0 and the boxes are empty before the next player
    // is asked for.
    cmdNochEinmal_Click();
    askNextPlayer();
}

void Affen2::backFromSafe()
{
    // The rules leave the safe first; after that zeige() can derive the buttons from the new
    // state.
    m_spiel.zurueckVomTresor();
    showPlayer();
    zeige();
}

// --- typed answers -----------------------------------------------------------------

bool Affen2::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    // The cast is valid because the event type was checked just before.
    const auto* taste = static_cast<QKeyEvent*>(event);
    if (taste->key() != Qt::Key_Return && taste->key() != Qt::Key_Enter)
        return QWidget::eventFilter(watched, event);
    // Enter held down repeats: only the first press counts, so that one
    // long press can neither answer a message and the box behind it nor
    // cost a second wrong answer.
    if (taste->isAutoRepeat())
        return true;
    if (watched == cmdNaechsteFuetterung) {
        cmdNaechsteFuetterung->click();   // nothing while it is disabled
        return true;
    }
    // Gives null for the OK button, which is watched too but is no answer box.
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box)
        return QWidget::eventFilter(watched, event);   // "OK" takes Enter itself
    // Looks for the box among those of the current kind; the row in which it is found is its Feld.
    // Null entries cannot match, as box is not null here.
    for (int f = 0; f < int(m_felder.size()); ++f)
        if (m_felder[size_t(f)][size_t(m_spiel.modusIndex())] == box) {
            // The state has to be kept before eingabe() changes it, because nachEingabe() compares
            // old and new: an equal state means that the entry was not taken. With 12 bananas and
            // 3 monkeys, a correct 4 leads from TBanzBananen to TBdividend and yields one fact to
            // record; a wrong number that changes the state is counted as a wrong try and yields
            // none.
            const Zustand vorher = m_spiel.zustand();
            const Schritt s = m_spiel.eingabe(Feld(f), box->text());
            for (const AffenFakten::Antwort& a : m_fakten.nachEingabe(Feld(f), vorher, m_spiel))
                shared().merkeFakt(a.fakt, a.ausgang);
            // Comes after the facts are recorded and may empty the box, whose text eingabe() has
            // already received.
            fuehreAus(s);
            return true;
        }
    return true;   // a box of the other kind: nothing to check
}

// --- showing the state -----------------------------------------------------------

void Affen2::fuehreAus(const Schritt& schritt)
{
    if (!schritt.sound.isEmpty())
        shared().spieleSound(schritt.sound);
    const int modus = m_spiel.modusIndex();
    // feld() gives null for TBproduktRichtig and for remainder boxes in a task without remainder,
    // so such entries in the list are skipped.
    for (Feld f : schritt.leeren)
        if (QLineEdit* box = feld(f, modus))
            box->clear();
    zeige();
}

// Derives the whole display from m_spiel and keeps no state of its own, so it can be called after
// any change, even twice in a row. New rules about what is visible or enabled belong in
// AffenSpiel, not here.
void Affen2::zeige()
{
    LBanzBananen->setText(m_spiel.auftrag());
    zeigeBild();
    StartBild->setVisible(m_spiel.startbildSichtbar());
    // The start picture shares its area with the monkey boxes and has to lie in front of them.
    StartBild->raise();
    // Qt refuses to uncheck the checked button of an exclusive pair, so for a change it is the
    // call with true that switches both. The toggled signal this sends passes waehleArt() the kind
    // the rules already hold.
    Option1->setChecked(!m_spiel.mitRest());
    Option2->setChecked(m_spiel.mitRest() != 0);
    zeigeFelder();

    ContInfo->setVisible(m_spiel.infoSichtbar());
    ContInfo->raise();
    LBinfo->setText(anzeigeText(m_spiel.info()));
    cmdInfoOK->setVisible(m_spiel.okSichtbar());

    cmdStart->setEnabled(m_spiel.startFrei());
    cmdNochEinmal->setEnabled(m_spiel.nochEinmalFrei());
    // Both buttons begin a new game and therefore share one condition.
    cmdNaechster->setEnabled(m_spiel.nochEinmalFrei());
    cmdNaechsteFuetterung->setEnabled(m_spiel.naechsteFrei());

    // Focus is set last, as Qt ignores setFocus() on a disabled widget and the boxes and buttons
    // get their state above. A message with OK comes first, then the open box, then the next
    // feeding; otherwise the focus stays put. offenesFeld() must name a box that the current kind
    // has, because the pointer is used unchecked.
    if (m_spiel.infoSichtbar() && m_spiel.okSichtbar())
        cmdInfoOK->setFocus();
    else if (const auto offen = m_spiel.offenesFeld())
        feld(*offen, m_spiel.modusIndex())->setFocus();
    else if (m_spiel.naechsteFrei())
        cmdNaechsteFuetterung->setFocus();
}

void Affen2::zeigeBild()
{
    // An empty pixmap clears the place, so bananas that were handed out disappear from the box.
    for (int i = 0; i < bananenPlaetze; ++i)
        Banane[size_t(i)]->setPixmap(m_spiel.bananeInKiste(i) ? PBbanane->pixmap() : QPixmap());
    for (int i = 0; i < affenMax; ++i) {
        Affenkiste1[size_t(i)]->setVisible(m_spiel.affeSichtbar(i));
        Affe[size_t(i)]->setPixmap((m_spiel.affeZufrieden(i) ? PBaffeFroh : PBaffe)->pixmap());
        // Fills the basket from the first place on: with 3 bananas the places 0 to 2 get a picture
        // and the rest are cleared. A count beyond bananenJeAffeMax would show a full basket.
        for (int j = 0; j < bananenJeAffeMax; ++j)
            BananeK[size_t(i)][size_t(j)]->setPixmap(j < m_spiel.bananenBeiAffe(i) ? m_bananeImKorb : QPixmap());
    }
}

void Affen2::zeigeFelder()
{
    // An empty optional equals neither 0 nor 1, so both panels are hidden when the rules name
    // none.
    const std::optional<int> panel = m_spiel.antwortPanel();
    for (int modus = 0; modus < 2; ++modus)
        ContDivision[size_t(modus)]->setVisible(panel == modus);
    // Goes through both kinds, so that boxes of the kind not being played are disabled as well.
    // Only the enabled state changes here; the text remains.
    for (int f = 0; f < int(m_felder.size()); ++f)
        for (int modus = 0; modus < 2; ++modus)
            if (QLineEdit* box = m_felder[size_t(f)][size_t(modus)])
                box->setEnabled(modus == m_spiel.modusIndex() && m_spiel.feldAktiv(Feld(f)));
}

QLineEdit* Affen2::feld(Feld f, int modus) const
{
    // TBproduktRichtig lies one past the last row of m_felder and has no box. Without this test
    // the access below would leave the array.
    if (f == Feld::TBproduktRichtig)
        return nullptr;
    return m_felder[size_t(f)][size_t(modus)];
}
