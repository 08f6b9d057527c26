// The game frame, played on the feeding scene: the back key and button, both dialogs and their routes, and
// what is left after leaving.
#include "game_world.hpp"

#include "Classes/Button.hpp"
#include "Classes/Fx/cartoon_fx.hpp"
#include "Classes/Games/cartoon_fx.hpp"

namespace zr::testing {
namespace {

using games::DialogSection;
using Frame = GameWorld;

// The pixel of a sheet picture under a point of the screen, or nothing where the point lies off it.
const std::uint8_t* pixel_under(const Picture& picture, Vec2 content)
{
    const zr::Frame* frame = picture.sheet()->frame(picture.frame());
    const Image& pixels = picture.sheet()->picture->pixels();
    const float twin = picture.sheet()->picture->twin_scale();
    const Vec2 local = picture.to_local(content);
    const Rect box = picture.local_bounds();
    const float u = (local.x - box.x) * frame->rect.w / box.w, v = (local.y - box.y) * frame->rect.h / box.h;
    if (u < 0 || v < 0 || u >= frame->rect.w || v >= frame->rect.h) return nullptr;
    return pixels.pixel(static_cast<int>((frame->rect.x + u) * twin),
                        static_cast<int>((frame->rect.y + v) * twin));
}

void collect(const Node& node, const std::string& name, std::vector<const Picture*>& found)
{
    if (const auto* p = dynamic_cast<const Picture*>(&node); p && node.name == name) found.push_back(p);
    for (const auto& child : node.children()) collect(*child, name, found);
}

bool opaque(const std::uint8_t* p)
{
    return p && p[3] > 250;
}

// Where a star's pixel falls inside the card's coloured line: the line is met on the way from it to the
// nearer side of the panel.
bool inside_the_line(const Picture& panel, Vec2 content)
{
    const Rect edges = panel.screen_bounds();
    const float step = content.x < edges.centre().x ? -0.5f : 0.5f;
    for (Vec2 p = content; p.x > edges.x && p.x < edges.x + edges.w; p.x += step) {
        const std::uint8_t* under = pixel_under(panel, p);
        if (opaque(under) && under[0] < 0xD0) return true;  // lilac, where face and rim are near white
    }
    return false;
}

TEST_F(Frame, BackKeyPausesThenGoesHome)
{
    open();
    ASSERT_NE(scene(), nullptr);
    back();
    ASSERT_NE(scene()->pause_dialog(), nullptr);
    EXPECT_TRUE(feeding_game()->isPaused());
    EXPECT_EQ(app->backbutton.size(), 1u);

    back();  // within the back key's rest: swallowed
    EXPECT_EQ(current(), kFeedingScene);
    app->engine.run_for(600ms);
    back();
    app->engine.run_for(600ms);
    EXPECT_EQ(current(), "Scenes.landing");
}

// Bursts come and go all through a game; each one after the last had gone would read and decode an
// effects sheet afresh in the middle of play.
TEST_F(Frame, TheEffectsSheetsAreHeldForTheStayOnly)
{
    open();
    const std::weak_ptr<const Sheet> held = app->pictures.sheet(games::kGamesEffectsSheet);
    const std::weak_ptr<const Sheet> stars = app->pictures.sheet(fx::kEffectsSheet);
    app->engine.run_for(3000ms);
    EXPECT_FALSE(held.expired());
    EXPECT_FALSE(stars.expired());
    back();
    app->engine.run_for(600ms);
    back();
    app->engine.run_for(1500ms);
    ASSERT_EQ(current(), "Scenes.landing");
    EXPECT_TRUE(held.expired()) << "it goes with the scene";
    EXPECT_TRUE(stars.expired());
}

TEST_F(Frame, BackButtonOpensOnePauseAndResumeContinues)
{
    open();
    tap(*scene()->back_button());
    games::PauseDialog* pause = scene()->pause_dialog();
    ASSERT_NE(pause, nullptr);
    tap(*scene()->back_button());  // under the backdrop: nothing reaches it
    EXPECT_EQ(scene()->pause_dialog(), pause);

    choose(*pause, DialogSection::Resume);
    EXPECT_EQ(scene()->pause_dialog(), nullptr);
    EXPECT_FALSE(feeding_game()->isPaused());
    app->engine.run_for(100ms);
    EXPECT_EQ(current(), kFeedingScene);
}

TEST_F(Frame, CompletionDialogShowsTheScoreAndPausesOverIt)
{
    open();
    app->engine.run_for(66000ms);
    games::CompletedDialog* done = scene()->game_over();
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->stars(), 1);  // no right press
    const Picture* home = done->button(DialogSection::Home);
    EXPECT_EQ(home->alpha(), 0) << "Home rises only 2200 ms after the dialog comes";

