// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The value map's colour bar in the window: a strip below the board, drawn by
// the same code as mazora-render's (view/ValueLegend.h) for the cat's table
// as it is when the strip is painted. The window shows it while the value
// map is shown and asks it to repaint when the map has been drawn.

#include <QWidget>

#include <functional>
#include <optional>
#include <string>

#include "drawing/PolicyOverlay.h"

struct World;

class ValueLegendView final : public QWidget {
    Q_OBJECT

public:
    explicit ValueLegendView(const World& world, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // Where the strip takes its range from (a game world's map has its
    // own); without one, the cat's table's.
    void SetRange(std::function<std::optional<WeightRange>()> range) { range_ = std::move(range); }
    // What the map's colours are, the strip's title (a core text, shown
    // translated); without one, what the cat's map colours (ValueMapTitle).
    void SetTitle(std::function<std::string()> title) { title_ = std::move(title); }

    // The strip as it paints now, at its current size.
    QImage Picture() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::string Title() const;

    const World& world_;
    std::function<std::optional<WeightRange>()> range_;
    std::function<std::string()> title_;
};
