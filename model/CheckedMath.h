// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Floating-point arithmetic that fails the way the program promises: an
// invalid operation, a division by zero or an overflow throws (EInvalidOp,
// EZeroDivide, EOverflow) and never leaves an infinity or a NaN behind.
// Operands are expected to be finite; every weight the program keeps is.

#include <cmath>

#include "model/Errors.h"

namespace checked {

// Throws for a result that is not finite: NaN -> EInvalidOp, infinity -> EOverflow.
inline double Check(double r)
{
    if (std::isnan(r))
        throw EInvalidOp();
    if (std::isinf(r))
        throw EOverflow();
    return r;
}

inline double Add(double a, double b) { return Check(a + b); }
inline double Sub(double a, double b) { return Check(a - b); }
inline double Mul(double a, double b) { return Check(a * b); }

// 0/0 -> EInvalidOp, x/0 -> EZeroDivide.
inline double Div(double a, double b)
{
    if (b == 0.0) {
        if (a == 0.0 || std::isnan(a))
            throw EInvalidOp();
        throw EZeroDivide();
    }
    return Check(a / b);
}

} // namespace checked
