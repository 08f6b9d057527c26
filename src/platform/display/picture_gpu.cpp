#include "platform/display/picture_data.hpp"

#include "platform/gfx/shrink.hpp"
#include "platform/gfx/texture.hpp"

#include <algorithm>
#include <cmath>

namespace zr {

const gfx::Texture& PictureData::texture() const
{
    if (!texture_) {
        const gfx::TextureOptions options{.repeat = repeat_};
        // A repeating fill keeps every pixel, so that its tiles still meet without a seam.
        const bool shrunk = gpu_share_ < 1 && !repeat_;
        const int w = std::max(1, static_cast<int>(std::lround(pixel_width_ * gpu_share_)));
        const int h = std::max(1, static_cast<int>(std::lround(pixel_height_ * gpu_share_)));
        if (shrunk && load_ && pixels_.empty()) {
            // Not read yet: the file may be decoded no larger than the GPU copy needs.
            Image read = load_({.width = w, .height = h});
            load_ = nullptr;
            if (read.width >= w && read.height >= h && read.width <= pixel_width_ &&
                read.height <= pixel_height_)
                pixels_ = std::move(read);
        }
        // The copy to upload, the decoded one let go first: a large picture is held twice at most, never
        // decoded, shrunk and on the GPU at once.
        pixels();  // reads the file if it was not yet
        Image upload = std::move(pixels_);
        pixels_ = Image{};
        if (shrunk && !upload.empty() && (upload.width != w || upload.height != h)) {
            upload = gfx::shrink(upload, w, h);
        }
        texture_ = std::make_shared<gfx::Texture>(upload, options);
    }
    return *texture_;
}

}  // namespace zr
