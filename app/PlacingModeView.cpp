// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PlacingModeView.h"

#include <QAction>
#include <QLabel>
#include <QStatusBar>

#include "model/EditSession.h"
#include "model/LessonWorld.h"
#include "model/MazeRecord.h"
#include "model/RecordCells.h"

// Mirrors the editing session's placing state in a status bar label and in the check marks of the
// given actions. Refresh reads the session afresh and gets the wording from Text; the constructor
// calls it once for the starting state. The session is held by reference, so it must outlive this
// view.
PlacingModeView::PlacingModeView(const EditSession& session, QStatusBar& bar, std::vector<Item> items, QObject* parent)
    : QObject(parent), session_(session), label_(new QLabel), items_(std::move(items))
{
    label_->setObjectName("PlacingMode");
    label_->setTextFormat(Qt::PlainText);
    label_->setToolTip(tr("Each click on a cell places or clears it; Build/End stops placing."));
    bar.addPermanentWidget(label_);
    // Must come before Refresh, since setChecked does nothing on an action that is not checkable.
    for (const Item& item : items_)
        item.action->setCheckable(true);
    Refresh();
}

QString PlacingModeView::Text(int paintCode)
{
    // Codes that do not fit a byte skip the robot lookup: 257 would otherwise be cut to 1 and
    // looked up as that code.
    const Robot robot = paintCode == std::uint8_t(paintCode) ? RobotOfCode(std::uint8_t(paintCode)) : Robot::None;
    if (robot != Robot::None)
        return robot == Robot::Mouse ? tr("Placing the mouse (Robot1)") : tr("Placing the cat (Robot2)");
    switch (paintCode) {
    case cellWall: return tr("Placing walls (Wall)");
    case cellCliff: return tr("Placing cliffs (Cliff)");
    case cellHole: return tr("Placing holes (Hole)");
    case cellReward: return tr("Placing reward cells (Reward cell)");
    default: return {};
    }
}

void PlacingModeView::Refresh()
{
    const bool placing = session_.PlacingActive;
    const QString text = placing ? Text(session_.PaintCode) : QString();
    label_->setText(text);
    label_->setVisible(!text.isEmpty());
    for (const Item& item : items_)
        item.action->setChecked(placing && item.code == session_.PaintCode);
}
