#pragma once

#include "bake/recipe.hpp"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zr::bake {

// One file that a recipe makes, relative to the build folder.
struct Output {
    std::string path;
    std::string bytes;
};

// A recipe with the files it makes. The recipe lives in the registry, which outlives the bake.
struct Job {
    std::variant<const PictureRecipe*, const SheetRecipe*, const SoundRecipe*, const FileRecipe*> recipe;
    std::string path;
    std::vector<std::string> outputs;
};

// The folders of the build that hold baked content; every output lies inside one of them.
inline constexpr std::array<std::string_view, 3> kContentFolders{"Assets/", "common/", "Scenes/"};
bool in_content_folder(std::string_view path);

// Paths in the app match without regard to case; this is the form they are compared in.
std::string lower_case(std::string text);

// "a/b.png" -> "a/b-hd.png".
std::string twin_path(const std::string& path);

// The job of a recipe with every file it makes, or the reason its path or size is refused.
std::variant<Job, std::string> plan_job(const PictureRecipe& recipe);
std::variant<Job, std::string> plan_job(const SheetRecipe& recipe);
std::variant<Job, std::string> plan_job(const SoundRecipe& recipe);
std::variant<Job, std::string> plan_job(const FileRecipe& recipe);

// Hashes the job's inputs and asks `wanted` whether files of that hash must be made; makes them if so.
// Throws std::runtime_error with the reason when the recipe cannot be made.
using Wanted = std::function<bool(const std::string& hash)>;
std::optional<std::vector<Output>> run_job(const Job& job, const Wanted& wanted);

}  // namespace zr::bake
