// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers as the window's pages show and read them: the shortest text that
// reads back as the same double, and a typed real number refused in words
// that name its field.

#include <QString>

#include <string>

class QLineEdit;

// The longest text a number field of the pages takes: any number the
// settings and the world hold ("-1.2345678901234567e-300") fits.
inline constexpr int MaxNumberFieldLength = 32;

// Thrown by ReadReal with the sentence the page shows.
struct FieldError {
    std::string text;
};

// The shortest text that reads back as the same double.
QString NumberText(double v);

// A real number as typed: blanks around it, a sign, '.' or ',' as the
// decimal separator, an exponent. Anything else, and a number that is not
// finite, is refused naming the field ('what', e.g. "discount").
double ReadReal(const QLineEdit* edit, const char* what);
