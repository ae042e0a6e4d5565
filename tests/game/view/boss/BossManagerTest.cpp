/*
 * Plays the world boss flow without a server, from asking for a fight to the end of the event. The
 * fixture fills one boss model, places the player on the boss map and sets the server clock; the
 * tests then dispatch the events a reply would cause and advance the run loop. BossManager and the
 * windows react through EventManager and the shared static models, so a model field is set before
 * the event that announces it. Those statics outlive a test, which is why TearDown() resets them.
 */
#include "game/view/boss/BossManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "../ViewFixture.h"
#include "engine/manager/TimeManager.h"
#include "engine/ui/UiClasses.h"
#include "engine/ui/message/TxtMessage.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/fight/FightData.h"
#include "game/data/fight/WorldBossData.h"
#include "game/data/map/MapData.h"
#include "game/data/player/PlayerData.h"
#include "game/server/pack/WorldBossPack.h"
#include "game/view/boss/ReviveFrame.h"
#include "game/view/boss/WorldBossFrame.h"
#include "runtime/text/TextField.h"

namespace {

// In seconds, like the times in the boss model. The server clock is set to this moment in
// milliseconds, so T0 + 10 means ten seconds after the fixture is ready.
constexpr int T0 = 1767225600;

// The world boss flow on the views of a world: the boss model filled by
// hand, the server's answers dispatched as the codec would.
class BossManagerTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        // Skins and UI classes have to be in place before worldStage(), and the loop then runs
        // until loading is done, because the tests look up parts inside skin().
        const auto ui = dir.path() / "install" / Config::ASSET_UI_URL;
        std::filesystem::create_directories(ui);
        for (const char* skin : {"login.skn", "boss.skn"})
            std::filesystem::copy_file(std::filesystem::path(TOVAN_SOURCE_DIR "/assets/ui") / skin, ui / skin,
                                       std::filesystem::copy_options::overwrite_existing);
        UiClasses::registerAll(rt::ClassRegistry::instance());
        stage = worldStage();
        loop().runUntil([] { return !UiLoader::isLoading(); });
        // Widened to double before the multiplication, since T0 * 1000 does not fit a 32-bit int.
        TimeUtils::setServerTime(static_cast<double>(T0) * 1000);
        // The one-second tick runs from its first use, which a login's models
        // make.
        TimeManager::reset();
        TimeManager::add(rt::listener([] {}), 1e15);
        WorldBossData::reset();
        BossManager::init();
        auto vo = std::make_shared<BossVO>();
        vo->type = 1;
        // The event began 100 seconds ago, its wait has 10 seconds to go and its end is an hour
        // away. A test therefore starts inside the wait unless it calls afterWait().
        vo->startTime = T0 - 100;
        vo->waitTime = T0 + 10;
        vo->endTime = T0 + 3600;
        vo->fightRoleBaseVO = std::make_shared<FightRoleBaseVO>();
        vo->fightRoleBaseVO->hp = vo->fightRoleBaseVO->maxHp = 1000;
        WorldBossData::data[1] = vo;
        WorldBossData::currBossType = 1;
        MapData::state = MapData::BOSS;
    }
    void TearDown() override {
        PopupLayer::hideAll();
        BossManager::reset();
        WorldBossData::reset();
        FightData::reset();
        MapData::state = -1;
        ViewFixture::TearDown();
    }
    static rt::RunLoop& loop() { return rt::RunLoop::instance(); }
    // The newest toast on screen; empty when none is.
    static std::string toast() {
        const auto& toasts = Message::stageList();
        return toasts.empty() ? std::string() : toasts.back()->textField()->text();
    }
    static std::string msg(int id) { return LanguageConfig::getMsg(id); }
    // Past the wait: fights are allowed.
    static void afterWait() { loop().advance(11000); }
    static void reply(int type, rt::Value v) { EventManager::dispatchEvent(WorldBossPack::eventOf(type), v); }
    std::shared_ptr<rt::Stage> stage;
};

TEST_F(BossManagerTest, AFightAskedForDuringTheWaitIsRefusedUntilTheWaitHasPassed) {
    loop().advance(10000);  // exactly at the end of the wait
    BossManager::clickBoss(19);
    EXPECT_EQ(toast(), msg(BossManager::WAITING_MSG));
    EXPECT_FALSE(BossManager::isFightWaiting());
    // At 10000 ms the clock equals waitTime and the fight is still refused, so the bound belongs
    // to the wait. One second later the same click is accepted.
    loop().advance(1000);
    BossManager::clickBoss(19);
    EXPECT_TRUE(BossManager::isFightWaiting());
    EXPECT_EQ(SmallLoading::count(), 1);
}

