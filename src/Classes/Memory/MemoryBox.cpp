/*
 * Stacks a tray, a thumbnail and a lid into one box and animates the lid between a resting pose
 * and an open one. The constructor lays the three out once, in drawing order from back to front.
 * After that, opening and closing each start two tweens on the lid, one for its shape and place
 * and one for its alpha, and closing undoes each property that opening changed.
 */
#include "Classes/Memory/MemoryBox.hpp"

#include <array>

namespace zr {
namespace {

constexpr float kThumbnailScale = 0.8f;
constexpr Ms kLidTime = 750ms;
constexpr Ms kLidReturnFade = 250ms;

// Where the opened lid comes to rest: pushed aside, squeezed and tipped, its left edge widened so that it
// seems to turn away from the child.
struct LidPose {
    float x, y, x_scale, y_scale, rotation;
};
constexpr LidPose kOpenLid{.x = 100, .y = 15, .x_scale = 0.4f, .y_scale = 0.8f, .rotation = -10};
// The left corners move apart by 10 each, so that edge gains 20, while the right corners move
// together by 10 each, so that edge loses 20.
constexpr std::array<std::pair<Picture::Corner, Vec2>, 4> kOpenCorners{{
    {Picture::top_left, {-10, -10}},
    {Picture::bottom_left, {-10, 10}},
    {Picture::bottom_right, {-10, -10}},
    {Picture::top_right, {-10, 10}},
}};

// Lists the same eight corner properties for both states, with zeros when closed, so that closing
// resets every corner that opening moved.
std::vector<std::pair<Prop, float>> corner_props(bool opened)
{
    std::vector<std::pair<Prop, float>> props;
    for (const auto& [corner, offset] : kOpenCorners) {
        props.emplace_back(Picture::corner_prop(corner, false), opened ? offset.x : 0.0f);
        props.emplace_back(Picture::corner_prop(corner, true), opened ? offset.y : 0.0f);
    }
    return props;
}

}  // namespace

MemoryBox::MemoryBox(Services& services, std::unique_ptr<Node> thumbnail, std::string id)
    : data(std::move(id)), services_(services)
{
    Picture& bottom = add<Picture>(services.pictures.picture(kBoxBottom), kBoxWidth, kBoxHeight);
    bottom.set_anchor(0, 0);
    bottom.set_position(0, 0);
    // The thumbnail goes in at the end of the children, above the tray, and the lid added after it
    // covers both.
    Node& thumb = insert(std::move(thumbnail), children().size());
    thumb.set_anchor(0, 0);
    thumb.set_scale(kThumbnailScale);
    // Centres the thumbnail by its scaled size: one 100 wide is drawn 80 wide and sits at x = (126
    // - 80) / 2 = 23.
    thumb.set_position((kBoxWidth - kThumbnailScale * thumb.width()) / 2,
                       (kBoxHeight - kThumbnailScale * thumb.height()) / 2);
    lid = &add<Picture>(services.pictures.picture(kBoxTop), kBoxWidth, kBoxHeight);
    lid->set_anchor(0, 0);
    lid->set_position(0, 0);
}

void MemoryBox::open()
{
    Tweens& tweens = services_.engine.tweens;
    Props moved{.x = kOpenLid.x,
                .y = kOpenLid.y,
                .x_scale = kOpenLid.x_scale,
                .y_scale = kOpenLid.y_scale,
                .rotation = kOpenLid.rotation};
    moved.more = corner_props(true);
    tweens.to(*lid, moved, {.time = kLidTime, .ease = Ease::out_expo});
    // The fade eases in while the slide eases out, so the lid has done most of its travel before
    // it visibly fades.
    tweens.to(*lid, {.alpha = 0.0f}, {.time = kLidTime, .ease = Ease::in_expo});
    // The open lid reaches past the box's right edge, so the box is raised above its siblings to
    // keep them from covering it.
    to_front();
}

void MemoryBox::close()
{
    Tweens& tweens = services_.engine.tweens;
    Props rest{.x = 0, .y = 0, .x_scale = 1, .y_scale = 1, .rotation = 0};
    rest.more = corner_props(false);
    tweens.to(*lid, rest, {.time = kLidTime, .ease = Ease::out_expo});
    // The alpha returns in a third of the slide's time, so the lid can be seen for most of its way
    // back.
    tweens.to(*lid, {.alpha = 1.0f}, {.time = kLidReturnFade});
}

MemoryBox& constructBox(Services& services, Node& parent, std::unique_ptr<Node> thumbnail, std::string id)
{
    return parent.add<MemoryBox>(services, std::move(thumbnail), std::move(id));
}

}  // namespace zr
