#include "platform/display/picture_data.hpp"

#include "platform/gfx/shrink.hpp"
#include "platform/gfx/texture.hpp"

#include <algorithm>
#include <cmath>

namespace zr {

const gfx::Texture& PictureData::texture() const
{
    if (!texture_) {
        const Image& full = pixels();
        const gfx::TextureOptions options{.repeat = repeat_};
        // A repeating fill keeps every pixel, so that its tiles still meet without a seam.
        if (gpu_share_ < 1 && !repeat_ && !full.empty()) {
            const int w = std::max(1, static_cast<int>(std::lround(full.width * gpu_share_)));
            const int h = std::max(1, static_cast<int>(std::lround(full.height * gpu_share_)));
            texture_ = std::make_shared<gfx::Texture>(gfx::shrink(full, w, h), options);
        } else {
            texture_ = std::make_shared<gfx::Texture>(full, options);
        }
        pixels_ = Image{};  // the GPU holds the picture now
    }
    return *texture_;
}

}  // namespace zr
