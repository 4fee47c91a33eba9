// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every part of the world that an undoable step may change, in one list, so
// that the snapshot and the difference of two worlds cannot miss a part the
// other has. 'a' and 'b' are a World and a WorldSnapshot, either way round;
// 'part' is called with each part's number (its place in the list) and the
// part of each. Fewer than 1024 parts: the numbers from there on name the
// fields of the parts that have fields (WorldDifference.cpp).

template <typename A, typename B, typename F>
void ForEachWorldPart(A& a, B& b, F&& part)
{
    part(0, a.Maze, b.Maze);
    part(1, a.Tables.MouseTable, b.Tables.MouseTable);
    part(2, a.Tables.CatTable, b.Tables.CatTable);
    part(3, a.Robots.MouseX, b.Robots.MouseX);
    part(4, a.Robots.MouseY, b.Robots.MouseY);
    part(5, a.Robots.CatX, b.Robots.CatX);
    part(6, a.Robots.CatY, b.Robots.CatY);
    part(7, a.BoardWidth, b.BoardWidth);
    part(8, a.BoardHeight, b.BoardHeight);
    part(9, a.MazeReady, b.MazeReady);
    part(10, a.Lesson, b.Lesson);
    part(11, a.LearnerSpec, b.LearnerSpec);
    part(12, a.RobotCells, b.RobotCells);
    part(13, a.Extras, b.Extras);
    part(14, a.Game.cells, b.Game.cells);
    part(15, a.Game.cat, b.Game.cat);
    part(16, a.Game.mouse, b.Game.mouse);
    part(17, a.GameLearnerSpec, b.GameLearnerSpec);
}
