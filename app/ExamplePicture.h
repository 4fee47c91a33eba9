// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small picture of a maze file, drawn by the board's own drawing (the
// cells, the grid lines, the wind) at a cell size that fits 'side' pixels.

#include <QImage>
#include <QString>

// The picture of the maze or lesson file 'path' with its longer side at most
// 'side' pixels (cells of at least 2 pixels); a null image when the file
// cannot be opened.
QImage ExamplePicture(const QString& path, int side);
