/*
 * Reads the text in one forward pass with a single cursor, at_. read() drives it: skip() steps
 * over fixed markup, element() takes one tagged string, and entity() decodes an escape inside it.
 * Any mismatch gives nullopt, which travels up to the caller, so no partial list is returned.
 */
#pragma once

// A strict reader for the one shape of property list the app reads: a dictionary of alternating key and
// string elements. It accepts only well-formed XML of that shape, so a writer's slip (an unescaped "&",
// a missing close tag) fails the read instead of passing unseen.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zr::test {

using PlistPairs = std::vector<std::pair<std::string, std::string>>;

// Keeps only a view, so the text must outlive the reader. The cursor never rewinds, so read() is
// good for one call.
class PlistReader {
public:
    explicit PlistReader(std::string_view text) : text_(text) {}

    std::optional<PlistPairs> read()
    {
        if (!skip("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") || !skip("<plist version=\"1.0\">") ||
            !skip("<dict>"))
            return std::nullopt;
        PlistPairs pairs;
        // A missing close tag cannot loop forever: at the end of the text element() fails and the
        // read stops.
        while (!skip("</dict>")) {
            auto key = element("key");
            auto value = key ? element("string") : std::nullopt;
            if (!value) return std::nullopt;
            pairs.emplace_back(std::move(*key), std::move(*value));
        }
        if (!skip("</plist>")) return std::nullopt;
        space();
        if (at_ != text_.size()) return std::nullopt;
        return pairs;
    }

private:
    void space()
    {
        while (at_ < text_.size() && std::string_view(" \t\r\n").find(text_[at_]) != std::string_view::npos)
            ++at_;
    }

    // On failure only white space is consumed, so the caller can try another token at the same
    // place.
    bool skip(std::string_view token)
    {
        space();
        if (text_.substr(at_, token.size()) != token) return false;
        at_ += token.size();
        return true;
    }

    // White space is skipped before the open tag but kept in the words, so the close tag is
    // compared directly, without skip().
    std::optional<std::string> element(std::string_view name)
    {
        if (!skip(tag(name, false))) return std::nullopt;
        std::string out;
        while (at_ < text_.size() && text_[at_] != '<') {
            if (text_[at_] == '>') return std::nullopt;
            if (text_[at_] != '&') {
                out += text_[at_++];
                continue;
            }
            auto decoded = entity();
            if (!decoded) return std::nullopt;
            // The decoded character is not scanned again, so an escaped ampersand followed by
            // "lt;" stays as text.
            out += *decoded;
        }
        const std::string close = tag(name, true);
        if (text_.substr(at_, close.size()) != close) return std::nullopt;
        at_ += close.size();
        return out;
    }

    static std::string tag(std::string_view name, bool closing)
    {
        std::string t(closing ? "</" : "<");
        t.append(name);
        t.push_back('>');
        return t;
    }

    std::optional<char> entity()
    {
        static constexpr std::pair<std::string_view, char> kEntities[]{
            {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
        for (const auto& [name, c] : kEntities) {
            if (text_.substr(at_, name.size()) == name) {
                at_ += name.size();
                return c;
            }
        }
        return std::nullopt;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

inline std::optional<PlistPairs> read_plist(std::string_view text)
{
    return PlistReader(text).read();
}

}  // namespace zr::test
