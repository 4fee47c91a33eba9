#include "app/DockScrolling.h"

#include <QDockWidget>
#include <QEvent>
#include <QMainWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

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
        auto* main = qobject_cast<QMainWindow*>(dock_.parentWidget());
        const int shortBy = HeightShort(dock_);
        if (!main || shortBy <= 0 || main->dockWidgetArea(&dock_) != Qt::BottomDockWidgetArea)
            return;
        main->resizeDocks({&dock_}, {dock_.height() + shortBy}, Qt::Vertical);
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
