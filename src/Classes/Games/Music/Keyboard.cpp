/*
 * Builds nine musical keys on three shelves and gives each a coloured glow that can be switched on
 * and off. The keyboard places the keys in its constructor, and a timer later has each one create
 * its lights through highlight. After that glow and dimm only show, hide and scale the finished
 * layer, and press plays the two as a timed pair.
 */
#include "Classes/Games/Music/Keyboard.hpp"

#include "Classes/Games/Music/Config.hpp"
#include "Classes/utils.hpp"
#include "platform/engine.hpp"

#include <fmt/format.h>

namespace zr::music {
namespace {

// The three spotlights of a key's glow, back to front.
struct Spot {
    float size;
    Blend blend;
    float alpha;
};
constexpr std::array<Spot, 3> kSpots{
    {{100.125f, Blend::add, 0.5f}, {200.25f, Blend::screen, 1}, {400.5f, Blend::screen, 0.4f}}};
// Applied to the whole layer, so the smallest light, 100.125 across, measures 200.25 while lit,
// before the key's own scale.
constexpr float kGlowScale = 2;
constexpr Ms kPressWait = 250ms, kPressHold = 500ms;

// A shelf of the keyboard and the keys standing on it.
struct Shelf {
    float scale;
    float key_scale;
    float inset;
    float key_drop;
    // The shelf takes this index and the two after it; 1, 4 and 7 together cover all nine keys
    // exactly once.
    int first_key;
};
constexpr std::array<Shelf, 3> kShelves{
    {{0.8f, 0.95f, 10, -10, 1}, {0.9f, 0.9f, 8, -10, 4}, {1, 0.82f, 10, -11, 7}}};
constexpr float kShelfGap = 10;
constexpr float kThirdKeyNudge = 5;
constexpr Ms kHighlightAfter = 500ms;

}  // namespace

Key::Key(Services& services, int index) : services_(services), index_(index)
{
    name = fmt::format("key-{}", index);
    layer_ = &add<Group>();
    layer_->name = "key-glow";
    picture_ = &add<Picture>(services.pictures.sheet(kMusicSheet), fmt::format("btn-{}", index));
    picture_->set_anchor(0.5f, 0.5f);
    picture_->set_position(0, 0);
}

void Key::highlight()
{
    // A second call would stack another three lights on the layer and make the glow stronger.
    if (lit_) return;
    lit_ = true;
    const Colour colour = Utils::hex2rgb(std::string(kKeyColours[static_cast<std::size_t>(index_ - 1)]));
    for (const Spot& spot : kSpots) {
        auto& light = layer_->add<Picture>(services_.pictures.picture(kSpotlight), spot.size, spot.size);
        light.set_anchor(0.5f, 0.5f);
        light.set_position(0, 0);
        light.set_tint(colour);
        light.set_blend(spot.blend);
        light.set_alpha(spot.alpha);
    }
    layer_->set_visible(false);
    // The layer was added before the button picture and so lay behind it; this raises the glow
    // above the button.
    layer_->to_front();
}

void Key::glow()
{
    // Before highlight has run the layer holds no lights, so nothing is seen.
    layer_->set_visible(true);
    layer_->set_scale(kGlowScale);
}

void Key::dimm()
{
    layer_->set_visible(false);
    layer_->set_scale(1);
}

std::string Key::press(Ms delay)
{
    auto& tweens = services_.engine.tweens;
    // With no delay the key is reported and lit at 250 ms and goes dark at 1000 ms. The colour is
    // returned at once, before either happens.
    tweens.wait(*this, delay + kPressWait, [this] {
        onButtonPressed.emit(index_);
        glow();
    });
    tweens.wait(*this, delay + kPressWait + kPressHold + kPressWait, [this] { dimm(); });
    return std::string(kKeyColours[static_cast<std::size_t>(index_ - 1)]);
}

Keyboard::Keyboard(Services& services)
{
    name = "keyboard";
    const SheetRef sheet = services.pictures.sheet(kMusicSheet);
    float shelf_y = 0;
    for (std::size_t row = 0; row < kShelves.size(); ++row) {
        const Shelf& s = kShelves[row];
        auto& plank = add<Picture>(sheet, "platform-1");
        plank.name = "shelf";
        plank.set_anchor(0.5f, 0.5f);
        plank.set_scale(s.scale);
        plank.set_position(0, shelf_y);
        // The keys' positions are measured from the shelf's centre. A plank 500 wide at scale 0.8
        // with an inset of 10 starts at -200 + 10 = -190.
        const float left = -plank.width() * s.scale / 2 + s.inset;
        float step = 0;
        for (int j = 0; j < 3; ++j) {
            auto& key = add<Key>(services, s.first_key + j);
            key.set_scale(s.key_scale);
            const float width = key.picture().width() * s.key_scale;
            // The first key's width sets the spacing for the whole shelf. With a left edge of -190
            // and keys 95 wide, the centres are -142.5, -47.5 and, after the nudge, 42.5.
            if (j == 0) step = width;
            float x = left + width / 2 + static_cast<float>(j) * step;
            if (j == 2) x -= kThirdKeyNudge;
            key.set_position(x, shelf_y + s.key_drop);
            // Stored by index and not by shelf, so key k is found at entry k - 1.
            keys_[static_cast<std::size_t>(key.index() - 1)] = &key;
        }
        shelf_y += plank.height() * s.scale + kShelfGap;
    }
    services.engine.timers.after(*this, kHighlightAfter, [this](const TimerTick&) {
        for (Key* key : keys_) key->highlight();
    });
}

}  // namespace zr::music
