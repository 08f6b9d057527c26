/*
 * Finds shipped resources and cache files by relative path, without regard to ASCII case, and
 * keeps lookups inside the folders they belong to. Construction walks the shipped folders once
 * into an index from lower-cased path to real spellings, which later lookups use; the cache is
 * walked afresh on each lookup, since its files can come and go. Requested paths first pass
 * through clean_resource_path, and links are judged by where they really lead. Picture lookup adds
 * a density suffix and goes through the same find.
 */
#include "platform/data/resources.hpp"

#include "platform/data/log.hpp"

#include <algorithm>
#include <array>
#include <system_error>

namespace zr {
namespace {

namespace fs = std::filesystem;

// A dense display takes the first twin whose threshold it reaches; the base picture always qualifies.
struct Twin {
    std::string_view suffix;
    // The lowest display scale at which this twin is tried.
    double from_scale;
    double pixel_scale;
};
// The order matters, as the first file found wins. At a display scale of 1.5, "-ipadhd" is skipped
// (1.5 < 1.7), "-hd" is tried (1.5 >= 1.3), and the plain name comes last.
constexpr std::array kTwins{Twin{"-ipadhd", 1.7, 4}, Twin{"-hd", 1.3, 2}, Twin{"", 0, 1}};

// The folders beside the program that hold what ships with it, lower-cased.
constexpr std::array<std::string_view, 4> kShippedFolders{"assets", "common", "fonts", "scenes"};

// Nesting deeper than this is a loop of links or a damaged tree, not content.
constexpr int kMaxFolderDepth = 32;

// Changes ASCII letters only, whatever the locale, so the bytes of UTF-8 names beyond ASCII stay
// intact and must match exactly.
std::string lower(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool same_ignoring_case(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && lower(a) == lower(b);
}

// Compares whole path components, so "/app/assets/a.png" is within "/app/assets" but
// "/app/assets2/a.png" is not. Both paths must be canonical, or a link or ".." could make the
// answer wrong.
bool is_within(const fs::path& base, const fs::path& target)
{
    const auto [base_end, target_at] = std::mismatch(base.begin(), base.end(), target.begin(), target.end());
    return base_end == base.end();
}

// Calls `visit` for each entry of a folder; a folder that cannot be listed, or fails midway, just ends the
// walk, where the range-for form would throw.
template <class Visit> void for_each_entry(const fs::path& folder, Visit visit)
{
    std::error_code error;
    for (fs::directory_iterator at(folder, error), end; !error && at != end; at.increment(error)) visit(*at);
}

// Resolving needs the path to exist, so a missing file and a dangling link both give an empty
// path, which callers treat as a refusal.
fs::path canonical_or_empty(const fs::path& path)
{
    std::error_code error;
    fs::path result = fs::canonical(path, error);
    return error ? fs::path{} : result;
}

std::string with_suffix(const std::string& path, std::string_view suffix)
{
    const std::size_t slash = path.rfind('/');
    const std::size_t name_start = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = path.rfind('.');
    // The dot must lie inside the file name: "ui/star.png" becomes "ui/star-hd.png", but
    // "v1.2/star" has its dot in the folder and becomes "v1.2/star-hd". A name that starts with
    // its only dot also gets the suffix at the end.
    if (dot == std::string::npos || dot <= name_start) return path + std::string(suffix);
    return path.substr(0, dot) + std::string(suffix) + path.substr(dot);
}

}  // namespace

// Drops empty and "." parts, so "ui//./star.png" becomes "ui/star.png". A ".." is refused wherever
// it stands, even where it would stay inside the folder.
std::optional<std::string> clean_resource_path(std::string_view path)
{
    if (path.empty() || path.front() == '/') return std::nullopt;
    if (path.find('\0') != std::string_view::npos || path.find('\\') != std::string_view::npos)
        return std::nullopt;
    std::string clean;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") return std::nullopt;
        if (!clean.empty()) clean.push_back('/');
        clean.append(part);
    }
    if (clean.empty()) return std::nullopt;
    return clean;
}

Resources::Resources(fs::path root, fs::path cache) : root_(std::move(root)), cache_(std::move(cache))
{
    index();
}

fs::path Resources::program_folder()
{
    std::error_code error;
    // On Linux this link names the running program, so resources are found whatever folder it was
    // started from.
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error) return fs::current_path(error);
    return program.parent_path();
}

void Resources::index()
{
    const fs::path root = canonical_or_empty(root_);
    if (root.empty()) {
        log("resources", "no resource folder at " + root_.string());
        return;
    }
    // Only the shipped folders hold resources; a build folder keeps much else beside them. Each may be a
    // link (a second build shares the first one's content that way), and links below them may not lead out
    // of these trees.
    std::vector<fs::directory_entry> shipped;
    for_each_entry(root, [&](const fs::directory_entry& entry) {
        const std::string name = entry.path().filename().string();
        if (std::find(kShippedFolders.begin(), kShippedFolders.end(), lower(name)) == kShippedFolders.end())
            return;
        std::error_code error;
        const fs::path target = canonical_or_empty(entry.path());
        if (target.empty() || !fs::is_directory(target, error)) return;
        allowed_.push_back(target);
        shipped.push_back(entry);
    });
    std::vector<fs::path> visited;
    // Starts only after the loop above has gathered all allowed trees; otherwise a link from one
    // shipped folder into another could be refused, depending on listing order.
    for (const fs::directory_entry& folder : shipped)
        index_folder(folder.path(), folder.path().filename().string(), 0, visited);
    // Folder listings have no fixed order; sorting makes the fallback in find pick the same file
    // on each run.
    for (auto& [key, matches] : index_) std::sort(matches.begin(), matches.end());
}

