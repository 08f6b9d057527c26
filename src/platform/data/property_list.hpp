#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zr {

// One element of an XML property list: its name, its own text, and its child elements in file order.
struct PlistElement {
    std::string name;
    std::string text;
    std::vector<PlistElement> children;
};

// A word list, cheer list or language list as shipped: an XML property list read into a tree.
class PropertyList {
public:
    // Nothing, and a log line, when the file is missing, is not well-formed XML, or nests absurdly deep.
    static std::optional<PropertyList> read(const std::filesystem::path& file);
    static std::optional<PropertyList> parse(std::string_view xml, std::string_view name = "property list");

    // The document's outermost element (normally "plist").
    const PlistElement& root() const { return root_; }

private:
    explicit PropertyList(PlistElement root) : root_(std::move(root)) {}
    PlistElement root_;
};

struct PlistEntry {
    std::string key;
    std::string value;
};

// The entries of the list's dictionary, <plist><dict><key>k</key><string>v</string>...</dict></plist>, in
// file order. A key's value is the text of the element after it (a bare <true/> or <false/> gives its name);
// a key with no value element gives an empty value. Nothing when the list holds no dictionary.
std::optional<std::vector<PlistEntry>> dictionary_entries(const PropertyList& list);
// Reads a file and returns its dictionary's entries; nothing, logged, when either step fails.
std::optional<std::vector<PlistEntry>> read_dictionary(const std::filesystem::path& file);

}  // namespace zr
