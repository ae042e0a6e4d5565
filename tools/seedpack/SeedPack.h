#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "runtime/value/Result.h"
#include "runtime/value/Value.h"

namespace seedpack {

// Builds the store's seed file "data.amf" from its readable source: a JSON
// object whose members are store keys with the values the first run puts
// under them. The file is that object as one AMF3 record, uncompressed, with
// nothing before or after it.
//
// The output depends only on the source (members keep the source's order),
// so the committed file can be checked against a fresh build of its source.
class SeedPack {
public:
    // The file's bytes, or why the source is not a seed.
    static rt::Result<std::vector<uint8_t>> build(std::string_view jsonSource);
    // The record a file holds, for checking a built file; fails on anything
    // that is not exactly one AMF3 record.
    static rt::Result<rt::Value> read(const std::vector<uint8_t>& file);

private:
    static rt::Result<bool> check(const rt::Value& record);
};

}  // namespace seedpack
