/*
 * Drives the puzzle board by touch: the intro, dragging, snapping, the way back, completion, the
 * redraw on resume, the layout on several screens and the animated pictures. The order is start(),
 * then play() with a picture's id, then past_intro(), because pieces stay fixed while the solution
 * shows. The difficulty is set between start() and play(), before the board is built. heard()
 * hands out the sounds since its last call, so a bare call clears the log before a check.
 */
#include "Classes/Animal.hpp"
#include "puzzle_world.hpp"

#include <algorithm>
#include <chrono>
#include <ctime>

using namespace zr;
using namespace std::chrono_literals;

namespace {

bool contains(const std::vector<std::string>& files, const std::string& part)
{
    return std::any_of(files.begin(), files.end(),
                       [&](const std::string& f) { return f.find(part) != f.npos; });
}

using BoardTest = PuzzleWorld;

// Processor time of the calling thread, so time spent waiting or given to other processes is not
// in it. Only the difference between two calls has a meaning.
std::chrono::nanoseconds thread_time()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

TEST_F(BoardTest, NothingMovesDuringTheIntroThenPiecesFlyToWhereTheyWait)
{
    start();
    Puzzle& board = *play("01").board();
    ASSERT_EQ(board.pieces().size(), 7u);
    PuzzlePiece& first = *board.pieces().front();
    EXPECT_TRUE(board.solution()->visible());
    // end_x and end_y are the piece's place in the finished picture, where it lies during the
    // intro; start_x and start_y are where it waits afterwards.
    drag_by(board, first, 300, 0);
    EXPECT_EQ(first.x(), first.end_x) << "a piece is fixed while the picture shows";
    past_intro();
    EXPECT_FALSE(board.solution()->visible());
    EXPECT_EQ(board.phase(), BoardPhase::play);
    for (const PuzzlePiece* p : board.pieces()) EXPECT_EQ(p->position(), (Vec2{p->start_x, p->start_y}));
    EXPECT_TRUE(contains(heard(), "elements-break"));
}

TEST_F(BoardTest, APieceSnapsWithinFortyUnitsWhileTheFingerIsDown)
{
    start();
    Puzzle& board = *play("01").board();
    past_intro();
    PuzzlePiece& piece = *board.pieces()[1];
    struct Case {
        float off;
        bool snaps;
    };
    // The offset goes on both axes: 39 and 39 snap although that is some 55 units in a straight
    // line, while 40 and 40 do not. The miss comes first, because a placed piece would end the
    // test of the other case.
    for (const Case c : {Case{40, false}, Case{39, true}}) {
        const Vec2 from = piece.screen_bounds().centre();
        const float k = board.layer().x_scale();
        app->engine.touch.press(from);
        // These distances are in the board's units, and a touch is in the screen's, hence the
        // factor k: at a scale of 0.5, 100 units on the board are 50 for the finger.
        const float dx = piece.end_x + c.off - piece.x(), dy = piece.end_y + c.off - piece.y();
        app->engine.touch.move({from.x + dx * k, from.y + dy * k});
        app->engine.step();
        // Checked before the release, since the snap must not wait for the finger to lift.
        EXPECT_EQ(piece.placed, c.snaps) << c.off;
        if (c.snaps) {
            EXPECT_EQ(piece.position(), (Vec2{piece.end_x, piece.end_y}));
        }
        app->engine.touch.release({from.x + dx * k, from.y + dy * k});
        // Gives the missed piece time to fly back, so that the next round finds it at rest when it
        // takes the centre.
        app->engine.run_for(1000ms);
    }
    EXPECT_EQ(board.remaining(), 6);
    EXPECT_TRUE(contains(heard(), "wood-click"));
}

TEST_F(BoardTest, ReleasesNearTheStartReturnSilentlyOnTheEasyBoardOnly)
{
    struct Case {
        std::string difficulty;
        bool springs;
    };
    // After a release 10 units off the start, the easy board has the piece back at once and
    // without a sound. The hard board plays the wrong sound and lets it travel, so right after the
    // release it is not there yet.
    for (const Case& c : {Case{"easy", false}, Case{"hard", true}}) {
        start();
        app->settings.dificulty = c.difficulty;
        Puzzle& board = *play("04").board();
        past_intro();
        heard();
        PuzzlePiece& piece = *board.pieces()[0];
        drag_by(board, piece, 10, 10);
        EXPECT_EQ(contains(heard(), "wrong"), c.springs) << c.difficulty;
        EXPECT_EQ(piece.position() == (Vec2{piece.start_x, piece.start_y}), !c.springs) << c.difficulty;
        app->engine.run_for(800ms);
        EXPECT_EQ(piece.position(), (Vec2{piece.start_x, piece.start_y})) << c.difficulty;
    }
}

TEST_F(BoardTest, ATapOnAPieceChangesNothingAndACancelledDragSpringsBack)
{
    start();
    Puzzle& board = *play("01").board();
    past_intro();
    heard();
    PuzzlePiece& piece = *board.pieces()[2];
    // A drag of no distance is a tap: press and release in one place must not count as a wrong
    // move.
    drag_by(board, piece, 0, 0);
    EXPECT_TRUE(heard().empty());
    drag_by(board, piece, 300, 0, true);
    EXPECT_TRUE(contains(heard(), "wrong"));
    // The cancelled drag must clear the piece's own state as well as the touch focus, or the piece
    // would go on as if it were held.
    EXPECT_FALSE(piece.hasBegan);
    EXPECT_EQ(app->engine.touch.focus(), nullptr) << "the lost finger released the piece";
    app->engine.run_for(800ms);
    EXPECT_EQ(piece.position(), (Vec2{piece.start_x, piece.start_y}));
}

TEST_F(BoardTest, TheLastSnapCompletesOnceAndTheHardBoardIsOneColour)
{
    start();
    app->settings.dificulty = "hard";
    PuzzlePlay& scene = play("26");
    Puzzle& board = *scene.board();
    EXPECT_EQ(board.form(), BoardForm::hard);
    EXPECT_EQ(board.pieces().size(), 5u);
    for (const PuzzlePiece* p : board.pieces()) {
        EXPECT_TRUE(p->visible()) << "the hard board shows its forms assembled";
        EXPECT_EQ(p->image->tint().r, board.colour().r);
        EXPECT_EQ(p->image->tint().b, board.colour().b);
        // Grain and edge light lie untinted over the form, so that they show on the darkest colours too.
        ASSERT_EQ(p->image->children().size(), 1u);
        const auto* light = dynamic_cast<const Picture*>(p->image->children().front().get());
        ASSERT_NE(light, nullptr);
        // Three channels of 1 each: the light is drawn in its own colours, whereas the form below
        // it carries the board's.
        EXPECT_EQ(light->tint().r + light->tint().g + light->tint().b, 3);
        EXPECT_TRUE(light->picture()->name().ends_with(p->name + "-wood-light.png"));
        EXPECT_EQ(light->width(), p->image->width());
    }
    int completions = 0;
    // Connected before the first piece is placed, so a signal that comes twice or too early would
    // show in the count.
    board.onPuzzleComplete.connect(board, [&] { ++completions; });
    past_intro();
    solve(board);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(board.phase(), BoardPhase::complete);
}

TEST_F(BoardTest, ComingToTheAppRedrawsTheHardFormsInPlaceUntilTheBoardIsDone)
{
    start();
    app->settings.dificulty = "hard";
    Puzzle& board = *play("26").board();
    past_intro();
    PuzzlePiece& first = *board.pieces().front();
    // The picture is remembered by its address: a redraw puts a new object in its place, while the
    // piece itself stays the same and keeps its position.
    const Picture* before = first.image;
    const Vec2 at{first.x(), first.y()};
    app->engine.keys.system(SystemEvent::suspend);
    app->engine.keys.system(SystemEvent::resume);
    app->engine.step();
    EXPECT_NE(first.image, before) << "a fresh form";
    EXPECT_EQ(first.image->parent(), &first);
    // Being a child of the piece is not enough: put anywhere else among the children, the new form
    // could end up under its shadow.
    EXPECT_EQ(first.image->index_in_parent(), first.shadow->index_in_parent() + 1) << "above its shadow";
    EXPECT_EQ(first.image->tint().g, board.colour().g);
    EXPECT_EQ(first.image->children().size(), 1u) << "with its light";
    EXPECT_EQ(first.x(), at.x);
    EXPECT_EQ(first.y(), at.y);
    solve(board);
    const Picture* done = first.image;
    // The same resume that redrew the form above must now leave it alone, since every piece is
    // placed.
    app->engine.keys.system(SystemEvent::resume);
    EXPECT_EQ(first.image, done) << "a finished board keeps what it shows";
}

TEST_F(BoardTest, TheBoardFillsTheScreensHeightAndIsCentredAcross)
{
    for (auto [w, h] : {std::pair{1024, 768}, std::pair{1280, 720}, std::pair{1600, 720}}) {
        start(w, h);
        // The processor time this thread spends, best of five entries each building the scene afresh, so
        // that other work on a busy machine does not count.
        auto best = std::chrono::nanoseconds::max();
        for (int round = 0; round < 5; ++round) {
            // Going back to the menu makes the next jump an entry into the puzzle scene, not a
            // call made while already in it.
            app->director.jumpToScene(kPuzzleMenu);
            app->engine.run_for(100ms);
            const auto begun = thread_time();
            app->director.jumpToScene(kPuzzlePlay,
                                      SceneParams{.selected_object = "12", .selected_object_index = 1});
            // Only the jump itself is timed; the frames that follow are run outside the measure.
            best = std::min(best, thread_time() - begun);
            app->engine.run_for(100ms);
        }
#if !defined(__SANITIZE_ADDRESS__)  // the sanitizers' checks slow every decode several times over
        // About 95 ms on a quiet machine; the bound leaves room for a shared one.
        EXPECT_LT(best, 150ms) << "building the scene";
#endif
        // The cast to a reference throws if another scene is current, so a failed jump does not go
        // on with a wrong object.
        Puzzle& board = *dynamic_cast<PuzzlePlay&>(*app->engine.scenes.current_scene()).board();
        const Rect extent = board.layer().screen_bounds();
        EXPECT_NEAR(extent.h, app->services.layout.H, 0.5f);
        EXPECT_NEAR(extent.x + extent.w / 2, app->services.layout.W / 2, 0.5f);
        past_intro();
        // Every waiting piece is on the screen, whole.
        for (const PuzzlePiece* p : board.pieces()) {
            // The form's own picture is measured and not the whole piece, so its shadow does not
            // count.
            const Rect r = p->image->screen_bounds();
            EXPECT_GE(r.x, -0.5f);
            EXPECT_GE(r.y, -0.5f);
            EXPECT_LE(r.x + r.w, app->services.layout.W + 0.5f);
            EXPECT_LE(r.y + r.h, app->services.layout.H + 0.5f) << w << "x" << h << " piece " << p->name;
        }
    }
}

}  // namespace

