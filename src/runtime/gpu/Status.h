#pragma once

#include <string>
#include <utility>

namespace rt::gpu {

// The outcome of a GPU call that returns nothing else: fine, or refused with
// the reason. A refused call changed nothing, so a caller that only wants to
// carry on (the frame loop) may ignore it; loaders report the reason.
class Status {
public:
    Status() = default;
    static Status failure(std::string error) { return Status(std::move(error)); }

    bool ok() const { return error_.empty(); }
    explicit operator bool() const { return ok(); }
    const std::string& error() const { return error_; }

private:
    explicit Status(std::string error) : error_(error.empty() ? "failed" : std::move(error)) {}
    std::string error_;
};

}  // namespace rt::gpu
