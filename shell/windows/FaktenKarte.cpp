// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "FaktenKarte.h"

#include "KlassenKarte.h"
#include "Look.h"
#include "Ui.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace {

// Draws a 10 x 10 grid of facts, either for one child or for a whole class. zeigeKind() and
// zeigeKlasse() copy the states into m_zellen row by row, renew the accessible description and ask
// for a repaint; painting and tooltips then read only these cells. No reference to the source is
// kept, so later changes there need another call. m_klasse decides whether the counts of children
// are shown. The static helpers give sign, word, colour and drawing of a state and also serve the
// legend and the printout.
const QColor gekonntGruen(0x66, 0xDD, 0x66);
const QColor lernenGelb = Colour::lightYellow;
const QColor neuWeiss(Qt::white);

} // namespace

FaktenKarte::FaktenKarte(EinmaleinsFakt::Art art, QWidget* parent)
    : QWidget(parent)
    , m_art(art)
{
    setObjectName(QStringLiteral("FaktenKarte_") + artName(art));
    setFixedSize(sizeHint());
    // Qt then skips clearing the background, which is why paintEvent() has to fill the whole
    // widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // All cells still have their default state here, so a grid that was never filled describes
    // itself as 100 new facts.
    beschreibe();
}

QSize FaktenKarte::sizeHint() const
{
    // The extra pixel holds the closing line of the last cell: it starts at 26 + 9 * 30 = 296, and
    // its right border is drawn at 326, the last pixel of 327.
    const int seite = kopfGroesse + 10 * zellenGroesse + 1;
    return {seite, seite};
}

QString FaktenKarte::artName(EinmaleinsFakt::Art art)
{
    // Without a default branch a compiler can warn when a new kind is added but not handled; the
    // empty string below is reached only by a value outside these cases.
    switch (art) {
    case EinmaleinsFakt::Art::Mal:
        return QStringLiteral("mal");
    case EinmaleinsFakt::Art::Geteilt:
        return QStringLiteral("geteilt");
    case EinmaleinsFakt::Art::ZehnerMal:
        return QStringLiteral("Zehner mal");
    case EinmaleinsFakt::Art::ZehnerGeteilt:
        return QStringLiteral("Zehner geteilt");
    }
    return {};
}

QString FaktenKarte::zeichen(FaktStand s)
{
    switch (s) {
    case FaktStand::Neu:
        return QStringLiteral("○");
    case FaktStand::Lernen:
        return QStringLiteral("◐");
    case FaktStand::Gekonnt:
        return QStringLiteral("●");
    }
    return {};
}

QString FaktenKarte::wort(FaktStand s)
{
    switch (s) {
    case FaktStand::Neu:
        return QStringLiteral("neu");
    case FaktStand::Lernen:
        return QStringLiteral("am Lernen");
    case FaktStand::Gekonnt:
        return QStringLiteral("gekonnt");
    }
    return {};
}

QColor FaktenKarte::farbe(FaktStand s)
{
    switch (s) {
    case FaktStand::Neu:
        return neuWeiss;
    case FaktStand::Lernen:
        return lernenGelb;
    case FaktStand::Gekonnt:
        return gekonntGruen;
    }
    return neuWeiss;
}

EinmaleinsFakt FaktenKarte::fakt(int zeile, int spalte) const
{
    // The one place in this class where row and column become a fact. Filling and cell texts both
    // go through it, and the printout uses the same imGitter(), so all of them agree on the
    // layout.
    return EinmaleinsFakt::imGitter(m_art, zeile, spalte);
}

void FaktenKarte::zeigeKind(const FaktenKasten& kasten)
{
    // m_kinder may keep the number from an earlier class; it is read only while m_klasse is set.
    m_klasse = false;
    for (int z = 0; z < 10; ++z)
        for (int s = 0; s < 10; ++s)
            m_zellen[size_t(z * 10 + s)] = {kasten.stand(fakt(z, s)), -1};
    beschreibe();
    update();
}

void FaktenKarte::zeigeKlasse(const KlassenKarte& klasse)
{
    m_klasse = true;
    m_kinder = klasse.kinder();
    for (int z = 0; z < 10; ++z)
        for (int s = 0; s < 10; ++s) {
            const EinmaleinsFakt f = fakt(z, s);
            // Row-major index: row 6, column 7 is cell 67, in the multiplication grid the fact 7 ·
            // 8.
            m_zellen[size_t(z * 10 + s)] = {klasse.stand(f), klasse.nichtGekonnt(f)};
        }
    beschreibe();
    update();
}

// Row and column must be 0 to 9, as the index is not checked. For a class the count follows in
// brackets, such as "(3 von 20 Kindern können es noch nicht)".
QString FaktenKarte::zellenText(int zeile, int spalte) const
{
    const EinmaleinsFakt f = fakt(zeile, spalte);
    const Zelle& c = m_zellen[size_t(zeile * 10 + spalte)];
    QString t = f.frage() + QStringLiteral(" = ") + QString::number(f.ergebnis()) + QStringLiteral(": ") + wort(c.stand);
    if (m_klasse)
        t += QStringLiteral(" (%1 von %2 Kindern können es noch nicht)").arg(c.nichtGekonnt).arg(m_kinder);
    return t;
}

