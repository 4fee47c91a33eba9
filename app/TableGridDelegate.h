#pragma once
// How the table grid `sg` paints a cell: the cell's text in the view's font,
// placed as the model aligns it, cut at the cell's edge (as in a string grid:
// not wrapped, no ellipsis), over the selection colour when the cell is
// selected, with the style's focus frame on the current cell. Editing is the
// styled delegate's own.
//
// The styled delegate lays each text out several times per paint (size,
// elision, wrapping, drawing); with some 65 rows on a full-HD screen that was
// most of the time a "Show" of a large maze took to reach the screen. It also
// shortened a weight too wide for its column to "0,..."; cut at the edge, the
// digits that matter stay readable.

#include <QStyledItemDelegate>

class TableGridDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
