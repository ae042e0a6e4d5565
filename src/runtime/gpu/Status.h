#pragma once

#include <memory>
#include <string>
#include <utility>

#include "runtime/value/Result.h"

namespace rt::gpu {

// The outcome of a GPU call that returns nothing else: fine, or refused with
// the kind of refusal and the reason. A refused call changed nothing, so a
// caller that only wants to carry on (the frame loop) may ignore it; loaders
// report the reason.
//
// A fine status is one null pointer: the draw pass makes several per quad,
// so success must cost no more than a word to build and to drop.
class Status {
public:
    Status() = default;
    static Status failure(ErrorKind kind, std::string error) { return Status(kind, std::move(error)); }
    static Status failure(std::string error) { return Status(ErrorKind::Failed, std::move(error)); }
    // Passes on a failed Result, its kind kept.
    template <typename T>
    static Status failure(const Result<T>& failed) {
        return Status(failed.kind(), failed.error());
    }

    bool ok() const { return !failure_; }
    explicit operator bool() const { return ok(); }
    const std::string& error() const {
        static const std::string none;
        return failure_ ? failure_->error : none;
    }
    // Meaningful only when the call failed.
    ErrorKind kind() const { return failure_ ? failure_->kind : ErrorKind::Failed; }

private:
    struct Failure {
        ErrorKind kind;
        std::string error;
    };
    Status(ErrorKind kind, std::string error)
        : failure_(
              std::make_shared<const Failure>(Failure{kind, error.empty() ? "failed" : std::move(error)})) {}
    std::shared_ptr<const Failure> failure_;
};

}  // namespace rt::gpu
