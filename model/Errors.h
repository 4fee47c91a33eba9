// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Failures of a command. Core code throws one of these; the window's one
// handler wrapper shows its text in the error box (see ErrorBoxText) and the
// program goes on with whatever the command changed before the failure.

#include <memory>
#include <stdexcept>
#include <string>

#include "model/ComposedText.h"

class MazoraError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    // A failure whose text has numbers or names inside: what() is its
    // English, and the window shows it in the user's language.
    explicit MazoraError(const ComposedText& text)
        : std::runtime_error(text.English()), composed_(std::make_shared<const ComposedText>(text))
    {
    }
    // The text as its patterns; null when it was given whole.
    const ComposedText* Composed() const { return composed_.get(); }

private:
    // Shared, so that copying the failure cannot throw.
    std::shared_ptr<const ComposedText> composed_;
};

// "'%s' is not a valid integer value" / "... floating point value"
class EConvertError : public MazoraError {
public:
    using MazoraError::MazoraError;
    static EConvertError NotInteger(const std::string& text);
    static EConvertError NotFloat(const std::string& text);
};

class EDivByZero : public MazoraError { // integer division: "Division by zero"
public:
    EDivByZero();
};

class EInvalidOp : public MazoraError { // "Invalid floating point operation"
public:
    EInvalidOp();
};

class EZeroDivide : public MazoraError { // "Floating point division by zero"
public:
    EZeroDivide();
};

class EOverflow : public MazoraError { // "Floating point overflow"
public:
    EOverflow();
};

// A file step failed: "File not found", "Disk full", "I/O error 5", ...
class EInOutError : public MazoraError {
public:
    EInOutError(int code, const std::string& text);
    EInOutError(int code, const ComposedText& text);
    int Code() const { return code_; }

private:
    int code_;
};

// A refusal the program adds where it keeps bad input out (a maze file with
// impossible sizes, a board too large for the tables): the text is complete.
class ERefused : public MazoraError {
public:
    using MazoraError::MazoraError;
};

// The error box text: the failure's text with a full stop added when it ends
// in a letter or a digit.
std::string ErrorBoxText(const std::string& text);
