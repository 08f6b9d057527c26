/*
 * Carries values to JSON text and back through an nlohmann tree. to_json lets to_tree copy the
 * value into a tree and prints that; parse_json parses the text and lets from_tree rebuild the
 * value, counting depth from 0. Both walks recurse once per level of nesting, and text that cannot
 * be read gives nothing.
 */
#include "platform/data/value.hpp"

#include <nlohmann/json.hpp>

namespace zr {
namespace {

using Json = nlohmann::json;

// Deeper than any store writes; a cap keeps hostile input from exhausting the stack.
constexpr int kMaxDepth = 64;

Json to_tree(const Value& value)
{
    switch (value.kind()) {
    case Value::Kind::nothing:
        return nullptr;
    case Value::Kind::boolean:
        return *value.as_bool();
    case Value::Kind::number:
        // Stays floating-point in the tree, so 4 is printed as 4.0; it reads back as the same
        // number.
        return *value.as_number();
    case Value::Kind::text:
        return *value.text_view();
    case Value::Kind::list: {
        // Starts as an array so that an empty list prints as [] and not null.
        Json list = Json::array();
        for (const Value& item : *value.list_view()) list.push_back(to_tree(item));
        return list;
    }
    case Value::Kind::map: {
        Json map = Json::object();
        for (const auto& [key, item] : *value.map_view()) map[key] = to_tree(item);
        return map;
    }
    }
    return nullptr;
}

std::optional<Value> from_tree(const Json& tree, int depth)
{
    // Checked before anything is built, so each level of nesting costs one step of the 64 allowed.
    if (depth > kMaxDepth) return std::nullopt;
    switch (tree.type()) {
    case Json::value_t::null:
        return Value{};
    case Json::value_t::boolean:
        return Value(tree.get<bool>());
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
        // The three JSON number types end as one double; integers beyond 2^53 may lose their last
        // digits.
        return Value(tree.get<double>());
    case Json::value_t::string:
        return Value(tree.get_ref<const std::string&>());
    case Json::value_t::array: {
        Value::List list;
        list.reserve(tree.size());
        for (const Json& item : tree) {
            std::optional<Value> value = from_tree(item, depth + 1);
            // A refusal deep inside travels up through every level, so the caller gets the whole
            // value or nothing.
            if (!value) return std::nullopt;
            list.push_back(std::move(*value));
        }
        return Value(std::move(list));
    }
    case Json::value_t::object: {
        Value::Map map;
        for (const auto& [key, item] : tree.items()) {
            std::optional<Value> value = from_tree(item, depth + 1);
            if (!value) return std::nullopt;
            map.emplace(key, std::move(*value));
        }
        return Value(std::move(map));
    }
    case Json::value_t::binary:
    case Json::value_t::discarded:
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

std::string to_json(const Value& value)
{
    return to_tree(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Value> parse_json(std::string_view text)
{
    // The parser itself keeps its own stack, so only the conversion needs the depth cap.
    const Json tree = Json::parse(text.begin(), text.end(), nullptr, false);
    // Parsing runs with exceptions off, and this flag is how a syntax error shows itself.
    if (tree.is_discarded()) return std::nullopt;
    return from_tree(tree, 0);
}

}  // namespace zr
