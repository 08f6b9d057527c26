/*
 * Gathers draw commands into one shared vertex and index list for as long as their BatchKey stays
 * the same, and sends them to GL in batches. Queued vertices belong to the target and clips in
 * force when they were queued, so changing either, or reading pixels, flushes first. Targets form
 * a stack of levels with the screen at the bottom, each level carrying its own projection and
 * clips. A frame runs from begin_frame, which resets this state, through draws and paired pushes
 * and pops to end_frame.
 */
#include "platform/gfx/renderer.hpp"

#include "platform/gfx/geometry.hpp"
#include "platform/gfx/renderer_state.hpp"
#include "platform/gfx/window.hpp"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstddef>

namespace zr::gfx {
namespace {

using detail::BatchKey;
using detail::ShaderKind;

// Tested before a command joins the batch, so a single command larger than this still goes in
// whole.
constexpr std::size_t kMaxBatchVertices = std::size_t{1} << 18;

glm::vec4 premultiplied(Color c)
{
    // Clamping comes before the multiplication, so no channel can exceed alpha: {1, 0.5, 0, 0.5}
    // gives {0.5, 0.25, 0, 0.5}.
    const float a = std::clamp(c.a, 0.0f, 1.0f);
    return {std::clamp(c.r, 0.0f, 1.0f) * a, std::clamp(c.g, 0.0f, 1.0f) * a, std::clamp(c.b, 0.0f, 1.0f) * a,
            a};
}

// The lowest and highest value of dot(uv, d) over the unit square, so that a wipe sweeps it exactly.
glm::vec2 sweep_range(glm::vec2 d)
{
    // The corner (0, 0) always gives 0, hence the starting values and its absence from the loop.
    // For d = (0.6, -0.8) the others give 0.6, -0.8 and -0.2, so the range is -0.8 to 0.6.
    float low = 0, high = 0;
    for (glm::vec2 corner : {glm::vec2{1, 0}, glm::vec2{0, 1}, glm::vec2{1, 1}}) {
        low = std::min(low, glm::dot(corner, d));
        high = std::max(high, glm::dot(corner, d));
    }
    return {low, high};
}

// An effect's uv area, or the whole of uv space when it has no extent.
glm::vec4 usable(glm::vec4 area)
{
    return area.z > 0 && area.w > 0 ? area : glm::vec4{0, 0, 1, 1};
}

// The shader kind and parameters of an effect other than blur, which works on the texture instead.
void describe(const Effect& effect, BatchKey& key)
{
    if (const auto* g = std::get_if<RadialGradient>(&effect)) {
        key.kind = ShaderKind::radial_gradient;
        key.params = {glm::vec4{g->centre, g->radius_inner, g->radius_outer}, premultiplied(g->colour1),
                      premultiplied(g->colour2), usable(g->uv_area)};
    } else if (std::holds_alternative<Grayscale>(effect)) {
        key.kind = ShaderKind::grayscale;
    } else if (const auto* w = std::get_if<LinearWipe>(&effect)) {
        // Only the angle of the direction counts. One of zero length cannot be normalised, so it
        // wipes along u instead.
        const float length = glm::length(w->direction);
        const glm::vec2 d = length > 0 ? w->direction / length : glm::vec2{1, 0};
        key.kind = ShaderKind::linear_wipe;
        key.params = {glm::vec4{d, std::clamp(w->progress, 0.0f, 1.0f), std::max(w->smoothness, 0.0f)},
                      glm::vec4{sweep_range(d), 0, 0}, usable(w->uv_area), glm::vec4{}};
    }
}

// Indices count from the command's own first vertex; one past its end would reach another
// command's vertices once draw adds the base. The whole list is checked, including a leftover that
// makes no full triangle.
bool indices_fit(const DrawCommand& command)
{
    const std::size_t count = command.vertices.size();
    return std::all_of(command.indices.begin(), command.indices.end(),
                       [count](std::uint16_t i) { return i < count; });
}

}  // namespace

// Needs a current GL context. The white pixel stands in for a missing texture, since multiplying
// by it leaves the vertex colour unchanged.
Renderer::State::State(Window& w)
    : window(w), white(Image{.width = 1, .height = 1, .rgba = {255, 255, 255, 255}})
{
    GLuint name = 0;
    glGenVertexArrays(1, &name);
    vertex_array = detail::GlVertexArray(name);
    glGenBuffers(1, &name);
    vertex_stream.name = detail::GlBuffer(name);
    glGenBuffers(1, &name);
    index_stream.name = detail::GlBuffer(name);

    // The vertex array records the index buffer binding, and each attribute pointer captures the
    // vertex buffer bound at that moment, so all three binds come first.
    glBindVertexArray(vertex_array.get());
    glBindBuffer(GL_ARRAY_BUFFER, vertex_stream.name.get());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_stream.name.get());
    constexpr auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(detail::kPositionAttribute);
    glVertexAttribPointer(detail::kPositionAttribute, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(detail::kUvAttribute);
    glVertexAttribPointer(detail::kUvAttribute, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(detail::kColourAttribute);
    // Normalised, so bytes 0 to 255 reach the shader as 0 to 1.
    glVertexAttribPointer(detail::kColourAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, rgba)));
    key.texture = white.gl_name();
}

