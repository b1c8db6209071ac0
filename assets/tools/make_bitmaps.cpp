// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

// Renders drawings into picture files.
//
//   make_bitmaps in.svg out.(bmp|png) width height [background]
// A Windows bitmap (the data folder's card and host pictures) has no
// transparency, so the drawing is laid on the background colour (by default
// the grey of the windows it is shown on); a PNG (the desktop's icons) keeps
// the drawing's transparency unless a background is given.
//
//   make_bitmaps --prerender list.txt svg-folder out-folder
// The pictures the windows show, drawn beforehand at the sizes in the list
// ("name width height" per line, '#' begins a comment), once at 1x and once
// at 2x, as <name>_<w>x<h>.argb (the bare pixels, see PictureDrawing.h): the
// program then unpacks them instead of parsing and drawing the SVG while a
// window is built.

#include "PictureDrawing.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

namespace {

int fail(const QString& message, int code = 1)
{
    QTextStream(stderr) << "make_bitmaps: " << message << '\n';
    return code;
}

int renderOne(const QStringList& args)
{
    QSvgRenderer renderer(args[1]);
    if (!renderer.isValid())
        return fail(QStringLiteral("cannot read ") + args[1]);
    const int width = args[3].toInt();
    const int height = args[4].toInt();
    const bool png = args[2].endsWith(QStringLiteral(".png"), Qt::CaseInsensitive);
    const QColor background(args.size() > 5 ? args[5]
                            : png           ? QStringLiteral("transparent")
                                            : QStringLiteral("#c0c0c0"));
    if (width <= 0 || height <= 0 || !background.isValid())
        return fail(QStringLiteral("bad size or colour"), 2);
    QImage image(width, height, png ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.fill(background);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        renderer.render(&p, QRectF(0, 0, width, height));
    }
    const bool saved = png ? image.save(args[2], "PNG")
                           : image.convertToFormat(QImage::Format_RGB888).save(args[2], "BMP");
    return saved ? 0 : fail(QStringLiteral("cannot write ") + args[2]);
}

int prerender(const QString& listPath, const QDir& svgFolder, const QDir& outFolder)
{
    QFile list(listPath);
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(QStringLiteral("cannot read ") + listPath);
    int lineNumber = 0;
    while (!list.atEnd()) {
        ++lineNumber;
        const QString line = QString::fromUtf8(list.readLine()).section(QLatin1Char('#'), 0, 0).trimmed();
        if (line.isEmpty())
            continue;
        const QStringList f = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const int width = f.value(1).toInt();
        const int height = f.value(2).toInt();
        const bool marked = f.size() == 4 && f[3] == QStringLiteral("start");
        if ((f.size() != 3 && !marked) || width <= 0 || height <= 0)
            return fail(QStringLiteral("%1:%2: expected \"name width height [start]\"").arg(listPath).arg(lineNumber), 2);
        QSvgRenderer drawing(svgFolder.filePath(f[0] + QStringLiteral(".svg")));
        if (!drawing.isValid())
            return fail(QStringLiteral("%1:%2: no drawing %3").arg(listPath).arg(lineNumber).arg(f[0]));
        for (const int percent : PictureDrawing::prerenderedPercents) {
            const QSize pixels = QSize(width, height) * (percent / 100.0);
            const QString out = outFolder.filePath(QStringLiteral("%1_%2x%3.argb").arg(f[0]).arg(pixels.width()).arg(pixels.height()));
            QFile file(out);
            if (!file.open(QIODevice::WriteOnly) || file.write(PictureDrawing::toPixels(PictureDrawing::draw(drawing, pixels))) < 0
                || !file.flush())
                return fail(QStringLiteral("cannot write ") + out);
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 5 && args[1] == QStringLiteral("--prerender")) {
        QDir().mkpath(args[4]);
        return prerender(args[2], QDir(args[3]), QDir(args[4]));
    }
    if (args.size() < 5) {
        QTextStream(stderr) << "usage: make_bitmaps in.svg out.bmp width height [background]\n"
                               "       make_bitmaps --prerender list.txt svg-folder out-folder\n";
        return 2;
    }
    return renderOne(args);
}
