// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options panel: a framed panel over the board area with the chase's
// speed and robots' options, the table commands and Q-Learn. It owns its
// controls (each keeps its designer name as its object name) and hands them
// out through accessors; what a button does is the window's business.
//
// The user drags the panel by its free area. Pressing the left button where
// no control lies starts a drag; every pointer move during it, with the
// pointer on the free area, is a drag-over at the pointer's position in
// panel coordinates, which moves the panel (DragOver); releasing ends the
// drag, and the panel is then pulled back inside its parent.

#include <QFrame>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

#include "app/ClickableLabel.h"

class OptionsPanel : public QFrame {
    Q_OBJECT

public:
    explicit OptionsPanel(QWidget* parent = nullptr);

    bool Dragging() const { return dragging_; }
    // Whether the user has dragged the panel from where it started.
    bool MovedByUser() const { return movedByUser_; }

    // The drag-over arithmetic: the panel's middle follows the pointer, its
    // top stays 45 pixels above it.
    void DragOver(int x, int y);
    // Moves the panel so that it lies inside its parent, as far as it fits;
    // the top-left corner stays visible when it does not.
    void KeepInsideParent();
    // Puts the panel where the user had dragged it (a remembered place), as a
    // drag would, kept inside the board area.
    void PlaceAt(QPoint topLeft);

    ClickableLabel* titleLabel() const { return title_; } // "Options"
    QLabel* speedLabel() const { return speedLabel_; }    // "Movement speed<10000"
    QLineEdit* speedEdit() const { return speedEdit_; }
    QPushButton* goButton() const { return go_; }
    QCheckBox* smartCatBox() const { return smartCat_; }
    QCheckBox* smartMouseBox() const { return smartMouse_; }
    QCheckBox* greedCatBox() const { return greedCat_; }
    QCheckBox* greedMouseBox() const { return greedMouse_; }
    QGroupBox* tablesGroup() const { return tablesGroup_; } // "Q tables"
    QPushButton* showTableButton() const { return showTable_; }
    QPushButton* hideTableButton() const { return hideTable_; }
    QRadioButton* shownCatRadio() const { return shownCat_; }
    QRadioButton* shownMouseRadio() const { return shownMouse_; }
    QPushButton* updateTableButton() const { return updateTable_; }
    QPushButton* qLearnButton() const { return qLearn_; }
    QPushButton* withoutStopButton() const { return withoutStop_; }
    QGroupBox* resetGroup() const { return resetGroup_; } // "Reset Q table"
    QRadioButton* resetCatRadio() const { return resetCat_; }
    QRadioButton* resetMouseRadio() const { return resetMouse_; }
    QRadioButton* resetBothRadio() const { return resetBoth_; }
    QPushButton* resetButton() const { return reset_; }
    QPushButton* closeButton() const { return close_; } // "Close options panel"

signals:
    void dragOver(int x, int y);
    void endDrag();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool OnFreeArea(QPoint p) const;

    bool dragging_ = false;
    bool movedByUser_ = false;

    ClickableLabel* title_ = nullptr;
    QLabel* speedLabel_ = nullptr;
    QLineEdit* speedEdit_ = nullptr;
    QPushButton* go_ = nullptr;
    QCheckBox* smartCat_ = nullptr;
    QCheckBox* smartMouse_ = nullptr;
    QCheckBox* greedCat_ = nullptr;
    QCheckBox* greedMouse_ = nullptr;
    QGroupBox* tablesGroup_ = nullptr;
    QPushButton* showTable_ = nullptr;
    QPushButton* hideTable_ = nullptr;
    QRadioButton* shownCat_ = nullptr;
    QRadioButton* shownMouse_ = nullptr;
    QPushButton* updateTable_ = nullptr;
    QPushButton* qLearn_ = nullptr;
    QPushButton* withoutStop_ = nullptr;
    QGroupBox* resetGroup_ = nullptr;
    QRadioButton* resetCat_ = nullptr;
    QRadioButton* resetMouse_ = nullptr;
    QRadioButton* resetBoth_ = nullptr;
    QPushButton* reset_ = nullptr;
    QPushButton* close_ = nullptr;
};
