/*
 * Lays out the pieces of the puzzle kPuzzle from its table so that they can be dragged into new
 * places, then writes those places out as table text when the corner square is released. The
 * constructor sorts the rows into a shadow, a solution and the movable pieces, shows the solution
 * for a while, then scatters the pieces and only then lets them be dragged. Naming the puzzle
 * plays its speech, wobbles the solution and shows a label, under a timed overlay that clean ends
 * early if it is still alive.
 */
#include "Spare/Puzzle/authoring_board.hpp"

#include "Classes/Puzzle/Puzzle.hpp"
#include "Classes/Text.hpp"
#include "platform/data/log.hpp"
#include "platform/display/picture.hpp"
#include "platform/display/shape.hpp"
#include "platform/input/touch.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace zr {
namespace {

constexpr Colour kShadowDark{60 / 255.0f, 40 / 255.0f, 20 / 255.0f, 1};
constexpr Colour kShadowGlow{140 / 255.0f, 123 / 255.0f, 99 / 255.0f, 1};
constexpr Ms kNameHold = 1500ms, kNameDelay = 500ms, kWobble = 200ms;
constexpr float kCorner = 50;

// To the nearest whole unit, halves upwards, as the table's integers were rounded: -2.5 gives -2.
long rounded(float v)
{
    // std::round would take halves away from zero, giving -3 for -2.5.
    return static_cast<long>(std::floor(v + 0.5f));
}

}  // namespace

AuthoringBoard::AuthoringBoard(Services& services, const std::string&) : services_(services)
{
    board_ = &add<Group>();
    auto& area = board_->add<RectShape>(kDesignWidth, kDesignHeight);
    area.set_anchor(0, 0);
    area.set_position(0, 0);
    area.set_alpha(0);
    // With no table the board stays empty and solution_ and shadow_ stay null, which is why later
    // code tests them.
    if (const PieceTable* table = piece_table(services_.resources, kPuzzle))
        for (const PieceEntry& entry : table->entries) add_row(entry);

    // Opening: the whole picture first, then the pieces fly to where they wait.
    if (solution_) {
        solution_->set_visible(true);
        solution_->to_front();
    }
    for (Row* piece : pieces_) piece->set_visible(false);
    // The pieces already stand at their end places from add_row, so they appear assembled and then
    // fly to their starts. Their listeners are added here, so a touch during the opening moves
    // nothing.
    services_.engine.tweens.wait(*this, kOpening, [this] {
        services_.sound_controls.play_effect("break");
        if (solution_) solution_->set_visible(false);
        for (Row* piece : pieces_) {
            piece->set_visible(true);
            services_.engine.tweens.to(*piece, {.x = piece->start_x, .y = piece->start_y},
                                       {.time = kScatter, .ease = Ease::out_quart});
            piece->on_touch([this, piece](const TouchEvent& e) { return drag(*piece, e); });
        }
    });

    const Layout& l = services_.layout;
    // The board fills the height of the screen. At twice the design height k is 2, or 2.2 for
    // "wi", where the extra tenth runs past the bottom because y stays 0. The x offset shares the
    // spare width evenly and turns negative when the board is wider than the screen.
    float k = l.H / kDesignHeight;
    if (l.aspect == "wi") k *= 1.1f;
    board_->set_scale(k);
    board_->set_position((l.W - kDesignWidth * k) / 2, 0);

    // Added to this group and not to board_, so the board's scale leaves its size and corner
    // position alone.
    corner_ = &add<RectShape>(kCorner, kCorner);
    corner_->name = "print";
    corner_->set_anchor(1, 1);
    corner_->set_position(l.W, l.H);
    corner_->set_fill_colour({1, 1, 1, 1});
    corner_->on_touch([this](const TouchEvent& e) {
        if (e.phase == Phase::ended) {
            printed_ = table_text();
            log("authoring", "\n" + printed_);
        }
        return true;
    });
}

