// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shows the board image. The image is kept for the whole run, so covering or
// resizing the window loses nothing; it only ever grows (to cover what was
// drawn and the visible area) except when the whole board is wiped. The
// widget itself is as large as what was drawn, and at least the visible area
// of the scroll area around it, so the scroll bars reach the whole board and
// no further. A left click on the widget reports the position in image pixels;
// so do the press, each move with the left button held, and the release,
// which a drag across the board is made of.
//
// The widget can show the image zoomed: the image keeps its pixels, the
// widget is the zoomed size of what was drawn, and every pointer position is
// mapped back to the image pixel under it. Ctrl + wheel asks for a zoom step.
//
// The image is kept in tiles (TiledPixels), so a board of 70 x 50 cells of
// 255 pixels takes tens of megabytes rather than nearly a gigabyte; a paint
// copies only the exposed part out of them.

#include <QImage>
#include <QWidget>

class QPainter;

#include <cstdint>

#include "drawing/TiledPixels.h"

class BoardWidget : public QWidget {
    Q_OBJECT

public:
    explicit BoardWidget(QWidget* parent = nullptr);

    // The image's pixels, which the board's canvas draws into.
    TiledPixels& Pixels() { return pixels_; }
    const TiledPixels& Pixels() const { return pixels_; }
    QSize ImageSize() const { return QSize(pixels_.Width(), pixels_.Height()); }
    // The pixel at (x, y); an invalid colour outside the image.
    QColor PixelColor(int x, int y) const;
    // A copy of the image's rectangle 'area' (pixels outside it in the
    // background colour).
    QImage ImageOf(const QRect& area) const;
    // The whole image as one QImage, made afresh after every change: as
    // large as a flat image of the board, so for tests of small boards.
    const QImage& image() const;
    // Puts 'patch' into the image with its top-left corner at 'at'.
    void WritePixels(const QImage& patch, QPoint at);
    QColor Background() const;

    // Grows the image to at least 'size' and the visible area of the scroll
    // area around it (new pixels take the background colour), and the widget
    // to 'size'. Returns false when the memory for a larger image could not be
    // had; the old image then stays.
    bool Reserve(QSize size);
    // A fresh image of the visible area, all background; the widget shrinks
    // back to the visible area.
    void Reset();

    QSize sizeHint() const override;

    // The extent asked for since the last Reset, in image pixels.
    QSize Content() const { return content_; }
    double Zoom() const { return zoom_; }
    // Shows the image at 'zoom' times its size (kept within MinZoom..MaxZoom).
    void SetZoom(double zoom);
    // Small enough for Fit to show the largest board (100 x 100 cells of 255
    // pixels) in a visible area of a hundred pixels.
    static constexpr double MinZoom = 1.0 / 256;
    static constexpr double MaxZoom = 8.0;
    // Repaints the part of the widget that shows 'imageRegion'.
    void ShowImageRegion(const QRegion& imageRegion);
    // The widget's rectangle that shows the image rectangle 'r'.
    QRect WidgetRectOf(const QRect& r) const;
    // The image pixel under the widget position 'p'. Zoomed out, a widget
    // pixel covers several image pixels: a grid line among them is the one
    // (so every grid line shows at every zoom), else the first.
    QPoint ImagePixelAt(QPoint p) const;
    // The spacing of the board's grid lines in image pixels (0: none).
    void SetGridPitch(int pitch);

signals:
    // Press, then the moves, then the click (only when released on the
    // widget), then the release (wherever it happens).
    void pressed(int x, int y);
    void dragged(int x, int y);
    void clicked(int x, int y);
    void released();
    // Ctrl + wheel: 'steps' notches away from the user (negative: towards).
    void zoomStepsRequested(int steps);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSize VisibleSize() const;
    QSize Zoomed(QSize size) const;
    void PaintZoomedOut(QPainter& painter, const QRect& wanted) const;
    void FitWidget();
    int ImageLineAt(int widgetLine, int imageLines) const;

    TiledPixels pixels_;
    mutable QImage whole_; // image()'s copy, of the picture after change number wholeOf_
    mutable std::uint64_t wholeOf_ = ~std::uint64_t(0);
    QSize content_; // the largest extent asked for since the last Reset
    bool leftPressed_ = false;
    double zoom_ = 1.0;
    int gridPitch_ = 0;
    int wheelAngle_ = 0; // the part of a notch not yet turned into a step
};
