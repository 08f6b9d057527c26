/*
 * Checks the kit's drawings in two ways. every_view() collects drawings with the bounds stated for
 * their kind, and the first test renders each on a slightly larger canvas and measures where the
 * paint landed. The second builds whole documents repeatedly, on this thread and on another, and
 * compares the strings. A new kind of drawing joins the bounds check by being added to
 * every_view().
 */
#include "model_sheets.hpp"
#include "pictures.hpp"

#include "kit/controls.hpp"
#include "kit/cutting.hpp"
#include "kit/dragon.hpp"
#include "kit/monsters.hpp"
#include "kit/props.hpp"
#include "kit/scenery.hpp"
#include "kit/views.hpp"
#include "kit/wardrobe.hpp"

#include <gtest/gtest.h>
#include <thread>

namespace zr::kit::review {
namespace {

// The name serves only to label failures through SCOPED_TRACE, so repeats such as "monster" do not
// clash.
struct View {
    std::string name;
    Drawing drawing;
    Rect bounds;
};

constexpr int kMargin = 24;  // clear canvas around the stated bounds, where nothing may be painted

const std::array<std::pair<const char*, const Pony*>, 7> kCast{{{"hero", &cast::hero},
                                                                {"toffee", &cast::toffee},
                                                                {"lavender", &cast::lavender},
                                                                {"mint", &cast::mint},
                                                                {"ice", &cast::ice},
                                                                {"blossom", &cast::blossom},
                                                                {"colt", &cast::colt}}};

std::vector<View> every_view()
{
    std::vector<View> views;
    for (const auto& [name, pony] : kCast) {
        const std::string who = name;
        // The first entry names std::pair so that the braced rest can take its type. The poses are
        // held by pointer, which avoids copying them.
        for (const auto& [pose_name, pose] : {std::pair{"stand", &pose::stand},
                                              {"prance", &pose::prance},
                                              {"jump", &pose::jump},
                                              {"rear", &pose::rear},
                                              {"lie", &pose::lie},
                                              {"gallop 1", &kGallop[0]}})
            views.push_back(
                {who + " " + pose_name, side_pony(*pony, *pose, Expression::happy), kSidePonyBounds});
        const Layers dizzy = head(*pony, Expression::dizzy);
        views.push_back({who + " dizzy head", dizzy.back + dizzy.front, kSideHeadBounds});
        const Layers shaking = front_head(*pony, FrontFace::no);
        views.push_back({who + " front head", shaking.back + shaking.front, kFrontHeadBounds});
        views.push_back({who + " sitting", sitting_pony(*pony, FrontFace::dizzy), kSittingPonyBounds});
        views.push_back({who + " chef", upright_pony(*pony, chef_outfit(), {ArmPose::out, ArmPose::carry}),
                         kUprightPonyBounds});
        views.push_back({who + " party", upright_pony(*pony, party_outfit(), {ArmPose::carry, ArmPose::wave}),
                         kUprightPonyBounds});
        views.push_back({who + " running away", rear_pony(*pony, stride::run_1), kRearPonyBounds});
        views.push_back(
            {who + " running away, other foot", rear_pony(*pony, stride::run_2), kRearPonyBounds});
    }
    // Starts at 1 because the loop above already drew kGallop[0] for every pony. The label adds
    // one, so i = 1 is "gallop 2".
    for (std::size_t i = 1; i < kGallop.size(); ++i)
        views.push_back(
            {"gallop " + std::to_string(i + 1), side_pony(cast::hero, kGallop[i]), kSidePonyBounds});
    views.push_back({"flying dragon", flying_dragon(), kFlyingDragonBounds});
    views.push_back({"sitting dragon", sitting_dragon(DragonFace::puffing, 20), kSittingDragonBounds});
    for (const DragonFace face : {DragonFace::puffing, DragonFace::dizzy})
        views.push_back({"dragon head", dragon_head(face), kDragonHeadBounds});
    for (const MonsterKind kind : kMonsters) views.push_back({"monster", monster(kind), kMonsterBounds});
    for (int i = 0; i < kPropCount; ++i) {
        // Needs the PropKind values to run from 0 without gaps; a new prop is then covered as soon
        // as kPropCount grows.
        const auto kind = static_cast<PropKind>(i);
        views.push_back({std::string(prop_name(kind)), prop(kind), kPropBounds});
    }
    views.push_back({"play button", button(ButtonKind::play), kButtonBounds});
    views.push_back({"replay button", button(ButtonKind::replay), kButtonBounds});
    views.push_back({"card", card(tone::pink, colour::white, star()), kCardBounds});
    views.push_back({"star", star(), kStarBounds});
    views.push_back({"balloon", balloon(tone::rose), kBalloonBounds});
    views.push_back({"cloud", cloud(), kCloudBounds});
    views.push_back({"castle", castle(), kCastleBounds});
    views.push_back({"tree", tree(tone::blossom_leaf), kTreeBounds});
    return views;
}

// Recipes fit drawings by these bounds, so a view must fill most of them and never spill out of them.
TEST(KitViews, EachDrawsWithinItsStatedBounds)
{
    for (const View& view : every_view()) {
        SCOPED_TRACE(view.name);
        // The shift puts the corner of the stated bounds at (24, 24). With x = -100 and width 200
        // the canvas is 248 wide, the drawing moves right by 124 and must stay between 24 and 224.
        // The margin gives stray paint somewhere to land; on a canvas cut to the bounds it would
        // be clipped and missed.
        const int width = int(view.bounds.width) + 2 * kMargin,
                  height = int(view.bounds.height) + 2 * kMargin;
        const Image image =
            render(place(view.drawing, kMargin - view.bounds.x, kMargin - view.bounds.y), width, height);
        const std::optional<Area> drawn = opaque_bounds(image);
        // Guards the dereferences below. A failed ASSERT ends the whole test, so views after a
        // blank one are not checked, while the EXPECT lines let the loop go on.
        ASSERT_TRUE(drawn.has_value()) << "blank";
        EXPECT_GE(drawn->x, kMargin);
        EXPECT_GE(drawn->y, kMargin);
        EXPECT_LE(drawn->x + drawn->width, width - kMargin);
        EXPECT_LE(drawn->y + drawn->height, height - kMargin);
        // Catches a drawing far smaller than its bounds: one stated as 200 wide has to paint more
        // than 80.
        EXPECT_GT(drawn->width, view.bounds.width * .4);
        EXPECT_GT(drawn->height, view.bounds.height * .4);
    }
}

// The bake compares pictures byte for byte, and draws on several threads at once.
TEST(KitDrawing, SameBytesEveryTimeOnAnyThread)
{
    const std::string first = cast_sheet();
    EXPECT_EQ(first, cast_sheet());
    std::string elsewhere;
    std::thread worker([&] { elsewhere = cast_sheet(); });
    // The join comes before the comparison, so the worker has finished writing the string when it
    // is read.
    worker.join();
    EXPECT_EQ(first, elsewhere);
    // Whatever was drawn before on this thread, the same document comes out.
    const std::string hero = document(600, 700, place(side_pony(cast::hero, pose::reach), 330, 680));
    // Uses up ids with no reset_ids() in between, so the comparison fails if the running count
    // shows in the finished document.
    for (int i = 0; i < 5; ++i) next_id("paint");
    EXPECT_EQ(hero, document(600, 700, place(side_pony(cast::hero, pose::reach), 330, 680)));
}

}  // namespace
}  // namespace zr::kit::review
