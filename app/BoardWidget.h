#pragma once
// Shows the board image. The image is kept for the whole run, so covering or
// resizing the window loses nothing; it only ever grows (to cover the board
// and the visible area) except when the whole board is wiped. A left click on
// the widget reports the position in image pixels.

#include <QImage>
#include <QWidget>

class BoardWidget : public QWidget {
    Q_OBJECT

public:
    explicit BoardWidget(QWidget* parent = nullptr);

    const QImage& image() const { return image_; }
    QImage& MutableImage() { return image_; }
    QColor Background() const;

    // Grows the image (and the widget) to at least 'size' and the visible
    // area of the scroll area around it; new pixels take the background colour.
    // Returns false when the memory for a larger image could not be had; the
    // old image then stays.
    bool Reserve(QSize size);
    // A fresh image of at least 'size' and the visible area, all background.
    void Reset(QSize size);

    QSize sizeHint() const override { return image_.size(); }

signals:
    void clicked(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSize VisibleSize() const;
    void Adopt(QImage image);

    QImage image_;
    bool leftPressed_ = false;
};
