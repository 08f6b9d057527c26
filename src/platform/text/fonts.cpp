#include "platform/text/fonts_impl.hpp"

#include <fmt/core.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cstdio>
#include <system_error>

namespace zr::text {

namespace {

// Rendering settings for every face: grey antialiasing and no hinting, so that a label scales smoothly and
// gives the same pixels on every machine.
constexpr std::string_view kRenderRules = R"(<?xml version="1.0"?>
<fontconfig>
  <match target="font">
    <edit name="antialias" mode="assign"><bool>true</bool></edit>
    <edit name="hinting" mode="assign"><bool>false</bool></edit>
    <edit name="hintstyle" mode="assign"><const>hintnone</const></edit>
    <edit name="rgba" mode="assign"><const>none</const></edit>
    <edit name="embeddedbitmap" mode="assign"><bool>false</bool></edit>
  </match>
)";

// Faces with no bold file of their own (the Chinese, Japanese and Korean face among them) are thickened
// when bold is asked for, so a bold label does not turn thin where the script changes.
std::string embolden_rule(std::string_view family)
{
    return fmt::format(R"(  <match target="font">
    <test name="family"><string>{}</string></test>
    <test name="weight" compare="less_eq"><const>medium</const></test>
    <test target="pattern" name="weight" compare="more_eq"><const>bold</const></test>
    <edit name="embolden" mode="assign"><bool>true</bool></edit>
    <edit name="weight" mode="assign"><const>bold</const></edit>
  </match>
)",
                       family);
}

std::string config_text()
{
    std::string text(kRenderRules);
    for (const detail::FontFile& file : detail::kFontFiles) {
        if (file.emboldens) text += embolden_rule(file.family);
    }
    return text + "</fontconfig>\n";
}

detail::FcConfigPtr make_config(const std::filesystem::path& fonts_dir)
{
    detail::FcConfigPtr config(FcConfigCreate());
    if (!config) return nullptr;
    const std::string rules = config_text();
    if (!FcConfigParseAndLoadFromMemory(config.get(), reinterpret_cast<const FcChar8*>(rules.c_str()),
                                        FcTrue)) {
        fmt::print(stderr, "text: the font rules do not parse\n");
        return nullptr;
    }
    for (const detail::FontFile& file : detail::kFontFiles) {
        const std::filesystem::path path = fonts_dir / file.file;
        std::error_code error;
        if (!std::filesystem::is_regular_file(path, error) ||
            !FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(path.c_str()))) {
            fmt::print(stderr, "text: font {} is missing or unreadable\n", path.string());
            return nullptr;
        }
    }
    return config;
}

detail::GObjectPtr<PangoContext> make_context(PangoFontMap* font_map)
{
    detail::GObjectPtr<PangoContext> context(pango_font_map_create_context(font_map));
    detail::FontOptionsPtr options(cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_cairo_context_set_resolution(context.get(), 72.0);
    // Positions stay fractional: labels are laid out in units and drawn at any pixel scale.
    pango_context_set_round_glyph_positions(context.get(), FALSE);
    // A fixed language, not the machine's, so that fallback and shaping never depend on where it runs.
    pango_context_set_language(context.get(), pango_language_from_string("en"));
    return context;
}

}  // namespace

std::optional<Fonts> Fonts::open(const std::filesystem::path& fonts_dir)
{
    std::error_code error;
    if (!std::filesystem::is_directory(fonts_dir, error)) {
        fmt::print(stderr, "text: no fonts folder at {}\n", fonts_dir.string());
        return std::nullopt;
    }
    detail::FcConfigPtr config = make_config(fonts_dir);
    if (!config) return std::nullopt;

    auto impl = std::make_unique<Impl>();
    impl->font_map.reset(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT));
    if (!impl->font_map) {
        fmt::print(stderr, "text: no FreeType font map\n");
        return std::nullopt;
    }
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(impl->font_map.get()), config.get());
    impl->context = make_context(impl->font_map.get());
    impl->config = std::move(config);
    return Fonts(std::move(impl));
}

std::vector<std::string> Fonts::families() const
{
    std::vector<std::string> names;
    const FcFontSet* set = FcConfigGetFonts(impl_->config.get(), FcSetApplication);
    for (int i = 0; set && i < set->nfont; ++i) {
        FcChar8* family = nullptr;
        if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch) {
            names.emplace_back(reinterpret_cast<const char*>(family));
        }
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

Fonts::Fonts(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Fonts::Fonts(Fonts&&) noexcept = default;
Fonts& Fonts::operator=(Fonts&&) noexcept = default;
Fonts::~Fonts() = default;

}  // namespace zr::text
