#include "platform/display/picture_data.hpp"

#include "platform/gfx/shrink.hpp"
#include "platform/gfx/texture.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

namespace zr {

bool PictureData::read_into_texture(const gfx::TextureOptions& options, int width, int height) const
{
    // Read straight into the GPU copy a band of rows at a time, shrunk on the way if the copy is smaller,
    // so that neither the file's pixels nor the copy's are ever held whole in memory. A file that changed
    // size since it was measured is declined here, then read and refused by the loader.
    constexpr int kBandRows = 64;
    std::optional<gfx::Texture> filling;
    std::optional<gfx::RowShrinker> shrinker;
    std::vector<std::uint8_t> band;
    const std::size_t row_bytes = static_cast<std::size_t>(width) * 4;
    int rows = 0, next = 0;
    const auto keep = [&](const std::uint8_t* row) {
        std::memcpy(band.data() + static_cast<std::size_t>(rows) * row_bytes, row, row_bytes);
        if (++rows < kBandRows) return;
        filling->update_rows(next, rows, band.data());
        next += rows;
        rows = 0;
    };
    const gfx::RowRead read = stream_(
        [&](int file_width, int file_height) {
            if (file_width != pixel_width_ || file_height != pixel_height_) return false;
            filling.emplace(gfx::Texture::to_fill(width, height, options));
            band.resize(row_bytes * kBandRows);
            if (width != file_width || height != file_height)
                shrinker.emplace(file_width, file_height, width, height,
                                 [&](int, const std::uint8_t* row) { keep(row); });
            return true;
        },
        [&](const std::uint8_t* row) {
            if (shrinker) {
                shrinker->add_row(row);
            } else {
                keep(row);
            }
        });
    stream_ = nullptr;
    if (read == gfx::RowRead::declined) return false;
    load_ = nullptr;
    if (read == gfx::RowRead::done && filling && (!shrinker || shrinker->complete())) {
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
        if (stream_ && load_ && pixels_.empty() &&
            read_into_texture(options, shrunk ? w : pixel_width_, shrunk ? h : pixel_height_))
            return *texture_;
        if (shrunk && load_ && pixels_.empty()) {
            // Not read yet, nor to be read a row at a time: the file may be decoded no larger than the GPU
            // copy needs.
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
