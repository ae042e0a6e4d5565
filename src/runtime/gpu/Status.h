#pragma once

#include <memory>
#include <string>
#include <utility>

namespace rt::gpu {

// The outcome of a GPU call that returns nothing else: fine, or refused with
// the reason. A refused call changed nothing, so a caller that only wants to
// carry on (the frame loop) may ignore it; loaders report the reason.
//
// A fine status is one null pointer: the draw pass makes several per quad,
// so success must cost no more than a word to build and to drop.
class Status {
public:
    Status() = default;
    static Status failure(std::string error) { return Status(std::move(error)); }

    bool ok() const { return !error_; }
    explicit operator bool() const { return ok(); }
    const std::string& error() const {
        static const std::string none;
        return error_ ? *error_ : none;
    }

private:
    explicit Status(std::string error)
        : error_(std::make_shared<const std::string>(error.empty() ? "failed" : std::move(error))) {}
    std::shared_ptr<const std::string> error_;
};

}  // namespace rt::gpu
