#pragma once

#include "platform/gfx/renderer.hpp"
#include "platform/gfx/shaders.hpp"
#include "platform/gfx/texture.hpp"

#include <glm/mat3x3.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// What the renderer keeps between calls; used by its .cpp files only.
namespace zr::gfx {

namespace detail {

// Everything that must match for two commands to share a draw call.
struct BatchKey {
    GLuint texture = 0;
    Blend blend = Blend::normal;
    ShaderKind kind = ShaderKind::plain;
    std::array<glm::vec4, kParamSlots> params{};
    GLuint mask_texture = 0;  // 0: no mask
    glm::mat3 mask_matrix{1.0f};
    bool operator==(const BatchKey&) const = default;
};

// A GL buffer written front to back across draws and orphaned only when full, so that the driver need
// neither wait for draws still reading it nor allocate new storage for every draw.
struct StreamBuffer {
    GLenum target = GL_ARRAY_BUFFER;
    GlBuffer name;
    std::size_t capacity = 0, used = 0;

    // Copies the bytes in at a multiple of `element` and returns where they went.
    std::size_t write(const void* data, std::size_t bytes, std::size_t element);
};

// One level of the target stack: the window's framebuffer at the bottom, snapshots above it.
struct TargetLevel {
    GLuint framebuffer = 0;
    int width = 0, height = 0;
    glm::mat4 projection{1.0f};
    bool top_row_first = false;              // targets are stored like pictures, the window bottom row first
    std::vector<std::vector<Vertex>> clips;  // triangles of each clip, innermost last
};

// One blur of one part of a picture's pixels: the texels of the region, the part of them that is picture
// (the rest counts as clear) and the blur's reaches and spread.
struct BlurJob {
    std::uint64_t source = 0;  // the picture's content version
    int x = 0, y = 0, w = 0, h = 0;
    glm::vec4 picture{0, 0, 1, 1};
    int reach_x = 0, reach_y = 0;
    float sigma = 0;
    bool operator==(const BlurJob&) const = default;
};

// A pair of scratch targets for the two passes of a blur; a blur uses their lower left corner. A pair keeps
// what it last blurred, so that the same blur of unchanged pixels in a later frame is drawn from it with no
// passes (a glowing picture would otherwise be blurred afresh at every frame). A pair that no blur of a
// frame used goes at the frame's end if textures were made or freed since the frame before (a screen left
// takes its blurs with it), else after some seconds of drawn frames unused.
struct BlurScratch {
    std::unique_ptr<RenderTarget> across, down;
    std::optional<BlurJob> holds;
    bool used = true;
    int idle_frames = 0;
};

}  // namespace detail

struct Renderer::State {
    explicit State(Window& w);

    void flush();
    // Streams the triangles in and returns the byte offset of their indices, ready for draw_elements.
    std::size_t upload(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);
    void draw_elements(std::size_t count, std::size_t offset);
    void stencil_pass(std::span<const Vertex> triangles, GLenum operation);
    void use_program(detail::Program& program);
    void bind_texture(GLint unit, GLuint texture);
    void apply_blend(Blend blend, int pass);
    void bind_level();
    void apply_clip_test();
    // Uses the program with vertices in clip space, blending and clips off, for passes of the renderer's own.
    detail::Program& begin_clip_space_pass(detail::ShaderKind kind);
    // Covers the current target with the texture's pixels as they are, ignoring clips.
    void draw_whole(const Texture& texture);
    // A pair that holds the job already (ready is then true), else one to do it in.
    detail::BlurScratch& scratch_for(const detail::BlurJob& job, bool& ready);
    // Blurs the part of `source` that the vertices cover into scratch, unless it is there from an earlier
    // frame, and points their uvs there.
    const Texture& blurred(const Texture& source, const Blur& blur, std::span<Vertex> vertices);
    void blur_passes(const Texture& source, detail::BlurScratch& pair, const detail::BlurJob& job);
    // At a frame's end: lets go of the scratch that is no longer wanted.
    void trim_scratch();

    Window& window;
    detail::ShaderSet shaders;
    detail::GlVertexArray vertex_array;
    detail::StreamBuffer vertex_stream{.target = GL_ARRAY_BUFFER},
        index_stream{.target = GL_ELEMENT_ARRAY_BUFFER};
    std::vector<std::uint32_t> rebased;  // indices moved to where their vertices landed
    Texture white;

    std::vector<detail::TargetLevel> levels;
    std::uint64_t projection_version = 0;

    // The batch being gathered.
    detail::BatchKey key;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    // GL state as last set, so that nothing is set twice.
    GLuint program = 0;
    std::array<GLuint, 2> bound{};
    std::uint64_t binding_epoch = 0;  // Texture::binding_epoch() when `bound` was last right
    int blend_state = -1;

    std::vector<detail::BlurScratch> scratch;
    std::uint64_t scratch_epoch = 0;  // Texture::binding_epoch() at the last frame's end
    int draw_calls = 0;
};

}  // namespace zr::gfx
