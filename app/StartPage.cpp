// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartPage.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "app/ExamplePicture.h"
#include "model/World.h"

namespace {

// An example's button: the picture and its title below, with room around.
constexpr int kExampleWidth = StartPage::kPictureSide + 40;

// The size is a factor on the label's own font, so headings follow the application's font. The
// label has no parent until a layout takes it in.
QLabel* Heading(const QString& text)
{
    auto* label = new QLabel(text);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.15);
    label->setFont(font);
    return label;
}

// Plain text keeps Qt from reading a "<" or "&" in the text as markup; the wrapping lets the
// lessons follow the page's width.
QLabel* Line(const QString& text)
{
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A button that runs 'action' when clicked; the keyboard stays with the
// window (the hot key f), so a click gives it no focus it keeps.
template <typename Button>
Button* ButtonFor(QAction* action, const QString& caption, const QString& name)
{
    auto* button = new Button;
    button->setText(caption);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::ClickFocus);
    // The action is also the connection's context, so the connection ends when the action is
    // deleted. Going through trigger() runs whatever is connected to the menu item, with no second
    // way of opening a file.
    QObject::connect(button, &QAbstractButton::clicked, action, [action = QPointer<QAction>(action)] {
        if (action)
            action->trigger();
    });
    return button;
}

} // namespace

// Builds the texts and two empty containers, recentList_ and exampleGrid_. The recent files are
// filled in at once, while the example buttons wait for the first showEvent. The menus are only
// read here: their actions do the work when a button is clicked.
StartPage::StartPage(QAction* newMaze, QAction* open, QMenu* examples, QMenu* recent, QWidget* over)
    : QScrollArea(over), over_(over), examples_(examples), recent_(recent)
{
    setObjectName("StartPage");
    // The window's hot key f reaches the window while the page is shown, as
    // it does over the empty board.
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget;
    content->setObjectName("StartPageContent");
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(24, 18, 24, 18);
    column->setSpacing(8);

    auto* title = Heading(tr("Draw a maze, place a mouse and a cat, and watch the cat learn to catch the mouse."));
    title->setWordWrap(true);
    column->addWidget(title);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ButtonFor<QPushButton>(newMaze, tr("New maze"), "StartNewMaze"));
    buttons->addWidget(ButtonFor<QPushButton>(open, tr("Open..."), "StartOpen"));
    buttons->addStretch(1);
    column->addLayout(buttons);

    column->addSpacing(6);
    column->addWidget(Heading(tr("Three lessons")));
    column->addWidget(Line(tr("Q-learning on a drawn maze: New maze, draw walls with Build/Wall, place the mouse "
                              "(Build/Robot1) and the cat (Build/Robot2), press Q-Learn in Simulate/Options, then "
                              "Start: the cat takes the way it learned.")));
    column->addWidget(Line(tr("SARSA against Q-learning on the cliff: open Cliff walking and compare the two in "
                              "View/Compare learners: SARSA learns the safe way along the top, Q-learning the way "
                              "along the edge, and falls in while it explores.")));
    column->addWidget(Line(tr("Dyna in a changing world: open Blocking maze, choose Dyna-Q in View/Learner and train "
                              "it live (View/Live training); move the wall while it trains and watch how soon the cat "
                              "finds the new way.")));

    column->addSpacing(6);
    column->addWidget(Heading(tr("Recent files")));
    recentList_ = new QVBoxLayout;
    recentList_->setSpacing(2);
    column->addLayout(recentList_);
    column->addSpacing(6);
    column->addWidget(Heading(tr("Examples")));
    exampleGrid_ = new QGridLayout;
    exampleGrid_->setSpacing(6);
    column->addLayout(exampleGrid_);

    column->addStretch(1);
    // QScrollArea needs the content's layout in place before setWidget, and takes ownership of the
    // content.
    setWidget(content);

    // No layout of 'over' manages the page, so it covers that widget by hand: once here, then at
    // each resize seen by eventFilter.
    over_->installEventFilter(this);
    setGeometry(over_->rect());
    RefreshRecentFiles();
}

// The page shows exactly while the world has no ready maze, so this has to be called after
// MazeReady changes. Raising it puts it above the other children of the widget it covers.
void StartPage::Follow(const World& world)
{
    setVisible(!world.MazeReady);
    if (isVisible())
        raise();
}

