// The shared UI settings: quality colours, the money format in both scripts,
// the font setters, the red text, shared skin getters and the button row of
// the function-open rules.
#include "game/view/ui/UiConfig.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/system/QvConfig.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/UiUtil.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

// Qualities outside the range give 0, the same value as black, so a caller can't tell the two
// apart.
TEST(UiConfigTest, QualityColoursAndNothingOutsideOneToSix) {
    const std::vector<std::pair<int, uint32_t>> cases = {{0, 0},        {1, 0xFFFFFF}, {2, 0x1EFF00},
                                                         {3, 0x0070DD}, {4, 0xA335EE}, {5, 0xFF8204},
                                                         {6, 0xFA0EE5}, {7, 0},        {-1, 0}};
    for (auto [quality, colour] : cases) EXPECT_EQ(UiConfig::qualityToColor(quality), colour) << quality;
}

TEST(UiConfigTest, MoneyIsShortenedAboveSixDigitsInTheChosenScript) {
    struct Case {
        int64_t amount;
        int script;
        std::string text;
    };
    // Shortening starts at 1000000 and cuts off the remainder without rounding: 1234000 / 10000
    // gives 123, and 99999999 still counts in ten-thousands as 9999. From 100000000 the larger
    // unit is used, so 250000000 gives 2. Negative amounts are never shortened.
    const std::vector<Case> cases = {
        {999999, 1, "999999"},     {1000000, 1, "100万"}, {1234000, 1, "123万"}, {99999999, 1, "9999万"},
        {100000000, 1, "1亿"},     {250000000, 1, "2亿"}, {1000000, 2, "100萬"}, {100000000, 2, "1億"},
        {-5000000, 1, "-5000000"}, {0, 1, "0"},
    };
    for (const Case& c : cases) {
        QvConfig::fonts = c.script;
        EXPECT_EQ(UiConfig::setMoney(c.amount), c.text) << c.amount;
    }
    // The script is a global setting, so it is put back for the tests that follow.
    QvConfig::fonts = QvConfig::SIMPLIFIED;
}

TEST(UiConfigTest, TheFontGoesOnTheTextAndKeepsItsOtherAttributes) {
    rt::TextField field;
    rt::TextFormat skinFormat;
    // Size and colour are set to values that would show at once if setting the font replaced the
    // whole format.
    skinFormat.size = 30;
    skinFormat.color = 0x123456;
    field.setDefaultTextFormat(skinFormat);
    field.setText("侠客");
    UiConfig::setTextFont(field);
    rt::TextFormat shown = field.getTextFormat();
    EXPECT_EQ(shown.font, std::string(UiConfig::FONT));
    EXPECT_EQ(shown.bold, true);
    EXPECT_EQ(shown.size, 30);
    EXPECT_EQ(shown.color, 0x123456u);
    // The default format is left alone, so text set later takes it only
    // through setDefaultTextFont.
    EXPECT_NE(field.defaultTextFormat().font, std::string(UiConfig::FONT));
    UiConfig::setDefaultTextFont(field);
    EXPECT_EQ(field.defaultTextFormat().font, std::string(UiConfig::FONT));
    EXPECT_EQ(field.defaultTextFormat().bold, true);
    EXPECT_EQ(field.defaultTextFormat().size, 30);
}

TEST(UiConfigTest, RedTextIsWrappedAndOtherTextStaysAsGiven) {
    rt::TextField field;
    // With the flag set the text is wrapped in red markup, which text() does not return.
    UiConfig::setColor(field, "不足", true);
    EXPECT_EQ(field.text(), "不足");
    EXPECT_EQ(field.getTextFormat().color, 0xFF0000u);
    // Without the flag the string still goes in as HTML, so markup it brings along keeps its own
    // colour.
    UiConfig::setColor(field, "<FONT COLOR=\"#1EFF00\">足够</FONT>", false);
    EXPECT_EQ(field.text(), "足够");
    EXPECT_EQ(field.getTextFormat().color, 0x1EFF00u);
}

TEST(UiConfigTest, InitTakesTheAssetFolderIntoThePictureFolders) {
    UiConfig::init();
    EXPECT_EQ(UiConfig::FIGHT_ICON_URL, "asset/roleImage/fightSwf/");
    EXPECT_EQ(UiConfig::SELECT_BOSS_ICON_URL, "asset/roleImage/selectBossSwf/");
}

// Loads a small skin set holding only some of the shared classes, so that getters for the others
// can be seen to return null.
class PublicAssetTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto loaded = rt::ClassRegistry::instance().loadText(R"(<skins>
  <sprite class="asset.ui.rightNowBtn"><shape name="bg"><rect width="60" height="30" fill="#336699"/></shape></sprite>
  <sprite class="asset.ui.diaoPaiGuang"><shape name="glow"><rect width="60" height="30" fill="#FFFF00"/></shape></sprite>
  <sprite class="asset.ui.active.IconSelected90x90"><shape name="bg"><rect width="90" height="90" fill="#FFFF00"/></shape></sprite>
  <clip class="asset.ui.active.fightMc.AddBloodMc"><frame stop="true"/><frame/><frame/></clip>
</skins>)",
                                                             "/nowhere", "public.skn");
        ASSERT_TRUE(loaded) << loaded.error();
    }
    // The registry is a singleton, and classes left in it would make missing skins appear to exist
    // in later tests.
    void TearDown() override { rt::ClassRegistry::instance().clear(); }
};

