// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "PictureDrawing.h"

#include <QFile>
#include <QImageReader>
#include <QResource>
#include <QtEndian>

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

QImage fromPixels(const QByteArray& data)
{
    if (data.size() < headerSize || !data.startsWith(QByteArrayView(pixelsMark, sizeof pixelsMark)))
        return QImage();
    const quint32 width = qFromLittleEndian<quint32>(data.constData() + 8);
    const quint32 height = qFromLittleEndian<quint32>(data.constData() + 12);
    if (width == 0 || height == 0 || width > 8192 || height > 8192
        || data.size() != headerSize + qsizetype(width) * height * 4)
        return QImage();
    QImage image(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
    const auto* pixels = reinterpret_cast<const uchar*>(data.constData() + headerSize);
    for (int y = 0; y < image.height(); ++y)
        qFromLittleEndian<quint32>(pixels + qsizetype(y) * width * 4, width, image.scanLine(y));
    return image;
}

namespace {
// The whole pages of the program file that a picture stored uncompressed
// lies on are given back once its pixels are copied: they are read-only
// pages of the program file, read again from it should they be needed, and
// would otherwise stay in the program's memory for the whole run beside the
// copy. (Only pages of a loaded program file: those of memory would be lost.)
void releasePages(const uchar* data, qint64 size)
{
    Dl_info in;
    if (dladdr(data, &in) == 0 || dladdr(data + size - 1, &in) == 0)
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
