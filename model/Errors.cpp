// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Errors.h"

// Gives each failure its wording. The two conversion errors keep the user's text as a verbatim
// argument, so their pattern can be translated around it, while the arithmetic errors pass a plain
// string and have a null Composed().
EConvertError EConvertError::NotInteger(const std::string& text)
{
    return EConvertError(ComposedText("'%1' is not a valid integer value", {Verbatim(text)}));
}

EConvertError EConvertError::NotFloat(const std::string& text)
{
    return EConvertError(ComposedText("'%1' is not a valid floating point value", {Verbatim(text)}));
}

EDivByZero::EDivByZero() : MazoraError("Division by zero") {}
EInvalidOp::EInvalidOp() : MazoraError("Invalid floating point operation") {}
EZeroDivide::EZeroDivide() : MazoraError("Floating point division by zero") {}
EOverflow::EOverflow() : MazoraError("Floating point overflow") {}

EInOutError::EInOutError(int code, const std::string& text) : MazoraError(text), code_(code) {}

EInOutError::EInOutError(int code, const ComposedText& text) : MazoraError(text), code_(code) {}

std::string ErrorBoxText(const std::string& text)
{
    // back() needs at least one character.
    if (text.empty())
        return text;
    // Unsigned, so that the bytes of a non-ASCII UTF-8 letter, 0x80 and up, compare above '.'
    // instead of as negative numbers.
    const unsigned char last = static_cast<unsigned char>(text.back());
    // Everything that sorts after the full stop gets one: letters and digits among them.
    if (last > '.')
        return text + ".";
    return text;
}
