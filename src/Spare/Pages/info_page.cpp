/*
 * Shows a modal page of three slides over a darkened screen, with a row of tabs below and buttons
 * that open links or a mail. The constructor builds everything from back to front, measures it and
 * then starts the entrance. A tab only asks the slider to jump; the lit tab follows the slider's
 * own signal, so swipes and tabs share one path through light(). Closing is left to the opener,
 * which hears onClose and removes the page.
 */
#include "Spare/Pages/info_page.hpp"

#include "Assets/product.hpp"
#include "platform/display/shape.hpp"
#include "platform/input/touch.hpp"

#include <cmath>

namespace zr::spare {
namespace {

const std::string kFolder = "common/Images/V2/Parents/";
constexpr float kDim = 0.6f;
constexpr float kRise = 100;
constexpr float kTapSlop = 10;
constexpr Vec2 kWindowAt{3, 85};
constexpr float kTabGap = 20;
constexpr std::array<const char*, 3> kTabNames{"info", "heart", "like"};

// Consumes every phase, so that nothing beneath the page reacts to a touch.
bool swallow(const TouchEvent&)
{
    return true;
}

}  // namespace

InfoPage::InfoPage(Services& services) : services_(services)
{
    name = "info-page";
    const Layout& layout = services.layout;
    const float s = layout.globalScale;
    auto& dim = add<RectShape>(layout.W, layout.H);
    dim.name = "info-page-dim";
    dim.set_anchor(0, 0);
    // Black at 0.6 whose own opacity rises to 0.6: the screen ends darkened to 0.36.
    dim.set_fill_colour({0, 0, 0, kDim});
    dim.set_alpha(0);
    // The dim starts fully transparent and still has to stop touches from the first moment.
    dim.set_hit_testable(true);
    dim.on_touch(swallow);
    dim.on_tap([](const TapEvent&) { return true; });

    panel_ = &add<Group>();
    panel_->name = "info-page-panel";
    auto& board = panel_->add<Picture>(services.pictures.picture(kFolder + "panel.png"), 500.5f * s, 350 * s);
    board.set_anchor(0, 0);
    board.on_touch(swallow);
    // The board's own size places the close button and tabs, because the panel's size can grow
    // with whatever overhangs the board.
    const float panel_width = board.width(), panel_height = board.height();

    close_ =
        &panel_->add<Picture>(services.pictures.picture("common/Images/V2/close.png"), 35.4f * s, 36.6f * s);
    close_->name = "info-page-close";
    close_->set_position(panel_width - 5 * s, 25 * s);
    close_->on_touch([this](const TouchEvent& e) {
        // One release closes once; later ones before the opener removes the page do nothing.
        if (e.phase == Phase::ended && !closed_) {
            closed_ = true;
            onClose.emit();
        }
        return true;
    });

    auto& window = panel_->add<Container>(496.5f * s, 232 * s);
    window.name = "info-page-window";
    window.set_anchor(0, 0);
    window.set_position(kWindowAt.x, kWindowAt.y);

    // The order sets the page numbers, counted from 1, and has to match kTabNames: "info" opens
    // the about page, "heart" the like page and "like" the contact page.
    std::vector<std::unique_ptr<Group>> pages;
    pages.push_back(about_page());
    pages.push_back(like_page());
    pages.push_back(contact_page());
    // The slider takes the pages over. Moving the owners leaves the nodes where they are, so the
    // pointers kept in links_ stay good.
    slider_ = &window.add<MoreAppsSlider>(services, MoreAppsSliderOptions{.images = std::move(pages),
                                                                          .w = window.width(),
                                                                          .h = window.height(),
                                                                          .slideTopPadding = 10,
                                                                          .slideTime = 500ms,
                                                                          .sensitivity = 40,
                                                                          .pagination_padding = 10,
                                                                          .pagination_top_padding = 20,
                                                                          .nextAndPrevRepos = true,
                                                                          .nextX = layout.W - 10,
                                                                          .nextY = layout.H / 2,
                                                                          .prevX = 10,
                                                                          .prevY = layout.H / 2});
    // The controls are hidden at once, which leaves paging to swipes and the tabs.
    slider_->hideControls();

    build_tabs();
    // build_tabs keeps no pointer to the row, so it is reached through the first tab. It is
    // centred on the board, 10 units above its lower edge.
    Node& row = *tabs_.front().group->parent();
    row.set_position((panel_width - row.width()) / 2, panel_height - row.height() - 10);
    slider_->onSlideJump.connect(*slider_, [this](int index) { light(index); });
    // Lights the first tab directly, without waiting for a jump to report it.
    light(1);

    // Measured only now, when all the children are in, since each may change the panel's size. The
    // panel starts 100 units below this place and transparent.
    rest_ = {(layout.W - panel_->width()) / 2, (layout.H - panel_->height()) / 2};
    panel_->set_position(rest_.x, rest_.y + kRise);
    panel_->set_alpha(0);
    Tweens& tweens = services.engine.tweens;
    tweens.to(dim, {.alpha = kDim}, {.time = 500ms, .ease = Ease::out_sine});
    // The panel waits out the dim's 500 ms and arrives at 1200 ms, rising slightly past its place
    // before it settles.
    tweens.to(*panel_, {.y = rest_.y, .alpha = 1.0f},
              {.time = 700ms, .delay = 500ms, .ease = Ease::out_back});
}

// Adds a picture button that tells a tap from a swipe. Its name comes from the file up to the
// first dot, so "mail.png" becomes "info-page-mail".
Picture& InfoPage::link(Group& page, const std::string& file, Vec2 size, Vec2 at, std::function<void()> open)
{
    auto& button = page.add<Picture>(services_.pictures.picture(kFolder + file), size.x, size.y);
    button.name = "info-page-" + file.substr(0, file.find('.'));
    button.set_anchor(0, 0);
    button.set_position(at.x, at.y);
    button.on_touch([open = std::move(open)](const TouchEvent& e) {
        // Only sideways travel counts, since that is how the slides move: a touch that starts at
        // 200 opens when released at 209 but not at 210.
        if (e.phase == Phase::ended && std::abs(e.position.x - e.start.x) < kTapSlop) open();
        return false;  // a swipe that starts on a button still pages
    });
    return button;
}

std::unique_ptr<Group> InfoPage::about_page()
{
    const float s = services_.layout.globalScale;
    auto page = std::make_unique<Group>();
    auto& art = page->add<Picture>(services_.pictures.picture(kFolder + "aboutUs.png"), 424 * s, 239 * s);
    art.set_anchor(0, 0);
    art.set_position(0, -15);
    return page;
}

std::unique_ptr<Group> InfoPage::like_page()
{
    const float s = services_.layout.globalScale;
    auto page = std::make_unique<Group>();
    auto& art = page->add<Picture>(services_.pictures.picture(kFolder + "like-art.png"), 173.5f * s, 219 * s);
    art.set_anchor(0, 0);
    art.set_position(10 * s, 0);
    links_[0] = &link(*page, "likeOrReview.png", {178.5f * s, 118 * s}, {200 * s, 20},
                      [this] { services_.links.open(kProduct.window_of(kProduct.appID)); });
    return page;
}

std::unique_ptr<Group> InfoPage::contact_page()
{
    const float s = services_.layout.globalScale;
    auto page = std::make_unique<Group>();
    auto& art =
        page->add<Picture>(services_.pictures.picture(kFolder + "contact-image.png"), 328.5f * s, 131.5f * s);
    art.set_anchor(0, 0);
    art.set_position(30, -10);
    links_[1] = &link(*page, "mail.png", {160 * s, 67.5f * s}, {-20, 170},
                      [this] { services_.links.compose_mail(std::string(kProduct.contact_mail), "Hi!"); });
    links_[2] = &link(*page, "fb.png", {173 * s, 70 * s}, {270, 170}, [this] {
        // The app's address is tried first, and the web address only when that cannot be opened.
        if (!services_.links.open(std::string(kProduct.social_app_url)))
            services_.links.open(std::string(kProduct.social_web_url));
    });
    return page;
}

// Each tab holds two pictures in the same spot, of which light() shows one. The tabs use slider_,
// so the slider has to exist before they can be touched.
void InfoPage::build_tabs()
{
    const float s = services_.layout.globalScale;
    Group& row = panel_->add<Group>();
    row.name = "info-page-tabs";
    for (std::size_t i = 0; i < kTabNames.size(); ++i) {
        Group& tab = row.add<Group>();
        tab.name = std::string("info-page-tab-") + kTabNames[i];
        const std::string base = kFolder + "buttons/" + kTabNames[i];
        auto& on = tab.add<Picture>(services_.pictures.picture(base + "-on.png"), 34 * s, 34 * s);
        auto& off = tab.add<Picture>(services_.pictures.picture(base + "-off.png"), 34 * s, 34 * s);
        on.set_anchor(0, 0);
        off.set_anchor(0, 0);
        on.set_visible(false);
        // At a scale of 1 the tabs start at 0, 54 and 108: a width of 34 plus a gap of 20, which
        // does not scale.
        tab.set_x((off.width() + kTabGap) * static_cast<float>(i));
        const int page = static_cast<int>(i) + 1;
        // Every phase asks, so holding a finger on a tab keeps asking for its page.
        tab.on_touch([this, page](const TouchEvent&) {
            slider_->jumpToSlide(page, 500ms);
            return true;
        });
        tabs_.push_back({&tab, &on, &off});
    }
}

// Puts out every tab before lighting one, so two can never be lit together. An index outside 1 to
// 3 leaves them all dark and tab_on_ at its last value.
void InfoPage::light(int tab)
{
    for (const Tab& t : tabs_) t.on->set_visible(false), t.off->set_visible(true);
    if (tab < 1 || tab > static_cast<int>(tabs_.size())) return;
    tabs_[static_cast<std::size_t>(tab - 1)].on->set_visible(true);
    tabs_[static_cast<std::size_t>(tab - 1)].off->set_visible(false);
    tab_on_ = tab;
}

}  // namespace zr::spare
