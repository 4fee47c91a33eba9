// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/WorldSettings.h"

#include <optional>
#include <sstream>
#include <string>

#include "commands/BoardCommands.h"
#include "model/Conversions.h"
#include "model/Errors.h"
#include "model/Grid.h"
#include "model/World.h"

namespace {

// Edits and converts the lesson world's settings. Both ways of editing first require a maze of a
// holdable size, then replace world.Lesson in a single assignment and redraw the board, so a
// half-edited set never reaches the world. The wind has two text forms: words parted by blanks for
// the question box, and bare digits for WindDigits and ReadWindDigits. Wind is indexed from column
// 1 in both.
std::string WindText(const World& world)
{
    std::string text;
    for (int x = 1; x <= world.Maze.XSize && x <= MaxGridIndex; ++x) {
        if (x > 1)
            text += ' ';
        text += std::to_string(world.Lesson.wind[std::size_t(x)]);
    }
    return text;
}

ComposedText WindRefusal(int columns, const std::string& typed)
{
    return ComposedText("The wind is %1 numbers, one per column, each 0, 1 or 2: '%2' is not.",
                        {Number(columns), Verbatim(typed)});
}

} // namespace

void EditWorldSettings(World& world, UserInterface& ui, Canvas& canvas)
{
    if (!world.MazeReady || !IsHoldableSize(world.Maze.XSize, world.Maze.YSize)) {
        ui.SetStatusText("Select New in menu File");
        return;
    }
    const int columns = world.Maze.XSize;
    // The answers gather in this copy; a cancel at the last question therefore drops the earlier
    // answers as well.
    LessonWorld edited = world.Lesson;
    const char sep = ui.DecimalSeparator();

    const std::optional<std::string> wind = ui.ComposedInputBox(
        "World", ComposedText("Wind of each column, left to right (0, 1 or 2; %1 numbers):", {Number(columns)}),
        WindText(world));
    if (!wind)
        return;
    std::istringstream words(*wind);
    std::string word;
    int x = 0;
    while (words >> word) {
        ++x;
        // The count is tested before the store, so a surplus word is never written: with 3
        // columns, "0 1 2 1" is refused at its fourth word. Whole words are compared, so "01" is
        // refused too.
        if (x > columns || (word != "0" && word != "1" && word != "2"))
            throw ERefused(WindRefusal(columns, *wind));
        edited.wind[std::size_t(x)] = std::uint8_t(word[0] - '0');
    }
    // Catches too few numbers, an empty answer included.
    if (x != columns)
        throw ERefused(WindRefusal(columns, *wind));

    const std::optional<std::string> slip =
        ui.InputBox("World", "Slip probability (0 to 1; the frozen lake's is 0.6667):", FloatToStr(edited.slip, sep));
    if (!slip)
        return;
    edited.slip = StrToFloat(*slip);
    // Written as a negated range so that a NaN, for which both comparisons are false, is refused
    // as well.
    if (!(edited.slip >= 0 && edited.slip <= 1))
        throw ERefused("The slip probability must be from 0 to 1, not " + *slip + ".");

    const std::optional<std::string> cliff =
        ui.InputBox("World", "Reward for stepping into a cliff:", FloatToStr(edited.cliffReward, sep));
    if (!cliff)
        return;
    edited.cliffReward = StrToFloat(*cliff);
    const std::optional<std::string> hole =
        ui.InputBox("World", "Reward for falling into a hole:", FloatToStr(edited.holeReward, sep));
    if (!hole)
        return;
    edited.holeReward = StrToFloat(*hole);

    world.Lesson = edited;
    DrawBoard(world, canvas);
}

void SetWorldSettings(World& world, const LessonWorld& lesson, UserInterface& ui, Canvas& canvas)
{
    if (!world.MazeReady || !IsHoldableSize(world.Maze.XSize, world.Maze.YSize)) {
        ui.SetStatusText("Select New in menu File");
        return;
    }
    // An empty sentence means that the set is in range; the check comes before the assignment, so
    // a refused set changes nothing.
    if (const std::string wrong = CheckLessonWorld(lesson); !wrong.empty())
        throw ERefused(wrong);
    world.Lesson = lesson;
    DrawBoard(world, canvas);
}

std::string WindDigits(const LessonWorld& lesson, int columns)
{
    std::string text;
    // Columns beyond MaxGridIndex have no wind to read, so the text then has fewer digits than
    // 'columns'.
    for (int x = 1; x <= columns && x <= MaxGridIndex; ++x)
        text += char('0' + lesson.wind[std::size_t(x)]);
    return text;
}

std::optional<std::string> ReadWindDigits(const std::string& text, int columns, LessonWorld& lesson)
{
    // Digits go into a copy, so a text that turns out wrong part-way leaves the caller's lesson as
    // it was.
    LessonWorld read = lesson;
    int x = 0;
    bool wrong = columns < 1 || columns > MaxGridIndex;
    for (const char c : text) {
        if (c == ' ' || c == '\t')
            continue;
        if (c < '0' || c > '0' + MaxWind || ++x > columns) {
            wrong = true;
            break;
        }
        read.wind[std::size_t(x)] = std::uint8_t(c - '0');
    }
    // With 3 columns, "01 2" counts to 3 and sets winds 0, 1 and 2, while "01" stops at 2 and is
    // refused here.
    if (wrong || x != columns)
        return "The wind is " + std::to_string(columns) +
               " digits, one per column, each 0, 1 or 2: " + QuotedTyped(text) + " is not.";
    lesson = read;
    return std::nullopt;
}
