#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zr {

// Why a file operation failed: the step that failed and the system's error text.
struct FileFault {
    std::string step;
    std::string reason;

    std::string message() const { return step + ": " + reason; }
};

// Reads a whole file. A file larger than `limit` bytes reads as a fault, so that a damaged file cannot
// exhaust memory.
struct FileBytes {
    std::optional<std::string> bytes;
    std::optional<FileFault> fault;
};
FileBytes read_file(const std::filesystem::path& file, std::size_t limit = std::size_t{16} << 20);

// Replaces `file` with `bytes` so that a crash at any moment leaves either the old contents or the new,
// never a mix: the bytes go to a temporary file beside it, are flushed to disk, renamed over the file, and
// the folder is flushed too. On failure the old file is untouched and no temporary file is left.
std::optional<FileFault> replace_file(const std::filesystem::path& file, std::string_view bytes);

// The temporary file that replace_file writes beside `file`.
std::filesystem::path saving_file_for(const std::filesystem::path& file);

}  // namespace zr
