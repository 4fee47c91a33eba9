// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormFixture.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <stdexcept>

#include "app/BoardWidget.h"
#include "commands/BoardCommands.h"
#include "drawing/PixelCanvas.h"

namespace {

// Stays null until the first FormFixture installs QuietOffscreen, which hands on here what it does
// not drop.
QtMessageHandler previousHandler = nullptr;

// The offscreen platform reports every window feature it lacks ("This plugin
// does not support propagateSizeHints()"); those lines say nothing about
// the program and would bury the test output.
void QuietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith("This plugin does not support"))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

FormFixture::FormFixture(const std::function<void(FormFixture&)>& beforeShow)
{
    // A static initialiser runs once per process, however many fixtures are built. Installing the
    // handler twice would return QuietOffscreen as its own predecessor, and it would then call
    // itself without end.
    static const bool quiet = [] {
        previousHandler = qInstallMessageHandler(QuietOffscreen);
        // The window remembers where it opened in the user's settings; a test
        // keeps its own, in a folder of its own that goes with the process.
        static QTemporaryDir settingsFolder;
        // Format and path apply to QSettings objects made afterwards, so both are set before the
        // window is built.
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder.path());
        return true;
    }();
    Q_UNUSED(quiet);
    random.strict = false;
    form = std::make_unique<MainWindow>(*world, &ui, &random);
    // The default argument is an empty function, and calling that would throw.
    if (beforeShow)
        beforeShow(*this);
    form->show();
    // Waiting runs the event loop, so the window's show events are handled before a test goes on.
    if (!QTest::qWaitForWindowExposed(form.get()))
        throw std::runtime_error("FormFixture: the window was never shown");
}

// The window was built over world, ui and random, so it is destroyed while they still exist.
FormFixture::~FormFixture() { form.reset(); }

void FormFixture::Load(const std::vector<std::string>& rows, std::uint8_t cellSize)
{
    LoadAscii(*world, rows, cellSize);
}

void FormFixture::NewMaze(int xs, int ys, int cellSize)
{
    // New asks for width, height and cell size in this order. The assignment also drops answers
    // left from earlier scripts.
    ui.inputAnswers = {std::to_string(xs), std::to_string(ys), std::to_string(cellSize)};
    Trigger("New");
}

const QImage& FormFixture::Image() const { return form->board()->image(); }

QColor FormFixture::Pixel(int x, int y) const
{
    return form->board()->PixelColor(x, y); // invalid outside the image
}

TColor FormFixture::PixelColor(int x, int y) const
{
    const QColor c = Pixel(x, y);
    return ToTColor(c);
}

bool FormFixture::AllPixels(const QRect& area, const QColor& color) const
{
    // QRect's bottom() and right() are the last row and column inside it, hence <=. An empty area
    // gives true; a pixel outside the image is an invalid colour and gives false for any valid
    // one.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (Pixel(x, y) != color)
                return false;
    return true;
}

bool FormFixture::AnyPixel(const QRect& area, const QColor& color) const
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (Pixel(x, y) == color)
                return true;
    return false;
}

QColor FormFixture::Background() const { return form->board()->Background(); }

void FormFixture::ClickBoard(int x, int y, Qt::MouseButton button)
{
    QTest::mouseClick(form->board(), button, Qt::NoModifier, QPoint(x, y));
}

void FormFixture::Click(QWidget* widget)
{
    if (!widget)
        throw std::invalid_argument("FormFixture::Click: no widget");
    const auto click = [widget] { QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center()); };
    if (widget == static_cast<QWidget*>(form->optionsPanel()->qLearnButton()))
        ClickAndFinishQLearn(*form, click);
    else
        click();
}

void ClickAndFinishQLearn(MainWindow& form, const std::function<void()>& click)
{
    // Read before the click, since afterwards a run just started looks the same as one already
    // going.
    const bool wasRunning = form.TrainingRunning();
    // The spy must exist before the click: a run that ends within the click is then already
    // recorded, and the wait below, which needs a new signal, is skipped.
    QSignalSpy ended(&form.tables(), &TablesAndTraining::runEnded);
    click();
    if (!wasRunning && ended.isEmpty() && form.TrainingRunning())
        ended.wait(kLongestRunMs);
}

