// Measures our own work for a screen of particles: 1,400 pictures, each moved by a tween, stepped and walked
// for drawing as the renderer would see them. Prints the cost of a step and how many batches a frame makes.
#include "platform/display/draw_context.hpp"
#include "platform/display/picture.hpp"
#include "platform/engine.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int kParticles = 1400;
constexpr int kSteps = 600;

// Counts what the GPU renderer would draw: consecutive batches with the same picture and blend merge.
class CountingSink : public zr::DrawSink {
public:
    void submit(const zr::DrawBatch& b) override
    {
        // Only neighbours merge: pictures A, A, B, A in one blend count as 3 batches. last_ starts
        // null, so a frame's first batch counts whenever it has a picture.
        if (b.picture != last_ || b.blend != blend_) ++batches;
        last_ = b.picture, blend_ = b.blend;
        vertices += static_cast<long>(b.positions.size());
    }
    long batches = 0, vertices = 0;

private:
    const zr::PictureData* last_ = nullptr;
    zr::Blend blend_ = zr::Blend::normal;
};

// Starts one tween to a random place, turn and alpha, and has its completion call launch again, so
// a particle is never left idle. The callback holds both arguments by reference: engine and p must
// outlive the tween.
void launch(zr::Engine& engine, zr::Node& p)
{
    const float x = static_cast<float>(engine.random.uniform(0, 827)),
                y = static_cast<float>(engine.random.uniform(0, 486));
    engine.tweens.to(p,
                     {.x = x,
                      .y = y,
                      .rotation = static_cast<float>(engine.random.uniform(-180, 180)),
                      .alpha = static_cast<float>(engine.random.uniform(0.3, 1))},
                     {.time = zr::Ms{engine.random.uniform(300, 1500)},
                      .ease = zr::Ease::out_quad,
                      .on_complete = [&engine, &p] { launch(engine, p); }});
}

}  // namespace

int main()
{
    zr::Engine engine;
    // 16 x 16 pixels of 4 bytes make the 1024 bytes, all 255 for opaque white. Every particle
    // shares this one picture, which lets their batches merge.
    auto star = zr::PictureCache::adopt(
        "star", zr::Image{.width = 16, .height = 16, .rgba = std::vector<std::uint8_t>(1024, 255)}, 1);
    auto& layer = engine.stage.add<zr::Group>();
    for (int i = 0; i < kParticles; ++i) {
        auto& p = layer.add<zr::Picture>(star);
        p.set_position(413, 243);
        launch(engine, p);
    }
    std::vector<double> step_us, walk_us;
    CountingSink sink;
    for (int i = 0; i < kSteps; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        engine.step();
        const auto t1 = std::chrono::steady_clock::now();
        // A new sink for each frame keeps batches from adding up or merging across frames, so the
        // totals printed at the end are those of the last frame alone.
        sink = CountingSink{};
        zr::DrawContext context(sink, {0, 0, 827, 486.4f});
        context.draw_node(engine.stage);
        const auto t2 = std::chrono::steady_clock::now();
        step_us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        walk_us.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
    }
    // Sorts its own copy, leaving the samples in step order. The index is cut to a whole number:
    // of 600 samples, 0.5 picks index 299 and 0.99 picks 593. The vector must not be empty, or
    // size() - 1 wraps round.
    const auto percentile = [](std::vector<double> v, double p) {
        std::sort(v.begin(), v.end());
        return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1))];
    };
    std::printf("particles %d, tweens live %zu\n", kParticles, engine.tweens.live());
    std::printf("step: median %.0f us, p99 %.0f us\n", percentile(step_us, 0.5), percentile(step_us, 0.99));
    std::printf("draw walk: median %.0f us, p99 %.0f us, %ld batches, %ld vertices\n",
                percentile(walk_us, 0.5), percentile(walk_us, 0.99), sink.batches, sink.vertices);
    return 0;
}
