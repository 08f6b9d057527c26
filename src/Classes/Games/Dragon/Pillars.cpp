/*
 * Builds one row at full screen width: up to five pillars and loose sparkles on both sides. The
 * game then scales and moves the row as a whole.
 */
#include "Classes/Games/Dragon/Pillars.hpp"

#include <array>

namespace zr::dragon {
namespace {

// Draws 6 to 10 name no column, so each draw opens a gap two times in five.
constexpr std::array<int, 25> kGapDraws{1, 2, 3, 4, 5, 6, 7,  8, 9, 10, 1, 2, 3,
                                        4, 5, 6, 7, 8, 9, 10, 6, 7, 8,  9, 10};

}  // namespace

Pillars::Pillars(Services& services, bool gaps)
{
    name = "pillars";
    auto& random = services.engine.random;
    const float W = services.layout.W;
    const SheetRef sheet = services.pictures.sheet(kPonySheet);
    auto draw = [&] { return kGapDraws[static_cast<std::size_t>(random.between(0, kGapDraws.size() - 1))]; };
    const int first = draw(), second = draw();
    for (int c = 1; c <= kColumns; ++c) {
        // Draws of 3 and 5 open two gaps, 3 and 8 or 3 and 3 open one, 7 and 9 none. At least
        // three pillars therefore remain, which the return from a fall counts on. A skipped column
        // stays null in row, and has() reports it as a gap.
        if (gaps && (first == c || second == c)) continue;
        auto& pillar = add<Picture>(sheet, "pilar");
        pillar.name = "pilar";
        pillar.set_anchor(0.5f, 0);
        pillar.set_position(column_x(W, c), 0);
        row[static_cast<std::size_t>(c - 1)] = &pillar;
        ++totalNumber;
    }
    auto sparkles = [&](float from, float to) {
        const int count = random.between(6, 10);
        for (int i = 0; i < count; ++i) {
            auto& fx = add<Picture>(sheet, "side-particle-fx");
            fx.name = "side-particle-fx";
            fx.set_anchor(0.5f, 0);
            fx.set_position(static_cast<float>(random.between(from, to)),
                            static_cast<float>(random.between(-40, 40)));
            fx.set_scale(static_cast<float>(random.between(1, 4)));
        }
    };
    // Both ranges lie outside the row's width, so sparkles start clear of the pillars.
    sparkles(-120, -20);
    sparkles(W + 20, W + 120);
}

}  // namespace zr::dragon