    back();
    ASSERT_NE(scene()->pause_dialog(), nullptr);
    choose(*scene()->pause_dialog(), DialogSection::Resume);
    EXPECT_EQ(scene()->pause_dialog(), nullptr);
    EXPECT_EQ(scene()->game_over(), done);
    app->engine.run_for(600ms);
    back();
    back();
    app->engine.run_for(1200ms);
    EXPECT_EQ(current(), kFeedingScene) << "the second press fell in the back key's rest";
}

// Every button rests on its panel, none hanging below it, and the earned stars stand within the card's line.
TEST_F(Frame, DialogsKeepTheirButtonsAndStarsOnThePanel)
{
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{2400, 1080}}) {
        SCOPED_TRACE(width);
        use_screen(width, height);
        open();
        auto& done = scene()->view().add<games::CompletedDialog>(app->services, 3);
        done.show();
        back();
        games::PauseDialog& pause = *scene()->pause_dialog();
        app->engine.run_for(3000ms);

        for (games::GameDialog* dialog : std::initializer_list<games::GameDialog*>{&done, &pause}) {
            const auto* panel = dynamic_cast<const Picture*>(dialog->panel().children().front().get());
            ASSERT_NE(panel, nullptr);
            for (const DialogSection section :
                 {DialogSection::Home, DialogSection::Replay, DialogSection::Resume}) {
                const Picture* button = dialog->button(section);
                if (!button) continue;
                const Rect b = button->screen_bounds();
                for (const Vec2 p :
                     {Vec2{b.x + b.w * 0.15f, b.centre().y}, Vec2{b.x + b.w * 0.85f, b.centre().y},
                      Vec2{b.centre().x, b.y + b.h * 0.9f}})
                    EXPECT_TRUE(opaque(pixel_under(*panel, p))) << static_cast<int>(section);
            }
        }
        const auto* card = dynamic_cast<const Picture*>(done.panel().children().front().get());
        int star_pixels = 0;
        std::vector<const Picture*> stars;
        collect(done, "star-full", stars);
        for (const Picture* slot : stars) {
            const Picture& star = *slot;
            if (star.blend() == Blend::add) continue;  // the glow, faded out by now
            const Rect box = star.local_bounds();
            for (float y = box.y; y < box.y + box.h; y += 1)
                for (float x = box.x; x < box.x + box.w; x += 1) {
                    const Vec2 p = star.to_content({x + 0.5f, y + 0.5f});
                    if (!opaque(pixel_under(star, p))) continue;
                    ++star_pixels;
                    ASSERT_TRUE(inside_the_line(*card, p)) << x << "," << y;
                }
        }
        EXPECT_GT(star_pixels, 3 * 2000);
    }
}

// The buttons rise one after another once the dialog has faded in, and the earned star fills on its own
// beat; each row is the time after the dialog came and what shows by then.
TEST_F(Frame, DialogsBringTheirPartsInOneAfterAnother)
{
    struct Step {
        int ms;
        bool home, replay, resume, star;
    };
    open();
    Ms shown = app->engine.now();
    back();  // the key's release opens the dialog at once
    games::PauseDialog& pause = *scene()->pause_dialog();
    for (const Step s :
         {Step{360, false, false, false}, Step{420, true, false, false}, Step{530, true, false, false},
          Step{570, true, true, false}, Step{680, true, true, false}, Step{720, true, true, true}}) {
        app->engine.run_for(shown + Ms(s.ms) - app->engine.now());
        SCOPED_TRACE(s.ms);
        EXPECT_EQ(pause.button(DialogSection::Home)->alpha() > 0, s.home);
        EXPECT_EQ(pause.button(DialogSection::Replay)->alpha() > 0, s.replay);
        EXPECT_EQ(pause.button(DialogSection::Resume)->alpha() > 0, s.resume);
    }
    choose(pause, DialogSection::Resume);

    // The minute runs out with no food eaten; the dialog is found in the frame it comes.
    while (!scene()->game_over()) app->engine.run_for(1ms);
    shown = app->engine.now();
    games::CompletedDialog& done = *scene()->game_over();
    ASSERT_EQ(done.stars(), 1);
    for (const Step s : {Step{980, false, false, false, false}, Step{1180, false, false, false, false},
                         Step{1220, false, false, false, true}, Step{2180, false, false, false, true},
                         Step{2220, true, false, false, true}, Step{2380, true, false, false, true},
                         Step{2420, true, true, false, true}}) {
        app->engine.run_for(shown + Ms(s.ms) - app->engine.now());
        SCOPED_TRACE(s.ms);
        EXPECT_EQ(done.button(DialogSection::Home)->alpha() > 0, s.home);
        EXPECT_EQ(done.button(DialogSection::Replay)->alpha() > 0, s.replay);
        EXPECT_EQ(done.slots()[0].full->alpha() > 0, s.star);
        EXPECT_EQ(done.slots()[1].full->alpha(), 0) << "one star earned";
    }
    EXPECT_FLOAT_EQ(done.alpha(), 1);
}