void Resources::index_folder(const fs::path& folder, const std::string& prefix, int depth,
                             std::vector<fs::path>& visited)
{
    if (depth > kMaxFolderDepth) return;
    const fs::path real = canonical_or_empty(folder);
    // The visited list is shared by the whole walk, so a real folder reached by two paths is
    // indexed once, under the first. This also ends loops of links.
    if (real.empty() || std::find(visited.begin(), visited.end(), real) != visited.end()) return;
    visited.push_back(real);

    for_each_entry(folder, [&](const fs::directory_entry& entry) {
        std::error_code error;
        // Built from the names on the way down, not from the link's target, so resources are known
        // by the path under the root.
        const std::string relative = prefix + "/" + entry.path().filename().string();
        if (entry.is_symlink(error) && !inside_allowed(canonical_or_empty(entry.path()))) return;
        if (entry.is_directory(error)) {
            index_folder(entry.path(), relative, depth + 1, visited);
        } else if (entry.is_regular_file(error)) {
            index_[lower(relative)].push_back(relative);
            ++indexed_;
        }
    });
}

bool Resources::inside_allowed(const fs::path& target) const
{
    if (target.empty()) return false;
    return std::any_of(allowed_.begin(), allowed_.end(),
                       [&](const fs::path& base) { return is_within(base, target); });
}

// Shipped files are looked up in the index alone, so one added after construction is not found.
std::optional<fs::path> Resources::find(std::string_view path, Root root) const
{
    const std::optional<std::string> clean = clean_resource_path(path);
    if (!clean) return std::nullopt;
    if (root == Root::cache) return find_in_cache(*clean);
    const auto found = index_.find(lower(*clean));
    if (found == index_.end()) return std::nullopt;
    const std::vector<std::string>& matches = found->second;
    // Files that differ only in case: the exact spelling wins, else the first in sorted order.
    const auto exact = std::find(matches.begin(), matches.end(), *clean);
    return root_ / (exact != matches.end() ? *exact : matches.front());
}

std::optional<fs::path> Resources::find_in_cache(const std::string& clean) const
{
    const fs::path base = canonical_or_empty(cache_);
    if (base.empty()) return std::nullopt;
    fs::path at = cache_;
    std::error_code error;
    // Goes down one part at a time, because any folder on the way may differ in case from the
    // request. An exact spelling is preferred at each level, and there is no going back to try
    // another match if a deeper part is missing.
    for (const fs::path& part : fs::path(clean)) {
        fs::path next = at / part;
        if (!fs::exists(fs::symlink_status(next, error))) {
            // No exact spelling: take the first entry, in sorted order, that matches without regard to case.
            std::optional<fs::path> match;
            for_each_entry(at, [&](const fs::directory_entry& entry) {
                const fs::path name = entry.path().filename();
                if (same_ignoring_case(name.string(), part.string()) && (!match || name < match->filename()))
                    match = entry.path();
            });
            if (!match) return std::nullopt;
            next = *match;
        }
        at = std::move(next);
    }
    // Checked once the whole path is known, so links in any part are resolved together. The caller
    // gets the unresolved path.
    const fs::path real = canonical_or_empty(at);
    if (real.empty() || !is_within(base, real) || !fs::is_regular_file(real, error)) return std::nullopt;
    return at;
}

std::optional<PictureChoice> Resources::find_picture(std::string_view path, double display_scale,
                                                     Root root) const
{
    const std::optional<std::string> clean = clean_resource_path(path);
    if (!clean) return std::nullopt;
    // A missing dense twin falls through to the next: at scale 2, "star.png" tries
    // "star-ipadhd.png", "star-hd.png", then "star.png". The returned twin_scale tells which
    // density was found.
    for (const Twin& twin : kTwins) {
        const bool dense_enough = twin.suffix.empty() || display_scale >= twin.from_scale;
        if (!dense_enough) continue;
        if (std::optional<fs::path> file = find(with_suffix(*clean, twin.suffix), root))
            return PictureChoice{
                .file = std::move(*file), .suffix = twin.suffix, .twin_scale = twin.pixel_scale};
    }
    return std::nullopt;
}

// Gives a path to write to, so the file need not exist, but its folders are made here.
std::optional<fs::path> Resources::cache_file(std::string_view path) const
{
    const std::optional<std::string> clean = clean_resource_path(path);
    if (!clean) return std::nullopt;
    fs::path file = cache_ / *clean;
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    if (error) {
        log("resources",
            "cannot make the cache folder " + file.parent_path().string() + ": " + error.message());
        return std::nullopt;
    }
    // A link planted in the cache must not turn a write into one outside it.
    const fs::path base = canonical_or_empty(cache_);
    // Resolved only after the folders have been made, since a missing folder would give an empty
    // path and be refused.
    const fs::path folder = canonical_or_empty(file.parent_path());
    if (base.empty() || folder.empty() || !is_within(base, folder)) return std::nullopt;
    // The folder check does not cover the last part of the path, so an existing link there is
    // refused separately.
    if (fs::is_symlink(fs::symlink_status(file, error))) return std::nullopt;
    return file;
}

}  // namespace zr
