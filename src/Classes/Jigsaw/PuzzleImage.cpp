/*
 * Joins a theme's background and figure into one flat picture, and shows the same two files as a
 * live end picture. flat_picture() tries the cache file first; on a miss compose() draws the
 * figure over the background and write_cache() stores the result for a later call. FinalImage
 * skips that path: it masks the background and keeps the figure a separate node, so that it can be
 * animated and touched. Paths depend on current_teheme at the moment of the call.
 */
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

// A picture file at its base size: the composition is kept at the design's own size whatever the screen.
std::optional<Image> load_base(Services& services, const std::string& path)
{
    const std::optional<std::filesystem::path> file = services.resources.find(path);
    std::optional<Image> image = file ? gfx::load_image(*file) : std::nullopt;
    // A file that is not found, cannot be decoded or holds no pixels is reported the same way, and
    // the caller gets nullopt.
    if (!image || image->empty()) {
        services.failures.report_missing(path);
        return std::nullopt;
    }
    return image;
}

// The figure over the background, at the design's size.
std::optional<Image> compose(Services& services, const JigsawEntry& entry)
{
    std::optional<Image> out = load_base(services, background_path(entry));
    // No background means no picture at all, while a missing figure leaves the bare background as
    // the result.
    if (!out) return std::nullopt;
    if (const std::optional<Image> figure = load_base(services, figure_path(entry))) {
        draw_over(*out, *figure, static_cast<int>(std::lround(entry.x)),
                  static_cast<int>(std::lround(entry.y)));
    }
    return out;
}

PictureRef read_cache(const std::filesystem::path& file, const std::string& name)
{
    // The error_code overload keeps exists() from throwing; on an error it returns false, which
    // counts as a miss.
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

void write_cache(const std::filesystem::path& file, const Image& image)
{
    const std::optional<std::string> bytes = encode_png(image);
    if (!bytes) return;
    // A failed save costs a log line and nothing more: the caller goes on with the image it holds
    // in memory.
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
    const std::optional<std::filesystem::path> file =
        cached ? services.resources.cache_file(name) : std::nullopt;
    if (file) {
        if (PictureRef hit = read_cache(*file, "cache/" + name)) return hit;
    }
    std::optional<Image> image = compose(services, entry);
    if (!image) return nullptr;
    // Pixels per design unit, so 2048 pixels across 1024 give 2. It is worked out, and the cache
    // written, before the image is moved away below.
    const float twin = static_cast<float>(image->width) / kDesignWidth;
    if (file) write_cache(*file, *image);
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
    // With width 512, k is 0.5: a figure 300 wide placed at x 200 becomes 150 wide with its centre
    // at 100 + 75 = 175. The half size is added because entry.x and entry.y give the top-left
    // corner while the anchor is the centre. Without art the size is 0.
    figure_->set_position(entry.x * k + w / 2, entry.y * k + h / 2);
    figure_->on_touch([this](const TouchEvent& e) {
        if (e.phase == Phase::ended) {
            shake();
            onItemTouched.emit();
        }
        // Not swallowed: the touch can still reach what lies behind the figure.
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
