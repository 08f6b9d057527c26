#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zr::bake {

// A picture drawn from the kit. `path` is relative to the build folder, e.g. "Assets/Images/ui/home.png";
// the baker writes it at width x height and its "-hd" twin at twice that.
struct PictureRecipe {
    std::string path;
    int width = 0;
    int height = 0;
    std::function<std::string()> svg;  // an SVG document whose view box is width x height
    bool jpeg = false;
    bool hd_twin = true;
    bool blank_is_meant = false;
    std::uint32_t background = 0xffffff;  // 0xRRGGBB under a JPEG's transparent parts
};

// One frame of a packed sheet.
struct FrameRecipe {
    std::string name;
    int width = 0;
    int height = 0;
    std::function<std::string()> svg;
    bool blank_is_meant = false;  // an empty frame, e.g. a pause in an animation
    bool trim = true;             // false keeps the whole box, for frames that are cut or tiled by their size
};

// Frames packed into one picture, with a frame table written beside it in the stated frame order.
struct SheetRecipe {
    std::string path;  // the sheet picture; the frame table takes the same name with ".json"
    std::vector<FrameRecipe> frames;
    int padding = 2;
    bool hd_twin = true;
    // A stated sheet size: the frames are packed inside it and the sheet is exactly that large. 0 x 0 fits
    // the sheet to its frames.
    int width = 0;
    int height = 0;
};

// A sound made by the sound kit: 44.1 kHz mono or stereo float samples, written as MP3.
struct SoundRecipe {
    std::string path;
    std::function<std::vector<float>()> samples;  // interleaved
    int channels = 1;
    bool loops = false;  // a loop is encoded so that it plays without a gap
    bool silence_is_meant = false;
    // Names what the samples are made from (instrument, notes, voice, text...). When it is set, the baker
    // tells an unchanged sound without making its samples; when it is empty, it hashes the samples.
    std::string fingerprint;
};

// A file written as it stands (word lists, tables, pages).
struct FileRecipe {
    std::string path;
    std::function<std::string()> bytes;
};

// Every recipe of the build, gathered from the recipe folders by static registration.
class Registry {
public:
    static Registry& instance();
    void add(PictureRecipe recipe) { pictures_.push_back(std::move(recipe)); }
    void add(SheetRecipe recipe) { sheets_.push_back(std::move(recipe)); }
    void add(SoundRecipe recipe) { sounds_.push_back(std::move(recipe)); }
    void add(FileRecipe recipe) { files_.push_back(std::move(recipe)); }

    const std::vector<PictureRecipe>& pictures() const { return pictures_; }
    const std::vector<SheetRecipe>& sheets() const { return sheets_; }
    const std::vector<SoundRecipe>& sounds() const { return sounds_; }
    const std::vector<FileRecipe>& files() const { return files_; }

private:
    std::vector<PictureRecipe> pictures_;
    std::vector<SheetRecipe> sheets_;
    std::vector<SoundRecipe> sounds_;
    std::vector<FileRecipe> files_;
};

// Runs a function that adds recipes, once, before the baker's main.
struct Recipes {
    explicit Recipes(void (*add)(Registry&)) { add(Registry::instance()); }
};

}  // namespace zr::bake
