/*
 * Turns a registry's recipes into jobs, runs them on several threads and clears away files that
 * nothing makes any more. Planning ends before the first thread starts, and the threads only read
 * the plan; they share the report and the progress line under one mutex. Each recipe that is made
 * leaves a stamp under `.bake` with a hash and its outputs, and the next bake uses it to decide
 * what to skip and which files may be deleted. Interrupted writes are swept before the threads
 * start, stale files after they have ended.
 */
#include "bake/baker.hpp"

#include "bake/recipe_jobs.hpp"
#include "bake/stamp.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace zr::bake {
namespace {

namespace fs = std::filesystem;

// `recipe_paths` also holds the recipes that failed to plan or clashed, so that remove_stale does
// not mistake them for recipes that are gone and delete their old files.
struct Plan {
    std::vector<Job> jobs;
    std::vector<BakeFailure> failures;
    std::set<std::string> recipe_paths;
    std::set<std::string> outputs;  // every file a recipe makes, so that none is deleted as stale
};

// The app finds files without regard to case, so two outputs that differ only by case would be one file
// to it: both recipes are refused, each named in the other's failure.
void refuse_case_clashes(Plan& plan)
{
    std::map<std::string, std::pair<std::string, std::size_t>> seen;  // lower-case output -> output, job
    std::set<std::size_t> clashing;
    for (std::size_t i = 0; i < plan.jobs.size(); ++i) {
        for (const std::string& output : plan.jobs[i].outputs) {
            // Recorded for refused jobs too, so their files from an earlier bake stay while the
            // clash lasts.
            plan.outputs.insert(output);
            // The first job to claim a name stays in the map. If job 0 makes `ui/Ok.png` and job 3
            // makes `ui/ok.png`, both have the key `ui/ok.png`, so job 3 finds job 0's entry and
            // both are refused. A job that lists a name twice does not clash with itself.
            const auto [it, first] = seen.try_emplace(lower_case(output), output, i);
            if (first || it->second.second == i || clashing.contains(i)) continue;
            const Job& other = plan.jobs[it->second.second];
            const std::string reason =
                it->second.first == output
                    ? fmt::format("{} is made by two recipes, {} and {}", output, other.path,
                                  plan.jobs[i].path)
                    : fmt::format("{} (from {}) and {} (from {}) differ only by case", it->second.first,
                                  other.path, output, plan.jobs[i].path);
            plan.failures.push_back({.path = plan.jobs[i].path, .reason = reason});
            // The earlier job is reported once, even if a third job claims the same name and finds
            // it again.
            if (clashing.insert(it->second.second).second)
                plan.failures.push_back({.path = other.path, .reason = reason});
            clashing.insert(i);
        }
    }
    // Jobs are taken out only now: `seen` and `clashing` hold indices into plan.jobs, which
    // erasing inside the loop would shift.
    std::vector<Job> kept;
    for (std::size_t i = 0; i < plan.jobs.size(); ++i) {
        if (!clashing.contains(i)) kept.push_back(std::move(plan.jobs[i]));
    }
    plan.jobs = std::move(kept);
}

template <typename Recipe> void add_to_plan(Plan& plan, const std::vector<Recipe>& recipes)
{
    for (const Recipe& recipe : recipes) {
        plan.recipe_paths.insert(recipe.path);
        auto planned = plan_job(recipe);
        // A fault takes the place of the job, so one bad recipe does not keep the others from
        // being baked.
        if (const auto* fault = std::get_if<std::string>(&planned)) {
            plan.failures.push_back({.path = recipe.path, .reason = *fault});
        } else {
            plan.jobs.push_back(std::move(std::get<Job>(planned)));
        }
    }
}

Plan make_plan(const Registry& registry)
{
    Plan plan;
    add_to_plan(plan, registry.sheets());  // the slowest first, so that no thread is left with one at the end
    add_to_plan(plan, registry.pictures());
    add_to_plan(plan, registry.sounds());
    add_to_plan(plan, registry.files());
    // Needs the jobs of all four kinds in place, since a picture can clash with a file as well as
    // with another picture.
    refuse_case_clashes(plan);
    return plan;
}

// A stamp names only files inside the content folders; anything else in one is not ours to delete.
bool is_ours(const std::string& output)
{
    return in_content_folder(output) && output.find("..") == std::string::npos;
}

// Deletes a file the baker wrote, and the folders it leaves empty.
int remove_output(const fs::path& out, const std::string& output)
{
    std::error_code error;
    if (!is_ours(output) || !fs::remove(out / output, error)) return 0;
    // Climbs from the file towards `out`, which is itself never removed. Deleting the last file of
    // `Assets/ui` removes `ui`, then `Assets` if it held nothing else; the first folder that is
    // not empty or cannot be read ends the climb.
    for (fs::path folder = (out / output).parent_path();
         folder != out && fs::is_empty(folder, error) && !error; folder = folder.parent_path()) {
        fs::remove(folder, error);
    }
    return 1;
}

enum class Outcome { made, unchanged, failed };

struct JobResult {
    Outcome outcome = Outcome::failed;
    std::string reason;
    int removed = 0;
};

JobResult bake_job(const Job& job, const fs::path& out, const std::set<std::string>& current)
{
    const fs::path stamp_file = out / ".bake" / (job.path + ".stamp");
    const std::optional<Stamp> old = read_stamp(stamp_file);
    std::string hash;
    // Answers whether the recipe must be made: yes without a stamp, with a different hash, or with
    // an output missing. It also keeps the hash for the stamp written at the end.
    const auto wanted = [&](const std::string& inputs) {
        hash = inputs;
        const bool present = std::all_of(job.outputs.begin(), job.outputs.end(),
                                         [&](const std::string& output) { return fs::exists(out / output); });
        return !(old && old->hash == inputs && present);
    };
    // An exception that left a thread's function would end the whole program, so whatever the
    // recipe or the writing throws becomes a failed result here.
    try {
        const std::optional<std::vector<Output>> outputs = run_job(job, wanted);
        if (!outputs) return {.outcome = Outcome::unchanged, .reason = {}, .removed = 0};
        for (const Output& output : *outputs) write_atomically(out / output.path, output.bytes);
        JobResult result{.outcome = Outcome::made, .reason = {}, .removed = 0};
        // Former outputs go only after the new ones are written, and only if no planned recipe
        // makes them: when a recipe renames `a.png` to `b.png`, `a.png` is deleted unless another
        // recipe has taken it over.
        if (old) {
            for (const std::string& former : old->outputs) {
                if (!current.contains(former)) {
                    result.removed += remove_output(out, former);
                }
            }
        }
        // Comes last, so that the new hash is never recorded for files that were not all written.
        write_stamp(stamp_file, {.hash = hash, .outputs = job.outputs});
        return result;
    } catch (const std::exception& failure) {
        return {.outcome = Outcome::failed, .reason = failure.what(), .removed = 0};
    } catch (...) {
        return {.outcome = Outcome::failed,
                .reason = "the recipe threw something that is not an exception",
                .removed = 0};
    }
}

// A bake stopped in the middle of writing leaves a temporary "name.<hex>.part" beside the file.
void remove_interrupted_writes(const fs::path& out)
{
    std::error_code error;
    // Gathered first and deleted afterwards, so that no folder changes while it is being walked.
    std::vector<fs::path> leftovers;
    for (const char* folder : {"Assets", "common", ".bake"}) {
        if (!fs::is_directory(out / folder, error)) continue;
        for (const auto& entry : fs::recursive_directory_iterator{out / folder, error}) {
            const std::string name = entry.path().filename().string();
            // Looks for the dot before the tag, starting just left of `.part`. In `a.png.3f.part`,
            // 13 characters long, the search starts at 7 and finds the dot at 5, so the tag is the
            // 13 - 5 - 6 = 2 characters `3f`. An empty tag is passed over.
            const std::size_t dot = name.rfind('.', name.size() >= 6 ? name.size() - 6 : 0);
            if (!name.ends_with(".part") || dot == std::string::npos || dot + 6 >= name.size()) continue;
            const std::string_view tag{name.data() + dot + 1, name.size() - dot - 6};
            if (tag.find_first_not_of("0123456789abcdef") == std::string_view::npos)
                leftovers.push_back(entry.path());
        }
    }
    for (const fs::path& leftover : leftovers) fs::remove(leftover, error);
}

// Files of recipes that are gone: found by their stamps, so that nothing else in the build is touched.
int remove_stale(const fs::path& out, const Plan& plan)
{
    const fs::path stamps = out / ".bake";
    std::error_code error;
    if (!fs::is_directory(stamps, error)) return 0;
    std::vector<fs::path> stale;
    for (const auto& entry : fs::recursive_directory_iterator{stamps, error}) {
        const std::string name = fs::relative(entry.path(), stamps, error).generic_string();
        if (!entry.is_regular_file() || !name.ends_with(".stamp")) continue;
        // Without the six characters of `.stamp` the name is the recipe's path again:
        // `ui/ok.stamp` belongs to `ui/ok`.
        if (!plan.recipe_paths.contains(name.substr(0, name.size() - 6))) stale.push_back(entry.path());
    }
    int removed = 0;
    for (const fs::path& stamp_file : stale) {
        if (const std::optional<Stamp> stamp = read_stamp(stamp_file)) {
            for (const std::string& output : stamp->outputs) {
                if (!plan.outputs.contains(output)) removed += remove_output(out, output);
            }
        }
        // Deleted after its outputs, because it is the record of which files they were.
        fs::remove(stamp_file, error);
    }
    return removed;
}

// One line on the terminal, rewritten as recipes finish.
class Progress {
public:
    Progress(std::size_t total, bool shown) : total_{total}, shown_{shown} {}

