// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "PictureDrawing.h"

#include <QFile>
#include <QImageReader>
#include <QResource>
#include <QtEndian>

#include <cstring>

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

namespace PictureDrawing {

QString prerenderedPath(const QString& name, const QSize& pixelSize)
{
    return QStringLiteral(":/prerendered/%1_%2x%3.argb").arg(name).arg(pixelSize.width()).arg(pixelSize.height());
}

namespace {
constexpr char pixelsMark[8] = {'T', 'U', 'M', 'A', 'L', 'P', 'I', 'X'};
constexpr qsizetype headerSize = 16;
}

QByteArray toPixels(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QByteArray data(pixelsMark, sizeof pixelsMark);
    const quint32 size[2] = {qToLittleEndian(quint32(argb.width())), qToLittleEndian(quint32(argb.height()))};
    data.append(reinterpret_cast<const char*>(size), sizeof size);
    data.reserve(headerSize + argb.width() * argb.height() * 4);
    const qsizetype lineBytes = qsizetype(argb.width()) * 4;
    for (int y = 0; y < argb.height(); ++y) {
        const qsizetype at = data.size();
        data.resize(at + lineBytes);
        qToLittleEndian<quint32>(argb.constScanLine(y), argb.width(), data.data() + at);
    }
    return data;
}

namespace {
// The picture's size from its header, or an empty size if `data` is not a
// whole picture.
QSize pixelsSize(const char* data, qsizetype size)
{
    if (size < headerSize || std::memcmp(data, pixelsMark, sizeof pixelsMark) != 0)
        return {};
    const quint32 width = qFromLittleEndian<quint32>(data + 8);
    const quint32 height = qFromLittleEndian<quint32>(data + 12);
    if (width == 0 || height == 0 || width > 8192 || height > 8192
        || size != headerSize + qsizetype(width) * height * 4)
        return {};
    return QSize(int(width), int(height));
}
} // namespace

QImage fromPixels(const QByteArray& data)
{
    const QSize size = pixelsSize(data.constData(), data.size());
    if (size.isEmpty())
        return QImage();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    const auto* pixels = reinterpret_cast<const uchar*>(data.constData() + headerSize);
    for (int y = 0; y < image.height(); ++y)
        qFromLittleEndian<quint32>(pixels + qsizetype(y) * size.width() * 4, size.width(), image.scanLine(y));
    return image;
}

namespace {
bool inLoadedProgramFile(const uchar* data, qint64 size)
{
    Dl_info in;
    return dladdr(data, &in) != 0 && dladdr(data + size - 1, &in) != 0;
}

// A picture stored uncompressed in the program file is shown from its place
// there: the image's pixels are the stored ones (the pixels are stored in
// the little-endian order of Qt's 32-bit formats), so no copy, and no new
// pages of memory to fault in at start. The program file's pages live as
// long as the program; Qt copies the pixels before anything paints on
// them. Null where that does not hold (a big-endian machine, rows off a
// 4-byte boundary, a picture in memory of its own).
QImage inPlace(const QResource& resource)
{
    if (Q_BYTE_ORDER != Q_LITTLE_ENDIAN || resource.compressionAlgorithm() != QResource::NoCompression)
        return QImage();
    const uchar* data = resource.data();
    const QSize size = pixelsSize(reinterpret_cast<const char*>(data), resource.size());
    if (size.isEmpty() || quintptr(data + headerSize) % 4 != 0 || !inLoadedProgramFile(data, resource.size()))
        return QImage();
    return QImage(data + headerSize, size.width(), size.height(), qsizetype(size.width()) * 4,
                  QImage::Format_ARGB32_Premultiplied);
}

// The whole pages of the program file that a picture stored uncompressed
// lies on are given back once its pixels are copied: they are read-only
// pages of the program file, read again from it should they be needed, and
// would otherwise stay in the program's memory for the whole run beside the
// copy. (Only pages of a loaded program file: those of memory would be lost.)
void releasePages(const uchar* data, qint64 size)
{
    if (!inLoadedProgramFile(data, size))
        return;
    const auto page = quintptr(sysconf(_SC_PAGESIZE));
    const quintptr from = (quintptr(data) + page - 1) & ~(page - 1);
    const quintptr to = (quintptr(data) + quintptr(size)) & ~(page - 1);
    if (to > from)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
}
} // namespace

QImage readPrerendered(const QString& path)
{
    const QResource resource(path);
    if (!resource.isValid())
        return QImage();
    if (QImage shown = inPlace(resource); !shown.isNull())
        return shown;
    QImage image = fromPixels(resource.uncompressedData());
    if (resource.compressionAlgorithm() == QResource::NoCompression && resource.size() > 0)
        releasePages(resource.data(), resource.size());
    return image;
}

QImage readImage(const QString& path, const char* format)
{
    // opened here: a reader given a file that cannot be opened complains
    // once for every read its format handler tries
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    QImageReader reader(&file, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace PictureDrawing
