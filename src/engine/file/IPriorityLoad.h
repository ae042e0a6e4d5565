#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/value/ByteArray.h"

// A source of packaged files that LoadManager asks before any fetch: an asset
// archive opened once and read in place. Answers come at once, so a hit is
// dispatched inside the caller's load.
class IPriorityLoad {
public:
    virtual ~IPriorityLoad() = default;

    // Opens the source at a file location; false when it is missing or
    // unusable, in which case the instance is dropped.
    virtual bool init(const std::filesystem::path& location) = 0;
    // The bytes of the member at a relative path, or null when the source does
    // not hold it or cannot read it.
    virtual std::shared_ptr<rt::ByteArray> load(std::string_view path) = 0;
    // The location given to init; LoadManager registers one source per location.
    virtual std::string getUrl() const = 0;
};
