/*
 * Drives the popup of an own building through its real skin, while levels, gold, ingots, queues
 * and open functions are written straight into the static models. SetUp gives type 2 level 10 and
 * a single price row, open() loads and shows the popup, and most tests then tap a part by its skin
 * name through the page's clickTouch or send an event. Results are read from the skin's children,
 * the warning box and PopupLayer. As the models outlive a test, TearDown empties the tables, lists
 * and flags for the next one.
 */
#include "game/view/ui/popup/building/BuildingPopup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "../../../ViewFixture.h"
#include "engine/ui/TouchBtn.h"
#include "engine/ui/UiClasses.h"
#include "engine/ui/message/Message.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/DataIdTo.h"
#include "game/data/player/MyRegData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/QueueData.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/data/table/BuildingAttrTable.h"
#include "game/data/vo/BuildingQueueVO.h"
#include "game/view/ui/popup/building/BaseMyBuildingPopupPage.h"
#include "game/view/ui/popup/building/BuildingLevelUpFrame.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/display/MovieClip.h"

namespace {

// The own building popup with its real skin over the views of a world.
class BuildingPopupTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        // The skins have to be in the install folder before open() starts its load.
        // overwrite_existing keeps copy_file from throwing when a skin of that name is there
        // already.
        const auto ui = dir.path() / "install" / Config::ASSET_UI_URL;
        std::filesystem::create_directories(ui);
        for (const char* skin : {"login.skn", "buildingUp.skn"})
            std::filesystem::copy_file(std::filesystem::path(TOVAN_SOURCE_DIR "/assets/ui") / skin, ui / skin,
                                       std::filesystem::copy_options::overwrite_existing);
        UiClasses::registerAll(rt::ClassRegistry::instance());
        stage = worldStage();
        // Building type to level: type 1 stands at 20 and type 2 at 10, so type 2 has room to rise
        // until a test lifts it to the same 20.
        MyRegData::regVO->buildingLvList = {{1, 20}, {2, 10}};
        auto row = std::make_shared<BuildingAttrTableVO>();
        row->type = 2;
        row->lv = 11;
        row->prize = 500;
        row->time = 600;
        // The key is the type, then the level a step leads to: type 2 at level 10 is priced by row
        // 11. No other step has a row.
        BuildingAttrTable::data[2][11] = row;
        PlayerData::setLv(30);
        PlayerData::setGold(1000);
        BaseMyBuildingPopupPage::isNotPrompt = false;
    }
    void TearDown() override {
        // Popups and the warning are hidden while the stage and the models still exist; both are
        // dropped further down.
        PopupLayer::hideAll();
        NormalWarn::hide();
        BuildingAttrTable::data.clear();
        QueueData::buldingList.clear();
        FunOpenData::data.clear();
        BaseMyBuildingPopupPage::isNotPrompt = false;
        MyRegData::regVO = std::make_shared<RegVO>();
        StageManager::stage.reset();
        ViewFixture::TearDown();
    }
    // The loop runs until UiLoader is idle, then one frame more, before show() hands back the
    // popup. EXPECT_TRUE just records a failure, so a failed cast returns null and each caller
    // asserts the pointer before using it.
    std::shared_ptr<BuildingPopup> open(int type) {
        BaseBuildingPopup::open(type, true);
        rt::RunLoop::instance().runUntil([] { return !UiLoader::isLoading(); });
        frames(1);
        auto popup =
            std::dynamic_pointer_cast<BuildingPopup>(PopupLayer::show(FrameClass::of<BuildingPopup>()));
        EXPECT_TRUE(popup && popup->skin());
        return popup;
    }
    // Queue 0 busy for an hour: its finish costs 60 ingots.
    static void busyQueue() {
        // startTime is in whole seconds while getTime() counts milliseconds, hence the division.
        // Started now with needTime 3600, the queue has its full hour left.
        auto queue = std::make_shared<BuildingQueueVO>();
        queue->isCan = false;
        queue->isOpen = true;
        queue->needTime = 3600;
        queue->startTime = static_cast<uint32_t>(TimeUtils::getTime() / 1000);
        QueueData::buldingList = {queue};
    }
    static void freeQueue() {
        auto queue = std::make_shared<BuildingQueueVO>();
        queue->isCan = true;
        QueueData::buldingList = {queue};
    }
    // Hands the part to the page directly, with no pointer event or hit test. ASSERT_TRUE leaves
    // this helper alone, so after a missing part the calling test still runs on.
    static void tapPart(BuildingPopup& popup, std::string_view name) {
        auto part = popup.skin()->getChildByName(name);
        ASSERT_TRUE(part) << name;
        popup.page()->clickTouch(part.get());
    }

    std::shared_ptr<rt::Stage> stage;
};

