#pragma once

#include "bake/recipe.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace zr::bake {

struct BakeOptions {
    std::filesystem::path out;  // the build folder
    int jobs = 0;               // threads; 0 uses every core
    bool progress = false;      // rewrite one "bake 12/345 path" line on the terminal
};

struct BakeFailure {
    std::string path;  // the recipe's path
    std::string reason;
};

struct BakeReport {
    int made = 0;       // recipes whose files were written
    int unchanged = 0;  // recipes skipped because their files were up to date
    int removed = 0;    // files deleted because no recipe makes them any more
    std::vector<BakeFailure> failures;

    bool ok() const { return failures.empty(); }
};

// Makes every file the registry's recipes describe, in parallel, into `options.out`. A recipe whose inputs
// are unchanged since the last bake and whose files exist is skipped; one that fails is reported and
// leaves its old files alone. Files written by recipes that no longer exist are removed.
BakeReport bake(const Registry& registry, const BakeOptions& options);

}  // namespace zr::bake
