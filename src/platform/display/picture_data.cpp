/*
 * Turns a path into a shared picture or sheet, first looking for one that is still held somewhere
 * and otherwise finding, measuring and wrapping the file. Where the size can be measured, the
 * picture is made without pixels and carries callbacks that read them later; otherwise it is
 * decoded on the spot. Both maps hold weak pointers, so the cache itself keeps nothing loaded. A
 * sheet is built on a picture and holds it strongly, beside the frames read from a JSON table.
 */
#include "platform/display/picture_data.hpp"

#include <nlohmann/json.hpp>

#include <fstream>

namespace zr {

// The size is taken from the member `pixels_`, as the parameter has been moved from by then; this
// needs `pixels_` declared ahead of the size fields. A twin scale of zero or less becomes 1, since
// width() and height() divide by it.
PictureData::PictureData(std::string name, Image pixels, float twin_scale, bool repeat)
    : name_(std::move(name)), pixels_(std::move(pixels)), pixel_width_(pixels_.width),
      pixel_height_(pixels_.height), twin_scale_(twin_scale > 0 ? twin_scale : 1), repeat_(repeat)
{
}

// A share outside the open range 0 to 1 becomes 1, which keeps every pixel in the GPU copy.
PictureData::PictureData(std::string name, int pixel_width, int pixel_height, Load load, float twin_scale,
                         bool repeat, float gpu_share, Stream stream)
    : name_(std::move(name)), load_(std::move(load)), stream_(std::move(stream)), pixel_width_(pixel_width),
      pixel_height_(pixel_height), twin_scale_(twin_scale > 0 ? twin_scale : 1), repeat_(repeat),
      gpu_share_(gpu_share > 0 && gpu_share < 1 ? gpu_share : 1)
{
}

const Image& PictureData::pixels() const
{
    // `load_` is dropped whatever the outcome, so a damaged file is read and reported once, and
    // the picture stays empty from then on.
    if (load_ && !texture_) {
        Image read = load_({});
        load_ = nullptr;
        stream_ = nullptr;
        // A file that changed size since it was measured would stretch every node laid out by it.
        if (read.width == pixel_width_ && read.height == pixel_height_) pixels_ = std::move(read);
    }
    return pixels_;
}

PictureCache::PictureCache(Find find, Decode decode, Missing missing, Measure measure, Rows rows)
    : find_(std::move(find)), readers_(std::make_shared<const Readers>(
                                  Readers{std::move(decode), std::move(missing), std::move(rows)})),
      measure_(std::move(measure))
{
}

PictureRef PictureCache::adopt(std::string name, Image pixels, float twin_scale)
{
    // Adopted pictures never enter the map, so picture() can't find them by name and live()
    // doesn't count them.
    return std::make_shared<const PictureData>(std::move(name), std::move(pixels), twin_scale);
}

PictureRef PictureCache::picture(const std::string& path, bool repeat)
{
    return load(path, repeat, false);
}

PictureRef PictureCache::load(const std::string& path, bool repeat, bool sheet)
{
    // The flags are part of the key because repeat and GPU share are fixed when a picture is made.
    // "a.png" asked for as a repeating fill is kept under "a.png#repeat", apart from the plain
    // one.
    const std::string key = path + (repeat ? "#repeat" : "") + (sheet ? "#sheet" : "");
    if (auto it = pictures_.find(key); it != pictures_.end()) {
        // An expired entry falls through and is overwritten by the new picture below.
        if (auto live = it->second.lock()) return live;
    }
    const Readers& readers = *readers_;
    std::optional<PictureFile> file = find_ ? find_(path) : std::nullopt;
    const std::optional<PixelSize> size = file && measure_ ? measure_(file->file) : std::nullopt;
    PictureRef made;
    if (size && size->width > 0 && size->height > 0 && readers.decode) {
        // The lambda copies the path and file, as it may run long after this call. Damage found
        // then is reported under the path asked for, though the caller already holds a non-null
        // picture.
        PictureData::Load load = [weak = std::weak_ptr<const Readers>(readers_), path,
                                  file = file->file](PixelSize at_least) {
            const std::shared_ptr<const Readers> live = weak.lock();
            if (!live) return Image{};
            std::optional<Image> pixels = live->decode(file, at_least);
            if (pixels && !pixels->empty()) return std::move(*pixels);
            if (live->missing) live->missing(path);
            return Image{};
        };
        PictureData::Stream stream;
        if (readers.rows) {
            stream = [weak = std::weak_ptr<const Readers>(readers_), path,
                      file = file->file](const gfx::RowBegin& begin, const gfx::RowTake& take) {
                const std::shared_ptr<const Readers> live = weak.lock();
                if (!live) return gfx::RowRead::damaged;
                const gfx::RowRead read = live->rows(file, begin, take);
                // A declined read isn't reported: texture() then falls back on `load_`, which
                // reports its own failure.
                if (read == gfx::RowRead::damaged && live->missing) live->missing(path);
                return read;
            };
        }
        float share = file->gpu_share;
        // A twin sheet with a share of 0.5 is raised to 0.75, and one with 0.9 keeps it; a sheet
        // below twin scale 2 stays whole.
        if (sheet) share = file->twin_scale >= 2 && share < 1 ? std::max(share, kLeastSheetShare) : 1.0f;
        made = std::make_shared<const PictureData>(path, size->width, size->height, std::move(load),
                                                   file->twin_scale, repeat, share, std::move(stream));
    } else {
        // Without a usable size the file is decoded now, so damage shows at once as a null result.
        // That failure isn't remembered, and the next request tries again.
        std::optional<Image> pixels = file && readers.decode ? readers.decode(file->file, {}) : std::nullopt;
        if (!pixels || pixels->empty()) {
            if (readers.missing) readers.missing(path);
            return nullptr;
        }
        made = std::make_shared<const PictureData>(path, std::move(*pixels), file->twin_scale, repeat);
    }
    pictures_[key] = made;
    return made;
}

SheetRef PictureCache::sheet(const std::string& path)
{
    if (auto it = sheets_.find(path); it != sheets_.end()) {
        if (auto live = it->second.lock()) return live;
    }
    PictureRef picture = load(path, false, true);
    if (!picture) return nullptr;
    // The frame table sits beside the picture that was chosen, twin or not, in that picture's pixels.
    std::string table = path.substr(0, path.rfind('.')) + ".json";
    std::optional<PictureFile> found = find_ ? find_(table) : std::nullopt;
    if (!found) {
        if (readers_->missing) readers_->missing(table);
        return nullptr;
    }
    // With exceptions off, bad JSON comes back as discarded, and so does a table that can't be
    // opened, since its stream reads as empty.
    nlohmann::json json = nlohmann::json::parse(std::ifstream(found->file), nullptr, false);
    if (json.is_discarded() || !json.contains("frames") || !json["frames"].is_array()) {
        if (readers_->missing) readers_->missing(table);
        return nullptr;
    }
    auto sheet = std::make_shared<Sheet>();
    sheet->picture = picture;
    const auto number = [](const nlohmann::json& j, const char* key) {
        return j.contains(key) && j[key].is_number() ? j[key].get<float>() : 0.0f;
    };
    for (const auto& f : json["frames"]) {
        // A skipped entry takes no number, so the frames after it move up by one.
        if (!f.is_object()) continue;
        Frame frame{.name = f.value("name", std::string{}),
                    .rect = {number(f, "x"), number(f, "y"), number(f, "w"), number(f, "h")},
                    .offset = {number(f, "sourceX"), number(f, "sourceY")},
                    .source = {number(f, "sourceW"), number(f, "sourceH")}};
        // A frame without a source size counts as untrimmed, its box being the packed rectangle's
        // size.
        if (frame.source.x <= 0 || frame.source.y <= 0) frame.source = {frame.rect.w, frame.rect.h};
        sheet->frames.push_back(frame);
        // The size after the push is the frame's number, 1 for the first. With a repeated name,
        // emplace keeps the earlier frame; the later one is still reached by number.
        sheet->index.emplace(frame.name, static_cast<int>(sheet->frames.size()));
    }
    sheets_[path] = sheet;
    return sheet;
}

std::size_t PictureCache::live() const
{
    std::size_t count = 0;
    // Expired entries stay in the map until their key is loaded again, so the map's size would
    // count too many.
    for (const auto& [key, weak] : pictures_) count += weak.expired() ? 0 : 1;
    return count;
}

}  // namespace zr
