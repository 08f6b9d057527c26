#pragma once

#include "Classes/Games/Dragon/Config.hpp"
#include "Classes/Graphics/Background.hpp"
#include "Classes/Graphics/Text.hpp"
#include "Classes/services.hpp"
#include "Spare/Fx/color_timer.hpp"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zr::spare {

// A score on the games' clock badge, drawn half as large again; each new score pulses.
class Scoretable : public Group {
public:
    explicit Scoretable(Services& services);

    // Shows the value at once and pulses the number (the pulse only scales it).
    void update(int value);
    graphics::StyledText& number() const { return *number_; }

private:
    Services& services_;
    graphics::StyledText* number_ = nullptr;
};

// Loads what the dragon's fire would be drawn from (the dragon game's tuning for this screen and its pony
// sheet) and draws nothing: an empty group that keeps the sheet loaded while it lives.
class DragonFire : public Group {
public:
    explicit DragonFire(Services& services);

    const SheetRef& sheet() const { return sheet_; }
    const dragon::Config& tuning() const { return tuning_; }

private:
    SheetRef sheet_;
    dragon::Config tuning_;
};

inline constexpr const char* kPancakesBackdrop = "Assets/Images/Games/burgers/pancakes-bg.jpg";

// The pancake kitchen's upright backdrop, fitted to the screen's height and centred across it.
class PancakesBackground : public Group {
public:
    explicit PancakesBackground(Services& services);
    graphics::PortraitBackground& backdrop() const { return *backdrop_; }

private:
    graphics::PortraitBackground* backdrop_ = nullptr;
};

// A sprite sheet's frame table, without its picture: frame rectangles in the sheet, and for a trimmed frame
// where it lies in its untrimmed source box.
struct FrameRow {
    const char* name;
    float x, y, w, h;
    std::optional<Rect> source;  // offset and size of the source box; none when not trimmed
};

struct FrameTable {
    float sheet_width, sheet_height;
    std::span<const FrameRow> rows;

    // The platform's frames, numbered from 1 in table order.
    std::vector<Frame> frames() const;
};

// The washing game's stickers (a hand, nine stamps and their card) and the dragon game's three pillars,
// each with its "-hd" twin at twice the size.
extern const FrameTable kStickers, kStickersHd, kPonySurfaces, kPonySurfacesHd;

}  // namespace zr::spare
