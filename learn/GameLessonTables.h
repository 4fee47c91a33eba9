// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's two tables in a lesson file: each as base64 (RFC 4648, with
// padding) of its weights as little-endian IEEE 754 doubles, row after row
// (joint state cat * cells + mouse, then the five moves). docs/LESSON_FILES.md
// gives the field and why it is kept in the lesson's own text.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "model/MazeRecord.h"

// Whole text of a lesson with game tables: two tables of a board of 1,000
// free cells in base64 are 107 MB.
inline constexpr std::size_t MaxGameLessonFileBytes = std::size_t(112) << 20;
// A text string at least this long counts as a table's base64, outside the
// 16 MiB every other part of a lesson has.
inline constexpr std::size_t GameTableTextAtLeast = std::size_t(64) << 10;

std::string Base64OfWeights(const std::vector<double>& weights);
// The 'count' weights of 'text'; none, with the sentence in 'error', when
// the text is no base64, holds another number of bytes, or a weight is no
// finite number.
std::optional<std::vector<double>> WeightsOfBase64(const std::string& text, std::size_t count, std::string& error);

// The free cells of the board (every cell but walls), as a game numbers them.
int FreeCellsOf(const TMazeRecord& maze);

// The bytes of the text outside its strings of GameTableTextAtLeast or more
// characters (a scan that holds nothing).
std::size_t BytesOutsideLongStrings(const std::string& text);
