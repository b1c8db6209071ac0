// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "zHilfe4.h"

#include "Look.h"
#include "Shared.h"
#include "Ui.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace {


// Button left/top of each topic, in twips.
constexpr int themenPlatz[zHilfe4::anzahlThemen][2] = {
    {90, 90}, {2070, 90}, {90, 540}, {2070, 540}, {90, 990}, {90, 1440},
};
// Sizes here are in twips, like the positions above.
constexpr double knopfGroesse = 330;   // the small square ">" buttons
constexpr double labelAbstand = 60;    // between a button and its caption
// Taller than the button to leave room for wrapped captions. Centred on the button, a label starts
// 330 / 2 - 420 / 2 = -45, that is 45 twips above it; rows 450 apart therefore leave 30 twips
// between labels.
constexpr double labelHoehe = 420;

// Positions, names and texts belong together by index. A new topic needs an entry in all three
// tables at the same place, and a matching anzahlThemen.
const char16_t* const themenNamen[zHilfe4::anzahlThemen] = {
    u"Aufgabenart wählen",
    u"andere Aufgaben",
    u"Aufgaben markieren",
    u"Aufgaben kopieren",
    u"Aufgabenblatt mit verschiedenen Rechenarten",
    u"Persönliche Arbeitsblätter: Name eingeben",
};

// The whole text of a topic is one paragraph without line breaks; the label wraps it, and
// passeSchriftAn picks a font size for its length.
const char16_t* const themenTexte[zHilfe4::anzahlThemen] = {
    u"Um eine Aufgabenart auszuwählen, klicken Sie auf eine der Grundrechenarten in der Menüleiste. Klicken Sie in dem sich öffnenden Menü auf die gewünschte Aufgabenart. Folgen Sie ggf. den Verzweigungen in Untermenüs. Haben Sie die gewünschte Aufgabenart ausgewählt, müssen Sie die Schaltfläche \"Aufgaben anzeigen\" anklicken, um das Aufgabenblatt ansehen zu können.",
    u"Sind Sie mit den angezeigten Aufgaben aus irgend einem Grund nicht zufrieden, klicken Sie einfach auf die Schaltfläche \"Aufgaben anzeigen\", um zu der gewählten Aufgabenart Aufgaben mit anderen Zahlen zu erhalten. Diesen Vorgang können Sie beliebig oft wiederholen. Sie können einzelne Aufgaben auch verändern, indem Sie, wie in Ihrer Textverarbeitung, eine beliebige Stelle des Blattes anklicken, Zahlen löschen und andere Zahlen eingeben. Sie müssen dann natürlich auch die Ergebnisse unter einem Aufgabenblock entsprechend verändern!",
    u"Wollen Sie von dem angezeigten Aufgabenblatt nur einen bestimmten Teil übernehmen, so müssen sie diesen Teil, bevor Sie ihn in die Zwischenablage kopieren, markieren. Setzen Sie dazu den Mauszeiger an die Stelle, wo die Markiereung beginnen soll. Halten Sie die linke Maustaste gedrückt und ziehen Sie den Mauszeiger über die zu markierenden Aufgaben. Sind die gewünschten Aufgaben markiert, lassen Sie die Maustaste los. Um die markierten Aufgaben in die Zwischenablage zu kopieren, drücken Sie die Schaltfläche \"markierte Aufgaben kopieren\".",
    u"Sie können das Aufgabenblatt oder Teile davon in die Zwischenablage kopieren, und sie anschließend in Ihrer Textverarbeitung beliebig bearbeiten. Um das gesamte Arbeitsblatt in die Zwischenablage zu kopieren, drücken Sie die Schaltfläche mit der Aufschrift \"Blatt kopieren\". Damit jedoch die Ausrichtung der Zahlen erhalten bleibt, müssen Sie in Ihrer Textverarbeitung als Schriftart einen Fixed Font wählen (z.B. Courier), bei dem alle Zeichen die gleiche Breite haben.",
    u"Um ein Blatt mit verschiedenen Rechenarten zu erstellen, gehen Sie wie folgt vor: Markieren Sie einen Aufgabenblock mit Lösungen und drücken anschließend die Schaltfläche \"markierte Aufgaben kopieren\". Wechseln Sie dann zu ihrer Textverarbeitung und fügen dort die Aufgaben ein. Dann wechseln Sie wieder zu FIXO! (Multitasking), wählen eine andere Rechenart und wiederholen den beschriebenen Vorgang.",
    u"Sie können für ein Kind ein ganz persönliches Arbeitsblatt erstellen, indem Sie die Schaltfläche \"Name\" anklicken. In die Dialogbox geben Sie den Namen des Kindes ein, das das Arbeitsblatt erhalten soll. Dieser Name erscheint dann in der Überschrift folgendermaßen: \"Übungen für Paulchen\". Um wieder neutrale Blätter zu erstellen, drücken Sie die Schaltfläche \"Name\" und klicken \"OK\" an, ohne einen Namen einzugeben.",
};

} // namespace

