#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <string_view>

namespace zr {

// One console line on standard error: tag + " - " + message.
void log(std::string_view tag, std::string_view message);

// Counts pictures, sounds and data files that were missing or damaged. The app owns one; the driver and the
// tests read it, and any count above zero fails them. Each path is logged once, but every report counts,
// so a caller can tell whether a failure happened while it ran.
class ResourceFailures {
public:
    void report_missing(std::string_view resource);
    void report_damaged(std::string_view resource, std::string_view why);

    std::size_t count() const { return count_; }
    const std::set<std::string, std::less<>>& resources() const { return resources_; }

private:
    void report(std::string_view resource, std::string_view what);

    std::size_t count_ = 0;
    std::set<std::string, std::less<>> resources_;
};

}  // namespace zr
