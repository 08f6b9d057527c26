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

// How a render target's pixels are drawn from.
enum class TargetUse {
    within_frame,   // only in the frame that drew them (a blur's first pass, the window's stand-in)
    across_frames,  // in later frames too (snapshots, a blur kept from frame to frame)
};

// Somewhere to draw other than the window: a colour texture and a stencil for clips. Move-only.
//
// The software GL library treats a texture that was ever a target of its off-screen passes as one still
// being drawn into, until it happens to reuse the slot of that pass, and drawing from such a texture in a
// later frame makes it stop and wait for its rasterising in mid-frame: 5 ms in every frame of a screen
// whose snapshots were drawn once, at its start. So a target for use across frames, once a frame has passed
// without drawing into it, is copied into a texture that is never drawn into, and later frames draw from
// that; its own drawing storage goes once it has been left alone for a while, and comes back, holding the
// copy, when it is drawn into again. While it is drawn into frame after frame it has no copy.
class RenderTarget {
public:
    RenderTarget(int width, int height, TargetUse use = TargetUse::within_frame);
    RenderTarget(RenderTarget&& other) noexcept;
    RenderTarget& operator=(RenderTarget&& other) noexcept;
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget();

    int width() const { return width_; }
    int height() const { return height_; }
    // What to draw from: the copy once there is one of the latest drawing, else the drawing storage.
    const Texture& texture() const { return shows_copy() ? copy_ : drawn_; }
    // Called by whoever draws into the target, before drawing: makes its drawing storage if it went and
    // gives the pixels a new content version. True when the storage came back with the copy to be drawn
    // into it first (the caller keeps the pixels unless it clears them).
    bool begin_drawing();
    unsigned int gl_framebuffer() const { return framebuffer_; }
    // The copy's texture, to be drawn into the storage that came back.
    const Texture& copy() const { return copy_; }

    // Copies every target for use across frames that was drawn into before the last frame and not in it;
    // call it between frames, then drop any cached texture bindings and the framebuffer binding.
    static void settle_drawn();
    // Frames a target left alone keeps its drawing storage.
    static constexpr int kIdleFramesKept = 30;

private:
    void make_storage();
    void release_storage();
    bool shows_copy() const { return copy_.gl_name() != 0 && !drawn_since_copy_; }
    void settle();

    Texture drawn_, copy_;
    unsigned int framebuffer_ = 0, stencil_ = 0;
    int width_ = 0, height_ = 0;
    TargetUse use_ = TargetUse::within_frame;
    bool drawn_since_copy_ = false, drawn_last_frame_ = false;
    int idle_frames_ = 0;
};

}  // namespace zr::gfx
