// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A maze format that is a text of lines: reading and writing the file is
// shared, a format only turns text into a record and back.

#include <string>
#include <vector>

#include "model/ComposedText.h"
#include "model/formats/MazeFormat.h"

// A file larger than this is no maze text of a board the program can hold.
inline constexpr std::size_t MaxMazeTextBytes = 1 << 20;

class TextMazeFormat : public MazeFormat {
public:
    std::unique_ptr<TMazeRecord> Read(FileSystem& files, const std::string& path) const final;
    std::vector<std::uint8_t> Bytes(const TMazeRecord& maze) const final;

    // The lines of 'text' (see SplitMazeLines) made into a record; a fault
    // throws ERefused "line L, column C: ..." for the first one found.
    virtual std::unique_ptr<TMazeRecord> Decode(const std::string& text) const = 0;
    // The text of 'maze', each line ending in '\n'; ERefused when the board
    // cannot be written in this format (sizes beyond a board's included).
    virtual std::string Encode(const TMazeRecord& maze) const = 0;
};

// The lines of a maze text: a UTF-8 byte order mark at its start dropped,
// split at '\n', a '\r' before it dropped, blanks
// and tabs at the end of a line dropped, empty lines at the end of the text
// dropped.
std::vector<std::string> SplitMazeLines(const std::string& text);

// The character of 'line' that starts at byte 'at', as a message names it:
// a printable one in single quotes ("'Z'"), a UTF-8 letter whole ("'ö'"), a
// tab "a tab", any other byte by its code ("the byte 0x00"), so that no
// control byte reaches a terminal or ends the message early.
std::string QuotedCharacter(const std::string& line, std::size_t at);

// ERefused "line L, column C: what" (both counted from 1).
[[noreturn]] void ThrowTextFault(int line, int column, const std::string& what);
// The same with 'what' composed, for the window's language.
[[noreturn]] void ThrowTextFault(int line, int column, const ComposedText& what);

// Throws ERefused naming the sizes unless a board of xs x ys cells fits the
// program: at most 100 in a row or a column and 3500 cells in all.
void CheckImportedBoardSize(std::int64_t xs, std::int64_t ys, const std::string& mazeSize);

// Throws ERefused unless the record's sizes are those of a board (1..100
// each, at most 3500 cells): what a text may be written from.
void CheckBoardToWrite(const TMazeRecord& maze);

// A record of xs x ys cells, all empty, with the cell size chosen so that the
// board fits a window (20 pixels down to 8), and every weight of rows 1..N,
// entries 0..4, of both tables 0.2: a row sums to 1, as after New, and no
// action is favoured. The sizes must have passed CheckImportedBoardSize.
std::unique_ptr<TMazeRecord> ImportedRecord(int xs, int ys);