TEST_F(BossManagerTest, EveryEndOfAFightRequestButTheStartReleasesTheWaitAndSaysWhy) {
    struct Case {
        const char* name;
        std::function<void()> end;
        std::string told;
    };
    // The first element of the reply is its result: 0 accepts, 2 says the event is over and 3 that
    // the wait still runs. The other two ends come without a reply, and a lost connection expects
    // no toast.
    const Case cases[] = {
        {"refused as over", [] { reply(WorldBossPack::FIGHT, rt::Value::array({2})); },
         msg(BossManager::ENDED_MSG)},
        {"refused during the wait", [] { reply(WorldBossPack::FIGHT, rt::Value::array({3})); },
         msg(BossManager::WAITING_MSG)},
        {"no answer", [] { loop().advance(BossManager::FIGHT_TIME_OUT); }, msg(BossManager::NO_ANSWER_MSG)},
        // The link tells of a lost connection itself.
        {"connection lost", [] { EventManager::dispatchEvent(ServerManager::SOCKET_CLOSE, true); }, ""},
    };
    afterWait();
    for (const Case& c : cases) {
        loop().advance(10000);  // the last case's toast has gone
        BossManager::fight();
        // An accepting reply is followed by the fight start: the wait goes on.
        reply(WorldBossPack::FIGHT, rt::Value::array({0}));
        ASSERT_TRUE(BossManager::isFightWaiting()) << c.name;
        c.end();
        EXPECT_FALSE(BossManager::isFightWaiting()) << c.name;
        EXPECT_EQ(SmallLoading::count(), 0) << c.name;
        EXPECT_EQ(toast(), c.told) << c.name;
        // The one-shot listeners went with the wait: a later start is no
        // boss fight.
        FightData::fightInfo = std::make_shared<FightInfo>();
        EventManager::dispatchEvent(FightData::FIGHT_START, true);
        // A new FightInfo reads NORMAL here. A listener left from the ended request would have
        // turned it into BOSS, as a real start does in the next test.
        EXPECT_EQ(FightData::fightInfo->type, FightData::NORMAL) << c.name;
    }
}

TEST_F(BossManagerTest, AStartedFightIsABossFightAndOnlyAWonOneSkipsTheRevive) {
    afterWait();
    for (int result : {FightData::A_WIN, FightData::B_WIN, FightData::DRAW}) {
        // The window left by B_WIN would otherwise still be up for DRAW and make its check pass
        // without a new one.
        PopupLayer::hideAll();
        BossManager::fight();
        FightData::fightInfo = std::make_shared<FightInfo>();
        EventManager::dispatchEvent(FightData::FIGHT_START, true);
        EXPECT_EQ(FightData::fightInfo->type, FightData::BOSS);
        EXPECT_EQ(SmallLoading::count(), 0);
        EventManager::dispatchEvent(FightData::FIGHT_OVER, result);
        loop().runUntil([] { return !UiLoader::isLoading(); });
        EXPECT_EQ(PopupLayer::isShowing(FrameClass::of<ReviveFrame>()), result != FightData::A_WIN) << result;
    }
}

TEST_F(BossManagerTest, TheReviveWaitEndsWithAToastWhenNoReviveTimeComes) {
    // No revive time is in the model, so the window opens with the busy indicator and waits. The
    // timeout has to take down both.
    PopupLayer::show(FrameClass::of<ReviveFrame>());
    loop().runUntil([] { return !UiLoader::isLoading(); });
    EXPECT_EQ(SmallLoading::count(), 1);
    loop().advance(ReviveFrame::WAIT_TIME_OUT);
    EXPECT_EQ(toast(), msg(ReviveFrame::NO_ANSWER_MSG));
    EXPECT_EQ(SmallLoading::count(), 0);
    EXPECT_FALSE(PopupLayer::isShowing(FrameClass::of<ReviveFrame>()));
}

