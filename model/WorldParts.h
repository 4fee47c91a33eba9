#pragma once
// Every part of the world that an undoable step may change, in one list, so
// that the snapshot and the difference of two worlds cannot miss a part the
// other has. 'a' and 'b' are a World and a WorldSnapshot, either way round;
// 'part' is called with each part's number (its place in the list) and the
// part of each.

template <typename A, typename B, typename F>
void ForEachWorldPart(A& a, B& b, F&& part)
{
    part(0, a.Maze, b.Maze);
    part(1, a.WorkMaze, b.WorkMaze);
    part(2, a.MouseTable, b.MouseTable);
    part(3, a.CatTable, b.CatTable);
    part(4, a.MouseX, b.MouseX);
    part(5, a.MouseY, b.MouseY);
    part(6, a.CatX, b.CatX);
    part(7, a.CatY, b.CatY);
    part(8, a.BoardWidth, b.BoardWidth);
    part(9, a.BoardHeight, b.BoardHeight);
    part(10, a.MazeReady, b.MazeReady);
    part(11, a.Lesson, b.Lesson);
    part(12, a.LearnerSpec, b.LearnerSpec);
}
