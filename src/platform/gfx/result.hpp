#pragma once

#include <optional>
#include <string>
#include <utility>

namespace zr::gfx {

// A value, or the reason there is none; for the few calls that can fail in ways the caller reports.
template <typename T> class Result {
public:
    Result(T value) : value_(std::move(value)) {}
    static Result failure(std::string message) { return Result(std::move(message), 0); }

    explicit operator bool() const { return value_.has_value(); }
    T& operator*() { return *value_; }
    T* operator->() { return &*value_; }
    T& value() { return *value_; }
    const std::string& error() const { return error_; }

private:
    Result(std::string message, int) : error_(std::move(message)) {}
    std::optional<T> value_;
    std::string error_;
};

}  // namespace zr::gfx
