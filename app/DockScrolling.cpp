// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DockScrolling.h"

#include <QDockWidget>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

#include "app/WindowPlacement.h"

namespace {

// Asks for its contents' whole size, as the contents would unscrolled; a
// plain scroll area asks for at most 24 lines of text, so the learner page
// would scroll beside room left free.
class DockScrollArea final : public QScrollArea {
public:
    explicit DockScrollArea(QDockWidget& dock) : QScrollArea(&dock), dock_(dock) {}

    QSize sizeHint() const override
    {
        if (!widget())
            return QScrollArea::sizeHint();
        return widget()->sizeHint() + QSize(verticalScrollBar()->sizeHint().width(), 0);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Contents that grew (live training's Update panel after a step)
        // take the room the window can give them, from the board's side.
        if (watched == widget() && event->type() == QEvent::LayoutRequest) {
            updateGeometry();
            QTimer::singleShot(0, this, [this] { GiveRoom(); });
        }
        return QScrollArea::eventFilter(watched, event);
    }

private:
    void GiveRoom()
    {
        const auto* main = qobject_cast<QMainWindow*>(dock_.parentWidget());
        if (main && main->dockWidgetArea(&dock_) == Qt::BottomDockWidgetArea)
            GiveWholeHeight(dock_);
    }

    QDockWidget& dock_;
};

QScrollArea* ScrollOf(const QDockWidget& dock) { return qobject_cast<QScrollArea*>(dock.widget()); }

} // namespace

void ScrollWhenShort(QDockWidget& dock)
{
    QWidget* contents = dock.widget();
    if (!contents || ScrollOf(dock))
        return;
    auto* scroll = new DockScrollArea(dock);
    scroll->setObjectName(dock.objectName() + "Scroll");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(contents);
    // Short of height only: the dock keeps its contents' width, with room
    // for the vertical scroll bar, so a row is never cut at its side.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setMinimumWidth(contents->minimumSizeHint().width() + scroll->verticalScrollBar()->sizeHint().width());
    dock.setWidget(scroll);
}

int HeightShort(const QDockWidget& dock)
{
    const QScrollArea* scroll = ScrollOf(dock);
    if (!scroll || !scroll->widget() || dock.isHidden() || dock.isFloating())
        return 0;
    return std::max(0, scroll->widget()->sizeHint().height() - scroll->viewport()->height());
}

void GiveWholeHeight(QDockWidget& dock)
{
    auto* main = qobject_cast<QMainWindow*>(dock.parentWidget());
    if (!main)
        return;
    // Measured as laid out now, not as before the last show or resize.
    if (QLayout* layout = main->layout())
        layout->activate();
    int shortBy = HeightShort(dock);
    if (shortBy <= 0)
        return;
    // First from the screen, where it has room, then from the docks beside.
    if (!main->isMaximized() && !main->isFullScreen()) {
        GrowWithinScreen(*main, main->size() + QSize(0, shortBy));
        if (QLayout* layout = main->layout())
            layout->activate();
        shortBy = HeightShort(dock);
    }
    if (shortBy > 0)
        main->resizeDocks({&dock}, {dock.height() + shortBy}, Qt::Vertical);
}
