#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "runtime/codec/XmlDocument.h"
#include "runtime/value/Result.h"

namespace rt {

// XML parsing for the install's and the server's documents.
//
// Only the five predefined entities and numeric character references are
// expanded; a DOCTYPE is skipped and nothing it declares or names is used or
// fetched. Malformed text, or text without a root element, is an error that
// says what was wrong and at which byte offset.
class Xml {
public:
    static Result<XmlDocument> parse(std::string_view text);
    static Result<XmlDocument> parse(std::span<const uint8_t> bytes);
};

}  // namespace rt