// The slots stand one upright slot's width and 25 apart, the leaning ones as the upright one; the row's
// shift to the right puts the middle star on the panel's middle.
TEST_F(Frame, CompletionStarsStandEvenlyAboutThePanelsMiddle)
{
    // The upright slot: the full star's pixels span 81, the empty star's 2 to 83 of its 85-wide source.
    constexpr float kUprightSlot = 83, kGap = 25;
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1280, 720}, std::pair{1600, 720}}) {
        SCOPED_TRACE(width);
        use_screen(width, height);
        open();
        auto& done = scene()->view().add<games::CompletedDialog>(app->services, 0);
        done.show();
        app->engine.run_for(3000ms);
        std::vector<const Picture*> empty;
        collect(done, "star-empty", empty);
        ASSERT_EQ(empty.size(), 3u);
        const float first = empty[0]->screen_bounds().centre().x;
        for (std::size_t i = 0; i < empty.size(); ++i)
            EXPECT_NEAR(empty[i]->screen_bounds().centre().x - first,
                        static_cast<float>(i) * (kUprightSlot + kGap), 0.01f)
                << "slot " << i + 1;
        const Rect card = done.background()->screen_bounds();
        EXPECT_NEAR(empty[1]->screen_bounds().centre().x, card.centre().x, 1.0f);
    }
}

// Each scene's own picture lies under its game over the whole screen, from the top-left corner.
TEST_F(Frame, SceneBackgroundsCoverTheScreenUnderTheGame)
{
    struct Case {
        const char* scene;
        const char* picture;
    };
    for (const Case c :
         {Case{"Scenes.Games.Pack2.scene-Pancakes", "Assets/Images/Games/Clouds/clouds-bg.jpg"},
          Case{"Scenes.Games.Pack2.scene-JumpUp", "Assets/Images/Games/Clouds/clouds-bg.jpg"},
          Case{"Scenes.Games.Pack2.scene-DressUp", "Assets/Images/Games/dressup/DressUpBg.png"},
          Case{"Scenes.Games.Pack2.scene-Music", "Assets/Images/Games/Music/MusicBg.png"},
          Case{"Scenes.Games.Pack2.--scene-Target", "Assets/Images/Games/Clouds/clouds-bg.jpg"},
          Case{"Scenes.Games.Pack2.--scene-RunUp", "Assets/Images/Games/Clouds/clouds-bg.jpg"}}) {
        SCOPED_TRACE(c.scene);
        open(c.scene);
        ASSERT_NE(scene(), nullptr);
        const auto* under = dynamic_cast<const Picture*>(scene()->view().children().front().get());
        ASSERT_NE(under, nullptr);
        ASSERT_NE(under->picture(), nullptr);
        EXPECT_EQ(under->picture()->name(), c.picture);
        const Rect box = under->screen_bounds();
        EXPECT_FLOAT_EQ(box.x, 0);
        EXPECT_FLOAT_EQ(box.y, 0);
        EXPECT_FLOAT_EQ(box.w, app->services.layout.W);
        EXPECT_FLOAT_EQ(box.h, app->services.layout.H);
    }
}

TEST_F(Frame, ReplayBuildsAFreshGame)
{
    open();
    const Watch first = scene()->game()->watch();
    back();
    choose(*scene()->pause_dialog(), DialogSection::Replay);
    app->engine.run_for(1500ms);
    EXPECT_EQ(current(), kFeedingScene);
    ASSERT_NE(scene(), nullptr);
    EXPECT_FALSE(first.alive());
    EXPECT_EQ(scene()->pause_dialog(), nullptr);
    EXPECT_FALSE(feeding_game()->isPaused());
}

TEST_F(Frame, SecondChoiceDuringTheChangeDoesNothing)
{
    open();
    back();
    games::PauseDialog& pause = *scene()->pause_dialog();
    app->engine.run_for(3000ms);
    tap(*pause.button(DialogSection::Home));
    back();  // between the scene's exit and the next enter
    app->engine.run_for(1500ms);
    EXPECT_EQ(current(), "Scenes.landing");
    EXPECT_EQ(app->director.currentScene, "Scenes.landing");
}

TEST_F(Frame, LeavingDuringTheFinaleLeavesNothing)
{
    const std::size_t fresh_nodes = app->engine.stage.node_count();
    open();
    app->engine.run_for(62000ms);  // the time is up; the end event waits 4500 ms
    ASSERT_EQ(feeding_game()->phase(), feeding::FeedingPhase::time_up);
    back();
    back();
    app->engine.run_for(600ms);
    back();
    app->engine.run_for(6000ms);
    EXPECT_EQ(current(), "Scenes.landing");
    EXPECT_EQ(app->overlays.live(), 0u);
    EXPECT_EQ(app->engine.tweens.live(), 0u);
    EXPECT_EQ(app->engine.stage.node_count(), fresh_nodes);
}

}  // namespace
}  // namespace zr::testing
