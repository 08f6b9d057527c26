/*
 * Lays pictures out in a labelled grid and writes it as one PNG. The source is first turned into a
 * list of entries, a label and a picture each, whether it is a folder, a sheet with a frame table
 * or a single picture. The grid is then sized from the entries, and each cell gets its
 * checkerboard, the picture over it and the label below, in that order, since each step blends
 * over what is already there.
 */
#include "bake/contact_sheet.hpp"

#include "bake/picture_codec.hpp"
#include "bake/stamp.hpp"
#include "kit/raster.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace zr::bake {
namespace {

namespace fs = std::filesystem;

constexpr int kLargestCell = 256;  // larger pictures are shrunk to fit
constexpr int kLabelHeight = 18;
constexpr int kGap = 8;
constexpr int kCheck = 8;
constexpr std::uint8_t kCheckLight = 0xf4, kCheckDark = 0xcc;

struct Entry {
    std::string label;
    StraightImage picture;
};

bool is_picture(const fs::path& file)
{
    const std::string extension = file.extension().string();
    return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

std::vector<Entry> folder_entries(const fs::path& folder)
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator{folder}) {
        const fs::path& file = entry.path();
        // The `-hd` twins are left out by the end of their stem: `hero-hd.png` is skipped,
        // `hero.png` is kept.
        if (entry.is_regular_file() && is_picture(file) && !file.stem().string().ends_with("-hd")) {
            files.push_back(file);
        }
    }
    // Directory iteration has no fixed order; sorting gives the same layout each time.
    std::sort(files.begin(), files.end());
    std::vector<Entry> entries;
    for (const fs::path& file : files) {
        entries.push_back(
            {.label = fs::relative(file, folder).generic_string(), .picture = read_picture(file)});
    }
    return entries;
}

// Each frame is put back in its untrimmed box, so that the review shows how it is placed.
std::vector<Entry> sheet_entries(const fs::path& sheet, const fs::path& table_file)
{
    const StraightImage picture = read_picture(sheet);
    std::ifstream in{table_file};
    // With exceptions turned off, a missing or malformed table gives a discarded value, so both
    // end in the error below, which names the file.
    const nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
    if (table.is_discarded() || !table.contains("frames")) {
        throw std::runtime_error(fmt::format("{} is not a frame table", table_file.string()));
    }
    std::vector<Entry> entries;
    int number = 0;
    for (const auto& row : table["frames"]) {
        const int x = row.value("x", 0), y = row.value("y", 0), w = row.value("w", 0), h = row.value("h", 0);
        // A frame without a source box counts as untrimmed: the box defaults to the frame's own
        // size and the offset to 0.
        const int box_w = row.value("sourceW", w), box_h = row.value("sourceH", h);
        const int at_x = row.value("sourceX", 0), at_y = row.value("sourceY", 0);
        // Checked before any pixel is read, because the copy below takes its coordinates straight
        // from the table.
        if (x < 0 || y < 0 || w < 0 || h < 0 || x + w > picture.width || y + h > picture.height ||
            box_w < 1 || box_h < 1) {
            throw std::runtime_error(
                fmt::format("{}: frame {} lies outside the sheet", table_file.string(), number + 1));
        }
        // Starts as zeros, so whatever the trimmed frame does not cover stays transparent. A frame
        // 20 wide with `sourceW` 32 and `sourceX` 6 fills columns 6 to 25 of its box.
        StraightImage frame{.width = box_w,
                            .height = box_h,
                            .rgba = std::vector<std::uint8_t>(std::size_t(box_w) * box_h * 4)};
        for (int row_y = 0; row_y < h; ++row_y) {
            for (int col = 0; col < w; ++col) {
                // The part of a frame that sticks out of its box is cut off rather than refused.
                if (at_x + col < 0 || at_y + row_y < 0 || at_x + col >= box_w || at_y + row_y >= box_h)
                    continue;
                std::copy_n(picture.pixel(x + col, y + row_y), 4, frame.pixel(at_x + col, at_y + row_y));
            }
        }
        entries.push_back({.label = fmt::format("{} {}", ++number, row.value("name", std::string{})),
                           .picture = std::move(frame)});
    }
    return entries;
}

// File and frame names go into SVG text, where a bare `&` or `<` would break the markup.
std::string xml_escaped(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

// Draws `picture` shrunk by `scale` over the opaque sheet at (x, y), averaging the pixels each one covers.
void draw_over(StraightImage& sheet, const StraightImage& picture, int x, int y, double scale)
{
    const int w = std::max(1, int(std::lround(picture.width * scale)));
    const int h = std::max(1, int(std::lround(picture.height * scale)));
    for (int ty = 0; ty < h; ++ty) {
        // The source rows that target row `ty` covers, at least one. For a height of 512 shrunk to
        // 256, row 3 averages source rows 6 and 7; columns work the same way.
        const int y0 = ty * picture.height / h, y1 = std::max(y0 + 1, (ty + 1) * picture.height / h);
        for (int tx = 0; tx < w; ++tx) {
            const int x0 = tx * picture.width / w, x1 = std::max(x0 + 1, (tx + 1) * picture.width / w);
            double sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy) {
                for (int sx = x0; sx < x1; ++sx) {
                    const std::uint8_t* p = picture.pixel(sx, sy);
                    // Colours are weighted by alpha before averaging, so that the hidden colour of
                    // transparent pixels does not bleed into the edges.
                    for (int c = 0; c < 3; ++c) sum[c] += p[c] * p[3] / 255.0;
                    sum[3] += p[3];
                }
            }
            const double count = double((y1 - y0) * (x1 - x0));
            std::uint8_t* d = sheet.pixel(x + tx, y + ty);
            const double alpha = sum[3] / count / 255.0;
            // `sum[c] / count` is already multiplied by alpha, so only the background is scaled
            // here. The sheet's own alpha is not touched and stays opaque.
            for (int c = 0; c < 3; ++c) d[c] = std::uint8_t(std::lround(sum[c] / count + d[c] * (1 - alpha)));
        }
    }
}

