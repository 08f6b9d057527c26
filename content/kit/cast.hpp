/*
 * Describes each pony as constant data: tones for the body, a mane style and a few optional parts,
 * with no drawing code. A pony states what sets it apart and takes the defaults of Pony for the
 * rest, so changing a default changes each pony that leaves that field out. The initialisers name
 * their fields, and C++ requires those names in the order of declaration, so moving a field in
 * Pony means reordering the entries of the cast.
 */
#pragma once

#include "kit/palette.hpp"

#include <array>
#include <optional>

// Who the ponies are. Any of them can be drawn in any view.
namespace zr::kit {

// Waves and tuft are each worn by two of the cast below, the other three styles by one.
enum class ManeStyle { waves, ringlets, braid, tuft, ponytail };

// One character. `hair` is three tones; every lock takes its line from the first.
struct Pony {
    Tone coat;
    Tone muzzle;
    Tone sock;
    Tone hoof;
    // Since the line comes from the first tone, the second and third may be given as two colours
    // only, as toffee's second tone is; a line set there would not show on the locks.
    std::array<Tone, 3> hair;
    Colour iris;
    ManeStyle mane;
    bool horn = false;
    bool lashes = true;
    // Empty means the pony has none. In the cast, mint and blossom set a wing, and hero and ice
    // set an ear flower.
    std::optional<Tone> wing;
    std::optional<Tone> ear_flower;
    // Has a value even for manes that are not tied; toffee and blossom replace it.
    Tone hair_tie = tone::pink;
};

namespace cast {
// Shared by five of the ponies, so a change here recolours the socks of all five.
inline constexpr Tone kWhiteSock{{0xFFFFFF}, {0xEFE4F6}};

inline constexpr Pony hero{.coat = tone::milk,
                           .muzzle = {{0xFFE9E2}, {0xFAD0D0}},
                           .sock = {{0xFFE3E0}, {0xF8C9CF}},
                           .hoof = tone::aqua,
                           .hair = {tone::rose, tone::peach, tone::gold},
                           .iris = {0x27B5C4},
                           .mane = ManeStyle::waves,
                           .horn = true,
                           .ear_flower = tone::aqua};
inline constexpr Pony toffee{.coat = tone::toffee,
                             .muzzle = {{0xFFEBD2}, {0xF5D0AB}},
                             .sock = tone::cream,
                             .hoof = tone::cocoa,
                             .hair = {tone::cocoa, Tone{{0xB07A5A}, {0x935F45}}, tone::cocoa},
                             .iris = {0xE09A3C},
                             .mane = ManeStyle::braid,
                             .hair_tie = tone::aqua};
// The first hair tone is written with three colours because it supplies the line for all the
// locks.
inline constexpr Pony lavender{
    .coat = tone::lavender,
    .muzzle = {{0xF8F1FF}, {0xE4D6F8}},
    .sock = kWhiteSock,
    .hoof = tone::gold,
    .hair = {Tone{{0xFFA9D2}, {0xF783BA}, {0xB8488A}}, Tone{{0xFFD3E8}, {0xFAB0D4}}, tone::gold},
    .iris = {0x3FB58A},
    .mane = ManeStyle::ringlets,
    .horn = true};
// The wing borrows the coat's line colour, so that its outline follows the palette if mint is
// retuned there; blossom does the same.
inline constexpr Pony mint{.coat = tone::mint,
                           .muzzle = {{0xFBFFF0}, {0xE0F0D2}},
                           .sock = kWhiteSock,
                           .hoof = tone::peach,
                           .hair = {tone::plum, tone::lilac, tone::pink},
                           .iris = {0xB5703A},
                           .mane = ManeStyle::tuft,
                           .wing = Tone{{0xFFFFFF}, {0xD3EFE2}, tone::mint.line}};
inline constexpr Pony ice{.coat = tone::ice,
                          .muzzle = {{0xF4FBFF}, {0xD5E9FA}},
                          .sock = kWhiteSock,
                          .hoof = tone::gold,
                          .hair = {tone::coral, tone::peach, tone::cream},
                          .iris = {0x8A5BD0},
                          .mane = ManeStyle::waves,
                          .ear_flower = tone::gold};
inline constexpr Pony blossom{.coat = tone::blossom,
                              .muzzle = {{0xFFF3F2}, {0xFAD9E0}},
                              .sock = kWhiteSock,
                              .hoof = tone::lilac,
                              .hair = {tone::aqua, Tone{{0xC4F5E6}, {0x92E0CE}}, tone::sky},
                              .iris = {0x9A62DC},
                              .mane = ManeStyle::ponytail,
                              .horn = true,
                              .wing = Tone{{0xFFFFFF}, {0xFAD9E6}, tone::blossom.line},
                              .hair_tie = tone::gold};
// The only one of the cast without lashes.
inline constexpr Pony colt{.coat = tone::honey,
                           .muzzle = {{0xFFFAEE}, {0xF8E6CC}},
                           .sock = kWhiteSock,
                           .hoof = tone::cocoa,
                           .hair = {Tone{{0x4FBFC4}, {0x36A2B0}, {0x1F6C80}}, tone::aqua, tone::aqua},
                           .iris = {0xB5703A},
                           .mane = ManeStyle::tuft,
                           .lashes = false};
}  // namespace cast

}  // namespace zr::kit
