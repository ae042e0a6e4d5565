/*
 * Turns the XML bytes into a GameConfig by reading the root element's attributes; the parser's
 * failure is passed on as it is.
 */
#include "boot/GameConfig.h"

#include "runtime/codec/Xml.h"
#include "runtime/value/Conversions.h"

rt::Result<GameConfig> GameConfig::parse(std::span<const uint8_t> xml) {
    auto doc = rt::Xml::parse(xml);
    if (!doc) return rt::Result<GameConfig>::failure(doc);
    rt::XmlNode root = doc.value().root();
    GameConfig c;
    c.language = rt::numberToInt32(root.attrNumber("language"));
    std::string logos = root.attr("logo");
    // The test is <=, so a comma at the end still yields an entry: "a,b," has size 4 and gives
    // "a", "b" and "". An empty attribute gives none.
    for (size_t begin = 0; !logos.empty() && begin <= logos.size();) {
        size_t comma = logos.find(',', begin);
        if (comma == std::string::npos) comma = logos.size();
        c.logo.push_back(logos.substr(begin, comma - begin));
        begin = comma + 1;
    }
    c.isFull = root.attr("isFull") == "true";
    c.versin = rt::numberToInt32(root.attrNumber("versin"));
    c.platformId = rt::numberToInt32(root.attrNumber("platformId"));
    c.bigUpdateUrl = root.attr("bigUpdateUrl");
    c.updateUrl = root.attr("updateUrl");
    return rt::Result<GameConfig>::success(std::move(c));
}
