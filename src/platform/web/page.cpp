/*
 * Turns HTML into a laid-out page that can be drawn slice by slice into pictures and asked which
 * link lies at a point. litehtml parses, styles and places the elements, and calls back into a
 * Painter for text sizes, painting and clicks. Layout runs without a Cairo context; Page::draw
 * lends the painter one for the length of a single call. Drawing and link lookup both write to the
 * painter although it is shared by the whole page, so calls on one page must not overlap.
 */
#include "platform/web/page.hpp"

#include "platform/text/render.hpp"

#include <cairo.h>
#include <litehtml.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace zr::web {
namespace {

// How elements lay out before any page style: our own short sheet of the HTML defaults a page relies on.
constexpr const char* kMasterStyle = R"(
html, address, blockquote, body, dd, div, dl, dt, fieldset, form, frame, frameset, h1, h2, h3, h4, h5, h6,
noframes, ol, p, ul, center, dir, hr, menu, pre, section, article, header, footer, nav, main { display: block }
li { display: list-item }
head, script, style, title, meta, link { display: none }
table { display: table } tr { display: table-row } td, th { display: table-cell }
thead { display: table-header-group } tbody { display: table-row-group }
body { margin: 8px }
h1 { font-size: 2em; margin: .67em 0 } h2 { font-size: 1.5em; margin: .75em 0 } h3 { font-size: 1.17em; margin: .83em 0 }
h1, h2, h3, h4, h5, h6, b, strong, th { font-weight: bold }
p, blockquote, ul, ol, dl { margin: 1em 0 }
ol, ul, dir, menu { padding-left: 40px } ul { list-style-type: disc } ol { list-style-type: decimal }
i, em, cite { font-style: italic }
a { color: #2a6fb0; text-decoration: underline }
hr { border: 1px inset; margin: .5em 0 }
br { display: block }
)";

// Not applied by itself: Page::layout uses whatever style the caller hands it, on top of the
// master sheet.
const std::string kDefaultStyle = R"(
body { font-family: Roboto; font-size: 18px; color: #4a3a5c; background: #fffaf4; margin: 24px; line-height: 1.4 }
h1, h2, h3 { font-family: "Cherry Bomb"; color: #7a4fb0; font-weight: normal }
a { color: #c2457a }
)";

// What a litehtml font handle stands for. Measuring and drawing both start from this one style, so
// text fills the room that layout gave it.
struct Font {
    text::TextStyle style;
    int ascent, descent;
};

void set_colour(cairo_t* cr, const litehtml::web_color& c)
{
    cairo_set_source_rgba(cr, c.red / 255.0, c.green / 255.0, c.blue / 255.0, c.alpha / 255.0);
}

// Draws laid-out pages with Cairo; text goes through the app's text module so pages and labels match.
class Painter : public litehtml::document_container {
public:
    Painter(const text::Fonts& fonts, float width) : fonts_(fonts), width_(width) {}
    virtual ~Painter() = default;

    // Borrowed, and set only while Page::draw runs. Callbacks that paint return at once when it is
    // null.
    cairo_t* cairo = nullptr;
    float pixel_scale = 1;
    // The last link reported by on_anchor_click; Page::link_at clears it before each lookup.
    std::optional<std::string> clicked;
    std::string caption;

    litehtml::uint_ptr create_font(const litehtml::tchar_t* face, int size, int weight, litehtml::font_style,
                                   unsigned int, litehtml::font_metrics* fm) override
    {
        std::string family = face ? face : "";
        // The first family of the list is the one asked for, without its quotes: "Cherry Bomb",
        // serif becomes Cherry Bomb.
        if (auto comma = family.find(','); comma != std::string::npos) family.resize(comma);
        std::erase(family, '"');
        std::erase(family, '\'');
        auto font = std::make_unique<Font>();
        font->style = {.font = family, .size = static_cast<float>(size), .bold = weight >= 600};
        const text::TextMetrics m = text::measure(fonts_, "Hx", font->style);
        // litehtml lays out in whole units, so both parts are rounded up and the line is their
        // sum: a baseline of 18.2 in a height of 24.5 gives 19 + 7 = 26.
        font->ascent = static_cast<int>(std::ceil(m.baseline));
        font->descent = static_cast<int>(std::ceil(m.height - m.baseline));
        if (fm) {
            fm->ascent = font->ascent;
            fm->descent = font->descent;
            fm->height = font->ascent + font->descent;
            // An estimate, half the ascent, since the text module reports no x-height.
            fm->x_height = static_cast<int>(std::ceil(m.baseline * 0.5f));
            fm->draw_spaces = false;
        }
        // The handle is the Font's own address, taken before the pointer moves into the map.
        // Moving the pointer leaves the Font where it is, so the handle stays good until
        // delete_font.
        const auto key = reinterpret_cast<litehtml::uint_ptr>(font.get());
        fonts_made_[key] = std::move(font);
        return key;
    }
    void delete_font(litehtml::uint_ptr font) override { fonts_made_.erase(font); }
    // Rounded up so that a word is not given less room than it needs: 31.2 becomes 32. An unknown
    // handle measures 0.
    int text_width(const litehtml::tchar_t* t, litehtml::uint_ptr font) override
    {
        const Font* f = find(font);
        return f ? static_cast<int>(std::ceil(text::measure(fonts_, t, f->style).width)) : 0;
    }
    void draw_text(litehtml::uint_ptr, const litehtml::tchar_t* t, litehtml::uint_ptr font,
                   litehtml::web_color colour, const litehtml::position& pos) override
    {
        const Font* f = find(font);
        if (!f || !cairo) return;
        // A copy, because the Font is shared by every run of text that uses it while the colour
        // belongs to this call.
        text::TextStyle style = f->style;
        style.color = {colour.red / 255.0f, colour.green / 255.0f, colour.blue / 255.0f,
                       colour.alpha / 255.0f};
        const text::Rendered r = text::render(fonts_, t, style, pixel_scale);
        if (r.image.empty()) return;
        // The picture may begin left of or above the text box, hence the added offset. Its scale
        // undoes the page's: at pixel scale 2 a 100-pixel picture covers 50 units, which are 100
        // pixels of the page again.
        paint(r.image, pos.x + r.image_x, pos.y + r.image_y, 1.0f / r.pixel_scale);
    }
    // Multiplying first keeps the precision that integer division would lose: 10 pt gives 960 / 72
    // = 13, where 96 / 72 alone would already be 1.
    int pt_to_px(int pt) const override { return pt * 96 / 72; }
    int get_default_font_size() const override { return 18; }
    const litehtml::tchar_t* get_default_font_name() const override { return "Roboto"; }
    void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) override
    {
        if (!cairo) return;
        set_colour(cairo, marker.color);
        // A little less than half the width, so the disc stays inside its box: width 10 gives
        // radius 4 and a gap of 1 on each side.
        const double r = marker.pos.width / 2.5;
        cairo_arc(cairo, marker.pos.x + marker.pos.width / 2.0, marker.pos.y + marker.pos.height / 2.0, r, 0,
                  2 * M_PI);
        cairo_fill(cairo);
    }
    void load_image(const litehtml::tchar_t*, const litehtml::tchar_t*, bool) override {}
    // With no natural size reported and no image read in draw_background, a picture in the page
    // paints nothing.
    void get_image_size(const litehtml::tchar_t*, const litehtml::tchar_t*, litehtml::size& sz) override
    {
        sz.width = sz.height = 0;
    }
    // Paints the colour alone, over the whole border box, so it also lies under the borders.
    void draw_background(litehtml::uint_ptr, const litehtml::background_paint& bg) override
    {
        if (!cairo || bg.color.alpha == 0) return;
        set_colour(cairo, bg.color);
        rounded(bg.border_box, bg.border_radius);
        cairo_fill(cairo);
    }
    void draw_borders(litehtml::uint_ptr, const litehtml::borders& b, const litehtml::position& p,
                      bool) override
    {
        if (!cairo) return;
        // One side as a filled rectangle. Any style other than none and hidden comes out as a
        // solid bar.
        const auto edge = [&](const litehtml::border& e, double x, double y, double w, double h) {
            if (e.width <= 0 || e.style == litehtml::border_style_none ||
                e.style == litehtml::border_style_hidden)
                return;
            set_colour(cairo, e.color);
            cairo_rectangle(cairo, x, y, w, h);
            cairo_fill(cairo);
        };
        // The bars overlap at the corners, where the later left and right ones cover the top and
        // bottom ones.
        edge(b.top, p.x, p.y, p.width, b.top.width);
        edge(b.bottom, p.x, p.bottom() - b.bottom.width, p.width, b.bottom.width);
        edge(b.left, p.x, p.y, b.left.width, p.height);
        edge(b.right, p.right() - b.right.width, p.y, b.right.width, p.height);
    }
    // litehtml passes the page's title here; Page::title reads it back.
    void set_caption(const litehtml::tchar_t* c) override { caption = c ? c : ""; }
    void set_base_url(const litehtml::tchar_t*) override {}
    void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override {}
    // Just notes the address for Page::link_at to return; nothing is opened here.
    void on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr&) override
    {
        if (url) clicked = url;
    }
    void set_cursor(const litehtml::tchar_t*) override {}
    void transform_text(litehtml::tstring& t, litehtml::text_transform tt) override
    {
        if (tt == litehtml::text_transform_uppercase)
            std::transform(t.begin(), t.end(), t.begin(), ::toupper);
        if (tt == litehtml::text_transform_lowercase)
            std::transform(t.begin(), t.end(), t.begin(), ::tolower);
    }
    void import_css(litehtml::tstring&, const litehtml::tstring&, litehtml::tstring&) override {}
    void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
    void del_clip() override {}
    void get_client_rect(litehtml::position& client) const override
    {
        // The width is cut to whole units as in Page::layout, so both see the same one: 480.7 is
        // 480 in each.
        client = litehtml::position(0, 0, static_cast<int>(width_), 100000);
    }
    std::shared_ptr<litehtml::element> create_element(const litehtml::tchar_t*, const litehtml::string_map&,
                                                      const std::shared_ptr<litehtml::document>&) override
    {
        // Null lets litehtml build its own element for the tag.
        return nullptr;
    }
    // Answers for @media rules. The width follows the layout; the other values are fixed, so a
    // rule on height comes out the same for every page.
    void get_media_features(litehtml::media_features& media) const override
    {
        media.type = litehtml::media_type_screen;
        media.width = media.device_width = static_cast<int>(width_);
        media.height = media.device_height = 800;
        media.color = 8;
        media.resolution = 96;
    }
    void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override
    {
        language = "en";
        culture.clear();
    }

private:
    // Null for a handle that was not made here or is already deleted; callers must check.
    const Font* find(litehtml::uint_ptr font) const
    {
        auto it = fonts_made_.find(font);
        return it == fonts_made_.end() ? nullptr : it->second.get();
    }
    // Leaves a closed path for the caller to fill. Each arc is joined to the one before by a
    // straight line, clockwise from the top right, and closing adds the top edge. The horizontal
    // radii serve both directions, so corners are circular; a radius of 0 shrinks its arc to the
    // corner point.
    void rounded(const litehtml::position& p, const litehtml::border_radiuses& r)
    {
        const double x = p.x, y = p.y, w = p.width, h = p.height;
        const double tl = r.top_left_x, tr = r.top_right_x, br = r.bottom_right_x, bl = r.bottom_left_x;
        cairo_new_path(cairo);
        cairo_arc(cairo, x + w - tr, y + tr, tr, -M_PI / 2, 0);
        cairo_arc(cairo, x + w - br, y + h - br, br, 0, M_PI / 2);
        cairo_arc(cairo, x + bl, y + h - bl, bl, M_PI / 2, M_PI);
        cairo_arc(cairo, x + tl, y + tl, tl, M_PI, 3 * M_PI / 2);
        cairo_close_path(cairo);
    }
    void paint(const Image& image, double x, double y, double scale)
    {
        // Our pictures are premultiplied RGBA bytes; Cairo wants premultiplied native ARGB words.
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
        unsigned char* data = cairo_image_surface_get_data(s);
        const int stride = cairo_image_surface_get_stride(s);
        for (int row = 0; row < image.height; ++row) {
            auto* out = reinterpret_cast<std::uint32_t*>(data + std::ptrdiff_t(row) * stride);
            for (int col = 0; col < image.width; ++col) {
                const std::uint8_t* p = image.pixel(col, row);
                // Built as a number rather than byte by byte, so it holds for either byte order:
                // bytes 10 20 30 ff make 0xff102030.
                out[col] =
                    std::uint32_t(p[3]) << 24 | std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2];
            }
        }
        // Cairo must be told that the pixels were changed behind its back before it reads them.
        cairo_surface_mark_dirty(s);
        cairo_save(cairo);
        cairo_translate(cairo, x, y);
        cairo_scale(cairo, scale, scale);
        cairo_set_source_surface(cairo, s, 0, 0);
        cairo_paint(cairo);
        cairo_restore(cairo);
        cairo_surface_destroy(s);
    }

