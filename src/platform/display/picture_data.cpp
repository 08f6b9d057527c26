#include "platform/display/picture_data.hpp"

#include <nlohmann/json.hpp>

#include <fstream>

namespace zr {

PictureData::PictureData(std::string name, Image pixels, float twin_scale, bool repeat)
    : name_(std::move(name)), pixels_(std::move(pixels)), pixel_width_(pixels_.width),
      pixel_height_(pixels_.height), twin_scale_(twin_scale > 0 ? twin_scale : 1), repeat_(repeat)
{
}

PictureCache::PictureCache(Find find, Decode decode, Missing missing)
    : find_(std::move(find)), decode_(std::move(decode)), missing_(std::move(missing))
{
}

PictureRef PictureCache::adopt(std::string name, Image pixels, float twin_scale)
{
    return std::make_shared<const PictureData>(std::move(name), std::move(pixels), twin_scale);
}

PictureRef PictureCache::picture(const std::string& path, bool repeat)
{
    const std::string key = path + (repeat ? "#repeat" : "");
    if (auto it = pictures_.find(key); it != pictures_.end()) {
        if (auto live = it->second.lock()) return live;
    }
    std::optional<PictureFile> file = find_ ? find_(path) : std::nullopt;
    std::optional<Image> pixels = file && decode_ ? decode_(file->file) : std::nullopt;
    if (!pixels || pixels->empty()) {
        if (missing_) missing_(path);
        return nullptr;
    }
    auto made = std::make_shared<const PictureData>(path, std::move(*pixels), file->twin_scale, repeat);
    pictures_[key] = made;
    return made;
}

SheetRef PictureCache::sheet(const std::string& path)
{
    if (auto it = sheets_.find(path); it != sheets_.end()) {
        if (auto live = it->second.lock()) return live;
    }
    PictureRef picture = this->picture(path);
    if (!picture) return nullptr;
    // The frame table sits beside the picture that was chosen, twin or not, in that picture's pixels.
    std::string table = path.substr(0, path.rfind('.')) + ".json";
    std::optional<PictureFile> found = find_ ? find_(table) : std::nullopt;
    if (!found) {
        if (missing_) missing_(table);
        return nullptr;
    }
    nlohmann::json json = nlohmann::json::parse(std::ifstream(found->file), nullptr, false);
    if (json.is_discarded() || !json.contains("frames") || !json["frames"].is_array()) {
        if (missing_) missing_(table);
        return nullptr;
    }
    auto sheet = std::make_shared<Sheet>();
    sheet->picture = picture;
    const auto number = [](const nlohmann::json& j, const char* key) {
        return j.contains(key) && j[key].is_number() ? j[key].get<float>() : 0.0f;
    };
    for (const auto& f : json["frames"]) {
        if (!f.is_object()) continue;
        Frame frame{.name = f.value("name", std::string{}),
                    .rect = {number(f, "x"), number(f, "y"), number(f, "w"), number(f, "h")},
                    .offset = {number(f, "sourceX"), number(f, "sourceY")},
                    .source = {number(f, "sourceW"), number(f, "sourceH")}};
        if (frame.source.x <= 0 || frame.source.y <= 0) frame.source = {frame.rect.w, frame.rect.h};
        sheet->frames.push_back(frame);
        sheet->index.emplace(frame.name, static_cast<int>(sheet->frames.size()));
    }
    sheets_[path] = sheet;
    return sheet;
}

std::size_t PictureCache::live() const
{
    std::size_t count = 0;
    for (const auto& [key, weak] : pictures_) count += weak.expired() ? 0 : 1;
    return count;
}

}  // namespace zr
