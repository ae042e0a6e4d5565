/*
 * Drives the inn window through addRole and checks which of three things follows: nothing, a
 * question in NormalWarn, or a request, seen by the SmallLoading indicator it raises. The outcome
 * depends on static state in HotelData, VipTable and PlayerData, which the fixture fills before
 * the window is built and the cases then vary. Because that state and the two popups are shared,
 * each case sets its own values and hides both popups before the next one runs.
 */
#include "game/view/ui/active/hotel/HotelFrame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "../../../ViewFixture.h"
#include "engine/ui/UiClasses.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/player/HotelData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/VipTable.h"
#include "game/data/table/tableVO/VipTableVO.h"
#include "game/data/vo/HotelRoleVO.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/display/Sprite.h"

namespace {

// The inn window with its real skin: what a guest call does before anything
// is sent.
class HotelFrameTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        // The login and hotel skins are copied into the test's own install directory before the
        // window is created, since its constructor starts from the skins found there.
        const auto ui = dir.path() / "install" / Config::ASSET_UI_URL;
        std::filesystem::create_directories(ui);
        for (const char* skin : {"login.skn", "hotel.skn"})
            std::filesystem::copy_file(std::filesystem::path(TOVAN_SOURCE_DIR "/assets/ui") / skin, ui / skin,
                                       std::filesystem::copy_options::overwrite_existing);
        UiClasses::registerAll(rt::ClassRegistry::instance());
        stage = worldStage();
        // Each seat gets a fresh role object, because seatGuests and the cases write through these
        // pointers; TearDown sets them back to null.
        for (auto& seat : HotelData::roleList) seat = std::make_shared<HotelRoleVO>();
        HotelData::recruitNum = 10;
        // With this value six guests fill the inn and three guests leave three seats empty, which
        // the cases below rely on.
        HotelData::openNum = 3;
        HotelFrame::isNotPromptAddRole = false;
        // Ten paid calls a day, none used yet.
        auto row = std::make_shared<VipTableVO>();
        row->goldBuy = 10;
        VipTable::data[0] = row;
        host = std::make_shared<rt::Sprite>();
        inn = std::make_shared<HotelFrame>(host);
        // Loading goes on in the run loop, so the loop turns until the loader is idle and one more
        // frame passes before the skin is asserted.
        rt::RunLoop::instance().runUntil([] { return !UiLoader::isLoading(); });
        frames(1);
        ASSERT_TRUE(inn->skin());
    }
    void TearDown() override {
        // The window is hidden and released while the stage still exists; the stage is dropped
        // only after it and the popups are gone.
        inn->hide();
        inn.reset();
        NormalWarn::hide();
        SmallLoading::hideAll();
        for (auto& seat : HotelData::roleList) seat.reset();
        VipTable::data.clear();
        HotelFrame::isNotPromptAddRole = false;
        StageManager::stage.reset();
        ViewFixture::TearDown();
    }
    // The free call's cool-down: running for an hour more, or over.
    static void coolDown(bool running) {
        // getTime is in milliseconds and callTime in seconds. The cool-down ends at callTime +
        // CALL_TIME, so the running case ends at now + 3600 and the other ended one second ago.
        const int now = static_cast<int>(TimeUtils::getTime() / 1000);
        HotelData::callTime = running ? now - HotelData::CALL_TIME + 3600 : now - HotelData::CALL_TIME - 1;
    }
    // Any non-zero roleTableId marks a seat as taken. Seats from n on keep what they had, so a
    // caller that reuses the list must clear it first, and n must not exceed the list's size.
    static void seatGuests(int n) {
        for (int i = 0; i < n; ++i) HotelData::roleList[i]->roleTableId = 1;
    }

    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<rt::Sprite> host;
    std::shared_ptr<HotelFrame> inn;
};

TEST_F(HotelFrameTest, AGuestCallAsksOnlyWhenItIsPaid) {
    struct Case {
        const char* name;
        int guests, recruit;
        bool running, isfree, notPrompt;
        int rmb;
        bool asks, sends;
        int askMsg;
    };
    // A call that is free, by its button or because the cool-down is over, is sent at once, the
    // first even with no paid calls left. With the box ticked a paid call is sent without a
    // question, but too little money still brings up message 430.
    const Case cases[] = {
        {"inn full", 6, 10, true, false, false, 1000, false, false, 0},
        {"no paid calls left", 0, 0, true, false, false, 1000, false, false, 0},
        {"free button without calls", 0, 0, true, true, false, 1000, false, true, 0},
        {"cool-down over", 0, 10, false, false, false, 1000, false, true, 0},
        {"paid call", 0, 10, true, false, false, 1000, true, false, HotelFrame::INVITE_MSG},
        {"paid, box ticked, short", 0, 10, true, false, true, 0, true, false, 430},
        {"paid, box ticked", 0, 10, true, false, true, 1000, false, true, 0},
    };
    for (const Case& c : cases) {
        for (auto& seat : HotelData::roleList) seat->roleTableId = 0;
        seatGuests(c.guests);
        HotelData::recruitNum = c.recruit;
        coolDown(c.running);
        HotelFrame::isNotPromptAddRole = c.notPrompt;
        PlayerData::setRmb(c.rmb);
        inn->addRole(c.isfree, c.isfree ? 1 : 2, 0);
        EXPECT_EQ(NormalWarn::isShowing(), c.asks) << c.name;
        // The text is searched only when a question is expected, so the askMsg of 0 in the other
        // rows is never looked up.
        if (c.asks)
            EXPECT_NE(NormalWarn::text().find(LanguageConfig::getMsg(c.askMsg)), std::string::npos) << c.name;
        // The loading indicator stands in for the request: it shows exactly in the cases that send
        // one.
        EXPECT_EQ(SmallLoading::isShow(), c.sends) << c.name;
        NormalWarn::hide();
        SmallLoading::hideAll();
    }
}

TEST_F(HotelFrameTest, TheEverySeatQuestionPricesTheCallsThatAreLeft) {
    // Three empty seats but two calls left, the cool-down running: the
    // question names the next two calls' price and the count 2.
    seatGuests(3);
    HotelData::recruitNum = 2;
    coolDown(true);
    inn->addRole(false, 2, 0);
    ASSERT_TRUE(NormalWarn::isShowing());
    const std::string expected =
        LanguageConfig::getMsg(HotelFrame::PAY_MSG) + std::to_string(HotelData::getAddRoleSpend(3)) +
        LanguageConfig::getMsg(HotelFrame::INVITE_MSG) + "2" + LanguageConfig::getMsg(HotelFrame::GUESTS_MSG);
    EXPECT_EQ(NormalWarn::text(), expected);
}

}  // namespace
