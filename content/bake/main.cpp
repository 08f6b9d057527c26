// ziroza-bake: makes every picture, sheet, sound and file that the recipes describe, into the build folder;
// or, with --contact, lays a folder's pictures or a sheet's frames out for review.
#include "bake/baker.hpp"
#include "bake/contact_sheet.hpp"

#include <fmt/format.h>

#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace {

constexpr std::string_view kUsage = "usage: ziroza-bake --out BUILD_DIR [--jobs N]\n"
                                    "       ziroza-bake --contact FOLDER_OR_SHEET OUT.png\n";

struct Command {
    std::optional<zr::bake::BakeOptions> bake;
    std::string contact_source;
    std::string contact_picture;
};

// Reads a whole, non-negative number. `4x` is refused because parsing stops before the end, `-1`
// by the sign check, and a value too large for an int by the error code. 0 is accepted.
std::optional<int> number(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

// Gives nothing for any command line it does not fully understand, including an option whose
// values are missing, since that falls through to the last branch.
std::optional<Command> parse(int argc, char** argv)
{
    Command command;
    zr::bake::BakeOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool has_value = i + 1 < argc;
        if (arg == "--out" && has_value) {
            options.out = argv[++i];
        } else if (arg == "--jobs" && has_value) {
            const std::optional<int> jobs = number(argv[++i]);
            if (!jobs) return std::nullopt;
            options.jobs = *jobs;
        } else if (arg == "--contact" && i + 2 < argc) {
            command.contact_source = argv[++i];
            command.contact_picture = argv[++i];
        } else {
            return std::nullopt;
        }
    }
    // True when both are empty or both are set, so exactly one of `--out` and `--contact` must be
    // given.
    if (command.contact_source.empty() == options.out.empty()) return std::nullopt;
    if (!options.out.empty()) command.bake = options;
    return command;
}

int run_bake(zr::bake::BakeOptions options)
{
    // Only a terminal gets the progress line, which keeps its control codes out of a log or pipe.
    options.progress = isatty(STDOUT_FILENO) != 0;
    const zr::bake::BakeReport report = zr::bake::bake(zr::bake::Registry::instance(), options);
    fmt::print("bake: {} made, {} up to date, {} removed\n", report.made, report.unchanged, report.removed);
    // Failures go to stderr, the summary to stdout, so the two can be redirected separately.
    for (const zr::bake::BakeFailure& failure : report.failures) {
        fmt::print(stderr, "bake: FAILED {}: {}\n", failure.path, failure.reason);
    }
    if (!report.ok()) fmt::print(stderr, "bake: {} recipes failed\n", report.failures.size());
    return report.ok() ? 0 : 1;
}

}  // namespace

// Exits with 0 on success, 1 when a recipe or the contact sheet fails, and 2 for a wrong command
// line.
int main(int argc, char** argv)
{
    const std::optional<Command> command = parse(argc, argv);
    if (!command) {
        // fputs needs a terminating zero, which a string_view does not promise; kUsage has one
        // because it views a whole literal.
        std::fputs(kUsage.data(), stderr);
        return 2;
    }
    try {
        if (command->bake) return run_bake(*command->bake);
        zr::bake::write_contact_sheet(command->contact_source, command->contact_picture);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "bake: {}\n", failure.what());
        return 1;
    }
    return 0;
}
