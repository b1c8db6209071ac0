// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// The windows' pictures: drawn beforehand at build time for the sizes in
// assets/pictures/prerendered.txt at every window scale step (1x to 2x),
// from the SVG otherwise.
// This program runs at a device pixel ratio of 2; the other tests at 1.
#include "PictureDrawing.h"
#include "TestSupport.h"
#include "tumalStart.h"

#include <QFile>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>
#include <QToolButton>

class tst_pictures : public QObject {
    Q_OBJECT
public:
    static void initMain() { qputenv("QT_SCALE_FACTOR", "2"); }

private slots:
    void prerenderedPixelsAreTheDrawing();
    void mainMenuDrawsNoSvg();
    void otherSizesAreDrawnSharp();
    void pictureInPlaceIsCopiedBeforePaintedOn();
};

// Every prerendered picture is the SVG drawn at its size, pixel for pixel.
void tst_pictures::prerenderedPixelsAreTheDrawing()
{
    QFile list(QStringLiteral(TUMAL_SOURCE_DIR "/assets/pictures/prerendered.txt"));
    QVERIFY(list.open(QIODevice::ReadOnly | QIODevice::Text));
    int checked = 0;
    while (!list.atEnd()) {
        const QString line = QString::fromUtf8(list.readLine()).section(QLatin1Char('#'), 0, 0).trimmed();
        if (line.isEmpty())
            continue;
        const QStringList f = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QVERIFY2(f.size() == 3 || (f.size() == 4 && f[3] == QStringLiteral("start")), qPrintable(line));
        QSvgRenderer drawing(QStringLiteral(":/pictures/%1.svg").arg(f[0]));
        QVERIFY2(drawing.isValid(), qPrintable(f[0]));
        for (const int percent : PictureDrawing::prerenderedPercents) {
            const QSize pixels = QSize(f[1].toInt(), f[2].toInt()) * (percent / 100.0);
            const QImage stored = PictureDrawing::readPrerendered(PictureDrawing::prerenderedPath(f[0], pixels));
            QVERIFY2(stored == PictureDrawing::draw(drawing, pixels), qPrintable(line));
            // The main menu's pictures are stored unpacked and shown from
            // their place in the program file, without a copy.
            const QResource resource(PictureDrawing::prerenderedPath(f[0], pixels));
            if (f.size() == 4)
                QVERIFY2(resource.compressionAlgorithm() == QResource::NoCompression
                             && stored.constBits() == resource.data() + 16,
                         qPrintable(line));
            ++checked;
        }
    }
    QVERIFY(checked > 500);
}

// At 2x too the main menu unpacks pixels and parses no SVG, and its picture
// buttons carry pixmaps of twice their size.
void tst_pictures::mainMenuDrawsNoSvg()
{
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    TestEnv env;
    const int before = picturesDrawnFromSvg();
    tumalStart w(env.shared);
    QCOMPARE(picturesDrawnFromSvg(), before);
    auto* b = control<QToolButton>(&w, QStringLiteral("btnElefant"));
    const QPixmap pm = b->icon().pixmap(b->iconSize(), 2.0);
    QCOMPARE(pm.size(), b->iconSize() * 2);
}

void tst_pictures::otherSizesAreDrawnSharp()
{
    const int before = picturesDrawnFromSvg();
    const QPixmap pm = picture(QStringLiteral("kater"), QSize(33, 31));
    QCOMPARE(picturesDrawnFromSvg(), before + 1);
    QCOMPARE(pm.size(), QSize(66, 62));
    QCOMPARE(pm.devicePixelRatio(), 2.0);
    QVERIFY(picture(QStringLiteral("keine_zeichnung"), QSize(20, 20)).isNull());
}

// A picture shown from the program file is copied before anything paints on
// it: the pixmap changes, the stored pixels and the next reading do not.
void tst_pictures::pictureInPlaceIsCopiedBeforePaintedOn()
{
    const QString path = PictureDrawing::prerenderedPath(QStringLiteral("btn_affen"), QSize(88, 100));
    const QImage stored = PictureDrawing::readPrerendered(path);
    QVERIFY(!stored.isNull());
    QCOMPARE(stored.constBits(), QResource(path).data() + 16);
    const QImage original = stored.copy();
    QPixmap pm = QPixmap::fromImage(stored);
    {
        QPainter p(&pm);
        p.fillRect(pm.rect(), Qt::red);
    }
    QCOMPARE(pm.toImage().pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(stored, original);
    QCOMPARE(PictureDrawing::readPrerendered(path), original);
}

QTEST_MAIN(tst_pictures)
#include "tst_pictures.moc"
