#pragma once

#include <string_view>

namespace zr {

// The build's version, as shown to parents and logged at start.
std::string_view version();

}  // namespace zr
