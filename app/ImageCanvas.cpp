#include "app/ImageCanvas.h"

#include <QFontMetrics>
#include <QPainter>

#include "app/BoardWidget.h"

namespace {

// Beyond this many separate rectangles the damage is kept as their bounding
// box: uniting thousands of cells one by one would cost more than it saves.
constexpr int kMaxDamageRects = 32;

QFont TextFont(const QWidget& widget, int pixelSize)
{
    QFont font = widget.font();
    font.setStyleStrategy(QFont::NoAntialias);
    font.setPixelSize(std::max(pixelSize, 1));
    return font;
}

} // namespace

ImageCanvas::ImageCanvas(BoardWidget& board, std::function<QSize()> extent)
    : board_(board), extent_(std::move(extent))
{
    Prepare();
}

void ImageCanvas::Prepare()
{
    if (extent_)
        board_.Reserve(extent_());
    AttachImage();
}

void ImageCanvas::AttachImage()
{
    QImage& image = board_.MutableImage();
    Attach(reinterpret_cast<std::uint32_t*>(image.bits()), image.width(), image.height(),
           int(image.bytesPerLine() / 4));
    const QColor bg = board_.Background();
    SetBackground(TColor{std::uint8_t(bg.red()), std::uint8_t(bg.green()), std::uint8_t(bg.blue())});
}

void ImageCanvas::Collect()
{
    const PixelRect d = PixelCanvas::TakeDamage();
    if (d.Empty())
        return;
    const QRect r(d.x1, d.y1, d.x2 - d.x1, d.y2 - d.y1);
    damage_ = damage_.united(r);
    if (damage_.rectCount() > kMaxDamageRects)
        damage_ = QRegion(damage_.boundingRect());
}

QRegion ImageCanvas::TakeDamageRegion()
{
    Collect();
    QRegion d = damage_;
    damage_ = QRegion();
    return d;
}

void ImageCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    Prepare();
    PixelCanvas::Rectangle(x1, y1, x2, y2);
    Collect();
}

void ImageCanvas::MoveTo(int x, int y)
{
    PixelCanvas::MoveTo(x, y);
}

void ImageCanvas::LineTo(int x, int y)
{
    Prepare();
    PixelCanvas::LineTo(x, y);
    Collect();
}

int ImageCanvas::TextWidth(const std::string& text) const
{
    return QFontMetrics(TextFont(board_, Font.Size)).horizontalAdvance(QString::fromStdString(text));
}

int ImageCanvas::TextHeight() const
{
    return QFontMetrics(TextFont(board_, Font.Size)).height();
}

void ImageCanvas::TextOut(int x, int y, const std::string& text)
{
    Prepare();
    // The background box in the brush colour, then the glyphs in the font's
    // colour (black) on top of it.
    PixelCanvas::TextOut(x, y, text);
    Collect();
    const QFont font = TextFont(board_, Font.Size);
    const QFontMetrics metrics(font);
    QPainter painter(&board_.MutableImage());
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QString qtext = QString::fromStdString(text);
    painter.drawText(QPoint(x, y + metrics.ascent()), qtext);
    painter.end();
    // Glyphs may reach a little past their advance box.
    damage_ = damage_.united(metrics.boundingRect(qtext).translated(x, y + metrics.ascent()));
    if (damage_.rectCount() > kMaxDamageRects)
        damage_ = QRegion(damage_.boundingRect());
}

void ImageCanvas::Erase()
{
    // The whole board is wiped: a good moment to give back the memory of a
    // large board. Whatever is drawn next grows the image again.
    board_.Reset();
    AttachImage();
    PixelCanvas::Erase();
    Collect();
}
