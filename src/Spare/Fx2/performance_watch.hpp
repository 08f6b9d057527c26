#pragma once

#include "Classes/services.hpp"

#include <functional>
#include <string>

namespace zr {
class RoundedRect;
}

namespace zr::spare {

struct FpsOptions {
    std::string string = "%.02f";
    int countDelay = 20;
    bool multipleOf30 = false;
    bool ignoreMultipleUnder30 = true;
    std::string roundMode = "nearest";  // "down", "up", "nearest"; anything else leaves the rate as it is
    bool capAt60 = true;
};
struct MemoryOptions {
    std::string string = "%0.02f";
    int countDelay = 20;
    bool useMB = false;
};
struct PerformanceOptions {
    FpsOptions fps;
    MemoryOptions memory;
};

// A developer's readout in the top-left corner: frames per second, the heap in use and the texture memory,
// refreshed every 20 steps. Its per-step update belongs to it and ends with it.
class PerformanceWatch : public Group {
public:
    // Milliseconds on a clock that only moves forward.
    using Clock = std::function<double()>;
    // How much the readout has to say about memory: the heap in use and the textures, in bytes.
    struct Meters {
        std::function<double()> heap_bytes;
        std::function<double()> texture_bytes;
    };

    explicit PerformanceWatch(Services& services, PerformanceOptions options = {}, Clock clock = {},
                              Meters meters = {});

    const PerformanceOptions& options() const { return options_; }
    const std::string& fps_line() const;
    const std::string& memory_line() const;
    const std::string& texture_line() const;

    // The readout's step, run on every step of the app's clock while the readout lives.
    void update();

    static constexpr double kFrameRate = 60;  // the app's steps per second

private:
    Text& line(const std::string& words, float y);
    void place();
    double rounded(double value) const;

    Services& services_;
    PerformanceOptions options_;
    Clock clock_;
    Meters meters_;
    RoundedRect* bkg_ = nullptr;
    Text *fpsText_ = nullptr, *memoryText_ = nullptr, *textText_ = nullptr;
    int fps_count_ = 0, memory_count_ = 0;
    double previous_ = 0;
};

}  // namespace zr::spare
