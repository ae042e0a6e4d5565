#pragma once

#include <string>
#include <utility>

namespace rt {

// What a runtime call that can fail returns: a value, or the reason it failed.
// Decoders of outside input return one instead of throwing, so a malformed
// file or frame is an ordinary branch for the caller.
template <typename T>
class Result {
public:
    static Result success(T value) { return Result(std::move(value), {}, true); }
    static Result failure(std::string error) { return Result(std::move(error)); }

    bool ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    const T& value() const& { return value_; }
    T& value() & { return value_; }
    T&& value() && { return std::move(value_); }
    const std::string& error() const { return error_; }

private:
    explicit Result(std::string error) : value_(), error_(std::move(error)), ok_(false) {}
    Result(T value, std::string error, bool ok) : value_(std::move(value)), error_(std::move(error)), ok_(ok) {}
    T value_;
    std::string error_;
    bool ok_;
};

}  // namespace rt
