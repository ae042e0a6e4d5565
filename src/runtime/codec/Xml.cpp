#include "runtime/codec/Xml.h"

#include <pugixml.hpp>

#include <memory>
#include <string>

namespace rt {

Result<XmlDocument> Xml::parse(std::string_view text) {
    auto document = std::make_shared<pugi::xml_document>();
    // The default options: CDATA, the standard escapes, end-of-line and
    // attribute whitespace normalisation; no DOCTYPE, comment or PI nodes.
    pugi::xml_parse_result result =
        document->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_auto);
    if (!result) {
        return Result<XmlDocument>::failure(
            ErrorKind::Malformed,
            std::string("XML: ") + result.description() + " at offset " + std::to_string(result.offset));
    }
    return Result<XmlDocument>::success(XmlDocument(std::move(document)));
}

Result<XmlDocument> Xml::parse(std::span<const uint8_t> bytes) {
    return parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace rt
