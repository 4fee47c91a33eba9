// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target of the text maze formats: the first byte picks the
// micromouse text or the ASCII grid, the rest is the text. A text is either
// refused (ERefused) or becomes a record that passes the record check, and a
// record written back either is refused or reads back to the same cells.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "model/Errors.h"
#include "model/MazeCodec.h"
#include "model/formats/AsciiGridFormat.h"
#include "model/formats/MicromouseFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    static const MicromouseFormat micromouse;
    static const AsciiGridFormat ascii;
    const TextMazeFormat& format = data[0] % 2 == 0 ? static_cast<const TextMazeFormat&>(micromouse) : ascii;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

    std::unique_ptr<TMazeRecord> maze;
    try {
        maze = format.Decode(text);
    } catch (const ERefused&) {
        return 0;
    }
    CheckMazeRecord(*maze); // throws, and so stops the fuzzer, on a record the program cannot hold

    std::string written;
    try {
        written = format.Encode(*maze);
    } catch (const ERefused&) {
        return 0;
    }
    const std::unique_ptr<TMazeRecord> back = format.Decode(written);
    if (back->XSize != maze->XSize || back->YSize != maze->YSize ||
        std::memcmp(back->Cells, maze->Cells, sizeof maze->Cells) != 0)
        std::abort();
    return 0;
}
