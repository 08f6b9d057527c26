/*
 * Gives each test a private folder on the real file system, with helpers to write and read whole
 * files in it. The constructor makes the folder and the destructor removes it, so the object must
 * outlive whatever still uses its paths.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zr::testing {

// A fresh folder under the system's temporary folder, removed with everything in it at the end of a test.
class ScratchFolder {
public:
    ScratchFolder()
    {
        // mkdtemp overwrites the X characters in place with a unique ending, so it needs a
        // writable string, and path_ is set only afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "zr-data-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    // A copy would remove the same folder a second time, possibly while the other object is still
    // in use.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder()
    {
        // The error_code overloads keep a failed clean-up from throwing out of the destructor.
        // Owner rights are added back to the top folder first, since removal fails in a folder
        // that cannot be written.
        std::error_code error;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, error);
        std::filesystem::remove_all(path_, error);
    }

    const std::filesystem::path& path() const { return path_; }
    // An absolute argument would replace path_ altogether, as std::filesystem::path does when
    // joining.
    std::filesystem::path operator/(std::string_view relative) const { return path_ / relative; }

    // Writes a file, making its folders.
    std::filesystem::path write(std::string_view relative, std::string_view bytes) const
    {
        const std::filesystem::path file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // The stream closes on return, so the caller finds the bytes already in the file.
        return file;
    }

    // A file that cannot be opened reads as an empty string.
    static std::string read(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path path_;
};

}  // namespace zr::testing
