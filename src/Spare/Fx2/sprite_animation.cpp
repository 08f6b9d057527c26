/*
 * Plays one of eight tap reactions as a tween sequence on a node, and separately builds grid-cut
 * sprites. The reactions share a single file-wide record: play claims it, started reads it, and
 * the last step of the sequence releases it. create has no part in that lock; it turns a picture
 * and a grid size into a sheet of numbered frames and adds a sprite to the parent.
 */
#include "Spare/Fx2/sprite_animation.hpp"

#include <cmath>

namespace zr::spare {
namespace {

constexpr float kFlyOff = 400, kCornerInset = 600;

// The reaction that plays now, shared by every copy of the set: its node, and which start it was, so that
// the end of a reaction whose node went early cannot free the set under a later one.
struct Playing {
    Watch node;
    unsigned run = 0;
    bool on = false;
};
Playing playing;

}  // namespace

bool SpriteAnimation::started()
{
    // Both tests are needed: the flag alone would stay set if the node went before its sequence
    // reached the final step.
    return playing.on && playing.node.alive();
}

bool SpriteAnimation::play(int n, Node& node)
{
    if (started() || n < 1 || n > kReactions) return false;
    const unsigned run_now = ++playing.run;
    playing.node = node.watch();
    playing.on = true;
    // The resting values are taken before any tween starts, and most reactions aim back at them.
    const float x = node.x(), y = node.y(), sx = node.x_scale(), sy = node.y_scale(), angle = node.rotation();
    const float W = services_.layout.W, H = services_.layout.H;
    // The growth is added, not multiplied: 0.3 takes a scale of 1 to 1.3 and a scale of 0.5 to
    // 0.8.
    const auto grown = [&](float by) { return Props{.x_scale = sx + by, .y_scale = sy + by}; };
    const auto turned = [&](float by, float to) {
        Props p = grown(by);
        p.rotation = to;
        return p;
    };
    const auto done = [run_now] {
        if (playing.run == run_now) playing.on = false;
    };
    TweenSequence run = services_.engine.tweens.sequence(node);
    switch (n) {
    case swell:
        run.to(grown(0.3f), 500ms, Ease::out_quart).to(grown(0), 500ms, Ease::out_quart);
        break;
    case wobble:
        // The angles here and in shake are absolute and end at 0, so both suit a node that rests
        // upright.
        run.to(turned(0.1f, 15), 300ms, Ease::out_quart)
            .to(turned(0.2f, -15), 300ms, Ease::out_quart)
            .to(turned(0.3f, 20), 300ms, Ease::out_quart)
            .to(turned(0, 0), 300ms, Ease::out_quart);
        break;
    case bounce:
        // Heights are offsets from the starting y, where smaller is higher: up 60, down to 30
        // above, up to 90, 80 below, then home.
        run.to({.y = y - 60}, 500ms, Ease::in_out_quad)
            .to({.y = y - 30}, 300ms, Ease::in_out_quad)
            .to({.y = y - 90}, 500ms, Ease::in_out_quad)
            .to({.y = y + 80}, 800ms, Ease::in_out_quad)
            .to({.y = y}, 500ms, Ease::in_out_quad);
        break;
    case fly_through:
        // The node leaves past the right edge, jumps unseen to the left of the screen, and after a
        // short wait glides back to its own x.
        run.to({.x = W + kFlyOff}, 400ms, Ease::in_quint)
            .then([&node] { node.set_x(-kFlyOff); })
            .wait(200ms)
            .to({.x = x}, 1000ms, Ease::out_quint);
        break;
    case shake:
        run.to({.rotation = 13}, 220ms, Ease::out_back)
            .to({.rotation = -13}, 120ms, Ease::out_back)
            .to({.rotation = 13}, 120ms, Ease::out_back)
            .to({.rotation = 0}, 120ms, Ease::out_back);
        break;
    case mirror:
        // Only the sign changes, so a second play turns the node back.
        run.to({.x_scale = -sx}, 500ms);
        break;
    case turn:
        // The node ends a full circle from where it began and looks the same, though its stored
        // angle has moved by 360.
        run.to({.rotation = angle + 360.0f * static_cast<float>(services_.engine.random.sign())}, 500ms);
        break;
    case fly_to_corner:
        run.to({.x = W - kCornerInset, .y = H - kCornerInset}, 400ms, Ease::in_quint)
            .then([&node] { node.set_position(kCornerInset, kCornerInset); })
            .wait(200ms)
            .to({.x = x, .y = y}, 1000ms, Ease::out_quint);
        break;
    default:
        break;
    }
    // Joined to the end of whichever sequence was built; without it the set would stay busy for as
    // long as the node lives.
    run.then(done);
    return true;
}

Sprite& create(Services& services, Node& parent, const std::string& picture, int columns, int rows,
               int frame_count, std::vector<Sequence> sequences, std::optional<Tint> colour, bool hd)
{
    // Frames are cut in content units, which are the same whichever twin the screen has chosen, so a
    // high-resolution picture needs no doubling here.
    (void)hd;
    PictureRef image = services.pictures.picture(picture);
    // At least one column and row, since both are divisors below.
    columns = std::max(columns, 1), rows = std::max(rows, 1);
    const float width = image ? image->width() : 0, height = image ? image->height() : 0;
    // Rounding down keeps frames to whole units: 100 units across 3 columns gives frames of 33,
    // and 1 unit is left over.
    const float fw = std::floor(width / static_cast<float>(columns));
    const float fh = std::floor(height / static_cast<float>(rows));
    auto sheet = std::make_shared<Sheet>();
    sheet->picture = image;
    // Limits the count to what the grid holds, with a minimum of one: asking for 30 frames of a 5
    // by 4 grid gives 20, and asking for 0 gives 1.
    const int cells = std::min(std::max(frame_count, 1), columns * rows);
    for (int i = 0; i < cells; ++i) {
        // With 5 columns, i = 7 falls in column 2 of row 1, both counted from 0; its name and
        // index are 8.
        const float fx = fw * static_cast<float>(i % columns), fy = fh * static_cast<float>(i / columns);
        const std::string name = std::to_string(i + 1);
        sheet->frames.push_back(
            {.name = name, .rect = {fx, fy, fw, fh}, .offset = {0, 0}, .source = {fw, fh}});
        sheet->index[name] = i + 1;
    }
    Sprite& sprite = parent.add<Sprite>(std::move(sheet), std::move(sequences));
    if (colour) sprite.set_tint(colour->r, colour->g, colour->b);
    return sprite;
}

}  // namespace zr::spare
