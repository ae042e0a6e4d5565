/*
 * Hands out the document element as a node that shares the tree.
 */
#include "runtime/codec/XmlDocument.h"

#include <pugixml.hpp>

namespace rt {

XmlNode XmlDocument::root() const {
    if (!document_) return {};
    return XmlNode(document_, document_->document_element().internal_object());
}

}  // namespace rt
