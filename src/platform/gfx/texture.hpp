#pragma once

#include "platform/image.hpp"

#include <cstdint>

namespace zr::gfx {

struct TextureOptions {
    bool linear = true;    // smooth when scaled; off for crisp pixels
    bool mipmaps = false;  // worth it only for pictures drawn much smaller than they are
    bool repeat = false;   // wraps, for repeating fills
};

// A picture on the GPU (premultiplied RGBA8). Needs a current context; move-only.
class Texture {
public:
    // An empty image, or one with fewer bytes than its size needs, gives a 1x1 transparent texture, so a
    // drawing never lacks one.
    explicit Texture(const Image& image, TextureOptions options = {});
    // A blank (transparent) texture of that pixel size, to be drawn into.
    Texture(int width, int height, TextureOptions options = {});
    Texture(Texture&& other) noexcept;
    Texture& operator=(Texture&& other) noexcept;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    // Storage of that pixel size whose every row is about to be given by update_rows; until then its
    // pixels are undefined, so nothing is spent clearing them.
    static Texture to_fill(int width, int height, TextureOptions options = {});

    // Replaces the pixels (an empty or short image changes nothing); the size may change. Do it between
    // frames: a batch still gathering would otherwise draw with the new pixels.
    void update(const Image& image);
    // Replaces `rows` whole rows from row `y` down (rows outside the texture are left out). Mipmaps are
    // not made again from them.
    void update_rows(int y, int rows, const std::uint8_t* rgba);

    int width() const { return width_; }
    int height() const { return height_; }
    std::int64_t bytes() const { return bytes_; }
    const TextureOptions& options() const { return options_; }
    unsigned int gl_name() const { return id_; }
    // Names what the texture holds: a new number, never given before in the process, whenever its pixels
    // are replaced or it is drawn into as a render target. Whatever is made from the pixels may be kept
    // while this stays the same.
    std::uint64_t content_version() const { return version_; }

    // GPU bytes held by every texture alive in the process.
    static std::int64_t live_bytes();
    // Counts uploads and deletions, which disturb the context's texture bindings; a renderer that caches
    // its bindings drops the cache when this moves.
    static std::uint64_t binding_epoch();

private:
    friend class RenderTarget;

    Texture() = default;
    // Null pixels give a transparent texture, or undefined ones when `clear` is false.
    void upload(int width, int height, const std::uint8_t* rgba, bool clear = true);
    void release();
    void renew_version();

    unsigned int id_ = 0;
    std::uint64_t version_ = 0;
    int width_ = 0, height_ = 0;
    std::int64_t bytes_ = 0;
    TextureOptions options_;
};

// Somewhere to draw other than the window: a colour texture and a stencil for clips. Move-only.
class RenderTarget {
public:
    RenderTarget(int width, int height);
    RenderTarget(RenderTarget&& other) noexcept;
    RenderTarget& operator=(RenderTarget&& other) noexcept;
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget();

    int width() const { return texture_.width(); }
    int height() const { return texture_.height(); }
    const Texture& texture() const { return texture_; }
    unsigned int gl_framebuffer() const { return framebuffer_; }
    // Called by whoever draws into the target, before drawing: gives the texture a new content version.
    void mark_drawn() { texture_.renew_version(); }

private:
    void release();

    Texture texture_;
    unsigned int framebuffer_ = 0, stencil_ = 0;
};

}  // namespace zr::gfx
