#include "platform/data/preferences.hpp"

#include "platform/data/scratch_folder.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace zr;
using zr::testing::ScratchFolder;

namespace {

constexpr int kKills = 200;

// Saves an ever larger counter, reporting each save that succeeded on `confirmations`, until killed.
[[noreturn]] void save_forever(const std::filesystem::path& folder, int confirmations)
{
    Preferences prefs(folder);
    auto counter = static_cast<std::int64_t>(prefs.get("counter").as_number().value_or(0));
    // A padding value makes each save long enough that kills land inside it.
    const std::string padding(65536, 'x');
    for (int round = 0; round < 1000000; ++round) {
        ++counter;
        if (!prefs.set(Value::Map{{"counter", counter}, {"padding", padding}})) _exit(2);
        if (::write(confirmations, &counter, sizeof counter) != sizeof counter) _exit(3);
    }
    _exit(0);
}

// Reads every confirmation the child managed to send; returns the last one, or `last` when there was none.
std::int64_t drain(int pipe, std::int64_t last)
{
    std::int64_t value = 0;
    while (::read(pipe, &value, sizeof value) == sizeof value) last = value;
    return last;
}

TEST(PreferencesKill, AKillInMidSaveLosesNothingConfirmed)
{
    ScratchFolder folder;
    std::mt19937 random(20261229);
    // Progress stored before the saving starts: every later save rewrites it, so every kill puts it at risk.
    const Value::Map solved{{"3", 1}, {"17", 1}, {"29", 1}};
    ASSERT_TRUE(Preferences(folder.path()).set("SolvedPuzzles", Value(solved)));
    std::int64_t confirmed = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            save_forever(folder.path(), fds[1]);
        }
        ::close(fds[1]);
        // Wait until the child has saved at least once, then a little more, then kill it.
        pollfd ready{.fd = fds[0], .events = POLLIN, .revents = 0};
        ASSERT_EQ(::poll(&ready, 1, 10000), 1);
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution(0, 8000)(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself";
        confirmed = drain(fds[0], confirmed);
        ::close(fds[0]);

        const Preferences survivor(folder.path());
        ASSERT_TRUE(survivor.set_aside().empty()) << "the file was damaged after kill " << kill;
        const std::optional<double> stored = survivor.get("counter").as_number();
        ASSERT_TRUE(stored.has_value());
        EXPECT_GE(*stored, static_cast<double>(confirmed)) << "kill " << kill;
        EXPECT_LE(*stored, static_cast<double>(confirmed + 1)) << "kill " << kill;
        ASSERT_EQ(survivor.get("SolvedPuzzles"), Value(solved)) << "kill " << kill;
    }
    EXPECT_GT(confirmed, kKills);
}

}  // namespace
