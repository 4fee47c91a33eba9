// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/PngPicture.h"

#include <QBuffer>
#include <QImageWriter>

namespace {

// A board has a handful of colours: as an indexed picture it has a byte a
// pixel instead of three, which the encoder gets through several times
// faster. The palette holds the picture's own colours, so every pixel stays
// exactly what it was; a picture of more than 256 colours stays as it is.
QImage WithFewestBytes(const QImage& image)
{
    if (image.format() != QImage::Format_RGB32 || image.isNull())
        return image;
    QImage indexed(image.size(), QImage::Format_Indexed8);
    if (indexed.isNull())
        return image;
    QList<QRgb> palette;
    for (int y = 0; y < image.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uchar* to = indexed.scanLine(y);
        QRgb last = 0;
        int lastIndex = -1;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb colour = from[x];
            if (lastIndex < 0 || colour != last) {
                lastIndex = int(palette.indexOf(colour));
                if (lastIndex < 0) {
                    if (palette.size() == 256)
                        return image;
                    lastIndex = int(palette.size());
                    palette.append(colour);
                }
                last = colour;
            }
            to[x] = uchar(lastIndex);
        }
    }
    indexed.setColorTable(palette);
    return indexed;
}

} // namespace

std::optional<QByteArray> EncodePng(const QImage& image, int quality, QString* failure)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "PNG");
    writer.setQuality(quality);
    if (!writer.write(WithFewestBytes(image))) {
        if (failure)
            *failure = writer.errorString();
        return std::nullopt;
    }
    return png;
}
