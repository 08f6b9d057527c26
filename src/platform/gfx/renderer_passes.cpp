// The GL side of the renderer: uploading a batch, setting only the state that changed, the stencil
// passes of clips and the two passes of a blur, with the blurs kept from frame to frame.
#include "platform/gfx/renderer_state.hpp"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace zr::gfx {
namespace {

using detail::ShaderKind;

constexpr int kMaxBlurReach = 128;         // texels each way; past this a blur costs more than it shows
constexpr std::size_t kBlurSizesKept = 4;  // scratch pairs kept between blurs
constexpr int kBlurKeptFrames = 600;       // drawn frames an unused pair is kept for, ten seconds of motion
constexpr int kMaxBlurSide = 4096;         // texels of a picture blurred at once, each way
constexpr int kScratchStep = 64;           // scratch sizes are rounded up to this, to be reused
constexpr std::uint64_t kForeignProjection = ~std::uint64_t{0};

constexpr std::size_t kLeastStreamBytes = std::size_t{1} << 18;

}  // namespace

std::size_t detail::StreamBuffer::write(const void* data, std::size_t bytes, std::size_t element)
{
    std::size_t at = (used + element - 1) / element * element;
    if (at + bytes > capacity) {
        capacity = std::max({capacity, 2 * bytes, kLeastStreamBytes});
        glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
        at = 0;
    }
    glBufferSubData(target, static_cast<GLintptr>(at), static_cast<GLsizeiptr>(bytes), data);
    used = at + bytes;
    return at;
}

std::size_t Renderer::State::upload(std::span<const Vertex> vs, std::span<const std::uint32_t> is)
{
    const auto first = static_cast<std::uint32_t>(
        vertex_stream.write(vs.data(), vs.size_bytes(), sizeof(Vertex)) / sizeof(Vertex));
    if (first == 0) return index_stream.write(is.data(), is.size_bytes(), sizeof(std::uint32_t));
    rebased.resize(is.size());
    std::transform(is.begin(), is.end(), rebased.begin(), [first](std::uint32_t i) { return i + first; });
    return index_stream.write(rebased.data(), std::span(rebased).size_bytes(), sizeof(std::uint32_t));
}

void Renderer::State::draw_elements(std::size_t count, std::size_t offset)
{
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(offset));
    ++draw_calls;
}

void Renderer::State::use_program(detail::Program& p)
{
    if (program != p.name.get()) {
        glUseProgram(p.name.get());
        program = p.name.get();
    }
    if (p.projection_version != projection_version) {
        glUniformMatrix4fv(p.projection, 1, GL_FALSE, glm::value_ptr(levels.back().projection));
        p.projection_version = projection_version;
    }
}

void Renderer::State::bind_texture(GLint unit, GLuint texture)
{
    if (binding_epoch != Texture::binding_epoch()) {
        bound = {};
        binding_epoch = Texture::binding_epoch();
    }
    auto& slot = bound[static_cast<std::size_t>(unit)];
    if (slot == texture) return;
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, texture);
    slot = texture;
}

// Factors for premultiplied colour. Multiply needs s*d + s*(1-da) + d*(1-sa), more than one blend
// stage can add, so it takes two passes: the first leaves alpha alone so that the second still sees
// the destination's own alpha. Over an opaque destination the second pass adds nothing, so only
// triangles of one batch that overlap each other over clear pixels come out a little off.
void Renderer::State::apply_blend(Blend blend, int pass)
{
    const int state = static_cast<int>(blend) * 2 + pass;
    if (state == blend_state) return;
    blend_state = state;
    switch (blend) {
    case Blend::normal:
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case Blend::add:
        glBlendFunc(GL_ONE, GL_ONE);
        break;
    case Blend::multiply:
        if (pass == 0) {
            glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        } else {
            glBlendFuncSeparate(GL_ONE_MINUS_DST_ALPHA, GL_ONE, GL_ONE_MINUS_DST_ALPHA, GL_ONE);
        }
        break;
    case Blend::screen:
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
        break;
    case Blend::source_in:
        glBlendFunc(GL_DST_ALPHA, GL_ZERO);
        break;
    case Blend::destination_out:
        glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
        break;
    }
}

void Renderer::State::flush()
{
    if (indices.empty()) return;
    const std::size_t offset = upload(vertices, indices);
    const bool masked = key.mask_texture != 0;
    detail::Program& p = shaders.get(key.kind, masked);
    use_program(p);
    if (key.kind != ShaderKind::plain)
        glUniform4fv(p.params, detail::kParamSlots, glm::value_ptr(key.params[0]));
    if (masked) {
        glUniformMatrix3fv(p.mask_matrix, 1, GL_FALSE, glm::value_ptr(key.mask_matrix));
        bind_texture(detail::kMaskUnit, key.mask_texture);
    }
    bind_texture(detail::kPictureUnit, key.texture);
    const int passes = key.blend == Blend::multiply ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        apply_blend(key.blend, pass);
        draw_elements(indices.size(), offset);
    }
    vertices.clear();
    indices.clear();
}

