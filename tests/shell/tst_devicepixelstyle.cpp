// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// Pictures drawn in device pixels land on the same pixels, with the same
// colours, as the classic style's own scaled drawing puts them, at every
// window scale step, at ratios a user may set with QT_SCALE_FACTOR (1.1,
// 1.33, 2.5, 3) and at every alignment, and where the fast way does not apply
// (a clipped picture, a painter with a scale of its own) the base style
// draws. The same for the bevels of push and tool buttons, in every state
// the classic style draws them in, and for the edges of panels.
#include "DevicePixelStyle.h"

#include <QFrame>
#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>
#include <QStyleOption>
#include <QtTest>

#include <memory>

// Qt Test runs each slot ending in _data before its namesake and then calls the namesake once per
// row. QFETCH looks a column up by name and expects the type given to addColumn, so a renamed or
// retyped column must change in both functions.
class tst_devicepixelstyle : public QObject {
    Q_OBJECT
private slots:
    void samePixelsAsTheBaseStyle_data();
    void samePixelsAsTheBaseStyle();
    void buttonBevelsOnTheBaseStylesPixels_data();
    void buttonBevelsOnTheBaseStylesPixels();
    void panelEdgesOnTheBaseStylesPixels_data();
    void panelEdgesOnTheBaseStylesPixels();
};

namespace {

// A window's backing store at the ratio, its painter moved (and scaled) as
// a child widget's, with what `draw` draws on it in the given style.
template <typename Draw>
QImage onScreen(const QStyle& style, qreal ratio, const QPointF& move, qreal ownScale, Draw draw)
{
    // The image is sized in device pixels and rounded: at 1.33 the 300 by 240 window becomes 399
    // by 319 (from 319.2). Setting the ratio afterwards lets the painter go on in logical units.
    QImage screen((QSizeF(300, 240) * ratio).toSize(), QImage::Format_RGB32);
    screen.setDevicePixelRatio(ratio);
    screen.fill(Qt::magenta);
    QPainter p(&screen);
    // Moving before scaling keeps the move itself unscaled: x lands at move + ownScale * x. With a
    // move of 5, a scale of 1.5 and x = 2 that is 8 logical units, or 14 device pixels at 1.75.
    p.translate(move);
    p.scale(ownScale, ownScale);
    draw(style, p);
    // Painting has to be finished here, as the painter would otherwise still be active on the
    // image while it is returned.
    p.end();
    return screen;
}

// The classic style and DevicePixelStyle around it draw the same pixels,
// and the classic style draws something (unless told it draws nothing).
enum class Drawn { Something, Nothing };
// Calls `draw` twice on equally prepared images, so `draw` must give the same result on every call
// and keep no state. A failing check returns from this helper alone, not from the test slot, which
// is why the callers do nothing after it.
template <typename Draw>
void compareWithClassicStyle(qreal ratio, const QPointF& move, qreal ownScale, Draw draw,
                             Drawn drawn = Drawn::Something)
{
    const std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("windows")));
    QVERIFY(base);
    // Wraps a second instance of the classic style, so that the two drawings share no style object
    // and `base` stays with its unique_ptr.
    const DevicePixelStyle style(QStyleFactory::create(QStringLiteral("windows")));
    const QImage expected = onScreen(*base, ratio, move, ownScale, draw);
    const QImage actual = onScreen(style, ratio, move, ownScale, draw);
    QImage untouched(expected.size(), expected.format());
    untouched.setDevicePixelRatio(ratio);
    untouched.fill(Qt::magenta);
    // Without this check two blank images would count as a match. For Drawn::Nothing the left side
    // must be false, so the classic image has to be plain magenta.
    QCOMPARE(expected != untouched, drawn == Drawn::Something);
    QCOMPARE(actual, expected);
}

