/*
 * Renders one table of samples with the app's fonts in two ways. The first test draws each sample
 * in three font files and judges the result by numbers: missing glyphs, ink, line count and width.
 * The second lays the same samples out on one PNG for a person, and checks that no picture has ink
 * on its border. Both take the open fonts from the TextTest fixture. The second also depends on
 * the table's order, as it splits the rows at kLanguages.
 */
#include "text_fixture.hpp"

#include <algorithm>

namespace zr::text {
namespace {

using tests::TextTest;

struct Sample {
    std::string_view what;
    std::string_view text;
};

// Every language the app offers, by its own name, then a phrase in each of their scripts.
constexpr Sample kSamples[] = {
    {"English", "English"},
    {"English(UK)", "British English"},
    {"Afrikaans", "Afrikaans"},
    {"Arabic", "العربية"},
    {"Bengali", "বাংলা"},
    {"Chinese", "中国的"},
    {"Danish", "Dansk"},
    {"Dutch", "Nederlands"},
    {"Filipino", "Filipino"},
    {"Finnish", "Suomi"},
    {"French", "Français"},
    {"German", "Deutsch"},
    {"Greek", "ελληνικά"},
    {"Hindi", "हिन्दी"},
    {"Indonesian", "Bahasa Indonesia"},
    {"Italian", "Italiano"},
    {"Japanese", "にほんご"},
    {"Korean", "한국의"},
    {"Macedonian", "Македонски"},
    {"Malay", "هاس ملايو"},
    {"Norwegian", "Norsk"},
    {"Polish", "Polski"},
    {"Portuguese", "Português"},
    {"Russian", "Русский"},
    {"Serbian", "Српски"},
    {"Spanish", "Español"},
    {"Swedish", "Svenska"},
    {"Thai", "ไทย"},
    {"Turkish", "Türk"},
    {"Ukrainian", "Український"},
    {"Vietnamese", "Việtnam"},
    {"Latin", "Zażółć gęślą jaźń, ÆØÅ æøå ßüöä çñ ğışİ"},
    {"Vietnamese phrase", "Ngựa con và kỳ lân"},
    {"Greek phrase", "Το μικρό πόνι πηδάει"},
    {"Cyrillic phrase", "Маленький пони прыгает; Ђорђе љубі њу"},
    {"Arabic phrase", "المهر الصغير يقفز"},
    {"Devanagari phrase", "छोटा टट्टू कूदता है"},
    {"Bengali phrase", "ছোট্ট টাট্টু লাফায়"},
    {"Thai phrase", "ม้าตัวน้อยกระโดด"},
    {"Chinese phrase", "小马跳过彩虹"},
    {"Japanese phrase", "ちいさなポニーが虹をとびこえる"},
    {"Korean phrase", "작은 조랑말이 무지개를 뛰어넘어요"},
};
// How many rows of kSamples come before the first phrase, "Latin". Adding or removing a language
// must change this number too, or a row lands in the wrong half of the contact sheet and is drawn
// in the wrong font. With 42 rows in the table, 11 phrases follow.
constexpr std::size_t kLanguages = 31;

TEST_F(TextTest, EveryScriptDrawsWithNoMissingCharacters)
{
    for (std::string_view font : {"DoctorSoosBold.ttf", "Roboto-Bold.ttf", "Roboto-Regular.ttf"}) {
        for (const Sample& sample : kSamples) {
            SCOPED_TRACE(std::string(sample.what) + " in " + std::string(font));
            const TextStyle style{.font = std::string(font), .size = 30};
            const Rendered once = render(fonts(), sample.text, style, 1);
            // EXPECT lets the loops carry on after a failure, so one run names every sample and
            // font that falls short.
            EXPECT_EQ(once.metrics.missing_glyphs, 0);
            // As much alpha as 20 fully opaque pixels, so a blank picture fails even when no glyph
            // is reported missing.
            EXPECT_GT(tests::total_alpha(once.image), 255u * 20);
            EXPECT_EQ(once.metrics.lines, 1);
            const std::string twice = std::string(sample.text) + " " + std::string(sample.text);
            // Two copies and a space should come to a little over twice the width of one; 1.8
            // leaves some slack but still fails if the second copy is lost. A sample 100 wide must
            // give more than 180.
            EXPECT_GT(measure(fonts(), twice, style).width, 1.8 * once.metrics.width);
        }
    }
}

// Every language name in the display face, and a phrase of each script in the body face, for a person to
// look at: build/text-contact.png.
TEST_F(TextTest, ContactSheetOfEveryLanguage)
{
    constexpr float kScale = 2;
    constexpr int kColumns = 3, kColumnWidth = 480, kNameRow = 100, kPhraseRow = 100, kMargin = 20;
    const TextStyle display{.font = "DoctorSoosBold.ttf",
                            .size = 36,
                            .color = {0.996f, 0, 0.19f, 1},
                            .shadow = Shadow{.dx = 1, .dy = 1, .color = {0, 0, 0, 0.2f}, .blur = 0},
                            .gradient =
                                VerticalGradient{.top = {1, 0.45f, 0.6f, 1}, .bottom = {0.85f, 0, 0.2f, 1}}};
    const TextStyle body{.font = "Roboto-Regular.ttf", .size = 26, .color = {0.1f, 0.1f, 0.3f, 1}};
    // Rounds up so that a part-filled last row still gets its height: (31 + 2) / 3 = 11 rows, the
    // last holding a single name.
    constexpr int kNameRows = (kLanguages + kColumns - 1) / kColumns;
    const int phrases = static_cast<int>(std::size(kSamples) - kLanguages);
    tests::Canvas canvas(kColumns * kColumnWidth + kMargin,
                         kNameRows * kNameRow + phrases * kPhraseRow + kMargin, {250, 246, 235});
    int clipped = 0;
    for (std::size_t i = 0; i < std::size(kSamples); ++i) {
        const bool name = i < kLanguages;
        // Names fill three columns, and the phrases take a row each below them. Index 30 falls in
        // row 10, column 0, with its top at 1020; index 31 is the first phrase, at 20 + 1100 =
        // 1120.
        const int row = static_cast<int>(name ? i / kColumns : i - kLanguages);
        const int left = kMargin + (name ? static_cast<int>(i % kColumns) * kColumnWidth : 0);
        const int top = kMargin + (name ? row * kNameRow : kNameRows * kNameRow + row * kPhraseRow);
        const Rendered r = render(fonts(), kSamples[i].text, name ? display : body, kScale);
        // The cell's corner is already in canvas pixels, so just the picture's own offset is
        // multiplied by kScale.
        canvas.draw(r.image, left + static_cast<int>(r.image_x * kScale),
                    top + static_cast<int>(r.image_y * kScale));
        // Nothing may be cut at the picture's edges: its outermost rows and columns stay clear.
        const Image& image = r.image;
        // Counts each column with ink in its top or bottom pixel. The + binds tighter than the >,
        // and the alphas add as ints, so 255 + 255 does not wrap.
        for (int x = 0; x < image.width; ++x)
            clipped += image.pixel(x, 0)[3] + image.pixel(x, image.height - 1)[3] > 0;
        for (int y = 0; y < image.height; ++y)
            clipped += image.pixel(0, y)[3] + image.pixel(image.width - 1, y)[3] > 0;
    }
    // As an EXPECT, this still lets the sheet be written when something is clipped.
    EXPECT_EQ(clipped, 0);
    EXPECT_TRUE(tests::write_png(canvas.image, std::filesystem::path(ZIROZA_BUILD_DIR) / "text-contact.png"));
}

}  // namespace
}  // namespace zr::text
