#pragma once

#include "platform/display/sprite.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zr::testing {

// A sheet of `frames` blank 4 x 4 frames in a row, named "1", "2", ...
inline SheetRef strip(int frames)
{
    auto sheet = std::make_shared<Sheet>();
    sheet->picture = PictureCache::adopt(
        "strip",
        Image{.width = 4 * frames, .height = 4, .rgba = std::vector<std::uint8_t>(std::size_t(64 * frames))},
        1);
    for (int i = 0; i < frames; ++i) {
        sheet->frames.push_back(
            {.name = std::to_string(i + 1), .rect = {4.0f * i, 0, 4, 4}, .source = {4, 4}});
    }
    return sheet;
}

}  // namespace zr::testing