TEST_F(BuildingPopupTest, ThePageShowsTheLevelAndTheNextStepsCost) {
    auto popup = open(2);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->skin()->currentFrame(), 2);
    auto name = popup->skin()->getChild<rt::TextField>("nameTxt");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text(),
              DataIdTo::buildingTypeToName(2).value_or("") + " 10" + LanguageConfig::getMsg(99999));
    auto up = popup->skin()->getChild<rt::DisplayObjectContainer>("upMc");
    ASSERT_TRUE(up);
    EXPECT_TRUE(up->visible());
    // 500 is the prize of row 11, the step after the level 10 shown in the name.
    EXPECT_EQ(up->getChild<rt::TextField>("moneyTxt")->text(), "500");
    // At the top step there is nothing to price.
    MyRegData::regVO->buildingLvList[2] = 99;
    // Writing into the level list sends no event, so the page is told to redraw by hand.
    popup->page()->update();
    EXPECT_FALSE(up->visible());
}

TEST_F(BuildingPopupTest, ABusyQueueIsPaidForFirstUnlessTheIngotsFallShort) {
    auto popup = open(2);
    ASSERT_TRUE(popup);
    // The queue turns busy after the popup is open, so the tap has to look at the queues as they
    // are now. 1000 ingots cover the 60, which leads to the pay question.
    busyQueue();
    PlayerData::setRmb(1000);
    tapPart(*popup, "upBtn");
    ASSERT_TRUE(NormalWarn::isShowing());
    EXPECT_NE(NormalWarn::text().find(LanguageConfig::getMsg(BaseMyBuildingPopupPage::PAY_HAMMER_MSG)),
              std::string::npos);
    // Without this the isShowing() check after the second tap would pass on the first question.
    NormalWarn::hide();

    // The box ticked earlier skips the question; no hammer and too few
    // ingots still bring the recharge question.
    BaseMyBuildingPopupPage::isNotPrompt = true;
    PlayerData::setRmb(0);
    tapPart(*popup, "upBtn");
    ASSERT_TRUE(NormalWarn::isShowing());
    EXPECT_NE(NormalWarn::text().find(LanguageConfig::getMsg(BaseMyBuildingPopupPage::RECHARGE_MSG)),
              std::string::npos);
}

TEST_F(BuildingPopupTest, AMainHallTooLowLeadsToTheLevelUpWindow) {
    // A free queue keeps the hammer question away, and level 20 for type 2 equals the 20 of type
    // 1, so the tap gets as far as the main hall check.
    freeQueue();
    MyRegData::regVO->buildingLvList[2] = 20;
    auto popup = open(2);
    ASSERT_TRUE(popup);
    tapPart(*popup, "upBtn");
    EXPECT_FALSE(PopupLayer::isShowing(FrameClass::of<BuildingPopup>()));
    EXPECT_TRUE(PopupLayer::isShowing(FrameClass::of<BuildingLevelUpFrame>()));
}

TEST_F(BuildingPopupTest, AGatedButtonOpensWithItsOwnFunctionOnly) {
    auto popup = open(1);
    ASSERT_TRUE(popup);
    auto levy = popup->skin()->getChild<TouchBtn>("levyBtn");
    ASSERT_TRUE(levy);
    EXPECT_TRUE(levy->disable());
    // Function 20201 opens first and its event goes out, yet the levy button stays disabled
    // because it waits for 21201. The data entry is written before each event so that a listener
    // looking it up finds the function open.
    FunOpenData::data[20201] = true;
    EventManager::dispatchEvent(FunOpenData::OPEN, 20201);
    EXPECT_TRUE(levy->disable());
    FunOpenData::data[21201] = true;
    EventManager::dispatchEvent(FunOpenData::OPEN, 21201);
    EXPECT_FALSE(levy->disable());
}

}  // namespace
