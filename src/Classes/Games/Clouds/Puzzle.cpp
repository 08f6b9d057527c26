/*
 * Runs the key puzzle as a chain in which each step starts the next. The scroll's completion
 * signal starts the silhouette, the silhouette's last tween offers the first piece, each placed
 * piece offers the one after it, and the last one turns the pieces' group into a single draggable
 * key. The constructor builds the pictures up front, with the pieces, silhouette and hand hidden,
 * so later steps only reveal and move them. Pieces use the key group's coordinates; once the key
 * is handed to the game, its drags are measured in the game's.
 */
#include "Classes/Games/Clouds/Puzzle.hpp"

#include "Classes/Fx/cartoon_fx.hpp"
#include "Classes/Games/Clouds/Castle.hpp"
#include "Classes/Games/Clouds/Clouds.hpp"
#include "Classes/Games/Clouds/CloudsArt.hpp"
#include "Classes/Games/Clouds/Config.hpp"
#include "Classes/Games/Clouds/Paper.hpp"
#include "Classes/Util/Collision.hpp"
#include "platform/input/touch.hpp"

#include <cmath>
#include <map>

namespace zr::clouds {
namespace {

constexpr float kPieceScale = 0.75f, kScrollScale = 0.8f, kKeyScale = 0.45f;
constexpr float kSnapWithin = 20;
constexpr float kShift = 25;  // the silhouette sits this far left of the points below
constexpr const char* kHandTag = "handScratchTag";

struct Spot {
    Vec2 start, silhouette;
};
const std::map<std::string, Spot>& spots()
{
    static const std::map<std::string, Spot> table{
        {"key-1", {{621, 320.4f}, {265.5f, 382.5f}}},    {"key-2", {{639.9f, 114.3f}, {324, 382.9f}}},
        {"key-3", {{546.3f, 198.9f}, {293.4f, 309.6f}}}, {"key-4", {{757.8f, 163.8f}, {293.4f, 151.6f}}},
        {"key-5", {{765, 342.9f}, {293.4f, 138.6f}}},    {"key-6", {{637.2f, 223.2f}, {293.4f, 154.3f}}},
        {"key-7", {{556.2f, 402.3f}, {294.3f, 220}}},
    };
    return table;
}

}  // namespace

Puzzle::Puzzle(Services& services, Clouds& game, const std::string& key_name)
    : services_(services), game_(game)
{
    name = "clouds-puzzle";
    const float W = services.layout.W, H = services.layout.H;
    const Config& config = Config::of(services.layout.aspectRatio);
    // Taken by copy, since the shuffle reorders in place and the config is const. Pieces mix only
    // within their group; the groups keep their order.
    for (auto group : config.keysParts.at(key_name)) {
        services.utils.tableShuffle(group);
        order_.insert(order_.end(), group.begin(), group.end());
    }

    auto& platform = add<Picture>(services.pictures.sheet(kTreasureSheet), "rainbow-platform");
    platform.set_anchor(0.5f, 1);
    platform.set_width(W);
    platform.set_position(W / 2, H);

    paper_ = &add<Paper>(services);
    const float sw = paper_->width(), sh = paper_->height();
    paper_->set_scale(kScrollScale);
    paper_->set_position((W - kScrollScale * sw) * 0.15f, (H - kScrollScale * sh) * 0.5f);
    paper_->onPaperRollCompleted.connect(*this, [this] { openKey(); });

    key_ = &add<Group>();
    key_->name = "clouds-key";
    silhouette_ = &key_->add<Group>();
    silhouette_->name = "key-silhouette";
    // The middle of the scaled scroll. The shades are placed relative to it, so the growing and
    // shrinking in openKey happens around this point and not around the screen's corner.
    const Vec2 origin{paper_->x() + kScrollScale * sw / 2, paper_->y() + 0.4f * sh};
    silhouette_->set_position(origin.x, origin.y);
    for (const std::string& piece : order_) {
        auto& shade = silhouette_->add<Picture>(services.pictures.sheet(kTreasureSheet), piece);
        shade.set_anchor(0.5f, 0.5f);
        shade.set_scale(kPieceScale);
        shade.set_tint(0, 0, 0);
        shade.set_alpha(0.5f);
        const Vec2 at = spots().at(piece).silhouette;
        shade.set_position(at.x - origin.x, at.y - origin.y);
    }
    silhouette_->set_alpha(0);
    // Moves all the shades at once; the snap points below subtract the same shift and must stay in
    // step. For key-1, 265.5 - 25 gives a snap x of 240.5.
    silhouette_->set_x(silhouette_->x() - kShift);

    const float s = services.layout.globalScale;
    hand_ = &add<Picture>(services.pictures.picture(kHand), kHandWidth * s, kHandHeight * s);
    hand_->name = "key-hand";
    hand_->set_anchor(0.5f, 0.5f);
    hand_->set_y_scale(-1);
    hand_->set_rotation(-135);
    hand_->set_visible(false);
    hand_->set_position(W / 2 - 50, H / 2 + 40);

    const auto& places = config.bonesPuzzle.at(key_name);
    for (std::size_t i = 0; i < order_.size(); ++i) {
        const std::string& piece = order_[i];
        auto& picture = key_->add<Picture>(services.pictures.sheet(kTreasureSheet), piece);
        picture.name = piece;
        picture.set_anchor(0.5f, 0.5f);
        picture.set_scale(kPieceScale);
        const Vec2 start = spots().at(piece).start;
        picture.set_position(start.x, start.y);
        picture.set_alpha(0);
        const Vec2 snap = spots().at(piece).silhouette;
        pieces_.push_back({.picture = &picture,
                           .name = piece,
                           .snap = {snap.x - kShift, snap.y},
                           .oy = H + places.at(piece).oy,
                           .scO = places.at(piece).scO});
        // The index is captured and not the element's address, because push_back can move the
        // elements while the list is growing.
        picture.on_touch([this, i](const TouchEvent& e) { return piece_touched(i, e); });
    }
    key_->on_touch([this](const TouchEvent& e) { return key_touched(e); });
}

const KeyPiece* Puzzle::offered() const
{
    // Placed pieces keep their alpha of 1, so alpha alone wouldn't tell them from the one on
    // offer. Between a placing and the next fade-in the result is null.
    for (const KeyPiece& p : pieces_)
        if (!p.placed && p.picture->alpha() > 0) return &p;
    return nullptr;
}

void Puzzle::openKey()
{
    state_ = PuzzleState::silhouette;
    auto& sounds = services_.sound_controls;
    services_.engine.tweens.sequence(*silhouette_)
        .wait(500ms)
        .then([&sounds] { sounds.play_effect("key-shadow-show"); })
        .to({.x_scale = 1.3f, .y_scale = 1.3f, .alpha = 1}, 600ms, Ease::out_sine)
        .wait(300ms)
        .to({.x_scale = 1, .y_scale = 1}, 600ms, Ease::out_sine)
        .then([this] {
            // Reached once the silhouette has settled back at scale 1, 500 + 600 + 300 + 600 =
            // 2000 ms after the scroll is open.
            state_ = PuzzleState::placing;
            getNext();
        });
}

void Puzzle::getNext()
{
    if (next_ >= pieces_.size()) return;
    services_.sound_controls.play_effect("collect-item_show-bottom");
    KeyPiece& piece = pieces_[next_];
    // While this is set, next_ still points at this piece. Whichever comes first, the end of the
    // fade or a finger, clears it and moves next_ on, so a piece is counted once. The captured
    // reference holds because pieces_ doesn't grow after the constructor.
    piece.fading = true;
    services_.engine.tweens.to(*piece.picture, {.alpha = 1}, {.time = 500ms, .on_complete = [this, &piece] {
                                                                  piece.fading = false;
                                                                  ++next_;
                                                              }});
}

bool Puzzle::piece_touched(std::size_t index, const TouchEvent& e)
{
    KeyPiece& piece = pieces_[index];
    if (piece.placed) return false;
    auto& touch = services_.engine.touch;
    auto& tweens = services_.engine.tweens;
    Picture& picture = *piece.picture;
    switch (e.phase) {
    case Phase::began:
        // Ends the fade-in as well as a glide back to the bottom, either of which would work
        // against the finger.
        tweens.cancel(picture);
        if (piece.fading) {  // picked up while fading in: it shows at once and the next one is due
            piece.fading = false;
            picture.set_alpha(1);
            ++next_;
        }
        picture.to_front();
        piece.hasBegan = true;
        picture.set_scale(kPieceScale);
        touch.set_focus(picture);
        return false;
    case Phase::moved: {
        if (!piece.hasBegan) return false;
        const Vec2 at = key_->to_local(e.position);
        picture.set_position(at.x, at.y);
        touch.set_focus(picture);
        // The distance must be under 20: 12 across and 9 down is 15 and snaps, 12 and 16 is
        // exactly 20 and doesn't. The piece snaps in mid-drag, without waiting for the finger to
        // lift.
        if (std::hypot(at.x - piece.snap.x, at.y - piece.snap.y) < kSnapWithin) place(piece);
        return false;
    }
    case Phase::ended:
    case Phase::cancelled:  // a touch the system takes away ends the drag as a lifted finger does
        if (!piece.hasBegan) return true;
        touch.release_focus();
        piece.hasBegan = false;
        services_.sound_controls.play_effect("wrong-placed");
        tweens.to(picture,
                  {.x = services_.layout.nominal_width / 2,
                   .y = piece.oy,
                   .x_scale = piece.scO,
                   .y_scale = piece.scO},
                  {.time = 400ms, .ease = Ease::out_expo});
        return true;
    }
    return false;
}

void Puzzle::place(KeyPiece& piece)
{
    services_.sound_controls.play_effect("placekey");
    services_.engine.touch.release_focus();
    piece.hasBegan = false;
    piece.placed = true;
    piece.picture->clear_touch_listeners();
    piece.picture->set_position(piece.snap.x, piece.snap.y);
    fx::CartoonFx(services_).emitSmallStarsFromPoint(*this, piece.snap.x, piece.snap.y);
    // With seven pieces the sixth gives 6 < 7 and the next is offered after 250 ms; the seventh
    // falls through to whole().
    if (++placed_ < static_cast<int>(pieces_.size())) {
        services_.engine.tweens.wait(*this, 250ms, [this] { getNext(); });
        return;
    }
    whole();
}

void Puzzle::whole()
{
    state_ = PuzzleState::assembling;
    silhouette_->set_visible(false);
    const float W = services_.layout.W;
    services_.engine.tweens.to(*paper_, {.alpha = 0},
                               {.time = 1500ms, .delay = 1000ms, .on_complete = [this, W] {
                                    // From here the key is the game's child, so its position and
                                    // the drag in key_touched are in the game's units. It stays
                                    // transparent through the move, the rescaling and the new
                                    // anchor, and shows only once it is in its corner.
                                    key_->move_to(game_);
                                    game_.keysGroup = key_;
                                    key_->set_alpha(0);
                                    key_->set_scale(kKeyScale);
                                    key_->set_anchor_children(true);
                                    key_->set_anchor(0.5f, 0.5f);
                                    draggable_ = true;
                                    // These sizes don't include the scale, hence the factor below.
                                    // A key 200 wide and 300 high has its centre 0.45 * 200 / 2 +
                                    // 10 = 55 from the right edge and 67.5 + 20 = 87.5 from the
                                    // top.
                                    const float w = key_->width(), h = key_->height();
                                    services_.engine.tweens.to(
                                        *key_, {.x = W - kKeyScale * w / 2 - 10, .y = kKeyScale * h / 2 + 20},
                                        {.time = 10ms, .on_complete = [this] {
                                             key_->set_alpha(1);
                                             state_ = PuzzleState::key_ready;
                                             services_.engine.tweens.wait(*this, 2000ms,
                                                                          [this] { showHand(); });
                                             puzzleFinished.emit();
                                         }});
                                }});
}

void Puzzle::showHand()
{
    hand_->set_position(key_->x() - hand_->width(), key_->y());
    hand_->set_visible(true);
    hand_->to_front();
    pulse(*hand_);
}

void Puzzle::pulse(Picture& hand)
{
    struct Step {
        float alpha, scale;
        Ease ease;
    };
    constexpr Step kSteps[] = {{0.8f, 1.2f, Ease::in_expo},
                               {1, 0.9f, Ease::out_expo},
                               {0.8f, 1.2f, Ease::out_expo},
                               {1, 0.9f, Ease::out_expo},
                               {0, 1.2f, Ease::out_expo}};
    auto sequence = services_.engine.tweens.sequence(hand);
    // The vertical scale is negated because the constructor has the hand mirrored; a positive one
    // would flip it over. Five steps of 500 ms pulse it for 2.5 s, and the last fades it out.
    for (const Step& s : kSteps)
        sequence.to({.x_scale = s.scale, .y_scale = -s.scale, .alpha = s.alpha}, 500ms, s.ease, kHandTag);
}

bool Puzzle::key_touched(const TouchEvent& e)
{
    // The listener is attached from the start, but the group answers only after whole() has made
    // it one key.
    if (!draggable_) return false;
    auto& touch = services_.engine.touch;
    switch (e.phase) {
    case Phase::began:
        touch.set_focus(*key_);
        drag_from_ = key_->position();
        has_started_ = true;
        break;
    case Phase::moved: {
        if (!has_started_) break;
        key_->to_front();
        const Vec2 at = game_.to_local(e.position);
        key_->set_position(at.x, at.y);
        key_->set_rotation(90);
        // Without a castle a null door is passed. door_reported_ is not cleared again, so the
        // signal goes out once however often the key crosses the door.
        if (util::Collision::hasCollided(key_, game_.castle ? game_.castle->door : nullptr) &&
            !door_reported_) {
            door_reported_ = true;
            state_ = PuzzleState::door_reported;
            onDoorOpened.emit();
        }
        touch.set_focus(*key_);
        break;
    }
    case Phase::ended:
    case Phase::cancelled:
        if (!has_started_) break;
        key_->set_rotation(0);
        services_.engine.tweens.to(*key_, {.x = drag_from_.x, .y = drag_from_.y}, {.time = 500ms});
        touch.release_focus();
        break;
    }
    return false;
}

void Puzzle::hideKey()
{
    services_.engine.tweens.wait(*this, 1000ms, [this] { key_->set_visible(false); });
}

}  // namespace zr::clouds
