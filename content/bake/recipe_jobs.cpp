#include "bake/recipe_jobs.hpp"

#include "bake/mp3_encoder.hpp"
#include "bake/picture_codec.hpp"
#include "bake/sheet_packer.hpp"
#include "bake/stamp.hpp"
#include "kit/raster.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <stdexcept>

namespace zr::bake {
namespace {

// Bumped whenever the baker writes different bytes for the same recipe, so that every output is remade.
constexpr std::int64_t kFormatVersion = 2;
constexpr int kLargestPicture = 8192;
constexpr int kLargestPadding = 64;

// Outputs stay inside the content folders of the build: no absolute path, no "..", no empty part.
std::string path_fault(const std::string& path, std::initializer_list<std::string_view> extensions)
{
    if (!in_content_folder(path)) return "the path must start with Assets/, common/ or Scenes/";
    if (path.find('\\') != std::string::npos) return "the path must use forward slashes";
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part{path.data() + start, end - start};
        if (part.empty() || part == "." || part == "..") return "the path has an empty, '.' or '..' part";
        start = end + 1;
    }
    const std::string name = lower_case(path);
    const bool known =
        extensions.size() == 0 || std::any_of(extensions.begin(), extensions.end(),
                                              [&](std::string_view e) { return name.ends_with(e); });
    if (!known) return fmt::format("the path must end with {}", *extensions.begin());
    return {};
}

std::string size_fault(int width, int height, bool twin)
{
    const int largest = twin ? kLargestPicture / 2 : kLargestPicture;
    if (width < 1 || height < 1 || width > largest || height > largest) {
        return fmt::format("size {}x{} is outside 1x1 to {}x{}", width, height, largest, largest);
    }
    return {};
}

Image draw(const std::string& svg, int width, int height)
{
    std::string error;
    Image image = kit::rasterize(svg, width, height, &error);
    if (image.empty()) throw std::runtime_error(fmt::format("the drawing did not render: {}", error));
    return image;
}

std::string sheet_fault(const SheetRecipe& recipe)
{
    if (recipe.frames.empty()) return "the sheet has no frames";
    if (recipe.padding < 0 || recipe.padding > kLargestPadding) {
        return fmt::format("padding {} is outside 0 to {}", recipe.padding, kLargestPadding);
    }
    if ((recipe.width != 0 || recipe.height != 0) &&
        size_fault(recipe.width, recipe.height, recipe.hd_twin) != "") {
        return fmt::format("the stated sheet size: {}",
                           size_fault(recipe.width, recipe.height, recipe.hd_twin));
    }
    std::set<std::string> names;
    for (const FrameRecipe& frame : recipe.frames) {
        if (frame.name.empty()) return "a frame has no name";
        if (!names.insert(frame.name).second) return fmt::format("frame \"{}\" is named twice", frame.name);
        if (!frame.svg) return fmt::format("frame \"{}\" has no drawing", frame.name);
        const std::string fault = size_fault(frame.width, frame.height, recipe.hd_twin);
        if (!fault.empty()) return fmt::format("frame \"{}\": {}", frame.name, fault);
    }
    return {};
}

std::string replace_extension(const std::string& path, std::string_view extension)
{
    return path.substr(0, path.rfind('.')) + std::string{extension};
}

std::optional<std::vector<Output>> run_recipe(const PictureRecipe& recipe, const Job& job,
                                              const Wanted& wanted)
{
    const std::string svg = recipe.svg();
    Fingerprint hash;
    hash.add(kFormatVersion).add("picture").add(svg).add(recipe.width).add(recipe.height);
    hash.add(recipe.jpeg).add(recipe.hd_twin).add(recipe.blank_is_meant).add(std::int64_t{recipe.background});
    if (!wanted(hash.hex())) return std::nullopt;

    std::vector<Output> outputs;
    for (int scale = 1; scale <= (recipe.hd_twin ? 2 : 1); ++scale) {
        const Image image = draw(svg, recipe.width * scale, recipe.height * scale);
        if (!recipe.blank_is_meant && is_blank(image)) {
            throw std::runtime_error(
                "the picture is blank: every pixel is transparent (set blank_is_meant if it "
                "is meant)");
        }
        const std::string bytes =
            recipe.jpeg ? encode_jpeg(image, recipe.background) : encode_png(straighten(image));
        outputs.push_back({.path = job.outputs[std::size_t(scale - 1)], .bytes = bytes});
    }
    return outputs;
}

std::optional<std::vector<Output>> run_recipe(const SheetRecipe& recipe, const Job& job, const Wanted& wanted)
{
    std::vector<std::string> drawings;
    Fingerprint hash;
    hash.add(kFormatVersion)
        .add("sheet")
        .add(recipe.padding)
        .add(recipe.hd_twin)
        .add(recipe.width)
        .add(recipe.height);
    for (const FrameRecipe& frame : recipe.frames) {
        drawings.push_back(frame.svg());
        hash.add(frame.name)
            .add(frame.width)
            .add(frame.height)
            .add(frame.blank_is_meant)
            .add(drawings.back());
    }
    if (!wanted(hash.hex())) return std::nullopt;

    std::vector<DrawnFrame> frames;
    for (std::size_t i = 0; i < recipe.frames.size(); ++i) {
        const FrameRecipe& frame = recipe.frames[i];
        DrawnFrame drawn{.name = frame.name,
                         .base = draw(drawings[i], frame.width, frame.height),
                         .hd = {},
                         .trim = frame.trim};
        if (recipe.hd_twin) drawn.hd = draw(drawings[i], frame.width * 2, frame.height * 2);
        if (!frame.blank_is_meant && is_blank(drawn.base)) {
            throw std::runtime_error(fmt::format(
                "frame \"{}\" is blank (set blank_is_meant on the frame if it is meant)", frame.name));
        }
        frames.push_back(std::move(drawn));
    }
    const Sheet sheet =
        assemble_sheet(frames, {.padding = recipe.padding, .width = recipe.width, .height = recipe.height});
    // Filled one by one: an encoder that throws halfway through a braced list trips g++ 12.
    std::vector<Output> outputs;
    outputs.push_back({.path = job.outputs[0], .bytes = encode_png(sheet.picture)});
    outputs.push_back({.path = job.outputs[1], .bytes = frame_table_json(sheet.table)});
    if (recipe.hd_twin) {
        outputs.push_back({.path = job.outputs[2], .bytes = encode_png(sheet.hd_picture)});
        outputs.push_back({.path = job.outputs[3], .bytes = frame_table_json(sheet.hd_table)});
    }
    return outputs;
}

std::optional<std::vector<Output>> run_recipe(const SoundRecipe& recipe, const Job& job, const Wanted& wanted)
{
    Fingerprint hash;
    hash.add(kFormatVersion).add("sound").add(recipe.channels).add(recipe.loops).add(recipe.silence_is_meant);
    std::optional<std::vector<float>> samples;
    if (recipe.fingerprint.empty()) {
        samples = recipe.samples();
        hash.add_raw(samples->data(), samples->size() * sizeof(float));
    } else {
        hash.add(recipe.fingerprint);
    }
    if (!wanted(hash.hex())) return std::nullopt;

    if (!samples) samples = recipe.samples();
    const std::string fault = sample_fault(*samples, recipe.channels, recipe.silence_is_meant);
    if (!fault.empty()) throw std::runtime_error(fault);
    std::vector<Output> outputs;
    outputs.push_back({.path = job.outputs[0], .bytes = encode_mp3(*samples, recipe.channels)});
    return outputs;
}

std::optional<std::vector<Output>> run_recipe(const FileRecipe& recipe, const Job& job, const Wanted& wanted)
{
    std::string bytes = recipe.bytes();
    if (!wanted(Fingerprint{}.add(kFormatVersion).add("file").add(bytes).hex())) return std::nullopt;
    return std::vector<Output>{{.path = job.outputs[0], .bytes = std::move(bytes)}};
}

}  // namespace

