/*
 * Keeps pictures in GL textures and gives drawings an off-screen place to go. New pixels from
 * memory pass through one upload path or a row update, and both renew the content version and move
 * the binding epoch. A render target owns a texture that is drawn into and, when it is used across
 * frames, sometimes a second one holding a settled copy. Such targets are listed by address, and a
 * pass between frames walks that list to make copies, drop stale ones and free idle storage. A GL
 * name of 0 means that nothing is held.
 */
#include "platform/gfx/texture.hpp"

#include <GLES3/gl3.h>

#include <algorithm>
#include <atomic>
#include <utility>

namespace zr::gfx {
namespace {

// Each texture adds and takes away what its own bytes_ says, so that field must match what it last
// added here.
std::atomic<std::int64_t> g_live_bytes{0};
std::atomic<std::uint64_t> g_binding_epoch{0};
// Raised before it is read, so the first version given is 1 and 0 stands for a texture that holds
// nothing yet.
std::atomic<std::uint64_t> g_content_versions{0};

constexpr std::uint8_t kClearPixel[4] = {0, 0, 0, 0};

// An image whose buffer is as large as its size says; anything else would have GL read past its end.
bool holds_its_pixels(const Image& image)
{
    // The emptiness test comes first, so a negative side is never turned into a huge unsigned
    // number. The cast makes the whole product unsigned and wide, where 40000 x 40000 x 4 would
    // overflow an int.
    return !image.empty() && image.rgba.size() >= static_cast<std::size_t>(image.width) * image.height * 4;
}

}  // namespace

Texture::Texture(const Image& image, TextureOptions options) : options_(options)
{
    if (holds_its_pixels(image)) {
        upload(image.width, image.height, image.rgba.data());
    } else {
        upload(1, 1, kClearPixel);
    }
}

// A side of zero or less becomes 1, so there is storage behind the name even then.
Texture::Texture(int width, int height, TextureOptions options) : options_(options)
{
    upload(std::max(width, 1), std::max(height, 1), nullptr);
}

Texture Texture::to_fill(int width, int height, TextureOptions options)
{
    Texture texture;
    // Set before the upload, which reads the options for filters, wrapping and mipmaps.
    texture.options_ = options;
    texture.upload(std::max(width, 1), std::max(height, 1), nullptr, false);
    return texture;
}

// The source is left with name 0 and 0 bytes, so its destructor deletes nothing and takes nothing
// off the live count.
Texture::Texture(Texture&& other) noexcept
    : id_(std::exchange(other.id_, 0)), version_(std::exchange(other.version_, 0)),
      width_(std::exchange(other.width_, 0)), height_(std::exchange(other.height_, 0)),
      bytes_(std::exchange(other.bytes_, 0)), options_(other.options_)
{
}

Texture& Texture::operator=(Texture&& other) noexcept
{
    if (this != &other) {
        // The old texture goes first, while its name and byte count are still here; after the next
        // lines both would be lost.
        release();
        id_ = std::exchange(other.id_, 0);
        version_ = std::exchange(other.version_, 0);
        width_ = std::exchange(other.width_, 0);
        height_ = std::exchange(other.height_, 0);
        bytes_ = std::exchange(other.bytes_, 0);
        options_ = other.options_;
    }
    return *this;
}

Texture::~Texture()
{
    release();
}

// May be called again without harm, as the name and byte count are zeroed. The epoch moves because
// GL may give a deleted name to a new texture, which a cached binding would mistake for the old
// one.
void Texture::release()
{
    if (id_ != 0) {
        glDeleteTextures(1, &id_);
        ++g_binding_epoch;
    }
    g_live_bytes -= bytes_;
    id_ = 0;
    bytes_ = 0;
}

void Texture::update(const Image& image)
{
    if (!holds_its_pixels(image)) return;
    upload(image.width, image.height, image.rgba.data());
}

// With y = -2 and rows = 5, rows 0 to 2 are written and the first two source rows are skipped.
// `rgba` holds rows of the texture's full width.
void Texture::update_rows(int y, int rows, const std::uint8_t* rgba)
{
    const int first = std::max(y, 0), last = std::min(y + rows, height_);
    if (id_ == 0 || rgba == nullptr || first >= last) return;
    ++g_binding_epoch;
    renew_version();
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, width_, last - first, GL_RGBA, GL_UNSIGNED_BYTE,
                    rgba + static_cast<std::size_t>(first - y) * static_cast<std::size_t>(width_) * 4);
}

void Texture::renew_version()
{
    version_ = ++g_content_versions;
}

// Makes the GL name on first use and keeps it afterwards, so a replaced picture keeps its
// gl_name() even when its size changes. The texture is left bound.
void Texture::upload(int width, int height, const std::uint8_t* rgba, bool clear)
{
    if (id_ == 0) glGenTextures(1, &id_);
    ++g_binding_epoch;
    renew_version();
    glBindTexture(GL_TEXTURE_2D, id_);
    // Rows of four-byte pixels are always a multiple of 4 long, so GL expects no padding between
    // them.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    if (rgba == nullptr && clear) {
        // Fresh storage is undefined: start transparent, as a snapshot expects.
        std::vector<std::uint8_t> clear(static_cast<std::size_t>(width) * height * 4, 0);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
    }
    const GLint magnify = options_.linear ? GL_LINEAR : GL_NEAREST;
    GLint minify = magnify;
    // The smaller levels are made from the base level, so its pixels must be in place by now.
    // Magnifying never uses them, hence the separate filter.
    if (options_.mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
        minify = options_.linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
    }
    const GLint wrap = options_.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);

    std::int64_t bytes = static_cast<std::int64_t>(width) * height * 4;
    // Each level has a quarter of the pixels of the one above, so the chain adds about a third:
    // 256x256 takes 262144 bytes and 87381 more.
    if (options_.mipmaps) bytes += bytes / 3;  // the chain below the base level
    // Adds the difference from the last upload, so a texture given new pixels is not counted
    // twice.
    g_live_bytes += bytes - bytes_;
    bytes_ = bytes;
    width_ = width;
    height_ = height;
}

