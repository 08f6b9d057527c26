/*
 * Shrinks premultiplied RGBA pictures by averaging areas in two steps. Each old row is first
 * shrunk across, then added with its weight to the running sums of the new rows it overlaps. The
 * weights for both directions are worked out once, when the shrinker is built. A new row is
 * rounded and written, to the kept picture or to the callback, as soon as its last old row has
 * come. Rows must therefore come in order from the top, and the kept picture can be taken once the
 * last one is in.
 */
#include "platform/gfx/shrink.hpp"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace zr::gfx {
namespace {

constexpr int kOne = 1 << 16;  // a whole weight in 16.16 fixed point

// Shrinking 5 to 2 gives a step of 2.5: new pixel 0 covers old pixels 0, 1 and half of 2, with
// shares 0.4, 0.4 and 0.2, or 26214, 26214 and 13107. These add up to 65535, so the first becomes
// 26215. Old pixel 2 gives its other half to new pixel 1.
RowShrinker::Taps taps(int from, int to)
{
    RowShrinker::Taps result;
    result.first.resize(static_cast<std::size_t>(to));
    result.count.resize(static_cast<std::size_t>(to));
    result.start.resize(static_cast<std::size_t>(to));
    const double step = static_cast<double>(from) / to;
    for (int i = 0; i < to; ++i) {
        const double low = i * step, high = (i + 1) * step;
        const int first = static_cast<int>(low);
        // The small amount taken off keeps out a pixel that is merely touched: for 4 to 2, new
        // pixel 0 ends at exactly 2.0, and old pixel 2 must not count. The minimum keeps the last
        // index inside the old row.
        const int last = std::min(from - 1, static_cast<int>(high - 1e-9));
        const std::size_t start = result.weights.size();
        // Rounded shares can pass kOne: six equal ones of 10923 make 65538. The unsigned
        // difference then wraps, and adding it wraps back, leaving the largest at 10921.
        std::uint32_t given = 0;
        for (int j = first; j <= last; ++j) {
            const double covered = std::min<double>(high, j + 1) - std::max<double>(low, j);
            const auto w = static_cast<std::uint32_t>(covered / step * kOne + 0.5);
            result.weights.push_back(w);
            given += w;
        }
        // Rounding must neither brighten nor darken: the largest share takes up the difference.
        auto largest = std::max_element(result.weights.begin() + static_cast<std::ptrdiff_t>(start),
                                        result.weights.end());
        *largest += static_cast<std::uint32_t>(kOne) - given;
        const auto at = static_cast<std::size_t>(i);
        result.first[at] = first;
        result.count[at] = last - first + 1;
        result.start[at] = static_cast<int>(start);
    }
    return result;
}

// Weights of a pixel sum to kOne, so a sum never passes 255 * kOne: 32 bits hold it, and rounded it is at
// most 255.
std::uint8_t rounded(std::uint32_t sum)
{
    return static_cast<std::uint8_t>((sum + kOne / 2) >> 16);
}

}  // namespace

// The null callback makes out_ empty, which is how the other methods know that the picture is
// kept.
RowShrinker::RowShrinker(int from_width, int from_height, int width, int height)
    : RowShrinker(from_width, from_height, width, height, nullptr)
{
}

RowShrinker::RowShrinker(int from_width, int from_height, int width, int height, RowOut out)
    : from_width_(from_width), from_height_(from_height), across_(taps(from_width, width)),
      down_(taps(from_height, height)), height_(height),
      out_(std::move(out)), result_{.width = width, .height = height}
{
    const std::size_t row_bytes = static_cast<std::size_t>(width) * 4;
    if (out_) {
        finished_.resize(row_bytes);
    } else {
        result_.rgba.resize(row_bytes * static_cast<std::size_t>(height));
    }
    narrow_.resize(row_bytes);
    // add_row adds to these without setting them first, so they must start at zero.
    sums_[0].assign(row_bytes, 0);
    sums_[1].assign(row_bytes, 0);
}

// Reads `from_width` pixels from `rgba` during the call and does not keep the pointer.
void RowShrinker::add_row(const std::uint8_t* rgba)
{
    // Rows past the old height are dropped, so the count stays within the weight tables.
    if (rows_in_ >= from_height_) return;
    const int y = rows_in_++;
    // Locals, not members, in the loops: a byte written may alias anything, members included.
    const int* first = across_.first.data();
    const int* count = across_.count.data();
    const int* start = across_.start.data();
    const std::uint32_t* weights = across_.weights.data();
    const std::size_t width = across_.first.size(), row_bytes = width * 4;
    std::uint8_t* narrow = narrow_.data();
    std::uint8_t* out = narrow;
    for (std::size_t i = 0; i < width; ++i) {
        const std::uint8_t* p = rgba + static_cast<std::size_t>(first[i]) * 4;
        const std::uint32_t* w = weights + start[i];
        std::uint32_t r = 0, g = 0, b = 0, a = 0;
        for (int k = 0; k < count[i]; ++k, p += 4) {
            r += std::uint32_t{p[0]} * w[k];
            g += std::uint32_t{p[1]} * w[k];
            b += std::uint32_t{p[2]} * w[k];
            a += std::uint32_t{p[3]} * w[k];
        }
        out[0] = rounded(r), out[1] = rounded(g), out[2] = rounded(b), out[3] = rounded(a);
        out += 4;
    }
    // The new rows this old row lies in, from the first not yet finished; each is written out with its last
    // old row.
    for (int j = rows_out_; j < height_ && down_.first[static_cast<std::size_t>(j)] <= y; ++j) {
        const auto at = static_cast<std::size_t>(j);
        const int k = y - down_.first[at];
        if (k >= down_.count[at]) continue;
        // Neighbouring new rows take turns with the two buffers. Since the picture never grows, an
        // old row reaches at most rows j and j + 1, and row j is finished before j + 2 needs its
        // buffer.
        std::uint32_t* sums = sums_[j % 2].data();
        const std::uint32_t w = down_.weights[static_cast<std::size_t>(down_.start[at] + k)];
        for (std::size_t i = 0; i < row_bytes; ++i) sums[i] += narrow[i] * w;
        if (k == down_.count[at] - 1) {
            // finished_ is used again for each row handed out, so the callback's pointer holds
            // good until the next one is finished.
            std::uint8_t* row = out_ ? finished_.data() : result_.pixel(0, j);
            for (std::size_t i = 0; i < row_bytes; ++i) {
                row[i] = rounded(sums[i]);
                sums[i] = 0;
            }
            rows_out_ = j + 1;
            if (out_) out_(j, row);
        }
    }
}

// Moves the picture out, so it can be taken once.
Image RowShrinker::finish()
{
    if (!complete() || out_) return Image{};
    return std::move(result_);
}

Image shrink(const Image& image, int width, int height)
{
    // One side may stay as it is: 100x50 to 100x20 is shrunk, while 100x50 or 120x20 gives back a
    // copy of the old picture.
    const bool smaller = width > 0 && height > 0 && width <= image.width && height <= image.height &&
                         (width < image.width || height < image.height);
    const std::size_t needed = static_cast<std::size_t>(std::max(image.width, 0)) *
                               static_cast<std::size_t>(std::max(image.height, 0)) * 4;
    if (!smaller || image.rgba.size() < needed) return image;

    RowShrinker shrinker(image.width, image.height, width, height);
    for (int y = 0; y < image.height; ++y) shrinker.add_row(image.pixel(0, y));
    return shrinker.finish();
}

}  // namespace zr::gfx
