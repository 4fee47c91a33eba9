// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text the core composes with numbers or names inside, kept as its fixed
// English patterns and their arguments, so that the window can show it in
// the user's language while the tools print it in English:
//   ComposedText("Wall at X= %1; Y= %2", {Number(45), Number(30)})
// English() is "Wall at X= 45; Y= 30"; the window looks the pattern up in
// its translation and fills the same arguments into that.
//
// A text is one or more parts, each a pattern with its arguments, read one
// after the other: a sentence and the clause that some runs add to it are
// translated each on its own (a part the same in every language, such as a
// formula, is Untranslated). In a pattern %1..%9 stand for the arguments,
// filled in one pass (an argument's own "%1" stays as it is); any other '%'
// is itself.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One argument: a text put in as it is (a number, a file name, what the
// user typed) or a fixed core text that the window shows translated (a
// learner's title, a word such as "greedy").
struct TextArgument {
    std::string text;
    bool translated = false;
};

// A whole number in plain decimal digits, in every language.
TextArgument Number(std::int64_t value);
// A fixed core text, translated where the window shows it.
TextArgument FixedText(std::string text);
// A text shown as it is, in every language.
TextArgument Verbatim(std::string text);

class ComposedText {
public:
    struct Part {
        std::string pattern;
        std::vector<TextArgument> arguments;
        // False for a part the same in every language (a formula, numbers).
        bool translated = true;
    };

    ComposedText() = default;
    // 'pattern' is one of the core's fixed texts, a literal: it is copied
    // where it is not known how long it is, so that no piece of a word ends
    // up in the program as a word of its own (which a spelling check reads).
    explicit ComposedText(const char* pattern, std::vector<TextArgument> arguments = {});
    // A text made elsewhere, looked up whole.
    static ComposedText Whole(std::string text);
    // A text the same in every language, never looked up.
    static ComposedText Untranslated(std::string text);

    // This text followed by 'next'.
    ComposedText& operator+=(const ComposedText& next);

    const std::vector<Part>& Parts() const { return parts_; }
    bool Empty() const { return parts_.empty(); }
    // The text as the tools print it.
    std::string English() const;

private:
    std::vector<Part> parts_;
};

// 'pattern' with %1..%9 replaced, in one pass, by arguments[0..8]; a marker
// without its argument stays as it is.
std::string FillPattern(std::string_view pattern, const std::vector<std::string>& arguments);
