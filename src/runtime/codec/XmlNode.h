#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pugi {
class xml_document;
struct xml_node_struct;
}  // namespace pugi

namespace rt {

// A handle to one element of a parsed XML document (configuration files,
// atlases, animation and event descriptions). The handle shares ownership of
// its document, so nodes stay usable after the XmlDocument they came from is
// gone.
//
// Queries never fail: a missing child is an empty handle (valid() false), and
// every query on an empty handle answers empty text, 0 or no nodes, so a
// lookup chain needs no checks until its end:
//
//     double x = doc.root().child("frame").attrNumber("x");  // 0 when absent
class XmlNode {
public:
    XmlNode() = default;
    XmlNode(std::shared_ptr<const pugi::xml_document> document, pugi::xml_node_struct* node)
        : document_(std::move(document)), node_(node) {}

    bool valid() const { return node_ != nullptr; }
    std::string name() const;

    bool hasAttr(std::string_view name) const;
    // The attribute's text; empty when absent.
    std::string attr(std::string_view name) const;
    // The attribute read as the runtime's ToNumber reads text; 0 when absent
    // or not a number.
    double attrNumber(std::string_view name) const;
    // Every attribute as (name, text), in document order.
    std::vector<std::pair<std::string, std::string>> attributes() const;

    // The first child element with that name; an empty handle when none.
    XmlNode child(std::string_view name) const;
    std::vector<XmlNode> children(std::string_view name) const;
    // Every child element, in document order.
    std::vector<XmlNode> children() const;
    // The element's own text and CDATA children joined; child elements' text
    // is not included.
    std::string text() const;
    // Where the element's name starts in the parsed text, in bytes; -1 for an
    // empty handle. Readers turn it into a line for their error messages.
    long offset() const;

private:
    std::shared_ptr<const pugi::xml_document> document_;
    pugi::xml_node_struct* node_ = nullptr;
};

}  // namespace rt
