// The trait harvest tab in the world, as the demo account meets it: 1000
// silver, houses 1 and 2 open, the harvest cells holding one junk trait. A
// harvest at house 1 gives 坚韧 and opens house 3; 坚韧 is picked into the
// bag through its tooltip and the junk sold through its own. House 4 is
// opened for ingots after a question, house 2 refuses its harvest (the
// cells are full) and house 5 asks more ingots than are left; the quick
// buttons pick and sell everything at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/AutoTouchBtn.h"
#include "engine/ui/TouchBtn.h"
#include "engine/ui/message/Message.h"
#include "game/LanguageConfig.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/TraitData.h"
#include "game/view/ui/UiLayer.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/partnerFrame/PartnerMainFrame.h"
#include "game/view/ui/active/partnerFrame/traitFrame/PartnerTraitHarvestFrame.h"
#include "game/view/ui/fixed/FixedLayer.h"
#include "game/view/ui/fixed/mainBar/MainBar.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "game/view/ui/tips/TipsManager.h"
#include "game/view/ui/tips/TraitItemTips.h"
#include "road/LoginRoad.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

namespace {

constexpr int JUNK = 3;
constexpr int FIRM = 5;

class TraitHarvestRoadTest : public tovan::test::LoginRoad {
protected:
    void TearDown() override {
        PartnerTraitHarvestFrame::isNotPromptOfOpenHourse = false;
        LoginRoad::TearDown();
    }
    // Into the world, the partner window through the main bar's fan, then
    // its harvest tab.
    void openHarvest() {
        ASSERT_NO_FATAL_FAILURE(enterTheWorld());
        const auto& bar = UiLayer::instance->fixedLayer->mainBar;
        ASSERT_TRUE(bar);
        ASSERT_TRUE(road.tap("mainBar.btn"));
        ASSERT_TRUE(road.runUntil([&] { return bar->isOpen && !bar->isOpening; }, 3000));
        road.runFor(500);
        ASSERT_TRUE(road.tap("partnerBtn")) << logged();
        ASSERT_TRUE(
            road.runUntil([&] { return window() && window()->skin() && !SmallLoading::isShow(); }, 10000))
            << logged();
        road.runFor(500);
        ASSERT_TRUE(road.tap("traitHarvestBtn"));
        road.runFor(500);
        ASSERT_EQ(window()->iType(), PartnerMainFrame::TRAIT_HARVEST);
        ASSERT_TRUE(road.find("traitHarvestMc"));
    }
    static std::shared_ptr<PartnerMainFrame> window() {
        return std::dynamic_pointer_cast<PartnerMainFrame>(ActiveLayer::childFrame);
    }
    bool tapHere(const std::string& part) {
        const bool tapped = road.tap("traitHarvestMc." + part);
        road.runFor(500);
        return tapped;
    }
    bool settle() {
        const bool done = road.runUntil([] { return !SmallLoading::isShow(); }, 5000);
        road.runFor(500);
        return done;
    }
    // The toasts fade before a snapshot.
    void letToastsFade() { road.runFor(3000); }
    static std::string lastToast() {
        const auto& toasts = Message::stageList();
        return toasts.empty() ? std::string() : toasts.back()->textField()->text();
    }
    std::vector<std::string> heard(uint16_t type) { return heardTexts("1099/" + std::to_string(type)); }
    // The ids in the harvest cells, in order.
    static std::vector<int> harvested() {
        std::vector<int> ids;
        for (const rt::Value& record : TraitData::traitTempData) ids.push_back(record[0].toInt());
        return ids;
    }
    static std::shared_ptr<TraitItemTips> tips() {
        return std::dynamic_pointer_cast<TraitItemTips>(TipsManager::currentTips());
    }
    bool greyed(const std::string& part) {
        auto target = road.find("traitHarvestMc." + part);
        if (auto btn = std::dynamic_pointer_cast<TouchBtn>(target)) return btn->disable();
        if (auto house = std::dynamic_pointer_cast<AutoTouchBtn>(target)) return house->disable();
        return false;
    }
    std::string text(const std::string& path) {
        auto field = std::dynamic_pointer_cast<rt::TextField>(road.find("traitHarvestMc." + path));
        return field ? field->text() : "";
    }
};

TEST_F(TraitHarvestRoadTest, TabFourHarvestsPicksThroughTheTooltipAndSellsTheJunk) {
    ASSERT_NO_FATAL_FAILURE(openHarvest());
    EXPECT_EQ(harvested(), std::vector<int>{JUNK});
    EXPECT_FALSE(greyed("houseMc_0"));
    EXPECT_TRUE(greyed("houseMc_2"));
    EXPECT_EQ(text("money_2.goldTxt"), "150");
    EXPECT_TRUE(road.matches("trait-harvest"));

    // House 1's harvest opens house 3 as well: its label turns to its price.
    const int silver = PlayerData::gold();
    ASSERT_TRUE(tapHere("houseMc_0"));
    ASSERT_TRUE(settle());
    EXPECT_EQ(heard(2), std::vector<std::string>{"[1]"});
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(99991) + "坚韧");
    EXPECT_EQ(harvested(), (std::vector<int>{JUNK, FIRM}));
    EXPECT_EQ(PlayerData::gold(), silver - 500);
    EXPECT_FALSE(greyed("houseMc_2"));
    EXPECT_EQ(text("money_2.goldTxt"), "1500");

