/*
 * Gives bake tests a registry to fill and a temporary folder to bake into, with helpers to draw a
 * test picture and to read results back as bytes or pixels. A test adds its recipes first, then
 * bakes.
 */
#pragma once

#include "bake/baker.hpp"
#include "bake/picture_codec.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace zr::bake::testing {

// A drawing of width x height with one rectangle on a transparent ground.
inline std::string rect_svg(int width, int height, int x, int y, int w, int h,
                            const std::string& fill = "#ff0000")
{
    return "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(width) + "' height='" +
           std::to_string(height) + "' viewBox='0 0 " + std::to_string(width) + " " + std::to_string(height) +
           "'><rect x='" + std::to_string(x) + "' y='" + std::to_string(y) + "' width='" + std::to_string(w) +
           "' height='" + std::to_string(h) + "' fill='" + fill + "'/></svg>";
}

inline std::string read_bytes(const std::filesystem::path& file)
{
    std::ifstream in{file, std::ios::binary};
    // Stream buffer iterators copy every byte, whitespace included. A file that cannot be opened
    // gives an empty string.
    return {std::istreambuf_iterator<char>{in}, {}};
}

// A fresh build folder for each test, removed after it.
class BakeTest : public ::testing::Test {
protected:
    BakeTest()
    {
        // The random number keeps test processes that run at the same time out of each other's
        // folders.
        std::random_device seed;
        out_ = std::filesystem::temp_directory_path() / ("bake-test-" + std::to_string(seed()));
        std::filesystem::create_directories(out_);
    }
    ~BakeTest() override { std::filesystem::remove_all(out_); }

    BakeReport bake_into(const std::filesystem::path& out)
    {
        // With three jobs, recipe callbacks may run off the test's thread, so state they change
        // must allow for that.
        return bake(registry_, {.out = out, .jobs = 3});
    }
    BakeReport bake_all() { return bake_into(out_); }

    // Bakes and expects no failure.
    void bake_cleanly()
    {
        const BakeReport report = bake_all();
        // Adds a failure for each one and goes on, so a single run names them all.
        for (const BakeFailure& failure : report.failures)
            ADD_FAILURE() << failure.path << ": " << failure.reason;
    }

    StraightImage picture(const std::string& path) const { return read_picture(out_ / path); }

    Registry registry_;
    std::filesystem::path out_;
};

}  // namespace zr::bake::testing
