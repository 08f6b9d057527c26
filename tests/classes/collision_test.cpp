#include "Classes/Util/Collision.hpp"
#include "platform/display/picture.hpp"
#include "platform/display/picture_data.hpp"
#include "platform/engine.hpp"

#include <gtest/gtest.h>

using namespace zr;

namespace {

struct Overlap {
    const char* what;
    Rect a, b;
    bool collides;
};

const Overlap kOverlaps[] = {
    {"overlapping", {0, 0, 10, 10}, {5, 5, 10, 10}, true},
    {"second overlaps from the left", {5, 5, 10, 10}, {0, 0, 10, 10}, true},
    {"one inside the other", {0, 0, 100, 100}, {40, 40, 10, 10}, true},
    {"outer around the inner", {40, 40, 10, 10}, {0, 0, 100, 100}, true},
    {"sharing the right edge", {0, 0, 10, 10}, {10, 0, 10, 10}, true},
    {"sharing the bottom edge", {0, 10, 10, 10}, {0, 0, 10, 10}, true},
    {"touching at a corner", {0, 0, 10, 10}, {10, 10, 5, 5}, true},
    {"one unit apart sideways", {0, 0, 10, 10}, {11, 0, 10, 10}, false},
    {"one unit apart downwards", {0, 0, 10, 10}, {0, 11, 10, 10}, false},
    {"overlapping in x only", {0, 0, 10, 10}, {5, 20, 10, 10}, false},
    {"overlapping in y only", {0, 0, 10, 10}, {30, 5, 10, 10}, false},
    {"no extent", {0, 0, 10, 10}, Rect::none(), false},
};

TEST(Collision, RectanglesOverlapWhenTheyShareAnyPointEdgesIncluded)
{
    for (const Overlap& c : kOverlaps) {
        EXPECT_EQ(util::Collision::hasCollided(c.a, c.b), c.collides) << c.what;
    }
}

struct CollisionNodes : ::testing::Test {
    Engine engine;
    PictureRef square = PictureCache::adopt(
        "square", Image{.width = 20, .height = 20, .rgba = std::vector<std::uint8_t>(1600)}, 1);

    Picture& place(Node& parent, float x, float y)
    {
        Picture& p = parent.add<Picture>(square);
        p.set_position(x, y);
        return p;
    }
};

TEST_F(CollisionNodes, UsesScreenBoundsThroughAncestors)
{
    Picture& a = place(engine.stage, 100, 100);  // spans 90..110
    Group& moved = engine.stage.add<Group>();
    moved.set_position(200, 0);
    Picture& b = place(moved, -80, 100);  // on screen at 120: 110..130, edge to edge with a
    EXPECT_TRUE(util::Collision::hasCollided(&a, &b));
    moved.set_x(201);
    EXPECT_FALSE(util::Collision::hasCollided(&a, &b));
    moved.set_scale(2);  // b now spans 201 - 180 = 21 .. 61 sideways: far from a
    EXPECT_FALSE(util::Collision::hasCollided(&a, &b));
}

TEST_F(CollisionNodes, AMissingObjectCollidesWithNothing)
{
    Picture& a = place(engine.stage, 100, 100);
    Picture& b = place(engine.stage, 105, 105);
    Group& empty = engine.stage.add<Group>();
    EXPECT_TRUE(util::Collision::hasCollided(&a, &b));
    EXPECT_FALSE(util::Collision::hasCollided(&a, nullptr));
    EXPECT_FALSE(util::Collision::hasCollided(nullptr, &b));
    EXPECT_FALSE(util::Collision::hasCollided(&a, &empty));
    b.remove();  // still in memory until the step ends
    EXPECT_FALSE(util::Collision::hasCollided(&a, &b));
}

}  // namespace
