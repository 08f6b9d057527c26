/*
 * Builds a home screen from four cards in a row, with a background, a title and a footer. create
 * places the cards first, since the title's position depends on where the row ends up. Each card's
 * button plays a sound, logs the choice and asks the director for that card's scene. A flag shared
 * through a pointer lets the first card's endless pulse start only once, however often the scene
 * is created.
 */
#include "Spare/Shell/Scenes/landing_games.hpp"

#include "Assets/theme_config.hpp"
#include "Classes/Background.hpp"
#include "Classes/Button.hpp"
#include "Classes/Text.hpp"
#include "Scenes/landing.hpp"
#include "platform/display/picture.hpp"
#include "platform/input/touch.hpp"

namespace zr::spare {
namespace {

constexpr float kCardPictureWidth = 109.2f, kCardPictureHeight = 183.75f;
constexpr std::size_t kFirstGame = 4;  // the first game pack's cards on the live home screen
// Added to the card's scale, not multiplied with it: at a global scale of 0.5 the card grows to
// 0.7.
constexpr float kPulse = 0.2f;
constexpr Ms kPulseHalf = 1000ms;

}  // namespace

void LandingGames::create(const std::any&)
{
    services_.analytics.logEvent("scene_enter", "Landing");
    view().add<Background>(services_, Background::Kind::menu);
    row_ = &view().add<Group>();
    row_->name = "cards";
    const float gs = services_.layout.globalScale;
    const float gap = card_gap(services_.layout.aspect);
    for (int i = 1; i <= 4; ++i) {
        // Cards 1 to 4 take entries 4 to 7 of kHomeCards, so that table needs at least eight.
        const HomeCard& home = kHomeCards[kFirstGame + static_cast<std::size_t>(i - 1)];
        Group& card = row_->add<Group>();
        card.name = home.scene;
        const std::string frame = "home-" + std::to_string(i);
        SheetButton& button = card.add<SheetButton>(services_, SheetButtonOptions{.off = frame, .on = frame});
        const float w = button.width(), h = button.height();
        // Puts the card's origin at the middle of its button, so the pulse grows the card evenly
        // around its centre.
        button.set_position(-w / 2, -h / 2);
        // The step between cards is scaled, but the half width and margin are not. With w 100,
        // scale 0.5 and gap 20 the step is 60, and the centres lie at 60, 120, 180 and 240.
        card.set_position((w * gs + gap * gs) * static_cast<float>(i - 1) + w / 2 + 10, h / 2 + 20);
        card.set_scale(gs);
        Picture& picture = card.add<Picture>(services_.pictures.picture(home.picture), kCardPictureWidth,
                                             kCardPictureHeight);
        picture.set_anchor(0.5f, 0.5f);
        // The picture is added after the button, so it has to be sent behind it for the frame to
        // stay on top.
        picture.to_back();
        const std::string scene = home.scene;
        button.set_touch([this, scene](const TouchEvent& e) {
            // Only the end of a touch selects the game; the handler returns true for the other
            // phases as well.
            if (e.phase == Phase::ended) {
                services_.sound_controls.play_effect("button");
                services_.analytics.logEvent("main_menu_selection", scene);
                services_.director.animateBottomTo(scene);
            }
            return true;
        });
        cards_[static_cast<std::size_t>(i - 1)] = &card;
    }
    // The row's origin, not its outline, goes where the measured size centres it.
    row_->set_position((services_.layout.W - row_->width()) / 2, (services_.layout.H - row_->height()) / 2);
    // Tests the shared value, not the pointer, so pulsed_ must not be null. The loop above has to
    // run first, as it fills cards_[0].
    if (!*pulsed_) {
        *pulsed_ = true;
        pulse(*cards_[0]);
    }
    add_title();
    add_home_footer(services_, view());
}

// Grows the card for one second, shrinks it back for another, then calls itself, so the pulse has
// no end of its own. The callbacks hold the scene and the card by plain pointer and reference, so
// both must be alive whenever a tween completes.
void LandingGames::pulse(Group& card)
{
    const float gs = services_.layout.globalScale;
    auto& tweens = services_.engine.tweens;
    tweens.to(card, {.x_scale = gs + kPulse, .y_scale = gs + kPulse},
              {.time = kPulseHalf, .ease = Ease::out_back, .on_complete = [this, &card, gs] {
                   services_.engine.tweens.to(card, {.x_scale = gs, .y_scale = gs},
                                              {.time = kPulseHalf,
                                               .ease = Ease::out_expo,
                                               .on_complete = [this, &card] { pulse(card); }});
               }});
}

void LandingGames::add_title()
{
    const std::string& language = services_.settings.language;
    const bool english = language == "English" || language == "English(UK)";
    const Titles titles(services_.resources);
    StyledText& title =
        view().add<StyledText>(services_, titles.title(language),
                               TextStyleOptions{.font = english ? "DoctorSoosBold.ttf" : "Roboto-Bold.ttf",
                                                .size = english ? 60.0f : 50.0f,
                                                .color = std::string("fe0030"),
                                                .anchor = Vec2{0.5f, 1.0f}});
    title.name = "title";
    const float widest = 0.8f * services_.layout.W;
    // Only shrinks, never enlarges: on a width of 400 the limit is 320, and a title 500 wide is
    // scaled by 0.64. This must come before the placement, which uses the scaled height to centre
    // the title between the top and the row: with the row at 200 and a height of 60, its bottom
    // edge goes to 130 and its middle to 100.
    if (title.width() > widest) title.set_scale(widest / title.width());
    // Centred on the nominal content width, as the live home screen's title is.
    title.set_position(services_.layout.nominal_width / 2,
                       row_->y() / 2 + title.height() * title.y_scale() / 2);
}

void LandingGames::enter(const std::any&)
{
    services_.engine.scenes.discard_hidden();
    // A home screen: the back key leaves the app from here.
    services_.backbutton.reset();
}

}  // namespace zr::spare
