// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "tumalInfo.h"

#include "Look.h"
#include "Shared.h"
#include "Ui.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace {

// Builds a maximised window with one fixed-size block of texts and pictures, Inhalt, and moves a
// winged creature across it. The constructor creates the widgets; legeInhaltFest places the block,
// once at the end of the constructor and again on each resize. Timer1 calls Timer1_Timer, which
// shifts Main and swaps its picture between those kept in the hidden labels OpenWings and
// CloseWings. Those pictures come from fliegerBild, which falls back on zeichneFlieger when
// picture() has none.
const QColor titleBlue(0x00, 0x00, 0xc0);
const QColor textGrey(0x30, 0x30, 0x38);
const QColor accent(0xe8, 0x8a, 0x1a);
// Kater ends at 540 + 200 = 740 and btnBeenden at 476 + 33 = 509, so a label placed further out
// needs a larger block: children are clipped at Inhalt's edges.
constexpr int inhaltBreite = 740;
constexpr int inhaltHoehe = 510;
constexpr int randLinks = 110;   // the creature starts left of this

// The creature as drawn here, used when the program has no drawing of it.
QPixmap zeichneFlieger(bool offen, const QSize& size)
{
    // The pixmap holds twice the asked pixels in each direction to stay sharp on dense screens.
    // For a size of 77 x 77 it is 154 x 154.
    const qreal dpr = 2.0;
    QPixmap pm(size * dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on, drawing is in a 100 x 100 grid whatever the size; at 154 pixels one unit is
    // 1.54 pixels.
    p.scale(pm.width() / 100.0, pm.height() / 100.0);
    p.setPen(QPen(QColor(0x4a, 0x2a, 0x10), 2.2));

    // wings
    p.setBrush(QColor(0x8e, 0xd0, 0xf5, 230));
    // side mirrors the wing at x = 50: its root lies at x = 40 or 60. The wings come before the
    // body, which then covers their roots.
    for (int side : {-1, 1}) {
        QPainterPath wing;
        wing.moveTo(50 + side * 10, 50);
        // Open, the wing reaches out sideways to y = 34; closed, it hangs down to y = 78. Both
        // start at the same root, so swapping them looks like a flap.
        if (offen) {
            wing.cubicTo(50 + side * 30, 8, 50 + side * 52, 12, 50 + side * 47, 34);
            wing.cubicTo(50 + side * 44, 48, 50 + side * 26, 56, 50 + side * 10, 56);
        } else {
            wing.cubicTo(50 + side * 26, 46, 50 + side * 34, 64, 50 + side * 28, 78);
            wing.cubicTo(50 + side * 20, 80, 50 + side * 12, 70, 50 + side * 10, 60);
        }
        wing.closeSubpath();
        p.drawPath(wing);
    }
    // body and head
    p.setBrush(QColor(0xf6, 0xa6, 0x2b));
    p.drawEllipse(QRectF(36, 44, 28, 38));
    p.setBrush(QColor(0xff, 0xc8, 0x5a));
    p.drawEllipse(QRectF(34, 22, 32, 30));
    // feelers
    p.drawLine(QPointF(44, 24), QPointF(38, 10));
    p.drawLine(QPointF(56, 24), QPointF(62, 10));
    p.setBrush(QColor(0xe0, 0x3a, 0x3a));
    p.drawEllipse(QPointF(38, 10), 3, 3);
    p.drawEllipse(QPointF(62, 10), 3, 3);
    // face
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(44, 35), 5, 5.5);
    p.drawEllipse(QPointF(56, 35), 5, 5.5);
    p.setBrush(QColor(0x20, 0x20, 0x30));
    p.drawEllipse(QPointF(45, 36), 2.4, 2.8);
    p.drawEllipse(QPointF(57, 36), 2.4, 2.8);
    p.setBrush(QColor(0xff, 0x80, 0x80, 160));
    p.drawEllipse(QPointF(39, 43), 3, 2);
    p.drawEllipse(QPointF(61, 43), 3, 2);
    p.setPen(QPen(QColor(0x4a, 0x2a, 0x10), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock: from
    // 200 over 140 degrees to 340, through the bottom at 270, which makes a smile.
    p.drawArc(QRectF(45, 40, 10, 7), 200 * 16, 140 * 16);
    // stripes on the body
    p.setPen(QPen(QColor(0x9a, 0x5a, 0x10), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(40, 62), QPointF(60, 62));
    p.drawLine(QPointF(41, 71), QPointF(59, 71));
    p.end();
    // Set after the painting: a pixmap that already had the ratio would make the painter scale by
    // 2 once more, and the drawing would run out of the picture. From now on it counts as size
    // again, not twice as large.
    pm.setDevicePixelRatio(dpr);
    return pm;
}

// offen matters just for the fallback drawing, so name and offen must stand for the same pose.
QPixmap fliegerBild(const QString& name, bool offen, const QSize& size)
{
    const QPixmap drawn = picture(name, size);
    return drawn.isNull() ? zeichneFlieger(offen, size) : drawn;
}

QLabel* textLabel(QWidget* parent, const QString& name, const QString& text, const QRect& r,
                  const QFont& font, const QColor& colour)
{
    QLabel* l = makeLabel(parent, name, text, r);
    l->setFont(font);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setWordWrap(true);
    setForeground(l, colour);
    return l;
}

} // namespace

tumalInfo::tumalInfo(Shared& shared, QWidget* parent)
    : QWidget(parent)
{
    Q_UNUSED(shared);
    setObjectName(QStringLiteral("tumalInfo"));
    setWindowTitle(QStringLiteral("INFO"));
    // CustomizeWindowHint drops the default title bar buttons, so what is listed here is what is
    // asked for: maximise and close, no minimise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setBackground(this, Qt::white);
    // The creature's strip, the block and a small border: 110 + 740 + 10 = 860 by 24 + 510 + 10 =
    // 544, with the same least offsets as in legeInhaltFest.
    setMinimumSize(randLinks + inhaltBreite + 10, 24 + inhaltHoehe + 10);
    resize(minimumSize());
    setWindowState(Qt::WindowMaximized);

    // Texts and pictures stand together in the middle of the screen
    // (positions in pixels); the creature starts on its own, left of them.
    Inhalt = new QWidget(this);
    Inhalt->setObjectName(QStringLiteral("Inhalt"));
    Inhalt->resize(inhaltBreite, inhaltHoehe);

    // Name and version in their rectangle.
    Rahmen = new QFrame(Inhalt);
    Rahmen->setObjectName(QStringLiteral("Rahmen"));
    Rahmen->setGeometry(0, 0, 520, 150);
    // The selector goes by object name, so setObjectName above must keep the same word or the
    // border vanishes.
    Rahmen->setStyleSheet(QStringLiteral(
        "QFrame#Rahmen { border: 3px solid #0000c0; border-radius: 10px; background: #f3f6ff; }"));

    const QFont titleFont = uiFont(FontFamily::timesNewRoman, 24.75, true);
    lblKarubo = makeLabel(Inhalt, QStringLiteral("lblKarubo"), QStringLiteral("KARUBO"),
                          QRect(16, 12, 488, 48));
    // The version also stands in lblVertrieb and in tumalStart's window title; change them
    // together.
    lblVersion = makeLabel(Inhalt, QStringLiteral("lblVersion"), QStringLiteral("Tumal V4.0"),
                           QRect(16, 60, 488, 48));
    for (QLabel* l : {lblKarubo, lblVersion}) {
        l->setFont(titleFont);
        l->setAlignment(Qt::AlignCenter);
        setForeground(l, titleBlue);
    }
    lblUntertitel = makeLabel(Inhalt, QStringLiteral("lblUntertitel"),
                              QStringLiteral("Multiplizieren und Dividieren lernen und üben"),
                              QRect(16, 110, 488, 26));
    lblUntertitel->setFont(uiFont(FontFamily::timesNewRoman, 12, false));
    lblUntertitel->setAlignment(Qt::AlignCenter);
    setForeground(lblUntertitel, textGrey);

    // What the program is, its version and where help is found: nothing
    // here reads like an address.
    const QFont headFont = uiFont(FontFamily::arial, 11, true);
    const QFont bodyFont = uiFont(FontFamily::arial, 10, false);
    lblKontaktTitel = textLabel(Inhalt, QStringLiteral("lblKontaktTitel"),
                                QStringLiteral("Was ist KARUBO Tumal?"), QRect(0, 176, 250, 22),
                                headFont, accent);
    lblKontakt = textLabel(Inhalt, QStringLiteral("lblKontakt"),
                           QStringLiteral("Ein Lernprogramm für die Grundschule. Mit dem Kater "
                                          "KARUBO lernen und üben Kinder das Malnehmen und das "
                                          "Teilen: in Spielen, am 1x1-Rechner und mit "
                                          "Aufgabenblättern."),
                           QRect(0, 202, 250, 120), bodyFont, textGrey);
    lblVertriebTitel = textLabel(Inhalt, QStringLiteral("lblVertriebTitel"),
                                 QStringLiteral("Version und Hilfe"), QRect(270, 176, 250, 22),
                                 headFont, accent);
    lblVertrieb = textLabel(Inhalt, QStringLiteral("lblVertrieb"),
                            QStringLiteral("Version 4.0.\n"
                                           "Jedes Spiel hat einen Hilfe-Knopf. Alle Hilfetexte "
                                           "findest du im Hauptmenü unter „Hilfe“."),
                            QRect(270, 202, 250, 120), bodyFont, textGrey);
    lblProdukteTitel = textLabel(Inhalt, QStringLiteral("lblProdukteTitel"),
                                 QStringLiteral("Weitere Lernprogramme von KARUBO"),
                                 QRect(0, 342, 520, 22), headFont, accent);
    lblProdukte = textLabel(Inhalt, QStringLiteral("lblProdukte"), QString(),
                            QRect(0, 368, 520, 90), bodyFont, textGrey);
    const QStringList produkte = {
        QStringLiteral("KARUBO Silbenschiff \u2013 Lesen lernen Silbe für Silbe"),
        QStringLiteral("KARUBO Uhrenturm \u2013 die Uhrzeit verstehen"),
        QStringLiteral("KARUBO Münzmarkt \u2013 Rechnen mit Euro und Cent"),
        QStringLiteral("KARUBO Plusminus \u2013 Addieren und Subtrahieren bis 1000"),
    };
    QString liste;
    for (const QString& p : produkte)
        liste += QStringLiteral("\u2022  ") + p + QLatin1Char('\n');
    // Drops the line break after the last entry.
    liste.chop(1);
    lblProdukte->setText(liste);

    // The tomcat greets the reader beside the name.
    Kater = makeLabel(Inhalt, QStringLiteral("Kater"), QString(), QRect(540, 0, 200, 190));
    Kater->setPixmap(picture(QStringLiteral("kater"), Kater->size()));
    Kater->setAlignment(Qt::AlignCenter);

    btnBeenden = makeButton(Inhalt, QStringLiteral("btnBeenden"), QStringLiteral("&beenden"),
                            QRect(400, 476, 120, 33));
    connect(btnBeenden, &QPushButton::clicked, this, &QWidget::close);

    // The creature: Main flies, the other two only lend it their pictures.
    const QSize creature = twSize(1155, 1155);
    // The three labels share one place and size. OpenWings and CloseWings stay hidden and serve as
    // stores, so a timer tick swaps ready pixmaps without drawing again. They and Main are
    // children of the window, not of Inhalt, so centring the block doesn't move them.
    OpenWings = makeLabel(this, QStringLiteral("OpenWings"), QString(),
                          QRect(twPoint(360, 2640), creature));
    OpenWings->setPixmap(fliegerBild(QStringLiteral("flieger_offen"), true, creature));
    OpenWings->hide();
    CloseWings = makeLabel(this, QStringLiteral("CloseWings"), QString(),
                           QRect(twPoint(360, 2640), creature));
    CloseWings->setPixmap(fliegerBild(QStringLiteral("flieger_zu"), false, creature));
    CloseWings->hide();
    Main = makeLabel(this, QStringLiteral("Main"), QString(), QRect(twPoint(360, 2640), creature));
    Main->setScaledContents(true);
    Main->setPixmap(OpenWings->pixmap());
    Main->raise();   // it flies over the texts

    Timer1.setObjectName(QStringLiteral("Timer1"));
    // Five ticks a second; with Timer1_Timer's step that is 100 pixels to the right and 25 up.
    Timer1.setInterval(200);
    connect(&Timer1, &QTimer::timeout, this, &tumalInfo::Timer1_Timer);
    Timer1.start();
    legeInhaltFest();
}

// Inhalt must exist by now. It does, because the constructor's resize() runs while the window is
// hidden, and Qt holds the event back until it is shown.
void tumalInfo::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    legeInhaltFest();
}

// Centres the block across and leaves a third of the spare height above it. At 1920 x 1080 that is
// (1920 - 740) / 2 = 590 and (1080 - 510) / 3 = 190; at the minimum size the results 60 and 11 are
// too small, so 110 and 24 apply.
void tumalInfo::legeInhaltFest()
{
    // The creature starts left of the texts, whatever the screen's size.
    Inhalt->move(qMax(randLinks, (width() - Inhalt->width()) / 2),
                 qMax(24, (height() - Inhalt->height()) / 3));
}

void tumalInfo::Timer1_Timer()
{
    Main->move(Main->x() + 20, Main->y() - 5);
    // Starts as false with the open picture on Main, so the first tick shows closed wings and the
    // second open ones.
    m_fluegelZu = !m_fluegelZu;
    Main->setPixmap(m_fluegelZu ? CloseWings->pixmap() : OpenWings->pixmap());
}
