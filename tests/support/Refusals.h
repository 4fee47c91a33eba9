// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words of a refusal, for tests that check what a step says when it
// refuses: the ERefused text, or "(accepted)" when the step went through.

#include <functional>
#include <string>

#include "model/Errors.h"

inline std::string RefusalOf(const std::function<void()>& step)
{
    try {
        step();
    } catch (const ERefused& e) {
        return e.what();
    }
    return "(accepted)";
}
