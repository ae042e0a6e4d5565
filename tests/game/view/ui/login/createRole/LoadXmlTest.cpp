// The preview's style reader: effects grouped by frame, repeats within a
// frame dropped, and files that are not what they should be read safely.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/view/ui/login/RoleSkinFixture.h"
#include "game/view/ui/login/createRole/LoadXml.h"

namespace {

// The reader takes raw bytes, so the string is viewed in place; the length comes from size(), and
// an empty text arrives as an empty span.
std::optional<StyleXml> parse(const std::string& text) {
    return LoadXml::parseStyle(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

// A frame without effects gives an empty list instead of the exception at() would throw, and the
// ids keep the order in which the style holds them.
std::vector<int> ids(const StyleXml& style, int frame) {
    std::vector<int> out;
    if (auto it = style.effectObj.find(frame); it != style.effectObj.end())
        for (const EffectXml& e : it->second) out.push_back(e.id);
    return out;
}

// Frame 12 is given 5, 5 and 7 and keeps {5, 7}. The AtkPoint and Unknown elements add no effect,
// so frame 3 holds 5 alone and not 9.
TEST(LoadXmlTest, ReadsTheRootAndGroupsEffectsByFrameDroppingRepeatsWithinAFrame) {
    auto style = parse(R"(<Style actionId="12" show="1" relativePos="240" moveSpeed="9">
        <Effect id="5" frame="12" startPoint="10" startPointX="-3" startPointY="4" endPoint="1" endPointX="7" endPointY="-8"/>
        <AtkPoint frame="12" target="1"/>
        <Effect id="5" frame="12"/>
        <Effect id="7" frame="12"/>
        <Effect id="5" frame="3"/>
        <Unknown id="9" frame="3"/>
    </Style>)");
    ASSERT_TRUE(style);
    EXPECT_EQ(style->actionId, 12);
    EXPECT_EQ(style->relativePos, 240);
    EXPECT_EQ(style->moveSpeed, 9);
    EXPECT_EQ(ids(*style, 12), (std::vector<int>{5, 7}));
    // Id 5 was already met in frame 12, so this also shows that a repeat is judged within its own
    // frame and not across the whole file.
    EXPECT_EQ(ids(*style, 3), (std::vector<int>{5})) << "the first effect of a frame always opens it";
    // Only the first of frame 12's two effects with id 5 carries points. Had the later one
    // replaced it, these values would not be found.
    const EffectXml& first = style->effectObj.at(12).front();
    EXPECT_EQ(std::vector<int>({first.startPoint, first.startPointX, first.startPointY, first.endPoint,
                                first.endPointX, first.endPointY}),
              (std::vector<int>{10, -3, 4, 1, 7, -8}));
}

TEST(LoadXmlTest, MissingOrWildAttributesReadAsZeroAndBrokenFilesAsNothing) {
    // 1e300 fits no int and "abc" is no number; the effect has no id at all.
    auto style = parse(R"(<Style actionId="1e300" relativePos="abc"><Effect frame="-2"/></Style>)");
    ASSERT_TRUE(style);
    EXPECT_EQ(style->actionId, 0);
    EXPECT_EQ(style->relativePos, 0);
    // An effect without an id is kept under id 0, and a negative frame number is a key like any
    // other.
    EXPECT_EQ(ids(*style, -2), (std::vector<int>{0}));
    // Text cut off in the middle of a tag and empty text give no style at all, while bad
    // attributes above still gave a usable one.
    EXPECT_FALSE(parse("<Style><Effect"));
    EXPECT_FALSE(parse(""));
}

TEST(LoadXmlTest, PathsAreBuiltFromNumbersAndMalePairsShareTheirGangsStyles) {
    EXPECT_EQ(LoadXml::styleUrl(7, 160002), "asset/role/7/style/160002.xml");
    // The closing 6 comes from neither argument: they supply only the 4 and the 10.
    EXPECT_EQ(LoadXml::actionUrl(4, 10), "asset/role/4/action_10_6.xml");
    EXPECT_EQ(LoadXml::effectUrl(901), "asset/effect/901/effect.xml");
    EXPECT_EQ(LoadXml::CHIVALROUS_STYLE_ID.at(1).keys, LoadXml::CHIVALROUS_STYLE_ID.at(7).keys);
    EXPECT_EQ(LoadXml::VALIANT_STYLE_ID.at(10).skillNameIcon, 3460100);
    EXPECT_EQ(LoadXml::styleTable(2).size(), 6u);
}

}  // namespace

namespace {

// Loads against an install that holds none of the files: every file counts
// as answered, so the callback comes, and the stores show what was asked.
class LoadXmlLoadTest : public roletest::RoleSkinTest {
protected:
    // The callback comes on a later frame, so frames are run until it does. The limit of 600 turns
    // a callback that never comes into a failure instead of an endless loop.
    void load(int camp) {
        bool done = false;
        LoadXml::startLoad([&] { done = true; }, camp);
        for (int i = 0; i < 600 && !done; ++i) frames(1);
        ASSERT_TRUE(done) << "camp " << camp;
        EXPECT_FALSE(LoadXml::isLoading());
    }
};

TEST_F(LoadXmlLoadTest, EachCampHasItsOwnStoresAndIconsLoadOnceForBoth) {
    load(1);
    EXPECT_EQ(LoadXml::storeOf(1).styleObj.size(), 6u);
    EXPECT_EQ(LoadXml::storeOf(1).styleObj.at(7).size(), 4u);
    // count() looks at the key alone: the file is missing here, yet its url is entered in the
    // store.
    EXPECT_EQ(LoadXml::storeOf(1).roleAssetObj.count(LoadXml::actionUrl(7, 14)), 1u);
    EXPECT_EQ(LoadXml::skillNameIconObj.size(), 3u) << "slots 1 and 7 share one icon";
    load(2);
    EXPECT_EQ(LoadXml::storeOf(2).styleObj.size(), 6u);
    EXPECT_EQ(LoadXml::storeOf(1).styleObj.size(), 6u) << "camp 1 stays while camp 2 loads";
    EXPECT_EQ(LoadXml::skillNameIconObj.size(), 6u);
    // Loading a camp a second time leaves six slots in its store.
    load(1);
    EXPECT_EQ(LoadXml::storeOf(1).styleObj.size(), 6u);
    // A style file that cannot be read plays as one without effects.
    ASSERT_TRUE(LoadXml::storeOf(1).styleObj.at(1).at(160002));
    EXPECT_TRUE(LoadXml::storeOf(1).styleObj.at(1).at(160002)->effectObj.empty());
    // Clearing takes no camp: the stores of both are emptied in one call.
    LoadXml::clearAll();
    EXPECT_TRUE(LoadXml::storeOf(1).styleObj.empty());
    EXPECT_TRUE(LoadXml::storeOf(2).roleAssetObj.empty());
    EXPECT_EQ(LoadXml::skillNameIconObj.size(), 6u) << "icons stay for the process";
}

}  // namespace
