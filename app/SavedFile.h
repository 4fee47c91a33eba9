// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window's own output (a chart's picture, a curve's or a comparison's CSV)
// written whole through the one file writer, with the failure in words for a
// message box: "Could not write PATH: reason".

#include <QByteArray>
#include <QString>

#include <optional>

// Empty when 'bytes' are in the file 'path'; otherwise why not.
std::optional<QString> SaveWholeFile(const QString& path, const QByteArray& bytes);