std::int64_t Texture::live_bytes()
{
    return g_live_bytes.load();
}

std::uint64_t Texture::binding_epoch()
{
    return g_binding_epoch.load();
}

namespace {

// Every target for use across frames that is alive; there is one GL context, on one thread.
std::vector<RenderTarget*>& targets_across_frames()
{
    static std::vector<RenderTarget*> targets;
    return targets;
}

void forget(RenderTarget* target)
{
    std::erase(targets_across_frames(), target);
}

}  // namespace

// The list holds this object's address, so moving or destroying a listed target must update it.
RenderTarget::RenderTarget(int width, int height, TargetUse use)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), use_(use)
{
    make_storage();
    if (use_ == TargetUse::across_frames) targets_across_frames().push_back(this);
}

// The new object takes over the source's place in the list. The source becomes a within_frame
// target, so its destructor leaves the list alone.
RenderTarget::RenderTarget(RenderTarget&& other) noexcept
    : drawn_(std::move(other.drawn_)), copy_(std::move(other.copy_)),
      framebuffer_(std::exchange(other.framebuffer_, 0)), stencil_(std::exchange(other.stencil_, 0)),
      width_(other.width_), height_(other.height_), use_(std::exchange(other.use_, TargetUse::within_frame)),
      drawn_since_copy_(other.drawn_since_copy_), drawn_last_frame_(other.drawn_last_frame_),
      idle_frames_(other.idle_frames_)
{
    if (use_ == TargetUse::across_frames) std::ranges::replace(targets_across_frames(), &other, this);
}

RenderTarget& RenderTarget::operator=(RenderTarget&& other) noexcept
{
    if (this != &other) {
        release_storage();
        // Taken off before the other's entry is pointed here, or this address could stand in the
        // list twice and settle twice a frame.
        if (use_ == TargetUse::across_frames) forget(this);
        drawn_ = std::move(other.drawn_);
        copy_ = std::move(other.copy_);
        framebuffer_ = std::exchange(other.framebuffer_, 0);
        stencil_ = std::exchange(other.stencil_, 0);
        width_ = other.width_;
        height_ = other.height_;
        use_ = std::exchange(other.use_, TargetUse::within_frame);
        drawn_since_copy_ = other.drawn_since_copy_;
        drawn_last_frame_ = other.drawn_last_frame_;
        idle_frames_ = other.idle_frames_;
        if (use_ == TargetUse::across_frames) std::ranges::replace(targets_across_frames(), &other, this);
    }
    return *this;
}

RenderTarget::~RenderTarget()
{
    if (use_ == TargetUse::across_frames) forget(this);
    release_storage();
}

// Call it with no storage held, as the names are overwritten. The framebuffer binding is put back
// because drawing elsewhere may be under way; the texture and renderbuffer bindings are not.
void RenderTarget::make_storage()
{
    drawn_ = Texture(width_, height_);
    glGenRenderbuffers(1, &stencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width_, height_);
    glGenFramebuffers(1, &framebuffer_);
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, drawn_.gl_name(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

// Leaves copy_ alone, so the target can still be drawn from and later restored.
void RenderTarget::release_storage()
{
    if (framebuffer_ != 0) glDeleteFramebuffers(1, &framebuffer_);
    if (stencil_ != 0) glDeleteRenderbuffers(1, &stencil_);
    framebuffer_ = stencil_ = 0;
    drawn_.release();
}

bool RenderTarget::begin_drawing()
{
    bool restore = false;
    if (framebuffer_ == 0) {
        make_storage();
        restore = copy_.gl_name() != 0;
    }
    drawn_.renew_version();
    // Both flags stay false for a within_frame target, which is never copied.
    drawn_since_copy_ = drawn_last_frame_ = use_ == TargetUse::across_frames;
    idle_frames_ = 0;
    return restore;
}

// A target drawn once passes through three stages: the first call drops any old copy, the second
// makes a new one, and the 30th quiet call after that frees the drawing storage.
void RenderTarget::settle()
{
    if (drawn_last_frame_) {
        // Still being drawn, as a scratch card is while a finger moves: a copy would be out of date at once.
        drawn_last_frame_ = false;
        copy_.release();
        return;
    }
    if (!drawn_since_copy_) {
        // Storage goes only if a copy exists, since otherwise the pixels would be held nowhere
        // else.
        if (framebuffer_ != 0 && copy_.gl_name() != 0 && ++idle_frames_ >= kIdleFramesKept) release_storage();
        return;
    }
    // The copy below covers every pixel, so clearing the new storage would be wasted.
    if (copy_.gl_name() == 0) copy_ = Texture::to_fill(width_, height_, drawn_.options());
    // glCopyTexSubImage2D reads from the bound framebuffer; settle_drawn puts the earlier binding
    // back.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glBindTexture(GL_TEXTURE_2D, copy_.gl_name());
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width_, height_);
    copy_.version_ = drawn_.version_;  // the same pixels, so what was made from them still holds
    drawn_since_copy_ = false;
    idle_frames_ = 0;
}

void RenderTarget::settle_drawn()
{
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    for (RenderTarget* target : targets_across_frames()) target->settle();
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

}  // namespace zr::gfx
