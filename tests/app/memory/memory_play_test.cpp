/*
 * Checks the rules of the memory board: which level is played, which boxes it shows, how a match
 * and a miss are judged, and how shuffle mode moves boxes. The first test calls a plain function
 * and needs no app; the others open a level through the fixture and tap. Many checks sit just
 * before and just after a moment in the judging, so the lengths of the run_for calls belong
 * together and cannot be changed one at a time.
 */
#include "memory_fixture.hpp"

#include <set>

using namespace zr;

TEST(MemoryLevels, LevelParameterPicksARowOfTheTable)
{
    // No level, 0 and negative numbers give the first row; numbers above 5 give the last.
    const std::vector<std::pair<std::optional<int>, int>> cases{
        {std::nullopt, 1}, {0, 1}, {-2, 1}, {1, 1}, {3, 3}, {5, 5}, {6, 5}, {9, 5}};
    for (const auto& [asked, played] : cases)
        EXPECT_EQ(MemoryScene::level_for(asked), played) << asked.value_or(0);
}

TEST_F(MemoryTest, EachLevelShowsItsBoxesAndIsWonByItsPairs)
{
    struct Case {
        int level, boxes, shown, pairs;
    };
    // Where boxes and shown differ, at levels 2 and 4, the difference is two: one pair that stays
    // hidden and is not needed for the win.
    for (const Case& c :
         {Case{1, 6, 6, 3}, Case{2, 8, 6, 3}, Case{3, 8, 8, 4}, Case{4, 12, 10, 5}, Case{5, 12, 12, 6}}) {
        open_level(c.level);
        Memory& b = board();
        EXPECT_EQ(static_cast<int>(b.boxes().size()), c.boxes) << c.level;
        EXPECT_EQ(static_cast<int>(shown_boxes().size()), c.shown) << c.level;
        // The hidden boxes are one whole pair.
        std::multiset<std::string> hidden;
        for (const MemoryBox* box : b.boxes())
            if (!box->visible()) hidden.insert(box->data);
        EXPECT_TRUE(hidden.empty() || (hidden.size() == 2 && hidden.count(*hidden.begin()) == 2)) << c.level;
        // Each shown picture is in exactly two boxes.
        std::multiset<std::string> ids;
        for (const MemoryBox* box : shown_boxes()) ids.insert(box->data);
        for (const std::string& id : ids) EXPECT_EQ(ids.count(id), 2u) << c.level << " " << id;

        int finished = 0;
        b.onGameFinished.connect(b, [&finished] { ++finished; });
        for (int pair = 0; pair < c.pairs; ++pair) {
            // Checked before each pair, so a signal that comes too early is caught as well as one
            // that comes twice.
            EXPECT_EQ(finished, 0) << c.level << " pair " << pair;
            find_pair();
        }
        EXPECT_EQ(finished, 1) << c.level;
        // matched() counts boxes, not pairs: 6 after the three pairs of level 1.
        EXPECT_EQ(b.matched(), 2 * c.pairs);
    }
}

TEST_F(MemoryTest, TheOpenBoxAndMatchedBoxesIgnoreTaps)
{
    open_level(1);
    MemoryBox& first = *board().boxes()[0];
    tap(first);
    app->engine.run_for(100ms);
    // The second tap lands while the lid is still opening. If it counted, the box would be taken
    // as its own partner.
    tap(first);
    app->engine.run_for(800ms);
    EXPECT_EQ(board().first_open(), &first);
    EXPECT_EQ(board().second_open(), nullptr);
    EXPECT_NEAR(first.lid->alpha(), 0, 1e-3);

    tap(twin_of(first));
    app->engine.run_for(1600ms);
    EXPECT_EQ(board().matched(), 2);
    tap(first);
    app->engine.run_for(100ms);
    // A matched box that still took taps would now stand as the first of a new pair.
    EXPECT_EQ(board().first_open(), nullptr);
}

TEST_F(MemoryTest, AMissShowsBothPicturesForASecondThenCloses)
{
    // Level 3 shows four different pictures, enough for three boxes that do not match one another.
    open_level(3);
    MemoryBox& a = *board().boxes()[0];
    MemoryBox& b = other_than(a);
    MemoryBox& c = third(a, b);
    tap(a);
    tap(b);
    // Counted from the second tap: at 900 ms the blocker still swallows touches, at 950 both
    // pictures are open, at 1050 the board is free again, and by 1810 both lids are back in place.
    app->engine.run_for(900ms);
    tap(c);  // swallowed by the blocker
    app->engine.run_for(50ms);
    EXPECT_EQ(board().second_open(), &b);
    EXPECT_LT(a.lid->alpha(), 0.05f);
    EXPECT_LT(b.lid->alpha(), 0.05f);
    EXPECT_GT(c.lid->alpha(), 0.99f);
    app->engine.run_for(100ms);  // the blocker is gone and both lids are on their way back
    EXPECT_EQ(board().first_open(), nullptr);
    app->engine.run_for(760ms);
    for (const MemoryBox* box : {&a, &b}) {
        EXPECT_FLOAT_EQ(box->lid->alpha(), 1);
        EXPECT_FLOAT_EQ(box->lid->x(), 0);
        EXPECT_FLOAT_EQ(box->lid->rotation(), 0);
    }
}

TEST_F(MemoryTest, ShuffleModeFadesThePairAndSwapsTwoPairsOfClosedBoxes)
{
    open_level(5);
    Memory& b = board();
    const auto before = positions();
    MemoryBox& a = *b.boxes()[0];
    tap(a);
    tap(twin_of(a));
    // The pair is still fully visible at 950 ms and gone at 1520, before anything moves. By 2520
    // ms two swaps are done, which makes four moved boxes.
    app->engine.run_for(950ms);
    EXPECT_FLOAT_EQ(a.alpha(), 1);
    app->engine.run_for(570ms);
    EXPECT_FLOAT_EQ(a.alpha(), 0);
    // cIndex counts from 1 and boxes() from 0. The slot of a matched box is emptied, not removed,
    // so the other indices stay valid.
    EXPECT_EQ(b.boxes()[static_cast<std::size_t>(a.cIndex - 1)], nullptr);
    EXPECT_EQ(moved_since(before), 0);
    app->engine.run_for(1000ms);
    EXPECT_EQ(moved_since(before), 4);
    for (std::size_t i = 0; i < b.boxes().size(); ++i) {
        const MemoryBox* box = b.boxes()[i];
        if (!box) continue;
        // A swap must change three things together: the order in boxes(), the box's own index and
        // its position on the slot.
        EXPECT_EQ(box->cIndex, static_cast<int>(i + 1));
        EXPECT_EQ(box->position(), b.slots()[i]);
    }

    // With one pair left nothing moves.
    for (int pair = 0; pair < 4; ++pair) find_pair(2600ms);
    // Level 5 has six pairs; one was found above and four in the loop. Each wait there also
    // covered the shuffle, so these positions are taken at rest.
    const auto last = positions();
    app->engine.run_for(2600ms);
    EXPECT_EQ(moved_since(last), 0);
}
