#include "platform/display/picture_data.hpp"

#include "platform/gfx/shrink.hpp"
#include "platform/gfx/texture.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

namespace zr {

bool PictureData::read_into_texture(const gfx::TextureOptions& options) const
{
    // Kept whole: read straight into the GPU copy a band of rows at a time, so that a large sheet is never
    // held twice. A file that changed size since it was measured is declined here, then read and refused
    // by the loader.
    constexpr int kBandRows = 64;
    std::optional<gfx::Texture> filling;
    std::vector<std::uint8_t> band;
    const std::size_t row_bytes = static_cast<std::size_t>(pixel_width_) * 4;
    int rows = 0, next = 0;
    const gfx::RowRead read = stream_(
        [&](int width, int height) {
            if (width != pixel_width_ || height != pixel_height_) return false;
            filling.emplace(gfx::Texture::to_fill(width, height, options));
            band.resize(row_bytes * kBandRows);
            return true;
        },
        [&](const std::uint8_t* row) {
            std::memcpy(band.data() + static_cast<std::size_t>(rows) * row_bytes, row, row_bytes);
            if (++rows < kBandRows) return;
            filling->update_rows(next, rows, band.data());
            next += rows;
            rows = 0;
        });
    stream_ = nullptr;
    if (read == gfx::RowRead::declined) return false;
    load_ = nullptr;
    if (read == gfx::RowRead::done && filling) {
        filling->update_rows(next, rows, band.data());
        texture_ = std::make_shared<gfx::Texture>(std::move(*filling));
    } else {
        texture_ = std::make_shared<gfx::Texture>(Image{}, options);  // damaged: shows nothing
    }
    return true;
}

const gfx::Texture& PictureData::texture() const
{
    if (!texture_) {
        const gfx::TextureOptions options{.repeat = repeat_};
        // A repeating fill keeps every pixel, so that its tiles still meet without a seam.
        const bool shrunk = gpu_share_ < 1 && !repeat_;
        const int w = std::max(1, static_cast<int>(std::lround(pixel_width_ * gpu_share_)));
        const int h = std::max(1, static_cast<int>(std::lround(pixel_height_ * gpu_share_)));
        if (!shrunk && stream_ && load_ && pixels_.empty() && read_into_texture(options)) return *texture_;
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
        stream_ = nullptr;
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