TEST_F(PublicAssetTest, GettersMakeANewInstanceEachTimeAndNullWhenNotLoaded) {
    auto first = PublicAsset::rightNowBtn();
    auto second = PublicAsset::rightNowBtn();
    ASSERT_TRUE(first && second);
    // Each call has to build its own object, because a display object can have only one parent at
    // a time.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->name(), "rightNowBtn");
    // The width and height become part of the class name: 90 and 90 find IconSelected90x90, while
    // 80 and 80 name a class that isn't loaded.
    EXPECT_TRUE(PublicAsset::getIconSelected(90, 90));
    EXPECT_FALSE(PublicAsset::getIconSelected(80, 80));
    EXPECT_TRUE(PublicAsset::getDigit());
    // The three frames are those of AddBloodMc, the only clip in the loaded set.
    EXPECT_EQ(PublicAsset::getDigit()->totalFrames(), 3);
    EXPECT_FALSE(PublicAsset::txtMc());
}

TEST_F(PublicAssetTest, TheHelpLightLetsTouchesThrough) {
    auto light = std::dynamic_pointer_cast<rt::Sprite>(PublicAsset::getHelpLight());
    ASSERT_TRUE(light);
    EXPECT_FALSE(light->mouseEnabled());
    // Both flags are needed: with mouseEnabled alone switched off, the glow shape inside could
    // still take the touch.
    EXPECT_FALSE(light->mouseChildren());
}

// Gives a skin four buttons, each 100 wide, and a table that ties a function id to a button name
// and its slot in the row. No function is open until a test says so.
class UiUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        FunOpenData::data.clear();
        skin = std::make_shared<rt::Sprite>();
        for (const char* name : {"styleBtn", "byBtn", "magicBtn", "setBtn"}) {
            auto btn = std::make_shared<rt::Shape>();
            btn->graphics().beginFill(0xFFFFFF);
            btn->graphics().drawRect(0, 0, 100, 40);
            btn->setName(name);
            skin->addChild(btn);
        }
    }
    void TearDown() override { FunOpenData::data.clear(); }
    // Only for a button that is on the skin now, since a removed one gives a null child.
    double xOf(const char* name) { return skin->getChildByName(name)->x(); }

    const UiUtil::ButtonList tabs = {
        {10501, {"styleBtn", 0}}, {10502, {"byBtn", 1}}, {10503, {"magicBtn", 2}}, {10504, {"setBtn", 3}}};
    std::shared_ptr<rt::Sprite> skin;
};

TEST_F(UiUtilTest, OpenButtonsCloseUpFromTheLeftAndComeBackWhenOpened) {
    // An id without an entry counts as closed, so 10502 and 10504 lose their buttons.
    FunOpenData::data = {{10501, true}, {10503, true}};
    UiUtil::funOpenUpdateForHide(20, 15, tabs, skin);
    // Closed buttons are taken off the skin, not just made invisible, so looking them up by name
    // finds nothing.
    EXPECT_EQ(skin->numChildren(), 2);
    EXPECT_FALSE(skin->getChildByName("byBtn"));
    EXPECT_FALSE(skin->getChildByName("setBtn"));
    EXPECT_EQ(xOf("styleBtn"), 20);
    // The row starts at 20 with gaps of 15, and closed slots take no room: 20 + 100 + 15 = 135.
    EXPECT_EQ(xOf("magicBtn"), 135);

    // Opening slot 1 puts its button back between them.
    FunOpenData::data[10502] = true;
    // The skin no longer holds byBtn, so the earlier call must have kept it for the time its
    // function opens. The third button moves on to 135 + 100 + 15 = 250.
    UiUtil::funOpenUpdateForHide(20, 15, tabs, skin);
    EXPECT_EQ(skin->numChildren(), 3);
    EXPECT_EQ(xOf("styleBtn"), 20);
    EXPECT_EQ(xOf("byBtn"), 135);
    EXPECT_EQ(xOf("magicBtn"), 250);
    EXPECT_FALSE(skin->getChildByName("setBtn"));
}

TEST_F(UiUtilTest, ATakenButtonDoesNotOutliveItsSkin) {
    UiUtil::funOpenUpdateForHide(0, 15, tabs, skin);
    EXPECT_EQ(skin->numChildren(), 0);
    // A weak pointer watches the first skin without keeping it alive. The next line drops the
    // test's own strong reference.
    std::weak_ptr<rt::Sprite> gone = skin;
    skin = std::make_shared<rt::Sprite>();
    UiUtil::funOpenUpdateForHide(0, 15, tabs, skin);
    // Buttons kept from the old skin must not hold that skin in memory.
    EXPECT_TRUE(gone.expired());
    FunOpenData::data[10501] = true;
    UiUtil::funOpenUpdateForHide(0, 15, tabs, skin);
    // Kept buttons belong to the skin they were taken from: opening 10501 must not put the old
    // skin's styleBtn on this one, which never had any.
    EXPECT_EQ(skin->numChildren(), 0);
}

}  // namespace
