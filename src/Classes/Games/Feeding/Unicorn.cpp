/*
 * Builds the two characters of the feeding game from sheet pictures and sprites, and plays their
 * reactions. Faces are named sequences that show() switches, while movement is done with tweens
 * queued on the node that moves. Since tweens are cancelled node by node, a new reaction can
 * replace one motion and leave the others running. The unicorn's head is a group holding the head
 * picture, eyes and mouth, so a turn of the head carries them along, and their stored rest places
 * are what the shake returns to. The chef is a single sprite that takes a pose and then falls back
 * to his default.
 */
#include "Classes/Games/Feeding/Unicorn.hpp"

#include "Classes/Games/Feeding/FeedingSheet.hpp"
#include "Classes/Games/cartoon_fx.hpp"
#include "platform/engine.hpp"

#include <string>
#include <vector>

namespace zr::feeding {
namespace {

constexpr Vec2 kHeadRest{-5, -45}, kMouthRest{-3, -7}, kLeftEyeRest{-15, -36}, kRightEyeRest{12, -36};
constexpr Vec2 kHeartsFromHead{30, -60};
constexpr Ms kChewTime = 2500ms;
constexpr Ms kBiteAfter = 300ms;  // into the chewing, and again until the eyes open
constexpr std::array<const char*, 4> kBites{"bite1", "bite2", "bite3", "bite4"};

// Lists 32 frames: 10 of the first mouth, three rounds of 4, a last 3, 6 of "mouth-nj" and the
// smile. Over kChewTime that is about 78 ms a frame. The last frame is the one "mouth-normal"
// shows, so the mouth needs no reset after chewing.
std::vector<int> chewing_frames()
{
    const int a = frame_number("mouth-a"), c1 = frame_number("mouth-c1"), c2 = frame_number("mouth-c2"),
              c3 = frame_number("mouth-c3"), nj = frame_number("mouth-nj");
    std::vector<int> frames(10, a);
    for (int i = 0; i < 3; ++i) frames.insert(frames.end(), {c1, c2, c3, c2});
    frames.insert(frames.end(), {c1, c2, c3});
    frames.insert(frames.end(), 6, nj);
    frames.push_back(frame_number("mouth-smile"));
    return frames;
}

// A face of one frame, made a sequence so that show() can switch to it by name just as it does to
// the chewing.
Sequence still(const char* name, const char* frame)
{
    return {.name = name, .frames = {frame_number(frame)}, .time = 100ms, .loops = 1};
}

// The unicorn's faces; "eye-w" is the smile and "eye-s" the wink.
std::vector<Sequence> unicorn_sequences()
{
    return {{.name = "mouth-chew", .frames = chewing_frames(), .time = kChewTime, .loops = 1},
            still("mouth-normal", "mouth-smile"),
            still("eye-normal", "eye-o"),
            still("eye-smile", "eye-w"),
            still("eye-wink", "eye-s")};
}

// The chef's third cheer shows the fifth pose.
std::vector<Sequence> chef_sequences()
{
    return {still("chef-default", "chef4"), still("chef1", "chef1"), still("chef2", "chef2"),
            still("chef3", "chef5")};
}

// A sprite starts its clock when it first joins a tree that is on the stage; the characters are built
// before the game joins the scene's view, so their sprites join the stage first and then move into place.
Sprite& add_sprite(Services& services, Node& parent, std::vector<Sequence> sequences)
{
    auto& sprite =
        services.engine.stage.add<Sprite>(services.pictures.sheet(kFeedingSheet), std::move(sequences));
    sprite.move_to(parent);
    return sprite;
}

void show(Sprite& sprite, const char* sequence)
{
    sprite.set_sequence(sequence);
    sprite.play();
}

}  // namespace

Unicorn::Unicorn(Services& services) : services_(services), sheet_(services.pictures.sheet(kFeedingSheet))
{
    name = "unicorn";
    auto& body = add<Picture>(sheet_, "u-body");
    body.name = "u-body";
    body.set_anchor(0.5f, 0);
    // The anchor is on the top edge, so a y of minus the height puts the lower edge at 0.
    body.set_position(5, -body.height());

    head_ = &add<Group>();
    head_->name = "unicorn-head";
    head_rest_ = kHeadRest;
    head_->set_position(kHeadRest.x, kHeadRest.y);
    head_picture_ = &head_->add<Picture>(sheet_, "u-head");
    head_picture_->name = "u-head";
    head_picture_->set_anchor(0.5f, 0.8f);
    mouth_ = &part(*head_, "mouth-normal", kMouthRest);
    left_eye_ = &part(*head_, "eye-normal", kLeftEyeRest);
    // Both eyes use the same frames; the left one is mirrored.
    left_eye_->set_x_scale(-1);
    right_eye_ = &part(*head_, "eye-normal", kRightEyeRest);
    mouth_rest_ = kMouthRest, left_rest_ = kLeftEyeRest, right_rest_ = kRightEyeRest;
}

// Eyes and mouth all get the full set of sequences and differ in the one they start with. Its
// first letter also picks the node's name: 'm' gives the mouth, anything else an eye.
Sprite& Unicorn::part(Node& parent, const char* sequence, Vec2 at)
{
    auto& sprite = add_sprite(services_, parent, unicorn_sequences());
    sprite.name = sequence[0] == 'm' ? "unicorn-mouth" : "unicorn-eye";
    sprite.set_position(at.x, at.y);
    show(sprite, sequence);
    return sprite;
}

void Unicorn::eat()
{
    show(*mouth_, "mouth-chew");
    // Drops the steps still waiting from an earlier bite, so two quick calls do not give two
    // sounds and two nods. The steps hang on the group itself, which leaves tweens on the head and
    // its parts alone.
    services_.engine.tweens.cancel(*this);
    // The eyes smile at 300 ms, then open at 600 ms as the nod starts; the nod takes 750 ms and
    // ends at 1350 ms, while the mouth chews on to 2500 ms.
    services_.engine.tweens.sequence(*this)
        .wait(kBiteAfter)
        .then([this] {
            eyesSmile();
            // The bounds are the first and last index of kBites and have to change with its
            // length.
            const auto bite = services_.engine.random.between(0, 3);
            services_.sound_controls.play_effect_single(kBites[static_cast<std::size_t>(bite)]);
        })
        .wait(kBiteAfter)
        .then([this] {
            eyesNormal();
            nodHead();
        });
}

void Unicorn::eyesSmile()
{
    show(*left_eye_, "eye-smile");
    show(*right_eye_, "eye-smile");
}

void Unicorn::eyesNormal()
{
    show(*left_eye_, "eye-normal");
    show(*right_eye_, "eye-normal");
}

// The nod cuts short a head shake under way, so its first turn also takes the head back to its place.
void Unicorn::nodHead()
{
    services_.engine.tweens.cancel(*head_);
    // Later steps give the rotation alone, because the first has already brought x back to rest.
    services_.engine.tweens.sequence(*head_)
        .to({.x = head_rest_.x, .rotation = 10.0f}, 300ms, Ease::out_sine)
        .to({.rotation = -10.0f}, 300ms, Ease::out_sine)
        .to({.rotation = 0.0f}, 150ms, Ease::out_sine);
}

// A shake of the head: the head sways and its picture leans, eyes and mouth follow, and the right eye winks
// as it all comes back to rest.
void Unicorn::no()
{
    // The targets below are worked out from the stored rest places and not from where the parts
    // stand, so a shake that interrupts another still ends at rest and offsets do not add up.
    auto& tweens = services_.engine.tweens;
    for (Node* n : {static_cast<Node*>(left_eye_), static_cast<Node*>(right_eye_), static_cast<Node*>(mouth_),
                    static_cast<Node*>(head_)})
        tweens.cancel(*n);
    using C = Picture::Corner;
    // Turns each corner offset into two properties, one for x and one for y: top_left {-3, 3}
    // becomes -3 and 3. A step that leaves a corner out sets no target for it, so corners to be
    // brought back must be listed with {0, 0}.
    auto corners = [](std::initializer_list<std::pair<C, Vec2>> values) {
        std::vector<std::pair<Prop, float>> more;
        for (const auto& [c, v] : values) {
            more.emplace_back(Picture::corner_prop(c, false), v.x);
            more.emplace_back(Picture::corner_prop(c, true), v.y);
        }
        return Props{.more = more};
    };
    const Vec2 h = head_rest_;
    // Five parts of 150 ms make 750 ms, the same as the 300, 300 and 150 of the picture's lean
    // below, so both come to rest together.
    tweens.sequence(*head_)
        .to({.x = h.x - 3, .rotation = 3.0f}, 150ms, Ease::out_sine)
        .wait(150ms)
        .to({.x = h.x + 3, .rotation = -3.0f}, 150ms, Ease::out_sine)
        .wait(150ms)
        .to({.x = h.x, .rotation = 0.0f}, 150ms, Ease::out_sine);
    tweens.sequence(*head_picture_)
        .to(corners({{C::top_left, {-3, -3}}, {C::bottom_left, {-3, 3}}}), 300ms, Ease::out_sine)
        .to(corners({{C::top_left, {0, 0}},
                     {C::bottom_left, {0, 0}},
                     {C::bottom_right, {3, 3}},
                     {C::top_right, {3, -3}}}),
            300ms, Ease::out_sine)
        .to(corners({{C::top_left, {0, 0}},
                     {C::bottom_left, {0, 0}},
                     {C::bottom_right, {0, 0}},
                     {C::top_right, {0, 0}}}),
            150ms, Ease::out_sine);
    for (auto [eye, rest] : {std::pair{left_eye_, left_rest_}, std::pair{right_eye_, right_rest_}}) {
        auto seq = tweens.sequence(*eye);
        seq.to({.x = rest.x - 2}, 300ms, Ease::out_sine).to({.x = rest.x + 2}, 300ms, Ease::out_sine);
        // Queued between the second and third moves, so the wink starts at 600 ms, as the eye sets
        // off for its rest place.
        if (eye == right_eye_) seq.then([this] { show(*right_eye_, "eye-wink"); });
        seq.to({.x = rest.x}, 300ms, Ease::out_sine);
    }
    // The mouth's sequence also ends the wink: 300 + 300 + 150 + 300 puts the open eye at 1050 ms,
    // after the eyes have settled at 900 ms. Changing these times changes how long the wink lasts.
    tweens.sequence(*mouth_)
        .to({.x = mouth_rest_.x - 2}, 300ms, Ease::out_sine)
        .to({.x = mouth_rest_.x + 2}, 300ms, Ease::out_sine)
        .to({.x = mouth_rest_.x}, 150ms, Ease::out_sine)
        .wait(300ms)
        .then([this] { show(*right_eye_, "eye-normal"); });
}

void Unicorn::love()
{
    games::CartoonFx effects(services_);
    Group& hearts = effects.emitHearts(*this, 0, 0);
    // Measured from where the head is now: at rest, -5 and -45 give hearts at 25, -105.
    hearts.set_position(head_->x() + kHeartsFromHead.x, head_->y() + kHeartsFromHead.y);
    hearts.to_back();
    services_.sound_controls.play_effectseq("hearts", "yummy");
}

Chef::Chef(Services& services) : services_(services)
{
    name = "chef";
    sprite_ = &add_sprite(services, *this, chef_sequences());
    sprite_->name = "chef-sprite";
    sprite_->set_anchor(0.5f, 1);
    show(*sprite_, "chef-default");
}

void Chef::cheer()
{
    static constexpr std::array<const char*, 3> kCheers{"chef1", "chef2", "chef3"};
    show(*sprite_, kCheers[static_cast<std::size_t>(services_.engine.random.between(0, 2))]);
    // Without this, the wait of an earlier cheer would cut the new pose short: with cheers at 0
    // and 300 ms the default pose returns at 800 ms, not at 500.
    services_.engine.tweens.cancel(*sprite_);
    services_.engine.tweens.wait(*sprite_, 500ms, [this] { show(*sprite_, "chef-default"); });
}

}  // namespace zr::feeding
