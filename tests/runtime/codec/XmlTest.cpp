/*
 * Parses short XML texts and checks what a node then reports: names, attributes as text or
 * numbers, children, joined text and parse errors. rootOf turns a text into its root node for the
 * tests that start from a good tree. The tests of lifetime, errors and byte input call Xml::parse
 * themselves, because they need the result object.
 */
#include "runtime/codec/Xml.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rt {
namespace {

// The document is a local and ends on return, so the caller's node has to keep the tree alive. The
// check is EXPECT because ASSERT can't be used in a function that returns a value.
XmlNode rootOf(std::string_view text) {
    auto doc = Xml::parse(text);
    EXPECT_TRUE(doc.ok()) << doc.error();
    return doc.value().root();
}

TEST(XmlTest, AttributesAsTextAndNumbers) {
    XmlNode root = rootOf(R"(<gameConfig versin="1.0.3" platformId="12" isFull="0" scale=" 1.5 "
        hex="0x1F" word="abc" empty="" language="中文"/>)");
    EXPECT_EQ(root.name(), "gameConfig");
    EXPECT_EQ(root.attr("versin"), "1.0.3");
    EXPECT_EQ(root.attr("language"), "中文");
    EXPECT_TRUE(root.hasAttr("empty"));
    EXPECT_FALSE(root.hasAttr("missing"));
    EXPECT_EQ(root.attr("missing"), "");

    // Spaces around a number are ignored and hex is read, so 0x1F gives 31. Text that is not a
    // number as a whole gives 0: "1.0.3" is 0, not 1.
    const std::pair<const char*, double> numbers[] = {
        {"platformId", 12}, {"isFull", 0}, {"scale", 1.5}, {"hex", 31},
        {"word", 0},        {"empty", 0},  {"missing", 0}, {"versin", 0},
    };
    for (const auto& [name, expected] : numbers) EXPECT_EQ(root.attrNumber(name), expected) << name;

    auto all = root.attributes();
    ASSERT_EQ(all.size(), 8u);
    EXPECT_EQ(all[0], (std::pair<std::string, std::string>("versin", "1.0.3")));
}

TEST(XmlTest, ChildrenByNameAndText) {
    XmlNode root = rootOf(R"(<atlas>
        <frame name="a" x="1"/>
        <!-- comments are not nodes -->
        <group/>
        <frame name="b" x="2">head<![CDATA[<raw>]]>tail<inner>not mine</inner></frame>
    </atlas>)");
    auto frames = root.children("frame");
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].attr("name"), "a");
    EXPECT_EQ(frames[1].attrNumber("x"), 2);
    // The node's own text and CDATA are joined in order, while the text of the nested inner
    // element is left to that element.
    EXPECT_EQ(frames[1].text(), "head<raw>tail");
    EXPECT_EQ(frames[1].child("inner").text(), "not mine");
    EXPECT_EQ(root.child("frame").attr("name"), "a");
    EXPECT_EQ(root.children().size(), 3u);
    EXPECT_EQ(root.children()[1].name(), "group");
    EXPECT_TRUE(root.children("none").empty());
}

TEST(XmlTest, EmptyHandlesAreSafeToQuery) {
    XmlNode root = rootOf("<a><b/></a>");
    for (XmlNode missing :
         {root.child("nope"), root.child("nope").child("deeper"), XmlNode(), XmlDocument().root()}) {
        EXPECT_FALSE(missing.valid());
        EXPECT_EQ(missing.name(), "");
        EXPECT_EQ(missing.attr("x"), "");
        EXPECT_EQ(missing.attrNumber("x"), 0);
        EXPECT_FALSE(missing.hasAttr("x"));
        EXPECT_TRUE(missing.attributes().empty());
        EXPECT_TRUE(missing.children().empty());
        EXPECT_TRUE(missing.children("b").empty());
        EXPECT_EQ(missing.text(), "");
    }
}

TEST(XmlTest, NodesOutliveTheirDocument) {
    XmlNode child;
    {
        auto doc = Xml::parse(std::string("<a><b v='7'>t</b></a>"));
        ASSERT_TRUE(doc.ok());
        child = doc.value().root().child("b");
    }
    EXPECT_EQ(child.attrNumber("v"), 7);
    EXPECT_EQ(child.text(), "t");
}

TEST(XmlTest, OnlyStandardEntitiesAreExpanded) {
    // Predefined entities and character references are replaced, so &#65; becomes A. The two
    // entities declared in the DOCTYPE stay in the text as written, and the external one is not
    // loaded.
    XmlNode root = rootOf(R"(<!DOCTYPE a [<!ENTITY e "expanded"><!ENTITY x SYSTEM "file:///etc/passwd">]>
        <a v="&lt;&amp;&#x4E2D;">&quot;&apos;&gt;&#65;&e;&x;</a>)");
    EXPECT_EQ(root.attr("v"), "<&中");
    EXPECT_EQ(root.text(), "\"'>A&e;&x;");
}

TEST(XmlTest, MalformedTextIsAnErrorWithItsOffset) {
    // Offsets are where the parser noticed the fault.
    const std::pair<const char*, size_t> cases[] = {
        {"", 0},         {"just text", 9},  {"<a>", 2},   {"<a></b>", 5},
        {"<a x=1/>", 5}, {"<a><b></a>", 8}, {"<a/><", 4},
    };
    // Offsets count from 0. In "<a></b>" the fault is noticed at 5, the b of the closing name, and
    // "just text" fails at 9, its length.
    for (const auto& [text, offset] : cases) {
        auto doc = Xml::parse(std::string_view(text));
        EXPECT_FALSE(doc.ok()) << text;
        EXPECT_NE(doc.error().find("at offset " + std::to_string(offset)), std::string::npos)
            << text << ": " << doc.error();
    }
}

TEST(XmlTest, ParsesBytesWithByteOrderMark) {
    std::vector<uint8_t> bytes = {0xEF, 0xBB, 0xBF, '<', 'r', ' ', 'n', '=', '"', '3', '"', '/', '>'};
    auto doc = Xml::parse(std::span<const uint8_t>(bytes));
    ASSERT_TRUE(doc.ok()) << doc.error();
    EXPECT_EQ(doc.value().root().attrNumber("n"), 3);
}

}  // namespace
}  // namespace rt
