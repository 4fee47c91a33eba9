// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The view part of the window: "Show policy" draws the value map (each empty
// cell coloured by the cat's best weight there, with its learned choice) over
// the board and shows its colour bar below it; "Learning curve" shows the
// last Q-Learn run in a window of its own beside the main one (its item,
// chosen while that window is minimized, brings it back rather than hiding
// it). Neither changes the world, and while "Show policy" is off the board
// is drawn exactly as without it.

#include <QObject>
#include <QRegion>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "commands/GameValueMap.h"
#include "learn/LearnerSettings.h"

class QAction;
class QWidget;

class Canvas;
class CommandContext;
class LearningCurveWindow;
struct LearningCurve;
class ValueLegendView;
class GameLiveTraining;

class ViewCommands : public QObject {
    Q_OBJECT

public:
    // 'window' is the main window: the curve's window is its child and opens
    // beside it. The two actions are the View menu's checkable items.
    ViewCommands(CommandContext& context, QWidget* window, QAction* showPolicy, QAction* learningCurve);
    // View/Show policy of Mouse: the value map of a game world shows the
    // mouse's table seen with the cat where it stands (the cat's, seen with
    // the mouse, under View/Show policy). The two items exclude each other;
    // the map is shown while either is checked. A world that is no game has
    // the cat's map under both.
    void SetMousePolicyAction(QAction* showMousePolicy);
    // Whose table a game world's map shows.
    GameSide GameSideShown() const;
    // The game's live training going on, if any: its frames paint their own
    // map, with the robots where the run has them, and the colour bar
    // follows that map.
    void SetLiveGame(std::function<const GameLiveTraining*()> live);

    LearningCurveWindow* learningCurve() const { return curve_; }
    // The value map's colour bar, for the window to lay out below the board;
    // shown while the map is.
    ValueLegendView* valueLegend() const { return legend_; }
    bool PolicyShown() const { return policyShown_; }

    // The board's tooltip on grid cell (x, y) of a game world whose tables
    // fit: the weights of the robot View shows in the joint state of that
    // cell and the other robot's (where a live run has it), and its greedy
    // choice; empty where it has none to say (the ordinary tooltip then).
    QString GameCellTip(int x, int y) const;

    // The map shown, drawn whole over a board of 'world' (a copy at another
    // cell size, for a picture): the cat's table's, or a game world's of
    // the robot View shows, with the other where 'world' has it.
    void DrawShownMap(const World& world, Canvas& canvas) const;
    // The board as shown, drawn whole over 'world' (such a copy): the maze
    // with the map while shown, and during a game's live training the
    // robots and map of its frame.
    void DrawShownBoard(const World& world, Canvas& canvas) const;

    // The policy drawn over the empty cells of 'damage' that were repainted
    // white, while it is shown; returns what that drew.
    QRegion ShowPolicyOver(const QRegion& damage);

public slots:
    void ShowPolicy();
    void ShowMousePolicy();
    void ShowLearningCurve();
    // A Q-Learn run with these settings has ended with this curve.
    void TrainingFinished(const LearningCurve& trained, const LearnerSettings& learner);
    // A table command changed the cat's table: the policy, while shown, is
    // drawn again with the board.
    void CatTableChanged();

private:
    CommandContext& context_;
    QWidget* window_;
    QAction* showPolicy_;
    QAction* learningCurveAction_;
    QAction* showMousePolicy_ = nullptr;
    std::function<const GameLiveTraining*()> liveGame_;
    bool policyShown_ = false;
    // The other robot's free cell the game's map was last drawn with: when
    // it moves, every cell of the map changes.
    std::int32_t gameMapOther_ = -2;
    void ShowMap();
    QRegion ShowGameMapOver(const QRegion& damage);
    // The range the colour bar shows, and its title (empty: its own).
    std::optional<WeightRange> LegendRange() const;
    QString LegendTitle() const;
    // The live game run going on, or nullptr.
    const GameLiveTraining* LiveGame() const;
    bool curvePlaced_ = false;             // put beside the main window the first time it shows
    LearningCurveWindow* curve_ = nullptr; // a child of the main window, which deletes it
    ValueLegendView* legend_ = nullptr;    // likewise
};
