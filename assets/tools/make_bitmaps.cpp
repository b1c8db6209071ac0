// Renders a drawing into a Windows bitmap of a given size for the data
// folder: make_bitmaps in.svg out.bmp width height [background]
// The bitmap has no transparency, so the drawing is laid on the background
// colour (by default the grey of the windows it is shown on).

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5) {
        QTextStream(stderr) << "usage: make_bitmaps in.svg out.bmp width height [background]\n";
        return 2;
    }
    QSvgRenderer renderer(args[1]);
    if (!renderer.isValid()) {
        QTextStream(stderr) << "make_bitmaps: cannot read " << args[1] << '\n';
        return 1;
    }
    const int width = args[3].toInt();
    const int height = args[4].toInt();
    const QColor background(args.size() > 5 ? args[5] : QStringLiteral("#c0c0c0"));
    if (width <= 0 || height <= 0 || !background.isValid()) {
        QTextStream(stderr) << "make_bitmaps: bad size or colour\n";
        return 2;
    }
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(background);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        renderer.render(&p, QRectF(0, 0, width, height));
    }
    if (!image.convertToFormat(QImage::Format_RGB888).save(args[2], "BMP")) {
        QTextStream(stderr) << "make_bitmaps: cannot write " << args[2] << '\n';
        return 1;
    }
    return 0;
}
