// What follows the last piece: cheers and balloons, the finished picture in place of the board, the tray
// sliding away, and the card of the next picture.
#include "Assets/theme_config.hpp"
#include "Classes/Button.hpp"
#include "Classes/Text.hpp"
#include "Classes/cheer.hpp"
#include "Scenes/Jigsaw/JigsawBoard.hpp"
#include "platform/input/touch.hpp"

#include <algorithm>

namespace zr::jigsaw {

namespace {

// These three delays all count from the last piece, because complete() starts their waits
// together.
constexpr Ms kBalloonsAt = 1500ms;
constexpr Ms kPictureAt = 6000ms;
constexpr Ms kBackKeyHeld = 10000ms;
// Counts from the arrival of the finished picture, so the label is made at 6000 + 1500 = 7500 ms.
constexpr Ms kLabelAfter = 1500ms;
constexpr int kHandHints = 6;  // completions that point at what to tap, over the life of the installation
// JigsawMenu::create() reads the same key from its own literal to place the check marks, so a
// change here has to be made there too.
constexpr const char* kSolvedKey = "SolvedJigsawPuzzles";

}  // namespace

// Starts the celebration and queues its later steps as separate waits from the same moment.
// show_final_image() then leads on by its own waits: label at 7500 ms, next card at 8000, shake at
// 9000, hand hint from 11500.
void JigsawBoard::complete()
{
    phase_ = Phase::celebrating;
    services_.sound_controls.decrease_music();
    // Saved at once, so that leaving during the celebration keeps the mark.
    mark_solved();
    cheer();
    hold_back_key();
    Tweens& tweens = services_.engine.tweens;
    // fx_ is used without a null check. This works because remove_board(), which clears it, is
    // handed over only when the picture comes in at 6000 ms.
    tweens.wait(view(), kBalloonsAt, [this] { fx_->play_smily(); });
    tweens.wait(view(), kPictureAt, [this] { show_final_image(); });
    tweens.wait(view(), kBackKeyHeld, [this] { release_back_key(); });
}

void JigsawBoard::cheer()
{
    play_cheer(services_, {.applause_alone = false});
}

// Swaps the handler on top of the stack for one that swallows the key, leaving the depth as it
// was. release_back_key() pops that swallower, so the two calls must stay paired.
void JigsawBoard::hold_back_key()
{
    services_.backbutton.pop();
    services_.backbutton.push(services_.backbutton.swallower());
}

void JigsawBoard::release_back_key()
{
    services_.backbutton.pop();
    // The handler lives in the back button's stack rather than in the scene, so it checks the
    // watch before touching a board that may be gone.
    const Watch alive = watch();
    services_.backbutton.push([this, alive] {
        if (alive.alive()) go_back();
    });
}

// Reads the whole map, adds this picture and writes the map back, so earlier marks survive. A
// missing or non-map value starts an empty map, and solving a picture again leaves one entry. The
// menu tests only whether the name is present.
void JigsawBoard::mark_solved()
{
    Value::Map solved = services_.preference.get(kSolvedKey).as_map().value_or(Value::Map{});
    solved[entry_.name] = Value(1);
    services_.preference.set(kSolvedKey, Value(std::move(solved)));
}

// The board is not removed here: remove_board() is passed along as a callback. final_ has to be
// set before the wait ends, since show_label() measures from it.
void JigsawBoard::show_final_image()
{
    final_ = &bring_in_final_image(services_, view(), *animations_, entry_, *tray_,
                                   {loffsetx_ + 11.5f, yoffset_}, [this] { remove_board(); });
    services_.engine.tweens.wait(view(), kLabelAfter, [this] {
        play_item_sound(services_);
        show_label();
    });
}

// Each pointer is cleared as its node goes, so a second call finds nothing to remove.
void JigsawBoard::remove_board()
{
    if (fx_) fx_->remove(), fx_ = nullptr;
    if (panel_) panel_->remove(), panel_ = nullptr;
    if (outline_layer_) outline_layer_->remove(), outline_layer_ = nullptr;
}

void JigsawBoard::show_label()
{
    // An empty label: it marks the point under the finished picture where the first hand hint shows.
    label_ = &view().add<Group>();
    label_->set_position(final_->x() + final_->frame_width() / 2, final_->y() + final_->frame_height() + 10);
    label_->set_alpha(0);
    services_.engine.tweens.wait(*label_, 500ms, [this] {
        animations_->pop(*label_);
        show_next_card();
        services_.engine.tweens.wait(*label_, 1000ms, [this] { final_->shake(); });
        services_.engine.tweens.wait(*label_, 3500ms, [this] { show_hand_hint(); });
    });
}

void JigsawBoard::show_next_card()
{
    const auto& list = themeConf().jigsaw;
    // index_ counts from 1. In a list of 12, picture 5 leads to 6, read from element 5, while
    // picture 12 wraps to 1, read from element 0.
    const int next = index_ >= static_cast<int>(list.size()) ? 1 : index_ + 1;
    const JigsawPicture& picture = list[static_cast<std::size_t>(next - 1)];
    const JigsawEntry entry{.name = picture.name, .x = picture.x, .y = picture.y};

    card_ = &add_next_card(services_, view(), entry, "Assets/Interface/slider-big-green.png",
                           final_->x() + final_->frame_width(), [this] { card_ready_ = true; });
    card_->on_touch([this, next, entry](const TouchEvent& e) {
        if (e.phase == zr::Phase::ended) {
            services_.sound_controls.play_effect("button");
            // Goes by way of the re-entry scene, which passes the index and entry on to a new
            // board. Both are captured by value, as the locals are gone by the time of the tap.
            services_.director.animateFadeTo(kReentryScene,
                                             SceneParams{.next_scene = std::string(kReentryScene),
                                                         .selected_object_index = next,
                                                         .selected_object_data = entry});
        }
        return true;
    });
}

void JigsawBoard::show_hand_hint()
{
    // A stored count of any size reads as one in range: past the last hint, no hint shows.
    const double shown = std::clamp(services_.preference.get("start_count").as_number().value_or(0), 0.0,
                                    static_cast<double>(kHandHints));
    // The stored value is the number of hints already shown. With 0 stored, n is 1 and the first
    // hint shows; with 6 stored, n is 7 and the method returns before writing.
    const int n = static_cast<int>(shown) + 1;
    if (n > kHandHints) return;
    services_.preference.set("start_count", Value(n));
    // Odd hints point at the label under the picture, even ones at the middle of the screen after
    // a longer lead.
    const bool odd = n % 2 == 1;
    Picture& hand = view().add<Picture>(services_.pictures.picture("Assets/jigsaw/hand-touch.png"), 64, 64);
    hand.set_anchor(0.5f, 0.5f);
    if (odd) {
        hand.set_position(label_->x(), label_->y());
    } else {
        hand.set_position(services_.layout.W / 2, services_.layout.H / 2);
    }
    hand.set_alpha(0);
    hand.to_front();
    Tweens& tweens = services_.engine.tweens;
    const Ms lead = odd ? 700ms : 1500ms;
    const Ease e = Ease::out_sine;
    // Two taps in four back-to-back steps of 700 ms. With a lead of 700 the hand grows at 700,
    // shrinks at 1400, grows at 2100, shrinks at 2800, then fades at 3500 and is removed at 3750.
    // A changed step time needs the later delays changed too.
    tweens.to(hand, {.x_scale = 1.3f, .y_scale = 1.3f, .alpha = 0.8f},
              {.time = 700ms, .delay = lead, .ease = e});
    tweens.to(hand, {.x_scale = 1.0f, .y_scale = 1.0f}, {.time = 700ms, .delay = lead + 700ms, .ease = e});
    tweens.to(hand, {.x_scale = 1.3f, .y_scale = 1.3f}, {.time = 700ms, .delay = lead + 1400ms, .ease = e});
    tweens.to(hand, {.x_scale = 1.0f, .y_scale = 1.0f}, {.time = 700ms, .delay = lead + 2100ms, .ease = e});
    tweens.to(hand, {.alpha = 0.0f},
              {.time = 250ms, .delay = lead + 2800ms, .ease = e, .on_complete = [&hand] { hand.remove(); }});
}

}  // namespace zr::jigsaw
