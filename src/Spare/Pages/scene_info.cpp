/*
 * Shows a four-page information scene with a carousel, a row of tabs with arrows and a home
 * button. create() builds the tabs first, then the pages in tab order, then lifts the tab row
 * above the carousel. Tabs and arrows ask the carousel to jump and light a tab only if it agrees,
 * while the carousel's onSlide brings current_, the arrows and the lit tab into line. enter()
 * registers the back handler, and both that handler and the home button end in leave(). exit()
 * stops the running parts before destroy() drops the pointers.
 */
#include "Spare/Pages/scene_info.hpp"

#include "Assets/product.hpp"
#include "platform/input/touch.hpp"

#include <algorithm>
#include <cmath>

namespace zr::spare {
namespace {

const std::string kFolder = "common/Images/scene-info/";
const std::string kBanners = kFolder + "appdata/";
// kPromotedApps must have at least this many entries, as apps_page() indexes it without a check.
constexpr std::size_t kListedApps = 7;
constexpr Vec2 kBanner{204.8f, 100};
// Banners are 100 high, which leaves a gap of 5. Seven of them make a column of 6 * 105 + 100 =
// 730.
constexpr float kBannerPitch = 105;
constexpr float kListTop = 75, kListWidth = 206, kListHeight = 350;
constexpr float kListLengthScale = 620;  // the banner column's height over this is the mark's gearing
constexpr Colour kMarkGrey{90 / 255.f, 90 / 255.f, 90 / 255.f, 1};
constexpr float kTapSlop = 10;
constexpr float kWideScale = 0.8f, kWideDrop = 30;
constexpr Colour kTabTint{1, 44 / 255.f, 0, 1};
constexpr float kTabPitchGap = 10;
constexpr float kTabBacking = 25;
constexpr float kTabsFromBottom = 35;
constexpr Ms kSlideLeft = 400ms;

struct TabLook {
    const char* picture;
    Vec2 size;
};
// The order must match the order in which create() adds the pages, since a tab's place in this
// table gives the page it jumps to.
constexpr std::array<TabLook, InfoScene::kPages> kTabs{{
    {"btn-moreapps.png", {20, 18}},
    {"btn-rate.png", {21, 20}},
    {"btn-info.png", {5, 18}},
    {"btn-connect.png", {22, 20}},
}};

Picture& picture(Services& services, Node& parent, const std::string& name, Vec2 size)
{
    return parent.add<Picture>(services.pictures.picture(kFolder + name), size.x, size.y);
}

}  // namespace

// The nearly invisible rectangle gives a page the full size of the screen, however little else it
// holds.
std::unique_ptr<Group> InfoScene::page_base() const
{
    auto base = std::make_unique<Group>();
    auto& backing = base->add<RectShape>(services_.layout.W, services_.layout.H);
    backing.set_anchor(0, 0);
    backing.set_alpha(0.01f);
    return base;
}

// A press that began on the area and ends less than 10 units across from where it began opens the link.
Node& InfoScene::link_area(Group& page, Vec2 size, float alpha, std::function<void()> open)
{
    auto& area = page.add<RectShape>(size.x, size.y);
    area.set_alpha(alpha);
    // Needed because the area may be fully transparent, as in review_page(), and still has to
    // receive touches.
    area.set_hit_testable(true);
    area.on_touch([&area, open = std::move(open)](const TouchEvent& e) {
        if (e.phase == Phase::ended && area.screen_bounds().contains(e.start) &&
            std::abs(e.position.x - e.start.x) < kTapSlop)
            open();
        return true;
    });
    return area;
}

std::unique_ptr<Group> InfoScene::apps_page()
{
    const Layout& layout = services_.layout;
    auto page = page_base();
    list_ = &page->add<ScrollView>(kListWidth, kListHeight, ScrollAxis::vertical);
    list_->name = "info-app-list";
    list_->set_anchor(0, 0);
    list_->set_position((layout.W - kListWidth) / 2, kListTop);
    Group& column = list_->content();
    for (std::size_t i = 0; i < kListedApps; ++i) {
        const PromotedApp& app = kPromotedApps[i];
        auto& banner = column.add<Picture>(
            services_.pictures.picture(kBanners + std::string(app.art) + ".png"), kBanner.x, kBanner.y);
        banner.name = "info-banner-" + std::string(app.art);
        banner.set_anchor(0, 0);
        banner.set_position(0, kBannerPitch * static_cast<float>(i));
        // A finger that travels on is taken over by the list; a release on the banner opens its page.
        banner.on_touch([this, package = std::string(app.package)](const TouchEvent& e) {
            if (e.phase == Phase::ended) services_.links.open(kProduct.details_of(package));
            return true;
        });
    }
    const float top = kListTop, centre_y = kListTop + kListHeight / 2;
    mark_ = &page->add<RoundedRect>(5, 30, 2);
    mark_->name = "info-scroll-mark";
    mark_->set_anchor(0, 0);
    mark_->set_fill_colour(kMarkGrey);
    mark_->set_position(layout.W / 2 + kListWidth / 2 + 5, top);
    // The mark follows the list; its follower belongs to it and ends with it, and has work only while the
    // mark is not where the list's offset puts it.
    const auto mark_y = [this, centre_y] {
        // The gearing turns list travel into mark travel. A column of 730 gives 730 / 620, about
        // 1.18; at the end of the list the offset is 730 - 350 = 380, which moves the mark by
        // about 323, from 75 to 398. Its lower end is then at 428, close to the list's bottom edge
        // at 425.
        const float gearing = list_->content().height() / kListLengthScale;
        // The absolute value makes the mark travel down whichever sign the offset has. With an
        // offset of 0 this gives 250 - 175 = 75, the place the mark was given above.
        return std::max(0.0f, centre_y + std::abs(list_->offset()) / gearing) - kListHeight / 2;
    };
    // The handle is kept so that exit() can remove the follower before the mark itself goes.
    mark_follower_ = services_.engine.frames.add(
        *mark_, [this, mark_y](Ms) { mark_->set_y(mark_y()); },
        [this, mark_y] { return mark_->y() != mark_y(); });
    return page;
}

std::unique_ptr<Group> InfoScene::review_page()
{
    const Layout& layout = services_.layout;
    auto page = page_base();
    auto& art = picture(services_, *page, "review.png", {251.25f, 189.75f});
    art.set_anchor(0.5f, 0);
    art.set_position(layout.W / 2, (layout.H - 189.75f) / 2);
    if (layout.aspect == "wi") {
        // The anchor is at the top centre, so scaling shrinks the picture upward, from 189.75 to
        // 151.8 high. Moving it down by 30 leaves the bottom edge about 8 higher than before.
        art.set_scale(kWideScale);
        art.set_y(art.y() + kWideDrop);
    }
    Node& area = link_area(*page, {240, 191.25f}, 0, [this] { services_.links.open(kProduct.store_page()); });
    area.set_anchor(0.5f, 0);
    // Placed after the wide-screen adjustment, so it reads the picture's final position.
    area.set_position(art.x() + 15, art.y());
    links_[0] = &area;
    return page;
}

std::unique_ptr<Group> InfoScene::about_page()
{
    const Layout& layout = services_.layout;
    auto page = page_base();
    auto& art = picture(services_, *page, "about.png", {321.75f, 225});
    art.set_anchor(0.5f, 0);
    art.set_position(layout.W / 2, (layout.H - 225) / 2);
    Node& mail = link_area(*page, {70, 18}, 0.1f, [this] { write_to_us(); });
    mail.set_anchor(0, 0);
    // The cast holds because link_area() creates a RectShape and returns it as a Node. Changing
    // what it creates would break this line.
    static_cast<RectShape&>(mail).set_fill_colour({1, 1, 1, 1});
    mail.set_position(art.x() + 30, art.y() + 183.75f);
    links_[1] = &mail;
    if (layout.aspect == "wi") {
        // On a screen 480 wide the shift is 0.2 * 158.25 = 31.65, which moves the picture's centre
        // from 240 to 271.65. The link's offsets shrink with the picture, 30 to 24 and 183.75 to
        // 147, and are taken from the moved picture.
        const float shift = 0.2f * (layout.W - 321.75f);
        art.set_scale(kWideScale);
        art.set_position(art.x() + shift, art.y() + kWideDrop);
        // The mail link keeps its place on the picture.
        mail.set_position(art.x() + 30 * kWideScale, art.y() + 183.75f * kWideScale);
        mail.set_scale(kWideScale);
    }
    return page;
}

std::unique_ptr<Group> InfoScene::contact_page()
{
    const Layout& layout = services_.layout;
    auto page = page_base();
    auto& art = picture(services_, *page, "connect.png", {250.5f, 144.75f});
    art.set_anchor(0.5f, 0);
    art.set_position(layout.W / 2, (layout.H - 144.75f) / 2);
    Node& mail = link_area(*page, {90, 90}, 0.01f, [this] { write_to_us(); });
    Node& social = link_area(*page, {90, 90}, 0.01f, [this] { open_social(); });
    float scale = 1;
    if (layout.aspect == "wi") {
        scale = 0.9f;
        art.set_scale(scale);
        art.set_y(art.y() + 10);
    }
    // Both areas stay on their icons when the picture shrinks.
    for (Node* area : {&mail, &social}) area->set_anchor(0, 0), area->set_scale(scale);
    // Offsets count from the picture's centre line and its top. At full size the mail area covers
    // -125 to -35 and the social one 15 to 105; at 0.9 the mail area starts at -112.5 and is 81
    // wide.
    mail.set_position(art.x() - 125 * scale, art.y() + 25 * scale);
    social.set_position(art.x() + 15 * scale, art.y() + 25 * scale);
    links_[2] = &mail;
    links_[3] = &social;
    return page;
}

void InfoScene::write_to_us()
{
    services_.links.compose_mail(std::string(kProduct.contact_mail), "Hi!");
}

void InfoScene::open_social()
{
    // The web address is a fallback, used when opening the app's address returns false.
    if (!services_.links.open(std::string(kProduct.social_app_url)))
        services_.links.open(std::string(kProduct.social_web_url));
}

void InfoScene::create(const std::any&)
{
    const Layout& layout = services_.layout;
    Group& view = this->view();
    auto& background = picture(services_, view, "main-bg.png", {layout.W, layout.H});
    background.set_anchor(0, 0);
    auto& logo = picture(services_, view, "logo.png", {121, 53});
    logo.set_anchor(0.5f, 0);
    logo.set_position(layout.W / 2 - 20, 15);

    // The tabs come before the carousel exists. Their handlers read carousel_ when touched, not
    // when they are made, so this order works.
    build_tabs(view);

    std::vector<std::unique_ptr<Group>> pages;
    // Pages are numbered from 1 in this order, and the tabs, current_ and onSlide all use that
    // numbering.
    pages.push_back(apps_page());
    pages.push_back(review_page());
    pages.push_back(about_page());
    pages.push_back(contact_page());
    carousel_ =
        &view.add<SlideView>(services_, std::move(pages), SlideViewOptions{.bottom = kTabsFromBottom});
    // Handles page changes however they came about. A tab or arrow may have lit the same tab
    // already; lighting it again just switches it off and on.
    carousel_->onSlide.connect(*carousel_, [this](int index) {
        prev_->set_visible(index != 1);
        next_->set_visible(index != kPages);
        current_ = index;
        switch_on(index);
    });
    switch_on(1);

    home_ = &picture(services_, view, "button-home.png", {41, 36});
    home_->name = "info-home";
    home_->set_anchor(0, 0);
    home_->set_position(10, 10);
    home_->on_touch([this](const TouchEvent& e) {
        if (e.phase == Phase::ended && !leaving_) {
            // Takes away the back entry that enter() pushed. The leaving_ test ahead of it keeps a
            // second release from popping an entry that belongs to something else.
            services_.backbutton.pop();
            leave();
        }
        return true;
    });
    // The row was added before the carousel and would lie beneath it, so it is brought forward
    // once everything is in place.
    prev_->parent()->to_front();
}

void InfoScene::build_tabs(Group& view)
{
    const Layout& layout = services_.layout;
    Group& row = view.add<Group>();
    row.name = "info-tabs";
    for (std::size_t i = 0; i < kTabs.size(); ++i) {
        Group& tab = row.add<Group>();
        tab.name = "info-tab";
        auto& backing = picture(services_, tab, "button-bg.png", {kTabBacking, kTabBacking});
        backing.set_anchor(0, 0);
        auto& face = picture(services_, tab, kTabs[i].picture, kTabs[i].size);
        face.set_position(kTabBacking / 2, kTabBacking / 2);
        tab.set_x((kTabBacking + kTabPitchGap) * static_cast<float>(i));
        const int page = static_cast<int>(i) + 1;
        tab.on_touch([this, page](const TouchEvent& e) {
            // The tab lights up only when the carousel accepts the jump, so a refused one leaves
            // the old tab lit.
            if (e.phase == Phase::ended && carousel_->quickJumpTo(page)) switch_on(page);
            return true;
        });
        tabs_.push_back({&tab, &backing, &face});
    }
    for (const Tab& t : tabs_) t.backing->set_alpha(0.01f);
    const Tab& last = tabs_.back();
    next_ = &picture(services_, row, "arrow-next.png", {15, 23});
    next_->name = "info-next";
    next_->set_anchor(0, 0);
    // With four tabs the last stands at 3 * 35 = 105 and ends at 130, so the arrow starts at 155.
    // The other arrow ends 12 to the left of the first tab.
    next_->set_position(last.group->x() + kTabBacking + 25, 12);
    prev_ = &picture(services_, row, "arrow-prev.png", {15, 23});
    prev_->name = "info-prev";
    prev_->set_anchor(0, 0);
    prev_->set_position(-15 - 12, 12);
    prev_->set_visible(false);
    const auto arrow = [this](int by) {
        return [this, by](const TouchEvent& e) {
            // Unlike the tabs, the arrows let the other phases pass and keep only the release.
            if (e.phase != Phase::ended) return false;
            // The clamp keeps the request within the pages: a step back from page 1 asks for page
            // 1 again.
            ask(std::clamp(current_ + by, 1, kPages));
            return true;
        };
    };
    prev_->on_touch(arrow(-1));
    next_->on_touch(arrow(1));
    // Counts the tabs alone, 4 * 35 - 10 = 130, so they are centred and the arrows hang outside.
    // The distance from the bottom is the same constant that the carousel gets as its bottom
    // option.
    const float tabs_width = (kTabBacking + kTabPitchGap) * kPages - kTabPitchGap;
    row.set_position((layout.W - tabs_width) / 2, layout.H - kTabsFromBottom);
}

// A refused jump changes nothing. The arrows' visibility is not touched here; the onSlide handler
// sees to it.
void InfoScene::ask(int page)
{
    if (!carousel_->quickJumpTo(page)) return;
    current_ = page;
    switch_on(page);
}

// Takes a tab number from 1 up to the number of tabs and does not check it; 0 would index far
// outside the vector. A tab_on_ below 1 means none is lit yet, so there is nothing to switch off.
void InfoScene::switch_on(int tab)
{
    if (tab_on_ >= 1) {
        const Tab& was = tabs_[static_cast<std::size_t>(tab_on_ - 1)];
        was.backing->set_alpha(0.01f);
        was.face->set_tint(1, 1, 1);
    }
    const Tab& now = tabs_[static_cast<std::size_t>(tab - 1)];
    now.backing->set_alpha(1);
    now.face->set_tint(kTabTint);
    tab_on_ = tab;
}

void InfoScene::enter(const std::any&)
{
    // Cleared on each entry, or a scene shown again after leaving could not be left a second time.
    leaving_ = false;
    services_.engine.scenes.discard_hidden();
    // The entry can outlast the scene, so it carries a watch and does nothing once the scene is
    // gone.
    services_.backbutton.push([this, alive = watch()] {
        if (alive.alive()) leave();
    });
}

void InfoScene::leave()
{
    // One release or one back press leaves once. The main menu it was written for is the home screen.
    if (leaving_) return;
    // Set before the transition is asked for, so a second call during the slide returns early.
    leaving_ = true;
    services_.engine.scenes.go_to(services_.director.home,
                                  {.effect = Effect::slide_left, .time = kSlideLeft});
}

void InfoScene::exit()
{
    if (carousel_) {
        carousel_->set_visible(false);
        carousel_->cleanUp();
    }
    // The follower reads list_ and mark_, so it has to stop before destroy() clears them. Zeroing
    // the handle drops the reference to a follower that is gone.
    services_.engine.frames.remove(mark_follower_);
    mark_follower_ = 0;
}

void InfoScene::destroy()
{
    if (carousel_) carousel_->remove();
    // The null pointer is what the checks in exit() and here test, so a repeated call does not
    // touch a removed carousel.
    carousel_ = nullptr;
    list_ = nullptr;
    mark_ = nullptr;
}

}  // namespace zr::spare
