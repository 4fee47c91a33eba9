// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "World" page: the lesson world's settings of the open maze (the slip
// probability, the cliff's and the hole's rewards, the wind of each column
// as a text of one digit per column). The world itself holds them (they are
// the maze's, saved in a lesson file); the page shows them and, when a field
// is left or Return pressed, hands the edited set on (worldEdited) if every
// field reads and is in its range. A field that does not is shown in red in
// words and kept as typed, and nothing is handed on. Refresh shows the
// world again after any other change of it. A column's wind can also be
// set on its own, by the column's number and a box of 0 to 2.

#include <QWidget>

#include <string>

#include "model/LessonWorld.h"

class QFormLayout;
class QLabel;
class QLineEdit;
class QSpinBox;
struct World;

class WorldPage : public QWidget {
    Q_OBJECT

public:
    WorldPage(const World& world, QWidget* parent = nullptr);

    QLineEdit* slipEdit() const { return slip_; }
    QLineEdit* cliffEdit() const { return cliff_; }
    QLineEdit* holeEdit() const { return hole_; }
    QLineEdit* windEdit() const { return wind_; }
    // One column's wind: the column (the one after the wind text's cursor,
    // which follows it) and its wind, applied when changed.
    QSpinBox* windColumnBox() const { return columnBox_; }
    QSpinBox* windValueBox() const { return windBox_; }
    // "of N: wind", between the two.
    QLabel* windColumnLabel() const { return windColumn_; }
    // The page's word on its fields: empty, or why they were not applied.
    QLabel* problemLabel() const { return problem_; }

    // Reads the fields as leaving one does: a value typed and not yet
    // applied counts before the maze is saved, replaced or closed.
    void ApplyTyped();

public slots:
    // Shows the world's settings when they differ from those shown (another
    // maze, Undo, Build/World...); a field typed wrong is then dropped.
    void Refresh();

signals:
    // The fields read as this set, which differs from the world's.
    void worldEdited(const LessonWorld& lesson);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The world may have changed while the page was not shown.
    void showEvent(QShowEvent* event) override;

private:
    // What the fields show of the world.
    struct Shown {
        bool ready = false;
        int columns = 0;
        double slip = 0, cliff = 0, hole = 0;
        std::string wind;
        bool operator==(const Shown&) const = default;
    };
    Shown ShownOf() const;
    void Show(const Shown& shown);
    void FieldEdited();
    void CheckWindTyped();
    void ShowWindColumn();
    void ColumnChosen(int column);
    void ColumnWindChosen(int wind);
    QLineEdit* AddField(const QString& label, const char* name, const QString& tip);

    const World& world_;
    Shown shown_;
    QLineEdit* slip_ = nullptr;
    QLineEdit* cliff_ = nullptr;
    QLineEdit* hole_ = nullptr;
    QLineEdit* wind_ = nullptr;
    QLabel* windColumn_ = nullptr;
    QSpinBox* columnBox_ = nullptr;
    QSpinBox* windBox_ = nullptr;
    QLabel* problem_ = nullptr;
    // The sentence CheckWindTyped showed, which it alone takes back.
    QString windProblem_;
    QFormLayout* form_ = nullptr;
    bool showing_ = false;
    bool syncing_ = false; // the column boxes and the text's cursor follow each other
};