// A picture with a distinct colour in every pixel and a transparent corner,
// so that a pixel moved by one or blended differently shows.
QPixmap picture(const QSize& pixels, qreal ratio)
{
    // setPixel stores the value as it is, which suits a premultiplied format here because every
    // pixel is either fully opaque or 0.
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // One step right changes red by 7 and blue by 1, one step down changes green by 5 and blue by
    // 1, all modulo 256. The pixel at (10, 20) is red 70, green 100, blue 30, and its right
    // neighbour is 77, 100, 31.
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            image.setPixel(x, y, x < 4 && y < 4 ? 0u : qRgba((x * 7) & 255, (y * 5) & 255, (x + y) & 255, 255));
    QPixmap pm = QPixmap::fromImage(image);
    pm.setDevicePixelRatio(ratio);
    return pm;
}

} // namespace

void tst_devicepixelstyle::samePixelsAsTheBaseStyle_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QPointF>("move");   // the painter's move, as a child widget's in its window
    QTest::addColumn<double>("ownScale");
    QTest::addColumn<QSize>("logicalSize");   // the picture's size at 1x
    const QSize button(88, 100);
    // The child's move is whole in logical units but not always in device pixels: at 1.25, (13, 7)
    // becomes (16.25, 8.75).
    const QPointF none(0, 0), child(13, 7);
    for (const double ratio : {1.0, 1.1, 1.25, 1.33, 1.5, 1.75, 2.0, 2.5, 3.0}) {
        const QByteArray at = QByteArray::number(ratio);
        // The room left over is 97 - 88 = 9 and 121 - 100 = 21. Both are odd, so the exact centre
        // lies on a half unit and both styles must round it the same way.
        QTest::newRow(at + " centred in a larger box") << ratio << QRect(11, 9, 97, 121) << int(Qt::AlignCenter)
                                                       << none << 1.0 << button;
        QTest::newRow(at + " top left") << ratio << QRect(3, 5, 90, 104) << int(Qt::AlignLeft | Qt::AlignTop)
                                        << none << 1.0 << button;
        QTest::newRow(at + " bottom right, moved painter")
            << ratio << QRect(20, 17, 101, 113) << int(Qt::AlignRight | Qt::AlignBottom) << child << 1.0 << button;
        QTest::newRow(at + " odd size, centred") << ratio << QRect(7, 7, 120, 120) << int(Qt::AlignCenter)
                                                 << child << 1.0 << QSize(81, 79);
        // The box of 60 by 70 is smaller than the picture of 88 by 100, so centring yields a
        // negative offset and part of the picture is cut away on every side.
        QTest::newRow(at + " clipped by its box") << ratio << QRect(0, 0, 60, 70) << int(Qt::AlignCenter)
                                                  << none << 1.0 << button;
        QTest::newRow(at + " painter with a scale of its own")
            << ratio << QRect(4, 4, 100, 110) << int(Qt::AlignCenter) << none << 1.5 << button;
    }
}

void tst_devicepixelstyle::samePixelsAsTheBaseStyle()
{
    QFETCH(double, ratio);
    QFETCH(QRect, rect);
    QFETCH(int, alignment);
    QFETCH(QPointF, move);
    QFETCH(double, ownScale);
    QFETCH(QSize, logicalSize);
    // QSize times a factor rounds to whole pixels: 81 by 79 at 1.25 gives 101 by 99, not 101.25 by
    // 98.75. The picture's logical size can therefore differ slightly from logicalSize.
    const QPixmap pm = picture(logicalSize * ratio, ratio);
    compareWithClassicStyle(ratio, move, ownScale, [&](const QStyle& style, QPainter& p) {
        style.drawItemPixmap(&p, rect, alignment, pm);
    });
}

