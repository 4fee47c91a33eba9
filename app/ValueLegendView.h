// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The value map's colour bar in the window: a strip below the board, drawn by
// the same code as mazora-render's (view/ValueLegend.h) for the cat's table
// as it is when the strip is painted. The window shows it while the value
// map is shown and asks it to repaint when the map has been drawn.

#include <QWidget>

#include <functional>
#include <optional>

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

    // The title the strip shows, in the user's language, instead of the
    // cat's table's "Best weight" (a game world's map says whose weights it
    // shows); an empty one keeps what the cat's map colours (ValueMapTitle:
    // "Best weight", or a softmax policy's critic's "State value").
    void SetTitle(std::function<QString()> title) { title_ = std::move(title); }

    // The strip as it paints now, at its current size.
    QImage Picture() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString Title() const;

    const World& world_;
    std::function<std::optional<WeightRange>()> range_;
    std::function<QString()> title_;
};
