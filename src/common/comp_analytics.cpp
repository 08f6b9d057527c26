#include "common/comp_analytics.hpp"

namespace zr {
namespace {

constexpr std::size_t kKept = 64;  // events kept for inspection

}  // namespace

void Analytics::logEvent(const std::string& content_type, const std::string& item_id)
{
    // Nothing leaves the machine: the simulator drops events, and no plugin is linked in.
    seen_.push_back({.content_type = content_type, .item_id = item_id});
    if (seen_.size() > kKept) seen_.erase(seen_.begin());
}

}  // namespace zr
