#include "kit/palette.hpp"

#include <cmath>
#include <fmt/format.h>

namespace zr::kit {

std::string Colour::hex() const
{
    return fmt::format("#{:06X}", rgb);
}

Colour mix(Colour first, Colour second, double amount)
{
    std::uint32_t result = 0;
    for (int shift : {16, 8, 0}) {
        const double a = (first.rgb >> shift) & 0xFF;
        const double b = (second.rgb >> shift) & 0xFF;
        // Halves round to even, so mixed colours agree with the art's reference values.
        result |= static_cast<std::uint32_t>(std::nearbyint(a + (b - a) * amount)) << shift;
    }
    return {result};
}

Colour gleam(const Tone& tone)
{
    return mix(tone.fill, colour::white, .62);
}

Tone dimmed(const Tone& tone)
{
    return {tone.shade, mix(tone.shade, tone.line, .18), tone.line};
}

}  // namespace zr::kit