// The window gets its fixed size first, since platziereNeben at the end works with width(). In
// between come one button and one caption per topic, then the box for the text and the closing
// button.
zHilfe4::zHilfe4(Shared& shared, QWidget* parent)
    : QWidget(parent)
    , m_shared(shared)
{
    setupFixedWindow(this, QStringLiteral("zHilfe4"), QStringLiteral("FIXO! Hilfefenster"), 3810,
                     4770, WindowFrame::FixedDialog);
    setBackground(this, Colour::windowGrey);
    setFont(msSansSerif(8.25, true));

    for (int i = 0; i < anzahlThemen; ++i) {
        const double links = themenPlatz[i][0];
        const double oben = themenPlatz[i][1];
        QPushButton* b = makeButton(this, arrayName(QStringLiteral("hilfeThemen"), i),
                                    QStringLiteral(">"),
                                    twRect(links, oben, knopfGroesse, knopfGroesse));
        b->setToolTip(themenName(i));
        // The index is captured by value, so each button keeps its own topic after the loop has
        // moved on.
        connect(b, &QPushButton::clicked, this, [this, i] { hilfeThemen_Click(i); });
        hilfeThemen[i] = b;

        // A caption reaches to the next button of its row, or to the edge.
        const double labelLinks = links + knopfGroesse + labelAbstand;
        // Topics 0 and 2 have a neighbour on the right, the others run to the window's edge. Topic
        // 0 goes from 90 + 330 + 60 = 480 to 2070 - 60 = 2010, so it is 1530 wide; topic 4 goes
        // from 480 to 3750. Moving a button to another row means adapting this condition.
        const double rechts = (i == 0 || i == 2) ? themenPlatz[i + 1][0] - labelAbstand : 3810 - 60;
        QLabel* l = makeLabel(this, arrayName(QStringLiteral("themenLabel"), i), themenName(i),
                              twRect(labelLinks, oben + knopfGroesse / 2 - labelHoehe / 2,
                                     rechts - labelLinks, labelHoehe));
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // With a buddy set, an & in a topic name would be read as a shortcut mark and not shown as
        // a character.
        l->setBuddy(b);
        themenLabel[i] = l;
    }

    // Empty until a topic is clicked. The box ends at 1890 + 2475 = 4365, just above the button at
    // 4410, so it cannot grow for longer texts; the font shrinks instead.
    hilfeText = makeLabel(this, QStringLiteral("hilfeText"), QString(), twRect(0, 1890, 3795, 2475));
    hilfeText->setFrameStyle(QFrame::Box | QFrame::Plain);
    hilfeText->setLineWidth(1);
    hilfeText->setAlignment(Qt::AlignCenter);
    hilfeText->setWordWrap(true);
    hilfeText->setMargin(3);

    btnEnde = makeButton(this, QStringLiteral("btnEnde"), QStringLiteral("&beenden"),
                         twRect(1020, 4410, 1695, 330));
    connect(btnEnde, &QPushButton::clicked, this, &zHilfe4::btnEnde_Click);

    // Without a parent there is nothing to align with, and the window keeps the place it has.
    if (parent)
        platziereNeben(parent->window());
}

// An index outside the table gives an empty string instead of reading past its end; themenText
// does the same.
QString zHilfe4::themenName(int i)
{
    return (i >= 0 && i < anzahlThemen) ? QString::fromUtf16(themenNamen[i]) : QString();
}

QString zHilfe4::themenText(int i)
{
    return (i >= 0 && i < anzahlThemen) ? QString::fromUtf16(themenTexte[i]) : QString();
}

void zHilfe4::hilfeThemen_Click(int index)
{
    // The text must be set before the fitting, because passeSchriftAn measures what the label
    // holds at that moment.
    hilfeText->setText(themenText(index));
    passeSchriftAn();
}

void zHilfe4::btnEnde_Click()
{
    close();
}

void zHilfe4::passeSchriftAn()
{
    // The longer texts would not fit the box in the window's font: step the
    // size down until the whole text is readable inside the border.
    const QRect innen = hilfeText->contentsRect().adjusted(hilfeText->margin(), hilfeText->margin(),
                                                           -hilfeText->margin(), -hilfeText->margin());
    // Starts from the window's font, not the label's current one, so a short text after a long one
    // returns to the larger size.
    QFont f = font();
    // Tries ten sizes from 8.25 down to 6.0 and stops at the first that fits. Quarter steps are
    // exact in a double, so 6.0 itself is reached. If even that is too large, the label keeps 6.0.
    for (double pt = 8.25; pt >= 6.0; pt -= 0.25) {
        f.setPointSizeF(pt);
        // Measures with the same centring and word wrap as the label itself. The width is checked
        // too, since a single long word can stick out even when the height fits.
        const QRect noetig = QFontMetrics(f).boundingRect(
            innen, Qt::AlignCenter | Qt::TextWordWrap, hilfeText->text());
        if (noetig.height() <= innen.height() && noetig.width() <= innen.width())
            break;
    }
    hilfeText->setFont(f);
}

void zHilfe4::platziereNeben(QWidget* fixo)
{
    // Right edges together, the top 620 twips below the top of FIXO!. The
    // frames of both windows are alike, so the outer widths differ by as
    // much as the inner ones.
    const QRect aussen = fixo->frameGeometry();
    // The help window's own frame can't be measured before it is shown, so the parent's is used.
    // With a parent at left 100, 557 wide inside and 563 outside, the frame takes 6; a help window
    // 254 wide then goes to 100 + 563 - 260 = 403, and both right edges lie at 663.
    const int rahmen = aussen.width() - fixo->width();
    move(aussen.left() + aussen.width() - (width() + rahmen), aussen.top() + tw(620));
}