// The row belongs to board_; the entry's name decides which plain pointer keeps it. Only rows in
// pieces_ are scattered, dragged and printed.
AuthoringBoard::Row& AuthoringBoard::add_row(const PieceEntry& entry)
{
    Row& row = board_->add<Row>();
    row.name = row.row_name = entry.name;
    row.end_x = entry.x, row.end_y = entry.y;
    row.start_x = entry.start_x(), row.start_y = entry.start_y();
    // Kept as text from the start, so table_text can give these values back unrounded whatever the
    // drag does.
    row.start_x_text = fmt::format("{}", row.start_x);
    row.start_y_text = fmt::format("{}", row.start_y);
    row.set_position(entry.x, entry.y);
    const PictureRef picture = services_.pictures.picture(entry_picture(kPuzzle, entry.name));
    const auto copy = [&](float dx, float dy) -> Picture& {
        Picture& p = row.add<Picture>(picture, entry.w, entry.h);
        p.set_anchor(0, 0);
        p.set_position(dx, dy);
        return p;
    };
    if (entry.name == "Shadow") {
        row.set_alpha(0.6f);
        // Three copies are stacked in the order added: a dark one, a blurred glow set 2 units off,
        // and the plain picture on top.
        Picture& dark = copy(0, 0);
        dark.set_tint(kShadowDark);
        dark.set_blend(Blend::multiply);
        dark.set_alpha(0.9f);
        Picture& glow = copy(2, 2);
        glow.set_tint(kShadowGlow);
        glow.set_blend(Blend::add);
        glow.set_effect(gfx::Blur{.horizontal = 10, .vertical = 10, .sigma = 140});
        copy(0, 0).set_blend(Blend::multiply);
        shadow_ = &row;
    } else if (entry.name == "Solution") {
        Picture& p = copy(0, 0);
        // The picture is centred on the row's origin and the row moved by half the size, so the
        // wobble scales about the middle. An entry at x 100 and 200 wide puts the row at 200, and
        // the picture still covers 100 to 300.
        p.set_anchor(0.5f, 0.5f);
        p.set_position(0, 0);
        row.set_position(entry.x + entry.w / 2, entry.y + entry.h / 2);
        row.set_visible(false);
        solution_ = &row;
    } else {
        // Added before the face so that it lies beneath it, 5 right and 6 down, as a soft drop
        // shadow.
        Picture& drop = copy(5, 6);
        drop.set_tint(0, 0, 0);
        drop.set_blend(Blend::multiply);
        drop.set_alpha(0.2f);
        copy(0, 0);
        pieces_.push_back(&row);
    }
    return row;
}

bool AuthoringBoard::drag(Row& row, const TouchEvent& e)
{
    switch (e.phase) {
    case Phase::began:
        // A piece caught while still flying must stop, or its tween would go on pulling it from
        // the finger.
        services_.engine.tweens.cancel(row);
        row.to_front();
        // Each move is worked out from this mark and the whole travel since the press, so small
        // errors do not add up.
        row.markX = row.x(), row.markY = row.y();
        row.hasBegan = true;
        services_.engine.touch.set_focus(row);
        break;
    case Phase::moved:
        // The travel is multiplied by 3.5 less the board's scale: at a scale of 1.5, a finger
        // moved by 10 shifts the row by 20 board units.
        if (row.hasBegan)
            row.set_position((e.position.x - e.start.x) * (3.5f - board_->x_scale()) + row.markX,
                             (e.position.y - e.start.y) * (3.5f - board_->y_scale()) + row.markY);
        break;
    case Phase::ended:
    case Phase::cancelled:
        // A release with no press before it leaves the focus alone, since this row did not take
        // it.
        if (row.hasBegan) services_.engine.touch.release_focus();
        row.hasBegan = false;
        break;
    }
    return true;
}

std::string AuthoringBoard::table_text() const
{
    std::string out;
    // Lines follow the table's order even after drags have changed which piece is in front. In
    // each, sx and sy are where the row stands now, so 120.5 is written as 121, while x and y
    // repeat the start text kept by add_row.
    for (const Row* row : pieces_) {
        out +=
            fmt::format(R"(conf[#conf+1]={{ name="{}", sx="{}", sy="{}", x="{}", y="{}", w="{}", h="{}" }})",
                        row->row_name, rounded(row->x()), rounded(row->y()), row->start_x_text,
                        row->start_y_text, row->width(), row->height());
        out += "\n";
    }
    return out;
}

