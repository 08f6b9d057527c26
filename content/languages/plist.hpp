#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace zr::languages {

// Appends text as XML character data. A control character has no form in XML 1.0, so a word that holds
// one is refused rather than written into a file the app could not read.
inline void append_escaped(std::string& out, std::string_view text)
{
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r')
                throw std::invalid_argument("plist: control character in \"" + std::string(text) + "\"");
            out += c;
        }
    }
}

// An XML property list of one dictionary whose keys and strings alternate in the given order.
inline std::string plist(std::span<const std::pair<std::string_view, std::string_view>> entries)
{
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [key, value] : entries) {
        out += "\t<key>";
        append_escaped(out, key);
        out += "</key>\n\t<string>";
        append_escaped(out, value);
        out += "</string>\n";
    }
    out += "</dict>\n</plist>\n";
    return out;
}

}  // namespace zr::languages
