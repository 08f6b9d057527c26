/*
 * Reads the options, starts one session and feeds it standard input line by line until the input
 * ends. Settings are checked before the session is made, because its constructor already starts
 * the app. The exit code is 2 for a bad screen size or no data folder, and 1 when an answer had an
 * error.
 */
#include "session.hpp"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>

int main(int argc, char** argv)
{
    CLI::App cli{"Plays the app headless on a virtual clock: one command a line, one JSON answer a line."};
    std::string screen = "1280x720";
    std::uint64_t seed = 1;
    std::string data, locale;
    bool sound = false;
    cli.add_option("--screen", screen, "screen size in pixels, WxH");
    cli.add_option("--seed", seed, "random seed");
    cli.add_option("--data", data, "the user's data folder (a fresh one when absent)");
    cli.add_option("--locale", locale, "the device's language code");
    cli.add_flag("--sound", sound, "plays on the sound device (else silently, with the same timing)");
    CLI11_PARSE(cli, argc, argv);

    zr::AppOptions options{.seed = seed, .resources = zr::Resources::program_folder()};
    // Both numbers must be read: "1280" alone gives 1 and is refused, and so is "0x720" for its
    // zero width.
    if (std::sscanf(screen.c_str(), "%dx%d", &options.screen_width, &options.screen_height) != 2 ||
        options.screen_width <= 0 || options.screen_height <= 0) {
        std::cerr << "--screen takes WxH, such as 1280x720\n";
        return 2;
    }
    if (data.empty()) {
        // A fresh folder for this run's preferences and cache.
        std::string pattern = (std::filesystem::temp_directory_path() / "ziroza-drive-XXXXXX").string();
        // mkdtemp writes the chosen name over the six X's, so pattern names the new folder only
        // once this call succeeds.
        if (!::mkdtemp(pattern.data())) {
            std::cerr << "cannot make a data folder\n";
            return 2;
        }
        data = pattern;
    }
    options.data_dir = data;
    options.sound_device = sound;
    if (!locale.empty()) options.locale = locale;

    zr::drive::Session session(options);
    std::string line;
    while (std::getline(std::cin, line)) {
        std::cout << session.run(line) << std::endl;  // flushed: the caller waits for each line
    }
    return session.failed() ? 1 : 0;
}