Renderer::Renderer(Window& window) : state_(std::make_unique<State>(window)) {}

// Defined here, where State is a complete type, because unique_ptr must be able to delete it.
Renderer::~Renderer() = default;

void Renderer::begin_frame(int pixel_w, int pixel_h, const glm::mat4& content_to_clip, Color clear)
{
    State& s = *state_;
    // Copies made here are not a screen's textures coming or going, which is what lets kept blurs go.
    const std::uint64_t epoch = Texture::binding_epoch();
    RenderTarget::settle_drawn();
    s.scratch_epoch += Texture::binding_epoch() - epoch;
    // Whatever an unfinished frame left queued or pushed is dropped, not drawn.
    s.vertices.clear();
    s.indices.clear();
    s.levels.clear();
    s.levels.push_back({.framebuffer = s.window.screen_framebuffer(),
                        .width = std::max(pixel_w, 1),
                        .height = std::max(pixel_h, 1),
                        .projection = content_to_clip});
    // Goes up whenever the top level changes: here, in push_target and in pop_target.
    ++s.projection_version;
    s.draw_calls = 0;
    // Another user of the context may have changed anything since the last frame.
    s.program = 0;
    s.bound = {};
    s.blend_state = -1;
    glBindVertexArray(s.vertex_array.get());
    glBindBuffer(GL_ARRAY_BUFFER, s.vertex_stream.name.get());
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // A scissor left on would also limit the clear below.
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    s.bind_level();
    const glm::vec4 c = premultiplied(clear);
    glClearColor(c.r, c.g, c.b, c.a);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Renderer::push_target(RenderTarget& target, const glm::mat4& content_to_clip, std::optional<Color> clear)
{
    State& s = *state_;
    // What is queued so far belongs to the level underneath, so it must go out before the
    // framebuffer changes.
    s.flush();
    const bool restore = target.begin_drawing();
    // Flipping rows puts the content's top in the texture's first row, where a picture has it.
    const glm::mat4 rows_down = glm::scale(glm::mat4(1.0f), glm::vec3(1, -1, 1));
    s.levels.push_back({.framebuffer = target.gl_framebuffer(),
                        .width = target.width(),
                        .height = target.height(),
                        .projection = rows_down * content_to_clip,
                        .top_row_first = true});
    ++s.projection_version;
    s.bind_level();
    // The new level starts with no clips, so its stencil counts must start from zero even when the
    // colour is kept.
    GLbitfield planes = GL_STENCIL_BUFFER_BIT;
    if (clear) {
        const glm::vec4 c = premultiplied(*clear);
        glClearColor(c.r, c.g, c.b, c.a);
        planes |= GL_COLOR_BUFFER_BIT;
    }
    glClear(planes);
    // Earlier content is drawn back from the copy only when no clear colour replaces it.
    if (restore && !clear) s.draw_whole(target.copy());
}

void Renderer::pop_target()
{
    State& s = *state_;
    // The screen level stays, so an unmatched pop does nothing.
    if (s.levels.size() <= 1) return;
    s.flush();
    s.levels.pop_back();
    ++s.projection_version;
    s.bind_level();
}

void Renderer::draw(const DrawCommand& command)
{
    State& s = *state_;
    // Leftover indices are dropped: 8 become 6, two whole triangles.
    const std::size_t index_count = command.indices.size() / 3 * 3;
    if (index_count == 0 || s.levels.empty() || !indices_fit(command)) return;
    if (command.mask != nullptr && command.mask->picture == nullptr) return;  // all of it hidden

    BatchKey key{.texture = command.texture != nullptr ? command.texture->gl_name() : s.white.gl_name(),
                 .blend = command.blend};
    // A blur without a texture has nothing to work on and is drawn as a plain command.
    const Blur* blur = command.effect != nullptr ? std::get_if<Blur>(command.effect) : nullptr;
    if (command.effect != nullptr && blur == nullptr) describe(*command.effect, key);
    if (command.mask != nullptr) {
        key.mask_texture = command.mask->picture->gl_name();
        key.mask_matrix = command.mask->content_to_mask_uv;
    }
    // A blur is drawn on its own: its passes need the batch out of the way, and the next blur reuses
    // the scratch texture that it is drawn from.
    const bool blurs = blur != nullptr && command.texture != nullptr;
    if (blurs || key != s.key || s.vertices.size() + command.vertices.size() > kMaxBatchVertices) s.flush();

    // Taken after the flush, so it counts within the batch this command joins: with 100 vertices
    // queued, index 2 becomes 102.
    const auto base = static_cast<std::uint32_t>(s.vertices.size());
    s.vertices.insert(s.vertices.end(), command.vertices.begin(), command.vertices.end());
    for (std::size_t i = 0; i < index_count; ++i) s.indices.push_back(base + command.indices[i]);
    // The span covers just this command's vertices, which is why they are appended before the blur
    // is made.
    if (blurs)
        key.texture = s.blurred(*command.texture, *blur, std::span(s.vertices).subspan(base)).gl_name();
    // Set only now, because the flush above had to send the older vertices under their own key.
    s.key = key;
    if (blurs) s.flush();
}

// Clips nest by counting in the stencil: a pixel inside two nested clips has been raised twice. A
// polygon without area still adds an entry with no triangles, so pushes and pops stay paired.
void Renderer::push_clip(std::span<const Vertex> polygon)
{
    State& s = *state_;
    if (s.levels.empty()) return;
    s.flush();
    std::vector<glm::vec2> outline;
    outline.reserve(polygon.size());
    for (const Vertex& v : polygon) outline.push_back({v.x, v.y});
    const Mesh mesh = triangulate(outline);
    std::vector<Vertex> triangles;
    for (std::uint16_t i : mesh.indices) {
        triangles.push_back({.x = mesh.positions[i].x, .y = mesh.positions[i].y});
    }
    auto& clips = s.levels.back().clips;
    s.stencil_pass(triangles, GL_INCR);
    // Kept so that pop_clip can lower exactly the pixels raised here; moved only after the pass
    // has used them.
    clips.push_back(std::move(triangles));
    s.apply_clip_test();
}

void Renderer::pop_clip()
{
    State& s = *state_;
    if (s.levels.empty() || s.levels.back().clips.empty()) return;
    // Queued drawing must go out while this clip still cuts it.
    s.flush();
    auto& clips = s.levels.back().clips;
    s.stencil_pass(clips.back(), GL_DECR);
    clips.pop_back();
    s.apply_clip_test();
}

void Renderer::end_frame()
{
    State& s = *state_;
    s.flush();
    while (s.levels.size() > 1) pop_target();
    // Read once every open target has been flushed and popped, so the count covers the whole
    // frame.
    last_draw_calls_ = s.draw_calls;
    s.trim_scratch();
}

// Reads the level on top of the stack, so between push_target and pop_target it returns that
// target, not the screen.
Image Renderer::read_pixels()
{
    State& s = *state_;
    if (s.levels.empty()) return {};
    s.flush();
    const detail::TargetLevel& level = s.levels.back();
    Image image{.width = level.width, .height = level.height};
    image.rgba.resize(static_cast<std::size_t>(level.width) * level.height * 4);
    // Rows are width * 4 bytes, already a multiple of 4, so this alignment adds no padding and the
    // buffer size fits.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, level.width, level.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // GL returns the bottom row first. Pushed targets were drawn with rows flipped and are in
    // order already; the screen needs its rows swapped end for end. With 5 rows, 0 trades with 4
    // and 1 with 3, and the middle one stays.
    if (!level.top_row_first) {
        const std::size_t row = static_cast<std::size_t>(level.width) * 4;
        for (int y = 0; y < level.height / 2; ++y) {
            std::swap_ranges(image.rgba.begin() + static_cast<std::ptrdiff_t>(y * row),
                             image.rgba.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                             image.rgba.begin() + static_cast<std::ptrdiff_t>((level.height - 1 - y) * row));
        }
    }
    return image;
}

}  // namespace zr::gfx
