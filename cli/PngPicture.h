// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture as the bytes of a PNG file, for the one file writer to write.
// PNG is lossless, so the way of encoding changes the bytes, never the
// pixels: a picture of at most 256 colours (every board) is written with a
// palette, a byte a pixel, and at zlib's fastest level, which together
// encode a large board about five times faster than Qt's defaults.

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

// QImageWriter's quality for PNG picks the zlib level: 85 is level 1, -1
// Qt's default.
inline constexpr int kPngFastQuality = 85;

// The PNG bytes of 'image'; nothing, with the encoder's reason in
// 'failure', when it cannot be encoded.
std::optional<QByteArray> EncodePng(const QImage& image, int quality = kPngFastQuality, QString* failure = nullptr);
