// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/OptionsPanel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

#include "app/ClickableLabel.h"
#include "model/Conversions.h"

namespace {

// Builds the panel's controls at fixed pixel positions and turns mouse events on the panel itself
// into a drag. A press sets dragging_, moves emit dragOver, and the constructor connects that
// signal to the panel's own DragOver, so the panel moves through its signal. Release clears the
// flag, clamps the panel into its parent and emits endDrag, while hiding only clears the flag. The
// panel starts hidden.
template <typename W>
W* Named(W* widget, const char* name, int x, int y, int w, int h)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(x, y, w, h);
    return widget;
}

} // namespace

OptionsPanel::OptionsPanel(QWidget* parent) : QFrame(parent)
{
    setObjectName("panel1");
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setCursor(Qt::ArrowCursor);
    setAutoFillBackground(true);
    resize(374, 262);
    // The panel's positions were made for an 11-pixel font.
    QFont controlFont = font();
    controlFont.setPixelSize(11);
    // Set before any child exists, so the speed label already has this font when adjustSize
    // measures it.
    setFont(controlFont);

    title_ = Named(new ClickableLabel(tr("Options"), this), "Label1", 8, 8, 110, 29);
    {
        QFont titleFont("Verdana");
        titleFont.setPixelSize(24);
        title_->setFont(titleFont);
    }
    speedLabel_ = new QLabel(tr("Movement speed<10000"), this);
    speedLabel_->setObjectName("Label2");
    speedLabel_->setTextFormat(Qt::PlainText);
    // Kept inside the panel, whatever the font's width.
    speedLabel_->adjustSize();
    // The panel is 374 wide, so a label up to 130 wide stays at x 240; one of 150 moves left to
    // 374 - 4 - 150 = 220.
    speedLabel_->move(std::min(240, width() - 4 - speedLabel_->width()), 62);
    speedEdit_ = Named(new QLineEdit("50", this), "Edit1", 240, 80, 81, 22);
    speedLabel_->setBuddy(speedEdit_); // the field's name for a screen reader
    go_ = Named(new QPushButton(tr("Go"), this), "Button4", 328, 80, 37, 22);
    smartCat_ = Named(new QCheckBox(tr("Smart cat"), this), "CheckBox2", 200, 104, 80, 17);
    smartMouse_ = Named(new QCheckBox(tr("Smart mouse"), this), "CheckBox1", 280, 104, 92, 17);
    smartMouse_->setChecked(true);
    greedCat_ = Named(new QCheckBox(tr("Greed cat"), this), "GreedC", 200, 123, 80, 17);
    greedCat_->setEnabled(false);
    greedMouse_ = Named(new QCheckBox(tr("Greed Mouse"), this), "Greedm", 280, 123, 92, 17);
    greedMouse_->setEnabled(false);

    tablesGroup_ = Named(new QGroupBox(tr("Q tables"), this), "GroupBox2", 8, 104, 185, 78);
    showTable_ = Named(new QPushButton(tr("Show"), tablesGroup_), "Button2", 64, 16, 49, 25);
    hideTable_ = Named(new QPushButton(tr("Hide"), tablesGroup_), "Button3", 120, 16, 49, 25);
    shownCat_ = Named(new QRadioButton(tr("Cat"), tablesGroup_), "RadioButton4", 8, 24, 52, 17);
    // Radio buttons exclude each other among siblings, so the group box as parent keeps this
    // choice apart from the reset choice.
    shownCat_->setChecked(true);
    shownMouse_ = Named(new QRadioButton(tr("Mouse"), tablesGroup_), "RadioButton5", 8, 48, 60, 17);
    updateTable_ = Named(new QPushButton(tr("Update"), tablesGroup_), "Button8", 64, 46, 105, 25);

    qLearn_ = Named(new QPushButton(tr("Q-Learn"), this), "Button5", 8, 192, 89, 25);
    withoutStop_ = Named(new QPushButton(tr("Without Stop"), this), "Button7", 104, 192, 89, 25);

    resetGroup_ = Named(new QGroupBox(tr("Reset Q table"), this), "GroupBox1", 208, 152, 153, 97);
    resetCat_ = Named(new QRadioButton(tr("Cat"), resetGroup_), "RadioButton1", 8, 18, 70, 17);
    resetMouse_ = Named(new QRadioButton(tr("Mouse"), resetGroup_), "RadioButton2", 8, 34, 70, 17);
    resetBoth_ = Named(new QRadioButton(tr("Both"), resetGroup_), "RadioButton3", 8, 50, 70, 17);
    resetBoth_->setChecked(true);
    reset_ = Named(new QPushButton(tr("OK"), resetGroup_), "Button6", 8, 72, 137, 20);

    close_ = Named(new QPushButton(tr("Close options panel"), this), "Button1", 8, 224, 185, 25);

    // "Greed Mouse" can be chosen only with "Smart mouse", "Greed cat" only
    // with "Smart cat"; each keeps its own state while disabled.
    connect(smartMouse_, &QCheckBox::clicked, this, [this] { greedMouse_->setEnabled(smartMouse_->isChecked()); });
    connect(smartCat_, &QCheckBox::clicked, this, [this] { greedCat_->setEnabled(smartCat_->isChecked()); });
    connect(this, &OptionsPanel::dragOver, this, &OptionsPanel::DragOver);
    hide();
}