    ASSERT_TRUE(tapHere("trait_1"));
    ASSERT_TRUE(tips());
    EXPECT_EQ(tips()->traitId(), FIRM);
    letToastsFade();
    EXPECT_TRUE(road.matches("trait-harvest-tips"));
    ASSERT_TRUE(road.tap("pickUpBtn"));
    ASSERT_TRUE(settle());
    EXPECT_EQ(heard(3), std::vector<std::string>{"[5]"});
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(233));
    EXPECT_EQ(harvested(), std::vector<int>{JUNK});
    EXPECT_TRUE(TraitData::traitBagDataById.count(FIRM));

    // The junk's tooltip offers selling alone; a common trait goes unasked.
    ASSERT_TRUE(tapHere("trait_0"));
    ASSERT_TRUE(tips());
    EXPECT_FALSE(BaseTips::pickUpBtn->stage());
    ASSERT_TRUE(road.tap("sellBtn"));
    ASSERT_TRUE(settle());
    EXPECT_FALSE(NormalWarn::isShowing());
    EXPECT_EQ(heard(4), std::vector<std::string>{"[3,1]"});
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(235) + " " + LanguageConfig::getMsg(99991) + "10" +
                               LanguageConfig::getMsg(38));
    EXPECT_TRUE(harvested().empty());
    EXPECT_TRUE(greyed("quickPickUpMc") && greyed("quickSellMc"));

    // House 2 asks more silver than is left: refused before anything is sent.
    ASSERT_TRUE(tapHere("houseMc_1"));
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(99997));
    EXPECT_EQ(heard(2).size(), 1u);
    letToastsFade();
    EXPECT_TRUE(road.matches("trait-harvest-more"));

    ASSERT_TRUE(road.tap("closeBtn"));
    road.runFor(500);
    EXPECT_FALSE(window());
}

TEST_F(TraitHarvestRoadTest, AClosedHouseOpensForIngotsAfterAQuestionAndAFullHarvestIsRefused) {
    ASSERT_NO_FATAL_FAILURE(openHarvest());
    EXPECT_EQ(text("money_3.goldTxt"), "200");
    const int ingots = PlayerData::rmb();
    ASSERT_TRUE(tapHere("houseMc_3"));
    ASSERT_TRUE(road.runUntil([] { return NormalWarn::isShowing(); }, 1000));
    EXPECT_EQ(NormalWarn::text(), LanguageConfig::getMsg(428) + "200" + LanguageConfig::getMsg(932));
    EXPECT_TRUE(road.matches("trait-harvest-open"));
    ASSERT_TRUE(road.tap("notPromptBtn"));
    road.runFor(300);
    ASSERT_TRUE(road.tap("trueBtn"));
    ASSERT_TRUE(settle());
    EXPECT_EQ(heard(7), std::vector<std::string>{"[4]"});
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(227));
    EXPECT_EQ(PlayerData::rmb(), ingots - 200);
    EXPECT_FALSE(greyed("houseMc_3"));
    EXPECT_EQ(text("money_3.goldTxt"), "2000");

    // The cells are full, says the server: nothing changes, the silver stays paid.
    const int silver = PlayerData::gold();
    ASSERT_TRUE(tapHere("houseMc_1"));
    ASSERT_TRUE(settle());
    EXPECT_EQ(heard(2), std::vector<std::string>{"[2]"});
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(229));
    EXPECT_EQ(harvested(), std::vector<int>{JUNK});
    EXPECT_EQ(PlayerData::gold(), silver - 1000);

    // With the box ticked the next house goes unasked, and the ingots left
    // fall short of it: refused before anything is sent.
    ASSERT_LT(PlayerData::rmb(), 250);
    ASSERT_TRUE(tapHere("houseMc_4"));
    EXPECT_FALSE(NormalWarn::isShowing());
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(99995));
    EXPECT_EQ(heard(7), std::vector<std::string>{"[4]"});
    EXPECT_TRUE(greyed("houseMc_4"));
}

TEST_F(TraitHarvestRoadTest, QuickPickTakesTheHarvestAndQuickSellTheJunk) {
    ASSERT_NO_FATAL_FAILURE(openHarvest());
    // Only junk waits: nothing to pick, says the server.
    ASSERT_TRUE(tapHere("quickPickUpMc"));
    ASSERT_TRUE(settle());
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(239));

    ASSERT_TRUE(tapHere("houseMc_0"));
    ASSERT_TRUE(settle());
    ASSERT_TRUE(tapHere("quickPickUpMc"));
    ASSERT_TRUE(settle());
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(240));
    EXPECT_EQ(harvested(), std::vector<int>{JUNK});
    EXPECT_TRUE(TraitData::traitBagDataById.count(FIRM));
    EXPECT_TRUE(greyed("quickPickUpMc"));
    EXPECT_FALSE(greyed("quickSellMc"));

    ASSERT_TRUE(tapHere("quickSellMc"));
    ASSERT_TRUE(settle());
    EXPECT_EQ(heard(5).size(), 1u);
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(235) + " " + LanguageConfig::getMsg(99991) + "10" +
                               LanguageConfig::getMsg(38));
    EXPECT_TRUE(harvested().empty());
    letToastsFade();
    EXPECT_TRUE(road.matches("trait-harvest-empty"));
}

}  // namespace