// The text is drawn on a canvas as wide as the cell, so a long label is cut off instead of running
// into the next cell.
void draw_label(StraightImage& sheet, const std::string& label, int x, int y, int width)
{
    const std::string svg =
        fmt::format("<svg xmlns='http://www.w3.org/2000/svg' width='{0}' height='{1}' viewBox='0 0 {0} {1}'>"
                    "<text x='{2}' y='13' font-family='sans-serif' font-size='11' fill='#333' "
                    "text-anchor='middle'>{3}</text></svg>",
                    width, kLabelHeight, width / 2, xml_escaped(label));
    const Image text = kit::rasterize(svg, width, kLabelHeight);
    for (int row = 0; row < text.height; ++row) {
        for (int col = 0; col < text.width; ++col) {
            const std::uint8_t* s = text.pixel(col, row);
            std::uint8_t* d = sheet.pixel(x + col, y + row);
            // Adds the text's colour without scaling it by alpha, which treats the rasterized
            // pixels as premultiplied.
            for (int c = 0; c < 3; ++c) d[c] = std::uint8_t(s[c] + d[c] * (255 - s[3]) / 255);
        }
    }
}

std::vector<Entry> entries_of(const fs::path& source)
{
    if (fs::is_directory(source)) return folder_entries(source);
    // A table beside the picture makes it a sheet: `hero.png` is split into frames if `hero.json`
    // exists, and is shown whole otherwise.
    fs::path table = source;
    table.replace_extension(".json");
    if (fs::exists(table)) return sheet_entries(source, table);
    std::vector<Entry> entries;
    StraightImage picture = read_picture(source);
    entries.push_back({.label = source.filename().string(), .picture = std::move(picture)});
    return entries;
}

}  // namespace

void write_contact_sheet(const fs::path& source, const fs::path& picture)
{
    const std::vector<Entry> entries = entries_of(source);
    if (entries.empty()) throw std::runtime_error(fmt::format("{} holds no pictures", source.string()));

    // All cells share one size, that of the widest and the tallest picture, at least 64 x 16 and
    // at most kLargestCell each way.
    int cell_w = 64, cell_h = 16;
    for (const Entry& entry : entries) {
        cell_w = std::max(cell_w, std::min(kLargestCell, entry.picture.width));
        cell_h = std::max(cell_h, std::min(kLargestCell, entry.picture.height));
    }
    // Nearly square, with rows rounded up: 10 entries give ceil(3.16) = 4 columns and (10 + 3) / 4
    // = 3 rows.
    const int columns = int(std::ceil(std::sqrt(double(entries.size()))));
    const int rows = (int(entries.size()) + columns - 1) / columns;
    // From one cell's corner to the next. Cells of 64 x 16 give a pitch of 72 x 42, so with 4
    // columns entry 5 sits in column 1, row 1, at (80, 50).
    const int pitch_x = cell_w + kGap, pitch_y = cell_h + kLabelHeight + kGap;
    StraightImage sheet{.width = columns * pitch_x + kGap, .height = rows * pitch_y + kGap, .rgba = {}};
    sheet.rgba.resize(std::size_t(sheet.width) * sheet.height * 4, 0xff);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int x = kGap + int(i) % columns * pitch_x, y = kGap + int(i) / columns * pitch_y;
        for (int row = 0; row < cell_h; ++row) {
            for (int col = 0; col < cell_w; ++col) {
                const std::uint8_t shade = ((row / kCheck + col / kCheck) % 2) ? kCheckDark : kCheckLight;
                // Writes three channels only; alpha keeps the 0xff that the sheet was filled with.
                std::fill_n(sheet.pixel(x + col, y + row), 3, shade);
            }
        }
        const StraightImage& shown = entries[i].picture;
        // Capped at 1, so small pictures are never enlarged; they sit at the cell's top left
        // corner.
        const double scale = std::min({1.0, double(cell_w) / shown.width, double(cell_h) / shown.height});
        draw_over(sheet, shown, x, y, scale);
        draw_label(sheet, entries[i].label, x, y + cell_h, cell_w);
    }
    // Whole, never reduced to a palette: a review must show the pictures exactly as they are.
    write_atomically(picture, encode_png_whole(sheet));
}

}  // namespace zr::bake
