// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "model/CheckedMath.h"
#include "model/Conversions.h"
#include "model/Errors.h"

namespace {

TEST(StrToInt, AcceptsSignedDecimalsWithBlanksAround)
{
    EXPECT_EQ(StrToInt("35"), 35);
    EXPECT_EQ(StrToInt(" -7 "), -7);
    EXPECT_EQ(StrToInt("+12"), 12);
    EXPECT_EQ(StrToInt("2147483647"), 2147483647);
    // Written as a subtraction because 2147483648 does not fit a 32-bit int, so the negated
    // literal would have a wider type.
    EXPECT_EQ(StrToInt("-2147483648"), -2147483647 - 1);
}

TEST(StrToInt, RefusesEverythingElseWithTheTextInTheMessage)
{
    // 2147483648 is one past the largest int, and the last text overflows 64 bits too, so a parser
    // that reads into a wider type first must still notice the overflow.
    for (const std::string bad : {"", " ", "abc", "1.5", "12a", "2147483648", "-", "1 2", "99999999999999999999"}) {
        try {
            StrToInt(bad);
            // Records the failure without leaving the loop, so the remaining texts are still
            // tried.
            ADD_FAILURE() << "accepted '" << bad << "'";
        } catch (const EConvertError& e) {
            // The message quotes the text as given, blanks included: a single blank yields ' '
            // between the quotes.
            EXPECT_EQ(std::string(e.what()), "'" + bad + "' is not a valid integer value");
        }
    }
}

struct FloatCase {
    const char* text;
    double value;
};

void PrintTo(const FloatCase& c, std::ostream* os) { *os << "\"" << c.text << "\" as " << c.value; }

class StrToFloatAccepts : public testing::TestWithParam<FloatCase> {};

// Compares exactly, with no tolerance: the parsed value must be the same double as the compiler's
// literal.
TEST_P(StrToFloatAccepts, Value) { EXPECT_EQ(StrToFloat(GetParam().text), GetParam().value) << GetParam().text; }

// Comma and point both serve as the decimal separator, and digits may be missing on one side of
// it. 1e-400 is too small for a double and is accepted as 0, while the overflowing 1e400 is
// refused below.
INSTANTIATE_TEST_SUITE_P(Texts, StrToFloatAccepts,
                         testing::Values(FloatCase{"0,5", 0.5}, FloatCase{"0.5", 0.5}, FloatCase{" 1e-3 ", 1e-3},
                                         FloatCase{"-0,2500", -0.25}, FloatCase{"+2", 2.0}, FloatCase{"3.", 3.0},
                                         FloatCase{",5", 0.5}, FloatCase{"1E2", 100.0}, FloatCase{"1e-400", 0.0}));

TEST(StrToFloat, RefusesTextThatIsNotAFiniteNumber)
{
    // The C library's strtod would take nan, inf and 0x10, and would stop quietly at the second
    // comma or point, so these texts need checks beyond a plain call to it.
    for (const std::string bad :
         {"", "abc", "1,2,3", "nan", "inf", "-inf", "1e400", "0x10", "1e", ".", "1.5.", "1 2", "--1"}) {
        try {
            StrToFloat(bad);
            ADD_FAILURE() << "accepted '" << bad << "'";
        } catch (const EConvertError& e) {
            EXPECT_EQ(std::string(e.what()), "'" + bad + "' is not a valid floating point value");
        }
    }
}

TEST(FloatToStr, FifteenSignificantDigitsWithoutTrailingZeros)
{
    EXPECT_EQ(FloatToStr(5.0), "5");
    EXPECT_EQ(FloatToStr(0.0), "0");
    // To fifteen digits the root is 1.41421356237310; the final zero is dropped, which leaves
    // fourteen.
    EXPECT_EQ(FloatToStr(std::sqrt(2.0)), "1.4142135623731");
    EXPECT_EQ(FloatToStr(std::sqrt(2.0), ','), "1,4142135623731");
    EXPECT_EQ(FloatToStr(0.25), "0.25");
    EXPECT_EQ(FloatToStr(1e20), "1E20");
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour)
{
    // Rounding halves away from zero, as std::round does, would give 313 here, then 3 and 1 for
    // the next two.
    EXPECT_EQ(RoundHalfEven(312.5), 312);
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(0.5), 0);
    EXPECT_EQ(RoundHalfEven(187.0), 187);
    EXPECT_EQ(RoundHalfEven(1428.571), 1429);
}

TEST(CheckedMath, FaultsThrowInsteadOfLeavingInfinitiesOrNaNs)
{
    // Zero over zero has its own error type, so a check for a zero divisor alone cannot tell it
    // from 1/0.
    EXPECT_THROW(checked::Div(0.0, 0.0), EInvalidOp);
    EXPECT_THROW(checked::Div(1.0, 0.0), EZeroDivide);
    EXPECT_THROW(checked::Mul(1e300, 1e300), EOverflow);
    EXPECT_THROW(checked::Add(1.7e308, 1.7e308), EOverflow);
    EXPECT_EQ(checked::Div(1.0, 4.0), 0.25);
}

TEST(ErrorBoxText, AddsAFullStopAfterALetterOrDigit)
{
    EXPECT_EQ(ErrorBoxText("Division by zero"), "Division by zero.");
    EXPECT_EQ(ErrorBoxText("I/O error 5"), "I/O error 5.");
    EXPECT_EQ(ErrorBoxText("done."), "done.");
    EXPECT_EQ(ErrorBoxText("(none)"), "(none)"); // sorts before the full stop
    // There is no last character to look at, so nothing is added.
    EXPECT_EQ(ErrorBoxText(""), "");
}

} // namespace

// What the user typed, quoted in a sentence: whole when short, else its
// first 24 letters and an ellipsis, a UTF-8 letter never cut in two.
TEST(QuotedTyped, KeepsShortTextsAndCutsLongOnesAtALetter)
{
    EXPECT_EQ(QuotedTyped(""), "''");
    EXPECT_EQ(QuotedTyped("abc"), "'abc'");
    // Exactly 24 letters still count as short and get no ellipsis.
    EXPECT_EQ(QuotedTyped(std::string(24, 'x')), "'" + std::string(24, 'x') + "'");
    EXPECT_EQ(QuotedTyped(std::string(5000, 'x')), "'" + std::string(24, 'x') + "\u2026'");
    std::string letters;
    // Thirty letters of two bytes each: a cut after 24 bytes would keep only 12 of them, where 24
    // letters, 48 bytes, are expected.
    for (int i = 0; i < 30; ++i)
        letters += "\xC3\xB6"; // ö
    std::string first24;
    for (int i = 0; i < 24; ++i)
        first24 += "\xC3\xB6";
    EXPECT_EQ(QuotedTyped(letters), "'" + first24 + "\u2026'");
}
