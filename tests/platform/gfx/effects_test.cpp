/*
 * Draws quads into an off-screen target under an effect or a mask, reads the target back and
 * checks chosen pixels. Colours are premultiplied by alpha throughout, so expected values for
 * half-transparent results are already scaled down. The later fixture also ends and starts frames,
 * and uses draw calls and live texture bytes to show when a blur is reused, made again or let go.
 */
#include "gfx_fixture.hpp"

namespace zr::gfx::tests {
namespace {

// One draw per target: open, draw, read, pop. Tests that need two draws in one target, or other
// texture coordinates, repeat these steps themselves.
class GfxEffects : public GfxTest {
protected:
    // Draws the whole target with a texture (a plain colour when null) under an effect and a mask.
    Image draw(const Texture* texture, const Effect* effect, const Mask* mask = nullptr,
               Color tint = {1, 1, 1, 1})
    {
        // Cleared to transparent black, so whatever an effect or mask hides reads as 0 in all four
        // channels.
        open_target({0, 0, 0, 0});
        const Quad whole = quad(0, 0, kSide, kSide, tint);
        DrawCommand command = whole.command(texture);
        // The command keeps only the address, so the effect must live until the draw is done. That
        // is why the tests hold theirs in named variables or parameters.
        command.effect = effect;
        command.mask = mask;
        renderer_->draw(command);
        Image image = shot();
        renderer_->pop_target();
        return image;
    }
};

TEST_F(GfxEffects, GrayscaleKeepsLuminanceAndAlpha)
{
    const Effect grey = Grayscale{};
    const Image image = draw(nullptr, &grey, nullptr, {1, 0, 0, 0.5f});
    const Pixel p = at(image, 8, 8);
    EXPECT_EQ(p[0], p[1]);
    EXPECT_EQ(p[1], p[2]);
    // 0.2126 is the weight of red in luminance. Times the alpha of 0.5 it gives about 0.106, or 27
    // of 255, in each colour channel, while alpha itself is unchanged.
    EXPECT_TRUE(near(p, bytes(0.2126f * 0.5f, 0.2126f * 0.5f, 0.2126f * 0.5f, 0.5f)));
}

TEST_F(GfxEffects, LinearWipeHidesWhatItHasPassed)
{
    // The wipe travels along its direction and hides what lies behind it. At 0.5 going right,
    // column 4 is gone and column 11 remains; going left it is the other way round. The soft case
    // is probed well away from its blended edge, so exact 0 and 255 can be expected.
    struct Case {
        LinearWipe wipe;
        int hidden_x = 0, shown_x = 0;  // columns on the middle row
    };
    const Case cases[] = {
        {{.direction = {1, 0}, .progress = 0.5f}, 4, 11},
        {{.direction = {-1, 0}, .progress = 0.5f}, 11, 4},
        {{.direction = {1, 0}, .progress = 0.25f, .smoothness = 0.1f}, 1, 8},
    };
    for (const Case& c : cases) {
        const Effect wipe = c.wipe;
        const Image image = draw(nullptr, &wipe);
        EXPECT_EQ(at(image, c.hidden_x, 8)[3], 0) << c.wipe.direction.x << " " << c.wipe.progress;
        EXPECT_EQ(at(image, c.shown_x, 8)[3], 255) << c.wipe.direction.x << " " << c.wipe.progress;
    }
    // The ends must be complete: at 1 even the last column is hidden, at 0 even the first is
    // untouched.
    const Effect done = LinearWipe{.progress = 1}, untouched = LinearWipe{.progress = 0};
    EXPECT_EQ(at(draw(nullptr, &done), 15, 8)[3], 0);
    EXPECT_EQ(at(draw(nullptr, &untouched), 0, 8)[3], 255);
}

TEST_F(GfxEffects, RadialGradientRunsFromInnerToOuterRadius)
{
    const Effect gradient = RadialGradient{.centre = {0.5f, 0.5f},
                                           .radius_inner = 0.1f,
                                           .radius_outer = 0.5f,
                                           .colour1 = {1, 0, 0, 1},
                                           .colour2 = {0, 0, 1, 0.5f}};
    const Image image = draw(nullptr, &gradient);
    EXPECT_TRUE(near(at(image, 8, 8), bytes(1, 0, 0, 1)));
    // The corner is about 0.7 from the centre, beyond the outer radius, so it takes the second
    // colour unchanged: blue 1 at alpha 0.5 is stored as 0.5.
    EXPECT_TRUE(near(at(image, 0, 0), bytes(0, 0, 0.5f, 0.5f)));
    // Half way out (uv distance 0.3) is half way between the two premultiplied colours.
    const Pixel middle = at(image, 8, 3);
    // (0.3 - 0.1) / (0.5 - 0.1) is 0.5, which mixes to about 128 red and 64 blue. The pixel isn't
    // exactly at 0.3, hence the loose bounds.
    EXPECT_GT(middle[0], 80);
    EXPECT_GT(middle[2], 30);
}

TEST_F(GfxEffects, BlurSpreadsOnlyAlongTheAxesItIsGiven)
{
    // One opaque white column in the middle of a clear picture.
    Image line{.width = kSide, .height = kSide};
    line.rgba.assign(std::size_t{kSide} * kSide * 4, 0);
    for (int y = 0; y < kSide; ++y) std::fill_n(line.pixel(8, y), 4, 255);
    // Without linear filtering the column has hard edges, so any spread comes from the blur alone.
    const Texture texture(line, {.linear = false});

    const Effect across = Blur{.horizontal = 3, .sigma = 2};
    // With a reach of 3 the column at 8 can touch columns 5 to 11: 10 is inside, 13 is not.
    const Image spread = draw(&texture, &across);
    EXPECT_LT(at(spread, 8, 8)[3], 200) << "the column gives some of itself away";
    EXPECT_GT(at(spread, 10, 8)[3], 10) << "its neighbours get it";
    EXPECT_EQ(at(spread, 13, 8)[3], 0) << "no further than the reach";

    const Effect down = Blur{.vertical = 3, .sigma = 2};
    // Along the column every texel is alike, so blurring downwards changes nothing in the middle
    // and leaves the neighbours clear.
    const Image still = draw(&texture, &down);
    EXPECT_EQ(at(still, 10, 8)[3], 0);
    EXPECT_GT(at(still, 8, 8)[3], 250);
    EXPECT_LT(at(still, 8, 0)[3], 250) << "the picture's edge fades into the clear outside";

    // Two blurs of one picture in a row, each on its own band of the target and with its own reach.
    const Effect wide = Blur{.horizontal = 3, .sigma = 2}, narrow = Blur{.horizontal = 1, .sigma = 2};
    const Quad top = quad(0, 0, kSide, kSide / 2.0f), bottom = quad(0, kSide / 2.0f, kSide, kSide / 2.0f);
    DrawCommand first = top.command(&texture), second = bottom.command(&texture);
    first.effect = &wide;
    second.effect = &narrow;
    // Both draws share one target and one frame, so settings left over from the first blur would
    // show in the second band.
    open_target({0, 0, 0, 0});
    renderer_->draw(first);
    renderer_->draw(second);
    const Image both = shot();
    renderer_->pop_target();
    EXPECT_GT(at(both, 10, 4)[3], 0) << "two texels from the column, within the wide reach";
    EXPECT_EQ(at(both, 10, 12)[3], 0) << "two texels from the column, beyond the narrow reach";
}

TEST_F(GfxEffects, EffectsSeeASheetFrameAsTheWholePicture)
{
    // A sheet of two frames: a white column on clear, and solid red.
    Image sheet{.width = 2 * kSide, .height = kSide};
    sheet.rgba.assign(std::size_t{2} * kSide * kSide * 4, 0);
    for (int y = 0; y < kSide; ++y) {
        std::fill_n(sheet.pixel(8, y), 4, 255);
        for (int x = kSide; x < 2 * kSide; ++x) {
            // Red and alpha only, which makes the second frame opaque red. Any bleeding into the
            // first frame can then be seen.
            sheet.pixel(x, y)[0] = sheet.pixel(x, y)[3] = 255;
        }
    }
    const Texture texture(sheet, {.linear = false});
    const auto frame = [&](float u0, const Effect& effect) {
        Quad q = quad(0, 0, kSide, kSide);
        // Squeezes the quad's 0..1 into one half of the sheet: u0 = 0 picks the left frame, 0.5
        // the right.
        for (Vertex& v : q.vertices) v.u = u0 + v.u * 0.5f;
        DrawCommand command = q.command(&texture);
        command.effect = &effect;
        open_target({0, 0, 0, 0});
        renderer_->draw(command);
        Image image = shot();
        renderer_->pop_target();
        return image;
    };
    const Image blurred = frame(0, Blur{.horizontal = 4, .sigma = 3});
    EXPECT_GT(at(blurred, 6, 8)[3], 0);
    // Column 15 lies next to the red frame but beyond the reach of the white column, which ends at
    // 12. Any red here could only come from the neighbour.
    EXPECT_EQ(at(blurred, 15, 8)[0], 0) << "nothing bleeds in from the next frame";

    // The area tells the wipe which part of the texture counts as the whole. Measured over the
    // full sheet, this frame starts at 0.5, and a wipe at 0.5 would hide none of it.
    const Image wiped = frame(0.5f, LinearWipe{.progress = 0.5f, .uv_area = {0.5f, 0, 0.5f, 1}});
    EXPECT_EQ(at(wiped, 4, 8)[3], 0);
    EXPECT_EQ(at(wiped, 11, 8)[3], 255);
}

// One opaque white column at x on a clear picture.
Image column(int x)
{
    Image image{.width = kSide, .height = kSide};
    image.rgba.assign(std::size_t{kSide} * kSide * 4, 0);
    for (int y = 0; y < kSide; ++y) std::fill_n(image.pixel(x, y), 4, 255);
    return image;
}

// For blurs kept from one frame to the next, which takes control over where a frame ends.
class GfxKeptBlurs : public GfxEffects {
protected:
    // Ends the frame and starts the next; returns the ended frame's draw calls.
    int next_frame()
    {
        // The count is read after the old frame has ended and before the next begins, so it covers
        // just the draws since the last call.
        renderer_->end_frame();
        const int calls = renderer_->draw_calls();
        renderer_->begin_frame(kSide, kSide, projection(), {0, 0, 0, 1});
        return calls;
    }

