#pragma once
// How the table grid `sg` paints a cell: the cell's text in the view's font,
// placed as the model aligns it, cut at the cell's edge (as in a string grid:
// not wrapped, no ellipsis), over the selection colour when the cell is
// selected, with the style's focus frame on the current cell. Editing is the
// styled delegate's own.
//
// Why not the styled delegate: it lays each text out several times per paint
// (size, elision, wrapping, drawing), which with some 65 rows on a full-HD
// screen is most of the time a "Show" of a large maze takes to reach the
// screen, and it elides a weight too wide for its column to "0,..."; cut at
// the edge, the digits that matter stay readable.

#include <QStyledItemDelegate>

class TableGridDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
