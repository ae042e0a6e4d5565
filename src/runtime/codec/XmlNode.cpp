/*
 * Answers each query by wrapping the raw node pointer in a pugixml handle for the length of the
 * call and copying names and text out into strings. Nodes returned for child elements carry the
 * same document pointer, which keeps the tree behind their raw pointer alive. An empty handle
 * mostly needs no branch, since pugixml reads a null node as one without name, attributes or
 * children.
 */
#include "runtime/codec/XmlNode.h"

#include <pugixml.hpp>

#include <cmath>

#include "runtime/value/Conversions.h"

namespace rt {

namespace {

// Should an element carry the same name twice, the first one is found.
pugi::xml_attribute findAttribute(pugi::xml_node node, std::string_view name) {
    for (pugi::xml_attribute a : node.attributes()) {
        if (name == a.name()) return a;
    }
    return {};
}

}  // namespace

std::string XmlNode::name() const {
    return pugi::xml_node(node_).name();
}

bool XmlNode::hasAttr(std::string_view name) const {
    return static_cast<bool>(findAttribute(pugi::xml_node(node_), name));
}

std::string XmlNode::attr(std::string_view name) const {
    return findAttribute(pugi::xml_node(node_), name).value();
}

double XmlNode::attrNumber(std::string_view name) const {
    pugi::xml_attribute a = findAttribute(pugi::xml_node(node_), name);
    if (!a) return 0;
    double d = stringToNumber(a.value());
    // Only NaN turns into 0; a negative or infinite result passes through.
    return std::isnan(d) ? 0 : d;
}

std::vector<std::pair<std::string, std::string>> XmlNode::attributes() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (pugi::xml_attribute a : pugi::xml_node(node_).attributes()) out.emplace_back(a.name(), a.value());
    return out;
}

XmlNode XmlNode::child(std::string_view name) const {
    for (pugi::xml_node c : pugi::xml_node(node_).children()) {
        if (c.type() == pugi::node_element && name == c.name())
            return XmlNode(document_, c.internal_object());
    }
    return {};
}

std::vector<XmlNode> XmlNode::children(std::string_view name) const {
    std::vector<XmlNode> out;
    for (pugi::xml_node c : pugi::xml_node(node_).children()) {
        if (c.type() == pugi::node_element && name == c.name())
            out.emplace_back(document_, c.internal_object());
    }
    return out;
}

std::vector<XmlNode> XmlNode::children() const {
    std::vector<XmlNode> out;
    for (pugi::xml_node c : pugi::xml_node(node_).children()) {
        if (c.type() == pugi::node_element) out.emplace_back(document_, c.internal_object());
    }
    return out;
}

// Looks at direct children only: with x before a child element and z after it, the result is xz.
std::string XmlNode::text() const {
    std::string out;
    for (pugi::xml_node c : pugi::xml_node(node_).children()) {
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) out += c.value();
    }
    return out;
}

long XmlNode::offset() const {
    return node_ ? static_cast<long>(pugi::xml_node(node_).offset_debug()) : -1;
}

}  // namespace rt
