#include "Classes/Fx/cartoon_fx.hpp"
#include "Classes/Games/cartoon_fx.hpp"
#include "Classes/Text.hpp"
#include "classes/fx/fx_services.hpp"
#include "platform/display/shape.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace zr;
using zr::testing::FxServices;

namespace {

struct CartoonTest : ::testing::Test {
    FxServices s;
    Group& holder = s.engine.stage.add<Group>();
    games::CartoonFx games{s.services};
    fx::CartoonFx stages{s.services};

    void steps(int n)
    {
        for (int i = 0; i < n; ++i) s.engine.step();
    }
    static std::set<std::string> tints(const Node& group)
    {
        std::set<std::string> out;
        for (const auto& p : group.children()) {
            const Colour c = p->tint();
            out.insert(std::to_string(std::lround(c.r * 255)) + "," + std::to_string(std::lround(c.g * 255)) +
                       "," + std::to_string(std::lround(c.b * 255)));
        }
        return out;
    }
    static std::string rgb(const std::string& hex)
    {
        const auto [r, g, b] = hex2rgb(hex);
        return std::to_string(std::lround(r * 255)) + "," + std::to_string(std::lround(g * 255)) + "," +
               std::to_string(std::lround(b * 255));
    }
};

TEST_F(CartoonTest, TheSheetsCarryTheirFramesAtTheirStatedSizes)
{
    struct Case {
        const char* frame;
        float w, h;
    };
    for (const SheetRef& sheet : {games.sheet(), stages.sheet()}) {
        ASSERT_TRUE(sheet);
        ASSERT_EQ(sheet->frames.size(), 12u);
        for (const Case& c : {Case{"ex1", 75, 74}, Case{"ex7", 179, 176}, Case{"heart", 18, 18},
                              Case{"particle-circle", 34, 34}, Case{"particle-star-small", 54, 57},
                              Case{"particle-star", 60, 60}}) {
            const Frame* f = sheet->frame(sheet->number(c.frame));
            ASSERT_NE(f, nullptr) << c.frame;
            EXPECT_EQ(f->source.x, c.w) << c.frame;
            EXPECT_EQ(f->source.y, c.h) << c.frame;
        }
        EXPECT_EQ(sheet->number("ex1"), 1);
        EXPECT_EQ(sheet->number("particle-star"), 12);
    }
    const SheetRef dizzy = s.pictures.sheet(fx::kStarsSheet);
    ASSERT_TRUE(dizzy);
    const Frame* third = dizzy->frame(3);
    EXPECT_EQ(third->rect.w, 70);
    EXPECT_EQ(third->rect.h, 28);
    EXPECT_EQ(third->source, Vec2(384, 512));
    EXPECT_EQ(third->offset, Vec2(0, 0));
    EXPECT_EQ(s.failures.count(), 0u);
}

TEST_F(CartoonTest, EachParticleStaysHiddenUntilItsOwnDelay)
{
    Group& burst = games.emitSmallStarsFromPoint(holder, 200, 200);
    ASSERT_EQ(burst.children().size(), 15u);
    for (const auto& p : burst.children()) EXPECT_FALSE(p->visible());
    steps(17);  // 283 ms: the fourteenth has started, the fifteenth (300 ms) not yet
    EXPECT_TRUE(burst.children()[13]->visible());
    EXPECT_FALSE(burst.children()[14]->visible());
    steps(2);
    EXPECT_TRUE(burst.children()[14]->visible());
    s.step(1200ms);
    EXPECT_TRUE(burst.children().empty());
    EXPECT_FALSE(burst.removed());  // the emptied group stays for its owner
}

TEST_F(CartoonTest, NegativeTravelIsABoundForStarsAndAnExactOffsetForConfetti)
{
    fx::Particles record{.count = 30,
                         .time = 600ms,
                         .xSpawn = 300,
                         .ySpawn = 300,
                         .xMax = 0,
                         .yMax = -150,
                         .rotation = 90,
                         .sizeMin = 2,
                         .sizeMax = 4,
                         .pImage = fx::kSmallStar,
                         .color = "ff0000",
                         .endAlpha = 0.25f};
    Group& stars = games.emitSmallStars(holder, record);
    EXPECT_EQ(record.yMax, 150);
    record.yMax = -150;
    Group& confetti = games.emitConfetti(holder, record);
    std::vector<float> starts;
    for (const auto& p : confetti.children()) starts.push_back(p->y());
    steps(35);  // 583 ms of 600, outSine: within a third of a unit
    bool below = false, above = false;
    for (const auto& p : stars.children()) {
        EXPECT_LE(std::abs(p->y() - 300), 150.1f);
        EXPECT_NEAR(p->alpha(), 0.25f, 0.01f);
        below |= p->y() > 330, above |= p->y() < 270;
    }
    EXPECT_TRUE(below && above);
    EXPECT_EQ(tints(stars), (std::set<std::string>{"255,0,0"}));
    for (std::size_t i = 0; i < starts.size(); ++i) {
        EXPECT_NEAR(confetti.children()[i]->y(), starts[i] - 150, 0.3f);
        EXPECT_FLOAT_EQ(confetti.children()[i]->alpha(), 1);  // colour and end opacity are not read
    }
    EXPECT_GT(tints(confetti).size(), 3u);
    EXPECT_NE(tints(confetti).count("255,0,0"), 1u);
}

TEST_F(CartoonTest, CirclesOfTheGamesPopOnceAndKeepOneFrameAndColourAtFullOpacity)
{
    s.audio.heard();
    Group& burst = games.emitSmallCirclesFromPoint(holder, 100, 100);
    EXPECT_EQ(s.heard("fireworks-pop"), 1u);
    ASSERT_EQ(burst.children().size(), 20u);
    std::set<std::string> frames;
    for (const auto& p : burst.children()) frames.insert(p->name);
    EXPECT_EQ(frames.size(), 1u);
    EXPECT_EQ(tints(burst).size(), 1u);
    steps(90);  // 1.5 s: the last has started 600 ms in and is nearly done
    for (const auto& p : burst.children()) EXPECT_FLOAT_EQ(p->alpha(), 1);
}

TEST_F(CartoonTest, HeartsStartAboutTwentyTwentyOfTheirGroupWhateverThePoint)
{
    Group& hearts = games.emitHearts(holder, 700, 400);
    ASSERT_EQ(hearts.children().size(), 10u);
    for (const auto& h : hearts.children()) {
        EXPECT_GE(h->x(), 10);
        EXPECT_LE(h->x(), 30);
        EXPECT_FLOAT_EQ(h->y(), 20);
        EXPECT_GE(h->x_scale(), 1);
        EXPECT_LE(h->x_scale(), 1.6f);
        EXPECT_EQ(h->name, "heart");
    }
    EXPECT_EQ(tints(hearts), (std::set<std::string>{rgb("ee6b86")}));
}

TEST_F(CartoonTest, NamedColoursTintEveryStarAndOtherNamesTakeThePalette)
{
    struct Case {
        std::string name;
        std::size_t count;
        bool palette;
    };
    std::set<std::string> palette;
    for (const char* hex : fx::kPastels) palette.insert(rgb(hex));
    for (const Case& c : {Case{"yellow", 30, false}, Case{"purple", 30, true}, Case{"", 30, true}}) {
        Group& burst = games.emitSmallStarsFromPointWithColor(holder, 50, 50, c.name);
        EXPECT_EQ(burst.children().size(), c.count) << c.name;
        const auto seen = tints(burst);
        if (c.palette) {
            EXPECT_GT(seen.size(), 3u) << c.name;
            for (const auto& t : seen) EXPECT_TRUE(palette.count(t)) << c.name << " " << t;
        } else {
            EXPECT_EQ(seen, (std::set<std::string>{rgb("ffe0b8")}));
        }
    }
    EXPECT_EQ(stages.emitSmallStarsFromPointWithColor(holder, 50, 50, "green").children().size(), 15u);
}

TEST_F(CartoonTest, ConfettiAroundAPanelLeavesFromItsFourEdges)
{
    Group& all = games.emitConfettiAround(holder, 0, 200, 0, 100);
    ASSERT_EQ(all.children().size(), 8u);
    std::size_t particles = 0;
    for (const auto& g : all.children()) particles += g->children().size();
    EXPECT_EQ(particles, 160u);
    const Node& top = *all.children()[0];
    const Node& left = *all.children()[6];
    std::vector<Vec2> top_starts, left_starts;
    for (const auto& p : top.children()) {
        EXPECT_FLOAT_EQ(p->y(), 0);
        EXPECT_GE(p->x(), 0);
        EXPECT_LE(p->x(), 200);
        top_starts.push_back(p->position());
    }
    for (const auto& p : left.children()) {
        EXPECT_FLOAT_EQ(p->x(), 0);
        EXPECT_GE(p->y(), 0);
        EXPECT_LE(p->y(), 100);
        left_starts.push_back(p->position());
    }
    EXPECT_NE(dynamic_cast<const RectShape*>(top.children()[0].get()), nullptr);
    steps(58);  // 967 ms: the first confetti are all but done
    EXPECT_NEAR(top.children()[0]->y(), top_starts[0].y - 150, 1.5f);
    EXPECT_NEAR(left.children()[0]->x(), left_starts[0].x - 90, 1.5f);
    s.step(1500ms);
    for (const auto& g : all.children()) EXPECT_TRUE(g->children().empty());
    EXPECT_EQ(s.engine.tweens.live(), 0u);
}

TEST_F(CartoonTest, StarsAroundMakeTwoLayersOfStarsAndCircles)
{
    Group& all = stages.emitSmallStarsAround(holder, 300, 100, 50, 250);
    ASSERT_EQ(all.children().size(), 4u);
    for (const auto& g : all.children()) EXPECT_EQ(g->children().size(), 40u);
    for (const auto& p : all.children()[2]->children()) {
        EXPECT_GE(p->y(), 0);
        EXPECT_LE(p->y(), 500);
    }
}

TEST_F(CartoonTest, RisingStarsLiftStraightUpOneEveryTwoHundredMilliseconds)
{
    Group& stream = stages.starsUpDown(holder, 100, 300, 100, 60);
    ASSERT_EQ(stream.children().size(), 500u);
    std::set<float> scales;
    for (const auto& star : stream.children()) {
        scales.insert(std::round(star->x_scale() * 10));
        const float half = star->width() * star->x_scale() / 2;
        // Within the band, give or take the truncation of its fractional bounds.
        EXPECT_GE(star->x() - half, 99);
        EXPECT_LE(star->x() + half, 161);
    }
    EXPECT_EQ(scales, (std::set<float>{1, 2}));
    Node& first = *stream.children()[0];
    const float x = first.x();
    steps(161);  // 2683 ms: the first star (200 + 2500 ms) is all but risen
    EXPECT_FLOAT_EQ(first.x(), x);
    EXPECT_NEAR(first.y(), 200, 0.1f);
    EXPECT_FALSE(stream.children()[14]->visible());  // 3000 ms
    stream.remove();
    s.engine.step();
    EXPECT_EQ(s.engine.tweens.live(), 0u);
}

TEST_F(CartoonTest, StageBurstsUseTheirOwnPresets)
{
    struct Case {
        const char* what;
        std::function<Group&()> emit;
        std::size_t count;
        const char* frame;
    };
    const std::vector<Case> cases{
        {"stars", [&]() -> Group& { return stages.emitSmallStarsFromPoint(holder, 9, 9); }, 15,
         fx::kSmallStar},
        {"circles", [&]() -> Group& { return stages.emitSmallCirclesFromPoint(holder, 9, 9); }, 10,
         fx::kCircle},
        {"hearts", [&]() -> Group& { return stages.emitSmallHeartsFromPoint(holder, 9, 9); }, 15, fx::kHeart},
        {"up and down", [&]() -> Group& { return stages.emitSmallStarsFromPointUpAndDown(holder, 9, 9); }, 30,
         fx::kSmallStar},
    };
    for (const Case& c : cases) {
        Group& g = c.emit();
        EXPECT_EQ(g.children().size(), c.count) << c.what;
        for (const auto& p : g.children()) EXPECT_EQ(p->name, c.frame) << c.what;
    }
    EXPECT_EQ(tints(*holder.children()[1]), (std::set<std::string>{rgb("9e691a")}));
}

}  // namespace
