// The tooltip of a cooking stove, with the real skins: its countdown and
// bar, where it stands, its closing when the dish is done, and what the
// finish-now button asks before anything is sent.
#include "game/view/ui/active/hotel/HotelTips.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../../ServerClock.h"
#include "../../../ViewFixture.h"
#include "engine/ui/UiClasses.h"
#include "game/LanguageConfig.h"
#include "game/data/player/ItemData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/HotelFoodTable.h"
#include "game/data/table/HotelRoleTable.h"
#include "game/data/vo/HotelRoleVO.h"
#include "game/view/ui/active/hotel/DataInfo.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "game/view/ui/tips/TipsManager.h"
#include "runtime/text/TextField.h"

namespace {

constexpr int NOW_S = 1'767'225'600;
constexpr int DISH = 3, GUEST = 4;

class HotelTipsTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        for (const char* skin : {"login.skn", "hotel.skn"})
            rt::ClassRegistry::instance().load(std::string(TOVAN_SOURCE_DIR "/assets/ui/") + skin);
        UiClasses::registerAll(rt::ClassRegistry::instance());
        stage = worldStage();
        clock.at(0);
        auto dish = std::make_shared<HotelFoodTableVO>();
        dish->name = "<b>红烧肉</b>";
        dish->time = 100;
        dish->pay = 2000;
        HotelFoodTable::data[DISH] = dish;
        auto guest = std::make_shared<HotelRoleTableVO>();
        guest->name = "客";
        guest->payRate = 15000;
        HotelRoleTable::data[GUEST] = guest;
        seat = std::make_shared<HotelRoleVO>();
        seat->roleTableId = GUEST;
        seat->foodTableId = DISH;
        seat->time = NOW_S - 10;  // 90 s of the dish's 100 left
        tips = std::make_shared<HotelTips>();
        PlayerData::setRmb(0);
    }
    void TearDown() override {
        NormalWarn::hide();
        TipsManager::hide();
        tips.reset();
        HotelFoodTable::data.clear();
        HotelRoleTable::data.clear();
        ItemData::dataTableIdKey.clear();
        StageManager::stage.reset();
        ViewFixture::TearDown();
    }
    void show(double x = 100, double y = 400) {
        DataInfo info;
        info.setup(seat, 2, x, y);
        tips->show(info);
    }
    bool onShow() const { return tips->parent() && tips->numChildren() > 0; }
    void tapRightNow() {
        auto button = tips->getChildByName("rightNowBtn");
        ASSERT_TRUE(button);
        const auto box = button->getBounds(stage.get());
        tapOn(*stage, box.x + box.width / 2, box.y + box.height / 2);
    }
    std::string toast() const {
        const auto& toasts = Message::stageList();
        return toasts.empty() ? std::string() : toasts.back()->textField()->text();
    }
    static void holdFire(int n) {
        ItemData::dataTableIdKey.clear();
        if (n > 0) {
            auto stack = std::make_shared<ItemVO>();
            stack->tableId = HotelTips::ITEM_ID;
            stack->num = n;
            ItemData::dataTableIdKey[HotelTips::ITEM_ID] = {stack};
        }
    }

    viewtest::ServerClock clock{NOW_S};
    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<HotelRoleVO> seat;
    std::shared_ptr<HotelTips> tips;
};

TEST_F(HotelTipsTest, TheCountdownRunsOnTheClockAndTheTooltipClosesWhenTheDishIsDone) {
    show();
    ASSERT_TRUE(onShow());
    EXPECT_EQ(tips->timeTxt()->text(), "00:01:30");
    EXPECT_DOUBLE_EQ(tips->barValue(), 0.1);
    clock.tick(45);
    EXPECT_EQ(tips->timeTxt()->text(), "00:00:45");
    EXPECT_DOUBLE_EQ(tips->barValue(), 0.55);
    clock.tick(90);
    EXPECT_EQ(tips->timeTxt()->text(), "00:00:00");
    EXPECT_DOUBLE_EQ(tips->barValue(), 1);
    EXPECT_FALSE(onShow());
}

TEST_F(HotelTipsTest, ItStandsAboveTheStoveAndInsideTheStage) {
    show(100, 500);
    EXPECT_EQ(tips->x(), 100);
    const double y = tips->y();
    EXPECT_LT(y, 400);  // its bottom on the stove
    TipsManager::hide();
    show(StageManager::width - 100.0, 500);
    EXPECT_EQ(tips->x(), StageManager::width - HotelTips::WIDTH);
    EXPECT_EQ(tips->y(), y);
}

TEST_F(HotelTipsTest, FinishingNowAsksItsPriceOrTheRechargeAndADoneDishAsksNothing) {
    const std::string ask =
        LanguageConfig::getMsg(HotelTips::PAY_MSG) + "90" + LanguageConfig::getMsg(HotelTips::PAY_FIRE_MSG);
    // The dish's name as the player sees it: its tags as text.
    const std::string finished = "<b>红烧肉</b>" + LanguageConfig::getMsg(HotelTips::FINISHED_MSG);
    struct Case {
        const char* name;
        int left;      // whole seconds of the dish on the clock's last tick
        double since;  // seconds since that tick
        bool notPrompt;
        int fire, ingots;
        const char* says;  // "ask", "finished", "recharge" or "done"
    } cases[] = {
        // 91 s on the tick, a few frames less at the tap: 90 s left, 90 ingots.
        {"asks first", 91, 0, false, 0, 0, "ask"},
        {"a fire item is enough", 91, 0, true, 1, 0, "finished"},
        {"ingots are enough", 91, 0, true, 0, 90, "finished"},
        {"neither", 91, 0, true, 0, 89, "recharge"},
        // Done between two ticks: the tooltip still shows a second.
        {"already done", 1, 0.5, false, 1, 1000, "done"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HotelTips::isNotPrompt = c.notPrompt;
        holdFire(c.fire);
        PlayerData::setRmb(c.ingots);
        clock.at(c.since);
        seat->time = NOW_S - (100 - c.left);
        show();
        ASSERT_TRUE(onShow());
        tapRightNow();
        const std::string says = c.says;
        EXPECT_EQ(NormalWarn::isShowing(), says == "ask" || says == "recharge");
        if (says == "ask") {
            EXPECT_EQ(NormalWarn::text(), ask);
        } else if (says == "recharge") {
            EXPECT_NE(NormalWarn::text().find("，"), std::string::npos);
        } else if (says == "finished") {
            EXPECT_EQ(toast(), finished);
        } else {
            EXPECT_EQ(toast(), LanguageConfig::getMsg(HotelTips::DONE_ALREADY_MSG));
        }
        // Only a dish that is done keeps its tooltip.
        EXPECT_EQ(onShow(), says == "done");
        NormalWarn::hide();
        TipsManager::hide();
        SmallLoading::hideAll();  // the wait of a request sent
    }
}

}  // namespace
