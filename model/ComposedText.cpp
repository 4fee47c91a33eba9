// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ComposedText.h"

#include <utility>

// Builds texts as parts, each a pattern with its arguments, and turns them into English by filling
// every part through FillPattern and joining the results in order. The translated flags have no
// effect on that English; they are only carried along in the parts, which Parts() hands out.
TextArgument Number(std::int64_t value) { return TextArgument{std::to_string(value), false}; }

TextArgument FixedText(std::string text) { return TextArgument{std::move(text), true}; }

TextArgument Verbatim(std::string text) { return TextArgument{std::move(text), false}; }

ComposedText::ComposedText(const char* pattern, std::vector<TextArgument> arguments)
{
    parts_.push_back(Part{std::string(pattern), std::move(arguments), true});
}

ComposedText ComposedText::Whole(std::string text)
{
    // With no arguments FillPattern replaces nothing, so a "%1" inside such a text comes out
    // unchanged.
    ComposedText whole;
    whole.parts_.push_back(Part{std::move(text), {}, true});
    return whole;
}

ComposedText ComposedText::Untranslated(std::string text)
{
    ComposedText same;
    same.parts_.push_back(Part{std::move(text), {}, false});
    return same;
}

ComposedText& ComposedText::operator+=(const ComposedText& next)
{
    parts_.insert(parts_.end(), next.parts_.begin(), next.parts_.end());
    return *this;
}

std::string ComposedText::English() const
{
    std::string text;
    for (const Part& part : parts_) {
        std::vector<std::string> arguments;
        arguments.reserve(part.arguments.size());
        for (const TextArgument& argument : part.arguments)
            arguments.push_back(argument.text);
        text += FillPattern(part.pattern, arguments);
    }
    return text;
}

std::string FillPattern(std::string_view pattern, const std::vector<std::string>& arguments)
{
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            // One digit is read, so "%12" is argument 1 followed by the character 2.
            const std::size_t k = std::size_t(pattern[i + 1] - '1');
            if (k < arguments.size()) {
                text += arguments[k];
                // Steps onto the digit, and the loop's own ++i steps past it. The argument goes
                // straight into the result and is never scanned for markers.
                ++i;
                continue;
            }
        }
        text += pattern[i];
    }
    return text;
}