bool in_content_folder(std::string_view path)
{
    return std::ranges::any_of(kContentFolders,
                               [&](std::string_view folder) { return path.starts_with(folder); });
}

std::string lower_case(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

std::string twin_path(const std::string& path)
{
    const std::size_t dot = path.rfind('.');
    return path.substr(0, dot) + "-hd" + path.substr(dot);
}

std::variant<Job, std::string> plan_job(const PictureRecipe& recipe)
{
    std::string fault =
        path_fault(recipe.path, recipe.jpeg ? std::initializer_list<std::string_view>{".jpg", ".jpeg"}
                                            : std::initializer_list<std::string_view>{".png"});
    if (fault.empty()) fault = size_fault(recipe.width, recipe.height, recipe.hd_twin);
    if (fault.empty() && !recipe.svg) fault = "the picture has no drawing";
    if (!fault.empty()) return fault;
    Job job{.recipe = &recipe, .path = recipe.path, .outputs = {recipe.path}};
    if (recipe.hd_twin) job.outputs.push_back(twin_path(recipe.path));
    return job;
}

std::variant<Job, std::string> plan_job(const SheetRecipe& recipe)
{
    std::string fault = path_fault(recipe.path, {".png"});
    if (fault.empty()) fault = sheet_fault(recipe);
    if (!fault.empty()) return fault;
    Job job{.recipe = &recipe,
            .path = recipe.path,
            .outputs = {recipe.path, replace_extension(recipe.path, ".json")}};
    if (recipe.hd_twin) {
        job.outputs.push_back(twin_path(recipe.path));
        job.outputs.push_back(replace_extension(twin_path(recipe.path), ".json"));
    }
    return job;
}

std::variant<Job, std::string> plan_job(const SoundRecipe& recipe)
{
    std::string fault = path_fault(recipe.path, {".mp3"});
    if (fault.empty() && recipe.channels != 1 && recipe.channels != 2) {
        fault = fmt::format("{} channels; a sound has 1 or 2", recipe.channels);
    }
    if (fault.empty() && !recipe.samples) fault = "the sound has no samples";
    if (!fault.empty()) return fault;
    return Job{.recipe = &recipe, .path = recipe.path, .outputs = {recipe.path}};
}

std::variant<Job, std::string> plan_job(const FileRecipe& recipe)
{
    std::string fault = path_fault(recipe.path, {});
    if (fault.empty() && !recipe.bytes) fault = "the file has no contents";
    if (!fault.empty()) return fault;
    return Job{.recipe = &recipe, .path = recipe.path, .outputs = {recipe.path}};
}

std::optional<std::vector<Output>> run_job(const Job& job, const Wanted& wanted)
{
    return std::visit([&](const auto* recipe) { return run_recipe(*recipe, job, wanted); }, job.recipe);
}

}  // namespace zr::bake
