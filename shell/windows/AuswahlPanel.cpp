// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "AuswahlPanel.h"

#include "Look.h"
#include "Twips.h"
#include "Ui.h"

#include <QMouseEvent>
#include <QShowEvent>
#include <QPushButton>

namespace {

// Builds a panel of four columns of exercise boxes from a fixed table and shows which column is
// open and which box is marked. The constructor builds all columns once, all inactive, and leaves
// the panel hidden. oeffneSpalte then enables and colours one column and shows the panel; a click
// in an enabled box is passed on as boxGeklickt with column and index. The panel does not mark the
// box itself: that takes a call of markiereBox, and schluessel turns the same two numbers into the
// box's key.
struct BoxDef {
    // Must hold at least one line: baueSpalte divides by the number of lines and takes the first.
    QStringList zeilen;   // first line clickable, the others display only
    const char* schluessel;
    double hoehe;         // twips
};

// The table fills these fields by position, so a change of their order must be made in each entry
// too. boxName and zeilenName are stems that get the box's index added, as in "zehn(2)"; the other
// names are used as they are.
struct SpaltenDef {
    const char* titel;
    const char* titelName;
    const char* frageName;
    const char* shapeName;
    const char* boxName;
    const char* zeilenName;
    QVector<BoxDef> boxen;
};

// Built on the first call and kept for the whole run, so references into it stay valid. A column's
// place in the table is its number in the panel's methods, and a box's place is its index; moving
// an entry changes what both mean to callers.
const QVector<SpaltenDef>& spalten()
{
    static const QVector<SpaltenDef> defs = {
        {"1 X 1 und 1 : 1", "LBmulti2", "LBmulti1", "Shape1", "PBmulti1x1", "multi",
         {{{QStringLiteral(" 7 * 5 = __")}, "Multi1x1Typ2", 375},
          {{QStringLiteral("__* 5 = 35")}, "Multi1x1Typ1", 375},
          {{QStringLiteral(" 7 * 5 = __"), QStringLiteral("__* 5 = 35")}, "Multi1x1Gemischt", 735},
          {{QStringLiteral(" 35 : 5 = __")}, "Divi1x1Typ2", 375},
          {{QStringLiteral("__ : 5 = 35")}, "Divi1x1Typ1", 375},
          {{QStringLiteral(" 35 : 5 = __"), QStringLiteral("__ : 5 =  7")}, "Divi1x1Gemischt", 780},
          {{QStringLiteral(" 7 * 5 = __"), QStringLiteral("__* 5 = 35"), QStringLiteral(" 35 : 5 = __"),
            QStringLiteral("__ : 5 =  7")},
           "1x1AllesGemischt", 1500}}},
        {"Zehnerzahlen", "Label1", "Label2", "Shape2", "zehn", "zehner",
         {{{QStringLiteral(" 7 * 50 = __")}, "Zehner1x1MultiTyp2", 375},
          {{QStringLiteral("__* 50 = 350")}, "Zehner1x1MultiTyp1", 375},
          {{QStringLiteral(" 7 * 50 = __"), QStringLiteral("__* 5 = 350")}, "Zehner1x1MultiGemischt", 735},
          {{QStringLiteral(" 350 : 50 = __")}, "Zehner1x1DiviTyp2", 375},
          {{QStringLiteral("___ : 50 = 7")}, "Zehner1x1DiviTyp1", 375},
          {{QStringLiteral(" 350 : 50 = __"), QStringLiteral("___ : 50 =  7")}, "Zehner1x1DiviGemischt", 780},
          {{QStringLiteral("   7 * 50 = __"), QStringLiteral("___* 50 = 350"), QStringLiteral(" 350 : 50 = __"),
            QStringLiteral("___ : 50 =  7")},
           "Zehner1x1AllesGemischt", 1500}}},
        {"1 X 1 Reihen", "Label3", "Label4", "Shape3", "reihen", "reihe",
         {{{QStringLiteral(" 7 * 5 = __")}, "ReiheMultiTyp2", 375},
          {{QStringLiteral("__* 5 = 35")}, "ReiheMultiTyp1", 375},
          {{QStringLiteral(" 7 * 5 = __"), QStringLiteral("__* 5 = 35")}, "ReiheMultiGemischt", 735},
          {{QStringLiteral(" 35 : 5 = __")}, "ReiheDiviTyp2", 375},
          {{QStringLiteral("__ : 5 = 35")}, "ReiheDiviTyp1", 375},
          {{QStringLiteral(" 35 : 5 = __"), QStringLiteral("__ : 5 =  7")}, "ReiheDiviGemischt", 780},
          {{QStringLiteral(" 7 * 5 = __"), QStringLiteral("__* 5 = 35"), QStringLiteral(" 35 : 5 = __"),
            QStringLiteral("__ : 5 = 35")},
           "ReiheAllesGemischt", 1500}}},
        {"bis 200", "Label5", "Label6", "Shape4", "bis20x20", "bis20",
         {{{QStringLiteral(" 17 * 5 = __")}, "Bis10x20MultiTyp2", 375},
          {{QStringLiteral(" 85 : 5 = __")}, "Bis10x20DiviTyp2", 375},
          {{QStringLiteral(" 17 * 5 = __"), QStringLiteral(" 85 : 5 = __")}, "Bis10x20Gemischt", 735}}},
    };
    return defs;
}

// Geometry inside the panel, in twips.
constexpr double rand_ = 90;
constexpr double spaltenAbstand = 90;
constexpr double panelBreite = 8430;
constexpr double panelHoehe = 6525;
// Two outer margins and three gaps come off before the division: (8430 - 180 - 270) / 4 = 1995
// twips, or 133 pixels. The 4 is the number of columns and must change with the table.
constexpr double spaltenBreite = (panelBreite - 2 * rand_ - 3 * spaltenAbstand) / 4;
constexpr double kopfHoehe = 930;
constexpr double boxAbstand = 75;
// Top edge of the first box in a column: 90 + 930 + 90 = 1110 twips.
constexpr double boxenOben = rand_ + kopfHoehe + 90;

// The last column starts at 90 + 3 * 2085 = 6345 and ends at 8340, which leaves the same margin of
// 90 on the right.
double spaltenLinks(int s) { return rand_ + s * (spaltenBreite + spaltenAbstand); }
} // namespace

