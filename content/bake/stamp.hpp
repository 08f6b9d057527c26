#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zr::bake {

// A 64-bit hash of everything a recipe's outputs are made from. Each piece is added with its length, so
// that "ab"+"c" and "a"+"bc" differ.
class Fingerprint {
public:
    Fingerprint& add(std::string_view bytes);
    Fingerprint& add(std::int64_t number);
    Fingerprint& add_raw(const void* data, std::size_t size);
    std::string hex() const;

private:
    std::uint64_t state_ = 0xcbf29ce484222325ull;
};

// What the baker remembers of a recipe between runs: the hash of its inputs and the files it wrote.
struct Stamp {
    std::string hash;
    std::vector<std::string> outputs;  // relative to the build folder
};

std::optional<Stamp> read_stamp(const std::filesystem::path& file);
void write_stamp(const std::filesystem::path& file, const Stamp& stamp);

// Writes through a temporary file and a rename, so that an interrupted bake never leaves half a file
// under the final name. Throws std::runtime_error on failure.
void write_atomically(const std::filesystem::path& file, std::string_view bytes);

}  // namespace zr::bake
