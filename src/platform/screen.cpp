/*
 * Opens a window with its renderer and draws the stage into it. Screen::draw() compares revisions,
 * sets up the matrix from content units to clip space, and lets a DrawContext walk the stage. The
 * context passes its batches, clips and offscreen targets to GpuSink, which translates them into
 * renderer calls between begin_frame() and end_frame(). Showing the result is a separate call,
 * present().
 */
#include "platform/screen.hpp"

#include "platform/display/draw_context.hpp"
#include "platform/display/picture_data.hpp"
#include "platform/display/snapshot.hpp"
#include "platform/gfx/renderer.hpp"
#include "platform/gfx/texture.hpp"
#include "platform/gfx/window.hpp"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include <vector>

namespace zr {
namespace {

// Converts by number, so both enums have to list their modes in the same order with the same
// values.
gfx::Blend to_gfx(Blend b)
{
    return static_cast<gfx::Blend>(static_cast<int>(b));
}

std::uint32_t pack(const Colour& c)
{
    // Already premultiplied by the draw context.
    const auto byte = [](float v) {
        // Clamped so that a value out of range cannot spill into the next channel, then rounded to
        // nearest: 0.5 gives 127.5 + 0.5, so 128. Red ends up in the lowest byte, and opaque red
        // packs to 0xff0000ff.
        return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    return byte(c.r) | byte(c.g) << 8 | byte(c.b) << 16 | byte(c.a) << 24;
}

// Hands the draw context's batches to the GPU renderer.
class GpuSink : public DrawSink {
public:
    explicit GpuSink(gfx::Renderer& renderer) : renderer_(renderer) {}

    void submit(const DrawBatch& b) override
    {
        // The buffer is a member so that its memory is reused from batch to batch. Texture
        // coordinates may be fewer than positions and are filled with a default, but there must be
        // a colour for each position.
        vertices_.resize(b.positions.size());
        for (std::size_t i = 0; i < vertices_.size(); ++i) {
            const Vec2 uv = i < b.uvs.size() ? b.uvs[i] : Vec2{};
            vertices_[i] = {b.positions[i].x, b.positions[i].y, uv.x, uv.y, pack(b.colours[i])};
        }
        gfx::Mask mask;
        if (b.mask) mask = {.picture = &b.mask->texture(), .content_to_mask_uv = b.content_to_mask};
        // A picture takes precedence over a raw texture. The mask is passed by pointer to a local,
        // which lives only until submit() returns.
        renderer_.draw({.vertices = vertices_,
                        .indices = b.indices,
                        .texture = b.picture ? &b.picture->texture() : b.texture,
                        .blend = to_gfx(b.blend),
                        .effect = in_texels(b),
                        .mask = b.mask ? &mask : nullptr});
    }
    void push_clip(std::span<const Vec2> polygon) override
    {
        std::vector<gfx::Vertex> v;
        for (Vec2 p : polygon) v.push_back({p.x, p.y});
        renderer_.push_clip(v);
    }
    void pop_clip() override { renderer_.pop_clip(); }
    bool push_target(SnapshotTarget& t, int pw, int ph, float units_w, float units_h, bool clear) override
    {
        // The target is kept in the SnapshotTarget between calls and replaced only when missing or
        // of another pixel size.
        const bool fresh = !t.target || t.pixel_width != pw || t.pixel_height != ph;
        if (fresh) {
            t.target = std::make_shared<gfx::RenderTarget>(pw, ph, gfx::TargetUse::across_frames);
            t.pixel_width = pw, t.pixel_height = ph;
        }
        // Top and bottom are given so that y runs downwards, as in the stage. The units are
        // independent of the pixels: 100 units on 200 pixels draw at double density. A fresh
        // target is cleared even when the caller wants to keep the contents, since it has none
        // yet.
        renderer_.push_target(*t.target, glm::ortho(0.0f, units_w, units_h, 0.0f),
                              clear || fresh ? std::optional<gfx::Color>(gfx::Color{0, 0, 0, 0})
                                             : std::nullopt);
        return true;
    }
    void pop_target() override { renderer_.pop_target(); }

private:
    // A blur reaches over texels; a picture whose GPU copy holds fewer pixels than its file reaches over
    // as many fewer, so that it looks the same.
    const gfx::Effect* in_texels(const DrawBatch& b)
    {
        // Only a blur is adjusted; other effects pass through as they are.
        const auto* blur = b.effect ? std::get_if<gfx::Blur>(b.effect) : nullptr;
        if (!blur || !b.picture || b.picture->pixel_width() <= 0) return b.effect;
        // With a file 1024 pixels wide and a texture of 512 the share is 0.5, so a sigma of 8
        // becomes 4.
        const float share =
            static_cast<float>(b.picture->texture().width()) / static_cast<float>(b.picture->pixel_width());
        if (share >= 1) return b.effect;
        // Kept in a member because the caller gets a pointer to it, which must outlast this call.
        // The next scaled blur overwrites it.
        scaled_ = gfx::Blur{.horizontal = blur->horizontal * share,
                            .vertical = blur->vertical * share,
                            .sigma = blur->sigma * share};
        return &scaled_;
    }

    gfx::Renderer& renderer_;
    std::vector<gfx::Vertex> vertices_;
    gfx::Effect scaled_;
};

}  // namespace

// The order of members matters: they are destroyed in reverse, so the renderer goes while its
// window still exists.
struct Screen::Impl {
    gfx::Window window;
    std::unique_ptr<gfx::Renderer> renderer;
    std::uint64_t drawn_revision = 0;
};

Screen::Screen(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because Impl is incomplete in the header, and unique_ptr needs the whole type to
// delete it.
Screen::~Screen() = default;

// Returns null when the window cannot be created, with the reason in error if the caller passed
// one.
std::unique_ptr<Screen> Screen::open(const ScreenOptions& options, std::string* error)
{
    auto window = gfx::Window::create({.title = options.title,
                                       .width = options.width,
                                       .height = options.height,
                                       .headless = options.headless});
    if (!window) {
        if (error) *error = window.error();
        return nullptr;
    }
    auto impl = std::make_unique<Impl>(Impl{.window = std::move(*window)});
    // Made only after the window has moved into Impl, so the renderer is given the window that
    // stays, not the emptied local.
    impl->renderer = std::make_unique<gfx::Renderer>(impl->window);
    // The constructor is private, which std::make_unique could not reach.
    return std::unique_ptr<Screen>(new Screen(std::move(impl)));
}

bool Screen::draw(const Stage& stage, const Viewport& viewport, bool force)
{
    // Only the stage's revision is compared. A new viewport or window size alone does not cause a
    // redraw; the caller has to force it.
    if (!force && stage.revision() == impl_->drawn_revision) return false;
    impl_->drawn_revision = stage.revision();
    const glm::ivec2 size = impl_->window.pixel_size();
    // Content units to pixels (the used part's corner, then the scale), then pixels to clip space, y up.
    glm::mat4 m = glm::ortho(0.0f, static_cast<float>(size.x), static_cast<float>(size.y), 0.0f);
    // Each call multiplies on the right, so a point is scaled first and moved second: at scale 2
    // and corner 100, content x = 10 lands on pixel 120.
    m = glm::translate(m, glm::vec3(viewport.x, viewport.y, 0));
    m = glm::scale(m, glm::vec3(viewport.scale, viewport.scale, 1));
    impl_->renderer->begin_frame(size.x, size.y, m, gfx::Color{0.93f, 0.90f, 0.97f, 1});
    GpuSink sink(*impl_->renderer);
    // The second argument is the whole window in content units, bars around the content included.
    // A 1280 pixel window at scale 2 with corner 100 starts at -50 and is 640 units wide. The
    // scale must not be zero.
    DrawContext context(
        sink,
        {-static_cast<float>(viewport.x) / viewport.scale, -static_cast<float>(viewport.y) / viewport.scale,
         static_cast<float>(size.x) / viewport.scale, static_cast<float>(size.y) / viewport.scale},
        viewport.scale);
    context.draw_node(stage);
    impl_->renderer->end_frame();
    return true;
}

void Screen::present()
{
    impl_->window.swap();
}

void Screen::finish()
{
    glFinish();
}
Image Screen::read()
{
    return impl_->renderer->read_pixels();
}
int Screen::draw_calls() const
{
    return impl_->renderer->draw_calls();
}
// Asked from the window each time, so the answer follows a resize.
int Screen::pixel_width() const
{
    return impl_->window.pixel_size().x;
}
int Screen::pixel_height() const
{
    return impl_->window.pixel_size().y;
}
gfx::Window& Screen::window()
{
    return impl_->window;
}

}  // namespace zr
