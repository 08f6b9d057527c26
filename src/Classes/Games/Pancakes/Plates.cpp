/*
 * Slides in a row of plates, lets toppings be dragged from them onto the pancake, and plays the
 * honey and maple tools through after one touch. The pieces find each other by their place in the
 * display tree: a tool lies in a Plate, the Plate in a PlatesTable, and the table directly in the
 * PancakeHolder. Each plate takes one recipe slot from the stored counter "plateIndex" and writes
 * it to "currentRecipe" before emitting onFoodInPlace, which the table passes on. Stages have to
 * be built in order, or slots and toppings no longer match.
 */
#include "Classes/Games/Pancakes/Plates.hpp"

#include "Classes/Games/Pancakes/PancakesSheet.hpp"
#include "Classes/Games/Pancakes/RecipeStore.hpp"
#include "Classes/Util/Collision.hpp"
#include "platform/engine.hpp"

#include <algorithm>

namespace zr::pancakes {
namespace {

constexpr float kPlacedScale = 1.25f;

// Climbs the given number of parents and checks what it finds there. The result is null when the
// chain is too short or the node reached is no PancakeHolder, so an extra group between the layers
// breaks the lookup.
PancakeHolder* holder_above(const Node* node, int levels)
{
    for (int i = 0; i < levels && node; ++i) node = node->parent();
    return dynamic_cast<PancakeHolder*>(const_cast<Node*>(node));
}

Picture& tool_picture(Services& services, Node& parent, const char* frame, float ax = 0.5f, float ay = 0.5f)
{
    auto& p = parent.add<Picture>(services.pictures.sheet(kSheet), frame);
    p.name = frame;
    p.set_anchor(ax, ay);
    return p;
}

}  // namespace

// The top left corner of the pancake's screen bounds, in the coordinates of the given tool. Three
// levels up are plate, table and holder. Without a holder or a pancake the answer is the tool's
// own origin.
Vec2 target_corner(const Node& here)
{
    const PancakeHolder* game = holder_above(&here, 3);
    if (!game || !game->pancake) return {0, 0};
    const Rect r = game->pancake->screen_bounds();
    return here.to_local({r.x, r.y});
}

Plate::Plate(Services& services, const std::vector<std::string>& items, int stage, int number)
    : services_(services)
{
    name = "plate";
    float plate_w = 0, plate_h = 0;
    if (stage <= 3) {
        auto& dish = add<Picture>(services.pictures.sheet(kSheet), "plate");
        dish.name = "plate-picture";
        dish.set_anchor(0, 0);
        plate_w = dish.width(), plate_h = dish.height();
    }
    // A stored index out of range gives a slot that set_slot ignores, never an unbounded conversion.
    slot_ = static_cast<int>(std::clamp(services.preference.get("plateIndex").as_number().value_or(0), -1.0,
                                        static_cast<double>(kSlots))) +
            1;
    // Stage and number count from 1, the tables from 0. The list is empty for the ice cream and
    // for both tools, which don't use it.
    const auto& config =
        plate_config()[static_cast<std::size_t>(stage - 1)][static_cast<std::size_t>(number - 1)];
    if (stage == 4) {
        Group* tool = nullptr;
        if (items.front() == "honey") {
            auto& honey = add<Honey>(services);
            // A tool fills its slot when its animation reports completion, not at the touch. The
            // recipe is written first, so a listener of onFoodInPlace already reads the new state.
            honey.onPancakeActionCompleted.connect(*this, [this](const std::string&) {
                set_slot(services_.preference, "currentRecipe", slot_, 1);
                onFoodInPlace.emit(slot_);
            });
            tool = &honey;
        } else {
            auto& maple = add<Maple>(services);
            maple.onPancakeActionCompleted.connect(*this, [this](const std::string&) {
                set_slot(services_.preference, "currentRecipe", slot_, 1);
                onFoodInPlace.emit(slot_);
            });
            tool = &maple;
        }
        tool->set_y(-tool->height() / 2);
        tool_ = tool;
    } else {
        const SheetRef sheet = services.pictures.sheet(kSheet);
        for (std::size_t k = 0; k < items.size(); ++k) {
            auto& piece = add<Piece>(sheet, items[k], static_cast<int>(k + 1));
            piece.set_anchor(0.5f, 0.5f);
            const float w = piece.width(), h = piece.height();
            if (items.size() == 1) {
                piece.set_position(plate_w / 2, (plate_h - h) * 0.3f + h / 4);
            } else {
                const float f = k < config.size() ? config[k] : 0.5f;
                // The share sets the piece's left edge, and half its width is added because the
                // anchor is its centre: a plate of 200, a piece of 50 and a share of 0.2 give 30 +
                // 25 = 55. The height varies by up to 3 units either way.
                piece.set_position((plate_w - w) * f + w / 2,
                                   (plate_h - h) * 0.3f +
                                       static_cast<float>(services.engine.random.between(-3, 3)) + h / 2);
            }
            piece.home = piece.position();
            pieces_.push_back(&piece);
            Piece* p = &piece;
            // A dropped piece moves into the holder and can outlive this plate, with this listener
            // still attached. The watch is therefore checked before anything of the plate is used.
            piece.on_touch([this, p, alive = watch()](const TouchEvent& e) {
                if (!alive.alive()) return true;
                return touch(*p, alive, e);
            });
        }
    }
    // Hands the count to the next plate. Starting from 0, the stages take slots 1 to 3, 4 to 6, 7
    // to 9, then 10 and 11.
    services.preference.set("plateIndex", Value(slot_));
}

// Two levels up, past the table; the tools inside a plate need three.
PancakeHolder* Plate::game() const
{
    return holder_above(this, 2);
}

bool Plate::leaving() const
{
    const auto* row = dynamic_cast<const PlatesTable*>(parent());
    return row && row->leaving();
}

// Runs one drag from pick-up to release. A release over the pancake drops a piece that came from
// the plate; a piece already on the pancake goes back to its plate on any release, even after a
// mere tap; otherwise the piece returns to where the drag began.
bool Plate::touch(Piece& piece, Watch, const TouchEvent& e)
{
    PancakeHolder* holder = game();
    if (!holder) return true;
    // A row on its way out takes no touches, but a drag already under way still ends properly.
    if (leaving() && !piece.drag_started) return true;
    auto& touch = services_.engine.touch;
    switch (e.phase) {
    case Phase::began:
        touch.set_focus(piece);
        piece.to_front();
        piece.drag_start = piece.position();
        piece.drag_started = true;
        // Home is kept in plate coordinates. A piece on the pancake has its position in the
        // holder's coordinates, so it must not overwrite home.
        if (!piece.on_pancake) piece.home = piece.position();
        break;
    case Phase::moved: {
        if (!piece.drag_started) break;
        Node* group = piece.parent();
        // The parent is the plate or the holder, depending on where the piece lies, so the finger
        // is converted for whichever it is.
        const Vec2 p = group->to_local(e.position);
        piece.set_position(p.x, p.y);
        if (!piece.on_pancake) {
            // Raising the piece alone would only reorder it within its plate. The row and the
            // plate come forward too, so that it passes over their neighbours.
            if (parent()) parent()->to_front();
            to_front();
        }
        piece.to_front();
        // Stays false for a piece already on the pancake, which is what sends that piece to
        // take_off on release.
        over_pancake_ = !piece.on_pancake && util::Collision::hasCollided(&piece, holder->pancake);
        break;
    }
    case Phase::ended:
    case Phase::cancelled:  // a cancelled touch is a drop that missed
        if (!piece.drag_started) break;
        piece.drag_started = false;
        if (e.phase == Phase::ended && over_pancake_) {
            drop(piece, e.position);
        } else if (piece.on_pancake) {
            take_off(piece);
        } else {
            services_.engine.tweens.to(piece, {.x = piece.drag_start.x, .y = piece.drag_start.y},
                                       {.time = 0ms});
        }
        over_pancake_ = false;
        touch.release_focus();
        break;
    }
    return true;
}

// Every dropped piece emits onFoodInPlace, so a plate of three pieces can report the same slot
// three times or more. Writing 1 again changes nothing in the recipe.
void Plate::drop(Piece& piece, Vec2 at)
{
    PancakeHolder* holder = game();
    piece.on_pancake = true;
    services_.sound_controls.play_effect("itemdrop");
    piece.move_to(*holder);
    piece.to_front();
    piece.set_scale(kPlacedScale);
    // Converted after the move, because the piece's position now counts from the holder.
    const Vec2 p = holder->to_local(at);
    piece.set_position(p.x, p.y);
    piece.name = "inpancake";
    over_pancake_ = false;
    set_slot(services_.preference, "currentRecipe", slot_, 1);
    onFoodInPlace.emit(slot_);
}

// Back onto its plate. The slot stays filled while another piece of the plate still lies on the pancake.
void Plate::take_off(Piece& piece)
{
    piece.move_to(*this);
    piece.set_scale(1);
    services_.engine.tweens.to(piece, {.x = piece.home.x, .y = piece.home.y}, {.time = 0ms});
    // Cleared before the search below, which also covers this piece. With two nut pieces placed,
    // taking off the first leaves the slot at 1 and the second sets it to 0.
    piece.on_pancake = false;
    const bool others = std::ranges::any_of(pieces_, [](const Piece* p) { return p->on_pancake; });
    if (!others) set_slot(services_.preference, "currentRecipe", slot_, 0);
}

// Building the plates in order also gives them their slots in order. They start off to the left
// and arrive 500 ms apart; the table is ready only when the last one has landed, after 1800 ms for
// three plates and 1300 ms for two.
PlatesTable::PlatesTable(Services& services, int stage) : services_(services)
{
    name = "plates-table";
    const auto& items = stage_plates()[static_cast<std::size_t>(stage - 1)];
    const float W = services.layout.W;
    const int n = static_cast<int>(items.size());
    for (int i = 1; i <= n; ++i) {
        auto& plate = add<Plate>(services, items[static_cast<std::size_t>(i - 1)], stage, i);
        const float w = plate.width();
        // The first plate ends up rightmost. Three plates stand at 1.025 w, 0 and -1.025 w around
        // the table's origin, two tools at 1.15 w and 0.
        const float target =
            stage <= 3 ? static_cast<float>(n - i - 1) * w * 1.025f : static_cast<float>(n - i) * w * 1.15f;
        plate.set_x(-W);
        plate.onFoodInPlace.connect(*this, [this](int slot) { onFoodInPlace.emit(slot); });
        plates_.push_back(&plate);
        const bool last = i == n;
        services.engine.tweens.to(
            plate, {.x = target},
            {.time = 300ms, .delay = 500ms * i, .ease = Ease::out_quart, .on_complete = [this, last] {
                 services_.sound_controls.play_effect("stove-swipe-in");
                 if (last) {
                     ready_ = true;
                     onPlatesReady.emit();
                 }
             }});
    }
}

void PlatesTable::remove_plates()
{
    // Set before the first tween, so no new drag can start while the plates slide away.
    leaving_ = true;
    const float W = services_.layout.W;
    for (std::size_t k = 0; k < plates_.size(); ++k) {
        const int i = static_cast<int>(k + 1);
        // The delays run backwards, 500, 250 and 0 ms for three plates, so the last to arrive
        // leaves first. Placed pieces are children of the holder by now and stay on the pancake.
        services_.engine.tweens.to(
            *plates_[k], {.x = -W},
            {.time = 300ms, .delay = 250ms * (3 - i), .ease = Ease::in_quart, .on_complete = [this] {
                 services_.sound_controls.play_effect("stove-swipe-out");
             }});
    }
}

Honey::Honey(Services& services) : services_(services)
{
    name = "honey";
    pot_ = &tool_picture(services, *this, "p-honey-oppen");
    const float ph = pot_->height();
    // Both sticks hang from their top end and share one place and tilt, so one can replace the
    // other unnoticed.
    stick_ = &tool_picture(services, *this, "p-honey-stick", 0.5f, 0);
    stick_->set_position(0, ph / 2 - 20);
    stick_->set_rotation(35);
    dipped_ = &tool_picture(services, *this, "p-honey-stick-diped", 0.5f, 0);
    dipped_->set_position(0, ph / 2 - 20);
    dipped_->set_rotation(35);
    dipped_->set_visible(false);
    stick_->on_touch([this](const TouchEvent& e) {
        if (e.phase != Phase::began || used_) return true;
        // One touch is enough for the whole sequence, and the flag stops a second from starting it
        // again. The spot is remembered for the way home in drip.
        used_ = true;
        services_.engine.touch.set_focus(*stick_);
        start_ = stick_->position();
        stick_->clear_touch_listeners();
        act();
        return true;
    });
}

// Three tweens of 500 ms, each started by the end of the one before, then lift_honey. From touch
// to completion signal the honey takes about 4 seconds.
void Honey::act()
{
    // Up over the pot, tilted into it, and a dip.
    const float x = stick_->x() + 30, y = -pot_->height() / 2 - stick_->height();
    auto& tweens = services_.engine.tweens;
    tweens.to(*stick_, {.x = x, .y = y},
              {.time = 500ms, .ease = Ease::out_quad, .on_complete = [this, x, y] {
                   auto& tw = services_.engine.tweens;
                   tw.to(*stick_, {.rotation = -10.0f},
                         {.time = 500ms, .on_complete = [this, x, y] {
                              services_.engine.tweens.to(
                                  *stick_, {.x = x - 10, .y = y + 5},
                                  {.time = 500ms, .on_complete = [this] { lift_honey(); }});
                          }});
               }});
}

// The honeyed stick takes the plain one's place, straightens and goes over the pancake.
void Honey::lift_honey()
{
    dipped_->set_position(stick_->x(), stick_->y());
    dipped_->set_rotation(stick_->rotation());
    dipped_->set_visible(true);
    stick_->set_visible(false);
    services_.engine.tweens.to(*dipped_, {.rotation = 0.0f},
                               {.time = 500ms, .on_complete = [this] {
                                    // Asked for only now, so the corner reflects where plate and
                                    // pancake stand at this moment. The offsets put the stick's
                                    // lower end at the pancake's top edge and its left side at the
                                    // pancake's left.
                                    const Vec2 p = target_corner(*this);
                                    services_.engine.tweens.to(
                                        *dipped_,
                                        {.x = p.x + stick_->width() / 2, .y = p.y - stick_->height()},
                                        {.time = 500ms, .on_complete = [this] { drip(); }});
                                }});
}

// Over the pancake: a moment for the honey to run, then the plain stick goes home.
void Honey::drip()
{
    services_.engine.tweens.wait(*this, 500ms, [this] {
        // The plain stick takes over the position before the dipped one is removed; dipped_ must
        // not be used after that.
        stick_->set_position(dipped_->x(), dipped_->y());
        stick_->set_rotation(35);
        stick_->set_visible(true);
        dipped_->remove();
        services_.engine.tweens.wait(*this, 500ms, [this] {
            services_.engine.tweens.to(*stick_, {.x = start_.x, .y = start_.y},
                                       {.time = 500ms, .on_complete = [this] {
                                            // The slot is filled through this signal, once the
                                            // stick is back at its start. The pot remains on the
                                            // table.
                                            onPancakeActionCompleted.emit("honey");
                                            stick_->remove();
                                        }});
        });
    });
}

Maple::Maple(Services& services) : services_(services)
{
    name = "maple";
    bottle_ = &tool_picture(services, *this, "p-maple");
    spill_ = &tool_picture(services, *this, "p-maple-spill");
    spill_->set_visible(false);
    stream_ = &tool_picture(services, *this, "p-maple-spill-fx", 0.5f, 0);
    stream_->set_position(-112, -spill_->height() / 2 + 30);
    stream_->set_y_scale(0.001f);
    stream_->set_alpha(0);
    bottle_->on_touch([this](const TouchEvent& e) {
        if (e.phase != Phase::began || used_) return true;
        used_ = true;
        services_.engine.touch.set_focus(*spill_);
        bottle_->clear_touch_listeners();
        spill_->clear_touch_listeners();
        act();
        return true;
    });
}

// Moves the bottle beside the pancake, swaps it for the pouring picture and fades the stream in.
// The offsets use the size of the pouring picture, since that is what will be seen there.
void Maple::act()
{
    const Vec2 p = target_corner(*this);
    services_.engine.tweens.to(
        *bottle_, {.x = p.x + spill_->height(), .y = p.y - spill_->width() / 2},
        {.time = 500ms, .on_complete = [this] {
             spill_->set_position(bottle_->x() + 20, bottle_->y());
             spill_->set_visible(true);
             bottle_->set_visible(false);
             // Follows the pouring picture, which has moved since the constructor. The stream is
             // anchored at its top and so hangs down from this point, 112 left of the picture's
             // centre and 30 below its top edge.
             stream_->set_position(spill_->x() - 112, spill_->y() - spill_->height() / 2 + 30);
             stream_->set_y_scale(1);
             services_.engine.tweens.to(*stream_, {.alpha = 1.0f},
                                        {.time = 500ms, .ease = Ease::out_cubic, .on_complete = [this] {
                                             bottle_->set_visible(true);
                                             stream_->remove();
                                             spill_->remove();
                                             // Comes about one second after the touch, while the
                                             // bottle is still over the pancake. Its way home
                                             // starts 250 ms later and takes another 500 ms, so
                                             // listeners can't take the signal to mean that all
                                             // movement has ended.
                                             onPancakeActionCompleted.emit("maple");
                                             services_.engine.tweens.wait(*this, 250ms, [this] {
                                                 services_.engine.tweens.to(*bottle_, {.x = 0.0f, .y = 0.0f},
                                                                            {.time = 500ms});
                                             });
                                         }});
         }});
}

}  // namespace zr::pancakes
