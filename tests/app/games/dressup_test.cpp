// The dress-up game played by touch on the real app: drops judged by distance, refusals, a cancelled touch,
// the whole game to its dialog, and leaving at any moment.
#include "Classes/Games/DressUp/Clothes.hpp"
#include "Classes/Games/DressUp/DressUp.hpp"
#include "Classes/Games/DressUp/Pony.hpp"
#include "game_world.hpp"

#include <set>

namespace zr::testing {
namespace {

using dressup::ClothPiece;
using dressup::DressPhase;

constexpr const char* kDressUpScene = "Scenes.Games.Pack2.scene-DressUp";
constexpr Ms kArrival = 4000ms;  // the slide in, the wave, and the first column sliding in

struct DressUp : GameWorld {
    dressup::DressUp& game() const { return *dynamic_cast<dressup::DressUp*>(scene()->game()); }

    void start()
    {
        open(kDressUpScene);
        app->engine.run_for(kArrival);
        ASSERT_EQ(game().phase(), DressPhase::dressing);
    }
    // The pieces of the turn, top to bottom.
    std::vector<ClothPiece*> offered() const
    {
        std::vector<ClothPiece*> pieces;
        for (ClothPiece* p : game().clothes().pieces())
            if (p->visible() && p->parent() == &game().clothes()) pieces.push_back(p);
        return pieces;
    }
    // Drags a piece so that its corner ends `off` units right of its spot; cancels instead of lifting.
    void drop(ClothPiece& piece, float off, bool cancel = false)
    {
        const Vec2 spot = game().spot_on_screen(piece.kind(), piece.variant());
        const Vec2 to{spot.x + off + piece.width() / 2, spot.y + piece.height() / 2};
        const Vec2 from = piece.screen_bounds().centre();
        auto& touch = app->engine.touch;
        touch.press(from);
        app->engine.run_for(50ms);
        touch.move((from + to) * .5f);
        app->engine.run_for(50ms);
        touch.move(to);
        app->engine.run_for(50ms);
        cancel ? touch.cancel() : touch.release(to);
        app->engine.run_for(50ms);
    }
    // Puts on one piece of the current turn and waits for the next turn to slide in.
    void dress_one()
    {
        drop(*offered().front(), 0);
        app->engine.run_for(2000ms);
    }
    bool wearing(const ClothPiece& piece) const { return piece.parent() == &game().pony(); }
};

// Whether the piece's own picture is drawn (not a clear part of its frame) at that point of the screen.
bool drawn_at(const ClothPiece& piece, Vec2 point)
{
    const Vec2 local = piece.to_local(point);
    if (local.x < 0 || local.y < 0 || local.x >= piece.width() || local.y >= piece.height()) return false;
    const Frame& frame = *piece.sheet()->frame(piece.frame());
    const PictureData& sheet = *piece.sheet()->picture;
    const Image& pixels = sheet.pixels();
    const int x = static_cast<int>((frame.rect.x + local.x) * sheet.twin_scale());
    const int y = static_cast<int>((frame.rect.y + local.y) * sheet.twin_scale());
    return pixels.pixel(x, y)[3] > 64;
}

// How much of two pieces' drawings cover the same place on the screen, in square units.
float shared_area(const ClothPiece& a, const ClothPiece& b)
{
    const Rect ra = a.screen_bounds(), rb = b.screen_bounds();
    const float left = std::max(ra.x, rb.x), right = std::min(ra.x + ra.w, rb.x + rb.w);
    const float top = std::max(ra.y, rb.y), bottom = std::min(ra.y + ra.h, rb.y + rb.h);
    float area = 0;
    for (float y = top + .5f; y < bottom; y += 1)
        for (float x = left + .5f; x < right; x += 1)
            if (drawn_at(a, {x, y}) && drawn_at(b, {x, y})) area += 1;
    return area;
}

// 1 and 2 swap at every game; nothing stored starts at either; anything else is written back as read.
TEST_F(DressUp, ClothesTypeFlipsAtEveryGame)
{
    struct Case {
        Value stored;
        std::vector<Value> allowed;
    };
    for (const Case& c : {Case{{}, {1, 2}}, Case{1, {2}}, Case{2, {1}}, Case{5, {5}}, Case{1.5, {1.5}},
                          Case{"2", {"2"}}, Case{true, {true}}}) {
        SCOPED_TRACE(to_json(c.stored));
        app->services.preference.set("clothesType", c.stored);
        open(kDressUpScene);
        const Value saved = app->services.preference.get("clothesType");
        EXPECT_TRUE(std::ranges::find(c.allowed, saved) != c.allowed.end()) << to_json(saved);
        app->open("Scenes.landing", std::nullopt);
        app->engine.run_for(1000ms);
    }
}

TEST_F(DressUp, PonyScaleByShape)
{
    EXPECT_FLOAT_EQ(dressup::DressUp::pony_scale_for(1.3), .65f);
    EXPECT_FLOAT_EQ(dressup::DressUp::pony_scale_for(1.7), .65f);
    EXPECT_FLOAT_EQ(dressup::DressUp::pony_scale_for(1.8), .75f);
}

TEST_F(DressUp, DropIsTakenOnlyCloserThanItsThreshold)
{
    start();
    ClothPiece& piece = *offered()[1];
    const float limit = dressup::DressUp::threshold_for(piece.kind());
    const Vec2 home = piece.position();
    drop(piece, limit);
    EXPECT_FALSE(wearing(piece));
    EXPECT_EQ(piece.position(), home);
    EXPECT_FLOAT_EQ(piece.x_scale(), piece.wardrobe_scale());
    EXPECT_FLOAT_EQ(piece.rotation(), 0);
    EXPECT_FALSE(game().pony().shadow(piece.kind(), piece.variant()).visible());
    if (Picture* own = game().pony().defaultPart(piece.kind())) {
        EXPECT_TRUE(own->visible());
        EXPECT_FLOAT_EQ(own->alpha(), .5f);  // faded until a piece of its kind is worn
    }
    EXPECT_EQ(count_heard("wrong-placed"), 1u);

    drop(piece, limit - 1);
    EXPECT_TRUE(wearing(piece));
    if (Picture* own = game().pony().defaultPart(piece.kind())) {
        EXPECT_FALSE(own->visible());
    }
    EXPECT_TRUE(offered().empty());  // the turn's other pieces are put away
    EXPECT_EQ(count_heard("right-placed"), 1u);
}

TEST_F(DressUp, DropAwayFromThePonyOrByACancelledTouchIsRefused)
{
    start();
    ClothPiece& piece = *offered().front();
    drop(piece, 0, true);
    EXPECT_FALSE(wearing(piece));
    drop(piece, 2000);  // far off: no overlap with the pony at all
    EXPECT_FALSE(wearing(piece));
    drop(piece, 0);  // dragged again, it turns and scales again, and lands
    EXPECT_TRUE(wearing(piece));
    EXPECT_EQ(count_heard("wrong-placed"), 2u);
}

TEST_F(DressUp, NineKindsThenHopsCelebrationAndThreeStars)
{
    start();
    std::set<std::string> kinds;
    for (int turn = 0; turn < 9; ++turn) {
        ASSERT_EQ(offered().size(), 3u);
        kinds.insert(offered().front()->kind());
        for (std::size_t v = 0; v < 3; ++v) EXPECT_EQ(offered()[v]->variant(), static_cast<int>(v) + 1);
        if (turn < 8) dress_one();
    }
    EXPECT_EQ(kinds.size(), 9u);
    drop(*offered().front(), 0);
    EXPECT_EQ(game().phase(), DressPhase::hopping);
    EXPECT_EQ(app->overlays.live(), 0u);  // the celebration has not started yet

    // The stacking: tail behind the body, the hands over the body picture, a dress under the head.
    dressup::Pony& pony = game().pony();
    EXPECT_LT(pony.worn("tail")->index_in_parent(), pony.body().index_in_parent());
    EXPECT_GT(pony.hands().index_in_parent(), pony.bodyPicture().index_in_parent());
    EXPECT_LT(pony.worn("dress")->index_in_parent(), pony.head().index_in_parent());

    app->engine.run_for(2900ms + 100ms);  // hops and the wait
    ASSERT_EQ(game().phase(), DressPhase::celebrating);
    EXPECT_EQ(app->overlays.live(), 1u);  // the blocker: touches reach nothing
    app->engine.run_for(4300ms);
    EXPECT_EQ(game().phase(), DressPhase::celebrating);
    EXPECT_EQ(scene()->game_over(), nullptr);
    app->engine.run_for(200ms);  // 7.4 s after the ninth piece
    ASSERT_NE(scene()->game_over(), nullptr);
    EXPECT_EQ(scene()->game_over()->stars(), 3);
    EXPECT_TRUE(game().isPaused());
}

// Every piece comes to rest in its column, 0.8 of the width across (the wide balloon at 0.7), short of the
// right edge and clear of the other two, at every shape.
TEST_F(DressUp, EveryOfferRestsInItsColumnOnScreenAtEachShape)
{
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1280, 800}, std::pair{1280, 720},
                                        std::pair{1600, 720}, std::pair{2400, 1080}}) {
        SCOPED_TRACE(width);
        use_screen(width, height);
        start();
        const float W = app->services.layout.W;
        for (int turn = 0; turn < 9; ++turn) {
            app->engine.run_for(1000ms);  // the third piece has come to rest
            const std::vector<ClothPiece*> column = offered();
            for (std::size_t k = 0; k + 1 < column.size(); ++k)
                EXPECT_EQ(shared_area(*column[k], *column[k + 1]), 0) << column[k]->name;
            for (const ClothPiece* piece : column) {
                const bool wide = piece->kind() == "balloon" && piece->variant() == 2;
                EXPECT_FLOAT_EQ(piece->x(), (wide ? .7f : .8f) * W) << piece->name;
                const Rect box = piece->screen_bounds();
                EXPECT_LE(box.x + box.w, W) << piece->name;
            }
            if (turn < 8) dress_one();
        }
    }
}

