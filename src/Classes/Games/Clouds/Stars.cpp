/*
 * Scatters stars over a loose grid, each nudged off its grid point at random. Plain stars are set
 * once; the others run a tween that starts itself again whenever it ends, so nothing outside has
 * to drive them.
 */
#include "Classes/Games/Clouds/Stars.hpp"

#include "Classes/Games/Clouds/CloudsArt.hpp"

namespace zr::clouds {
namespace {

constexpr int kColumns = 5, kRows = 4;
constexpr float kColumnStep = 0.2f, kRowStep = 0.15f;
constexpr int kFallingBelow = 20;  // a draw of 1 to 100 under this makes a twinkling star
constexpr float kPlainSize = 14.5f, kFallingWidth = 57, kFallingHeight = 100;
constexpr float kShrunk = 0.001f;

}  // namespace

Stars::Stars(Services& services) : services_(services)
{
    name = "clouds-stars";
    auto& random = services.engine.random;
    const float W = services.layout.W, H = services.layout.H;
    for (int c = 1; c <= kColumns; ++c) {
        for (int r = 1; r <= kRows; ++r) {
            // Columns count from 0 and rows from 1: at W = 1000 the third column lies at 400, give
            // or take 25, and the rows run from 15% to 60% of H before their nudge of up to 35.
            const float x =
                kColumnStep * W * static_cast<float>(c - 1) + static_cast<float>(random.between(-25, 25));
            const float y =
                kRowStep * H * static_cast<float>(r) + static_cast<float>(random.between(-35, 35));
            // A draw of 20 itself makes a plain star, so 19 draws in 100 twinkle.
            if (random.between(1, 100) >= kFallingBelow) {
                auto& star = add<Picture>(services.pictures.picture(kPlainStar), kPlainSize, kPlainSize);
                star.set_anchor(0.5f, 0.5f);
                star.set_position(x, y);
                star.set_rotation(static_cast<float>(random.between(1, 180)));
                star.set_alpha(static_cast<float>(random.between(2, 5)) / 10);
                star.set_scale(static_cast<float>(random.between(5, 9)) / 10);
                continue;
            }
            auto& star = add<Picture>(services.pictures.picture(kFallingStar), kFallingWidth, kFallingHeight);
            star.name = "falling-star";
            star.set_anchor(0.5f, 0.5f);
            star.set_position(x, y);
            star.set_alpha(static_cast<float>(random.between(2, 5)) / 10);
            const float scale = static_cast<float>(random.between(6, 9)) / 10;
            ++twinkling_;
            twinkle(star, scale);
        }
    }
}

void Stars::twinkle(Picture& star, float scale)
{
    auto& random = services_.engine.random;
    // Drops the star at once to a thousandth of its size, say from 0.8 to 0.0008, where it waits 2
    // to 5 seconds before growing. scale is passed on unshrunk, so each round reaches the same
    // size.
    star.set_scale(scale * kShrunk);
    services_.engine.tweens.to(star, {.x_scale = scale, .y_scale = scale},
                               {.time = Ms(random.between(1500, 3000)),
                                .delay = Ms(random.between(2000, 5000)),
                                .on_complete = [this, &star, scale] { twinkle(star, scale); }});
}

}  // namespace zr::clouds