TEST_F(BossManagerTest, TheReviveCountdownUsesTheTimeThatArrivesAndClosesAfterIt) {
    PopupLayer::show(FrameClass::of<ReviveFrame>());
    loop().runUntil([] { return !UiLoader::isLoading(); });
    WorldBossData::reviveTime = T0 + 2;
    WorldBossData::isRecvReviveTime = true;
    EventManager::dispatchEvent(WorldBossData::BOSS_REVIVE_TIME_UPDATE, true);
    EXPECT_EQ(SmallLoading::count(), 0);
    EXPECT_TRUE(PopupLayer::isShowing(FrameClass::of<ReviveFrame>()));
    loop().advance(2000);  // 2, 1, then 0 in the last second
    EXPECT_TRUE(PopupLayer::isShowing(FrameClass::of<ReviveFrame>()));
    // reviveTime lies 2 seconds ahead, yet the window stays for the whole second that shows 0 and
    // closes after 3000 ms.
    loop().advance(1000);
    EXPECT_FALSE(PopupLayer::isShowing(FrameClass::of<ReviveFrame>()));
    EXPECT_FALSE(WorldBossData::isRecvReviveTime);
}

TEST_F(BossManagerTest, AFireReviveWithoutFiresLeftIsRefused) {
    WorldBossData::fireNum = 0;
    WorldBossData::reviveTime = T0 + 30;
    // With the time already received, the window opens on its countdown, and 30 seconds keep it up
    // while the button is tapped.
    WorldBossData::isRecvReviveTime = true;
    auto revive = std::dynamic_pointer_cast<ReviveFrame>(PopupLayer::show(FrameClass::of<ReviveFrame>()));
    loop().runUntil([] { return !UiLoader::isLoading(); });
    ASSERT_TRUE(revive && revive->skin());
    frames(1);
    // The bounds are taken in stage coordinates because the tap is made on the stage. A button at
    // x 100 with width 40 is hit at 120.
    const auto box = revive->skin()->getChildByName("fireBtn")->getBounds(stage.get());
    tapOn(*stage, box.x + box.width / 2, box.y + box.height / 2);
    EXPECT_EQ(toast(), msg(ReviveFrame::NO_FIRE_MSG));
}

TEST_F(BossManagerTest, TheRankingEscapesNamesAndHidesTheRowsItDoesNotFill) {
    auto summary = [](std::string name, int camp) {
        auto role = std::make_shared<BaseRoleVO>();
        role->name = std::move(name);
        role->camp = camp;
        return role;
    };
    auto& harm = WorldBossData::data[1]->harmData;
    // The first entry is the player's own: its 77 goes to myValuetxt and not into a row. The three
    // after it become rows 1 to 3 in their given order.
    harm.emplace_back(summary("me", 0), 77);
    harm.emplace_back(summary("<font color='#FF0000'>x</font>", 1), 500);
    harm.emplace_back(summary("b&c", 0), 300);
    harm.emplace_back(summary("d", 2), 100);
    afterWait();
    auto& frame = UiLayer::instance->boss;
    ASSERT_TRUE(frame->skin());
    frame->show();
    auto rank = frame->skin()->getChild<rt::DisplayObjectContainer>("rankListMc");
    ASSERT_TRUE(rank && rank->parent());
    auto row = [&](int i) { return rank->getChild<rt::DisplayObjectContainer>("tile_" + std::to_string(i)); };
    // The markup must come out as plain characters. If the name were read as HTML, the text would
    // be "1.x".
    EXPECT_EQ(row(1)->getChild<rt::TextField>("nameTxt")->text(), "1.<font color='#FF0000'>x</font>");
    EXPECT_EQ(row(2)->getChild<rt::TextField>("nameTxt")->text(), "2.b&c");
    EXPECT_EQ(row(1)->getChild<rt::TextField>("valueTxt")->text(), "500");
    for (int i = 1; i <= WorldBossFrame::RANK_ROWS; ++i) EXPECT_EQ(row(i)->visible(), i <= 3) << i;
    EXPECT_EQ(rank->getChild<rt::TextField>("myValuetxt")->text(), "77");
    EXPECT_FALSE(WorldBossData::isWaiting);
    frame->hide();
}

TEST_F(BossManagerTest, TheEndOfTheEventSendsThePlayerHomeWithTheNotice) {
    afterWait();
    BossManager::fight();
    EventManager::dispatchEvent(WorldBossData::BOSS_FIGHT_OVER, true);
    EXPECT_FALSE(BossManager::isFightWaiting());
    EXPECT_EQ(MapData::state, MapData::WORLD);
    EXPECT_TRUE(NormalWarn::isShowing());
    // Taken down so that the last check tells whether the second end raises a notice of its own.
    NormalWarn::hide();
    // The second end (hit points at 0, then the server's end) finds the
    // player home.
    EventManager::dispatchEvent(WorldBossData::BOSS_FIGHT_OVER, true);
    EXPECT_FALSE(NormalWarn::isShowing());
}

}  // namespace
