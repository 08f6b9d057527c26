/*
 * Reads, compares and converts stored values. The typed readers look into the variant: the views
 * lend a pointer to what it holds, and the as_ methods copy from it. to_json builds an nlohmann
 * tree by recursion and prints it; parse_json goes the other way, from text to tree to Value. A
 * wrong type, a missing entry or bad text comes back as nothing or null, without an exception.
 */
#include "platform/data/value.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>

namespace zr {

std::optional<bool> Value::as_bool() const
{
    if (const bool* flag = std::get_if<bool>(&data_)) return *flag;
    return std::nullopt;
}

std::optional<double> Value::as_number() const
{
    if (const double* number = std::get_if<double>(&data_)) return *number;
    return std::nullopt;
}

std::optional<std::string> Value::as_text() const
{
    if (const std::string* text = text_view()) return *text;
    return std::nullopt;
}

// Copies the whole vector, though nested lists and maps inside it stay shared. list_view avoids
// the copy.
std::optional<Value::List> Value::as_list() const
{
    if (const List* list = list_view()) return *list;
    return std::nullopt;
}

std::optional<Value::Map> Value::as_map() const
{
    if (const Map* map = map_view()) return *map;
    return std::nullopt;
}

const Value::List* Value::list_view() const
{
    // The pointer is borrowed from the shared_ptr in data_, so assigning to this value may end it.
    // A list that was moved from keeps its kind but gives null here, so it must not be compared or
    // written.
    const auto* list = std::get_if<std::shared_ptr<const List>>(&data_);
    return list ? list->get() : nullptr;
}

const Value::Map* Value::map_view() const
{
    const auto* map = std::get_if<std::shared_ptr<const Map>>(&data_);
    return map ? map->get() : nullptr;
}

Value Value::at(std::string_view key) const
{
    const Map* map = map_view();
    if (!map) return {};
    // The map's std::less<> lets the string_view be looked up without building a string.
    const auto entry = map->find(key);
    return entry == map->end() ? Value{} : entry->second;
}

Value Value::at(std::size_t index) const
{
    const List* list = list_view();
    if (!list || index >= list->size()) return {};
    return (*list)[index];
}

bool operator==(const Value& a, const Value& b)
{
    // Kinds must match first, so true and 1 differ. This also guarantees that the dereferences
    // below have something to read.
    if (a.kind() != b.kind()) return false;
    switch (a.kind()) {
    case Value::Kind::nothing:
        return true;
    case Value::Kind::boolean:
        return *a.as_bool() == *b.as_bool();
    case Value::Kind::number:
        // Follows floating-point rules: 0 equals -0, and not-a-number differs even from itself, as
        // does a list that holds one.
        return *a.as_number() == *b.as_number();
    case Value::Kind::text:
        return *a.text_view() == *b.text_view();
    case Value::Kind::list:
        // Compares the items, not the pointers, and comes back to this operator for each pair.
        return *a.list_view() == *b.list_view();
    case Value::Kind::map:
        return *a.map_view() == *b.map_view();
    }
    return false;
}

namespace {

using Json = nlohmann::json;

// Deeper than any store writes; a cap keeps hostile input from exhausting the stack.
constexpr int kMaxDepth = 64;

// Whole numbers are written without a fraction ("4", not "4.0"); they read back as the same number.
Json number_tree(double number)
{
    constexpr double kExactIntegers = 9007199254740992.0;  // 2^53: every whole double below it is exact
    const bool whole = std::trunc(number) == number;       // false for not-a-number
    const bool negative_zero = number == 0 && std::signbit(number);
    // The size limit also keeps the cast defined: an infinity passes the whole-number test but
    // fails here. So 4.0 becomes 4, while 4.5, 2^53 and -0.0 stay floating-point, the last to keep
    // its sign.
    if (whole && !negative_zero && std::fabs(number) < kExactIntegers)
        return static_cast<std::int64_t>(number);
    return number;
}

Json to_tree(const Value& value)
{
    switch (value.kind()) {
    case Value::Kind::nothing:
        return nullptr;
    case Value::Kind::boolean:
        return *value.as_bool();
    case Value::Kind::number:
        return number_tree(*value.as_number());
    case Value::Kind::text:
        return *value.text_view();
    case Value::Kind::list: {
        // Made an array up front, since a default Json is null and an empty list would then be
        // written as null instead of [].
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
    // The outermost value has depth 0, so an item at depth 64 is still read and one at 65 is
    // refused.
    if (depth > kMaxDepth) return std::nullopt;
    switch (tree.type()) {
    case Json::value_t::null:
        return Value{};
    case Json::value_t::boolean:
        return Value(tree.get<bool>());
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
        // Value keeps numbers as double, so an integer beyond 2^53 may be rounded to a neighbour.
        return Value(tree.get<double>());
    case Json::value_t::string:
        return Value(tree.get_ref<const std::string&>());
    case Json::value_t::array: {
        Value::List list;
        list.reserve(tree.size());
        for (const Json& item : tree) {
            std::optional<Value> value = from_tree(item, depth + 1);
            // One refused item refuses the whole text; a partly read list is not handed out.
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
            // Keys are already unique in the tree, so emplace cannot drop an entry here.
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
    // The replace handler matters: the default one throws on text that is not valid UTF-8.
    return to_tree(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Value> parse_json(std::string_view text)
{
    // The parser itself keeps its own stack, so only the conversion needs the depth cap.
    const Json tree = Json::parse(text.begin(), text.end(), nullptr, false);
    // The final false given to the parser turns exceptions off, so bad text, empty text or
    // trailing characters arrive here as a discarded tree.
    if (tree.is_discarded()) return std::nullopt;
    return from_tree(tree, 0);
}

}  // namespace zr
