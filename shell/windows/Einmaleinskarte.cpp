// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "Einmaleinskarte.h"

#include "GermanDate.h"
#include "PrintService.h"
#include "FaktenKarte.h"
#include "FaktenKartenDruck.h"
#include "FaktenSpeicher.h"
#include "Look.h"
#include "Platform.h"
#include "Shared.h"
#include "Ui.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace {

// Builds a fixed-size window with a child's two fact grids, a legend, the totals of mastered facts
// and buttons for printing and closing. The constructor copies the child's fact states from the
// shared store into m_kasten. The grids, the totals and the printout all read that copy, so paper
// and screen agree even if the store changes while the window is open. Positions are worked out
// from top to bottom, each from the one before, so a changed height moves everything below it.
constexpr int randBreite = 12;
constexpr int abstand = 24;
constexpr int titelHoehe = 34;
constexpr int ueberschriftHoehe = 20;
constexpr int legendeHoehe = 26;

// Walks the jeArt consecutive indices that belong to one kind of fact; the number of the kind
// picks the block, i the place in it. This relies on ausIndex() keeping the facts of a kind
// together.
int gekonnt(const FaktenKasten& k, EinmaleinsFakt::Art art)
{
    int n = 0;
    for (int i = 0; i < EinmaleinsFakt::jeArt; ++i)
        if (k.stand(EinmaleinsFakt::ausIndex(int(art) * EinmaleinsFakt::jeArt + i)) == FaktStand::Gekonnt)
            ++n;
    return n;
}

} // namespace