namespace {

// The order matters: drawBevel takes everything up to DefaultPushSunken for a push button and the
// rest for tool buttons. A new push state must go before DefaultPushSunken or take over its place
// in that comparison.
enum class Bevel { PushRaised, PushSunken, PushLatched, PushLatchedSunken, DefaultPushSunken, ToolRaised,
                   ToolSunken, ToolLatched, ToolAutoRaise };

void drawBevel(const QStyle& style, QPainter& p, const QRect& rect, Bevel bevel)
{
    const bool push = bevel <= Bevel::DefaultPushSunken;
    QStyleOptionButton button;
    QStyleOptionToolButton tool;
    // A reference to the common base lets the shared fields be set once without slicing, so the
    // style still receives the complete button or tool option. The cast is needed because the two
    // option types are otherwise unrelated in the conditional.
    QStyleOption& o = push ? static_cast<QStyleOption&>(button) : tool;
    o.rect = rect;
    o.palette = style.standardPalette();
    o.state = QStyle::State_Enabled;
    switch (bevel) {
    case Bevel::PushRaised: case Bevel::ToolRaised: o.state |= QStyle::State_Raised; break;
    case Bevel::PushSunken: case Bevel::ToolSunken: o.state |= QStyle::State_Sunken; break;
    case Bevel::PushLatched: case Bevel::ToolLatched: o.state |= QStyle::State_On | QStyle::State_Raised; break;
    case Bevel::PushLatchedSunken: o.state |= QStyle::State_On | QStyle::State_Sunken; break;
    // The default flag is a field of the button option and not of the common base, so it is set on
    // `button` directly; `o` refers to the same object here.
    case Bevel::DefaultPushSunken:
        o.state |= QStyle::State_Sunken;
        button.features = QStyleOptionButton::DefaultButton;
        break;
    case Bevel::ToolAutoRaise: o.state |= QStyle::State_Raised | QStyle::State_AutoRaise; break;
    }
    style.drawPrimitive(push ? QStyle::PE_PanelButtonCommand : QStyle::PE_PanelButtonTool, &o, &p);
}

} // namespace

void tst_devicepixelstyle::buttonBevelsOnTheBaseStylesPixels_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<int>("bevel");
    QTest::addColumn<QPointF>("move");
    QTest::addColumn<double>("ownScale");
    // A value added to Bevel is not tested until it is listed here as well. The name becomes part
    // of the row's name and has to be unique.
    const struct {
        const char* name;
        Bevel bevel;
    } bevels[] = {{"push raised", Bevel::PushRaised}, {"push sunken", Bevel::PushSunken},
                  {"push latched", Bevel::PushLatched}, {"push latched, pressed", Bevel::PushLatchedSunken},
                  {"default push pressed", Bevel::DefaultPushSunken}, {"tool raised", Bevel::ToolRaised},
                  {"tool sunken", Bevel::ToolSunken}, {"tool latched", Bevel::ToolLatched},
                  {"tool auto-raise", Bevel::ToolAutoRaise}};
    for (const double ratio : {1.0, 1.1, 1.25, 1.33, 1.5, 1.75, 2.0, 2.5, 3.0})
        for (const auto& b : bevels) {
            const QByteArray at = QByteArray::number(ratio) + " " + b.name;
            QTest::newRow(at + ", picture button") << ratio << QRect(0, 0, 88, 100) << int(b.bevel)
                                                   << QPointF(13, 7) << 1.0;
            QTest::newRow(at + ", odd place and size") << ratio << QRect(3, 5, 57, 23) << int(b.bevel)
                                                       << QPointF(101, 63) << 1.0;
        }
    // The special cases run at one whole and one fractional ratio. Sides of 2 to 5 leave little or
    // no room between opposite edges, and at 1.75 a side of 3 covers 5.25 device pixels.
    for (const double ratio : {1.0, 1.75}) {
        const QByteArray at = QByteArray::number(ratio);
        for (const int side : {2, 3, 4, 5})
            QTest::newRow(at + " tiny " + QByteArray::number(side)) << ratio << QRect(1, 1, side, side)
                                                                     << int(Bevel::PushRaised) << QPointF(2, 2) << 1.0;
        QTest::newRow(at + " empty") << ratio << QRect(1, 1, 0, 0) << int(Bevel::PushRaised) << QPointF(2, 2) << 1.0;
        QTest::newRow(at + " painter with a scale of its own")
            << ratio << QRect(2, 2, 60, 30) << int(Bevel::PushRaised) << QPointF(5, 5) << 1.5;
        // Even at ratio 1 this rectangle starts between pixels, at (2.3, 2.6), so whole logical
        // coordinates do not help here.
        QTest::newRow(at + " moved by part of a pixel")
            << ratio << QRect(2, 2, 60, 30) << int(Bevel::ToolSunken) << QPointF(0.3, 0.6) << 1.0;
    }
}

