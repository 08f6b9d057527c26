#include "platform/display/stage.hpp"
#include "platform/skeleton/skeleton_node.hpp"

#include <gtest/gtest.h>

using namespace zr;
using namespace zr::skeleton;

namespace {

// A root and an arm 100 units up, whose hand waves; "wave" lasts 1 s and says "snd_hi" at 0.5 s.
constexpr const char* kRig = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "y": 100}],
  "slots": [{"name": "hand", "bone": "arm", "attachment": "hand"}],
  "skins": {"default": {"hand": {"hand": {"region": "paw", "x": 10, "width": 20, "height": 20}}}},
  "animations": {
    "wave": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}},
             "events": [{"time": 0.5, "name": "snd_hi"}]},
    "rest": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 2, "angle": 0}]}}}
  }})";

SkeletonData rig()
{
    std::string error;
    auto data = parse_skeleton(kRig, 1.0f, &error);
    EXPECT_TRUE(data) << error;
    return *data;
}

TEST(Skeleton, DamagedFilesAreRefusedWithAReason)
{
    for (const char* bad :
         {"", "{", "[]", R"({"bones": []})", R"({"bones": [{"name": "a", "parent": "b"}]})"}) {
        std::string error;
        EXPECT_FALSE(parse_skeleton(bad, 1, &error)) << bad;
        EXPECT_FALSE(error.empty());
    }
}

TEST(Skeleton, LoopsReportEachCompletionAndEventInOrder)
{
    const SkeletonData data = rig();
    AnimationState state(data, 0);
    std::vector<std::string> heard;
    state.on_complete = [&](int, const std::string& a) { heard.push_back("done " + a); };
    state.on_event = [&](int, const std::string&, const std::string& e) { heard.push_back(e); };
    ASSERT_TRUE(state.set_animation(0, "wave", true));
    EXPECT_FALSE(state.set_animation(1, "missing", true));
    for (int i = 0; i < 126; ++i) state.update(0.02f);  // just past 2.5 s in steps of 20 ms
    EXPECT_EQ(heard, (std::vector<std::string>{"snd_hi", "done wave", "snd_hi", "done wave", "snd_hi"}));
}

TEST(Skeleton, QueuedAnimationStartsAfterItsDelayAndMixes)
{
    const SkeletonData data = rig();
    AnimationState state(data, 0.2f);
    state.set_animation(0, "rest", true);
    state.add_animation(0, "wave", false, 0.5f);
    state.update(0.6f);
    EXPECT_EQ(state.current(0)->name, "wave");
    EXPECT_NEAR(state.track_time(0), 0.1f, 1e-5);
    Pose pose = Pose::rest(data);
    state.apply(pose);
    // Half way through the 0.2 s mix from rest (0) towards wave at 0.1 s (9 degrees).
    EXPECT_NEAR(pose.bones[1].rotation, 4.5f, 1e-3);
}

TEST(Skeleton, SlotPictureFollowsItsBone)
{
    auto data = std::make_shared<const SkeletonData>(rig());
    auto sheet = std::make_shared<Sheet>();
    sheet->picture = PictureCache::adopt(
        "atlas", Image{.width = 4, .height = 4, .rgba = std::vector<std::uint8_t>(64)}, 1);
    sheet->frames.push_back({.name = "paw", .rect = {0, 0, 4, 4}, .source = {4, 4}});
    sheet->index["paw"] = 1;
    Stage stage(100, 100);
    auto& node = stage.add<SkeletonNode>(data, sheet, 0.0f);
    node.state().set_animation(0, "wave", false);
    node.state().update(1.0f);
    node.update_world();
    // The arm turned 90 degrees anticlockwise (y up), so the hand's offset of 10 along x now points up.
    const Node& hand = *node.children().front();
    EXPECT_NEAR(hand.x(), 0, 1e-4);
    EXPECT_NEAR(hand.y(), 110, 1e-4);
    const Rect on_screen = hand.screen_bounds();
    EXPECT_NEAR(on_screen.centre().y, -110, 1e-3);  // the group is flipped, so up is negative y on screen
    EXPECT_NEAR(on_screen.w, 20, 1e-3);
}

}  // namespace
