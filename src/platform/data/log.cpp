/*
 * Writes tagged lines to standard error and keeps the tally of resources that could not be used.
 * Both kinds of report end in one private method, which counts first and then logs only paths it
 * has not seen.
 */
#include "platform/data/log.hpp"

#include <cstdio>

namespace zr {

void log(std::string_view tag, std::string_view message)
{
    // One write per line, so that lines from several threads never interleave.
    std::string line;
    // The 4 extra bytes are the three of " - " and the newline.
    line.reserve(tag.size() + message.size() + 4);
    line.append(tag).append(" - ").append(message).push_back('\n');
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

void ResourceFailures::report_missing(std::string_view resource)
{
    report(resource, "missing resource");
}

void ResourceFailures::report_damaged(std::string_view resource, std::string_view why)
{
    std::string what = "damaged resource (";
    what.append(why).push_back(')');
    report(resource, what);
}

void ResourceFailures::report(std::string_view resource, std::string_view what)
{
    ++count_;
    // The count has already gone up, so a repeated path still registers as a failure while its
    // line is not logged again.
    if (resources_.contains(resource)) return;
    resources_.emplace(resource);
    std::string message(what);
    message.append(": ").append(resource);
    log("resources", message);
}

}  // namespace zr
