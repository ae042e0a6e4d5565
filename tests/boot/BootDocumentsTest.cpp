// The start-up's two small documents: the install configuration and the
// incremental update document.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BootFixtures.h"
#include "boot/GameConfig.h"
#include "boot/UpdateDocument.h"

namespace {

using namespace bootfixtures;

// The element's name plays no part: "anything" is read just as "gameConfig" is below. The logo
// attribute is a comma-separated list, so "ui/a.png,ui/b.png" becomes two paths in the order
// written.
TEST(GameConfigTest, ReadsTheAttributesOfItsOneElement) {
    auto config = GameConfig::parse(
        bytes(R"(<anything language="2" logo="ui/a.png,ui/b.png" isFull="true" versin="12" platformId="2007")"
              R"( bigUpdateUrl="http://h/v.xml" updateUrl="http://h/u.xml"/>)"));
    ASSERT_TRUE(config);
    const GameConfig& c = config.value();
    EXPECT_EQ(c.language, 2);
    EXPECT_EQ(c.logo, (std::vector<std::string>{"ui/a.png", "ui/b.png"}));
    EXPECT_TRUE(c.isFull);
    EXPECT_EQ(c.versin, 12);
    EXPECT_EQ(c.platformId, 2007);
    EXPECT_EQ(c.bigUpdateUrl, "http://h/v.xml");
    EXPECT_EQ(c.updateUrl, "http://h/u.xml");

    // Missing or unreadable attributes do not fail the parse: no logo gives an empty list, and a
    // versin of "x" gives 0. Only XML that is itself broken, such as the unclosed tag below, is a
    // failure.
    auto sparse = GameConfig::parse(bytes(R"(<gameConfig isFull="TRUE" versin="x"/>)"));
    ASSERT_TRUE(sparse);
    EXPECT_TRUE(sparse.value().logo.empty());
    EXPECT_FALSE(sparse.value().isFull);  // only "true" is true
    EXPECT_EQ(sparse.value().versin, 0);
    EXPECT_FALSE(GameConfig::parse(bytes("<gameConfig")));
}

// Packs are not sorted by version: 4 stays ahead of 2 because the document lists it first. The
// module address comes from the element named "main" plus the platform id, so 2007 picks main2007
// and passes over main1000.
TEST(UpdateDocumentTest, ListsThePacksInDocumentOrderAndTheMainModuleOfThePlatform) {
    auto doc = UpdateDocument::parse(bytes(R"(<u><version max="5">)"
                                           R"(<update version="4" zipPath="http://h/4.zip" size="40"/>)"
                                           R"(<update version="2" zipPath="http://h/2.zip" size="20"/>)"
                                           R"(</version><main1000>http://h/other.so.z</main1000>)"
                                           R"(<main2007>http://h/main.so.z</main2007></u>)"),
                                     2007);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc.value().max, 5);
    ASSERT_EQ(doc.value().packs.size(), 2u);
    EXPECT_EQ(doc.value().packs[0].version, 4);
    EXPECT_EQ(doc.value().packs[0].zipPath, "http://h/4.zip");
    EXPECT_EQ(doc.value().packs[1].size, 20);
    EXPECT_EQ(doc.value().mainUrl, "http://h/main.so.z");

    // A version element without max or packs, and an empty module element, still parse. They give
    // 0 and an empty address.
    auto none = UpdateDocument::parse(bytes(R"(<u><version/><main2007></main2007></u>)"), 2007);
    ASSERT_TRUE(none);
    EXPECT_EQ(none.value().max, 0);
    EXPECT_TRUE(none.value().mainUrl.empty());
}

}  // namespace
