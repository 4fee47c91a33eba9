// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Conversions.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "model/Errors.h"

namespace {

// Converts between text and numbers, and cuts long quotations for messages. Both readers trim
// blanks first and report failures with the untrimmed text. StrToFloat copies the input into a
// normalised spelling while checking its shape, lets from_chars read that, and asks
// DecimalMagnitude which way an out-of-range value went. FloatToStr works the other way, rewriting
// what %G prints. The two quoting functions share AfterLetters, so that a cut falls between UTF-8
// letters and not inside one.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The text without the blanks around it.
std::string Trimmed(const std::string& text)
{
    std::size_t b = 0, e = text.size();
    while (b < e && IsBlank(text[b]))
        ++b;
    while (e > b && IsBlank(text[e - 1]))
        --e;
    return text.substr(b, e - b);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Power of ten of the leading digit of a normalised number text
// ("-123.4e5" -> 7); only its sign matters to the caller.
long DecimalMagnitude(const std::string& normal)
{
    const std::size_t ePos = normal.find('e');
    const std::string mantissa = normal.substr(0, ePos);
    // Stays 0 when there is no 'e'; substr(0, npos) has then taken the whole text as mantissa.
    long exponent = 0;
    if (ePos != std::string::npos) {
        std::size_t i = ePos + 1;
        bool negative = false;
        if (i < normal.size() && (normal[i] == '+' || normal[i] == '-'))
            negative = normal[i++] == '-';
        // The cap keeps an exponent of any number of digits from overflowing long. It is far
        // beyond the range of a double, so for ordinary mantissas the sign of the result is
        // unaffected.
        for (; i < normal.size(); ++i)
            exponent = std::min<long>(exponent * 10 + (normal[i] - '0'), 1000000);
        if (negative)
            exponent = -exponent;
    }
    const std::size_t dot = mantissa.find('.');
    // Counts the digits before the point, without the minus sign: 3 for "-123.4", 0 for ".5".
    const long intLen = long(dot == std::string::npos ? mantissa.size() : dot) - (mantissa[0] == '-' ? 1 : 0);
    long position = 0; // index of the first non-zero digit among all digits
    for (char c : mantissa) {
        if (c == '-' || c == '.')
            continue;
        // "-123.4e5" gives 3 - 1 - 0 + 5 = 7. For "0.001e-400" three zeros come first, so it gives
        // 1 - 1 - 3 - 400 = -403.
        if (c != '0')
            return intLen - 1 - position + exponent;
        ++position;
    }
    // All digits are zero, so there is no leading digit to place.
    return 0;
}

} // namespace

std::int32_t StrToInt(const std::string& text)
{
    const std::string t = Trimmed(text);
    std::size_t i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        negative = t[i] == '-';
        ++i;
    }
    // Catches an empty or blank text and a sign standing alone.
    if (i == t.size())
        throw EConvertError::NotInteger(text);
    std::int64_t value = 0;
    for (; i < t.size(); ++i) {
        if (!IsDigit(t[i]))
            throw EConvertError::NotInteger(text);
        value = value * 10 + (t[i] - '0');
        // Lets 2147483648 through, one more than the largest int32, because "-2147483648" is
        // collected without its sign. Checking after each digit also keeps the 64-bit value from
        // overflowing on a long text.
        if (value > std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1)
            throw EConvertError::NotInteger(text);
    }
    if (negative)
        value = -value;
    // Now that the sign is applied, a positive 2147483648 is turned away here.
    if (value > std::numeric_limits<std::int32_t>::max() || value < std::numeric_limits<std::int32_t>::min())
        throw EConvertError::NotInteger(text);
    return static_cast<std::int32_t>(value);
}

