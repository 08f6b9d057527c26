/*
 * Supplies small helpers that the rest of the program calls through one object. The constructor
 * works out the platform flags once, and getAudioFilename later chooses its extension from them.
 * log and print_r build their text in static functions and pass it to a single console writer. The
 * tween memory is a map keyed by object address, with a watch beside each memo to tell whether the
 * object is still there.
 */
#include "Classes/utils.hpp"

#include "Classes/Util/Collision.hpp"
#include "common/comp_analytics.hpp"
#include "platform/display/picture_data.hpp"
#include "platform/engine.hpp"
#include "platform/system/device.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <set>

namespace zr {
namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char above 127 may have.
std::string lower(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The newline is joined on first so that text and line end go out in one write, and the flush
// makes the line appear at once.
void console(std::string_view line)
{
    std::string text(line);
    text.push_back('\n');
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

// The text form of a value as the listing shows it; a list or map is named by where it lives, which is
// also how a listing recognises one it has already shown.
std::string text_form(const Value& value)
{
    switch (value.kind()) {
    case Value::Kind::nothing:
        return "nil";
    case Value::Kind::boolean:
        return *value.as_bool() ? "true" : "false";
    case Value::Kind::number:
        // Up to 14 significant digits with no trailing zeros: 3.0 shows as 3 and 0.1 as 0.1.
        return fmt::format("{:.14g}", *value.as_number());
    case Value::Kind::text:
        return *value.text_view();
    case Value::Kind::list:
        return fmt::format("table: {}", fmt::ptr(value.list_view()));
    case Value::Kind::map:
        return fmt::format("table: {}", fmt::ptr(value.map_view()));
    }
    return {};
}

bool is_table(const Value& value)
{
    return value.kind() == Value::Kind::list || value.kind() == Value::Kind::map;
}

// Walks a value depth first. Each table's text form goes into seen_ before its entries are
// visited, so a table met again becomes one starred line and is not walked twice. Plain items
// inside a table are written by entry and never reach seen_, so equal numbers or strings are
// repeated in full.
class Listing {
public:
    std::vector<std::string> lines;

    void list(const Value& value, const std::string& indent)
    {
        const std::string name = text_form(value);
        if (!seen_.insert(name).second) {
            lines.push_back(indent + "*" + name);
            return;
        }
        if (!is_table(value)) {
            lines.push_back(indent + name);
            return;
        }
        if (const Value::List* list = value.list_view()) {
            for (std::size_t i = 0; i < list->size(); ++i)
                entry(name, std::to_string(i + 1), (*list)[i], indent);
        } else {
            for (const auto& [key, item] : *value.map_view()) entry(name, key, item, indent);
        }
    }

private:
    // The indents follow the width of the head: for key "1", "[1] => " is 7 characters, so the
    // closing brace goes 7 columns in (key size + 6) and the nested entries 9 (key size + 8).
    void entry(const std::string& table, const std::string& key, const Value& item, const std::string& indent)
    {
        const std::string head = indent + "[" + key + "] => ";
        if (is_table(item)) {
            lines.push_back(head + table + " {");
            list(item, indent + std::string(key.size() + 8, ' '));
            lines.push_back(indent + std::string(key.size() + 6, ' ') + "}");
        } else if (const std::string* text = item.text_view()) {
            lines.push_back(head + "\"" + *text + "\"");
        } else {
            lines.push_back(head + text_form(item));
        }
    }

    std::set<std::string> seen_;
};

// One digit pair of a colour as 0..1; anything but two hex digits reads as 0.
float colour_pair(std::string_view hex, std::size_t at)
{
    if (hex.size() < at + 2) return 0;
    int value = 0;
    const char* first = hex.data() + at;
    const auto [end, fault] = std::from_chars(first, first + 2, value, 16);
    // Checking the end pointer rejects a half-read pair: "4g" parses as 4 but stops after one
    // character, so it gives 0.
    if (fault != std::errc{} || end != first + 2) return 0;
    return static_cast<float>(value) / 255.0f;
}

}  // namespace

Utils::Utils(Engine& engine, Resources& resources, PictureCache& pictures, const Ads& ads,
             const DeviceInfo& device)
    : engine_(engine), random_(engine.random), resources_(resources), pictures_(pictures), ads_(ads)
{
    // Names are compared in lower case, so the device's capitals do not matter. A platform that
    // matches none of the four leaves all their flags false.
    const std::string platform = lower(device.platform);
    isSimulator = lower(device.environment) == "simulator";
    isIOS = platform == "iphone os";
    isAndroid = platform == "android";
    isWin = platform == "win";
    isMac = platform == "mac os x";
}

std::string Utils::log_line(std::string_view tag, std::string_view message, const std::optional<Value>& data)
{
    std::string line;
    line.append(tag).append(" - ").append(message);
    if (data) {
        line.append(" - ").append(to_json(*data));
    } else {
        // Without data the line ends in a space: tag "a" and message "b" give "a - b ".
        line.push_back(' ');
    }
    return line;
}

void Utils::log(std::string_view tag, std::string_view message, const std::optional<Value>& data) const
{
    console(log_line(tag, message, data));
}

std::string Utils::getAudioFilename(std::string_view name) const
{
    // Every platform other than the two Apple ones gets .ogg, an unrecognised one included.
    return std::string(name) + (isIOS || isMac ? ".m4a" : ".ogg");
}

std::vector<std::string> Utils::print_r_lines(const Value& value)
{
    Listing listing;
    if (is_table(value)) {
        listing.lines.push_back(text_form(value) + " {");
        listing.list(value, "  ");
        listing.lines.push_back("}");
    } else {
        listing.list(value, "  ");
    }
    // The empty last line prints as a blank one, setting successive listings apart.
    listing.lines.emplace_back();
    return listing.lines;
}

void Utils::print_r(const Value& value) const
{
    for (const std::string& line : print_r_lines(value)) console(line);
}

void Utils::cancelAllTimers()
{
    engine_.timers.cancel_all();
}

bool Utils::fileExists(std::string_view fileName, Root base) const
{
    // An empty name is a caller's mistake; it is reported, and the program plays on.
    if (fileName.empty()) {
        console("fileName is missing");
        return false;
    }
    const std::optional<std::filesystem::path> file = resources_.find(fileName, base);
    if (!file) return false;
    // Finding a path is not enough: the file must also open for reading.
    std::ifstream stream(*file, std::ios::binary);
    return stream.is_open();
}

ImageSize Utils::getImageSize(const std::string& path)
{
    const PictureRef picture = pictures_.picture(path);
    if (!picture) return {};
    return {.width = picture->width(), .height = picture->height()};
}

int Utils::plusOrMinus()
{
    // Maps a draw of 1 to -1 and a draw of 2 to 1, so 0 never comes out.
    return random_.between(1, 2) * 2 - 3;
}

int Utils::coinToss()
{
    return random_.between(1, 10) < 5 ? 1 : -1;
}

Colour Utils::hex2rgb(std::string_view hex)
{
    // Must come before the pairs are read, as their offsets and the alpha test count from the
    // first digit. "#ff8000" gives 1, 128/255 and 0, with alpha 1.
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    return {.r = colour_pair(hex, 0),
            .g = colour_pair(hex, 2),
            .b = colour_pair(hex, 4),
            .a = hex.size() >= 8 ? colour_pair(hex, 6) : 1.0f};
}

bool Utils::hasCollided(const Node* a, const Node* b)
{
    return util::Collision::hasCollided(a, b);
}

float Utils::calculateAngle(float x1, float y1, float x2, float y2)
{
    // The direction from the second point to the first, turned back by 90 degrees. With the first
    // at (0, 10) and the second at (0, 0), atan2 gives 90 and the result is 0. Results lie between
    // -270 and 90, and coinciding points give -90.
    return std::atan2(y1 - y2, x1 - x2) * 180.0f / std::numbers::pi_v<float> - 90.0f;
}

float Utils::distance(float x1, float y1, float x2, float y2)
{
    return std::hypot(x1 - x2, y1 - y2);
}

Vec2 Utils::midPoint(float x1, float y1, float x2, float y2, float offset) const
{
    (void)y1, (void)y2;
    return {(x1 + x2) / 2, ads_.getHeight() + offset};
}

// Checks the watch itself, because an entry outlives its object until the next memo_of call sweeps
// it out.
const Utils::Memo* Utils::memo(const Node& obj) const
{
    auto it = memos_.find(&obj);
    return it != memos_.end() && it->second.alive.alive() ? &it->second.memo : nullptr;
}

// The reference stays good while the object lives: later insertions do not move an unordered_map's
// elements, and the sweep erases only entries whose object is gone.
Utils::Memo& Utils::memo_of(Node& obj)
{
    // Keyed by address: an entry whose object is gone is dropped, so a new object at the same address
    // starts afresh.
    std::erase_if(memos_, [](const auto& entry) { return !entry.second.alive.alive(); });
    // try_emplace leaves an existing memo as it is, so what was remembered first is kept.
    auto [it, made] = memos_.try_emplace(&obj, Remembered{.alive = obj.watch(), .memo = {}});
    return it->second.memo;
}

}  // namespace zr