    // Blurs along both axes, which is what makes it cost two passes.
    const Effect soft_ = Blur{.horizontal = 3, .vertical = 3, .sigma = 2};
};

TEST_F(GfxKeptBlurs, UnchangedPixelsAreBlurredOnceAndNewPixelsAfresh)
{
    Texture texture(column(8), {.linear = false});
    const Image first = draw(&texture, &soft_);
    EXPECT_EQ(next_frame(), 3) << "two passes and the drawing";
    EXPECT_GT(at(first, 10, 8)[3], 0);

    const Image again = draw(&texture, &soft_);
    EXPECT_EQ(next_frame(), 1) << "the drawing alone, from the blur kept";
    EXPECT_EQ(again.rgba, first.rgba);

    // Same texture object, new contents: a blur kept by the texture's identity alone would still
    // show the column at 8. The new one at 3 reaches only to column 6.
    texture.update(column(3));
    const Image moved = draw(&texture, &soft_);
    EXPECT_EQ(next_frame(), 3);
    EXPECT_EQ(at(moved, 10, 8)[3], 0) << "the old column is gone";
    EXPECT_GT(at(moved, 5, 8)[3], 0);

    // A picture drawn into as a target changes as much as an uploaded one.
    RenderTarget canvas(kSide, kSide);
    const auto blurred_paint = [&](Color paint) {
        // The clear colour does the painting; nothing is drawn into the canvas.
        renderer_->push_target(canvas, projection(), paint);
        renderer_->pop_target();
        const Image image = draw(&canvas.texture(), &soft_);
        next_frame();
        return at(image, 8, 8);
    };
    EXPECT_TRUE(near(blurred_paint({1, 0, 0, 1}), bytes(1, 0, 0, 1), 40));
    // The same canvas in a later frame: a stale blur would come back red.
    EXPECT_TRUE(near(blurred_paint({0, 0, 1, 1}), bytes(0, 0, 1, 1), 40));
}

TEST_F(GfxKeptBlurs, KeptBlursGoWhenTexturesAreFreed)
{
    next_frame();  // lets go of what earlier tests left
    const std::int64_t before = Texture::live_bytes();
    {
        const Texture texture(column(8), {.linear = false});
        draw(&texture, &soft_);
        // Ends the frame that used the blur; the second call ends one that didn't.
        next_frame();
        next_frame();
        // Whatever exceeds the texture's own bytes is the blur still being held.
        EXPECT_GT(Texture::live_bytes(), before + texture.bytes()) << "kept through a frame without it";
    }
    // The texture was destroyed at the end of the block, and the turn of the frame frees its blur,
    // bringing the total back to the starting figure.
    next_frame();
    EXPECT_EQ(Texture::live_bytes(), before);
}

TEST_F(GfxEffects, LuminanceMaskHidesDarkAndOutsideParts)
{
    // White on the left, black on the right; the mask covers only the top half of the target.
    const Texture mask_picture(picture(2, 1, {0xffffffff, 0x000000ff}), {.linear = false});
    // glm takes matrices column by column: x / kSide becomes u and 2y / kSide becomes v. Halfway
    // down v reaches 1, so row 12 lies outside the mask picture and is hidden, not given the edge
    // colour.
    const Mask mask{.picture = &mask_picture,
                    .content_to_mask_uv = glm::mat3(1.0f / kSide, 0, 0, 0, 2.0f / kSide, 0, 0, 0, 1)};
    const Image image = draw(nullptr, nullptr, &mask, {1, 0, 0, 1});
    EXPECT_TRUE(near(at(image, 3, 3), bytes(1, 0, 0, 1)));
    EXPECT_TRUE(near(at(image, 12, 3), bytes(0, 0, 0, 0)));
    EXPECT_TRUE(near(at(image, 3, 12), bytes(0, 0, 0, 0))) << "beyond the mask picture";

    // A half-transparent mid grey lets through its luminance times its alpha.
    const Texture grey(picture(1, 1, {0x40404080}));
    const Mask faint{.picture = &grey,
                     .content_to_mask_uv = glm::mat3(1.0f / kSide, 0, 0, 0, 1.0f / kSide, 0, 0, 0, 1)};
    // The mask scales alpha along with the colours, so white comes out as 0.25 in all four
    // channels.
    EXPECT_TRUE(
        near(at(draw(nullptr, nullptr, &faint, {1, 1, 1, 1}), 8, 8), bytes(0.25f, 0.25f, 0.25f, 0.25f)));
}

}  // namespace
}  // namespace zr::gfx::tests
