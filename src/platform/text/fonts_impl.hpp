#pragma once

#include "platform/text/fonts.hpp"
#include "platform/text/handles.hpp"

#include <array>
#include <set>
#include <string>

// What Fonts holds, shared by the text module's .cpp files and seen by nobody else.
namespace zr::text {

namespace detail {

struct FontFile {
    std::string_view file;
    std::string_view family;
    bool emboldens;  // has no bold file of its own, so a bold request thickens it
};

// The files that Fonts::open loads, in the order in which their families stand in for one another.
inline constexpr std::array kFontFiles{
    FontFile{"CherryBomb-Regular.otf", "Cherry Bomb", false},
    FontFile{"Roboto-Regular.ttf", "Roboto", false},
    FontFile{"Roboto-Bold.ttf", "Roboto", false},
    FontFile{"NotoSansArabic-Regular.ttf", "Noto Sans Arabic", true},
    FontFile{"NotoSansDevanagari-Regular.ttf", "Noto Sans Devanagari", true},
    FontFile{"NotoSansBengali-Regular.ttf", "Noto Sans Bengali", true},
    FontFile{"NotoSansThai-Regular.ttf", "Noto Sans Thai", true},
    FontFile{"wqy-microhei.ttc", "WenQuanYi Micro Hei", true},
};

inline constexpr std::string_view kDisplayFamily = "Cherry Bomb";
inline constexpr std::string_view kBodyFamily = "Roboto";

}  // namespace detail

struct Fonts::Impl {
    detail::FcConfigPtr config;  // the font map holds a reference of its own
    detail::GObjectPtr<PangoFontMap> font_map;
    detail::GObjectPtr<PangoContext> context;
    mutable std::set<std::string, std::less<>> reported_unknown;  // names already logged once
};

}  // namespace zr::text
