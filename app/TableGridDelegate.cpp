// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TableGridDelegate.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

namespace {

// The smallest size a text is shrunk to before it is elided: two pixel sizes
// below the grid's 11-pixel font stay readable.
constexpr int kSmallestPixelSize = 9;

QPalette::ColorGroup GroupOf(const QStyleOptionViewItem& option)
{
    if (!(option.state & QStyle::State_Enabled))
        return QPalette::Disabled;
    return (option.state & QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
}

} // namespace

void TableGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QPalette::ColorGroup group = GroupOf(option);
    const bool selected = option.state & QStyle::State_Selected;
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();

    painter->save();
    if (selected)
        painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));

    const QRect textRect = option.rect.adjusted(kMargin, 0, -kMargin, 0);
    const QVariant alignment = index.data(Qt::TextAlignmentRole);
    int flags = alignment.isValid() ? alignment.toInt() : int(Qt::AlignLeft | Qt::AlignVCenter);
    QString text = index.data(Qt::DisplayRole).toString();
    // A text wider than its cell is drawn a pixel size or two smaller, so a
    // weight such as "-0,0210" still shows whole; one that is wider still
    // starts at the left edge and ends in an ellipsis: its sign and first
    // digits stay in sight, and the ellipsis says that more follows (the
    // whole text is the cell's tooltip).
    QFont font = option.font;
    if (QFontMetrics(font).horizontalAdvance(text) > textRect.width() && font.pixelSize() > 0) {
        for (int size = font.pixelSize() - 1; size >= kSmallestPixelSize; --size) {
            font.setPixelSize(size);
            if (QFontMetrics(font).horizontalAdvance(text) <= textRect.width())
                break;
        }
    }
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(text) > textRect.width()) {
        font = option.font;
        text = QFontMetrics(font).elidedText(text, Qt::ElideRight, textRect.width());
        flags = (flags & ~int(Qt::AlignHorizontal_Mask)) | Qt::AlignLeft;
    }
    painter->setFont(font);
    painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setClipRect(option.rect);
    painter->drawText(textRect, flags | Qt::TextSingleLine, text);

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.state |= QStyle::State_KeyboardFocusChange;
        focus.backgroundColor = option.palette.color(group, selected ? QPalette::Highlight : QPalette::Base);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
    painter->restore();
}