QString MenuCaption(const QAction& action)
{
    const QString text = action.text();
    QString caption;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Skips the marker and takes the next character as it is, so "A&&B" gives "A&B". A single
        // '&' at the very end is kept.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        caption += text[i];
    }
    return caption;
}

QAction* FormFixture::Action(const QString& caption) const
{
    // The items of the menus on the bar first, so "Clear" is Build/Clear,
    // not the Clear of File/Open Recent.
    for (QAction* top : form->menuBar()->actions()) {
        if (MenuCaption(*top) == caption && !top->menu())
            return top;
        if (top->menu())
            for (QAction* action : top->menu()->actions())
                if (MenuCaption(*action) == caption && !action->menu())
                    return action;
    }
    // Falls back to every action below the window, which reaches deeper submenus; the first match
    // wins.
    for (QAction* action : form->findChildren<QAction*>())
        if (MenuCaption(*action) == caption && !action->menu())
            return action;
    return nullptr;
}

void FormFixture::Trigger(QAction* action)
{
    if (!action)
        throw std::invalid_argument("FormFixture::Trigger: no action");
    action->trigger();
}

void FormFixture::Trigger(const QString& caption)
{
    QAction* action = Action(caption);
    if (!action)
        throw std::invalid_argument("FormFixture::Trigger: no menu item " + caption.toStdString());
    Trigger(action);
}

void FormFixture::Type(char key)
{
    QWidget* target = QApplication::focusWidget();
    // With no focus, or focus in another window, the key goes to the form itself.
    if (!target || target->window() != form.get())
        target = form.get();
    const bool upper = key >= 'A' && key <= 'Z';
    QTest::keyClick(target, key, upper ? Qt::ShiftModifier : Qt::NoModifier);
}

QColor ToQColor(TColor c) { return QColor(c.r, c.g, c.b); }

void SendMouse(QWidget* widget, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack.
    QMouseEvent event(type, QPointF(pos), QPointF(widget->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Cell (3, 2) at 20 pixels gives x 42 to 58 and y 22 to 38, clear of the grid lines at 40 and 60.
// A size of 4 leaves one pixel; 3 leaves an empty rectangle, for which AllPixels is true.
QRect SquareOfCell(int x, int y, int cs) { return QRect((x - 1) * cs + 2, (y - 1) * cs + 2, cs - 3, cs - 3); }

QImage FullRedraw(const World& w, QSize size, const QColor& background)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(background);
    // The canvas draws straight into the image's memory, four bytes a pixel, with the row length
    // given in pixels because rows may be padded.
    PixelCanvas canvas(reinterpret_cast<std::uint32_t*>(image.bits()), image.width(), image.height(),
                       int(image.bytesPerLine() / 4), ToTColor(background));
    DrawBoard(w, canvas);
    return image;
}

QImage Redrawn(const World& w, const QImage& like)
{
    QImage image(like.size(), QImage::Format_RGB32);
    // Needs a non-empty 'like'. The canvas's own background is white here, whatever the fill,
    // unlike in FullRedraw.
    image.fill(like.pixel(like.width() - 1, like.height() - 1));
    PixelCanvas canvas(reinterpret_cast<std::uint32_t*>(image.bits()), image.width(), image.height(),
                       int(image.bytesPerLine() / 4), clWhite);
    DrawBoard(w, canvas);
    return image;
}

namespace {

// A template because QLineEdit and QSpinBox each have selectAll() but share no base class that
// declares it.
template <typename Field>
void TypeIntoField(Field* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    // Clears the selected old text, so an empty 'text' leaves the field empty before Return.
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

} // namespace

void TypeInto(QLineEdit* edit, const QString& text) { TypeIntoField(edit, text); }

void TypeInto(QSpinBox* box, const QString& text) { TypeIntoField(box, text); }
