/*
 * Reads language and time from the system and hands links to it. A link reaches the operating
 * system through Links::open alone, which checks it with acceptable, records it and then calls the
 * injected opener or SDL; compose_mail only builds a mailto link and takes the same path.
 */
#include "platform/system/device.hpp"

#include <SDL.h>

#include <array>
#include <cctype>
#include <clocale>
#include <cstdlib>
#include <ctime>

namespace zr {
namespace {

// Works byte by byte, so a space becomes %20 and a two-byte UTF-8 character becomes two escapes.
// keep_at leaves the @ of a mail address readable.
std::string url_encode(const std::string& text, bool keep_at = false)
{
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~' || (keep_at && c == '@')) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

}  // namespace

std::string system_language()
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        std::string code;
        for (const char* c = value; *c && std::isalpha(static_cast<unsigned char>(*c)); ++c) {
            code += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
        }
        // These locales name no language, so the next variable is tried: LC_ALL=C with LANG=fr_FR
        // gives "fr".
        if (code == "c" || code == "posix") continue;
        if (!code.empty()) return code;
    }
    return "en";
}

std::int64_t WallClock::seconds() const
{
    if (fixed_) return *fixed_;
    return static_cast<std::int64_t>(std::time(nullptr));
}

std::string WallClock::local_date(const std::string& format) const
{
    const std::time_t now = static_cast<std::time_t>(seconds());
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 256> buffer{};
    // strftime returns 0 when the text does not fit the buffer, and the result is then an empty
    // string.
    const std::size_t n = std::strftime(buffer.data(), buffer.size(), format.c_str(), &local);
    return std::string(buffer.data(), n);
}

bool Links::acceptable(const std::string& url)
{
    for (unsigned char c : url) {
        if (c < 0x21 || c == 0x7f) return false;  // no spaces or control characters
    }
    for (const char* scheme : {"https://", "http://", "mailto:"}) {
        // rfind at position 0 is a prefix test. It is case-sensitive, and a scheme with nothing
        // after it is refused.
        if (url.rfind(scheme, 0) == 0 && url.size() > std::char_traits<char>::length(scheme)) return true;
    }
    return false;
}

bool Links::open(const std::string& url)
{
    if (!acceptable(url)) return false;
    // Recorded before the attempt, so opened() also lists links that then failed to open, but not
    // refused ones.
    opened_.push_back(url);
    if (opener) return opener(url);
    return SDL_OpenURL(url.c_str()) == 0;
}

bool Links::compose_mail(const std::string& address, const std::string& subject)
{
    std::string url = "mailto:" + url_encode(address, true);
    if (!subject.empty()) url += "?subject=" + url_encode(subject);
    return open(url);
}

}  // namespace zr
