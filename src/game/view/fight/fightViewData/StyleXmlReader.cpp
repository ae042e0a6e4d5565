/*
 * Turns the XML bytes of a figure's files into plain data. readStyle copies the root's attributes
 * and sends each child by its name to readEffect or readAtkPoint, which add to the same StyleXml;
 * readTextureList gathers atlas keys. The helpers differ in strictness: number takes what
 * converts, fileId turns a bad id into 0, and decimal returns nothing so that the whole hit can be
 * dropped.
 */
#include "game/view/fight/fightViewData/StyleXmlReader.h"

#include <charconv>
#include <optional>

#include "game/view/ui/taskEvent/ScriptPath.h"
#include "runtime/codec/Xml.h"
#include "runtime/io/Log.h"
#include "runtime/value/Value.h"

namespace {

// The runtime's int() of an attribute: absent or not a number reads as 0.
int number(const rt::XmlNode& node, std::string_view name) {
    return rt::Value(node.attrNumber(name)).toInt();
}

// A file id: a whole number of 0 or more, else 0 (no file).
int fileId(const rt::XmlNode& node, std::string_view name) {
    const double value = node.attrNumber(name);
    const int id = rt::Value(value).toInt();
    // Converting back and comparing finds fractions: 3.5 cannot equal an int, and NaN equals
    // nothing, so both give 0.
    if (id < 0 || static_cast<double>(id) != value) {
        rt::log("fight", "a style file names the " + std::string(name) + " \"" + node.attr(name) +
                             "\", which is not a file id");
        return 0;
    }
    return id;
}

// The whole text must be the number: "12" gives 12 and "-3" gives -3, while "12a", "+5", " 7", an
// empty text or a value too large for int give nothing.
std::optional<int> decimal(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

void readEffect(const rt::XmlNode& node, StyleXml& style) {
    EffectXml effect;
    effect.id = fileId(node, "id");
    effect.frame = number(node, "frame");
    effect.startPoint = number(node, "startPoint");
    effect.startPointX = number(node, "startPointX");
    effect.startPointY = number(node, "startPointY");
    effect.endPoint = number(node, "endPoint");
    effect.endPointX = number(node, "endPointX");
    effect.endPointY = number(node, "endPointY");
    // An effect whose frame does not read as a number lands in the group of frame 0.
    style.effectObj[effect.frame].push_back(effect);
}

void readAtkPoint(const rt::XmlNode& node, StyleXml& style) {
    const auto frame = decimal(node.attr("frame"));
    const auto target = decimal(node.attr("target"));
    if (!frame || !target) {
        rt::log("fight", "a style file's hit has the frame \"" + node.attr("frame") + "\" and target \"" +
                             node.attr("target") + "\"; it is left out");
        return;
    }
    auto point = std::make_shared<AtkPointXml>();
    point->frame = *frame;
    point->fireId = fileId(node, "fireId");
    point->fireX = number(node, "fireX");
    point->fireY = number(node, "fireY");
    // The attribute is a percentage: 35 becomes 0.35.
    point->dmg = node.attrNumber("dmg") / 100;
    point->fly = number(node, "fly");
    point->byMoveX = number(node, "byMoveX");
    point->byMoveY = number(node, "byMoveY");
    // These two attributes are named dieX and dieY, unlike the fields they fill.
    point->dieMoveX = number(node, "dieX");
    point->dieMoveY = number(node, "dieY");
    // A later hit with the same frame and target replaces the earlier one.
    style.atkPointObj[*frame][*target] = point;
}

}  // namespace

std::shared_ptr<StyleXml> StyleXmlReader::readStyle(std::span<const uint8_t> bytes) {
    auto style = std::make_shared<StyleXml>();
    auto doc = rt::Xml::parse(bytes);
    // The result is never null: a failed parse returns the default fields, so a caller cannot tell
    // it from an empty style.
    if (!doc) return style;
    const rt::XmlNode root = doc.value().root();
    style->actionId = number(root, "actionId");
    style->show = number(root, "show");
    style->relativePos = number(root, "relativePos");
    style->moveSpeed = number(root, "moveSpeed");
    for (const rt::XmlNode& child : root.children()) {
        const std::string name = child.name();
        if (name == "Effect") {
            readEffect(child, *style);
        } else if (name == "AtkPoint") {
            readAtkPoint(child, *style);
        }
    }
    return style;
}

std::vector<std::string> StyleXmlReader::readTextureList(std::span<const uint8_t> bytes,
                                                         const std::string& root, const std::string& folder) {
    std::vector<std::string> keys;
    auto doc = rt::Xml::parse(bytes);
    if (!doc) return keys;
    for (const rt::XmlNode& child : doc.value().root().children()) {
        const std::string name = child.text();
        // The call of front below needs a text that is not empty.
        if (name.empty()) continue;
        // Joined to the folder, a leading slash would end up in the middle of the path and pass as
        // relative.
        if (name.front() == '/') {
            rt::log("fight", "a texture list names the absolute path \"" + name + "\"; it is refused");
            continue;
        }
        // Folded inside the root, so one atlas has one key; a path that
        // would climb out of it is refused.
        if (auto key = ScriptPath::resolve(root, folder + name)) keys.push_back(*key);
    }
    return keys;
}
