#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zr {

// Which tree a resource path is looked up in: what ships with the app, or the user's cache folder (the
// app's temporary folder, where it keeps pictures it rendered itself).
enum class Root { resources, cache };

// The file chosen for a picture: a high-resolution twin when the display is dense enough and the twin
// exists, else the next one down.
struct PictureChoice {
    std::filesystem::path file;
    std::string_view suffix;  // "", "-hd" or "-ipadhd"
    double twin_scale = 1;    // the twin's pixel size against the base picture
};

// A resource path made safe: '/'-separated, without "." or empty parts. Nothing when it is empty,
// absolute, holds "..", or holds a NUL or backslash.
std::optional<std::string> clean_resource_path(std::string_view path);

// Resolves the app's resource paths ("Assets/Ziroza/Puzzles/01/thumb.png") to files under the root's
// Assets, common and fonts folders. Paths match without regard to case and never lead out of their root:
// ".." and absolute paths are refused, and a link that points outside is not followed. The shipped tree is
// indexed once; the cache is looked up live, since the app writes to it while it runs.
class Resources {
public:
    Resources(std::filesystem::path root, std::filesystem::path cache);

    bool exists(std::string_view path, Root root = Root::resources) const
    {
        return find(path, root).has_value();
    }
    std::optional<std::filesystem::path> find(std::string_view path, Root root = Root::resources) const;
    std::optional<PictureChoice> find_picture(std::string_view path, double display_scale,
                                              Root root = Root::resources) const;
    // Where the app may write a file of its own in the cache, its folders created; nothing when the path is
    // refused or the folders cannot be made.
    std::optional<std::filesystem::path> cache_file(std::string_view path) const;

    const std::filesystem::path& root() const { return root_; }
    const std::filesystem::path& cache() const { return cache_; }
    std::size_t indexed_files() const { return indexed_; }

    // The folder of the running program, where the resource tree lies.
    static std::filesystem::path program_folder();

private:
    void index();
    void index_folder(const std::filesystem::path& folder, const std::string& prefix, int depth,
                      std::vector<std::filesystem::path>& visited);
    bool inside_allowed(const std::filesystem::path& target) const;
    std::optional<std::filesystem::path> find_in_cache(const std::string& clean) const;

    std::filesystem::path root_;
    std::filesystem::path cache_;
    std::vector<std::filesystem::path> allowed_;
    // Lower-cased relative path to the real relative paths that match it, sorted.
    std::unordered_map<std::string, std::vector<std::string>> index_;
    std::size_t indexed_ = 0;
};

}  // namespace zr
