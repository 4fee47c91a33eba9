// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ValueLegendView.h"

#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>

#include "app/CoreColor.h"
#include "app/Translations.h"
#include "drawing/PixelCanvas.h"
#include "drawing/PolicyOverlay.h"
#include "drawing/ValueLegend.h"
#include "learn/TableGrid.h"

namespace {

constexpr int kMargin = 6;
constexpr int kBarLength = 300;

// The strip's texts: its title in the user's language ('title' when it is
// not empty), its numbers as they are.
QString Shown(const std::string& text, const QString& title)
{
    if (!title.isEmpty() && text == kLegendTitle)
        return title;
    return TranslatedCoreText(text.c_str());
}

QFont TextFont(const QWidget& widget)
{
    QFont font = widget.font();
    // Without antialiasing the glyphs have no blended edge pixels.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// Exact pixels into the strip's picture, text in the widget's font over a box
// in the brush colour, as the board draws it.
class LegendCanvas final : public PixelCanvas {
public:
    LegendCanvas(QImage& image, const QFont& font, TColor background, QString title)
        : image_(image), font_(font), title_(std::move(title))
    {
        Attach(reinterpret_cast<std::uint32_t*>(image_.bits()), image_.width(), image_.height(),
               int(image_.bytesPerLine() / 4));
        SetBackground(background);
    }

    void TextOut(int x, int y, const std::string& text) override
    {
        PixelCanvas::TextOut(x, y, text);
        QPainter painter(&image_);
        painter.setFont(font_);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(x, y + QFontMetrics(font_).ascent()), Shown(text, title_));
    }

protected:
    int TextWidth(const std::string& text) const override
    {
        return QFontMetrics(font_).horizontalAdvance(Shown(text, title_));
    }
    int TextHeight() const override { return QFontMetrics(font_).height(); }

private:
    QImage& image_;
    QFont font_;
    QString title_;
};

LegendPlace PlaceFor(const QWidget& widget, const QString& title)
{
    const QFontMetrics metrics(TextFont(widget));
    LegendPlace place;
    place.left = kMargin;
    place.top = kMargin;
    place.barLength = kBarLength;
    place.textHeight = metrics.height();
    place.textWidth = [metrics, title](const std::string& text) {
        return metrics.horizontalAdvance(Shown(text, title));
    };
    place.background = ToTColor(widget.palette().color(QPalette::Window));
    place.separator = kGridDecimalSeparator; // as the grid beside it writes its weights
    return place;
}

} // namespace

ValueLegendView::ValueLegendView(const World& world, QWidget* parent) : QWidget(parent), world_(world)
{
    // Qt no longer clears the background before a paint, so Picture has to fill the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize ValueLegendView::sizeHint() const
{
    const LegendPlace place = PlaceFor(*this, Title());
    // The title, the bar, and room for the longest number (17 digits, a sign,
    // a point and an exponent) hanging over its end by half.
    const int width = LegendBarLeft(place) + kBarLength + place.textWidth("-0.0000000000000000e-300") / 2;
    return QSize(width + kMargin, place.top + LegendHeight(place) + kMargin);
}

QString ValueLegendView::Title() const
{
    QString given = title_ ? title_() : QString();
    if (!given.isEmpty())
        return given;
    // Without a title of its own the strip says what the cat's map colours.
    const std::string own = ValueMapTitle(world_);
    return own == kLegendTitle ? QString() : TranslatedCoreText(own.c_str());
}

QImage ValueLegendView::Picture() const
{
    QImage image(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    const QString title = Title();
    const LegendPlace place = PlaceFor(*this, title);
    image.fill(palette().color(QPalette::Window));
    LegendCanvas canvas(image, TextFont(*this), place.background, title);
    try {
        DrawValueLegend(range_ ? range_() : BestWeightRange(world_), canvas, place);
    } catch (...) {
        // The strip is only a view: whatever went wrong, it stays blank.
    }
    return image;
}

void ValueLegendView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, Picture());
}

void ValueLegendView::changeEvent(QEvent* event)
{
    // The size hint depends on the font's metrics, so the layout must ask for it again.
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    QWidget::changeEvent(event);
}
