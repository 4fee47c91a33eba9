// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/LessonFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "learn/GameBoard.h"
#include "learn/GameLearnerText.h"
#include "learn/GameLessonTables.h"
#include "model/Errors.h"
#include "model/FileWriter.h"
#include "model/Grid.h"
#include "model/MazeFile.h"
#include "model/World.h"
#include "model/formats/TextMazeFormat.h"

using nlohmann::json;

namespace {

// Boards are written through this mapping and CodeOf searches the same one, so a character changed
// here changes for the writer and the reader together.
char GlyphOf(std::uint8_t code)
{
    switch (code) {
    case cellEmpty: return '.';
    case cellWall: return '#';
    case cellMouse: return 'M';
    case cellCat: return 'C';
    case cellCliff: return 'X';
    case cellHole: return 'O';
    case cellReward: return '+';
    default: return '?';
    }
}

// Tries the codes from 0 up to LastCellCode. The match is exact, so a small 'm' is no mouse, and
// 'code' is left as it was when nothing matches.
bool CodeOf(char c, std::uint8_t& code)
{
    for (std::uint8_t k = 0; k <= LastCellCode; ++k)
        if (GlyphOf(k) == c) {
            code = k;
            return true;
        }
    return false;
}

// The line and column of a byte of the text, both from 1.
std::pair<int, int> LineAndColumn(const std::string& text, std::size_t byte)
{
    int line = 1, column = 1;
    for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return {line, column};
}

// Lists and objects in lists and objects: the schema needs four levels. The
// library would build a tree of any depth before the schema is looked at
// (16 MiB of '[' take more than a gigabyte), so a deeper text is refused by
// a scan that holds nothing.
constexpr int kDeepestNesting = 16;

// Needs only the depth and whether the scan stands inside a string, where brackets open nothing.
// Whether the brackets pair up is left to the parser, which stops at a stray closing one itself.
void CheckNesting(const std::string& text)
{
    int depth = 0;
    bool inString = false, escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // The character after a backslash is passed over whatever it is, so an escaped quote
            // does not end the string, while the quote after an escaped backslash does.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Sixteen open levels pass and the seventeenth is refused, at its own bracket.
            if (++depth > kDeepestNesting) {
                const auto [line, column] = LineAndColumn(text, i);
                ThrowTextFault(line, column,
                               "lists and objects are nested deeper than a lesson file has them (" +
                                   std::to_string(kDeepestNesting) + " levels)");
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}

// A key given twice in one object: the library keeps the last value, while
// a fault would be placed at the first. Such a text is refused instead.
struct DuplicateKey {
    // As the parser gives it, with its escapes already resolved.
    std::string key;
    // The key's second place in the text, to point at (the first key of that
    // name after its first place: good enough for a message).
    std::size_t SecondPlace(const std::string& text) const
    {
        // Searches for the key in plain quotes. A key written with escapes in the text may not be
        // found that way; the result is then 0, and the message points at the start of the file.
        const std::string quoted = '"' + key + '"';
        const std::size_t first = text.find(quoted);
        const std::size_t second = first == std::string::npos ? first : text.find(quoted, first + 1);
        return second == std::string::npos ? 0 : second;
    }
};

// The parser's callback: notes the first key given twice, keeps every value.
class DuplicateKeyFinder {
public:
    // The parser takes its callback by value, so what is found goes to an optional of the caller,
    // which must outlive the parse.
    explicit DuplicateKeyFinder(std::optional<DuplicateKey>& found) : found_(&found) {}

    bool operator()(int depth, json::parse_event_t event, json& parsed)
    {
        if (event == json::parse_event_t::object_start) {
            // Each object starts with an empty set, so two reward cells in one list may each have
            // their "x". The resize also drops the sets of deeper objects already closed.
            keys_.resize(std::size_t(depth) + 1);
            keys_[std::size_t(depth)].clear();
        } else if (event == json::parse_event_t::key && !*found_ && depth > 0 && std::size_t(depth) <= keys_.size()) {
            // The library reports a key one level below the start of its object: the outermost
            // object starts at depth 0 and its keys come at depth 1, hence the minus one.
            std::set<std::string>& seen = keys_[std::size_t(depth) - 1];
            const std::string& key = parsed.get_ref<const std::string&>();
            // The insertion fails when the name is already in the set. After the first find the
            // keys are no longer looked at.
            if (!seen.insert(key).second)
                *found_ = DuplicateKey{key};
        }
        // False would make the library leave the value out of the document.
        return true;
    }

private:
    std::optional<DuplicateKey>* found_;
    std::vector<std::set<std::string>> keys_; // the keys of each open object, by depth
};

// A column or row of a board of 'size', from a whole number as written; 0
// for one that names none (below 1, beyond the board, beyond any integer).
int BoardIndex(const json& number, int size)
{
    // The range is tested in 64 bits before the value becomes an int: 4294967297 would otherwise
    // shrink to 1 and name a real column. The callers have made sure that the number is an
    // integer.
    if (number.is_number_unsigned()) {
        const std::uint64_t u = number.get<std::uint64_t>();
        return u >= 1 && u <= std::uint64_t(size) ? int(u) : 0;
    }
    // Whole numbers read from text are unsigned unless they have a minus sign, so what comes here
    // from a file is negative and gives 0.
    const std::int64_t i = number.get<std::int64_t>();
    return i >= 1 && i <= size ? int(i) : 0;
}

// Faults in the fields are placed at the field's key in the text: every key
// of the schema is written once, except inside the lists, whose faults are
// placed at the list's key and named by their place in it.
class Fields {
public:
    explicit Fields(const std::string& text) : text_(text) {}

    [[noreturn]] void Fault(const std::string& key, const std::string& what) const
    {
        const std::size_t at = text_.find('"' + key + '"');
        const auto [line, column] = LineAndColumn(text_, at == std::string::npos ? 0 : at);
        ThrowTextFault(line, column, what);
    }
    // The same place for a message in parts, which stays composed instead of being flattened to a
    // string.
    [[noreturn]] void Fault(const std::string& key, const ComposedText& what) const
    {
        const std::size_t at = text_.find('"' + key + '"');
        const auto [line, column] = LineAndColumn(text_, at == std::string::npos ? 0 : at);
        ThrowTextFault(line, column, what);
    }

    // The type must be the library's own: a key that needs number_unsigned refuses -2 and also
    // 2.0, which is read as a float. Only a demand for a float takes every kind of number. The
    // reference returned points into 'object' and lives no longer than it.
    const json& Need(const json& object, const std::string& key, json::value_t type, const char* kind) const
    {
        const auto it = object.find(key);
        if (it == object.end())
            Fault(key, ComposedText("'%1' is missing; it must be %2", {Verbatim(key), FixedText(kind)}));
        if (!(it->type() == type || (type == json::value_t::number_float && it->is_number())))
            Fault(key, ComposedText("'%1' must be %2", {Verbatim(key), FixedText(kind)}));
        return *it;
    }

    // Only a missing key gives the fallback; one that is there with null or a text is a fault.
    double Number(const json& object, const std::string& key, double fallback) const
    {
        const auto it = object.find(key);
        if (it == object.end())
            return fallback;
        if (!it->is_number() || !std::isfinite(it->get<double>()))
            Fault(key, ComposedText("'%1' must be a number", {Verbatim(key)}));
        return it->get<double>();
    }

private:
    // Held by reference for placing faults, so the text must outlive this object.
    const std::string& text_;
};

// Rows of 'columns' numbers: five of a record's table, nine of the cat's in
// a world of king's moves.
template <class Table>
json TableJson(const Table& table, int cells, int columns = ActionCount)
{
    // The tables count cells from 1 and the list counts from 0, so the row of cell s is entry s -
    // 1.
    json rows = json::array();
    for (int s = 1; s <= cells; ++s) {
        json row = json::array();
        for (int a = 0; a < columns; ++a)
            row.push_back(table[s][a]);
        rows.push_back(std::move(row));
    }
    return rows;
}

// The way back from TableJson: the same shift by one between list and table. Numbers are stored as
// they pass, so a fault leaves the table partly filled; the exception leaves DecodeLesson, and the
// unfinished lesson goes with it.
template <class Table>
void ReadTable(const Fields& fields, const json& tables, const std::string& key, Table& table, int cells,
               int columns = ActionCount)
{
    const json& rows = fields.Need(tables, key, json::value_t::array, "a list of one row per cell");
    // Checked before the loop, which indexes the rows by cell without looking at the list's length
    // again.
    if (int(rows.size()) != cells)
        fields.Fault(key, ComposedText("'%1' has %2 rows; the board has %3 cells",
                                       {Verbatim(key), Number(std::int64_t(rows.size())), Number(cells)}));
    for (int s = 1; s <= cells; ++s) {
        const json& row = rows[std::size_t(s - 1)];
        if (!row.is_array() || row.size() != std::size_t(columns))
            fields.Fault(
                key, ComposedText("row %1 of '%2' must hold %3 numbers", {Number(s), Verbatim(key), Number(columns)}));
        for (int a = 0; a < columns; ++a) {
            // In the message the row counts from 1, as cells do, while the entry is the action's
            // number and counts from 0.
            if (!row[std::size_t(a)].is_number() || !std::isfinite(row[std::size_t(a)].get<double>()))
                fields.Fault(key, ComposedText("entry %1 of row %2 of '%3' must be a number",
                                               {Number(a), Number(s), Verbatim(key)}));
            table[s][a] = row[std::size_t(a)].get<double>();
        }
    }
}

json ChangesJson(const LessonWorld& lesson, int xs, int ys)
{
    json changes = json::array();
    // Bounded by the array as well as by the count, so a count too large does not read past the
    // last change.
    for (int k = 0; k < lesson.changeCount && k < MaxBoardChanges; ++k) {
        const BoardChange& change = lesson.changes[std::size_t(k)];
        json board = json::array();
        for (int y = 1; y <= ys; ++y) {
            std::string row;
            // The cells are held column first, while a text line is one row of the board, so x is
            // the inner loop.
            for (int x = 1; x <= xs; ++x)
                row += GlyphOf(change.cells[std::size_t(x)][std::size_t(y)]);
            board.push_back(row);
        }
        changes.push_back({{"afterSteps", change.afterSteps}, {"board", board}});
    }
    return changes;
}

void ReadChanges(const Fields& fields, const json& doc, int xs, int ys, LessonWorld& lesson)
{
    const json& changes = fields.Need(doc, "changes", json::value_t::array, "a list of board changes");
    // Must come before the loop, which writes into an array with room for MaxBoardChanges changes.
    if (changes.size() > std::size_t(MaxBoardChanges))
        fields.Fault("changes", ComposedText("'changes' holds at most %1 boards", {Number(MaxBoardChanges)}));
    for (std::size_t k = 0; k < changes.size(); ++k) {
        const json& change = changes[k];
        const TextArgument which = Number(std::int64_t(k + 1));
        // The keys are looked for before they are read: indexing a constant object by a key it
        // does not have is undefined in the library.
        if (!change.is_object() || !change.contains("afterSteps") || !change["afterSteps"].is_number_unsigned() ||
            !change.contains("board") || !change["board"].is_array())
            fields.Fault("changes",
                         ComposedText("change %1 must be {\"afterSteps\": steps, \"board\": [rows]}", {which}));
        const std::uint64_t after = change["afterSteps"].get<std::uint64_t>();
        // Steps must rise strictly: after a change at 100 the next may come at 101 but not at 100.
        // The first is compared with 0.
        const std::int64_t before = k == 0 ? 0 : lesson.changes[k - 1].afterSteps;
        // The upper bound is tested while the number is still unsigned, so the cast in the last
        // test cannot turn a huge value negative.
        if (after < 1 || after > std::uint64_t(1) << 62 || std::int64_t(after) <= before)
            fields.Fault(
                "changes",
                ComposedText("change %1 must come after 1 or more steps, later than the change before it", {which}));
        BoardChange& to = lesson.changes[k];
        to.afterSteps = std::int64_t(after);
        const json& rows = change["board"];
        if (int(rows.size()) != ys)
            fields.Fault("changes",
                         ComposedText("change %1's board must have %2 rows, as the board", {which, Number(ys)}));
        // Counted afresh for each change, since every changed board needs its own mouse and cat.
        int mice = 0, cats = 0;
        for (int y = 1; y <= ys; ++y) {
            const json& row = rows[std::size_t(y - 1)];
            if (!row.is_string() || int(row.get<std::string>().size()) != xs)
                // The sentence's two apostrophes read as a quotation, which is shortened:
                // it is shown as its English.
                fields.Fault("changes", "change " + std::to_string(k + 1) + "'s row " + std::to_string(y) +
                                            " must be a text of " + std::to_string(xs) + " characters, as the board's");
            // A reference into the document, without another copy; it relies on the type test just
            // above, as get_ref throws for anything but a text.
            const std::string& line = row.get_ref<const std::string&>();
            for (int x = 1; x <= xs; ++x) {
                std::uint8_t code = 0;
                if (!CodeOf(line[std::size_t(x - 1)], code))
                    fields.Fault("changes", ComposedText("change %1's row %2, cell %3: %4 is no cell",
                                                         {which, Number(y), Number(x),
                                                          Verbatim(QuotedCharacter(line, std::size_t(x - 1)))}));
                mice += code == cellMouse;
                cats += code == cellCat;
                to.cells[std::size_t(x)][std::size_t(y)] = code;
            }
        }
        // Can only be told once all the rows are read, so two cats in one row and two in different
        // rows get the same message.
        if (mice != 1 || cats != 1)
            fields.Fault("changes", ComposedText("change %1's board must hold one mouse 'M' and one cat 'C'", {which}));
    }
    // Set last, when every change up to it is filled in.
    lesson.changeCount = int(changes.size());
}

// Needs the board and the "game" key read before it: the first gives the number of free cells, the
// second says whether the tables may be there at all.
void ReadGameTables(const Fields& fields, const json& doc, const TMazeRecord& maze, const LessonWorld& world,
                    GameTablesPart& game)
{
    const json& tables =
        fields.Need(doc, "gameTables", json::value_t::object, "an object with \"cells\", \"cat\" and \"mouse\"");
    if (!world.game)
        fields.Fault("gameTables",
                     ComposedText("'gameTables' are the tables of a game; the lesson has no \"game\": true"));
    const int cells = FreeCellsOf(maze);
    const json& given = fields.Need(tables, "cells", json::value_t::number_unsigned, "a whole number");
    // Compared in 64 bits, so that a number beyond an int cannot wrap round to the right one.
    if (given.get<std::uint64_t>() != std::uint64_t(cells))
        fields.Fault("gameTables", ComposedText("'gameTables' are for %1 free cells; the board has %2",
                                                {Verbatim(given.dump()), Number(cells)}));
    // Both tables are decoded into this and handed over at the end, so 'game' never holds one
    // table without the other.
    GameTablesPart read;
    read.cells = cells;
    for (const char* key : {"cat", "mouse"}) {
        const json& text = fields.Need(tables, key, json::value_t::string, "a base64 text of the table's weights");
        std::string error;
        // The number of weights wanted follows from the board, not from the length of the text; a
        // text that does not give them comes back empty, with the reason in 'error'.
        std::optional<std::vector<double>> weights =
            WeightsOfBase64(text.get_ref<const std::string&>(), GameTablesPart::WeightsFor(cells), error);
        if (!weights)
            fields.Fault("gameTables", std::string("the game's ") + key + " table " + error);
        (std::string(key) == "cat" ? read.cat : read.mouse) = std::move(*weights);
    }
    game = std::move(read);
}

} // namespace

namespace {

// The last cell of the board, in LocateRobots' scan, where a cat stands on a
// reward cell.
std::optional<CellPosition> CatOnRewardCell(const World& world)
{
    // Each find replaces the one before, so the last in the scan stays. The scan goes column by
    // column: of cats at (2, 5) and (4, 1) it is the one at (4, 1).
    std::optional<CellPosition> found;
    for (int x = 1; x <= ClampSide(world.Maze.XSize); ++x)
        for (int y = 1; y <= ClampSide(world.Maze.YSize); ++y)
            if (world.RobotCells.At(x, y) == Robot::Cat && world.Maze.Cells[x][y] == cellReward)
                found = CellPosition{x, y};
    return found;
}

} // namespace

// Gives the text DecodeLesson reads back, and throws ERefused for a world that the format cannot
// hold.
std::string EncodeLesson(const World& world, bool withTables)
{
    const std::unique_ptr<TMazeRecord> record = MazeRecordOf(world);
    const TMazeRecord& maze = *record;
    CheckBoardToWrite(maze);
    LearnerSettings learner;
    // A world without a learner text is written with the default settings. Any other text is
    // parsed here and formatted again below, so one that the parser refuses does not get into a
    // file.
    if (!world.LearnerSpec.empty()) {
        const ParsedLearner parsed = ParseLearnerSpec(world.LearnerSpec);
        if (!parsed.settings)
            throw ERefused("The lesson's learner cannot be written: " + parsed.error);
        learner = *parsed.settings;
    }
    json doc;
    doc["format"] = "mazora-lesson";
    doc["version"] = LessonFileVersion;
    doc["cellSize"] = maze.CellSize;
    json board = json::array();
    json cells = json::array();
    for (int y = 1; y <= maze.YSize; ++y) {
        std::string row;
        for (int x = 1; x <= maze.XSize; ++x) {
            const std::uint8_t code = maze.Cells[x][y];
            // Stops a code that GlyphOf may have no character for; written as '?' it would be
            // lost.
            if (code > LastCellCode)
                throw ERefused("A lesson file has no character for cell (" + std::to_string(x) + ", " +
                               std::to_string(y) + "), which holds code " + std::to_string(code) + ".");
            row += GlyphOf(code);
            // The '+' on the board has no room for its value, so each such cell is listed with its
            // column and row, both from 1.
            if (code == cellReward)
                cells.push_back(
                    {{"x", x}, {"y", y}, {"value", world.Lesson.rewardValue[std::size_t(x)][std::size_t(y)]}});
        }
        board.push_back(row);
    }
    doc["board"] = board;
    // The library makes an object of a braced list when each entry is a pair that begins with a
    // text, so this gives keys and values and not nested lists.
    doc["rewards"] = {{"cliff", world.Lesson.cliffReward},
                      {"hole", world.Lesson.holeReward},
                      {"next", world.Lesson.lastRewardValue},
                      {"cells", cells}};
    // The reward cell a cat stands on, which the board shows as the cat (the
    // file has room for one: the cat LocateRobots would take).
    if (const std::optional<CellPosition> under = CatOnRewardCell(world))
        doc["rewards"]["underCat"] = {
            {"x", under->x},
            {"y", under->y},
            {"value", world.Lesson.rewardValue[std::size_t(under->x)][std::size_t(under->y)]}};
    // Column 1 of the board becomes entry 0 of the list; DecodeLesson shifts it back.
    json wind = json::array();
    for (int x = 1; x <= maze.XSize; ++x)
        wind.push_back(world.Lesson.wind[std::size_t(x)]);
    doc["wind"] = wind;
    doc["slip"] = world.Lesson.slip;
    // Written only when it is not the default, so a world of five moves is
    // the same text it ever was.
    if (MovesOf(world.Lesson) != FiveMoves)
        doc["moves"] = MovesOf(world.Lesson);
    if (world.Lesson.windNoise)
        doc["windNoise"] = true;
    // The key is left out when there are no changes, which the reader takes as none.
    if (world.Lesson.changeCount > 0)
        doc["changes"] = ChangesJson(world.Lesson, maze.XSize, maze.YSize);
    // A world that is no game gets none of these keys, even if it still holds game tables:
    // ReadGameTables refuses tables without "game": true.
    if (world.Lesson.game) {
        doc["game"] = true;
        doc["starts"] = world.Lesson.randomStarts ? "random" : "drawn";
        if (!world.GameLearnerSpec.empty())
            doc["gameLearner"] = world.GameLearnerSpec;
        // Tables trained on another board (edited since) mean nothing on this one.
        if (withTables && !world.Game.Empty() && world.Game.Whole() && world.Game.cells == FreeCellsOf(maze))
            doc["gameTables"] = {{"cells", world.Game.cells},
                                 {"cat", Base64OfWeights(world.Game.cat)},
                                 {"mouse", Base64OfWeights(world.Game.mouse)}};
    }
    doc["learner"] = FormatLearnerSpec(learner);
    if (withTables) {
        // One row for each cell of the board, walls included, since the reader asks for that many:
        // a board of 10 by 8 has 80 rows in each table.
        const int n = maze.XSize * maze.YSize;
        // A world of king's moves keeps the cat's table of nine columns.
        doc["tables"] = {{"cat", IsKingsWorld(MovesOf(world.Lesson))
                                     ? TableJson(world.Tables.WideCatTable, n, KingColumns)
                                     : TableJson(world.Tables.CatTable, n)},
                         {"mouse", TableJson(world.Tables.MouseTable, n)}};
    }
    // The library keeps the keys of an object sorted, so the order of the assignments above does
    // not show in the file and equal worlds give equal texts.
    return doc.dump(2) + "\n";
}

// Goes from the cheap checks of the raw text to the parse and then to the keys. The board is read
// before the rewards, wind, changes and tables because each of them is checked against its size or
// its cells. A fault throws, so a lesson is returned whole or not at all.
Lesson DecodeLesson(const std::string& text)
{
    // The game's tables in base64 may take the text beyond what the rest of
    // a lesson may be.
    if (text.size() > MaxLessonFileBytes && BytesOutsideLongStrings(text) > MaxLessonFileBytes)
        ThrowTextFault(1, 1,
                       "the file is larger than a lesson file can be (" + std::to_string(MaxLessonFileBytes >> 20) +
                           " MiB)");
    // This second bound counts everything, long strings included, and comes before any memory is
    // spent on a document.
    if (text.size() > MaxGameLessonFileBytes)
        ThrowTextFault(1, 1,
                       "the file is larger than a lesson file with a game's tables can be (" +
                           std::to_string(MaxGameLessonFileBytes >> 20) + " MiB)");
    // Must stand before the parse, which builds the whole tree in memory.
    CheckNesting(text);
    json doc;
    std::optional<DuplicateKey> duplicate;
    try {
        doc = json::parse(text, DuplicateKeyFinder(duplicate));
    } catch (const json::parse_error& e) {
        // The byte nlohmann names is the one after the fault's last character.
        const std::size_t byte = e.byte == 0 ? 0 : e.byte - 1;
        const auto [line, column] = LineAndColumn(text, byte);
        // "[json.exception.parse_error.101] parse error at line 1, column 9:
        // WORDS": the words may hold ": " themselves ("last read: 'I'").
        std::string what = e.what();
        const std::size_t place = what.find(", column ");
        if (const std::size_t colon = what.find(": ", place == std::string::npos ? 0 : place);
            colon != std::string::npos)
            what = what.substr(colon + 2);
        ThrowTextFault(line, column, "not JSON: " + what);
    } catch (const json::exception& e) {
        // A number beyond a double: the library names its text, not its place.
        std::string what = e.what();
        // The number's text stands between the first and the last apostrophe of the message, such
        // as 1e999, and is searched for in the file. If it is not found, the minimum turns "no
        // place" into the end of the text.
        std::size_t at = 0;
        if (const std::size_t open = what.find('\''), close = what.rfind('\'');
            open != std::string::npos && close > open + 1)
            at = std::min(text.find(what.substr(open + 1, close - open - 1)), text.size());
        // Cuts off the library's bracketed name of the exception and leaves its words.
        if (const std::size_t space = what.find("] "); space != std::string::npos)
            what = what.substr(space + 2);
        const auto [line, column] = LineAndColumn(text, at);
        ThrowTextFault(line, column, "not JSON: " + what);
    }
    // Told only after a parse that succeeded, so a syntax fault anywhere in the text is reported
    // before a key given twice.
    if (duplicate) {
        const auto [line, column] = LineAndColumn(text, duplicate->SecondPlace(text));
        ThrowTextFault(line, column, ComposedText("'%1' is given twice in one object", {Verbatim(duplicate->key)}));
    }
    const Fields fields(text);
    if (!doc.is_object())
        ThrowTextFault(1, 1, ComposedText("a lesson file is one JSON object"));
    // Asked first, so that some other JSON file is told it is no lesson instead of which key it
    // lacks.
    const json& format = fields.Need(doc, "format", json::value_t::string, "\"mazora-lesson\"");
    if (format.get<std::string>() != "mazora-lesson")
        fields.Fault("format", ComposedText("'format' must be \"mazora-lesson\""));
    const json& version = fields.Need(doc, "version", json::value_t::number_unsigned, "a whole number");
    // Only the very version is read; a lower one is refused as well as a higher one.
    if (version.get<std::uint64_t>() != std::uint64_t(LessonFileVersion))
        fields.Fault("version", ComposedText("version %1 is not known; this program reads version %2",
                                             {Verbatim(version.dump()), Number(LessonFileVersion)}));

    const json& board = fields.Need(doc, "board", json::value_t::array, "a list of text rows");
    // The first row sets the width that all the others are held to, so it must be there and hold
    // something.
    if (board.empty() || !board[0].is_string() || board[0].get<std::string>().empty())
        fields.Fault("board", ComposedText("the board's first row must be a text of one character per cell"));
    const std::size_t across = board[0].get<std::string>().size();
    try {
        // Runs while the sizes are still 64 bits wide, before they become ints and before a record
        // is made. Its refusal knows no place in the text, so it is thrown again as a fault at the
        // board.
        CheckImportedBoardSize(std::int64_t(across), std::int64_t(board.size()),
                               "a board of " + std::to_string(across) + " x " + std::to_string(board.size()) +
                                   " cells");
    } catch (const ERefused& e) {
        fields.Fault("board", e.what());
    }
    const int xs = int(across);
    const int ys = int(board.size());
    Lesson lesson;
    // A fresh record of this size, whose cells and cell size are filled in below, and its stored
    // tables if the file has any.
    lesson.maze = ImportedRecord(xs, ys);
    TMazeRecord& maze = *lesson.maze;
    for (int y = 1; y <= ys; ++y) {
        const json& row = board[std::size_t(y - 1)];
        if (!row.is_string() || int(row.get<std::string>().size()) != xs)
            fields.Fault("board", ComposedText("row %1 of the board must be a text of %2 characters, as the first row",
                                               {Number(y), Number(xs)}));
        const std::string& line = row.get_ref<const std::string&>();
        for (int x = 1; x <= xs; ++x) {
            std::uint8_t code = 0;
            if (!CodeOf(line[std::size_t(x - 1)], code))
                fields.Fault("board",
                             ComposedText("row %1, cell %2 of the board: %3 is no cell; a cell is '#' wall, "
                                          "'.' empty, 'M' mouse, 'C' cat, 'X' cliff, 'O' hole or '+' reward "
                                          "cell",
                                          {Number(y), Number(x), Verbatim(QuotedCharacter(line, std::size_t(x - 1)))}));
            maze.Cells[x][y] = code;
        }
    }
    // 0 to 255, as a maze file holds it: whatever is saved as a lesson opens again.
    const double cellSize = fields.Number(doc, "cellSize", maze.CellSize);
    // The comparison with the floor lets 12 and 12.0 through and refuses 12.5. The range is tested
    // first, so the cast to eight bits below loses nothing.
    if (!(cellSize >= 0 && cellSize <= MaxCellSize) || cellSize != std::floor(cellSize))
        fields.Fault("cellSize", ComposedText("'cellSize' must be a whole number from 0 to %1", {Number(MaxCellSize)}));
    maze.CellSize = std::uint8_t(cellSize);

    // Filled in place. Where a key is missing, what a new LessonWorld starts with stays, and
    // Fields::Number gets that same value as its fallback.
    LessonWorld& world = lesson.world;
    if (doc.contains("rewards")) {
        const json& rewards = fields.Need(doc, "rewards", json::value_t::object, "an object");
        world.cliffReward = fields.Number(rewards, "cliff", world.cliffReward);
        world.holeReward = fields.Number(rewards, "hole", world.holeReward);
        world.lastRewardValue = fields.Number(rewards, "next", world.lastRewardValue);
        if (rewards.contains("cells")) {
            const json& cells = fields.Need(rewards, "cells", json::value_t::array, "a list of reward cells");
            for (std::size_t k = 0; k < cells.size(); ++k) {
                const json& cell = cells[k];
                const std::string which = "reward cell " + std::to_string(k + 1);
                // All three keys must be there before any is read, as the indexing needs them to
                // exist.
                if (!cell.is_object() || !cell.contains("x") || !cell.contains("y") || !cell.contains("value") ||
                    !cell["x"].is_number_integer() || !cell["y"].is_number_integer() || !cell["value"].is_number())
                    fields.Fault("cells", which + " must be {\"x\": column, \"y\": row, \"value\": number}");
                const int x = BoardIndex(cell["x"], xs), y = BoardIndex(cell["y"], ys);
                const double value = cell["value"].get<double>();
                // The zeros are tested first, so the board is asked only about a cell that is on
                // it. A '+' cell that the list leaves out keeps the value a new lesson has for it.
                if (x == 0 || y == 0 || maze.Cells[x][y] != cellReward)
                    fields.Fault("cells", which + " names (" + cell["x"].dump() + ", " + cell["y"].dump() +
                                              "), which is no '+' cell of the board");
                if (!std::isfinite(value))
                    fields.Fault("cells", which + "'s value must be a number");
                world.rewardValue[std::size_t(x)][std::size_t(y)] = value;
            }
        }
        if (rewards.contains("underCat")) {
            const json& cell = fields.Need(rewards, "underCat", json::value_t::object, "an object");
            if (!cell.contains("x") || !cell.contains("y") || !cell.contains("value") ||
                !cell["x"].is_number_integer() || !cell["y"].is_number_integer() || !cell["value"].is_number())
                fields.Fault("underCat", "'underCat' must be {\"x\": column, \"y\": row, \"value\": number}");
            const int x = BoardIndex(cell["x"], xs), y = BoardIndex(cell["y"], ys);
            const double value = cell["value"].get<double>();
            // The board shows the cat and not the reward below it, so the place named must be a
            // 'C'.
            if (x == 0 || y == 0 || maze.Cells[x][y] != cellCat)
                fields.Fault("underCat", "'underCat' names (" + cell["x"].dump() + ", " + cell["y"].dump() +
                                             "), which is no 'C' cell of the board");
            if (!std::isfinite(value))
                fields.Fault("underCat", "the value of 'underCat' must be a number");
            world.rewardValue[std::size_t(x)][std::size_t(y)] = value;
            // The value alone would not show that there is a reward cell; TakeLesson needs the
            // place to put one under the cat.
            lesson.rewardUnderCat = CellPosition{x, y};
        }
    }
    if (doc.contains("wind")) {
        const json& wind = fields.Need(doc, "wind", json::value_t::array, "a list of one number per column");
        if (int(wind.size()) != xs)
            fields.Fault("wind", ComposedText("'wind' has %1 columns; the board has %2",
                                              {Number(std::int64_t(wind.size())), Number(xs)}));
        for (int x = 1; x <= xs; ++x) {
            const json& w = wind[std::size_t(x - 1)];
            // The type test refuses -1 and 1.0; the bound comes before the cast to eight bits,
            // where 256 would become 0.
            if (!w.is_number_unsigned() || w.get<std::uint64_t>() > std::uint64_t(MaxWind))
                fields.Fault("wind", ComposedText("the wind of column %1 must be 0, 1 or 2", {Number(x)}));
            world.wind[std::size_t(x)] = std::uint8_t(w.get<std::uint64_t>());
        }
    }
    world.slip = fields.Number(doc, "slip", 0.0);
    // Written as a negated "within", so that a value that compares with nothing would be refused
    // as well.
    if (!(world.slip >= 0 && world.slip <= 1))
        fields.Fault("slip", ComposedText("'slip' must be a chance from 0 to 1"));
    if (doc.contains("changes"))
        ReadChanges(fields, doc, xs, ys, world);
    if (doc.contains("windNoise"))
        world.windNoise = fields.Need(doc, "windNoise", json::value_t::boolean, "true or false").get<bool>();
    if (doc.contains("moves")) {
        const json& moves = doc["moves"];
        // The type is tested before the value is read as unsigned; 6 and 7 lie within the range
        // but are no set of moves, so the values are named one by one.
        if (!moves.is_number_unsigned() ||
            (moves.get<std::uint64_t>() != FourMoves && moves.get<std::uint64_t>() != FiveMoves &&
             moves.get<std::uint64_t>() != EightMoves && moves.get<std::uint64_t>() != NineMoves))
            fields.Fault("moves",
                         ComposedText("'moves' must be 4 (Down, Left, Up, Right), 5 (those and Stop), 8 (those "
                                      "and the four diagonals) or 9 (king's moves and Stop)"));
        world.moves = int(moves.get<std::uint64_t>());
    }

    if (doc.contains("game"))
        world.game = fields.Need(doc, "game", json::value_t::boolean, "true or false").get<bool>();
    // Read whether or not the lesson is a game. Without the key the starts stay as a new
    // LessonWorld has them.
    if (doc.contains("starts")) {
        const json& starts = fields.Need(doc, "starts", json::value_t::string, "\"drawn\" or \"random\"");
        if (starts.get<std::string>() != "drawn" && starts.get<std::string>() != "random")
            fields.Fault("starts", ComposedText("'starts' must be \"drawn\" or \"random\""));
        world.randomStarts = starts.get<std::string>() == "random";
    }
    // Only free cells count, so a larger board with many walls may still pass. It comes before the
    // game's tables, whose size follows from the same number.
    if (world.game && FreeCellsOf(maze) > MaxGameCells)
        fields.Fault("game", GameBoundText());
    if (doc.contains("gameTables"))
        ReadGameTables(fields, doc, maze, world, lesson.game);
    if (doc.contains("gameLearner")) {
        const json& spec =
            fields.Need(doc, "gameLearner", json::value_t::string, "a game's learner text such as \"q:alpha=0.05\"");
        const ParsedGameLearner parsed = ParseGameLearner(spec.get<std::string>());
        if (!parsed.settings)
            fields.Fault("gameLearner", "'gameLearner': " + parsed.error);
        // Parsed above only to refuse a wrong one; the lesson keeps the text as it was written.
        lesson.gameLearner = spec.get<std::string>();
    }

    if (doc.contains("learner")) {
        const json& spec = fields.Need(doc, "learner", json::value_t::string, "a learner SPEC such as \"sarsa\"");
        const ParsedLearner parsed = ParseLearnerSpec(spec.get<std::string>());
        if (!parsed.settings) {
            ComposedText what("'learner': ");
            // The message in parts is preferred, as it can be shown in another language; the plain
            // English one takes its place when there is none.
            what += parsed.errorText.Empty() ? ComposedText::Untranslated(parsed.error) : parsed.errorText;
            fields.Fault("learner", what);
        }
        lesson.learner = *parsed.settings;
    }
    if (doc.contains("tables")) {
        const json& tables = fields.Need(doc, "tables", json::value_t::object, "an object with \"cat\" and \"mouse\"");
        // Depends on "moves" having been read: it decides whether a cat's row must hold nine
        // numbers or five. The wide table has its own memory, made only when it is needed.
        if (IsKingsWorld(world.moves)) {
            lesson.wideCat = std::make_unique<TWideTable>();
            ReadTable(fields, tables, "cat", *lesson.wideCat, xs * ys, KingColumns);
        } else {
            ReadTable(fields, tables, "cat", maze.StoredCatTable, xs * ys);
        }
        ReadTable(fields, tables, "mouse", maze.StoredMouseTable, xs * ys);
        // Tells tables that came with the file from those the new record starts with.
        lesson.tables = true;
    }
    return lesson;
}

std::vector<std::uint8_t> ReadLessonBytes(FileSystem& files, const std::string& path)
{
    // One byte more than the bound is asked for, so a file of exactly that size can be told from a
    // larger one without reading all of the larger one.
    std::vector<std::uint8_t> bytes = ReadFileBytes(files, path, MaxLessonFileBytes + 1);
    // Only a file beyond what a lesson without game tables may be is read again, whole.
    if (bytes.size() > MaxLessonFileBytes)
        bytes = ReadFileBytes(files, path, MaxGameLessonFileBytes + 1);
    return bytes;
}

Lesson ReadLessonFile(FileSystem& files, const std::string& path)
{
    // Stands outside the try, so that a failure to read the file goes on as it was thrown.
    const std::vector<std::uint8_t> bytes = ReadLessonBytes(files, path);
    const std::string text(bytes.begin(), bytes.end());
    try {
        return DecodeLesson(text);
    } catch (const ERefused& e) {
        if (const ComposedText* composed = e.Composed()) {
            // The path is put in front as plain text and the rest stays in parts, so the message
            // can still be translated.
            ComposedText named = ComposedText::Untranslated(path + ": ");
            named += *composed;
            throw ERefused(named);
        }
        throw ERefused(path + ": " + e.what());
    }
}

void WriteLessonFile(FileSystem& files, const std::string& path, const World& world, bool withTables)
{
    // The text is complete before the file is touched, so a refusal leaves an existing file as it
    // was.
    const std::string text = EncodeLesson(world, withTables);
    WriteWholeFile(files, path,
                   std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// The lesson must hold a maze, as each one from DecodeLesson does. The record is taken first,
// because the reward cell and the table rows below belong to the new board.
void TakeLesson(World& world, const Lesson& lesson)
{
    TakeMazeRecord(world, *lesson.maze);
    // The record has the cat's code in this cell. The world keeps its robots apart from the maze,
    // so the cell can be a reward cell with the cat standing on it; its value comes with the
    // lesson's world.
    if (lesson.rewardUnderCat)
        world.Maze.Cells[lesson.rewardUnderCat->x][lesson.rewardUnderCat->y] = cellReward;
    world.Lesson = lesson.world;
    world.Game = lesson.game;
    world.GameLearnerSpec = lesson.gameLearner;
    // Written from the settings and not from the file's text, so a lesson without a learner gets
    // the text of the default one.
    world.LearnerSpec = FormatLearnerSpec(lesson.learner);
    // A world of king's moves: the cat's table of nine columns, the file's
    // or, as an imported maze's, every weight 0.2.
    if (IsKingsWorld(MovesOf(lesson.world))) {
        // Counted on the world as it is now, with the new board in it. The file's table is missing
        // when the lesson was saved without tables.
        const int rows = TableRowsInUse(world);
        for (int s = 1; s <= rows; ++s)
            for (int a = 0; a < KingColumns; ++a)
                world.Tables.WideCatTable[s][a] = lesson.wideCat ? (*lesson.wideCat)[s][a] : 0.2;
    }
}
