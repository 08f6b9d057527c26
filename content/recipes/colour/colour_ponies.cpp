// The three ponies of the colour game, each in its two colourings.
#include "colour_art.hpp"

#include "kit/framing.hpp"
#include "kit/views.hpp"

namespace zr::colour_art {
namespace {

using namespace kit;

// Deep colourings: a strong coat with its hair a step darker still.
constexpr Tone kDeepBlue{{0x5FA4EC}, {0x4A88D8}, {0x2A5696}};
// Colours the first pony's hooves as well as its hair, so a change here shows in both.
constexpr Tone kNavyHair{{0x3F6FD0}, {0x2F57B4}, {0x1F3A80}};
constexpr Tone kDeepCoral{{0xF57A86}, {0xE25E70}, {0xA33B50}};
constexpr Tone kBerryHair{{0xC8406A}, {0xA92F58}, {0x75203E}};
constexpr Tone kDeepPlum{{0x9E7BE6}, {0x8462D2}, {0x533896}};
constexpr Tone kGrapeHair{{0x7449C2}, {0x5C37A6}, {0x3C2272}};
// Light colourings: a pale coat and bright hair.
constexpr Tone kPaleSky{{0xCDEBFC}, {0xA9D7F6}, {0x4C83BC}};
constexpr Tone kPaleApricot{{0xFFDDB8}, {0xF9C193}, {0xBC7444}};

// The muzzle tones give only a fill and a shade; the third colour, the line, keeps its default.
constexpr Tone kPaleMuzzle{{0xFFF4F6}, {0xF8DDE6}};
// The muzzles for the deep coats are paler tints of the coat, here 0x9CCBF6 against 0x5FA4EC, so
// that the muzzle still stands out.
constexpr Tone kBlueMuzzle{{0x9CCBF6}, {0x7FB3EC}};
constexpr Tone kCoralMuzzle{{0xFFB0B4}, {0xF7959C}};
constexpr Tone kPlumMuzzle{{0xC2ABF2}, {0xAA90E6}};

// Pony 1, a unicorn with waves: pale pink, then deep blue.
constexpr Pony kFirstRose{.coat = tone::blossom,
                          .muzzle = kPaleMuzzle,
                          .sock = cast::kWhiteSock,
                          .hoof = tone::rose,
                          .hair = {tone::rose, tone::pink, tone::gold},
                          .iris = {0x27B5C4},
                          .mane = ManeStyle::waves,
                          .horn = true,
                          .ear_flower = tone::gold};
// Mane, horn and the presence of an ear flower match kFirstRose, because they shape the outline
// that both colourings share. Only tones may differ; the flower goes from gold to snow but may not
// be dropped on one side alone.
constexpr Pony kFirstBlue{.coat = kDeepBlue,
                          .muzzle = kBlueMuzzle,
                          .sock = tone::sky,
                          .hoof = kNavyHair,
                          .hair = {kNavyHair, tone::sky, tone::snow},
                          .iris = {0x27B5C4},
                          .mane = ManeStyle::waves,
                          .horn = true,
                          .ear_flower = tone::snow};
// Pony 2, a winged pony with a tuft: deep coral, then pale sky.
constexpr Pony kSecondCoral{.coat = kDeepCoral,
                            .muzzle = kCoralMuzzle,
                            .sock = tone::blossom,
                            .hoof = kBerryHair,
                            .hair = {kBerryHair, tone::red, tone::peach},
                            .iris = {0x8A5BD0},
                            .mane = ManeStyle::tuft,
                            .wing = Tone{{0xFFE4E8}, {0xFBC4CE}, kDeepCoral.line}};
// Both colourings of this pony need a wing, or one would show past the other. Its line is borrowed
// from the coat's own tone, so wing and body keep one outline colour when the coat is changed.
constexpr Pony kSecondSky{.coat = kPaleSky,
                          .muzzle = {{0xF4FBFF}, {0xD5E9FA}},
                          .sock = cast::kWhiteSock,
                          .hoof = tone::sky,
                          .hair = {tone::sky, tone::aqua, tone::snow},
                          .iris = {0x8A5BD0},
                          .mane = ManeStyle::tuft,
                          .wing = Tone{{0xFFFFFF}, {0xD8ECFA}, kPaleSky.line}};
// Pony 3, ringlets and a horn: pale apricot, then deep plum.
constexpr Pony kThirdApricot{.coat = kPaleApricot,
                             .muzzle = {{0xFFF6EA}, {0xFBE2C8}},
                             .sock = tone::cream,
                             .hoof = tone::orange,
                             .hair = {tone::orange, tone::peach, tone::gold},
                             .iris = {0x3FB58A},
                             .mane = ManeStyle::ringlets,
                             .horn = true};
// The iris is the same as in kThirdApricot, as it is within the other two pairs, so the eyes keep
// their colour when the coat changes.
constexpr Pony kThirdPlum{.coat = kDeepPlum,
                          .muzzle = kPlumMuzzle,
                          .sock = tone::lilac,
                          .hoof = kGrapeHair,
                          .hair = {kGrapeHair, tone::lilac, tone::snow},
                          .iris = {0x3FB58A},
                          .mane = ManeStyle::ringlets,
                          .horn = true};

}  // namespace

const std::array<PonyPair, 3>& pony_pairs()
{
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. Within a pair the order is the drawing order, not pale before deep: pony2 starts with
    // its deep coat, while the other two start with the pale one.
    static const std::array<PonyPair, 3> pairs{{{"pony1", kFirstRose, kFirstBlue},
                                                {"pony2", kSecondCoral, kSecondSky},
                                                {"pony3", kThirdApricot, kThirdPlum}}};
    return pairs;
}

Drawing pony_frame(const Pony& pony, int width, int height)
{
    // Pose, face and bounds are the same for every pony and are not measured from the drawing. Two
    // colourings asked for at the same width and height therefore get the same scale and position,
    // which the exact cover depends on.
    return fit(sitting_pony(pony, FrontFace::happy), kSittingPonyBounds, width, height, 1);
}

}  // namespace zr::colour_art
