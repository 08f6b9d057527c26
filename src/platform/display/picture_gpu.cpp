#include "platform/display/picture_data.hpp"

#include "platform/gfx/texture.hpp"

namespace zr {

const gfx::Texture& PictureData::texture() const
{
    if (!texture_) {
        texture_ = std::make_shared<gfx::Texture>(pixels_, gfx::TextureOptions{.repeat = repeat_});
        pixels_ = Image{};  // the GPU holds the picture now
    }
    return *texture_;
}

}  // namespace zr