Einmaleinskarte::Einmaleinskarte(Shared& shared, const QString& name, QWidget* parent)
    : QWidget(parent)
    , m_shared(shared)
    , m_name(name.trimmed())
    , m_kasten(shared.fakten().verlauf(name))
{
    // A temporary grid without a parent is made only to ask its size and is gone at the end of the
    // statement. The kind does not matter, since sizeHint() is the same for all of them: 26 + 10 *
    // 30 + 1 = 327.
    const int karte = FaktenKarte(EinmaleinsFakt::Art::Mal).sizeHint().width();
    // Two margins, two grids and the gap between them: 24 + 654 + 24 = 702.
    const int breite = 2 * randBreite + 2 * karte + abstand;
    const int karteOben = randBreite + titelHoehe + ueberschriftHoehe;
    const int legendeOben = karteOben + karte + 10;
    const int knopfOben = legendeOben + 2 * legendeHoehe + 8;
    // With a grid of 327 the rows start at 66 (grids), 403 (legend) and 463 (buttons), which gives
    // a height of 463 + 30 + 12 = 505.
    const int hoehe = knopfOben + 30 + randBreite;
    setupFixedWindow(this, QStringLiteral("Einmaleinskarte"), QStringLiteral("1x1-Karte"), breite * 15.0,
                     hoehe * 15.0, WindowFrame::FixedDialog);
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setBackground(this, Colour::windowGrey);
    setFont(msSansSerif(8.25, true));

    // The name is already trimmed here, so a name of blanks alone also shows as "?".
    labelTitel = makeLabel(this, QStringLiteral("labelTitel"),
                           QStringLiteral("1x1-Karte von ") + (m_name.isEmpty() ? QStringLiteral("?") : m_name),
                           QRect(randBreite, randBreite, breite - 2 * randBreite, titelHoehe));
    labelTitel->setFont(uiFont(FontFamily::timesNewRoman, 18, true));
    setForeground(labelTitel, Colour::captionBlue);

    // Puts a heading and a grid below it at the given left edge and fills the grid from m_kasten.
    // It captures the local measures by reference, so it may only be used inside this constructor.
    const auto gitter = [&](EinmaleinsFakt::Art art, const QString& titel, int links) {
        QLabel* u = makeLabel(this, QStringLiteral("labelUeberschrift_") + FaktenKarte::artName(art), titel,
                              QRect(links, randBreite + titelHoehe, karte, ueberschriftHoehe));
        u->setAlignment(Qt::AlignCenter);
        auto* k = new FaktenKarte(art, this);
        k->move(links, karteOben);
        k->zeigeKind(m_kasten);
        return k;
    };
    karteMal = gitter(EinmaleinsFakt::Art::Mal, QStringLiteral("Malaufgaben (Zeile · Spalte)"), randBreite);
    karteGeteilt = gitter(EinmaleinsFakt::Art::Geteilt, QStringLiteral("Geteiltaufgaben (… : Zeile)"),
                          randBreite + karte + abstand);

    // What the signs and colours mean: a sample cell and the word.
    int x = randBreite;
    for (FaktStand s : {FaktStand::Gekonnt, FaktStand::Lernen, FaktStand::Neu}) {
        // The blank is taken out of the word for the object name: "am Lernen" becomes
        // legende_amLernen.
        QLabel* feld = makeLabel(this, QStringLiteral("legende_") + FaktenKarte::wort(s).remove(u' '), QString(),
                                 QRect(x, legendeOben, legendeHoehe, legendeHoehe));
        QPixmap bild(legendeHoehe, legendeHoehe);
        bild.fill(FaktenKarte::farbe(s));
        {
            // The inner block ends the painter before the pixmap is handed to the label; a pixmap
            // should not be passed on while a painter is still active on it.
            QPainter p(&bild);
            p.setPen(Qt::black);
            // A one pixel pen draws the right and bottom lines at x + width and y + height, so the
            // size is one less to keep them inside the pixmap.
            p.drawRect(0, 0, legendeHoehe - 1, legendeHoehe - 1);
            FaktenKarte::zeichne(p, QRect(0, 0, legendeHoehe, legendeHoehe), s);
        }
        feld->setPixmap(bild);
        // The box holds only a picture, so sign and word are given as text for screen readers.
        feld->setAccessibleName(FaktenKarte::zeichen(s) + u' ' + FaktenKarte::wort(s));
        makeLabel(this, QString(), FaktenKarte::wort(s), QRect(x + legendeHoehe + 6, legendeOben, 110, legendeHoehe));
        // Box, gap and word take 26 + 6 + 110 = 142, which leaves 18 before the next entry.
        x += 160;
    }
    // The totals are fixed text, computed once from the copied states. The 100 is written into the
    // sentence and has to match EinmaleinsFakt::jeArt.
    labelGekonnt = makeLabel(this, QStringLiteral("labelGekonnt"),
                             QStringLiteral("Gekonnt: %1 von 100 Malaufgaben, %2 von 100 Geteiltaufgaben")
                                 .arg(gekonnt(m_kasten, EinmaleinsFakt::Art::Mal))
                                 .arg(gekonnt(m_kasten, EinmaleinsFakt::Art::Geteilt)),
                             QRect(randBreite, legendeOben + legendeHoehe + 4, breite - 2 * randBreite, legendeHoehe));

    const int knopfBreite = 160;
    btnDrucken = makeButton(this, QStringLiteral("btnDrucken"), QStringLiteral("&Drucken"),
                            QRect(breite / 2 - knopfBreite - 10, knopfOben, knopfBreite, 30));
    connect(btnDrucken, &QPushButton::clicked, this, &Einmaleinskarte::btnDrucken_Click);
    btnSchliessen = makeButton(this, QStringLiteral("btnSchliessen"), QStringLiteral("&Schließen"),
                               QRect(breite / 2 + 10, knopfOben, knopfBreite, 30));
    connect(btnSchliessen, &QPushButton::clicked, this, &QWidget::close);
    Shared::zentriereFenster(this);
}

void Einmaleinskarte::btnDrucken_Click()
{
    // The date is taken at the click, while the fact states are those from the opening of the
    // window.
    const QString heute = GermanDate::longDate(m_shared.platform().now().date());
    PrintService::print(m_shared.platform(), this, FaktenKartenDruck::dokument(m_name, heute, m_kasten),
                         {QStringLiteral("1x1-Karte"), QStringLiteral("die 1x1-Karte")});
}