detail::Program& Renderer::State::begin_clip_space_pass(ShaderKind kind)
{
    detail::Program& p = shaders.get(kind, false);
    glUseProgram(p.name.get());
    program = p.name.get();
    const glm::mat4 identity(1.0f);
    glUniformMatrix4fv(p.projection, 1, GL_FALSE, glm::value_ptr(identity));
    p.projection_version = kForeignProjection;
    glDisable(GL_BLEND);
    glDisable(GL_STENCIL_TEST);
    return p;
}

void Renderer::State::draw_whole(const Texture& texture)
{
    const Vertex quad[4] = {{-1, -1, 0, 0}, {1, -1, 1, 0}, {1, 1, 1, 1}, {-1, 1, 0, 1}};
    constexpr std::uint32_t kOrder[6] = {0, 1, 2, 0, 2, 3};
    const std::size_t offset = upload(quad, kOrder);
    begin_clip_space_pass(ShaderKind::plain);
    bind_texture(detail::kPictureUnit, texture.gl_name());
    draw_elements(6, offset);
    glEnable(GL_BLEND);
    apply_clip_test();
}

void Renderer::State::bind_level()
{
    const detail::TargetLevel& level = levels.back();
    glBindFramebuffer(GL_FRAMEBUFFER, level.framebuffer);
    glViewport(0, 0, level.width, level.height);
    apply_clip_test();
}

