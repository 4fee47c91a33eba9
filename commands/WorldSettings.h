// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lesson world's settings (the wind of the columns, the slip, the
// cliff's and the hole's rewards), edited two ways: Build/World asks them one
// after the other, each offered with its value; the World page hands a whole
// edited set to SetWorldSettings. Cancel at any question changes nothing;
// an answer or a set out of its range is refused with its sentence and
// changes nothing either. Then the board is redrawn (the wind marks).

#include <optional>
#include <string>

#include "drawing/Canvas.h"
#include "model/LessonWorld.h"
#include "model/UserInterface.h"

struct World;

void EditWorldSettings(World& world, UserInterface& ui, Canvas& canvas);

// Puts 'lesson' in place as the world's lesson settings and redraws the
// board; a set out of its ranges (CheckLessonWorld) is refused (ERefused)
// and the world keeps its own. Without a maze it says "Select New in menu
// File" and changes nothing.
void SetWorldSettings(World& world, const LessonWorld& lesson, UserInterface& ui, Canvas& canvas);

// The wind of columns 1..columns as one digit each, left to right.
std::string WindDigits(const LessonWorld& lesson, int columns);

// Reads a text of one digit (0, 1 or 2) per column, blanks anywhere
// ignored, into lesson.wind[1..columns]; the columns beyond keep theirs.
// Answers the sentence that says what is wrong, or nothing when it read.
std::optional<std::string> ReadWindDigits(const std::string& text, int columns, LessonWorld& lesson);
