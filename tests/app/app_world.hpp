#pragma once

#include "app/app.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace zr::testing {

// A data folder of the running test's own, "<temp>/<prefix><test name>", emptied of any earlier run.
inline std::filesystem::path fresh_data_dir(const std::string& prefix)
{
    const std::filesystem::path data =
        std::filesystem::path(::testing::TempDir()) /
        (prefix + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(data);
    return data;
}

// A real app on the baked content, with no sound card, started on `data`.
inline std::unique_ptr<App> start_app(const std::filesystem::path& data, int width, int height)
{
    auto app = std::make_unique<App>(AppOptions{.screen_width = width,
                                                .screen_height = height,
                                                .data_dir = data,
                                                .resources = ZIROZA_BUILD_DIR,
                                                .sound_device = false});
    app->start();
    return app;
}

}  // namespace zr::testing
