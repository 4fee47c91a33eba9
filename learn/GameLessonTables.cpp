// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/GameLessonTables.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "model/Grid.h"

namespace {

// Carries tables of weights through text and measures the things such a text depends on.
// Base64OfWeights encodes the bit pattern of each double, and WeightsOfBase64 reverses it,
// comparing the length with the expected count before it allocates and then checking characters
// and weights as it decodes. As bits are copied and no decimals printed, a finite weight comes
// back exactly. The other two functions count a maze's free cells and a text's bytes outside its
// long strings.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The inverse of kAlphabet. '=' gives -1 like any other foreign character, so the decoder must
// recognise padding before it calls this.
int SextetOf(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

} // namespace

std::string Base64OfWeights(const std::vector<double>& weights)
{
    std::vector<std::uint8_t> bytes(weights.size() * 8);
    for (std::size_t k = 0; k < weights.size(); ++k) {
        // Shifting the value, rather than copying memory, puts the lowest byte first on any
        // machine: 1.0 becomes six zero bytes, then F0 and 3F.
        const auto bits = std::bit_cast<std::uint64_t>(weights[k]);
        for (int b = 0; b < 8; ++b)
            bytes[k * 8 + std::size_t(b)] = std::uint8_t(bits >> (8 * b));
    }
    std::string text;
    // Four characters for every three bytes, the last group rounded up: one weight's 8 bytes need
    // three groups, 12 characters, the last of them '='.
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t k = 0; k < bytes.size(); k += 3) {
        const std::size_t left = bytes.size() - k;
        const std::uint32_t group = std::uint32_t(bytes[k]) << 16 | (left > 1 ? std::uint32_t(bytes[k + 1]) << 8 : 0) |
                                    (left > 2 ? std::uint32_t(bytes[k + 2]) : 0);
        text += kAlphabet[(group >> 18) & 63];
        text += kAlphabet[(group >> 12) & 63];
        text += left > 1 ? kAlphabet[(group >> 6) & 63] : '=';
        text += left > 2 ? kAlphabet[group & 63] : '=';
    }
    return text;
}

std::optional<std::vector<double>> WeightsOfBase64(const std::string& text, std::size_t count, std::string& error)
{
    const std::size_t wanted = count * 8;
    if (text.size() % 4 != 0) {
        error = "is no base64 text (its length, " + std::to_string(text.size()) + ", is no multiple of 4)";
        return std::nullopt;
    }
    std::size_t padding = 0;
    // Only the last two characters are looked at here; a '=' further forward is refused by
    // SextetOf in the loop.
    if (!text.empty() && text.back() == '=')
        padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
    // Twelve characters with one '=' give 12 / 4 * 3 - 1 = 8 bytes, one weight. The subtraction
    // cannot wrap, since a padded text has at least four characters.
    const std::size_t bytes = text.size() / 4 * 3 - padding;
    if (bytes != wanted) {
        error = "holds " + std::to_string(bytes) + " bytes; the board's table has " + std::to_string(wanted) + " (" +
                std::to_string(count) + " weights of 8 bytes)";
        return std::nullopt;
    }
    std::vector<double> weights(count);
    std::uint64_t bits = 0;
    std::size_t byte = 0;
    for (std::size_t k = 0; k < text.size(); k += 4) {
        std::uint32_t group = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            const char c = text[k + i];
            // Padding can stand only in the last group: one '=' at i = 3, two at i = 2 and 3. It
            // adds six zero bits to keep the group aligned.
            const bool pad = k + 4 == text.size() && i >= 4 - padding;
            const int sextet = pad ? (c == '=' ? 0 : -1) : SextetOf(c);
            if (sextet < 0) {
                error = "is no base64 text (character " + std::to_string(k + i + 1) + ")";
                return std::nullopt;
            }
            group = group << 6 | std::uint32_t(sextet);
        }
        // Groups of three bytes do not line up with weights of eight, so bits collects across
        // groups and is cleared after each eighth byte. The test against wanted keeps the
        // padding's zero bytes out of the data.
        for (int b = 0; b < 3 && byte < wanted; ++b, ++byte) {
            bits |= std::uint64_t((group >> (16 - 8 * b)) & 0xFF) << (8 * (byte % 8));
            if (byte % 8 == 7) {
                const double w = std::bit_cast<double>(bits);
                if (!std::isfinite(w)) {
                    error = "holds a weight that is no number (weight " + std::to_string(byte / 8 + 1) + ")";
                    return std::nullopt;
                }
                weights[byte / 8] = w;
                bits = 0;
            }
        }
    }
    return weights;
}

int FreeCellsOf(const TMazeRecord& maze)
{
    int cells = 0;
    for (int x = 1; x <= ClampSide(maze.XSize); ++x)
        for (int y = 1; y <= ClampSide(maze.YSize); ++y)
            cells += maze.Cells[x][y] != cellWall;
    return cells;
}

std::size_t BytesOutsideLongStrings(const std::string& text)
{
    std::size_t outside = 0, stringStart = 0;
    bool inString = false, escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!inString) {
            ++outside;
            if (c == '"') {
                inString = true;
                stringStart = i;
            }
        } else if (escaped) {
            escaped = false;
        } else if (c == '\\') {
            escaped = true;
        } else if (c == '"') {
            inString = false;
            const std::size_t length = i - stringStart - 1;
            // The opening quote is already counted, so a short string adds its contents and
            // closing quote: "ab" comes to 1 + 3 = 4. A long string leaves just its opening quote
            // in the count.
            if (length < GameTableTextAtLeast)
                outside += length + 1;
        }
    }
    // A string still open at the end counts in full, however long it is.
    if (inString)
        outside += text.size() - stringStart - 1;
    return outside;
}
