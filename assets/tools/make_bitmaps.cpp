// Renders a drawing into a picture file of a given size:
// make_bitmaps in.svg out.(bmp|png) width height [background]
// A Windows bitmap (the data folder's card and host pictures) has no
// transparency, so the drawing is laid on the background colour (by default
// the grey of the windows it is shown on); a PNG (the desktop's icons) keeps
// the drawing's transparency unless a background is given.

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
    const bool png = args[2].endsWith(QStringLiteral(".png"), Qt::CaseInsensitive);
    const QColor background(args.size() > 5 ? args[5]
                            : png           ? QStringLiteral("transparent")
                                            : QStringLiteral("#c0c0c0"));
    if (width <= 0 || height <= 0 || !background.isValid()) {
        QTextStream(stderr) << "make_bitmaps: bad size or colour\n";
        return 2;
    }
    QImage image(width, height, png ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.fill(background);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        renderer.render(&p, QRectF(0, 0, width, height));
    }
    const bool saved = png ? image.save(args[2], "PNG")
                           : image.convertToFormat(QImage::Format_RGB888).save(args[2], "BMP");
    if (!saved) {
        QTextStream(stderr) << "make_bitmaps: cannot write " << args[2] << '\n';
        return 1;
    }
    return 0;
}
