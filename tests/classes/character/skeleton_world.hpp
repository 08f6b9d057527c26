#pragma once

#include "Classes/AnimalSkeleton.hpp"
#include "platform/gfx/picture_file.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace zr::character_test {

// An engine and the services the skeleton classes use, over a resource folder of the test's own.
struct SkeletonWorld {
    std::filesystem::path root =
        std::filesystem::path(::testing::TempDir()) /
        ("skeleton_" +
         std::string(::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) + "_" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    Engine engine;
    audio::Audio audio{audio::Output::silent};
    ResourceFailures failures;
    std::unique_ptr<Resources> resources;
    std::unique_ptr<Preferences> prefs;
    std::unique_ptr<PictureCache> pictures;
    std::unique_ptr<SoundControls> sounds;

    SkeletonWorld()
    {
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "cache");
        prefs = std::make_unique<Preferences>(root / "prefs");
        reopen();
    }

    // Resources index their folder when made: call again after writing files.
    void reopen()
    {
        resources = std::make_unique<Resources>(root, root / "cache");
        pictures = std::make_unique<PictureCache>(
            [this](const std::string& path) -> std::optional<PictureFile> {
                if (!path.ends_with(".png")) {
                    auto file = resources->find(path);
                    return file ? std::optional<PictureFile>(PictureFile{*file, 1}) : std::nullopt;
                }
                auto choice = resources->find_picture(path, 1);
                if (!choice) return std::nullopt;
                return PictureFile{choice->file, static_cast<float>(choice->twin_scale)};
            },
            gfx::load_image, [this](const std::string& path) { failures.report_missing(path); });
        sounds = std::make_unique<SoundControls>(audio, engine.tweens, *resources, *prefs);
    }

    SkeletonServices services(float screen_height = 480)
    {
        return {.engine = engine,
                .resources = *resources,
                .pictures = *pictures,
                .sounds = *sounds,
                .failures = failures,
                .screen_height = screen_height};
    }

    void steps(int n)
    {
        for (int i = 0; i < n; ++i) audio.advance(kStep), engine.step();
    }

    void write(const std::string& path, const std::string& bytes)
    {
        std::filesystem::create_directories((root / path).parent_path());
        std::ofstream(root / path, std::ios::binary) << bytes;
    }

    // A skeleton in `folder` as `name`.atlas and `name`.json, over a sheet of one 8 x 8 frame "paw".
    void write_skeleton(const std::string& folder, const std::string& name, const std::string& json)
    {
        std::filesystem::create_directories(root / folder);
        Image sheet{.width = 8, .height = 8, .rgba = std::vector<std::uint8_t>(8 * 8 * 4, 255)};
        ASSERT_TRUE(gfx::save_png(sheet, root / folder / (name + "-parts.png")));
        write(folder + "/" + name + "-parts.json",
              R"({"size":[8,8],"frames":[{"name":"paw","x":0,"y":0,"w":8,"h":8,"sourceX":0,"sourceY":0,)"
              R"("sourceW":8,"sourceH":8}]})");
        write(folder + "/" + name + ".atlas", name + "-parts.png\n");
        write(folder + "/" + name + ".json", json);
    }

    // A short silent WAV, which the sound service reads whatever its file is called.
    void write_sound(const std::string& path, int milliseconds = 100)
    {
        const std::uint32_t frames = 44100u * static_cast<std::uint32_t>(milliseconds) / 1000u;
        const std::uint32_t data = frames * 2;
        std::string bytes = "RIFF";
        const auto u32 = [&](std::uint32_t v) { bytes.append(reinterpret_cast<const char*>(&v), 4); };
        const auto u16 = [&](std::uint16_t v) { bytes.append(reinterpret_cast<const char*>(&v), 2); };
        u32(36 + data), bytes += "WAVEfmt ", u32(16), u16(1), u16(1), u32(44100), u32(88200), u16(2), u16(16);
        bytes += "data", u32(data), bytes.append(data, '\0');
        write(path, bytes);
    }
};

}  // namespace zr::character_test