double StrToFloat(const std::string& text)
{
    const std::string t = Trimmed(text);
    // Check the shape first, so that only [sign] digits [sep digits] [exp]
    // passes; from_chars alone would take "inf", "nan" and hex forms.
    std::string normal;
    std::size_t i = 0;
    // A leading '+' is accepted but not copied, since from_chars does not take one before the
    // number.
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        if (t[i] == '-')
            normal += '-';
        ++i;
    }
    bool digits = false;
    while (i < t.size() && IsDigit(t[i])) {
        normal += t[i++];
        digits = true;
    }
    // Either separator becomes '.', the only one from_chars reads. Just one is consumed, so
    // "1,234.5" stops at the '.' and fails the end check below.
    if (i < t.size() && (t[i] == ',' || t[i] == '.')) {
        normal += '.';
        ++i;
        while (i < t.size() && IsDigit(t[i])) {
            normal += t[i++];
            digits = true;
        }
    }
    // "5." and ".5" pass, as one digit on either side is enough; "." alone does not.
    if (!digits)
        throw EConvertError::NotFloat(text);
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        normal += 'e';
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            normal += t[i++];
        bool expDigits = false;
        while (i < t.size() && IsDigit(t[i])) {
            normal += t[i++];
            expDigits = true;
        }
        if (!expDigits)
            throw EConvertError::NotFloat(text);
    }
    if (i != t.size())
        throw EConvertError::NotFloat(text);

    double value = 0;
    const auto [end, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (end != normal.data() + normal.size())
        throw EConvertError::NotFloat(text);
    // from_chars gives this same code for too large and too small and leaves value unset by the
    // text, so the size has to be worked out from the text: "1e400" gives 400 and throws, "1e-400"
    // gives -400 and becomes 0.
    if (ec == std::errc::result_out_of_range) {
        // Out of range either way: a huge magnitude is not a number the
        // program can keep, a tiny one reads as 0.
        if (DecimalMagnitude(normal) > 0)
            throw EConvertError::NotFloat(text);
        value = 0.0;
    } else if (ec != std::errc()) {
        throw EConvertError::NotFloat(text);
    }
    if (!std::isfinite(value))
        throw EConvertError::NotFloat(text);
    return value;
}

std::string FloatToStr(double value, char separator)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15G", value);
    std::string s = buf;
    // %G writes "1E+20" and "1E-05"; the general format writes "1E20" and "1E-5".
    const std::size_t e = s.find('E');
    std::string mantissa = e == std::string::npos ? s : s.substr(0, e);
    std::string exponent;
    if (e != std::string::npos) {
        std::string digits = s.substr(e + 1);
        bool negative = false;
        // The '+' is dropped and the '-' remembered: "+20" becomes "20", "-05" becomes "05" and
        // then "5" in the loop below, which always leaves one digit.
        if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) {
            negative = digits[0] == '-';
            digits.erase(0, 1);
        }
        while (digits.size() > 1 && digits[0] == '0')
            digits.erase(0, 1);
        exponent = std::string("E") + (negative ? "-" : "") + digits;
    }
    for (char& c : mantissa)
        if (c == '.')
            c = separator;
    return mantissa + exponent;
}

double RoundHalfEven(double value)
{
    // nearbyint follows the current rounding mode, which the program never
    // changes from round-to-nearest-even.
    return std::nearbyint(value);
}

namespace {

// The end of the first 'letters' UTF-8 letters of text[from..to).
std::size_t AfterLetters(const std::string& text, std::size_t from, std::size_t to, int letters)
{
    // A byte offset, not a letter count. It equals 'to' when the range holds no more than
    // 'letters' letters, which is how callers see that nothing was cut.
    std::size_t end = from;
    while (end < to && letters > 0) {
        ++end;
        // A UTF-8 letter goes on over its continuation bytes 10xxxxxx.
        while (end < to && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80)
            ++end;
        --letters;
    }
    return end;
}

} // namespace

std::string ShortenQuotations(const std::string& sentence)
{
    constexpr int kLongest = 40;
    std::string shortened;
    std::size_t from = 0;
    while (from < sentence.size()) {
        const std::size_t open = sentence.find('\'', from);
        // Without an opening quote this is npos too, so the single test below covers both a
        // missing and an unpaired quote; the rest is then copied whole.
        const std::size_t close = open == std::string::npos ? open : sentence.find('\'', open + 1);
        if (close == std::string::npos)
            break;
        const std::size_t cut = AfterLetters(sentence, open + 1, close, kLongest);
        // Starts at 'from', so this takes the text before the quotation and the opening quote
        // along with the kept letters.
        shortened.append(sentence, from, cut - from);
        if (cut < close)
            shortened += "\u2026";
        shortened += '\'';
        from = close + 1;
    }
    // When a closing quote ends the sentence, from equals its size and this adds nothing.
    shortened.append(sentence, std::min(from, sentence.size()));
    return shortened;
}

std::string QuotedTyped(const std::string& text)
{
    constexpr int kLongest = 24;
    const std::size_t end = AfterLetters(text, 0, text.size(), kLongest);
    std::string quoted = "'";
    quoted.append(text, 0, end);
    // A text of exactly 24 letters ends here with end == text.size() and gets no ellipsis.
    if (end < text.size())
        quoted += "\u2026";
    quoted += '\'';
    return quoted;
}
