/*
 * Shows frame rate, heap use and texture use as three lines of text, refreshed from a callback
 * that runs on every frame. Two counters decide when the rate and the memory lines are rewritten,
 * while the time of the last step is recorded each time. The clock and the meters can be passed
 * in; whichever are left empty fall back to the system readings defined here.
 */
#include "Spare/Fx2/performance_watch.hpp"

#include "platform/display/shape.hpp"
#include "platform/gfx/texture.hpp"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <malloc.h>

namespace zr::spare {
namespace {

constexpr float kLeft = 5, kTop = 70;
constexpr float kWidth = 0.2f, kHeight = 0.055f, kCorner = 0.015f;
constexpr float kTextSize = 0.075f, kTextInset = 0.1f, kLineStep = 0.75f;
// The units differ: a heap Kb is 1024 bytes and a heap Mb is 1000 of those, while a texture MB is
// 1,000,000 bytes.
constexpr double kBytesPerKb = 1024, kKbPerMb = 0.001, kBytesPerTextureMb = 1e6;
constexpr double kSnap = 30;

// The format must take exactly one floating-point value, such as "%.1f". Results longer than 63
// characters are cut short.
std::string formatted(const std::string& format, double value)
{
    char out[64];
    std::snprintf(out, sizeof out, format.c_str(), value);
    return out;
}

double steady_ms()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

double heap_in_use()
{
    // uordblks counts the allocated bytes in the heap proper and hblkhd those in blocks mapped
    // separately, so large allocations are included.
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

double textures_in_use()
{
    return static_cast<double>(gfx::Texture::live_bytes());
}

}  // namespace

PerformanceWatch::PerformanceWatch(Services& services, PerformanceOptions options, Clock clock, Meters meters)
    : services_(services), options_(std::move(options)), clock_(clock ? std::move(clock) : Clock(steady_ms)),
      meters_(std::move(meters))
{
    if (!meters_.heap_bytes) meters_.heap_bytes = heap_in_use;
    if (!meters_.texture_bytes) meters_.texture_bytes = textures_in_use;
    name = "performance-watch";
    const float cw = services.layout.nominal_width, ch = services.layout.nominal_height;
    bkg_ = &add<RoundedRect>(kWidth * cw, kHeight * ch, kCorner * cw);
    bkg_->set_anchor(0, 0);
    bkg_->set_position(0, 0);
    bkg_->set_alpha(0);
    // The background must exist by now, because line() takes its text size and inset from it. The
    // lines start at 0 and place() then stacks them, as each position needs the height of the line
    // above.
    fpsText_ = &line("FPS: " + formatted(options_.fps.string, kFrameRate), 0);
    memoryText_ = &line("MEM: 0.00", 0);
    textText_ = &line("TEX: 0.00", 0);
    place();
    set_position(kLeft, kTop);
    // Gives the first update a starting time to measure from.
    previous_ = clock_();
    services.engine.frames.add(*this, [this](Ms) { update(); });
}

Text& PerformanceWatch::line(const std::string& words, float y)
{
    Text& t =
        add<Text>(services_.text, words,
                  text::TextStyle{
                      .font = "Courier New Bold", .size = kTextSize * bkg_->width(), .color = {0, 0, 0, 1}});
    t.set_anchor(0, 0);
    t.set_position(bkg_->x() + kTextInset * bkg_->width(), y);
    return t;
}

// Each line sits three quarters of a line below the one above it, as it did when it was made.
void PerformanceWatch::place()
{
    const float x = bkg_->x() + kTextInset * bkg_->width();
    fpsText_->set_position(x, bkg_->y());
    memoryText_->set_position(x, fpsText_->y() + kLineStep * fpsText_->height());
    textText_->set_position(x, memoryText_->y() + kLineStep * memoryText_->height());
}

// For a rate of 50 the caller passes 50 / 30 = 1.67: "down" gives 1 and so 30, "up" and "nearest"
// give 2 and so 60. Any other mode returns the value as it is, which leaves the rate at 50.
double PerformanceWatch::rounded(double value) const
{
    const std::string& mode = options_.fps.roundMode;
    if (mode == "down") return std::floor(value);
    if (mode == "up") return std::ceil(value);
    if (mode == "nearest") return std::round(value);
    return value;
}

void PerformanceWatch::update()
{
    // A delay of 3 counts 1, 2, 0 and refreshes on the 0. The lower limit of 1 prevents a
    // remainder by zero and means a refresh on every step.
    fps_count_ = (fps_count_ + 1) % std::max(options_.fps.countDelay, 1);
    memory_count_ = (memory_count_ + 1) % std::max(options_.memory.countDelay, 1);
    const double now = clock_();
    if (memory_count_ == 0) {
        const bool mb = options_.memory.useMB;
        const double kb = meters_.heap_bytes() / kBytesPerKb * (mb ? kKbPerMb : 1);
        memoryText_->set_text("MEM: " + formatted(options_.memory.string, kb) + (mb ? " Mb" : " Kb"));
        textText_->set_text(formatted("TEX: %.1f MB", meters_.texture_bytes() / kBytesPerTextureMb));
        place();
    }
    // A step that took no measurable time says nothing of the rate: the line keeps its last figure.
    const double took = now - previous_;
    if (fps_count_ == 0 && took > 0) {
        double rate = 1000 / took;
        if (options_.fps.capAt60 && rate > kFrameRate) rate = kFrameRate;
        // With ignoreMultipleUnder30 a rate of 20 is shown as 20; without it, "nearest" would turn
        // it into 30.
        if (options_.fps.multipleOf30 && (!options_.fps.ignoreMultipleUnder30 || rate >= kSnap))
            rate = kSnap * rounded(rate / kSnap);
        fpsText_->set_text("FPS: " + formatted(options_.fps.string, rate));
        place();
    }
    // Recorded on every step, even when no line changes, so the rate shown is that of the latest
    // single step and not an average over the delay.
    previous_ = now;
    // Repeated each step so that siblings added since the last one do not stay above the display.
    to_front();
}

const std::string& PerformanceWatch::fps_line() const
{
    return fpsText_->text();
}
const std::string& PerformanceWatch::memory_line() const
{
    return memoryText_->text();
}
const std::string& PerformanceWatch::texture_line() const
{
    return textText_->text();
}

}  // namespace zr::spare
