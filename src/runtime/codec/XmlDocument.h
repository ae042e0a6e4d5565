#pragma once

#include <memory>

#include "runtime/codec/XmlNode.h"

namespace rt {

// A parsed XML document, made by Xml::parse. Copies share one tree; the nodes
// taken from it share it too.
class XmlDocument {
public:
    XmlDocument() = default;
    explicit XmlDocument(std::shared_ptr<const pugi::xml_document> document)
        : document_(std::move(document)) {}

    // The document element; an empty handle for a default-made document.
    XmlNode root() const;

private:
    std::shared_ptr<const pugi::xml_document> document_;
};

}  // namespace rt