void StartPage::showEvent(QShowEvent* event)
{
    // The pictures are drawn the first time the page is seen.
    FillExamples();
    QScrollArea::showEvent(event);
}

// The event is only observed: the base class's answer is returned, so the watched widget still
// gets its resize.
bool StartPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == over_ && event->type() == QEvent::Resize)
        setGeometry(over_->rect());
    return QScrollArea::eventFilter(watched, event);
}

void StartPage::FillExamples()
{
    if (examplesFilled_ || !examples_)
        return;
    // Set before the buttons are made, so the menu is read a single time; it must hold its
    // examples before the page is first shown.
    examplesFilled_ = true;
    int index = 0;
    for (QAction* item : examples_->actions()) {
        if (item->isSeparator() || item->menu())
            continue;
        auto* button = ButtonFor<QToolButton>(item, item->text(), "StartExample " + item->text());
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setAutoRaise(true);
        button->setToolTip(item->data().toString());
        // The action's data serves both as the tip and as the source of the picture. With a null
        // picture the button stays, showing its title alone.
        const QImage picture = ExamplePicture(item->data().toString(), kPictureSide);
        if (!picture.isNull()) {
            button->setIcon(QIcon(QPixmap::fromImage(picture)));
            button->setIconSize(QSize(kPictureSide + 1, kPictureSide + 1));
        }
        button->setMinimumWidth(kExampleWidth - 16);
        exampleButtons_ << button;
        ++index;
    }
    // The note goes straight into the grid and not into exampleButtons_, so LayOutExamples returns
    // early and leaves it in place.
    if (index == 0)
        exampleGrid_->addWidget(Line(tr("No example mazes were found.")), 0, 0);
    LayOutExamples();
}

// The base class goes first, so that the viewport has its new width when the columns are counted.
void StartPage::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    LayOutExamples();
}

void StartPage::LayOutExamples()
{
    // The 48 are the content's left and right margins of 24 each. A page too narrow for two
    // columns still gets two, and the scroll area takes up the excess.
    const int columns = std::max(2, (viewport()->width() - 48) / kExampleWidth);
    // An unchanged column count needs no new layout, which spares the work on most small steps
    // while the window is dragged.
    if (exampleButtons_.isEmpty() || columns == exampleColumns_)
        return;
    // Lets the last loop clear the old stretch column too: going from 4 columns to 2 it runs over
    // 0 to 5, sets column 4 back to 0 and gives the stretch to column 2.
    const int before = exampleColumns_;
    exampleColumns_ = columns;
    // removeWidget only takes the button out of its cell; the button itself lives on and is placed
    // again below.
    for (QWidget* button : exampleButtons_)
        exampleGrid_->removeWidget(button);
    // Rows fill from the left: with 3 columns, button 4 lands in row 1, column 1, both counted
    // from 0.
    for (int i = 0; i < exampleButtons_.size(); ++i)
        exampleGrid_->addWidget(exampleButtons_[i], i / columns, i % columns);
    // The columns keep to the left; the rest of the width stays free.
    for (int c = 0; c <= std::max(before, columns) + 1; ++c)
        exampleGrid_->setColumnStretch(c, c == columns ? 1 : 0);
}

// Makes the list anew from the menu's present actions. Buttons made earlier do nothing once their
// actions are deleted, so this has to run again after the menu is rebuilt.
void StartPage::RefreshRecentFiles()
{
    while (QLayoutItem* old = recentList_->takeAt(0)) {
        // takeAt hands over the layout item, and deleting that item does not delete its widget, so
        // both are deleted.
        delete old->widget();
        delete old;
    }
    int shown = 0;
    if (recent_) {
        for (QAction* item : recent_->actions()) {
            // The menu's "Clear" item carries no data, so its path is empty and it gets no button.
            const QString path = item->data().toString();
            if (item->isSeparator() || path.isEmpty())
                continue;
            const QFileInfo file(path);
            const QString caption = file.fileName() + "   (" + QDir::toNativeSeparators(file.path()) + ")";
            auto* button = ButtonFor<QPushButton>(item, caption, QString("StartRecent %1").arg(shown + 1));
            button->setFlat(true);
            button->setStyleSheet("text-align: left");
            button->setToolTip(path);
            recentList_->addWidget(button);
            ++shown;
        }
    }
    if (shown == 0)
        recentList_->addWidget(Line(tr("None yet: the files you open or save are listed here.")));
}
