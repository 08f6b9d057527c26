#pragma once

#include "platform/core/time.hpp"

#include <algorithm>
#include <optional>
#include <string_view>

namespace zr {

// When a part of the run next has something to do, on the app's clock, and which part it is. A part that
// works at every step is due at the current time; a part with nothing to do has no due time at all, and
// the window's loop may sleep through the steps until the earliest one.
struct Due {
    Ms at;
    std::string_view what;
};

// Names a part's due time.
inline std::optional<Due> due_of(std::optional<Ms> at, std::string_view what)
{
    return at ? std::optional<Due>(Due{*at, what}) : std::nullopt;
}

// The earlier of two due times, the first on a tie.
inline std::optional<Due> earlier(std::optional<Due> a, std::optional<Due> b)
{
    if (!a) return b;
    if (!b) return a;
    return b->at < a->at ? b : a;
}

// The earlier of two times, either of which may be none.
inline std::optional<Ms> earlier(std::optional<Ms> a, std::optional<Ms> b)
{
    if (!a) return b;
    if (!b) return a;
    return std::min(*a, *b);
}

}  // namespace zr