void tst_devicepixelstyle::buttonBevelsOnTheBaseStylesPixels()
{
    QFETCH(double, ratio);
    QFETCH(QRect, rect);
    QFETCH(int, bevel);
    QFETCH(QPointF, move);
    QFETCH(double, ownScale);
    // The bevel travels through the table as an int and is turned back here. An empty rectangle is
    // the one case in which the classic style must leave the image untouched.
    compareWithClassicStyle(
        ratio, move, ownScale, [&](const QStyle& style, QPainter& p) { drawBevel(style, p, rect, Bevel(bevel)); },
        rect.isEmpty() ? Drawn::Nothing : Drawn::Something);
}

void tst_devicepixelstyle::panelEdgesOnTheBaseStylesPixels_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("shadow");
    QTest::addColumn<int>("lineWidth");
    QTest::addColumn<QPointF>("move");
    QTest::addColumn<double>("ownScale");
    // The state flags go through an int column and come back as QStyle::State in the test; 0 in
    // that column means neither raised nor sunken.
    const int raised = int(QStyle::State_Raised), sunken = int(QStyle::State_Sunken);
    for (const double ratio : {1.0, 1.1, 1.25, 1.33, 1.5, 1.75, 2.0, 2.5, 3.0}) {
        const QByteArray at = QByteArray::number(ratio);
        for (const int lineWidth : {1, 2, 3}) {
            const QByteArray lw = " line width " + QByteArray::number(lineWidth);
            QTest::newRow(at + " raised" + lw) << ratio << QRect(0, 0, 120, 33) << int(QFrame::Panel) << raised
                                               << lineWidth << QPointF(13, 7) << 1.0;
            QTest::newRow(at + " sunken" + lw) << ratio << QRect(3, 5, 57, 23) << int(QFrame::Panel) << sunken
                                               << lineWidth << QPointF(101, 63) << 1.0;
        }
        QTest::newRow(at + " plain") << ratio << QRect(2, 2, 60, 30) << int(QFrame::Panel) << 0 << 2
                                     << QPointF(5, 5) << 1.0;
        QTest::newRow(at + " a box, not a panel") << ratio << QRect(2, 2, 60, 30) << int(QFrame::Box) << raised
                                                  << 2 << QPointF(5, 5) << 1.0;
        // Two edges of width 2 use up the whole width of 4, so nothing remains between left and
        // right.
        QTest::newRow(at + " narrower than its edges") << ratio << QRect(2, 2, 4, 30) << int(QFrame::Panel)
                                                       << raised << 2 << QPointF(5, 5) << 1.0;
        QTest::newRow(at + " painter with a scale of its own")
            << ratio << QRect(2, 2, 60, 30) << int(QFrame::Panel) << raised << 2 << QPointF(5, 5) << 1.5;
        QTest::newRow(at + " moved by part of a pixel")
            << ratio << QRect(2, 2, 60, 30) << int(QFrame::Panel) << sunken << 2 << QPointF(0.3, 0.6) << 1.0;
    }
}

void tst_devicepixelstyle::panelEdgesOnTheBaseStylesPixels()
{
    QFETCH(double, ratio);
    QFETCH(QRect, rect);
    QFETCH(int, shape);
    QFETCH(int, shadow);
    QFETCH(int, lineWidth);
    QFETCH(QPointF, move);
    QFETCH(double, ownScale);
    compareWithClassicStyle(ratio, move, ownScale, [&](const QStyle& style, QPainter& p) {
        QStyleOptionFrame o;
        o.rect = rect;
        o.palette = style.standardPalette();
        o.state = QStyle::State_Enabled | QStyle::State(shadow);
        o.frameShape = QFrame::Shape(shape);
        o.lineWidth = lineWidth;
        // The mid line has a width so that the Box row exercises it too; the Panel shape does not
        // use it.
        o.midLineWidth = 1;
        style.drawControl(QStyle::CE_ShapedFrame, &o, &p);
    });
}

// The tests need the application object this macro creates, since a QPixmap cannot be made without
// a GUI application.
QTEST_MAIN(tst_devicepixelstyle)
#include "tst_devicepixelstyle.moc"
