// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text conversions with the program's rules and error texts.

#include <cstdint>
#include <string>

// Decimal integer with optional sign; blanks before and after are allowed.
// Anything else, or a value outside 32 bits, throws EConvertError
// "'<text>' is not a valid integer value".
std::int32_t StrToInt(const std::string& text);

// Real number: blanks around it, an optional sign, digits with ',' or '.' as
// the decimal separator, an optional exponent. Anything else, and any text
// whose value is not a finite double ("nan", "inf", "1e400"), throws
// EConvertError "'<text>' is not a valid floating point value".
double StrToFloat(const std::string& text);

// General format with up to 15 significant digits and no trailing zeros,
// 'separator' as the decimal separator: 5 -> "5", sqrt(2) -> "1.4142135623731".
std::string FloatToStr(double value, char separator = '.');

// Nearest integer, halves to the even neighbour (312.5 -> 312, 2.5 -> 2).
double RoundHalfEven(double value);

// 'text' in single quotes as a sentence quotes what the user typed: a text of
// more than 24 characters (UTF-8 letters counted whole) is cut to its first
// 24 and "…" added inside the quotes, so that a long paste cannot make the
// sentence, and the page that shows it, wider than a screen.
std::string QuotedTyped(const std::string& text);

// 'sentence' with every quotation in single quotes of more than 40 letters
// cut to its first 40 and "…": a message about a file quotes a short part
// of a bad value, however long the value (a number of a million digits).
std::string ShortenQuotations(const std::string& sentence);
