// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window under test: a World, a scripted user and a scripted random
// source (non-strict: unscripted draws come from a fixed generator), and a
// MainWindow built over them and shown, so its first activation has run.
//
//   FormFixture f;
//   f.Load({"#####",
//           "#C.M#",
//           "#####"});
//   f.Trigger("Refresh Image");
//   QCOMPARE(f.Pixel(30, 30), QColor(0, 0, 255));
//
// Pixels are read from the board image, in the coordinates the drawing uses.

#include <QColor>
#include <QEvent>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AsciiMaze.h"
#include "ScriptedRandom.h"
#include "ScriptedUi.h"
#include "app/BoardView.h"
#include "app/BuildCommands.h"
#include "app/ChaseControl.h"
#include "app/CoreColor.h"
#include "app/FileCommands.h"
#include "app/MainMenu.h"
#include "app/MainWindow.h"
#include "app/OptionsPanel.h"
#include "app/TablesAndTraining.h"
#include "app/ViewCommands.h"
#include "drawing/Canvas.h"
#include "model/EditSession.h"
#include "model/World.h"

class QAction;
class QLineEdit;
class QSpinBox;
class QImage;

class FormFixture {
public:
    // 'beforeShow' runs after the window is built and before it is shown
    // (e.g. to script the random draws of the first activation).
    explicit FormFixture(const std::function<void(FormFixture&)>& beforeShow = {});
    ~FormFixture();

    FormFixture(const FormFixture&) = delete;
    FormFixture& operator=(const FormFixture&) = delete;

    std::unique_ptr<World> world = std::make_unique<World>();
    ScriptedUi ui;
    ScriptedRandom random;
    std::unique_ptr<MainWindow> form;

    MainWindow& Form() { return *form; }
    World& W() { return *world; }
    // The editing the window holds beside the world.
    EditSession& S() { return form->session(); }

    // The maze from an ASCII picture (see AsciiMaze.h); nothing is drawn.
    void Load(const std::vector<std::string>& rows, std::uint8_t cellSize = 20);
    // File/New as the user chooses it, its boxes answered with the sizes.
    void NewMaze(int xs, int ys, int cellSize);

    // --- The board image ---
    const QImage& Image() const;
    QColor Pixel(int x, int y) const;
    TColor PixelColor(int x, int y) const;
    // Whether every pixel of 'area' has 'color'.
    bool AllPixels(const QRect& area, const QColor& color) const;
    // Whether some pixel of 'area' has 'color'.
    bool AnyPixel(const QRect& area, const QColor& color) const;
    // The window's background colour, which a wiped board shows.
    QColor Background() const;

    // --- Input ---
    // A click with 'button' on the board widget at image pixel (x, y).
    void ClickBoard(int x, int y, Qt::MouseButton button = Qt::LeftButton);
    // A click on a control (its middle). A click on "Q-Learn" that starts a
    // run returns once the run has ended (see ClickAndFinishQLearn).
    void Click(QWidget* widget);
    // Triggers a menu item as the user's choice does: by its object or by
    // its caption ("Refresh Image", "New", "Start", ...).
    void Trigger(QAction* action);
    void Trigger(const QString& caption);
    QAction* Action(const QString& caption) const;
    // Types one character into the window, delivered as a real keystroke
    // (to the focused control, or to the window itself).
    void Type(char key);

    // A control of the window by its designer name.
    template <typename T>
    T* Control(const char* name) const
    {
        return form->findChild<T*>(QString::fromLatin1(name));
    }
};

// A menu item's caption as the user reads and hears it: without the '&'
// that marks its underlined letter ("&File" is "File", "&&" a plain '&').
QString MenuCaption(const QAction& action);

// Runs 'click', a click that may start a Q-Learn run of 'form' (which goes
// on in slices on the event loop), and when it started one, runs the event
// loop until the run has ended, as the user waits for it: timers set before
// the click (a probe, a close) fire meanwhile. A click during a run returns
// at once.
inline constexpr int kLongestRunMs = 600'000;
void ClickAndFinishQLearn(MainWindow& form, const std::function<void()>& click);

// The picture a full redraw of 'w' gives on an image the size of 'like',
// filled first with the colour of its bottom-right pixel (the background).
QImage Redrawn(const World& w, const QImage& like);

// A full redraw of 'w' on an image of 'size' filled first with 'background',
// which is also the canvas's background.
QImage FullRedraw(const World& w, QSize size, const QColor& background);

// Qt's colour of a TColor, for comparisons with QCOMPARE.
QColor ToQColor(TColor c);

// The square of cell (x, y) on a board of cs-pixel cells, as a full redraw
// paints it: columns and rows (x-1)*cs+2 .. x*cs-2.
QRect SquareOfCell(int x, int y, int cs);

// A mouse event of 'type' at 'pos' (in the widget's coordinates) sent
// straight to 'widget', past the window system.
void SendMouse(QWidget* widget, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons);

// Replaces a field's text by typing, as a user does (focus, select all,
// Delete, the keys), and leaves it with Return.
void TypeInto(QLineEdit* edit, const QString& text);
void TypeInto(QSpinBox* box, const QString& text);
