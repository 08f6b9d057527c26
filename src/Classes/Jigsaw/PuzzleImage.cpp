#include "Classes/Jigsaw/PuzzleImage.hpp"

#include "platform/data/files.hpp"
#include "platform/display/compose.hpp"
#include "platform/gfx/picture_file.hpp"
#include "platform/input/touch.hpp"

#include <cmath>

namespace zr::jigsaw {

namespace {

constexpr const char* kFrameShape = "Assets/jigsaw/panel-end.png";

std::string folder()
{
    return std::string("Assets/") + current_teheme + "/Jigsaw/Puzzles/";
}

// The figure over the background at the background's own twin scale.
std::optional<Image> compose(Services& services, const JigsawEntry& entry, float& twin)
{
    const PictureRef bg = services.pictures.picture(background_path(entry));
    const PictureRef figure = services.pictures.picture(figure_path(entry));
    if (!bg || bg->pixels().empty()) return std::nullopt;
    Image out = bg->pixels();
    twin = bg->twin_scale();
    if (figure && !figure->pixels().empty()) {
        const float scale = bg->twin_scale() / figure->twin_scale();
        draw_over(out, figure->pixels(), static_cast<int>(std::lround(entry.x * twin)),
                  static_cast<int>(std::lround(entry.y * twin)), scale);
    }
    return out;
}

PictureRef read_cache(const std::filesystem::path& file, const std::string& name)
{
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return nullptr;
    std::optional<Image> image = gfx::load_image(file);
    if (!image || image->empty()) {
        log("jigsaw", "cache file " + file.filename().string() + " cannot be read; composing it anew");
        return nullptr;
    }
    const float twin = static_cast<float>(image->width) / kDesignWidth;
    return PictureCache::adopt(name, std::move(*image), twin);
}

void write_cache(const std::filesystem::path& file, const Image& image, float twin)
{
    const std::optional<std::string> bytes = encode_png(twin > 1.5f ? halved(image) : image);
    if (!bytes) return;
    if (const auto fault = replace_file(file, *bytes)) log("jigsaw", "cache not saved: " + fault->message());
}

}  // namespace

std::string background_path(const JigsawEntry& entry)
{
    return folder() + entry.name + "_bg.jpg";
}

std::string figure_path(const JigsawEntry& entry)
{
    return folder() + entry.name + ".png";
}

std::string cache_name(const std::string& theme, const JigsawEntry& entry)
{
    return theme + "_" + entry.name + ".png";
}

PictureRef flat_picture(Services& services, const JigsawEntry& entry, bool cached)
{
    const std::string name = cache_name(current_teheme, entry);
    const std::optional<std::filesystem::path> file = cached ? services.resources.cache_file(name) : std::nullopt;
    if (file) {
        if (PictureRef hit = read_cache(*file, "cache/" + name)) return hit;
    }
    float twin = 1;
    std::optional<Image> image = compose(services, entry, twin);
    if (!image) return nullptr;
    if (file) write_cache(*file, *image, twin);
    return PictureCache::adopt("composed/" + name, std::move(*image), twin);
}

Picture& add_flat(Node& parent, PictureRef flat, float width, float height)
{
    Picture& p = parent.add<Picture>(std::move(flat), width, height);
    p.set_anchor(0, 0);
    return p;
}

FinalImage::FinalImage(Services& services, Animations& animations, const JigsawEntry& entry, float width,
                       float height)
    : animations_(animations), width_(width), height_(height)
{
    // The photograph shows only where the frame shape is opaque.
    Group& framed = add<Group>();
    Picture& bg = framed.add<Picture>(services.pictures.picture(background_path(entry)), width, height);
    bg.set_anchor(0, 0);
    if (PictureRef shape = services.pictures.picture(kFrameShape)) {
        framed.set_mask({.picture = shape,
                         .x = width / 2,
                         .y = height / 2,
                         .x_scale = width / shape->width(),
                         .y_scale = height / shape->height()});
    }
    // The figure keeps its own proportions: both ways by the width's scale, as it was placed on the design.
    const float k = width / kDesignWidth;
    Group& holder = add<Group>();
    PictureRef art = services.pictures.picture(figure_path(entry));
    const float w = art ? art->width() * k : 0, h = art ? art->height() * k : 0;
    figure_ = &holder.add<Picture>(art, w, h);
    figure_->set_anchor(0.5f, 0.5f);
    figure_->set_position(entry.x * k + w / 2, entry.y * k + h / 2);
    figure_->on_touch([this](const TouchEvent& e) {
        if (e.phase == Phase::ended) {
            shake();
            onItemTouched.emit();
        }
        return false;
    });
}

void FinalImage::shake()
{
    animations_.randomGroundShake(*figure_, 0ms);
}

void FinalImage::pop()
{
    animations_.pop(*figure_, 0ms);
}

void FinalImage::clean()
{
    figure_->clear_touch_listeners();
}

}  // namespace zr::jigsaw