    // Borrowed: the fonts must outlive the page, since drawing uses them too.
    const text::Fonts& fonts_;
    float width_;
    std::map<litehtml::uint_ptr, std::unique_ptr<Font>> fonts_made_;
};

}  // namespace

// The document is given the addresses of the context and the painter, so this block must stay in
// place; a Page holds it by pointer.
struct Page::Impl {
    litehtml::context context;
    std::unique_ptr<Painter> painter;
    litehtml::document::ptr document;
};

Page::Page(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Page::~Page()
{
    // The document refers to the painter while it goes, so it goes first.
    if (impl_) impl_->document.reset();
}

const std::string& default_style()
{
    return kDefaultStyle;
}

// Null when litehtml makes no document. The width is cut to whole units.
std::unique_ptr<Page> Page::layout(const text::Fonts& fonts, const std::string& html,
                                   const std::string& style, float width)
{
    auto impl = std::make_unique<Impl>();
    impl->context.load_master_stylesheet(kMasterStyle);
    // Must exist before the document, whose creation already asks it for fonts.
    impl->painter = std::make_unique<Painter>(fonts, width);
    litehtml::css user;
    user.parse_stylesheet(style.c_str(), nullptr, nullptr, litehtml::media_query_list::ptr());
    // Parsing leaves the rules in source order; sorting puts them in the order of precedence in
    // which they are applied.
    user.sort_selectors();
    impl->document =
        litehtml::document::createFromUTF8(html.c_str(), impl->painter.get(), &impl->context, &user);
    if (!impl->document) return nullptr;
    // Sizes, drawing and link lookup all rely on the positions worked out here.
    impl->document->render(static_cast<int>(width));
    return std::unique_ptr<Page>(new Page(std::move(impl)));
}

// The extent litehtml reports after layout, which need not equal the width asked for. Page::draw
// sizes its picture from it.
float Page::width() const
{
    return static_cast<float>(impl_->document->width());
}
float Page::height() const
{
    return static_cast<float>(impl_->document->height());
}
std::string Page::title() const
{
    return impl_->painter->caption;
}

// Draws the full width of the page from `top` down over `height`, both in units: a page 480 wide
// with height 300 at scale 2 gives 960 x 600 pixels. The picture is at least 1 x 1, and stays
// transparent where the page paints nothing.
Image Page::draw(float top, float height, float pixel_scale) const
{
    const int w = std::max(1, static_cast<int>(std::ceil(width() * pixel_scale)));
    const int h = std::max(1, static_cast<int>(std::ceil(height * pixel_scale)));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    // Scale comes before the shift so that the shift counts in units: top 100 at scale 2 moves the
    // page up by 200 pixels.
    cairo_scale(cr, pixel_scale, pixel_scale);
    cairo_translate(cr, 0, -top);
    impl_->painter->cairo = cr;
    impl_->painter->pixel_scale = pixel_scale;
    // Lets litehtml pass over elements that lie outside the slice.
    const litehtml::position clip(0, static_cast<int>(top), static_cast<int>(width()),
                                  static_cast<int>(std::ceil(height)));
    impl_->document->draw(reinterpret_cast<litehtml::uint_ptr>(cr), 0, 0, &clip);
    // The context is destroyed next, so the painter must not keep it.
    impl_->painter->cairo = nullptr;
    cairo_destroy(cr);
    cairo_surface_flush(surface);

    Image image{.width = w, .height = h, .rgba = std::vector<std::uint8_t>(std::size_t(w) * h * 4)};
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
        for (int x = 0; x < w; ++x) {
            std::uint8_t* out = image.pixel(x, y);
            // The reverse of Painter::paint, with alpha still premultiplied: 0x80402010 becomes
            // the bytes 40 20 10 80.
            out[0] = std::uint8_t(row[x] >> 16), out[1] = std::uint8_t(row[x] >> 8),
            out[2] = std::uint8_t(row[x]);
            out[3] = std::uint8_t(row[x] >> 24);
        }
    }
    cairo_surface_destroy(surface);
    return image;
}

// Plays a click at a point and returns the address it reports, or nothing. The point is in units
// from the page's top-left corner, so a caller showing a slice has to add that slice's top.
std::optional<std::string> Page::link_at(Vec2 point)
{
    litehtml::position::vector redraw;
    // Without this, a click beside any link would return the one found before.
    impl_->painter->clicked.reset();
    const int x = static_cast<int>(point.x), y = static_cast<int>(point.y);
    // litehtml reports a link on release, after a press on the same element, so both are sent. The
    // areas it wants redrawn are dropped.
    impl_->document->on_lbutton_down(x, y, x, y, redraw);
    impl_->document->on_lbutton_up(x, y, x, y, redraw);
    return impl_->painter->clicked;
}

}  // namespace zr::web
