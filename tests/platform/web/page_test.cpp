/*
 * Lays out small HTML pages with the build's fonts and checks what can be seen from outside:
 * title, height, drawn pixels and the link at a point. Both tests share one set of fonts, opened
 * on first use.
 */
#include "platform/web/page.hpp"

#include <gtest/gtest.h>

using namespace zr;

namespace {

const text::Fonts& fonts()
{
    static std::optional<text::Fonts> f =
        text::Fonts::open(std::filesystem::path(ZIROZA_BUILD_DIR) / "fonts");
    return *f;
}

TEST(Page, LaysOutWrapsAndDrawsText)
{
    std::string html = "<html><head><title>Privacy</title></head><body><h1>Privacy</h1>";
    for (int i = 0; i < 20; ++i)
        html += "<p>We keep nothing about you or your child anywhere but on this device.</p>";
    html += "</body></html>";
    auto narrow = web::Page::layout(fonts(), html, web::default_style(), 300);
    auto wide = web::Page::layout(fonts(), html, web::default_style(), 900);
    ASSERT_TRUE(narrow && wide);
    EXPECT_EQ(narrow->title(), "Privacy");
    // A third of the width should need far more lines; 1.5 rather than 3 leaves room for parts
    // that do not grow, such as the heading.
    EXPECT_GT(narrow->height(), wide->height() * 1.5f);  // the narrow page wraps onto more lines
    const Image top = narrow->draw(0, 200, 1);
    ASSERT_EQ(top.width, 300);
    ASSERT_EQ(top.height, 200);
    int inked = 0;  // pixels darker than the page's background: the heading and text
    for (int y = 0; y < top.height; ++y) {
        for (int x = 0; x < top.width; ++x) inked += top.pixel(x, y)[1] < 200;
    }
    // 500 of the picture's 60,000 pixels.
    EXPECT_GT(inked, 500);
}

TEST(Page, FindsTheLinkUnderAPoint)
{
    // Without margins the link sits in the page's top left corner, under (10, 10). The 40px margin
    // pushes the plain words well below it, so (10, 70) is clear of the link.
    const std::string html =
        R"(<body style="margin:0"><p style="margin:0"><a href="https://example.org/help">Help</a></p>
        <p style="margin:40px 0 0 0">plain words</p></body>)";
    auto page = web::Page::layout(fonts(), html, web::default_style(), 400);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->link_at({10, 10}), "https://example.org/help");
    EXPECT_EQ(page->link_at({10, 70}), std::nullopt);
}

}  // namespace
