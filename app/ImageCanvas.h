// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board's Canvas: exact pixels straight into the board widget's image
// (its tiles). Before each drawing call the image grows to cover the extent
// the caller needs (the board of the live maze), so nothing drawn on the
// board is clipped; when the memory for that cannot be had, the call fails
// with a message that says so, rather than drawing a cut board. Text is drawn with the board widget's font, unantialiased, over a
// background box in the brush colour. The changed pixels are collected as a
// region, so the window repaints only what a command drew.

#include <QRegion>
#include <QSize>

#include <functional>

#include "drawing/TiledCanvas.h"

class BoardWidget;

class ImageCanvas final : public TiledCanvas {
public:
    ImageCanvas(BoardWidget& board, std::function<QSize()> extent);

    void Rectangle(int x1, int y1, int x2, int y2) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void TextOut(int x, int y, const std::string& text) override;
    void Erase() override;
    int TextWidth(const std::string& text) const override;
    int TextHeight() const override;

    // The pixels changed since the last call.
    QRegion TakeDamageRegion();

private:
    // Grows the image to the extent, then draws into it.
    void Prepare();
    void AttachImage();
    void Fill(int x1, int y1, int x2, int y2, TColor color) override;
    void Collect();

    BoardWidget& board_;
    std::function<QSize()> extent_;
    QRegion damage_;
};
