// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board part of the window: the board widget in its scroll area, the
// canvas that draws into the board image, and the zoom. Whatever a command
// drew is shown through ShowChanges, with the overlay (if one is set) drawn
// over the repainted cells first.

#include <QObject>
#include <QRegion>
#include <QSize>

#include <functional>
#include <memory>

class QScrollArea;
class QWidget;

class BoardKeyboard;
class BoardWidget;
class Canvas;
class ImageCanvas;
struct World;

// The board of 'world' in image pixels: the white field and the cells with
// their grid lines (one more pixel), whichever reaches further.
QSize BoardExtent(const World& world);

class BoardView : public QObject {
    Q_OBJECT

public:
    // The scroll area is made as a child of 'area' (laid out by the caller).
    BoardView(World& world, QWidget* area, QObject* parent = nullptr);
    ~BoardView() override;

    BoardWidget* board() const { return board_; }
    BoardKeyboard* keyboard() const { return keyboard_; }
    QScrollArea* scrollArea() const { return scroll_; }
    Canvas& canvas();
    ImageCanvas& imageCanvas() { return *canvas_; }

    // The pixels the drawing of the live maze can touch.
    QSize Extent() const;

    // Shows what was drawn since the last time, with the overlay drawn over
    // it first; the overlay returns the pixels it drew.
    void ShowChanges();
    void SetOverlay(std::function<QRegion(const QRegion&)> overlay) { overlay_ = std::move(overlay); }

    // Zoom steps (each one of a fixed list of factors), and the factor that
    // shows the whole board in the visible area.
    void ZoomIn();
    void ZoomOut();
    void ZoomSteps(int steps);
    void FitToView();
    double Zoom() const;
    // Scrolls so that cell (x, y) of the maze (1-based) is in view.
    void KeepCellInView(int x, int y);

private:
    World& world_;
    QScrollArea* scroll_ = nullptr;
    BoardWidget* board_ = nullptr;
    BoardKeyboard* keyboard_ = nullptr;
    std::unique_ptr<ImageCanvas> canvas_;
    std::function<QRegion(const QRegion&)> overlay_;
};
