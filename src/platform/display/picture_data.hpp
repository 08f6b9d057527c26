#pragma once

#include "platform/display/geometry.hpp"
#include "platform/gfx/picture_file.hpp"
#include "platform/image.hpp"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zr {

namespace gfx {
class Texture;
struct TextureOptions;
}  // namespace gfx

// A picture in memory, shared by every node that shows it and released with the last of them. The GPU
// copy is made the first time it is drawn, so logic and tests run without a GPU.
class PictureData {
public:
    // Gives the picture's pixels when first needed; an empty image when the file turns out damaged. Asked
    // for `at_least` a size, a loader may give fewer pixels than the whole, down to that size.
    using Load = std::function<Image(PixelSize at_least)>;
    // Gives the picture's rows one at a time instead, for a GPU copy made without a memory copy.
    using Stream = std::function<gfx::RowRead(const gfx::RowBegin& begin, const gfx::RowTake& take)>;

    PictureData(std::string name, Image pixels, float twin_scale, bool repeat = false);
    // A picture whose size is known and whose pixels are read only when it is first drawn or looked at, so
    // one that never comes on screen costs neither the decoding nor the memory. `gpu_share` below 1 keeps
    // that share of the pixels on each side in the GPU copy, for a twin denser than the display.
    // With `stream`, a picture kept whole on the GPU is read into it a band of rows at a time.
    PictureData(std::string name, int pixel_width, int pixel_height, Load load, float twin_scale,
                bool repeat = false, float gpu_share = 1, Stream stream = {});
    PictureData(const PictureData&) = delete;
    PictureData& operator=(const PictureData&) = delete;

    const std::string& name() const { return name_; }
    // Size in content units: a "-hd" twin holds twice the pixels of the same picture.
    float width() const { return static_cast<float>(pixel_width_) / twin_scale_; }
    float height() const { return static_cast<float>(pixel_height_) / twin_scale_; }
    float twin_scale() const { return twin_scale_; }
    int pixel_width() const { return pixel_width_; }
    int pixel_height() const { return pixel_height_; }
    // The memory copy, read now if it was not yet; empty once the picture is on the GPU.
    const Image& pixels() const;
    bool repeat() const { return repeat_; }

    // The GPU texture; made on first use with a current GL context, after which the memory copy goes.
    const gfx::Texture& texture() const;
    bool on_gpu() const { return texture_ != nullptr; }

private:
    // Streams the file into a texture of that size, shrinking its rows as they come if it is smaller than
    // the file; false when the file is not to be read that way.
    bool read_into_texture(const gfx::TextureOptions& options, int width, int height) const;

    std::string name_;
    mutable Image pixels_;
    mutable Load load_;      // until the pixels are read
    mutable Stream stream_;  // likewise
    int pixel_width_, pixel_height_;
    float twin_scale_;
    bool repeat_;
    float gpu_share_ = 1;
    mutable std::shared_ptr<gfx::Texture> texture_;  // shared so that this header needs no GPU types
};
using PictureRef = std::shared_ptr<const PictureData>;

// One frame of a sheet, in the sheet's content units. `rect` is the trimmed part in the picture; `offset`
// is where it lies inside the untrimmed source box of `source` size.
struct Frame {
    std::string name;
    Rect rect;
    Vec2 offset;
    Vec2 source;
};

// A packed sheet and its frame table; frames are numbered from 1 in the order of the table.
struct Sheet {
    PictureRef picture;
    std::vector<Frame> frames;
    std::map<std::string, int> index;  // name to number
    const Frame* frame(int number) const
    {
        return number >= 1 && number <= static_cast<int>(frames.size()) ? &frames[number - 1] : nullptr;
    }
    int number(const std::string& name) const
    {
        auto it = index.find(name);
        return it == index.end() ? 0 : it->second;
    }
};
using SheetRef = std::shared_ptr<const Sheet>;

// Where a picture's file lies and at what twin scale (1 for the base picture, 2 for "-hd"), and how much of
// it on each side the GPU copy needs to look sharp on this display (below 1 when the twin is denser).
struct PictureFile {
    std::filesystem::path file;
    float twin_scale = 1;
    float gpu_share = 1;
};

// Loads pictures and sheets once and shares them while anything holds them.
class PictureCache {
public:
    using Find = std::function<std::optional<PictureFile>(const std::string& path)>;
    // Reads a file; like Load, it may stop at `at_least` a size when that is given.
    using Decode = std::function<std::optional<Image>(const std::filesystem::path&, PixelSize at_least)>;
    using Missing = std::function<void(const std::string& path)>;
    // The size of a file whose decoding may wait until its picture is drawn; nothing when it must be
    // decoded at once.
    using Measure = std::function<std::optional<PixelSize>(const std::filesystem::path&)>;
    // Reads a file's rows one at a time, for pictures that go to the GPU whole.
    using Rows =
        std::function<gfx::RowRead(const std::filesystem::path&, const gfx::RowBegin&, const gfx::RowTake&)>;

    PictureCache(Find find, Decode decode, Missing missing, Measure measure = {}, Rows rows = {});

    PictureRef picture(const std::string& path, bool repeat = false);
    SheetRef sheet(const std::string& path);
    // Adopts a picture made in memory (text, snapshots, composed pictures).
    static PictureRef adopt(std::string name, Image pixels, float twin_scale);

    std::size_t live() const;

private:
    // A packed sheet's frames each have a border of copies of their edge pixels, two wide in a twin at
    // double density (one in the plain sheet). Shrunk much, each new pixel at a frame's edge, and the
    // smoothing between two of them, would reach past it into the next frame: 1.5 old pixels at a share s
    // reach 1.5 / s. So only a twin's sheet is shrunk, and no further than this share.
    static constexpr float kLeastSheetShare = 0.75f;

    // `sheet` limits the shrinking as a packed sheet needs.
    PictureRef load(const std::string& path, bool repeat, bool sheet);

    // What a picture read later needs of the cache; it holds them weakly, so a picture that outlives the
    // cache can no longer read and shows nothing.
    struct Readers {
        Decode decode;
        Missing missing;
        Rows rows;
    };

    Find find_;
    std::shared_ptr<const Readers> readers_;
    Measure measure_;
    std::map<std::string, std::weak_ptr<const PictureData>> pictures_;
    std::map<std::string, std::weak_ptr<const Sheet>> sheets_;
};

}  // namespace zr
