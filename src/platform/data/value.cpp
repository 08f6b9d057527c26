#include "platform/data/value.hpp"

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
    if (a.kind() != b.kind()) return false;
    switch (a.kind()) {
    case Value::Kind::nothing:
        return true;
    case Value::Kind::boolean:
        return *a.as_bool() == *b.as_bool();
    case Value::Kind::number:
        return *a.as_number() == *b.as_number();
    case Value::Kind::text:
        return *a.text_view() == *b.text_view();
    case Value::Kind::list:
        return *a.list_view() == *b.list_view();
    case Value::Kind::map:
        return *a.map_view() == *b.map_view();
    }
    return false;
}

}  // namespace zr
