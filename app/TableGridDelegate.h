// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the table grid `sg` paints a cell: the cell's text in the view's font,
// placed as the model aligns it, over the selection colour when the cell is
// selected, with the style's focus frame on the current cell. A text wider
// than its cell is drawn in a font down to two pixels smaller where that
// makes it fit; one wider still is drawn from the cell's left edge and elided
// on the right, so a minus sign and the leading digits are never cut off.
// The model gives the whole text as the cell's tooltip. Editing is the
// styled delegate's own.
//
// Why not the styled delegate: it lays each text out several times per paint
// (size, elision, wrapping, drawing), which with some 65 rows on a full-HD
// screen is most of the time a "Show" of a large maze takes to reach the
// screen. Here a text that fits is measured once and drawn once.

#include <QStyledItemDelegate>

class TableGridDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The blank each side of a cell's text, as a string grid leaves.
    static constexpr int kMargin = 2;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
