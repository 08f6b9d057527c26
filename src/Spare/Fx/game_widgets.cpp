/*
 * Builds three small display groups for the games and holds the frame tables of two sprite sheets.
 * Each group takes what it needs from the shared services while it is constructed; the score
 * widget is the one with a later entry point, its update, which reuses the text node made by its
 * constructor. The tables are constant row arrays, and a FrameTable views one of them and turns it
 * into platform frames on request.
 */
#include "Spare/Fx/game_widgets.hpp"

#include "Classes/Common/Lives.hpp"
#include "Classes/Games/Dragon/DragonSheet.hpp"

#include <array>

namespace zr::spare {
namespace {

constexpr float kBadgeScale = 1.5f, kNumberSize = 25, kNumberGap = 3, kNumberDown = 0.75f;
constexpr float kPulse = 1.4f;
constexpr Ms kPulseHalf = 250ms;

// Row order matters, because frames are numbered by position: "hand" is 1, "stamp1" is 2 and
// "sticker-bg" is 11. The larger table below keeps the same order, so a number means the same
// picture in both.
constexpr std::array<FrameRow, 11> kStickerRows{{
    {"hand", 0, 0, 118, 152, std::nullopt},
    {"stamp1", 120, 0, 96, 96, std::nullopt},
    {"stamp2", 218, 0, 96, 96, std::nullopt},
    {"stamp3", 316, 0, 96, 96, std::nullopt},
    {"stamp4", 414, 0, 95, 96, std::nullopt},
    {"stamp5", 120, 98, 96, 96, std::nullopt},
    {"stamp6", 218, 98, 96, 96, std::nullopt},
    {"stamp7", 316, 98, 96, 96, std::nullopt},
    {"stamp8", 414, 98, 95, 96, std::nullopt},
    {"stamp9", 0, 154, 96, 96, std::nullopt},
    {"sticker-bg", 98, 196, 411, 287, std::nullopt},
}};
// The twin's stamps were trimmed of their clear edges; each keeps the box it was cut from.
constexpr std::array<FrameRow, 11> kStickerRowsHd{{
    {"hand", 0, 0, 236, 304, std::nullopt},
    {"stamp1", 240, 0, 188, 190, Rect{2, 1, 192, 192}},
    {"stamp2", 436, 0, 192, 192, std::nullopt},
    {"stamp3", 632, 0, 186, 188, Rect{3, 2, 192, 192}},
    {"stamp4", 828, 0, 190, 192, std::nullopt},
    {"stamp5", 240, 196, 192, 192, std::nullopt},
    {"stamp6", 436, 196, 190, 186, Rect{1, 3, 192, 192}},
    {"stamp7", 632, 196, 192, 192, std::nullopt},
    {"stamp8", 828, 196, 190, 192, std::nullopt},
    {"stamp9", 0, 308, 188, 188, Rect{2, 2, 192, 192}},
    {"sticker-bg", 196, 392, 822, 574, std::nullopt},
}};
// The plain "pilar" comes last, so it is frame 3 while "pilar-2" is frame 1; the digits in the
// names are not the frame numbers.
constexpr std::array<FrameRow, 3> kPillarRows{{
    {"pilar-2", 0, 0, 83, 176, std::nullopt},
    {"pilar-3", 85, 0, 83, 176, std::nullopt},
    {"pilar", 170, 0, 83, 176, std::nullopt},
}};
constexpr std::array<FrameRow, 3> kPillarRowsHd{{
    {"pilar-2", 0, 0, 166, 352, std::nullopt},
    {"pilar-3", 170, 0, 166, 352, std::nullopt},
    {"pilar", 340, 0, 166, 352, std::nullopt},
}};

}  // namespace

const FrameTable kStickers{509, 483, kStickerRows};
const FrameTable kStickersHd{1018, 966, kStickerRowsHd};
const FrameTable kPonySurfaces{257, 180, kPillarRows};
const FrameTable kPonySurfacesHd{514, 360, kPillarRowsHd};

std::vector<Frame> FrameTable::frames() const
{
    std::vector<Frame> out;
    for (const FrameRow& row : rows) {
        // An untrimmed row becomes its own source box with no offset. A trimmed one keeps its
        // margins: the larger "stamp1" is 188 x 190 at (2, 1) in a 192 x 192 box, which leaves 2
        // clear on the right and 1 below.
        const Rect source = row.source.value_or(Rect{0, 0, row.w, row.h});
        out.push_back({.name = row.name,
                       .rect = {row.x, row.y, row.w, row.h},
                       .offset = {source.x, source.y},
                       .source = {source.w, source.h}});
    }
    return out;
}

Scoretable::Scoretable(Services& services) : services_(services)
{
    name = "scoretable";
    Picture& badge = add<Picture>(services.pictures.sheet(common::kGamesUi), "timer");
    badge.set_anchor(0, 0);
    badge.set_scale(kBadgeScale);
    number_ = &graphics::renderWithStyle(services, *this, "0", kNumberSize * services.layout.globalScale,
                                         {.font = "Roboto-Bold.ttf",
                                          .anchor = Vec2{0.5f, 0.5f},
                                          .shadow = false,
                                          .color = "ab3f38",
                                          .align = graphics::TextAlign::center});
    // The number is anchored at its centre and placed once, using the width of "0". Longer scores
    // therefore spread equally to both sides of this point, and update never has to move it.
    number_->set_position(badge.width() / 2 + number_->width() / 2 + kNumberGap,
                          badge.y() + badge.height() * kNumberDown);
}

void Scoretable::update(int value)
{
    number_->setText(std::to_string(value));
    // Both steps aim at fixed scales, 1.4 and then 1, so a full pulse takes 500 ms and its last
    // step targets normal size.
    services_.engine.tweens.sequence(*number_)
        .to({.x_scale = kPulse, .y_scale = kPulse}, kPulseHalf)
        .to({.x_scale = 1, .y_scale = 1}, kPulseHalf);
}

// The tuning is worked out once, from the layout's width and height at this moment.
DragonFire::DragonFire(Services& services)
    : sheet_(services.pictures.sheet(dragon::kPonySheet)), tuning_(services.layout.W, services.layout.H)
{
    name = "dragon-fire";
}

PancakesBackground::PancakesBackground(Services& services)
{
    name = "pancakes-background";
    backdrop_ = &graphics::constructBackground(services, *this, kPancakesBackdrop);
}

}  // namespace zr::spare
