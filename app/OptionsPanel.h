#pragma once
// The options panel: a framed panel that the user drags by its free area.
// Pressing the left button where no control lies starts a drag; every pointer
// move during it, with the pointer on the panel's free area, is a drag-over
// at the pointer's position in panel coordinates; releasing ends the drag.
// Where the panel goes is the window's business (TForm1::panel1DragOver).

#include <QFrame>

class OptionsPanel : public QFrame {
    Q_OBJECT

public:
    explicit OptionsPanel(QWidget* parent = nullptr);

    bool Dragging() const { return dragging_; }

signals:
    void dragOver(int x, int y);
    void endDrag();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool OnFreeArea(QPoint p) const;

    bool dragging_ = false;
};