AuswahlPanel::AuswahlPanel(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("PBauswahl"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setBackground(this, Colour::darkGrey);
    resize(tw(panelBreite), tw(panelHoehe));

    // Has to come before the assignments below, which copy the pointers that baueSpalte stores.
    for (int s = 0; s < spaltenAnzahl; ++s)
        baueSpalte(s);
    // Second names for the same widgets, not copies: a change through either name shows in the
    // other.
    Shape1 = m_shape[0], Shape2 = m_shape[1], Shape3 = m_shape[2], Shape4 = m_shape[3];
    LBmulti2 = m_titel[0], Label1 = m_titel[1], Label3 = m_titel[2], Label5 = m_titel[3];
    LBmulti1 = m_frage[0], Label2 = m_frage[1], Label4 = m_frage[2], Label6 = m_frage[3];

    // The short fourth column leaves room for the panel's buttons.
    const double links = spaltenLinks(Bis200);
    // Adds up the column's boxes as baueSpalte lays them out: 1110 + 450 + 450 + 810 = 2820, and
    // with the extra gap the first button starts at 3060.
    double oben = boxenOben;
    for (const BoxDef& b : spalten()[Bis200].boxen)
        oben += b.hoehe + boxAbstand;
    oben += 240;
    const QFont knopfFont = msSansSerif(9.75, true);
    // Captures oben by reference and moves it on by 570 with each call, so the order of the calls
    // is the order on screen: 3060, 3630, 4200.
    auto knopf = [&](const char* name, const char* text) {
        // The caption is read as UTF-8 because of the umlaut in "nichts auswählen"; the object
        // names are plain ASCII.
        QPushButton* b = makeButton(this, QLatin1String(name), QString::fromUtf8(text),
                                    twRect(links, oben, spaltenBreite, 450));
        b->setFont(knopfFont);
        setBackground(b, Colour::windowGrey);
        oben += 450 + 120;
        return b;
    };
    cmdAuswahlOK = knopf("cmdAuswahlOK", "OK");
    cmdAbbrechen = knopf("cmdAbbrechen", "nichts auswählen");
    btnAuswahlHilfe = knopf("btnAuswahlHilfe", "Hilfe");

    // The tomcat keeps the child company in the free corner.
    const double bildOben = oben + 60;
    // A square limited by the column's width and by the height left: with bildOben at 4830 there
    // are 6525 - 90 - 4830 = 1605 twips, less than 1995, so the picture is centred with 195 on
    // either side.
    const double bildSeite = qMin(spaltenBreite, panelHoehe - rand_ - bildOben);
    // Drawn when the panel first shows (showEvent): most starts never open it.
    m_kater = makeLabel(this, QStringLiteral("katerKlein"), QString(),
                        twRect(links + (spaltenBreite - bildSeite) / 2, bildOben, bildSeite, bildSeite));
    m_kater->setAlignment(Qt::AlignCenter);

    // An explicit hide keeps the panel closed when its parent window is shown; without it Qt would
    // show it together with the parent.
    hide();
}

// Appends to the column's vectors, so it may run only once for each column: a second run would add
// its boxes again behind the first ones.
void AuswahlPanel::baueSpalte(int s)
{
    const SpaltenDef& def = spalten()[s];
    const double links = spaltenLinks(s);

    auto* shape = new QFrame(this);
    shape->setObjectName(QLatin1String(def.shapeName));
    shape->setFrameStyle(QFrame::Box | QFrame::Plain);
    shape->setLineWidth(1);
    shape->setGeometry(twRect(links, rand_, spaltenBreite, kopfHoehe));
    setBackground(shape, Colour::darkGrey);
    m_shape[s] = shape;

    // A child of the head frame, so its position counts from the frame's corner and not from the
    // panel's.
    auto* titel = makeLabel(shape, QLatin1String(def.titelName), QLatin1String(def.titel),
                            twRect(60, 60, spaltenBreite - 120, 345));
    titel->setFont(msSansSerif(12, true));
    titel->setAlignment(Qt::AlignCenter);
    m_titel[s] = titel;

    // Starts where the title ends (60 + 345 = 405) and is 465 high, which leaves the margin of 60
    // at the bottom as well.
    auto* frage = makeLabel(shape, QLatin1String(def.frageName),
                            QStringLiteral("Welche Aufgabenarten sollen vorkommen?"),
                            twRect(60, 405, spaltenBreite - 120, kopfHoehe - 465));
    frage->setAlignment(Qt::AlignCenter);
    frage->setWordWrap(true);
    m_frage[s] = frage;

    // The same colours that oeffneSpalte gives to a column that is not chosen.
    for (QLabel* l : {titel, frage}) {
        setBackground(l, Colour::windowGrey);
        setForeground(l, Colour::darkGrey);
    }

    // References, so that the appends below reach the members themselves. The mapping from column
    // to vector must agree with boxen() and ersteZeilen(), which hand the same vectors out.
    QVector<QFrame*>& boxVec = s == Multi1x1 ? PBmulti1x1 : s == Zehnerzahlen ? zehn : s == Reihen ? reihen : bis20x20;
    QVector<ClickLabel*>& zeilenVec = s == Multi1x1 ? multi : s == Zehnerzahlen ? zehner : s == Reihen ? reihe : bis20;

    const QFont zeilenFont = msSansSerif(10, true);
    const int schriftHoehe = QFontMetrics(zeilenFont).height();
    double oben = boxenOben;
    for (int i = 0; i < def.boxen.size(); ++i) {
        const BoxDef& b = def.boxen[i];
        auto* box = new QFrame(this);
        box->setObjectName(arrayName(QLatin1String(def.boxName), i));
        box->setFrameStyle(QFrame::Box | QFrame::Plain);
        box->setLineWidth(1);
        box->setGeometry(twRect(links, oben, spaltenBreite, b.hoehe));
        // Inactive columns keep their sample lines readable, in setBackground's
        // darker grey for greyed text.
        setBackground(box, Colour::windowGrey);
        // Disabling the box disables its labels too, and Qt gives no mouse clicks to disabled
        // widgets: a closed column cannot be chosen from.
        box->setEnabled(false);

        // Leaves out the one-pixel border at top and bottom.
        const int innen = box->height() - 2;
        // Whole pixels only: a box of 735 twips is 49 pixels high, 47 inside, so two lines get 23
        // each and one pixel stays free at the bottom.
        const int zeilenHoehe = innen / b.zeilen.size();
        // The first line is the label that spans the box: a click anywhere in
        // the box chooses it; the further lines lie over it, display only.
        auto* erste = new ClickLabel(b.zeilen.first(), box);
        erste->setObjectName(arrayName(QLatin1String(def.zeilenName), i));
        erste->setGeometry(1, 1, box->width() - 2, innen);
        erste->setFont(zeilenFont);
        erste->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The label fills the whole box but its text belongs in the first row, so the top margin
        // centres it there. qMax keeps the margin from going negative when the font is taller than
        // the row.
        erste->setContentsMargins(tw(150), qMax(0, (zeilenHoehe - schriftHoehe) / 2), 0, 0);
        erste->setCursor(Qt::PointingHandCursor);
        // s and i are captured by value, as both are gone by the time of a click.
        connect(erste, &ClickLabel::clicked, this, [this, s, i] { emit boxGeklickt(s, i); });
        zeilenVec.append(erste);

        for (int z = 1; z < b.zeilen.size(); ++z) {
            // Created after erste and therefore stacked above it.
            auto* weitere = new QLabel(b.zeilen[z], box);
            weitere->setGeometry(1, 1 + z * zeilenHoehe, box->width() - 2, zeilenHoehe);
            weitere->setFont(zeilenFont);
            weitere->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            weitere->setContentsMargins(tw(150), 0, 0, 0);
            // Lets a click pass through to erste below; otherwise the further lines would swallow
            // it.
            weitere->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
        // One box and one first line are appended per round, so index i means the same box in both
        // vectors and in the table.
        boxVec.append(box);
        oben += b.hoehe + boxAbstand;
    }
}

// A number other than the first three columns gives the fourth, even one out of range; callers
// must pass a valid column.
const QVector<QFrame*>& AuswahlPanel::boxen(int spalte) const
{
    switch (spalte) {
    case Multi1x1: return PBmulti1x1;
    case Zehnerzahlen: return zehn;
    case Reihen: return reihen;
    default: return bis20x20;
    }
}

const QVector<ClickLabel*>& AuswahlPanel::ersteZeilen(int spalte) const
{
    switch (spalte) {
    case Multi1x1: return multi;
    case Zehnerzahlen: return zehner;
    case Reihen: return reihe;
    default: return bis20;
    }
}

int AuswahlPanel::boxAnzahl(int spalte)
{
    // An unknown column counts as having no boxes, which lets schluessel check column and index
    // with one comparison.
    return spalte >= 0 && spalte < spaltenAnzahl ? int(spalten()[spalte].boxen.size()) : 0;
}

// Column 3 has three boxes: index 2 gives "Bis10x20Gemischt", index 3 an empty string.
QString AuswahlPanel::schluessel(int spalte, int index)
{
    if (index < 0 || index >= boxAnzahl(spalte))
        return QString();
    return QLatin1String(spalten()[spalte].boxen[index].schluessel);
}

void AuswahlPanel::showEvent(QShowEvent* event)
{
    // The label keeps the picture, so later openings skip this; if no picture could be had, the
    // next showing tries again.
    if (m_kater->pixmap().isNull())
        m_kater->setPixmap(picture(QStringLiteral("kater"), m_kater->size()));
    QFrame::showEvent(event);
}

// Goes over all columns, not just the old and the new one, so it also wipes a mark that
// markiereBox left. A number that matches no column leaves all of them inactive, but the panel
// still opens.
void AuswahlPanel::oeffneSpalte(int spalte)
{
    for (int s = 0; s < spaltenAnzahl; ++s) {
        const bool gewaehlt = s == spalte;
        for (QFrame* box : boxen(s)) {
            box->setEnabled(gewaehlt);
            setBackground(box, gewaehlt ? Colour::lightYellow : Colour::windowGrey);
        }
        for (QLabel* l : {m_titel[s], m_frage[s]}) {
            setBackground(l, gewaehlt ? Colour::red : Colour::windowGrey);
            setForeground(l, gewaehlt ? Colour::yellow : Colour::darkGrey);
        }
        // The frame shows only as a border of 60 twips (4 pixels) round its two labels, which
        // paint their own background.
        setBackground(m_shape[s], gewaehlt ? Colour::yellow : Colour::darkGrey);
    }
    m_offeneSpalte = spalte;
    show();
    // Brings the panel in front of its sibling widgets in the window, which could otherwise cover
    // it.
    raise();
}

// Changes colours only and enables nothing, so the column should already be open: its boxes all
// turn the yellow of an open column first, which removes an earlier mark.
void AuswahlPanel::markiereBox(int spalte, int index)
{
    const QVector<QFrame*>& b = boxen(spalte);
    for (QFrame* box : b)
        setBackground(box, Colour::lightYellow);
    // An index outside the column, such as -1, just leaves no box marked.
    if (index >= 0 && index < b.size())
        setBackground(b[index], Colour::red);
}