TEST_F(DressUp, LeavingMidDragMidGameOrMidCelebrationLeavesNothing)
{
    const std::size_t fresh_nodes = app->engine.stage.node_count();
    for (const Ms leave_at : {0ms, 1000ms, 9000ms}) {
        start();
        if (leave_at == 9000ms) {
            for (int turn = 0; turn < 9; ++turn) dress_one();
            app->engine.run_for(3500ms);
            ASSERT_EQ(game().phase(), DressPhase::celebrating);
        } else if (leave_at == 1000ms) {
            app->engine.touch.press(offered().front()->screen_bounds().centre());
            app->engine.run_for(50ms);
            app->engine.touch.move({100, 100});
        }
        back();
        app->engine.run_for(700ms);
        back();  // home, from the pause dialog
        app->engine.run_for(6000ms);
        EXPECT_EQ(current(), "Scenes.landing");
        app->engine.touch.cancel();
        EXPECT_EQ(app->overlays.live(), 0u);
        EXPECT_EQ(app->engine.tweens.live(), 0u);
        EXPECT_EQ(app->engine.timers.live(), 0u);
        EXPECT_EQ(app->engine.stage.node_count(), fresh_nodes);
    }
}

TEST_F(DressUp, ReplayPressedTwiceOpensOneFreshGame)
{
    start();
    for (int turn = 0; turn < 9; ++turn) dress_one();
    app->engine.run_for(8000ms);
    games::CompletedDialog& done = *scene()->game_over();
    app->engine.run_for(3000ms);
    tap(*done.button(games::DialogSection::Replay));
    tap(*done.button(games::DialogSection::Replay));
    app->engine.run_for(6000ms);
    EXPECT_EQ(current(), kDressUpScene);
    EXPECT_EQ(app->director.currentScene, kDressUpScene);
    EXPECT_EQ(game().phase(), DressPhase::dressing);
}

}  // namespace
}  // namespace zr::testing
