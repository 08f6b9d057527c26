/*
 * Draws small scenes through the shared renderer and reads the pixels back to check blending,
 * batching, targets and clips; texture bookkeeping and window creation are tested beside them. A
 * typical test opens the fixture target, sends quads as draw commands, takes a shot while the
 * target is still open and then pops it. Pushes and pops of targets and clips have to pair up,
 * innermost first. The fixture begins a frame before each of its tests and ends one after, so a
 * test that ends the frame itself must begin another.
 */
#include "gfx_fixture.hpp"

#include <cstdlib>
#include <string>
#include <vector>

namespace zr::gfx::tests {
namespace {

struct Premul {
    float r, g, b, a;
};

// The compositing formulas on premultiplied colour, for one channel c (and the alpha a) of source s over
// destination d; written out as the definitions, independently of the GL factors.
Premul composite(Blend blend, Premul s, Premul d)
{
    // Runs one formula over all four channels, alpha included; sa and da are kept aside because
    // the colour channels need the alphas too. For normal, red 0.9 at alpha 0.5 over opaque red
    // 0.2 gives 0.45 + 0.2 * 0.5 = 0.55, and alpha 0.5 + 1 * 0.5 = 1.
    const auto each = [&](auto f) { return Premul{f(s.r, d.r), f(s.g, d.g), f(s.b, d.b), f(s.a, d.a)}; };
    const float sa = s.a, da = d.a;
    switch (blend) {
    case Blend::normal:
        return each([&](float x, float y) { return x + y * (1 - sa); });
    case Blend::add:
        return each([](float x, float y) { return std::min(x + y, 1.0f); });
    case Blend::multiply:
        // The two extra terms let each layer show where the other is transparent: over a clear
        // background this comes down to x, the source unchanged. For alpha the sum is sa + da - sa
        // * da.
        return each([&](float x, float y) { return x * y + x * (1 - da) + y * (1 - sa); });
    case Blend::screen:
        return each([](float x, float y) { return x + y - x * y; });
    case Blend::source_in:
        return each([&](float x, float) { return x * da; });
    case Blend::destination_out:
        return each([&](float, float y) { return y * (1 - sa); });
    }
    return d;
}

Premul premul(Color c)
{
    return {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
}

TEST_F(GfxTest, EveryBlendModeComposesPremultipliedColourOverOpaqueAndClearBackgrounds)
{
    const Color sources[] = {{0.8f, 0.2f, 0.4f, 1.0f}, {0.9f, 0.6f, 0.1f, 0.5f}};
    const Color backgrounds[] = {{0.2f, 0.5f, 0.6f, 1.0f}, {0.3f, 0.9f, 0.2f, 0.4f}, {0, 0, 0, 0}};
    for (Blend blend : {Blend::normal, Blend::add, Blend::multiply, Blend::screen, Blend::source_in,
                        Blend::destination_out}) {
        for (Color source : sources) {
            for (Color background : backgrounds) {
                // Reopened and cleared for each combination, so no result builds on the one
                // before. Both the clear colour and the quad's tint are given in straight alpha,
                // which is why the expected value goes through premul first.
                open_target(background);
                renderer_->draw(quad(0, 0, kSide, kSide, source).command(nullptr, blend));
                const Premul want = composite(blend, premul(source), premul(background));
                EXPECT_TRUE(near(at(shot(), 5, 5), bytes(want.r, want.g, want.b, want.a)))
                    << "blend " << static_cast<int>(blend) << " source alpha " << source.a
                    << " background alpha " << background.a;
                renderer_->pop_target();
            }
        }
    }
}

TEST_F(GfxTest, TintMultipliesTheTextureAndRowsComeOutTopFirst)
{
    // Red, green / blue, half-transparent white; drawn crisp so each texel covers one quadrant.
    const Texture texture(picture(2, 2, {0xff0000ff, 0x00ff00ff, 0x0000ffff, 0x80808080}), {.linear = false});
    open_target({0, 0, 0, 0});
    // The tint is premultiplied to (0.5, 0.25, 0.5, 0.5) and then multiplies each texel. The
    // half-transparent white one, 0.5 in all channels, becomes (0.25, 0.125, 0.25, 0.25); over a
    // clear target that is stored as it is.
    renderer_->draw(quad(0, 0, kSide, kSide, {1, 0.5f, 1, 0.5f}).command(&texture));
    const Image image = shot();
    EXPECT_TRUE(near(at(image, 3, 3), bytes(0.5f, 0, 0, 0.5f)));
    EXPECT_TRUE(near(at(image, 12, 3), bytes(0, 0.25f, 0, 0.5f)));
    EXPECT_TRUE(near(at(image, 3, 12), bytes(0, 0, 0.5f, 0.5f)));
    EXPECT_TRUE(near(at(image, 12, 12), bytes(0.25f, 0.125f, 0.25f, 0.25f)));
    renderer_->pop_target();

    // The window's back buffer reads the same way up.
    EXPECT_EQ(window_->pixel_size(), glm::ivec2(kSide, kSide));
    // With the target popped, this goes to the window, which begin_frame cleared to opaque black;
    // the lower half must keep that black.
    renderer_->draw(quad(0, 0, kSide, kSide / 2.0f, {1, 1, 0, 1}).command());
    const Image screen = shot();
    EXPECT_TRUE(near(at(screen, 8, 2), bytes(1, 1, 0, 1)));
    EXPECT_TRUE(near(at(screen, 8, 13), bytes(0, 0, 0, 1)));
}

// A texture filled a band of rows at a time holds each band where it was given; rows past its end are left
// out. One texel a pixel across, four rows of pixels each down.
TEST_F(GfxTest, ATextureFilledByBandsHoldsEachRowWhereItWasGiven)
{
    Texture texture = Texture::to_fill(kSide, 4, {.linear = false});
    const Image top = picture(kSide, 1,
                              {0xff0000ffu, 0xff0000ffu, 0xff0000ffu, 0xff0000ffu, 0xff0000ffu, 0xff0000ffu,
                               0xff0000ffu, 0xff0000ffu, 0xff0000ffu, 0xff0000ffu, 0xff0000ffu, 0xff0000ffu,
                               0xff0000ffu, 0xff0000ffu, 0xff0000ffu, 0xff0000ffu});
    // Row y has 200 in channel y % 3, so the rows are red, green, blue and red again. Given from
    // texture row 1, they land on rows 1 to 3, and the fourth would be row 4 of a texture that
    // ends at row 3.
    Image rest{.width = kSide, .height = 4};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < kSide; ++x)
            for (int c = 0; c < 4; ++c)
                rest.rgba.push_back(c == 3 ? 255 : static_cast<std::uint8_t>(c == (y % 3) ? 200 : 0));
    const std::uint64_t before = texture.content_version();
    texture.update_rows(0, 1, top.rgba.data());
    texture.update_rows(1, 4, rest.rgba.data());  // its last row falls past the end
    EXPECT_NE(texture.content_version(), before);
    open_target({0, 0, 0, 0});
    renderer_->draw(quad(0, 0, kSide, kSide).command(&texture));
    const Image image = shot();
    // Each texture row covers 4 pixel rows, so y = 1, 5, 9 and 13 sample rows 0 to 3.
    EXPECT_TRUE(near(at(image, 5, 1), {255, 0, 0, 255}));
    EXPECT_TRUE(near(at(image, 5, 5), {200, 0, 0, 255})) << "the band's first row, below the top one";
    EXPECT_TRUE(near(at(image, 5, 9), {0, 200, 0, 255}));
    EXPECT_TRUE(near(at(image, 5, 13), {0, 0, 200, 255}));
    renderer_->pop_target();
}

TEST_F(GfxTest, EqualStateMergesIntoOneDrawCallAndEachChangeSplits)
{
    const Texture a(picture(1, 1, {0xffffffff})), b(picture(1, 1, {0xff0000ff}));
    const auto frame = [&](auto&& each) {
        for (int i = 0; i < 1400; ++i) each(i, quad(static_cast<float>(i % 16), 0, 1, 1));
        renderer_->end_frame();
        // The count is read between the frames, when it covers the whole frame just ended. The
        // frame begun next is the one the following measurement, or TearDown, will end.
        const int calls = renderer_->draw_calls();
        renderer_->begin_frame(kSide, kSide, projection(), {0, 0, 0, 1});
        return calls;
    };
    EXPECT_EQ(frame([&](int, const Quad& q) { renderer_->draw(q.command(&a)); }), 1);
    EXPECT_EQ(frame([&](int i, const Quad& q) { renderer_->draw(q.command(i < 700 ? &a : &b)); }), 2);
    EXPECT_EQ(frame([&](int i, const Quad& q) {
                  renderer_->draw(q.command(&a, i % 2 ? Blend::add : Blend::normal));
              }),
              1400);
    // The command holds the effect by address, so it is declared outside the lambda and outlives
    // the frame that uses it.
    const Effect grey = Grayscale{};
    EXPECT_EQ(frame([&](int i, const Quad& q) {
                  DrawCommand c = q.command(&a);
                  if (i >= 100) c.effect = &grey;
                  renderer_->draw(c);
              }),
              2);
}

TEST_F(GfxTest, DrawsStayRightWhenTheStreamingBufferFillsAndStartsOver)
{
    // Thousands of separate one-pixel draws, enough to fill the streamed buffers more than once; the
    // last colour given to each pixel must be the one seen.
    open_target({0, 0, 0, 0});
    constexpr int kDraws = 6000;
    // The cycles of 7 and 5 do not divide 256, so two draws in a row on the same pixel always
    // differ in colour and a lost or stale draw shows.
    const auto shade = [](int i) {
        return Color{static_cast<float>(i % 7) / 6, static_cast<float>(i % 5) / 4, 1, 1};
    };
    for (int i = 0; i < kDraws; ++i) {
        const int cell = i % (kSide * kSide);
        const Quad q =
            quad(static_cast<float>(cell % kSide), static_cast<float>(cell / kSide), 1, 1, shade(i));
        // Once every pixel is opaque, source-in replaces it too; alternating keeps each draw separate.
        renderer_->draw(q.command(nullptr, i >= kSide * kSide && i % 2 ? Blend::source_in : Blend::normal));
    }
    const Image image = shot();
    renderer_->pop_target();
    for (int cell = 0; cell < kSide * kSide; ++cell) {
        // Finds the last draw that hit this cell by adding as many full rounds of 256 as fit. Cell
        // 0 was last hit by 23 * 256 = 5888 and cell 111 by 5999, the final draw; cell 112 gets
        // only 22 rounds, giving 5744.
        const int last = cell + (kDraws - 1 - cell) / (kSide * kSide) * (kSide * kSide);
        const Color c = shade(last);
        ASSERT_TRUE(near(at(image, cell % kSide, cell / kSide), bytes(c.r, c.g, c.b, c.a))) << cell;
    }
}

TEST_F(GfxTest, SnapshotsNestAndATargetNotClearedAccumulates)
{
    RenderTarget inner(kSide, kSide);
    open_target({0, 0, 0, 0});
    renderer_->draw(quad(0, 0, 8, 16, {1, 0, 0, 1}).command());
    // A snapshot made while another is open, then drawn into it.
    renderer_->push_target(inner, projection(), Color{0, 0, 0, 0});
    renderer_->draw(quad(0, 0, 16, 8, {0, 0, 1, 1}).command());
    renderer_->pop_target();
    // The inner target is blue above and clear below, so laid over the outer one it hides the red
    // in the top half and lets it through at the bottom left. That red was drawn before the inner
    // target opened and must survive it.
    renderer_->draw(quad(0, 0, 16, 16).command(&inner.texture()));
    renderer_->pop_target();

    // Reopened without a clear: what was there stays.
    renderer_->push_target(*target_, projection(), std::nullopt);
    renderer_->draw(quad(8, 8, 8, 8, {0, 1, 0, 1}).command());
    const Image image = shot();
    EXPECT_TRUE(near(at(image, 2, 2), bytes(0, 0, 1, 1))) << "inner snapshot, top half";
    EXPECT_TRUE(near(at(image, 2, 12), bytes(1, 0, 0, 1))) << "while first open";
    EXPECT_TRUE(near(at(image, 12, 12), bytes(0, 1, 0, 1))) << "opened again";
    EXPECT_TRUE(near(at(image, 12, 2), bytes(0, 0, 1, 1)));
    renderer_->pop_target();
}

// A target drawn from in later frames shows a copy of its pixels once a frame has passed without drawing
// into it; left alone it lets its drawing storage go, and drawn into again without a clear it still holds
// what it had.
TEST_F(GfxTest, ATargetKeptAcrossFramesShowsItsCopyAndKeepsItsPixelsWhenItsStorageReturns)
{
    RenderTarget kept(kSide, kSide, TargetUse::across_frames);
    const auto next_frame = [&] {
        renderer_->end_frame();
        renderer_->begin_frame(kSide, kSide, projection(), {0, 0, 0, 1});
    };
    const auto shown = [&] {
        open_target({0, 0, 0, 0});
        renderer_->draw(quad(0, 0, 16, 16).command(&kept.texture()));
        const Image image = shot();
        renderer_->pop_target();
        return image;
    };
    renderer_->push_target(kept, projection(), Color{0, 0, 0, 0});
    renderer_->draw(quad(0, 0, 8, 16, {1, 0, 0, 1}).command());
    renderer_->pop_target();
    const unsigned int drawn = kept.texture().gl_name();
    // The first call ends the frame that drew into the target; only the second ends a frame that
    // left it alone, and that is when the copy takes over.
    next_frame();
    EXPECT_EQ(kept.texture().gl_name(), drawn) << "no copy while it may still be drawn into";
    next_frame();
    EXPECT_NE(kept.texture().gl_name(), drawn) << "a frame later it is drawn from its copy";
    Image image = shown();
    EXPECT_TRUE(near(at(image, 3, 8), bytes(1, 0, 0, 1)));
    EXPECT_TRUE(near(at(image, 12, 8), bytes(0, 0, 0, 0)));

    for (int frame = 0; frame < RenderTarget::kIdleFramesKept; ++frame) next_frame();
    EXPECT_EQ(kept.gl_framebuffer(), 0u) << "left alone, the drawing storage goes";
    // With the drawing storage gone, the red half has to be restored before the green is drawn
    // beside it. Passing nullopt asks for that; a colour here would clear it away.
    renderer_->push_target(kept, projection(), std::nullopt);
    renderer_->draw(quad(8, 0, 8, 16, {0, 1, 0, 1}).command());
    renderer_->pop_target();
    image = shown();
    EXPECT_TRUE(near(at(image, 3, 8), bytes(1, 0, 0, 1))) << "what it held came back";
    EXPECT_TRUE(near(at(image, 12, 8), bytes(0, 1, 0, 1)));
    next_frame();
    next_frame();
    EXPECT_EQ(kept.texture().gl_name(), kept.copy().gl_name());
    image = shown();
    EXPECT_TRUE(near(at(image, 3, 8), bytes(1, 0, 0, 1))) << "and is in the next copy";
    EXPECT_TRUE(near(at(image, 12, 8), bytes(0, 1, 0, 1)));
}

TEST_F(GfxTest, ClipsFollowARotatedQuadAndNestByIntersection)
{
    // A pixel is inside when its centre's distances from x = 8 and y = 8 add up to less than 8.
    // Pixel (5, 8) gives 2.5 + 0.5 = 3, while (1, 1) gives 13 and would pass only if the clip were
    // taken as its bounding box.
    const std::array<Vertex, 4> diamond{Vertex{8, 0}, Vertex{16, 8}, Vertex{8, 16}, Vertex{0, 8}};
    const std::array<Vertex, 4> left_half{Vertex{0, 0}, Vertex{8, 0}, Vertex{8, 16}, Vertex{0, 16}};
    open_target({0, 0, 0, 0});
    renderer_->push_clip(diamond);
    renderer_->push_clip(left_half);
    // Each draw uses its own colour channel and the later ones add, so the final pixel records
    // which draws reached it: red needs both clips, green the diamond alone, blue none. Alpha adds
    // up as well and stops at 1.
    renderer_->draw(quad(0, 0, 16, 16, {1, 0, 0, 1}).command());
    renderer_->pop_clip();
    renderer_->draw(quad(0, 0, 16, 16, {0, 1, 0, 1}).command(nullptr, Blend::add));
    renderer_->pop_clip();
    renderer_->draw(quad(0, 0, 16, 16, {0, 0, 1, 0.5f}).command(nullptr, Blend::add));
    const Image image = shot();
    EXPECT_TRUE(near(at(image, 5, 8), bytes(1, 1, 0.5f, 1))) << "inside both clips";
    EXPECT_TRUE(near(at(image, 11, 8), bytes(0, 1, 0.5f, 1))) << "inside the diamond only";
    EXPECT_TRUE(near(at(image, 1, 1), bytes(0, 0, 0.5f, 0.5f))) << "outside the diamond";
    EXPECT_TRUE(near(at(image, 14, 14), bytes(0, 0, 0.5f, 0.5f)));
    renderer_->pop_target();
}

TEST_F(GfxTest, ASnapshotTakenInsideAClipHasNoneOfItAndTheClipHoldsAfterwards)
{
    const std::array<Vertex, 4> left_half{Vertex{0, 0}, Vertex{8, 0}, Vertex{8, 16}, Vertex{0, 16}};
    RenderTarget inner(kSide, kSide);
    open_target({0, 0, 0, 0});
    renderer_->push_clip(left_half);
    // Opening a target sets the clip aside: the shot, taken while `inner` is open, finds green at
    // x = 12, outside the left half. After the pop the clip applies again, so the same texture
    // leaves x = 12 clear in the outer target.
    renderer_->push_target(inner, projection(), Color{0, 0, 0, 0});
    renderer_->draw(quad(0, 0, 16, 16, {0, 1, 0, 1}).command());
    EXPECT_TRUE(near(at(shot(), 12, 8), bytes(0, 1, 0, 1)));
    renderer_->pop_target();
    renderer_->draw(quad(0, 0, 16, 16).command(&inner.texture()));
    const Image image = shot();
    EXPECT_TRUE(near(at(image, 4, 8), bytes(0, 1, 0, 1)));
    EXPECT_TRUE(near(at(image, 12, 8), bytes(0, 0, 0, 0)));
    renderer_->pop_clip();
    renderer_->pop_target();
}

TEST_F(GfxTest, ACommandWithIndicesPastItsVerticesIsDropped)
{
    open_target({0, 0, 0, 0});
    const Quad q = quad(0, 0, 16, 16, {1, 1, 1, 1});
    // Five indices are in range for the four vertices and one is not; that one is enough to refuse
    // the whole command.
    const std::array<std::uint16_t, 6> wild{0, 1, 2, 0, 2, 40000};
    renderer_->draw({.vertices = q.vertices, .indices = wild});
    EXPECT_TRUE(near(at(shot(), 8, 8), bytes(0, 0, 0, 0)));
    renderer_->pop_target();
}

TEST_F(GfxTest, LiveTextureBytesFollowEveryTexture)
{
    // The counter covers every live texture, the fixture's own included, so only differences from
    // this start are compared.
    const std::int64_t before = Texture::live_bytes();
    {
        Texture plain(8, 4);
        Texture mipmapped(picture(2, 2, {0, 0, 0, 0}), {.mipmaps = true});
        // 8 by 4 at 4 bytes is 128; the mipmapped 2 by 2 counts 16 plus a third for its smaller
        // levels, 5 in whole numbers, so 149 together. Moving must not count the 128 twice, and
        // the 1 by 1 update replaces it with 4, giving 25.
        EXPECT_EQ(Texture::live_bytes() - before, 8 * 4 * 4 + 16 + 16 / 3);
        Texture moved = std::move(plain);
        moved.update(picture(1, 1, {0}));
        EXPECT_EQ(Texture::live_bytes() - before, 4 + 16 + 16 / 3);
        // A picture whose bytes fall short of its size is refused rather than read past its end.
        moved.update(Image{.width = 64, .height = 64, .rgba = std::vector<std::uint8_t>(16)});
        EXPECT_EQ(moved.width(), 1);
        // 64 by 64 needs 16384 bytes and gets 16. With no earlier content to keep, the new texture
        // ends up 1 by 1 and adds 4 bytes.
        const Texture short_one(Image{.width = 64, .height = 64, .rgba = std::vector<std::uint8_t>(16)});
        EXPECT_EQ(short_one.width(), 1);
        EXPECT_EQ(Texture::live_bytes() - before, 4 + 16 + 16 / 3 + 4);
    }
    EXPECT_EQ(Texture::live_bytes(), before);
}

TEST(GfxWindow, AskingForARealWindowWithNoDisplayFailsClearly)
{
    // The tests run on the screenless driver, which is what SDL falls back to when there is no display.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    // On a real display the window could open and the expected failure would not come. The null
    // check goes first because a std::string must not be built from a null pointer.
    if (driver == nullptr || std::string(driver) != "offscreen")
        GTEST_SKIP() << "needs the screenless driver";
    auto created = Window::create({.width = 32, .height = 32, .headless = false});
    ASSERT_FALSE(created);
    EXPECT_NE(created.error().find("no display"), std::string::npos) << created.error();
}

}  // namespace
}  // namespace zr::gfx::tests
