/*
 * Hashes a recipe's inputs and keeps the result, with the list of output files, in a small text
 * file between runs. A Fingerprint is fed piece by piece, and both the pieces and their order
 * shape the hash. Stamps are written through write_atomically, so a reader finds either the old
 * stamp or the new one under the final name.
 */
#include "bake/stamp.hpp"

#include <fmt/format.h>

#include <fstream>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace zr::bake {

Fingerprint& Fingerprint::add_raw(const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        // One step of 64-bit FNV-1a: xor first, then multiply, with the product wrapping at 64
        // bits. Changing this makes stored hashes stop matching.
        state_ ^= bytes[i];
        state_ *= 0x100000001b3ull;
    }
    return *this;
}

Fingerprint& Fingerprint::add(std::string_view bytes)
{
    // Widened to 64 bits so that the length adds eight bytes whatever the size of size_t.
    const std::uint64_t length = bytes.size();
    add_raw(&length, sizeof length);
    return add_raw(bytes.data(), bytes.size());
}

Fingerprint& Fingerprint::add(std::int64_t number)
{
    return add_raw(&number, sizeof number);
}

std::string Fingerprint::hex() const
{
    return fmt::format("{:016x}", state_);
}

// A file that cannot be opened and one without a hash both count as no stamp; lines with any other
// opening are skipped.
std::optional<Stamp> read_stamp(const std::filesystem::path& file)
{
    std::ifstream in{file};
    if (!in) return std::nullopt;
    Stamp stamp;
    std::string line;
    while (std::getline(in, line)) {
        if (line.starts_with("hash ")) {
            stamp.hash = line.substr(5);
        } else if (line.starts_with("out ")) {
            stamp.outputs.push_back(line.substr(4));
        }
    }
    if (stamp.hash.empty()) return std::nullopt;
    return stamp;
}

void write_stamp(const std::filesystem::path& file, const Stamp& stamp)
{
    std::string text = "hash " + stamp.hash + "\n";
    for (const std::string& output : stamp.outputs) text += "out " + output + "\n";
    write_atomically(file, text);
}

void write_atomically(const std::filesystem::path& file, std::string_view bytes)
{
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    if (error)
        throw std::runtime_error(
            fmt::format("cannot make {}: {}", file.parent_path().string(), error.message()));
    const std::size_t thread = std::hash<std::thread::id>{}(std::this_thread::get_id());
    std::filesystem::path temporary = file;
    // The temporary file sits beside the final one, so the rename stays within one folder, and the
    // thread's hash keeps parallel writers apart.
    temporary += fmt::format(".{:x}.part", thread);
    {
        std::ofstream out{temporary, std::ios::binary | std::ios::trunc};
        out.write(bytes.data(), std::streamsize(bytes.size()));
        // Closing flushes the last bytes, so a full disk may show only after this.
        out.close();
        if (!out) {
            std::filesystem::remove(temporary, error);
            throw std::runtime_error(fmt::format("cannot write {}", file.string()));
        }
    }
    std::filesystem::rename(temporary, file, error);
    if (error) {
        // Saved first, because remove overwrites error.
        const std::string why = error.message();
        std::filesystem::remove(temporary, error);
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), why));
    }
}

}  // namespace zr::bake
