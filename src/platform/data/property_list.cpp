/*
 * Turns XML property lists into a plain tree of elements and flattens their dictionary into key
 * and value pairs. The text is parsed by pugixml, then copied into PlistElement nodes that do not
 * depend on the parser's document, which is gone once parse returns. Failures are logged where
 * they are found and come back as nothing.
 */
#include "platform/data/property_list.hpp"

#include "platform/data/files.hpp"
#include "platform/data/log.hpp"

#include <pugixml.hpp>

namespace zr {
namespace {

constexpr std::string_view kTag = "plist";
// Shipped lists are three levels deep; a cap keeps a damaged file from exhausting the stack.
constexpr int kMaxDepth = 64;

// The outermost element has depth 0, so depth 64 is still accepted and 65 is not. One branch that
// is too deep makes each caller up the recursion return nothing, so no partial tree comes out.
std::optional<PlistElement> to_element(const pugi::xml_node& node, int depth)
{
    if (depth > kMaxDepth) return std::nullopt;
    PlistElement element{.name = node.name(), .text = node.text().get()};
    for (const pugi::xml_node& child : node.children()) {
        // Text, comments and other non-element nodes are skipped; an element's own text has
        // already been taken above.
        if (child.type() != pugi::node_element) continue;
        std::optional<PlistElement> converted = to_element(child, depth + 1);
        if (!converted) return std::nullopt;
        element.children.push_back(std::move(*converted));
    }
    return element;
}

// Looks at the root and its direct children only, and the first match wins; a dictionary nested
// deeper is not found.
const PlistElement* find_dictionary(const PlistElement& root)
{
    if (root.name == "dict") return &root;
    for (const PlistElement& child : root.children)
        if (child.name == "dict") return &child;
    return nullptr;
}

// For a boolean the name is the value, since the element has no text of its own.
std::string value_of(const PlistElement& element)
{
    if (element.name == "true" || element.name == "false") return element.name;
    return element.text;
}

}  // namespace

std::optional<PropertyList> PropertyList::read(const std::filesystem::path& file)
{
    const FileBytes read = read_file(file);
    if (!read.bytes) {
        log(kTag, "cannot read " + (read.fault ? read.fault->message() : file.string()));
        return std::nullopt;
    }
    return parse(*read.bytes, file.string());
}

std::optional<PropertyList> PropertyList::parse(std::string_view xml, std::string_view name)
{
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (!result) {
        log(kTag, std::string(name) + " is damaged: " + result.description() + " at byte " +
                      std::to_string(result.offset));
        return std::nullopt;
    }
    const pugi::xml_node top = document.document_element();
    if (!top) {
        log(kTag, std::string(name) + " holds no element");
        return std::nullopt;
    }
    std::optional<PlistElement> root = to_element(top, 0);
    if (!root) {
        log(kTag, std::string(name) + " nests too deep");
        return std::nullopt;
    }
    return PropertyList(std::move(*root));
}

std::optional<std::vector<PlistEntry>> dictionary_entries(const PropertyList& list)
{
    const PlistElement* dictionary = find_dictionary(list.root());
    if (!dictionary) return std::nullopt;
    std::vector<PlistEntry> entries;
    const std::vector<PlistElement>& children = dictionary->children;
    // Pairs by position: key a, string 1, key b, key c, true gives a = "1", b = "" and c = "true".
    // Elements that do not follow a key are skipped.
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i].name != "key") continue;
        PlistEntry entry{.key = children[i].text};
        // Advancing i here consumes the value element. A following key is left alone, so that it
        // starts its own entry.
        if (i + 1 < children.size() && children[i + 1].name != "key") entry.value = value_of(children[++i]);
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::optional<std::vector<PlistEntry>> read_dictionary(const std::filesystem::path& file)
{
    std::optional<PropertyList> list = PropertyList::read(file);
    if (!list) return std::nullopt;
    std::optional<std::vector<PlistEntry>> entries = dictionary_entries(*list);
    if (!entries) log(kTag, file.string() + " holds no dictionary");
    return entries;
}

}  // namespace zr
