#pragma once

#include <filesystem>

namespace zr::bake {

// A picture for review: every picture of a folder (twins left out), or every frame of a sheet in its
// untrimmed box, each on a checkerboard cell with its name (a frame's with its number) beneath it.
// Throws std::runtime_error when the source cannot be read or the picture not written.
void write_contact_sheet(const std::filesystem::path& source, const std::filesystem::path& picture);

}  // namespace zr::bake
