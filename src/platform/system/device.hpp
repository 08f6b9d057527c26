#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zr {

// What the app may ask of the machine it runs on. A desktop counts as the simulator. Everything that a test
// or the driver must fix (locale, wall clock) can be given instead of read.
struct DeviceInfo {
    std::string model = "Desktop";
    std::string platform = "linux";
    std::string environment = "simulator";
    bool high_precision_shaders = true;
    int pixel_width = 0, pixel_height = 0;  // in portrait terms: width is the short side
    std::string language;                   // e.g. "de", "fil"; from the system when not given
};

// The device's language code, from the locale the system reports ("de_DE.UTF-8" gives "de").
std::string system_language();

// Wall-clock time, injectable: whole seconds since the epoch, and the local date written in a strftime
// format.
class WallClock {
public:
    WallClock() = default;
    explicit WallClock(std::int64_t fixed_seconds) : fixed_(fixed_seconds) {}
    std::int64_t seconds() const;
    std::string local_date(const std::string& format) const;

private:
    std::optional<std::int64_t> fixed_;
};

// Links, mail and the store handed to the operating system, never through a shell. Only web and mail links
// are passed on; anything else is refused.
class Links {
public:
    // Replaces the opener, for tests and the driver; it answers whether the link could be opened.
    std::function<bool(const std::string&)> opener;

    bool open(const std::string& url);
    bool compose_mail(const std::string& address, const std::string& subject = {});
    const std::vector<std::string>& opened() const { return opened_; }

    static bool acceptable(const std::string& url);

private:
    std::vector<std::string> opened_;
};

// Stand-ins for the phone's immersive mode, status bar and the advert and analytics plugin: they keep
// what was asked, for tests, and send nothing anywhere.
struct SystemBars {
    int immersive_requests = 0;
    bool status_bar_hidden = true;
    void set_immersive() { ++immersive_requests; }
};

}  // namespace zr