// Adding the panel's own position turns x and y into parent coordinates. With the panel at (100,
// 50) and the pointer at (200, 60) in it, the panel goes to (100 + 200 - 187, 50 + 60 - 45) =
// (113, 65). Nothing is clamped here, so a drag may pass the parent's edge until release.
void OptionsPanel::DragOver(int x, int y)
{
    movedByUser_ = true;
    const int half = int(RoundHalfEven(width() / 2.0));
    move(this->x() + x - half, this->y() + y - 45);
}

void OptionsPanel::PlaceAt(QPoint topLeft)
{
    movedByUser_ = true;
    move(topLeft);
    KeepInsideParent();
}

void OptionsPanel::KeepInsideParent()
{
    const QWidget* area = parentWidget();
    if (!area)
        return;
    // The outer max wins when the panel is wider than its parent: 300 - 374 = -74 becomes 0. In a
    // parent 800 wide, x 500 becomes 426.
    const int x = std::max(0, std::min(this->x(), area->width() - width()));
    const int y = std::max(0, std::min(this->y(), area->height() - height()));
    if (QPoint(x, y) != pos())
        move(x, y);
}

// The rect test is needed because childAt is also null outside the panel, where moves still arrive
// while the button is held.
bool OptionsPanel::OnFreeArea(QPoint p) const { return rect().contains(p) && childAt(p) == nullptr; }

void OptionsPanel::mousePressEvent(QMouseEvent* event)
{
    // Presses that a label or a group box lets through are not on the free
    // area and start nothing.
    if (event->button() == Qt::LeftButton && OnFreeArea(event->position().toPoint())) {
        dragging_ = true;
        event->accept();
        return;
    }
    QFrame::mousePressEvent(event);
}

void OptionsPanel::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_) {
        QFrame::mouseMoveEvent(event);
        return;
    }
    event->accept();
    const QPoint p = event->position().toPoint();
    // A move over a control or outside the panel is skipped, but the drag stays on and resumes at
    // the next free point.
    if (OnFreeArea(p))
        emit dragOver(p.x(), p.y());
}

void OptionsPanel::mouseReleaseEvent(QMouseEvent* event)
{
    if (!dragging_ || event->button() != Qt::LeftButton) {
        QFrame::mouseReleaseEvent(event);
        return;
    }
    dragging_ = false;
    event->accept();
    // Clamped before the signal, so a directly connected receiver of endDrag reads the final
    // position.
    KeepInsideParent();
    emit endDrag();
}

void OptionsPanel::hideEvent(QHideEvent* event)
{
    // The release may never arrive once the panel is hidden; without this the drag would still be
    // on when it is shown again.
    dragging_ = false;
    QFrame::hideEvent(event);
}
