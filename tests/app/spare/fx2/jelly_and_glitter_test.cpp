/*
 * Covers the jelly lattice, the set of eight reactions, sprites cut from a grid picture and the
 * glitter burst. The lattice is one picture in four mesh quarters that have to move as one sheet,
 * so its tests read the quarters' vertices back in a single coordinate space. The reaction tests
 * turn on a lock shared by all copies of the set: while one reaction plays, play() answers false.
 * Tests that take a node away midway compare live counts with a snapshot, or check that the lock
 * is free again.
 */
#include "Spare/Fx2/glitter.hpp"
#include "Spare/Fx2/multimesh.hpp"
#include "Spare/Fx2/sprite_animation.hpp"
#include "fx2_world.hpp"
#include "platform/display/picture.hpp"

#include <cmath>

namespace zr::testing {
namespace {

using spare::Multimesh;

constexpr const char* kDragon = "Assets/Ziroza/Puzzles/05/Solution.png";

struct Jelly : Fx2World {
    Multimesh& lattice()
    {
        auto& l = screen().add<Multimesh>(services(), kDragon);
        // A place away from the origin makes a position read in the wrong space show up.
        l.set_position(100, 50);
        return l;
    }
    // Where each corner tied to lattice point k stands, in the lattice's own units.
    static std::vector<Vec2> tied(const Multimesh& l, int k);
};

// One vertex of one quarter that lies on a lattice point.
struct Tie {
    int quarter;  // tl, tr, bl, br
    std::size_t vertex;
};
// Row k - 1 holds the vertices on point k. In the top quarters vertices 3, 1, 4 and 0 are top
// left, top right, bottom left and bottom right; the bottom quarters have the same numbers turned
// by half a turn. Vertex 2 is the middle of the edge along the picture's horizontal centre line.
// The picture's corners belong to one quarter each, and its centre, point 6, to all four.
const std::array<std::vector<Tie>, 11> kTied{{{{0, 3}},
                                              {{0, 1}, {1, 3}},
                                              {{1, 1}},
                                              {{2, 0}, {0, 4}},
                                              {{2, 2}, {0, 2}},
                                              {{2, 4}, {0, 0}, {1, 4}, {3, 0}},
                                              {{1, 2}, {3, 2}},
                                              {{1, 0}, {3, 4}},
                                              {{2, 1}},
                                              {{2, 3}, {3, 1}},
                                              {{3, 3}}}};

std::vector<Vec2> Jelly::tied(const Multimesh& l, int k)
{
    const std::array<MeshNode*, 4> quarters{&l.tl(), &l.tr(), &l.bl(), &l.br()};
    std::vector<Vec2> at;
    for (const Tie& t : kTied[static_cast<std::size_t>(k - 1)]) {
        const MeshNode& q = *quarters[static_cast<std::size_t>(t.quarter)];
        // Goes through content space, because each quarter counts its vertices from its own
        // origin.
        at.push_back(l.to_local(q.to_content(q.vertex(t.vertex))));
    }
    return at;
}

// The rest places of the eleven points, as fractions of the picture's width and height.
constexpr std::array<Vec2, 11> kRest{Vec2{0, 0},        Vec2{0.5f, 0},    Vec2{1, 0},        Vec2{0, 0.5f},
                                     Vec2{0.25f, 0.5f}, Vec2{0.5f, 0.5f}, Vec2{0.75f, 0.5f}, Vec2{1, 0.5f},
                                     Vec2{0, 1},        Vec2{0.5f, 1},    Vec2{1, 1}};

TEST_F(Jelly, EveryPointMovesAllTheQuarterCornersOnItTheSameWay)
{
    Multimesh& l = lattice();
    const float w = 2 * l.half_width(), h = 2 * l.half_height();
    ASSERT_GT(w, 100);
    for (int k = 1; k <= Multimesh::kPoints; ++k) {
        SCOPED_TRACE(k);
        const Vec2 rest{kRest[static_cast<std::size_t>(k - 1)].x * w,
                        kRest[static_cast<std::size_t>(k - 1)].y * h};
        // Points moved in earlier rounds stay moved, so this also shows that they did not drag the
        // present point along.
        for (Vec2 p : tied(l, k)) {
            EXPECT_NEAR(p.x, rest.x, 0.01);
            EXPECT_NEAR(p.y, rest.y, 0.01);
        }
        // The shift differs for each point: point 6, for example, moves by 42 and -3. A vertex
        // tied to the wrong point would therefore land in the wrong place.
        l.setVertex(k, 7.0f * static_cast<float>(k), -3);
        for (Vec2 p : tied(l, k)) {
            EXPECT_NEAR(p.x, rest.x + 7.0f * static_cast<float>(k), 0.01);
            EXPECT_NEAR(p.y, rest.y - 3, 0.01);
        }
        // The matrix is flat, with two numbers to a point, so the x offset of point 6 stands at
        // index 10.
        EXPECT_FLOAT_EQ(l.getCurrentMatrix()[static_cast<std::size_t>(2 * (k - 1))],
                        7.0f * static_cast<float>(k));
    }
}

TEST_F(Jelly, ASecondTweenCarriesOnFromTheFirstOnesGoal)
{
    Multimesh& l = lattice();
    Multimesh::Matrix pulled{};
    // The matrix holds offsets from rest, so this pulls each point 20 to the right and 20 down.
    pulled.fill(20);
    // The first tween starts from the shape the lattice has: all at rest.
    spare::fromtomatrix(l, pulled, 1000ms, 0ms, Ease::linear);
    run(500ms);
    const float halfway = l.getCurrentMatrix()[0];
    EXPECT_NEAR(halfway, 10, 1);
    // No matrix means back to rest. The call comes while the first tween is only half done.
    spare::fromtomatrix(l, std::nullopt, 1000ms, 0ms, Ease::linear);
    engine().step();
    EXPECT_GT(l.getCurrentMatrix()[0], 19) << "it starts from 20, where the first was headed";
    // c_mx already equals the default while the shape is still close to 20: it gives the goal of
    // the latest tween, not the shape of the moment.
    EXPECT_EQ(l.c_mx(), Multimesh::getDefaultMatrix());
    run(1100ms);
    EXPECT_EQ(l.getCurrentMatrix(), Multimesh::getDefaultMatrix());
}

TEST_F(Jelly, ALatticeTakenAwayMidTweenTakesItsTweenWithIt)
{
    const Alive before = alive();
    Multimesh& l = lattice();
    // The values not listed are zero, so just the first point and the x of the second are pulled.
    spare::fromtomatrix(l, Multimesh::Matrix{5, 5, 5});
    run(200ms);
    l.remove();
    run(100ms);
    EXPECT_EQ(alive(), before);
}

struct Reaction {
    int n;
    Ms lasts;
    float x_scale, rotation_turn;  // at the end, from a resting node of scale 1 and rotation 0
};

TEST_F(Jelly, EachReactionEndsWhereItSaysAndFreesTheSetForTheNext)
{
    const std::array cases{Reaction{1, 1000ms, 1, 0},  Reaction{2, 1200ms, 1, 0}, Reaction{3, 2600ms, 1, 0},
                           Reaction{4, 1600ms, 1, 0},  Reaction{5, 580ms, 1, 0},  Reaction{6, 500ms, -1, 0},
                           Reaction{7, 500ms, 1, 360}, Reaction{8, 1600ms, 1, 0}};
    spare::SpriteAnimation reactions(services());
    auto& egg = screen().add<Picture>(services().pictures.picture("Assets/Images/Egg/wrap31-step1.png"));
    auto& other = screen().add<Picture>(services().pictures.picture("Assets/Images/Egg/wrap32-step1.png"));
    for (const Reaction& c : cases) {
        SCOPED_TRACE(c.n);
        // Each case needs a fresh pose, since reaction 6 leaves the node mirrored and reaction 7
        // leaves it turned by 360.
        egg.set_position(300, 200), egg.set_scale(1), egg.set_rotation(0);
        ASSERT_TRUE(reactions.play(c.n, egg));
        run(c.lasts / 2);
        EXPECT_FALSE(reactions.play(1, other)) << "one reaction at a time, whatever the node";
        run(c.lasts / 2 + 50ms);
        EXPECT_FALSE(reactions.started());
        EXPECT_NEAR(egg.x(), 300, 0.01);
        EXPECT_NEAR(egg.y(), 200, 0.01);
        EXPECT_NEAR(egg.x_scale(), c.x_scale, 0.001);
        // The size of the turn counts, not its direction.
        EXPECT_NEAR(std::abs(egg.rotation()), c.rotation_turn, 0.01);
    }
    // The set runs from 1 to 8; numbers on either side are refused, not clamped.
    EXPECT_FALSE(reactions.play(0, egg));
    EXPECT_FALSE(reactions.play(9, egg));
}

TEST_F(Jelly, OneReactionAtATimeForEveryCopyOfTheSet)
{
    spare::SpriteAnimation first(services()), second(services());
    auto& egg = screen().add<Picture>(services().pictures.picture("Assets/Images/Egg/wrap31-step1.png"));
    auto& other = screen().add<Picture>(services().pictures.picture("Assets/Images/Egg/wrap32-step1.png"));
    ASSERT_TRUE(first.play(1, egg));
    // Reaction 1 lasts 1000 ms, so the set is still taken at 500 ms and free at 1050 ms.
    run(500ms);
    EXPECT_FALSE(second.play(5, other)) << "the first copy's reaction still plays";
    run(550ms);
    EXPECT_TRUE(second.play(5, other));
}

TEST_F(Jelly, ANodeRemovedMidReactionDoesNotHoldTheSetForEver)
{
    spare::SpriteAnimation reactions(services());
    auto& doomed = screen().add<Picture>(services().pictures.picture("Assets/Images/Egg/wrap31-step1.png"));
    auto& next = screen().add<Picture>(services().pictures.picture("Assets/Images/Egg/wrap32-step1.png"));
    ASSERT_TRUE(reactions.play(3, doomed));
    run(300ms);
    doomed.remove();
    // Reaction 3 would last 2600 ms. At 320 ms the set can be free only because the removal let go
    // of it.
    run(20ms);
    EXPECT_TRUE(reactions.play(1, next));
}

TEST_F(Jelly, AGridPictureIsCutIntoWholeFramesOnly)
{
    // 402 x 200 in four columns and two rows: frames of 100 x 100, the two columns left over unused.
    Sprite& s =
        spare::create(services(), screen(), "Assets/Images/Spare/twinkle-grid.png", 4, 2, 6,
                      {Sequence{.name = "all", .frames = {1, 2, 3, 4, 5, 6}}}, spare::Tint{1, 0.5f, 0.25f});
    // The grid has eight cells but six frames were asked for, so the last two stay out.
    ASSERT_EQ(s.sheet()->frames.size(), 6u);
    const auto box = [&](std::size_t i) {
        const Rect r = s.sheet()->frames[i].rect;
        return std::array{r.x, r.y, r.w, r.h};
    };
    // Frames run along the rows: index 3 is the last cell of the first row, and index 4 starts the
    // second row at x = 0.
    EXPECT_EQ(box(3), (std::array{300.0f, 0.0f, 100.0f, 100.0f}));
    EXPECT_EQ(box(4), (std::array{0.0f, 100.0f, 100.0f, 100.0f}));
    EXPECT_FLOAT_EQ(s.tint().g, 0.5f);
}

TEST_F(Jelly, GlitterThrowsSixtyFlakesThatAllGo)
{
    const Alive before = alive();
    // The flakes get a group of their own, so that its child count is the flake count.
    auto& layer = screen().add<Group>();
    spare::generateGlitterFoam(services(), layer, 200, 200);
    run(200ms);
    ASSERT_EQ(layer.children().size(), 60u);
    for (const auto& flake : layer.children()) {
        EXPECT_EQ(flake->blend(), Blend::add);
        // Red is never darker than 220 of 255; the small margin takes up float rounding.
        EXPECT_GE(flake->tint().r, 220.0f / 255 - 1e-6f);
    }
    run(2s);
    EXPECT_TRUE(layer.children().empty());
    // The group is a node too and has to go before the counts can match the snapshot.
    layer.remove();
    run(20ms);
    EXPECT_EQ(alive(), before);
}

TEST_F(Jelly, GlitterEndsWithTheGroupItWasThrownInto)
{
    const Alive before = alive();
    auto& layer = screen().add<Group>();
    spare::generateGlitterFoam(services(), layer, 200, 200);
    // One step in, the burst has only begun, so anything it had planned for later must be dropped
    // with the group.
    engine().step();
    layer.remove();
    run(300ms);
    EXPECT_EQ(alive(), before);
}

}  // namespace
}  // namespace zr::testing
