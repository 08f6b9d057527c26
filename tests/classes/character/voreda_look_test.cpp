// The baked reward character, as the app ships it: every celebration is in her skeleton with a sound event
// and a sound, and moves her. A strip of poses per animation is drawn to the build folder to be looked at.
#include "Classes/AnimalAnimation.hpp"
#include "platform/gfx/picture_file.hpp"
#include "platform/run_loop.hpp"
#include "platform/screen.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

using namespace zr;

namespace {

constexpr int kPoses = 6;
constexpr float kCell = 220, kStripHeight = 330, kGround = 300;
constexpr int kPixels = 2;  // drawn at double size, where seams and gaps show

struct Baked {
    std::filesystem::path build = ZIROZA_BUILD_DIR;
    Engine engine{{.content_width = kCell * kPoses, .content_height = kStripHeight}};
    audio::Audio audio{audio::Output::silent};
    ResourceFailures failures;
    Resources resources{build, std::filesystem::path(::testing::TempDir()) / "voreda_look_cache"};
    Preferences prefs{std::filesystem::path(::testing::TempDir()) / "voreda_look_prefs"};
    PictureCache pictures{
        [this](const std::string& path) -> std::optional<PictureFile> {
            if (!path.ends_with(".png")) {
                auto file = resources.find(path);
                return file ? std::optional<PictureFile>(PictureFile{*file, 1}) : std::nullopt;
            }
            auto choice = resources.find_picture(path, 2);
            if (!choice) return std::nullopt;
            return PictureFile{choice->file, static_cast<float>(choice->twin_scale)};
        },
        gfx::load_image, [this](const std::string& path) { failures.report_missing(path); }};
    SoundControls sounds{audio, engine.tweens, resources, prefs};

    SkeletonServices services()
    {
        return {.engine = engine,
                .resources = resources,
                .pictures = pictures,
                .sounds = sounds,
                .failures = failures,
                .screen_height = kStripHeight};
    }

    std::unique_ptr<skeleton::SkeletonNode> load(const std::string& animation)
    {
        return loadSkeleton(services(), {.folder = AnimalCharacter::kFolder,
                                         .atlas = "VOREDA.atlas",
                                         .json = "VOREDA.json",
                                         .scale = AnimalCharacter::kScale,
                                         .animation = animation,
                                         .track = AnimalCharacter::kTrack});
    }
};

std::vector<std::string> every_animation()
{
    std::vector<std::string> names;
    for (const Celebration kind : {Celebration::puzzle, Celebration::waiting})
        for (const CelebrationRow& row : celebrations(kind)) names.emplace_back(row.animation);
    return names;
}

TEST(VoredaLook, EveryCelebrationIsInHerSkeletonWithItsSoundAndMovesHer)
{
    Baked baked;
    std::string error;
    auto screen = Screen::open({.width = static_cast<int>(kCell) * kPoses * kPixels,
                                .height = static_cast<int>(kStripHeight) * kPixels,
                                .headless = true},
                               &error);
    const auto folder = baked.build / "character-look";
    std::filesystem::create_directories(folder);
    for (const std::string& name : every_animation()) {
        SCOPED_TRACE(name);
        auto probe = baked.load(name);
        ASSERT_TRUE(probe);
        const skeleton::Animation* animation = probe->data().animation(name);
        ASSERT_NE(animation, nullptr);
        EXPECT_GT(animation->duration, 0.5f);
        ASSERT_FALSE(animation->events.empty());
        EXPECT_TRUE(animation->events.front().name.starts_with("snd_"));
        EXPECT_GT(animation->events.front().time, 0.0f);  // an event at the very start is never passed
        EXPECT_TRUE(
            baked.resources.exists(std::string(AnimalCharacter::kFolder) + "/audio/" + name + ".mp3"));

        baked.engine.stage.remove_children();
        auto& sky = baked.engine.stage.add<RectShape>(kCell * kPoses, kStripHeight);
        sky.set_anchor(0, 0);
        sky.set_fill_colour({0.95f, 0.94f, 1, 1});
        std::vector<Rect> bounds;
        for (int i = 0; i < kPoses; ++i) {
            auto& pose =
                static_cast<skeleton::SkeletonNode&>(baked.engine.stage.insert(baked.load(name), 1 + i));
            pose.set_position(kCell * static_cast<float>(i) + 90, kGround);
            pose.state().update(animation->duration * static_cast<float>(i) / kPoses);
            pose.update_world();
            bounds.push_back(pose.screen_bounds());
            bounds.back().x -= pose.x();
            // Where the reward sequence stands her, her origin kLeft in from the left edge and on the bottom
            // edge, every pose is whole on screen: tail, hooves and shadow.
            const Rect& at = bounds.back();
            EXPECT_GE(at.x, -AnimalAnimation::kLeft) << name << " pose " << i;
            EXPECT_LE(at.y + at.h - pose.y(), 0) << name << " pose " << i;
        }
        const bool moves = std::any_of(bounds.begin(), bounds.end(), [&](const Rect& r) {
            return std::abs(r.x - bounds[0].x) + std::abs(r.y - bounds[0].y) + std::abs(r.w - bounds[0].w) +
                       std::abs(r.h - bounds[0].h) >
                   4;
        });
        EXPECT_TRUE(moves);
        if (!screen) continue;
        ASSERT_TRUE(screen->draw(baked.engine.stage, viewport_for(kCell * kPoses, kStripHeight,
                                                                  static_cast<int>(kCell) * kPoses * kPixels,
                                                                  static_cast<int>(kStripHeight) * kPixels)));
        EXPECT_TRUE(gfx::save_png(screen->read(), folder / (name + ".png")));
    }
    EXPECT_EQ(baked.failures.count(), 0u);
}

}  // namespace
