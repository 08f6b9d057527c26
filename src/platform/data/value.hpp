#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace zr {

// A stored value: nothing, a switch, a number, a text, a list, or a map of text to values (a set of solved
// items is a map of id to 1). Lists and maps are shared and never changed in place, so copies are cheap.
// Reading a value as the wrong type gives nothing; it never throws.
class Value {
public:
    enum class Kind { nothing, boolean, number, text, list, map };
    using List = std::vector<Value>;
    using Map = std::map<std::string, Value, std::less<>>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool flag) : data_(flag) {}
    template <class Number>
    requires(std::is_arithmetic_v<Number> && !std::is_same_v<Number, bool>) Value(Number number)
        : data_(static_cast<double>(number))
    {
    }
    Value(std::string text) : data_(std::move(text)) {}
    Value(std::string_view text) : data_(std::string(text)) {}
    Value(const char* text) : data_(std::string(text)) {}
    Value(List list) : data_(std::make_shared<const List>(std::move(list))) {}
    Value(Map map) : data_(std::make_shared<const Map>(std::move(map))) {}

    Kind kind() const { return static_cast<Kind>(data_.index()); }
    bool is_nothing() const { return kind() == Kind::nothing; }

    std::optional<bool> as_bool() const;
    std::optional<double> as_number() const;
    std::optional<std::string> as_text() const;
    std::optional<List> as_list() const;
    std::optional<Map> as_map() const;

    // The entry of a map, or nothing when this is no map or has no such key.
    Value at(std::string_view key) const;
    // The item of a list, or nothing when this is no list or the index is out of range.
    Value at(std::size_t index) const;
    // Views that stay valid while this value lives; null when the type differs.
    const std::string* text_view() const { return std::get_if<std::string>(&data_); }
    const List* list_view() const;
    const Map* map_view() const;

    friend bool operator==(const Value& a, const Value& b);

private:
    // The alternatives follow the order of Kind, so kind() is the index.
    std::variant<std::monostate, bool, double, std::string, std::shared_ptr<const List>,
                 std::shared_ptr<const Map>>
        data_;
};

// Compact JSON text. Numbers that JSON cannot hold (infinities, not-a-number) are written as null, and
// text that is not valid UTF-8 has its bad bytes replaced.
std::string to_json(const Value& value);
// Reads JSON text; nothing when it is not one complete, valid JSON value or nests deeper than a store
// ever needs.
std::optional<Value> parse_json(std::string_view text);

}  // namespace zr