void FaktenKarte::beschreibe()
{
    int anzahl[3] = {0, 0, 0};
    // The state itself is the index, so the values of FaktStand must stay within 0 to 2; a fourth
    // state needs a larger array.
    for (const Zelle& c : m_zellen)
        ++anzahl[int(c.stand)];
    setAccessibleName(QStringLiteral("1x1-Karte ") + artName(m_art));
    setAccessibleDescription(QStringLiteral("%1 gekonnt, %2 am Lernen, %3 neu")
                                 .arg(anzahl[int(FaktStand::Gekonnt)])
                                 .arg(anzahl[int(FaktStand::Lernen)])
                                 .arg(anzahl[int(FaktStand::Neu)]));
}

QRect FaktenKarte::zellenRechteck(int zeile, int spalte) const
{
    // Row 6, column 7 lies at x = 26 + 7 * 30 = 236 and y = 26 + 6 * 30 = 206.
    return {kopfGroesse + spalte * zellenGroesse, kopfGroesse + zeile * zellenGroesse, zellenGroesse, zellenGroesse};
}

void FaktenKarte::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Colour::windowGrey);
    QFont kopf = uiFont(FontFamily::msSansSerif, 8.25, true);
    QFont zahlSchrift = uiFont(FontFamily::msSansSerif, 6.75, false);

    p.setPen(Colour::captionBlue);
    p.setFont(kopf);
    const bool geteilt = m_art == EinmaleinsFakt::Art::Geteilt || m_art == EinmaleinsFakt::Art::ZehnerGeteilt;
    const bool zehner = m_art == EinmaleinsFakt::Art::ZehnerMal || m_art == EinmaleinsFakt::Art::ZehnerGeteilt;
    p.drawText(QRect(0, 0, kopfGroesse, kopfGroesse), Qt::AlignCenter, geteilt ? QStringLiteral(":") : QStringLiteral("·"));
    for (int i = 0; i < 10; ++i) {
        // Column heads: the second factor (or the quotient); row heads: the first factor (or the divisor).
        const int spaltenZahl = (!geteilt && zehner) ? (i + 1) * 10 : i + 1;
        const int zeilenZahl = (geteilt && zehner) ? (i + 1) * 10 : i + 1;
        p.drawText(QRect(kopfGroesse + i * zellenGroesse, 0, zellenGroesse, kopfGroesse), Qt::AlignCenter,
                   QString::number(spaltenZahl));
        p.drawText(QRect(0, kopfGroesse + i * zellenGroesse, kopfGroesse, zellenGroesse), Qt::AlignCenter,
                   QString::number(zeilenZahl));
    }
    for (int z = 0; z < 10; ++z)
        for (int s = 0; s < 10; ++s) {
            const Zelle& c = m_zellen[size_t(z * 10 + s)];
            const QRect r = zellenRechteck(z, s);
            // The border reaches one pixel into the next cell to the right and below. That cell
            // fills over it and draws the line again, so neighbours share a single line.
            p.fillRect(r, farbe(c.stand));
            p.setPen(Qt::black);
            p.drawRect(r.adjusted(0, 0, 0, 0));
            if (!m_klasse) {
                zeichne(p, r, c.stand);
                continue;
            }
            // A class's cell: the sign on the left, the children still to learn it on the right.
            zeichne(p, QRect(r.x() - 1, r.y() + r.height() / 8, r.width() * 3 / 4, r.height() * 3 / 4),
                    c.stand);
            // A count of 0 leaves the place empty, so a number stands only where someone still has
            // to learn the fact.
            if (c.nichtGekonnt > 0) {
                p.setFont(zahlSchrift);
                p.setPen(Qt::black);
                p.drawText(r.adjusted(r.width() / 2 - 1, 0, -1, 0), Qt::AlignRight | Qt::AlignVCenter,
                           QString::number(c.nichtGekonnt));
            }
        }
}

void FaktenKarte::zeichne(QPainter& p, const QRect& zelle, FaktStand s)
{
    // The signs of zeichen() drawn large: an empty ring, a half-filled one, a full disc.
    const qreal radius = zelle.width() * 0.28;
    // center() works in whole numbers: for a width of 30 starting at 0 it gives 14, and the added
    // half moves the circle to the middle of that pixel.
    const QRectF kreis(QPointF(zelle.center()) + QPointF(0.5, 0.5) - QPointF(radius, radius),
                       QSizeF(2 * radius, 2 * radius));
    // Saving and restoring keeps pen, brush and antialiasing from leaking into the caller's
    // painter; the grid lines drawn afterwards stay sharp.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.6));
    p.setBrush(s == FaktStand::Gekonnt ? QBrush(Qt::black) : QBrush(Qt::white));
    p.drawEllipse(kreis);
    if (s == FaktStand::Lernen) {
        p.setBrush(Qt::black);
        // Qt counts angles in sixteenths of a degree, counterclockwise from three o'clock.
        // Starting at 90 and sweeping 180 blackens the left half, as in the sign ◐.
        p.drawPie(kreis, 90 * 16, 180 * 16);
    }
    p.restore();
}

bool FaktenKarte::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* h = static_cast<QHelpEvent*>(event);
        const int s = (h->pos().x() - kopfGroesse) / zellenGroesse;
        const int z = (h->pos().y() - kopfGroesse) / zellenGroesse;
        // The positions are compared with the head size as well, because integer division rounds
        // towards zero: x = 20 gives (20 - 26) / 30 = 0 and would pass for column 0. The closing
        // line at x = 326 gives 10 and is ruled out by s < 10.
        if (h->pos().x() >= kopfGroesse && h->pos().y() >= kopfGroesse && s < 10 && z < 10)
            QToolTip::showText(h->globalPos(), zellenText(z, s), this);
        else
            QToolTip::hideText();
        return true;
    }
    // Everything but tooltips, painting included, must reach the base class.
    return QWidget::event(event);
}
