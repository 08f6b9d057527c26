#pragma once

#include "platform/core/lifetime.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/data/resources.hpp"
#include "platform/data/value.hpp"
#include "platform/display/node.hpp"

#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zr {

class Engine;
class PictureCache;
struct Ads;
struct DeviceInfo;

struct ImageSize {
    float width = 0, height = 0;
};

// The shared utility table: platform flags, list helpers, colour parsing, a file test, plane geometry, a
// console log and a family of canned shake and bounce tweens. One lives for the whole run.
class Utils {
public:
    using Done = std::function<void()>;

    // What the canned tweens remember of an object the first time they run on it.
    struct Memo {
        std::optional<float> originX, originY;     // by the position tweens
        std::optional<float> oS;                   // horizontal scale, by moveZoomIn
        std::optional<float> orgWidth, orgHeight;  // by buttonTapped
        bool isTapped = false;                     // while buttonTapped runs
    };

    Utils(Engine& engine, Resources& resources, PictureCache& pictures, const Ads& ads,
          const DeviceInfo& device);

    bool isSimulator = false, isIOS = false, isAndroid = false, isWin = false, isMac = false;

    // Console and platform.
    void log(std::string_view tag, std::string_view message, const std::optional<Value>& data = {}) const;
    static std::string log_line(std::string_view tag, std::string_view message,
                                const std::optional<Value>& data = {});
    std::string getAudioFilename(std::string_view name) const;
    void print_r(const Value& value) const;
    static std::vector<std::string> print_r_lines(const Value& value);
    void cancelAllTimers();
    bool fileExists(std::string_view fileName, Root base = Root::resources) const;
    // Zero when the picture cannot be loaded (the picture cache reports it).
    ImageSize getImageSize(const std::string& path);

    // Lists; positions are counted from 1.
    template <class T> std::vector<T>& tableShuffle(std::vector<T>& list);
    template <class T> static std::vector<T> table_chunk(const std::vector<T>& list, int last, int first = 1);
    template <class T>
    static std::pair<std::vector<T>, std::vector<T>> tableTrim(const std::vector<T>& list, int n);
    template <class T> static std::vector<T> tableClone(const std::vector<T>& list) { return list; }
    template <class T> static std::vector<T> tableMerge(const std::vector<T>& a, const std::vector<T>& b);
    template <class Map> static std::vector<typename Map::mapped_type> kvToIndexed(const Map& map);

    // Random signs, from the run's random source.
    int plusOrMinus();
    int coinToss();  // 1 four times in ten, else -1

    // "rrggbb" or "rrggbbaa" to components 0..1; alpha is 1 when absent. A pair that is not two hex digits
    // reads as 0, and one leading '#' is passed over.
    static Colour hex2rgb(std::string_view hex);

    // Geometry, in screen units.
    static bool hasCollided(const Node* a, const Node* b);
    static float calculateAngle(float x1, float y1, float x2, float y2);
    static float distance(float x1, float y1, float x2, float y2);
    // The x half way between the points; the y is the advert's height plus the offset.
    Vec2 midPoint(float x1, float y1, float x2, float y2, float offset) const;

    // Canned tweens on the platform's tweens, owned by the object; the completion runs after the last step.
    void moveShake(Node& obj, float angle = 8, Done done = {});
    void shakeObject(Node& obj, float angle = 8);
    void moveUpDown(Node& obj, Done done = {});
    void moveTriangle(Node& obj, Done done = {});
    void moveRotate(Node& obj, Ms time = 500ms, Done done = {});
    void moveShakeLeftRight(Node& obj, Done done = {});
    void moveBounce(Node& obj, Done done = {});
    void moveLeftRightSideways(Node& obj, Done done = {});
    void moveRightLeftSideways(Node& obj, Done done = {});
    void moveShakeIt(Node& obj, Done done = {});
    void moveShakeItFast(Node& obj, Done done = {});
    void moveZoomIn(Node& obj, Ms time = 300ms, Done done = {});
    void doAnimation(Node& obj, Done done = {});
    // Grows the object by `percent` per cent and back; false, doing nothing, while a previous one runs.
    // `callback` runs when it has shrunk back.
    bool buttonTapped(Node& obj, float percent, Ms time, Done callback = {});

    // What the canned tweens remember of a live object; null when they never ran on it.
    const Memo* memo(const Node& obj) const;

    // One step of a canned tween: the delay and duration, and targets as offsets from the remembered
    // position and as multiples of the shake angle.
    struct Step {
        Ms delay, time;
        std::optional<float> dx, dy, turn;
    };

private:
    struct Remembered {
        Watch alive;
        Memo memo;
    };
    Memo& memo_of(Node& obj);
    void run_steps(Node& obj, std::span<const Step> steps, float angle, Done done);

    Engine& engine_;
    Random& random_;
    Resources& resources_;
    PictureCache& pictures_;
    const Ads& ads_;
    std::unordered_map<const Node*, Remembered> memos_;
};

template <class T> std::vector<T>& Utils::tableShuffle(std::vector<T>& list)
{
    for (std::size_t p = list.size(); p >= 2; --p) {
        const auto q = static_cast<std::size_t>(random_.between(1, static_cast<double>(p)));
        std::swap(list[p - 1], list[q - 1]);
    }
    return list;
}

template <class T> std::vector<T> Utils::table_chunk(const std::vector<T>& list, int last, int first)
{
    std::vector<T> out;
    const int end = std::min(last, static_cast<int>(list.size()));
    for (int i = std::max(first, 1); i <= end; ++i) out.push_back(list[static_cast<std::size_t>(i - 1)]);
    return out;
}

template <class T>
std::pair<std::vector<T>, std::vector<T>> Utils::tableTrim(const std::vector<T>& list, int n)
{
    if (n >= static_cast<int>(list.size())) return {list, {}};
    const auto cut = list.begin() + std::max(n - 1, 0);
    return {std::vector<T>(list.begin(), cut), std::vector<T>(cut, list.end())};
}

template <class T> std::vector<T> Utils::tableMerge(const std::vector<T>& a, const std::vector<T>& b)
{
    std::vector<T> out = a;
    out.insert(out.end(), b.begin(), b.end());
    return out;
}

template <class Map> std::vector<typename Map::mapped_type> Utils::kvToIndexed(const Map& map)
{
    std::vector<typename Map::mapped_type> out;
    out.reserve(map.size());
    for (const auto& [key, value] : map) out.push_back(value);
    return out;
}

}  // namespace zr
