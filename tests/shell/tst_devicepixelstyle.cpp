// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// Pictures drawn in device pixels land on the same pixels, with the same
// colours, as the classic style's own scaled drawing puts them, at every
// window scale step and alignment, and where the fast way does not apply
// (a clipped picture, a painter with a scale of its own) the base style
// draws.
#include "DevicePixelStyle.h"

#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>
#include <QtTest>

#include <memory>

class tst_devicepixelstyle : public QObject {
    Q_OBJECT
private slots:
    void samePixelsAsTheBaseStyle_data();
    void samePixelsAsTheBaseStyle();
};

namespace {

// A picture with a distinct colour in every pixel and a transparent corner,
// so that a pixel moved by one or blended differently shows.
QPixmap picture(const QSize& pixels, qreal ratio)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            image.setPixel(x, y, x < 4 && y < 4 ? 0u : qRgba((x * 7) & 255, (y * 5) & 255, (x + y) & 255, 255));
    QPixmap pm = QPixmap::fromImage(image);
    pm.setDevicePixelRatio(ratio);
    return pm;
}

enum class Painter { Plain, Moved, OwnScale };

QImage drawn(const QStyle& style, qreal ratio, const QRect& rect, int alignment, const QPixmap& pm, Painter how)
{
    QImage screen((QSizeF(300, 240) * ratio).toSize(), QImage::Format_RGB32);
    screen.setDevicePixelRatio(ratio);
    screen.fill(Qt::darkCyan);
    QPainter p(&screen);
    if (how == Painter::Moved)
        p.translate(13, 7);   // as a child widget is painted into its window's backing store
    else if (how == Painter::OwnScale)
        p.scale(1.5, 1.5);
    style.drawItemPixmap(&p, rect, alignment, pm);
    p.end();
    return screen;
}

} // namespace

void tst_devicepixelstyle::samePixelsAsTheBaseStyle_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("painter");
    QTest::addColumn<QSize>("logicalSize");   // the picture's size at 1x
    const QSize button(88, 100);
    for (const double ratio : {1.0, 1.25, 1.5, 1.75, 2.0}) {
        const QByteArray at = QByteArray::number(ratio);
        QTest::newRow(at + " centred in a larger box") << ratio << QRect(11, 9, 97, 121) << int(Qt::AlignCenter)
                                                       << int(Painter::Plain) << button;
        QTest::newRow(at + " top left") << ratio << QRect(3, 5, 90, 104) << int(Qt::AlignLeft | Qt::AlignTop)
                                        << int(Painter::Plain) << button;
        QTest::newRow(at + " bottom right, moved painter")
            << ratio << QRect(20, 17, 101, 113) << int(Qt::AlignRight | Qt::AlignBottom) << int(Painter::Moved)
            << button;
        QTest::newRow(at + " odd size, centred") << ratio << QRect(7, 7, 120, 120) << int(Qt::AlignCenter)
                                                 << int(Painter::Moved) << QSize(81, 79);
        QTest::newRow(at + " clipped by its box") << ratio << QRect(0, 0, 60, 70) << int(Qt::AlignCenter)
                                                  << int(Painter::Plain) << button;
        QTest::newRow(at + " painter with a scale of its own")
            << ratio << QRect(4, 4, 100, 110) << int(Qt::AlignCenter) << int(Painter::OwnScale) << button;
    }
}

void tst_devicepixelstyle::samePixelsAsTheBaseStyle()
{
    QFETCH(double, ratio);
    QFETCH(QRect, rect);
    QFETCH(int, alignment);
    QFETCH(int, painter);
    QFETCH(QSize, logicalSize);
    const std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("windows")));
    QVERIFY(base);
    DevicePixelStyle style(QStyleFactory::create(QStringLiteral("windows")));
    const QPixmap pm = picture(logicalSize * ratio, ratio);
    const QImage expected = drawn(*base, ratio, rect, alignment, pm, Painter(painter));
    const QImage actual = drawn(style, ratio, rect, alignment, pm, Painter(painter));
    QVERIFY(expected != QImage(expected.size(), expected.format()));
    QCOMPARE(actual, expected);
}

QTEST_MAIN(tst_devicepixelstyle)
#include "tst_devicepixelstyle.moc"
