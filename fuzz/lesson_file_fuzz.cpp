// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target of the lesson file reader: a text is either refused
// (ERefused, with its line and column) or becomes a lesson whose board,
// world and learner write back to a text that reads back the same.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "learn/LessonFile.h"
#include "model/Errors.h"
#include "model/World.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    Lesson lesson;
    try {
        lesson = DecodeLesson(text);
    } catch (const ERefused& e) {
        if (std::strncmp(e.what(), "line ", 5) != 0)
            std::abort();
        return 0;
    }
    auto world = std::make_unique<World>();
    TakeLesson(*world, lesson);
    const Lesson back = DecodeLesson(EncodeLesson(*world, lesson.tables));
    if (back.maze->XSize != lesson.maze->XSize || back.maze->YSize != lesson.maze->YSize ||
        std::memcmp(back.maze->Cells, lesson.maze->Cells, sizeof lesson.maze->Cells) != 0 ||
        back.world.slip != lesson.world.slip || back.world.wind != lesson.world.wind ||
        back.maze->CellSize != lesson.maze->CellSize)
        std::abort();
    return 0;
}
