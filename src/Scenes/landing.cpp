/*
 * Builds the home screen from a fixed card table: cards are grouped into pages, the pages go to a
 * slider, and background, title and footer stand around it. A tap on a card stores its scene in
 * the settings and moves there; the next create looks that scene up to open on the same page. A
 * card's index in the table alone decides its page, column and frame.
 */
#include "Scenes/landing.hpp"

#include "Assets/product.hpp"
#include "Assets/theme_config.hpp"
#include "Classes/Background.hpp"
#include "Classes/Button.hpp"
#include "Classes/Footer.hpp"
#include "Classes/Slider.hpp"
#include "Classes/Text.hpp"
#include "platform/display/picture.hpp"
#include "platform/input/touch.hpp"

#include <cmath>

namespace zr {

// Order matters: index 9 lands on page 3 (9 / 4 + 1), in column 1 (9 % 4), with frame home-2.
// Moving an entry moves its card, and a different number of cards needs the array size changed
// both here and in the header.
const std::array<HomeCard, 16> kHomeCards{{
    {"Scenes.Puzzle.main-menu", "Assets/Ziroza/Interface/home-1.png"},
    {"Scenes.Jigsaw.main-menu", "Assets/Ziroza/Interface/home-2.png"},
    {"Scenes.Shadow.main-menu", "Assets/Ziroza/Interface/home-3.png"},
    {"Scenes.Memory.memory", "Assets/Ziroza/Interface/home-4.png"},
    {"Scenes.Games.scene-feeding", "Assets/Ziroza/Games/card-feed.png"},
    {"Scenes.Games.scene-running", "Assets/Ziroza/Games/card-race.png"},
    {"Scenes.Games.scene-jumping", "Assets/Ziroza/Games/card-jump.png"},
    {"Scenes.Games.scene-cleaning", "Assets/Ziroza/Games/card-wash.png"},
    {"Scenes.Games.Pack2.scene-Clouds", "Assets/Images/GameCards/Clouds.png"},
    {"Scenes.Games.Pack2.scene-Dragon", "Assets/Images/GameCards/Dragon.png"},
    {"Scenes.Games.Pack2.scene-DressUp", "Assets/Images/GameCards/DressUp.png"},
    {"Scenes.Games.Pack2.scene-JumpUp", "Assets/Images/GameCards/JumpUp.png"},
    {"Scenes.Games.Pack2.scene-Music", "Assets/Images/GameCards/Music.png"},
    {"Scenes.Games.Pack2.scene-Pancakes", "Assets/Images/GameCards/Pancakes.png"},
    {"Scenes.Games.Pack2.scene-Color", "Assets/Images/GameCards/Color.png"},
    {"Scenes.Games.Pack2.scene-Bubbles", "Assets/Images/GameCards/Bubbles.png"},
}};

namespace {

constexpr float kCardPictureWidth = 109.2f, kCardPictureHeight = 183.75f;
constexpr int kCardsPerPage = 4;

}  // namespace

void Landing::create(const std::any&)
{
    services_.analytics.logEvent("scene_enter", "Landing");
    // Added first, so that it lies behind everything that follows.
    view().add<Background>(services_, Background::Kind::menu);

    // Pages count from 1. With no stored scene, or one that matches no card, the first page stays
    // chosen.
    int start_page = 1;
    for (std::size_t i = 0; i < kHomeCards.size(); ++i) {
        if (services_.settings._G_LAST_SCENE == std::optional<std::string>(kHomeCards[i].scene)) {
            start_page = static_cast<int>(i) / kCardsPerPage + 1;
        }
    }
    const float gap = services_.layout.aspect == "wi" ? 20 : 5;
    SliderOptions options{.slideTime = 500ms,
                          .sensitivity = 40,
                          .pagination_padding = 10,
                          .pagination_top_padding = 20,
                          .slideTopPadding = 10,
                          .nextAndPrevRepos = true,
                          .nextX = services_.layout.W - 10,
                          .nextY = services_.layout.H / 2,
                          .prevX = 10,
                          .prevY = services_.layout.H / 2};
    for (std::size_t i = 0; i < kHomeCards.size(); ++i) {
        // Index 0 starts a page before back() is first read, so images is never empty there.
        if (i % kCardsPerPage == 0) options.images.push_back(std::make_unique<Group>());
        add_card(*options.images.back(), i, gap);
    }
    slider_ = &view().add<Slider>(services_, std::move(options));
    // The jump needs the finished slider. Its time of zero makes the screen start on the page
    // rather than slide to it.
    slider_->jumpToSlide(start_page, 0ms);
    add_title();
    add_home_footer(services_, view());
}

void Landing::add_card(Group& page, std::size_t index, float gap)
{
    const HomeCard& card = kHomeCards[index];
    Group& group = page.add<Group>();
    group.name = card.scene;
    const std::string frame = "home-" + std::to_string(index % kCardsPerPage + 1);
    // The picture goes behind the frame; the frame's centre is the card's origin.
    Picture& picture =
        group.add<Picture>(services_.pictures.picture(card.picture), kCardPictureWidth, kCardPictureHeight);
    picture.set_anchor(0.5f, 0.5f);
    SheetButton& button = group.add<SheetButton>(services_, SheetButtonOptions{.off = frame, .on = frame});
    const float w = button.width(), h = button.height();
    // Moves the button's middle onto the group's origin, where the picture is centred too.
    button.set_position(-w / 2, -h / 2);
    const float gs = services_.layout.globalScale;
    const float column = static_cast<float>(index % kCardsPerPage);
    // Columns stand one scaled button and one scaled gap apart. With w 100, gap 5 and scale 1
    // their centres lie at 60, 165, 270 and 375.
    group.set_position((w * gs + gap * gs) * column + w / 2 + 10, h / 2 + 20);
    group.set_scale(gs);

    // Shared, so that copies of the callback see the same flag. A release opens nothing until a
    // press has begun on this card.
    auto touched = std::make_shared<bool>(false);
    const std::string scene = card.scene;
    button.set_touch([this, touched, scene](const TouchEvent& e) {
        if (e.phase == Phase::began) *touched = true;
        // Only sideways travel counts, because a swipe belongs to the slider: a release 29 away
        // from the start opens the card, one 30 away does not.
        if (e.phase == Phase::ended && *touched && std::abs(e.start.x - e.position.x) < kCardTravel) {
            services_.sound_controls.play_effect("button");
            services_.analytics.logEvent("main_menu_selection", scene);
            // This is the value create compares with the table to pick the start page.
            services_.settings._G_LAST_SCENE = scene;
            services_.director.animateBottomTo(scene);
        }
        return false;  // the slider beneath also sees the touch, and pages on a swipe
    });
}

void Landing::add_title()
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
    // A long title is shrunk to four fifths of the screen width and a short one is never enlarged:
    // at W 500 the limit is 400, so a title 500 wide gets scale 0.8.
    const float widest = 0.8f * services_.layout.W;
    if (title.width() > widest) title.set_scale(widest / title.width());
    // The origin is the title's bottom centre: its height, as read without its own scale, plus 30 down.
    title.set_position(services_.layout.nominal_width / 2, title.height() + 30);
}

void add_home_footer(Services& services, Node& view)
{
    Footer& footer = view.add<Footer>(services, std::string(kProduct.store_page()));
    footer.set_position((services.layout.W - footer.width()) / 2, services.layout.H - footer.height() - 5);
    // Both handlers keep a reference to services, which must therefore outlive the footer.
    footer.onLanguageSelected.connect(
        footer, [&services] { services.director.animateTopTo("Scenes.scene-languages"); });
    footer.onInfoSelected.connect(footer,
                                  [&services] { services.director.animateBottomTo("Scenes.scene-parents"); });
}

void Landing::enter(const std::any&)
{
    // Nothing is pushed after the reset, so this screen adds no back handler of its own.
    services_.engine.scenes.discard_hidden();
    services_.backbutton.reset();
}

}  // namespace zr
