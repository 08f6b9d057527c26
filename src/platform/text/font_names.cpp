/*
 * Turns the font names that callers ask for into the app's own families. resolve reduces a name to
 * a bare key, looks it up in the table and maps the entry's role to a family; a miss gives the
 * body face. fallback_families derives its list from the font files instead, so the order of that
 * array decides which face stands in first.
 */
#include "platform/text/fonts_impl.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace zr::text {

namespace {

// The table stores a role rather than a family, which leaves the choice of family to resolve.
enum class Role { display, body };

// The name is compared for equality with what normalise returns, so an entry holding a capital,
// space or dash could never match.
struct FontName {
    std::string_view name;  // normalised: lower case letters and digits only, no file ending
    Role role;
    Weight weight;
};

// Every font name that the app's screens ask for. The display face is asked for bold so that the characters
// it lacks fall back to bold faces that sit well beside its heavy letters.
constexpr std::array kFontNames{
    FontName{"cherrybomb", Role::display, Weight::bold},
    FontName{"cherrybombregular", Role::display, Weight::bold},
    FontName{"doctorsoos", Role::display, Weight::bold},
    FontName{"doctorsoosbold", Role::display, Weight::bold},
    FontName{"roboto", Role::body, Weight::regular},
    FontName{"robotoregular", Role::body, Weight::regular},
    FontName{"robotobold", Role::body, Weight::bold},
    FontName{"helvetica", Role::body, Weight::regular},
    FontName{"helveticabold", Role::body, Weight::bold},
    FontName{"helveticaneue", Role::body, Weight::regular},
    FontName{"helveticaneuebold", Role::body, Weight::bold},
    FontName{"helveticaneu", Role::body, Weight::regular},
    FontName{"helveticaneubold", Role::body, Weight::bold},
    FontName{"arial", Role::body, Weight::regular},
    FontName{"arialbold", Role::body, Weight::bold},
    FontName{"couriernew", Role::body, Weight::regular},
    FontName{"couriernewbold", Role::body, Weight::bold},
    FontName{"sans", Role::body, Weight::regular},
    FontName{"sansserif", Role::body, Weight::regular},
    FontName{"systemfont", Role::body, Weight::regular},
    FontName{"systemfontbold", Role::body, Weight::bold},
    FontName{"nativesystemfont", Role::body, Weight::regular},
    FontName{"nativesystemfontbold", Role::body, Weight::bold},
};

// Only the text is lowered, so the ending must be given in lower case. The size check keeps the
// start of the comparison inside the text.
bool ends_with_ignoring_case(std::string_view text, std::string_view ending)
{
    if (text.size() < ending.size()) return false;
    return std::equal(ending.begin(), ending.end(), text.end() - static_cast<std::ptrdiff_t>(ending.size()),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(b)) == a; });
}

std::string normalise(std::string_view requested)
{
    // The ending has to go while its dot is still there; otherwise "Roboto-Bold.TTF" would become
    // "robotoboldttf" instead of "robotobold". At most one ending is removed.
    for (std::string_view ending : {".ttf", ".otf", ".ttc"}) {
        if (ends_with_ignoring_case(requested, ending)) {
            requested.remove_suffix(ending.size());
            break;
        }
    }
    std::string key;
    for (char c : requested) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte)) key += static_cast<char>(std::tolower(byte));
    }
    return key;
}

}  // namespace

FontFace Fonts::resolve(std::string_view requested) const
{
    const std::string key = normalise(requested);
    const auto* entry = std::find_if(kFontNames.begin(), kFontNames.end(),
                                     [&](const FontName& candidate) { return candidate.name == key; });
    if (entry != kFontNames.end()) {
        const std::string_view family =
            entry->role == Role::display ? detail::kDisplayFamily : detail::kBodyFamily;
        return FontFace{.family = std::string(family), .weight = entry->weight, .known = true};
    }
    // emplace reports true only on the first insertion, which limits the log to one line per name.
    // The set holds the name as requested, so "Foo" and "foo" are each logged once.
    if (!requested.empty() && impl_->reported_unknown.emplace(requested).second) {
        fmt::print(stderr, "text: no font is called \"{}\"; using {}\n", requested, detail::kBodyFamily);
    }
    // An empty request counts as known, whereas a name made only of punctuation has an empty key
    // too but is reported as unknown.
    return FontFace{
        .family = std::string(detail::kBodyFamily), .weight = Weight::regular, .known = requested.empty()};
}

const std::vector<std::string_view>& Fonts::fallback_families()
{
    // Built on the first call and kept from then on. The views point into string literals, so they
    // stay valid.
    static const std::vector<std::string_view> families = [] {
        std::vector<std::string_view> list;
        for (const detail::FontFile& file : detail::kFontFiles) {
            // The search drops repeats but keeps file order: Roboto has two files and appears
            // once, at the front, followed by the Noto faces and WenQuanYi Micro Hei.
            if (file.family != detail::kDisplayFamily &&
                std::find(list.begin(), list.end(), file.family) == list.end()) {
                list.push_back(file.family);
            }
        }
        return list;
    }();
    return families;
}

}  // namespace zr::text
