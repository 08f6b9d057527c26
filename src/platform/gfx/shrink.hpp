#pragma once

#include "platform/image.hpp"

#include <cstdint>
#include <functional>
#include <vector>

namespace zr::gfx {

// The picture at a smaller pixel size, each new pixel the average of the area of the old ones it covers
// (premultiplied, so edges do not darken). A size not smaller on both sides gives the picture as it is.
Image shrink(const Image& image, int width, int height);

// The same shrinking for a picture that arrives a row at a time, top to bottom, as a decoder gives it: only
// the new picture and a few of its rows are held, never the old picture whole. The size asked for must not
// be larger than the old one on either side.
class RowShrinker {
public:
    // Each new row as it is finished, top to bottom: its number and its `width` pixels.
    using RowOut = std::function<void(int y, const std::uint8_t* rgba)>;

    RowShrinker(int from_width, int from_height, int width, int height);
    // Hands each new row out rather than keeping the new picture, which is then never held whole.
    RowShrinker(int from_width, int from_height, int width, int height, RowOut out);

    // The next old row, `from_width` premultiplied RGBA pixels.
    void add_row(const std::uint8_t* rgba);
    // The new picture once every old row has come; an empty one before, or when its rows were handed out.
    Image finish();
    // Whether every new row is finished.
    bool complete() const { return rows_in_ >= from_height_ && rows_out_ >= height_; }

    // For each new pixel along one side, the old pixels it covers and how much of each: new pixel i covers
    // `count[i]` old ones from `first[i]`, weighed by `weights` from `start[i]`; each one's weights sum to
    // one (1 << 16). Flat arrays, so that the loops walk memory in order.
    struct Taps {
        std::vector<int> first, count, start;
        std::vector<std::uint32_t> weights;
    };

private:
    int from_width_, from_height_;
    Taps across_, down_;
    int height_;
    RowOut out_;
    Image result_;                        // the new picture, unless its rows are handed out
    std::vector<std::uint8_t> finished_;  // the new row being handed out
    int rows_in_ = 0;                     // old rows added
    int rows_out_ = 0;                    // new rows finished
    std::vector<std::uint8_t> narrow_;    // the last old row, shrunk across
    // Sums for the new rows being gathered: an old row adds to two new ones at most.
    std::vector<std::uint32_t> sums_[2];
};

}  // namespace zr::gfx