void Renderer::State::apply_clip_test()
{
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    const auto depth = static_cast<GLint>(levels.back().clips.size());
    if (depth == 0) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, depth, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

// Raises (or lowers) the stencil by one inside the polygon where it is at the current depth, so that
// nested clips intersect.
void Renderer::State::stencil_pass(std::span<const Vertex> triangles, GLenum operation)
{
    const auto depth = static_cast<GLint>(levels.back().clips.size());
    if (!triangles.empty()) {
        std::vector<std::uint32_t> order(triangles.size());
        std::iota(order.begin(), order.end(), 0u);
        const std::size_t offset = upload(triangles, order);
        use_program(shaders.get(ShaderKind::plain, false));
        bind_texture(detail::kPictureUnit, white.gl_name());
        glEnable(GL_STENCIL_TEST);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glStencilFunc(GL_EQUAL, depth, 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, operation);
        draw_elements(order.size(), offset);
    }
}

namespace {

// A rectangle of texels, possibly reaching past the picture's edges.
struct TexelRegion {
    int x = 0, y = 0, w = 0, h = 0;
    glm::vec4 picture{0, 0, 1, 1};  // the uvs drawn, as low x, low y, high x, high y: the rest is clear
};

// The texels that the vertices' uvs cover, widened by the blur's reach and one more texel, so that the
// blur gathers all it needs and filtering at the edge finds blurred texels too.
TexelRegion covered(std::span<const Vertex> vertices, int width, int height, int reach_x, int reach_y)
{
    glm::vec2 low{1, 1}, high{0, 0};
    for (const Vertex& v : vertices) {
        low = glm::min(low, glm::vec2(v.u, v.v));
        high = glm::max(high, glm::vec2(v.u, v.v));
    }
    low = glm::clamp(low, 0.0f, 1.0f);
    high = glm::clamp(high, low, glm::vec2(1.0f));
    const int x0 = static_cast<int>(std::floor(low.x * width)) - reach_x - 1;
    const int y0 = static_cast<int>(std::floor(low.y * height)) - reach_y - 1;
    const int x1 = static_cast<int>(std::ceil(high.x * width)) + reach_x + 1;
    const int y1 = static_cast<int>(std::ceil(high.y * height)) + reach_y + 1;
    return {x0, y0, std::min(x1 - x0, kMaxBlurSide), std::min(y1 - y0, kMaxBlurSide), {low, high}};
}

int rounded_up(int size)
{
    return (size + kScratchStep - 1) / kScratchStep * kScratchStep;
}

}  // namespace

detail::BlurScratch& Renderer::State::scratch_for(const detail::BlurJob& job, bool& ready)
{
    auto found = std::find_if(scratch.begin(), scratch.end(),
                              [&](const detail::BlurScratch& b) { return b.holds == job; });
    ready = found != scratch.end();
    if (!ready) {
        const auto fits = [&](const detail::BlurScratch& b) {
            return b.across->width() >= job.w && b.across->height() >= job.h;
        };
        // A pair that no blur of this frame drew from yet, so that two blurs a frame keep theirs; when
        // all are taken, one whose blur is already drawn.
        found = std::find_if(scratch.begin(), scratch.end(),
                             [&](const detail::BlurScratch& b) { return !b.used && fits(b); });
        if (found == scratch.end() && scratch.size() >= kBlurSizesKept)
            found = std::find_if(scratch.begin(), scratch.end(), fits);
        if (found == scratch.end()) {
            if (scratch.size() >= kBlurSizesKept) {
                const auto idle = std::find_if(scratch.begin(), scratch.end(),
                                               [](const detail::BlurScratch& b) { return !b.used; });
                scratch.erase(idle != scratch.end() ? idle : scratch.begin());
            }
            const int sw = rounded_up(job.w), sh = rounded_up(job.h);
            scratch.push_back({std::make_unique<RenderTarget>(sw, sh),
                               std::make_unique<RenderTarget>(sw, sh, TargetUse::across_frames)});
            found = std::prev(scratch.end());
        }
        found->holds = job;
    }
    found->used = true;
    found->idle_frames = 0;
    return *found;
}

void Renderer::State::trim_scratch()
{
    const bool textures_changed = Texture::binding_epoch() != scratch_epoch;
    std::erase_if(scratch, [&](detail::BlurScratch& b) {
        return !b.used && (textures_changed || ++b.idle_frames > kBlurKeptFrames);
    });
    for (detail::BlurScratch& b : scratch) b.used = false;
    scratch_epoch = Texture::binding_epoch();
}

const Texture& Renderer::State::blurred(const Texture& source, const Blur& blur, std::span<Vertex> vertices)
{
    const int reach_x = std::clamp(static_cast<int>(std::lround(blur.horizontal)), 0, kMaxBlurReach);
    const int reach_y = std::clamp(static_cast<int>(std::lround(blur.vertical)), 0, kMaxBlurReach);
    if (reach_x == 0 && reach_y == 0) return source;
    const float sigma =
        blur.sigma > 0 ? blur.sigma : std::max(0.5f * static_cast<float>(std::max(reach_x, reach_y)), 0.5f);
    const TexelRegion region = covered(vertices, source.width(), source.height(), reach_x, reach_y);
    const detail::BlurJob job{.source = source.content_version(),
                              .x = region.x,
                              .y = region.y,
                              .w = region.w,
                              .h = region.h,
                              .picture = region.picture,
                              .reach_x = reach_x,
                              .reach_y = reach_y,
                              .sigma = sigma};
    bool ready = false;
    detail::BlurScratch& pair = scratch_for(job, ready);
    if (!ready) blur_passes(source, pair, job);

    const auto w = static_cast<float>(source.width()), h = static_cast<float>(source.height());
    const auto sw = static_cast<float>(pair.across->width()), sh = static_cast<float>(pair.across->height());
    for (Vertex& v : vertices) {
        v.u = (v.u * w - static_cast<float>(job.x)) / sw;
        v.v = (v.v * h - static_cast<float>(job.y)) / sh;
    }
    return reach_y > 0 ? pair.down->texture() : pair.across->texture();
}

void Renderer::State::blur_passes(const Texture& source, detail::BlurScratch& pair,
                                  const detail::BlurJob& job)
{
    const int w = source.width(), h = source.height();
    const auto sw = static_cast<float>(pair.across->width()), sh = static_cast<float>(pair.across->height());
    detail::Program& p = begin_clip_space_pass(ShaderKind::blur_pass);
    glViewport(0, 0, job.w, job.h);

    // Each pass fills the region's corner of a scratch target from `area` (uvs) of its input, treating
    // what lies outside `valid` as clear.
    const Texture* input = &source;
    const auto pass = [&](RenderTarget& into, glm::vec4 area, glm::vec4 valid, glm::vec2 step, int reach) {
        const Vertex quad[4] = {{-1, -1, area.x, area.y},
                                {1, -1, area.z, area.y},
                                {1, 1, area.z, area.w},
                                {-1, 1, area.x, area.w}};
        constexpr std::uint32_t kOrder[6] = {0, 1, 2, 0, 2, 3};
        const std::size_t offset = upload(quad, kOrder);
        into.begin_drawing();
        glBindFramebuffer(GL_FRAMEBUFFER, into.gl_framebuffer());
        const glm::vec4 params[detail::kParamSlots] = {
            {step, static_cast<float>(reach), job.sigma}, valid, {}, {}};
        glUniform4fv(p.params, detail::kParamSlots, glm::value_ptr(params[0]));
        bind_texture(detail::kPictureUnit, input->gl_name());
        draw_elements(6, offset);
        input = &into.texture();
    };
    const glm::vec4 in_source{static_cast<float>(job.x) / static_cast<float>(w),
                              static_cast<float>(job.y) / static_cast<float>(h),
                              static_cast<float>(job.x + job.w) / static_cast<float>(w),
                              static_cast<float>(job.y + job.h) / static_cast<float>(h)};
    const glm::vec4 in_scratch{0, 0, static_cast<float>(job.w) / sw, static_cast<float>(job.h) / sh};
    if (job.reach_x > 0)
        pass(*pair.across, in_source, job.picture, {1.0f / static_cast<float>(w), 0}, job.reach_x);
    if (job.reach_y > 0) {
        const bool first = job.reach_x == 0;
        pass(*pair.down, first ? in_source : in_scratch, first ? job.picture : in_scratch,
             {0, 1.0f / (first ? static_cast<float>(h) : sh)}, job.reach_y);
    }
    glEnable(GL_BLEND);
    bind_level();
}

}  // namespace zr::gfx
