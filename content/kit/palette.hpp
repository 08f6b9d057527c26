#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

// Every shared colour. A Tone is the three colours that paint one material.
namespace zr::kit {

struct Colour {
    std::uint32_t rgb = 0;  // 0xRRGGBB

    std::string hex() const;  // "#RRGGBB", as SVG wants it
    friend bool operator==(Colour, Colour) = default;
};

// A lit colour, its one shade, and its outline.
struct Tone {
    Colour fill;
    Colour shade;
    Colour line;

    constexpr Tone with_line(Colour other) const { return {fill, shade, other}; }
    friend bool operator==(const Tone&, const Tone&) = default;
};

// Evenly spaced colours from the top of a shape to its bottom; used in place of a colour.
struct Gradient {
    std::vector<Colour> colours;

    Gradient(std::initializer_list<Colour> list) : colours(list) {}
    template <std::size_t N> Gradient(const std::array<Colour, N>& list) : colours(list.begin(), list.end())
    {
    }
};

// Blends two colours: 0 gives the first, 1 the second.
Colour mix(Colour first, Colour second, double amount);
// The pale highlight colour of a glossy material.
Colour gleam(const Tone& tone);
// The tone of a part on the far side of a figure: its shade becomes its fill.
Tone dimmed(const Tone& tone);
// The tone of a part wholly in shadow.
constexpr Tone flat_shade(const Tone& tone)
{
    return {tone.shade, tone.shade, tone.line};
}

namespace colour {
inline constexpr Colour white{0xFFFFFF};
inline constexpr Colour ink{0x40224F};
inline constexpr Colour pupil{0x2C1538};
inline constexpr Colour blush{0xFF7FA8};
inline constexpr Colour mouth{0x8E2F58};
inline constexpr Colour tongue{0xFF8FA8};
inline constexpr Colour ground_shadow{0x6A4A9A};
inline constexpr Colour guide_blue{0x1F6FD0};
}  // namespace colour

namespace tone {
inline constexpr Tone inner_ear{{0xFFB3CB}, {0xF593B5}};
// Coats
inline constexpr Tone milk{{0xFFFAF4}, {0xF5E0E8}, {0xAE7596}};
inline constexpr Tone toffee{{0xE3AC80}, {0xCE8F64}, {0x8C5335}};
inline constexpr Tone lavender{{0xD9C8FA}, {0xBFA8EF}, {0x7B5CB8}};
inline constexpr Tone mint{{0xBDEFD6}, {0x95DBBE}, {0x3F917A}};
inline constexpr Tone ice{{0xBFE6FB}, {0x9BCDF2}, {0x4C83BC}};
inline constexpr Tone blossom{{0xFFD0DE}, {0xF8AFC8}, {0xBC5C8C}};
inline constexpr Tone honey{{0xFFE6B0}, {0xF5CB8A}, {0xB07A40}};
inline constexpr Tone dragon{{0xFFB877}, {0xF7985C}, {0xB85A38}};
// Hair, hooves, clothes and props
inline constexpr Tone rose{{0xFF8FB1}, {0xF56C98}, {0xB8436F}};
inline constexpr Tone pink{{0xFF94C2}, {0xF26FAB}, {0xB8437F}};
inline constexpr Tone coral{{0xFF8F7D}, {0xF26C66}, {0xB5434B}};
inline constexpr Tone red{{0xFF7C7C}, {0xEE5C68}, {0xB5434B}};
inline constexpr Tone peach{{0xFFBE8A}, {0xFA9F6B}, {0xBC6440}};
inline constexpr Tone orange{{0xFFA85C}, {0xF78A3F}, {0xBC5A2C}};
inline constexpr Tone gold{{0xFFDB66}, {0xFBB93F}, {0xC27C22}};
inline constexpr Tone cream{{0xFFF4DA}, {0xF5DBB0}, {0xB4834F}};
inline constexpr Tone biscuit{{0xF9CE8B}, {0xEBAE65}, {0xB0713A}};
inline constexpr Tone cocoa{{0x8E5B45}, {0x724435}, {0x4C2A24}};
inline constexpr Tone lime{{0xBDE877}, {0x98D25C}, {0x58963C}};
inline constexpr Tone green{{0x7FE07A}, {0x43BE62}, {0x23864A}};
inline constexpr Tone jade{{0x8CE6C4}, {0x5CCDAA}, {0x2C927C}};
inline constexpr Tone aqua{{0x7FDFDA}, {0x4FC3C6}, {0x2A8794}};
inline constexpr Tone sky{{0x86D6F7}, {0x5DB8EC}, {0x3680BC}};
inline constexpr Tone lilac{{0xC3A0F7}, {0xA57FE8}, {0x7350B4}};
inline constexpr Tone plum{{0x9A72DC}, {0x7C56C4}, {0x513590}};
inline constexpr Tone snow{{0xFFFFFF}, {0xE9E0F7}, {0x9C82BE}};
inline constexpr Tone steel{{0xE6ECF8}, {0xC2CCE6}, {0x7481B0}};
inline constexpr Tone stone{{0xBDB6D2}, {0x9F97BC}, {0x675E8C}};
// Landscape
inline constexpr Tone leaf{{0x8FDB7E}, {0x68C272}, {0x48A064}};
}  // namespace tone

inline constexpr std::array<Colour, 4> kSkyTopDown{{{0x6EC6F5}, {0xB4E4FB}, {0xF3F1FF}, {0xFFE3EE}}};
inline constexpr std::array<Colour, 6> kRainbow{
    {{0xFF9BB0}, {0xFFC08F}, {0xFFE98F}, {0xA8E8AE}, {0x94D4FA}, {0xC3AAF7}}};

}  // namespace zr::kit
