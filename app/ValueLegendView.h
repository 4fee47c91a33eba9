// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The value map's colour bar in the window: a strip below the board, drawn by
// the same code as mazora-render's (view/ValueLegend.h) for the cat's table
// as it is when the strip is painted. The window shows it while the value
// map is shown and asks it to repaint when the map has been drawn.

#include <QWidget>

struct World;

class ValueLegendView final : public QWidget {
    Q_OBJECT

public:
    explicit ValueLegendView(const World& world, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // The strip as it paints now, at its current size.
    QImage Picture() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    const World& world_;
};