    void finished(const std::string& path)
    {
        ++done_;
        // Returns to the start of the line and clears it, so that a short path leaves nothing of a
        // longer one behind. There is no newline, hence the flush.
        if (shown_) std::printf("\r\033[Kbake %zu/%zu %s", done_, total_, path.c_str());
        if (shown_) std::fflush(stdout);
    }
    void clear() const
    {
        if (shown_ && done_ > 0) std::printf("\r\033[K");
        if (shown_) std::fflush(stdout);
    }

private:
    std::size_t total_;
    std::size_t done_ = 0;
    bool shown_;
};

}  // namespace

BakeReport bake(const Registry& registry, const BakeOptions& options)
{
    // Must run before the workers start, or it could delete a temporary that one of them is still
    // writing.
    remove_interrupted_writes(options.out);
    Plan plan = make_plan(registry);
    BakeReport report{.made = 0, .unchanged = 0, .removed = 0, .failures = plan.failures};
    Progress progress{plan.jobs.size(), options.progress};
    std::mutex mutex;
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        // The atomic counter hands out each index once, so no job runs twice; a thread stops when
        // its index is past the last job.
        for (std::size_t i = next++; i < plan.jobs.size(); i = next++) {
            const JobResult result = bake_job(plan.jobs[i], options.out, plan.outputs);
            // Taken only after the job is done, so that the baking itself runs in parallel.
            const std::scoped_lock lock{mutex};
            report.removed += result.removed;
            if (result.outcome == Outcome::made) ++report.made;
            if (result.outcome == Outcome::unchanged) ++report.unchanged;
            if (result.outcome == Outcome::failed)
                report.failures.push_back({.path = plan.jobs[i].path, .reason = result.reason});
            progress.finished(plan.jobs[i].path);
        }
    };
    // hardware_concurrency may return 0 when the count is unknown.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t threads =
        std::min<std::size_t>(options.jobs > 0 ? std::size_t(options.jobs) : cores, plan.jobs.size());
    {
        // The calling thread works too, so the pool holds one fewer: 3 recipes on 8 cores give 3
        // threads, 2 of them here. The end of this block joins them, and after it the report needs
        // no lock.
        std::vector<std::jthread> pool;
        for (std::size_t t = 1; t < threads; ++t) pool.emplace_back(work);
        work();
    }
    progress.clear();
    report.removed += remove_stale(options.out, plan);
    // Failures in the order of the recipes' paths, so that the report reads the same on every run.
    std::stable_sort(report.failures.begin(), report.failures.end(),
                     [](const BakeFailure& a, const BakeFailure& b) { return a.path < b.path; });
    return report;
}

}  // namespace zr::bake
