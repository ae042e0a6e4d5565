#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "runtime/value/Result.h"
#include "runtime/value/Value.h"

namespace langpack {

// Builds the tip-text file "language.amf" from its readable source: a JSON
// object whose member names are the decimal keys ("7", "10000") and whose
// members are the texts. The file is the same object in AMF3, compressed as
// one raw DEFLATE stream with nothing before it.
//
// The output depends only on the source (members keep the source's order, the
// compression level is fixed), so the committed file can be checked against a
// fresh build of its source.
class LanguagePack {
public:
    // The file's bytes, or why the source is not a valid tip-text table.
    static rt::Result<std::vector<uint8_t>> build(std::string_view jsonSource);
    // The table a file holds, for checking a built file; fails on anything
    // that is not a compressed AMF3 object of texts.
    static rt::Result<rt::Value> read(const std::vector<uint8_t>& file);

private:
    static constexpr int LEVEL = 9;
    static bool isKey(std::string_view name);
    static rt::Result<bool> check(const rt::Value& table);
};

}  // namespace langpack
