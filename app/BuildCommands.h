// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The build part of the window: File/New, Build/Clear, Build/Random maze,
// placing walls and robots by click or by dragging across the board. The
// work is the core's; this part hands it the window's user, chance and
// canvas, and follows the board's left-button gesture.

#include <QObject>

#include "commands/PaintStroke.h"
#include "model/LessonWorld.h"

class CommandContext;

class BuildCommands : public QObject {
    Q_OBJECT

public:
    BuildCommands(CommandContext& context, QObject* parent = nullptr);

    // Whether the board's gesture going on (or the last) became a drag stroke.
    bool StrokeStarted() const { return stroke_.Started(); }

public slots:
    void NewMaze();
    void Clear();
    void PlaceWalls();
    void PlaceMouse();
    void PlaceCat();
    void PlaceCliffs();
    void PlaceHoles();
    void PlaceRewardCells();
    void EditWorld();
    // The World page's settings put in place, the board redrawn.
    void SetWorld(const LessonWorld& lesson);
    void EndPlacing();
    void RandomMaze();
    // A left click on the board itself, at its image pixel.
    void ClickBoard(int boardX, int boardY);
    // The board's left-button gesture: a press and release on one cell is
    // a click, a drag across cells paints them.
    void BoardPressed(int boardX, int boardY);
    void BoardDragged(int boardX, int boardY);
    void BoardClicked(int boardX, int boardY);
    void BoardReleased();

signals:
    // New has run (whether or not the user went through with it): the board
    // may have a new size.
    void mazeReplaced();

private:
    CommandContext& context_;
    // The left-button gesture on the board going on, or the last one.
    PaintStroke stroke_;
};
