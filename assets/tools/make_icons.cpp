// Renders the program's icon (an SVG drawing) into the PNG sizes of the
// desktop's icon theme: make_icons ICON.svg OUT_DIR SIZE... writes
// OUT_DIR/SIZExSIZE/apps/karubo-tumal.png for every size.

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

// Loads the drawing once and paints it anew for each size given, so that small icons come from the
// vectors and are not scaled down from a larger picture.
int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: make_icons ICON.svg OUT_DIR SIZE...\n");
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "make_icons: cannot read %s\n", argv[1]);
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[2]));
    for (int i = 3; i < argc; ++i) {
        const int size = QByteArray(argv[i]).toInt();
        // Text that is not a number becomes 0 in toInt and is refused here too; the sizes before
        // it are already written by then.
        if (size <= 0 || size > 4096) {
            std::fprintf(stderr, "make_icons: bad size %s\n", argv[i]);
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter, QRectF(0, 0, size, size));
        // The painter has to let go of the image before it is saved.
        painter.end();
        // arg fills both places: 48 gives 48x48/apps.
        const QString dir = QStringLiteral("%1x%1/apps").arg(size);
        if (!out.mkpath(dir) || !image.save(out.filePath(dir + QStringLiteral("/karubo-tumal.png")))) {
            std::fprintf(stderr, "make_icons: cannot write size %d\n", size);
            return 1;
        }
    }
    return 0;
}
