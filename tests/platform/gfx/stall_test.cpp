#include "gfx_fixture.hpp"

#include <GLES3/gl3.h>

#include <chrono>
#include <cstdlib>
#include <vector>

namespace zr::gfx::tests {
namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The software GL library, with its rasterising threads, stops in mid-frame to wait for its rasterising
// when a frame draws from the texture of its last off-screen pass, made in any earlier frame. A screen
// whose snapshots are drawn once, at its start, then waited in every frame. Issuing a frame that fills the
// window many times over and then draws such snapshots, from the second frame after them on, must not wait
// for the filling to be rasterised.
TEST(GfxRasterising, DrawingSnapshotsOfAnEarlierFrameDoesNotWaitForTheRasteriser)
{
    setenv("LP_NUM_THREADS", "2", 1);  // the waits are for these threads
    constexpr int kWidth = 1280, kHeight = 720;
    auto created =
        Window::create({.title = "gfx test", .width = kWidth, .height = kHeight, .headless = true});
    ASSERT_TRUE(created) << created.error();
    Window window = std::move(*created);
    Renderer renderer(window);
    const glm::mat4 screen = projection(kWidth, kHeight);

    std::vector<RenderTarget> snapshots;
    for (int i = 0; i < 9; ++i) snapshots.emplace_back(300, 250, TargetUse::across_frames);
    const auto draw_snapshots = [&] {
        for (std::size_t i = 0; i < snapshots.size(); ++i)
            renderer.draw(
                quad(40.0f + 130 * static_cast<float>(i), 200, 300, 250).command(&snapshots[i].texture()));
    };
    renderer.begin_frame(kWidth, kHeight, screen, {0, 0, 0, 1});
    for (RenderTarget& s : snapshots) {
        renderer.push_target(s, projection(300, 250), Color{1, 1, 1, 0});
        renderer.draw(quad(20, 20, 260, 210, {0.9f, 0.4f, 0.6f, 1}).command());
        renderer.pop_target();
    }
    draw_snapshots();
    renderer.end_frame();
    renderer.begin_frame(kWidth, kHeight, screen, {0, 0, 0, 1});  // one without them, which might draw again
    renderer.end_frame();
    glFinish();
    double issuing = 0, whole = 0;
    for (int frame = 0; frame < 6; ++frame) {
        const auto start = Clock::now();
        renderer.begin_frame(kWidth, kHeight, screen, {0, 0, 0, 1});
        for (int layer = 0; layer < 3; ++layer) {
            const float shade = static_cast<float>(layer % 7) / 7.0f;
            renderer.draw(quad(0, 0, kWidth, kHeight, {shade, 0.5f, 1 - shade, 0.5f}).command());
            renderer.draw(
                quad(0, 0, kWidth, kHeight, {1 - shade, 0.3f, shade, 0.5f}).command(nullptr, Blend::screen));
        }
        draw_snapshots();
        renderer.end_frame();
        issuing += ms_since(start);
        glFinish();
        whole += ms_since(start);
    }
    EXPECT_LT(issuing, 0.5 * whole) << "issuing took " << issuing << " ms of the frames' " << whole << " ms";
}

}  // namespace
}  // namespace zr::gfx::tests
