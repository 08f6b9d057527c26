/*
 * Builds the set of services that a class under test can ask for, around an engine of a chosen
 * size and seed. Pictures are looked up through resources and loaded from file; pictures and
 * sounds that are missing are both reported to failures. The services record is filled from the
 * other members, so it is built after them. The callbacks hold the object's address, so it must
 * stay where it was built.
 */
#include "classes/fx/fx_services.hpp"

#include "platform/gfx/picture_file.hpp"

namespace zr::testing {
namespace {

std::filesystem::path scratch_folder()
{
    // Null when no test is running, which leaves both names empty and gives "fx__". In a test the
    // folder is named like "fx_StarBurst_TintFollowsSetColor", and files from an earlier run stay
    // in it.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    auto folder =
        std::filesystem::path(::testing::TempDir()) /
        ("fx_" + std::string(test ? test->test_suite_name() : "") + "_" + (test ? test->name() : ""));
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace

FxServices::FxServices(float width, float height, std::uint64_t seed)
    : scratch(scratch_folder()),
      engine(EngineOptions{.content_width = width, .content_height = height, .seed = seed}),
      resources(ZIROZA_BUILD_DIR, scratch / "cache"), prefs(scratch / "prefs"),
      fonts(text::Fonts::open(std::filesystem::path(ZIROZA_BUILD_DIR) / "fonts")),
      pictures(
          [this](const std::string& path) -> std::optional<PictureFile> {
              auto choice = resources.find_picture(path, 1.0);
              if (!choice) return std::nullopt;
              return PictureFile{choice->file, static_cast<float>(choice->twin_scale)};
          },
          [](const std::filesystem::path& file, PixelSize at_least) {
              return gfx::load_image(file, at_least);
          },
          [this](const std::string& path) { failures.report_missing(path); }),
      overlays(engine, width, height), utils(engine, resources, pictures, ads, device),
      services{.engine = engine,
               .audio = audio,
               .resources = resources,
               .preference = prefs,
               .pictures = pictures,
               .text = {.fonts = fonts ? &*fonts : nullptr, .pixel_scale = 1},
               .failures = failures,
               .links = links,
               .clock = clock,
               .bars = bars,
               .sound_controls = sound_controls,
               .localization = localization,
               .backbutton = backbutton,
               .director = director,
               .analytics = analytics,
               .ads = ads,
               .overlays = overlays,
               .utils = utils,
               .easingx = easingx,
               .device = {},
               .settings = settings,
               .layout = {.W = width, .H = height, .nominal_width = width, .nominal_height = height}}
{
    // With this a test can check failures.count() for sounds as well as pictures.
    audio.on_missing = [this](const std::string& path) { failures.report_missing(path); };
    sound_controls.prepare_effect({{"baloon_pop", "Assets/sounds/effects/baloon_pop.mp3"},
                                   {"fireworks-pop", "Assets/Ziroza/Games/Sounds/fireworks-pop.mp3"},
                                   {"button", "Assets/sounds/effects/button.mp3"}});
}

std::size_t descendants(const Node& node)
{
    std::size_t n = 0;
    // Each child counts as one plus what lies under it: a group with two children, one of which
    // has a child, gives 3, and a node without children 0.
    for (const auto& child : node.children()) n += 1 + descendants(*child);
    return n;
}

}  // namespace zr::testing