namespace {

TEST_F(BoardTest, PicturesWithASkeletonMoveInPlaceOfTheStillPicture)
{
    start();
    // Pictures 05 and 19 have a skeleton; 12 has none and shows that the still picture is kept
    // there.
    for (const std::string id : {"05", "19", "12"}) {
        Puzzle& board = *play(id).board();
        auto* animal = dynamic_cast<Animal*>(board.solution()->children().front().get());
        EXPECT_EQ(animal != nullptr, id != "12") << id;
        if (!animal) continue;
        const PieceEntry& entry = *piece_table(app->resources, id)->find("Solution");
        // The skeleton covers the still picture's rectangle, wherever the theme's offset puts its box.
        const Rect drawn = animal->skeleton()->screen_bounds();
        // The table gives the rectangle in board units. Its corner goes through on_screen and its
        // size through k, so that both can be held against the skeleton's screen bounds. The right
        // and bottom edges may differ by 1 % of the size: 2 units for a picture 200 wide on the
        // screen.
        const Vec2 corner = on_screen(board, entry.x, entry.y);
        const float k = board.layer().x_scale();
        EXPECT_NEAR(drawn.x + drawn.w, corner.x + entry.w * k, 0.01f * entry.w * k) << id;
        EXPECT_NEAR(drawn.y + drawn.h, corner.y + entry.h * k, 0.01f * entry.h * k) << id;
        // The wait lets the intro pass before the name is asked for; 600 ms later the animation
        // must still be running.
        app->engine.run_for(3000ms);
        board.say_my_name();
        app->engine.run_for(600ms);
        EXPECT_TRUE(animal->isAnimationActive()) << id;
    }
}

}  // namespace
