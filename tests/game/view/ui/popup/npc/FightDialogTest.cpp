/*
 * Follows two dialogs from the attack tap to what comes after the fight. A tap closes the wild
 * dialog and puts up the busy indicator; the answer, sent here as an event by reply(), takes it
 * down, and when that answer is 0 the next FIGHT_OVER decides whether the advice frame appears.
 * The dummy's dialog waits for FIGHT_START and ends in the appraisal frame. No server answers, so
 * the tests dispatch these events or let the loop run past the time-outs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../../taskEvent/TaskEventFixture.h"
#include "engine/manager/UiLoader.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/UiClasses.h"
#include "engine/ui/message/Message.h"
#include "game/LanguageConfig.h"
#include "game/data/building/BuildingData.h"
#include "game/data/fight/FightData.h"
#include "game/data/map/MapWildNpcInfo.h"
#include "game/data/player/PlayerData.h"
#include "game/server/pack/WildPack.h"
#include "game/view/fight/FightMain.h"
#include "game/view/game/manager/WildNpcManager.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/dead/DeadFrame.h"
#include "game/view/ui/popup/npc/WildDialogFrame.h"
#include "game/view/ui/popup/npc/WoodAppraiseFrame.h"
#include "game/view/ui/popup/npc/WoodDialogFrame.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

// The dialogs that start fights: the wild monster's and the training dummy's.
namespace {

class FightDialogTest : public taskeventtest::TaskEventFixture {
protected:
    void SetUp() override {
        TaskEventFixture::SetUp();
        for (const char* skin : {"login.skn", "npcDialog.skn"})
            std::filesystem::copy_file(std::filesystem::path(TOVAN_SOURCE_DIR "/assets/ui") / skin,
                                       dir.path() / "install" / "ui" / skin,
                                       std::filesystem::copy_options::overwrite_existing);
        UiClasses::registerAll(rt::ClassRegistry::instance());
        stage = std::make_shared<rt::Stage>(960, 640);
        StageManager::stage = stage;
        Touch::init(stage);
        initViews();
        enterWorld();
        stage->addChild(ViewManager::ALL_LAYER);
        // The wild dialog takes its name, level and score from currentInfo, so it is set before a
        // test opens it. It is static, and TearDown resets it together with the dummy's data.
        auto monster = std::make_shared<MapWildNpcInfo>();
        monster->x = 300;
        monster->y = 400;
        monster->name = "山贼";
        monster->lv = 35;
        monster->score = 1200;
        WildNpcManager::currentInfo = monster;
    }
    void TearDown() override {
        PopupLayer::hideAll();
        WildNpcManager::currentInfo.reset();
        BuildingData::woodData = rt::Value();
        TaskEventFixture::TearDown();
    }
    // A cast that fails gives null, which the tests assert on before they touch the skin; the skin
    // itself is there once the loader has finished.
    template <typename D>
    std::shared_ptr<D> open() {
        auto dialog = std::dynamic_pointer_cast<D>(PopupLayer::show(FrameClass::of<D>()));
        EXPECT_TRUE(loop().runUntil([] { return !UiLoader::isLoading(); }));
        frames(1);  // the loading's busy backdrop leaves a frame after its hide
        return dialog;
    }
    void tapPart(const std::shared_ptr<rt::DisplayObject>& part) {
        const auto box = part->getBounds(stage.get());
        tapOn(*stage, box.x + box.width / 2, box.y + box.height / 2);
    }
    // Raises the event that belongs to this pack type. The payload's first entry is the result: 0
    // for a fight that starts, 2 in the refused case.
    static void reply(int type, const rt::Value& payload) {
        EventManager::dispatchEvent(WildPack::eventOf(type), payload);
    }
    std::shared_ptr<rt::Stage> stage;
};

// Three rounds with one dialog object. A refusal starts no follow-up, an accepted fight ending in
// 1 gives no advice, and one ending in 3 opens DeadFrame.
TEST_F(FightDialogTest, AWildAttackShowsTheRefusalOrFollowsTheFightToItsEnd) {
    auto dialog = open<WildDialogFrame>();
    ASSERT_TRUE(dialog && dialog->skin);
    EXPECT_EQ(dialog->skin->getChild<rt::TextField>("lvTxt")->htmlText().find("35") != std::string::npos,
              true);
    EXPECT_EQ(dialog->skin->getChild<rt::TextField>("scoreTxt")->text(), "实力 1200");
    EXPECT_EQ(dialog->skin->getChild<rt::TextField>("nameTxt")->text(), "山贼");
    tapPart(dialog->skin->getChildByName("attBtn"));
    EXPECT_FALSE(dialog->skin->parent());
    EXPECT_TRUE(SmallLoading::isShow());
    reply(WildPack::ATT, rt::Value::array({2}));  // not now
    EXPECT_FALSE(SmallLoading::isShow());
    EventManager::dispatchEvent(FightData::FIGHT_OVER, 2);
    const auto& advice = FrameClass::of<DeadFrame>();
    PlayerData::setTeamNumMax(5);                 // a team to join: there is advice to give
    EXPECT_FALSE(PopupLayer::isShowing(advice));  // no fight was on

    // show() is enough from here on: the skin is loaded, and dialog still points to the frame that
    // comes back, so its button can be tapped again.
    PopupLayer::show(FrameClass::of<WildDialogFrame>());
    tapPart(dialog->skin->getChildByName("attBtn"));
    reply(WildPack::ATT, rt::Value::array({0}));
    EventManager::dispatchEvent(FightData::FIGHT_OVER, 1);
    EXPECT_FALSE(PopupLayer::isShowing(advice));  // won: no advice

    PopupLayer::show(FrameClass::of<WildDialogFrame>());
    tapPart(dialog->skin->getChildByName("attBtn"));
    reply(WildPack::ATT, rt::Value::array({0}));
    EventManager::dispatchEvent(FightData::FIGHT_OVER, 3);
    EXPECT_TRUE(PopupLayer::isShowing(advice));
}

TEST_F(FightDialogTest, AnAttackTheServerNeverAnswersTakesTheBusyIndicatorDownWithItsMessage) {
    auto dialog = open<WildDialogFrame>();
    ASSERT_TRUE(dialog && dialog->skin);
    tapPart(dialog->skin->getChildByName("attBtn"));
    EXPECT_TRUE(SmallLoading::isShow());
    // Checks both sides of the limit: 100 before it the indicator still stands, and 200 later, 100
    // past it, it is gone.
    loop().advance(BusyReply::TIME_OUT - 100);
    EXPECT_TRUE(SmallLoading::isShow());
    loop().advance(200);
    EXPECT_FALSE(SmallLoading::isShow());
    const auto& toasts = Message::stageList();
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back()->textField()->text(), LanguageConfig::getMsg(SmallLoading::NO_ANSWER));

    // A late answer starts nothing: no fight is followed to its end.
    reply(WildPack::ATT, rt::Value::array({0}));
    // With a team to join there would be advice to give, so its absence shows that the late answer
    // was ignored.
    PlayerData::setTeamNumMax(5);
    EventManager::dispatchEvent(FightData::FIGHT_OVER, 3);
    EXPECT_FALSE(PopupLayer::isShowing(FrameClass::of<DeadFrame>()));
}

// A dummy fight whose start never comes takes its busy backdrop away after
// the time-out; one that comes ends with the appraisal of its damage.
TEST_F(FightDialogTest, TheDummyFightEndsWithItsAppraisalAndARefusalFreesTheScreen) {
    // The dialog shows the second entry as its description; the data has to be there before the
    // frame opens.
    BuildingData::woodData = rt::Value::array({7, "木人桩", "木人"});
    auto dialog = open<WoodDialogFrame>();
    ASSERT_TRUE(dialog && dialog->skin);
    EXPECT_EQ(dialog->skin->getChild<rt::TextField>("descTxt")->text(), "木人桩");
    tapPart(dialog->skin->getChildByName("attBtn"));
    EXPECT_TRUE(SmallLoading::isShow());
    // No FIGHT_START is sent in this round. The time-out has to end the waiting as well, so the
    // FIGHT_OVER that follows opens no appraisal.
    loop().advance(WoodDialogFrame::FIGHT_START_TIME_OUT_MS + 100);
    EXPECT_FALSE(SmallLoading::isShow());
    EventManager::dispatchEvent(FightData::FIGHT_OVER, 2);
    EXPECT_FALSE(PopupLayer::isShowing(FrameClass::of<WoodAppraiseFrame>()));

    PopupLayer::show(FrameClass::of<WoodDialogFrame>());
    tapPart(dialog->skin->getChildByName("attBtn"));
    EventManager::dispatchEvent(FightData::FIGHT_START, true);
    EXPECT_FALSE(SmallLoading::isShow());
    // The appraisal shows the first entry as the total and the second as the average per round, so
    // both are set before the fight ends.
    FightMain::harmArray = {1234, 246};
    EventManager::dispatchEvent(FightData::FIGHT_OVER, 2);
    auto appraisal =
        std::dynamic_pointer_cast<WoodAppraiseFrame>(PopupLayer::show(FrameClass::of<WoodAppraiseFrame>()));
    ASSERT_TRUE(loop().runUntil([] { return !UiLoader::isLoading(); }));
    ASSERT_TRUE(appraisal && appraisal->skin);
    EXPECT_EQ(appraisal->skin->getChild<rt::TextField>("allTxt")->text(), "总体造成伤害:1234");
    EXPECT_EQ(appraisal->skin->getChild<rt::TextField>("roundTxt")->text(), "回合平均伤害:246");
}

}  // namespace
