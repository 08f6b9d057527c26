/*
 * Checks how a font set is opened from a folder, which families it holds and how requested names
 * turn into faces. Opening is all or nothing: a missing or unreadable face makes Fonts::open fail.
 * Resolving a name does not fail; an unknown one gives the body face with known set to false.
 */
#include "text_fixture.hpp"

#include <gmock/gmock.h>

#include <unistd.h>

namespace zr::text {
namespace {

using tests::TextTest;

TEST(FontsOpen, FailsCleanlyWithoutItsFiles)
{
    // The process id keeps test processes running at the same time out of each other's folder.
    const auto scratch =
        std::filesystem::temp_directory_path() / ("zr-text-fonts-" + std::to_string(::getpid()));
    std::filesystem::remove_all(scratch);
    EXPECT_FALSE(Fonts::open(scratch)) << "no folder at all";

    // Every file but one is there.
    std::filesystem::create_directories(scratch);
    // Without the font folder the scratch folder stays empty, and opening it must fail all the
    // same.
    if (std::filesystem::exists(tests::fonts_dir())) {
        for (const auto& entry : std::filesystem::directory_iterator(tests::fonts_dir())) {
            // The name left out here is written as a plain file further down. Were it linked, that
            // write would go through the link and overwrite the real font.
            if (entry.path().filename() != "NotoSansThai-Regular.ttf") {
                std::filesystem::create_symlink(entry.path(), scratch / entry.path().filename());
            }
        }
    }
    EXPECT_FALSE(Fonts::open(scratch)) << "one face missing";

    // A file of that name that is no font.
    std::ofstream(scratch / "NotoSansThai-Regular.ttf") << "not a font";
    // The temporary stream closed at the end of its statement, so the text is on disk by now.
    EXPECT_FALSE(Fonts::open(scratch)) << "one face unreadable";
    std::filesystem::remove_all(scratch);
}

TEST_F(TextTest, FontsAreMovedNotCopied)
{
    static_assert(!std::is_copy_constructible_v<Fonts>);
    auto opened = Fonts::open(tests::fonts_dir());
    ASSERT_TRUE(opened);
    Fonts moved = std::move(*opened);
    // Measuring through the new owner shows that the set still works after the move.
    EXPECT_GT(measure(moved, "Pony", {}).width, 0);
}

TEST_F(TextTest, SetHoldsOnlyTheAppsOwnFaces)
{
    // ElementsAre fixes the order as well as the names, so a face added to the set must be added
    // here in its place.
    EXPECT_THAT(fonts().families(),
                ::testing::ElementsAre("Cherry Bomb", "Noto Sans Arabic", "Noto Sans Bengali",
                                       "Noto Sans Devanagari", "Noto Sans Thai", "Roboto",
                                       "WenQuanYi Micro Hei", "WenQuanYi Micro Hei Mono"));
    // Hebrew is in the machine's fonts but none of the app's, so it must show as missing rather than
    // borrow a face that another machine may not have.
    EXPECT_EQ(measure(fonts(), "שלום", {}).missing_glyphs, 4);
}

TEST_F(TextTest, NamesTheAppAsksForResolveToItsFaces)
{
    struct Case {
        std::string_view requested;
        std::string_view family;
        Weight weight;
    };
    // Names match with or without an extension and in any case. System font names and the empty
    // name count as known and lead to Roboto, with the weight taken from the name.
    const Case cases[] = {
        {"Roboto-Bold.ttf", "Roboto", Weight::bold},
        {"Roboto-Regular.ttf", "Roboto", Weight::regular},
        {"roboto bold", "Roboto", Weight::bold},
        {"DoctorSoosBold.ttf", "Cherry Bomb", Weight::bold},
        {"CherryBomb", "Cherry Bomb", Weight::bold},
        {"Helvetica Neu Bold.ttf", "Roboto", Weight::bold},
        {"Helvetica", "Roboto", Weight::regular},
        {"arial", "Roboto", Weight::regular},
        {"Courier New Bold", "Roboto", Weight::bold},
        {"native.systemFontBold", "Roboto", Weight::bold},
        {"", "Roboto", Weight::regular},
    };
    for (const Case& c : cases) {
        const FontFace face = fonts().resolve(c.requested);
        EXPECT_EQ(face.family, c.family) << c.requested;
        EXPECT_EQ(face.weight, c.weight) << c.requested;
        EXPECT_TRUE(face.known) << c.requested;
    }
}

TEST_F(TextTest, UnknownNameFallsBackToTheBodyFaceAndIsLoggedOnce)
{
    ::testing::internal::CaptureStderr();
    // The name has to be one that is not looked up earlier on the same set, or its single log line
    // would fall outside the capture.
    const FontFace first = fonts().resolve("Comic Pony.ttf");
    const FontFace again = fonts().resolve("Comic Pony.ttf");
    const std::string log = ::testing::internal::GetCapturedStderr();

    EXPECT_FALSE(first.known);
    EXPECT_EQ(first.family, "Roboto");
    EXPECT_EQ(again.family, "Roboto");
    EXPECT_THAT(log, ::testing::HasSubstr("Comic Pony.ttf"));
    // First and last occurrence being the same means exactly one; the check above rules out none
    // at all.
    EXPECT_EQ(log.find("Comic Pony"), log.rfind("Comic Pony")) << log;

    // The stand-in still draws.
    EXPECT_GT(tests::total_alpha(render(fonts(), "Pony", {.font = "Comic Pony.ttf"}, 1).image), 0u);
}

}  // namespace
}  // namespace zr::text
