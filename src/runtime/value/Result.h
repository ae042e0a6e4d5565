#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace rt {

// Why a runtime call failed, for the caller to decide on. The text beside it
// is for the log and the reader; a caller never compares it.
enum class ErrorKind : uint8_t {
    // Not classified by the call that failed.
    Failed,
    // The input is not of its format: a bad marker, a corrupt stream, text
    // that does not parse.
    Malformed,
    // The input ends before its format says it does.
    Truncated,
    // The input would take more than the cap the caller set (bytes, parts,
    // depth).
    OverCap,
    // The file system, a device or the store refused or failed.
    Io,
};

std::string_view errorKindName(ErrorKind kind);

// What a runtime call that can fail returns: a value, or the kind of failure
// and its reason. Decoders of outside input return one instead of throwing,
// so a malformed file or frame is an ordinary branch for the caller.
template <typename T>
class Result {
public:
    static Result success(T value) { return Result(std::move(value), {}, ErrorKind::Failed, true); }
    static Result failure(ErrorKind kind, std::string error) { return Result(kind, std::move(error)); }
    static Result failure(std::string error) { return Result(ErrorKind::Failed, std::move(error)); }
    // Passes on another call's failure, its kind kept.
    template <typename U>
    static Result failure(const Result<U>& failed) {
        return Result(failed.kind(), failed.error());
    }

    bool ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    const T& value() const& { return value_; }
    T& value() & { return value_; }
    T&& value() && { return std::move(value_); }
    const std::string& error() const { return error_; }
    // Meaningful only when the call failed.
    ErrorKind kind() const { return kind_; }

private:
    Result(ErrorKind kind, std::string error) : value_(), error_(std::move(error)), kind_(kind), ok_(false) {}
    Result(T value, std::string error, ErrorKind kind, bool ok)
        : value_(std::move(value)), error_(std::move(error)), kind_(kind), ok_(ok) {}
    T value_;
    std::string error_;
    ErrorKind kind_;
    bool ok_;
};

inline std::string_view errorKindName(ErrorKind kind) {
    switch (kind) {
        case ErrorKind::Malformed:
            return "malformed";
        case ErrorKind::Truncated:
            return "truncated";
        case ErrorKind::OverCap:
            return "over the cap";
        case ErrorKind::Io:
            return "io";
        case ErrorKind::Failed:
            break;
    }
    return "failed";
}

}  // namespace rt