void AuthoringBoard::showSolution()
{
    if (!solution_) return;
    // The shadow is kept apart from pieces_, so it is added here to be handed over with them.
    std::vector<Node*> board(pieces_.begin(), pieces_.end());
    if (shadow_) board.push_back(shadow_);
    fade_in_solution(services_.engine.tweens, *solution_, board);
}

void AuthoringBoard::say_my_name()
{
    // Overlays that have ended are dropped first, so repeated calls do not make the list grow.
    std::erase_if(holds_, [](const auto& h) { return !h.second.alive(); });
    TimedOverlay& hold = services_.overlays.overlayAndWait(kNameHold, {}, false, watch());
    // The overlay can end by itself, which would leave the pointer stale; the watch stored beside
    // it tells clean whether it may still be used.
    holds_.emplace_back(&hold, hold.watch());
    services_.sound_controls.decrease_music();
    const std::string key = kPuzzle;
    services_.engine.tweens.wait(*this, kNameDelay, [this, key] {
        const std::string theme = "Assets/Ziroza/sounds/";
        const std::string sound = theme + "Sounds/" + key + ".mp3";
        const std::string name = theme + "Speech/" + services_.settings.language + "/" + key + ".mp3";
        // With both files the name is followed by the sound, and with the name alone just that is
        // played. A sound without a name plays nothing and is logged as a missing name.
        if (services_.resources.exists(sound) && services_.resources.exists(name)) {
            services_.sound_controls.prepare_effect({{"object_name", name}, {"object_sound", sound}});
            services_.sound_controls.play_effectseq("object_name", "object_sound");
        } else if (services_.resources.exists(name)) {
            services_.sound_controls.prepare_effect({{"object_name", name}});
            services_.sound_controls.play_effect("object_name");
        } else {
            log("authoring", "no spoken name at " + name);
        }
        // A second wobble begun midway would take the swollen scale as its resting one: starting
        // at 1.05 it would end there and not at 1. The flag is cleared only when the shrink is
        // done.
        if (solution_ && !wobbling_) {
            wobbling_ = true;
            const float s = solution_->x_scale();
            services_.engine.tweens.to(
                *solution_, {.x_scale = s * 1.1f, .y_scale = s * 1.1f},
                {.time = kWobble, .on_complete = [this, s] {
                     services_.engine.tweens.to(
                         *solution_, {.x_scale = s, .y_scale = s},
                         {.time = kWobble, .on_complete = [this] { wobbling_ = false; }});
                 }});
        }
    });
    show_label(key);
}

void AuthoringBoard::clean()
{
    // The input hold sits on the stage, above every scene: it goes when the board's screen does.
    for (auto& [hold, alive] : holds_)
        if (alive.alive()) hold->clean();
    holds_.clear();
}

void AuthoringBoard::show_label(const std::string& key)
{
    // The label is made once; later calls leave the one on show as it is.
    if (label_) return;
    const Layout& l = services_.layout;
    label_ = &add<Group>();
    label_->name = "label";
    const std::string text = services_.localization.get(key);
    // The white copy goes in first, one unit up and left, and shows as a light edge behind the
    // black text.
    Node& light =
        renderWithStyle(services_, *label_, text,
                        {.size = 40, .color = "ffffff", .anchor = Vec2{0.5f, 0.5f}, .shadow = false});
    light.set_position(-1, -1);
    light.set_alpha(0.7f);
    renderWithStyle(services_, *label_, text,
                    {.size = 40, .color = "000000", .anchor = Vec2{0.5f, 0.5f}, .shadow = false});
    float y = l.H - 30;
    // The smaller value wins, so the label's centre goes no lower than 30 above the bottom. With
    // l.H at 768, a shadow ending at 700 gives 700, and one ending at 760 gives 738.
    if (shadow_) y = std::min(shadow_->y() + shadow_->height(), y);  // both in board units, as it always was
    label_->set_position(l.W / 2, y);
    label_->set_scale(0.5f);
    label_->set_alpha(0);
    // Two tweens run together because the fade takes 500 ms and the springing growth from half
    // size takes 1500 ms with its own ease.
    services_.engine.tweens.to(*label_, {.alpha = 1.0f}, {.time = 500ms});
    services_.engine.tweens.to(*label_, {.x_scale = 1.0f, .y_scale = 1.0f},
                               {.time = 1500ms, .ease = Ease::out_elastic});
}

}  // namespace zr
