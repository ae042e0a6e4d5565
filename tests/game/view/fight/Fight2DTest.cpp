/*
 * Drives the dice panel with taps on a stage and with loop time, from opening a fight to paying
 * for a chosen face. The tests play the controller: they store a FightInfo before the panel is
 * shown, put a round's report into it before calling showPoint(), and call roundEnd() to give the
 * dice back. The panel answers with events, which the fixture and the tests count or collect. Open
 * functions, items and ingots are static data shared with the panel, so the fixture clears
 * functions and items before and after a test.
 */
#include "game/view/fight/Fight2D.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "../ViewFixture.h"
#include "engine/manager/TimeManager.h"
#include "engine/ui/UiClasses.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/fight/FightData.h"
#include "game/data/fight/WorldBossData.h"
#include "game/data/instance/InstanceData.h"
#include "game/data/player/ItemData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/view/fight/FightMain.h"
#include "game/view/fight/overlay/AnyDiceFrame.h"
#include "game/view/ui/fixed/FixedLayer.h"
#include "game/view/ui/fixed/marqueeFrame/MarqueeFrame.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

// The dice panel with its real skin on a stage, over a fight made by hand;
// the controller's calls (showPoint, roundEnd) are made as it makes them.
class Fight2DTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        const auto ui = dir.path() / "install" / Config::ASSET_UI_URL;
        std::filesystem::create_directories(ui);
        for (const char* skin : {"login.skn", "fight.skn", "boss.skn", "marquee.skn"})
            std::filesystem::copy_file(std::filesystem::path(TOVAN_SOURCE_DIR "/assets/ui") / skin, ui / skin,
                                       std::filesystem::copy_options::overwrite_existing);
        UiClasses::registerAll(rt::ClassRegistry::instance());
        stage = worldStage();
        loop().runUntil([] { return !UiLoader::isLoading(); });
        TimeManager::reset();
        TimeManager::add(rt::listener([] {}), 1e15);
        FunOpenData::data.clear();
        ItemData::dataTableIdKey.clear();
        InstanceData::nextFightIndex = 1;
        AnyDiceFrame::isNotPrompt = false;
        panel = UiLayer::instance->fight2D;
        ASSERT_TRUE(panel && panel->skin());
        stage->addChild(panel);
        // Counts the ATK events that carry false and leaves out those that carry true. A throw by
        // the dice button adds one after its face has been shown.
        EventManager::addEventListener(FightMain::ATK, rt::listener([this](const rt::Value& v) {
                                           if (!v.toBool()) ++rounds;
                                       }));
    }
    void TearDown() override {
        panel->hide();
        panel->isAuto = false;
        FunOpenData::data.clear();
        ItemData::dataTableIdKey.clear();
        ViewFixture::TearDown();
    }
    static rt::RunLoop& loop() { return rt::RunLoop::instance(); }
    static std::shared_ptr<FightRoleBaseVO> fighter(int seat, int uid, int hp, int strength = 0) {
        auto role = std::make_shared<FightRoleBaseVO>();
        role->team = "a";
        role->seat = seat;
        role->hp = hp;
        role->baseRoleVO->uid = uid;
        role->baseRoleVO->strength = strength;
        role->baseRoleVO->name = "r" + std::to_string(seat);
        return role;
    }
    void startFight(int type) {
        auto info = std::make_shared<FightInfo>();
        info->type = type;
        info->teamA[1] = fighter(1, PlayerData::uid(), 100);
        FightData::fightInfo = info;
        open();
    }
    // As the fight layer opens: the panel on the screen, then set up.
    void open() {
        stage->addChild(panel);
        panel->show();
    }
    // The round's report as the model stores it, then the controller's call.
    void report(int face) {
        // Reports are looked up by round number. In a new fight the round goes from 0 to 1 and
        // this becomes report(1); info->round is moved too, so a second call would store round 2.
        auto& info = FightData::fightInfo;
        auto vo = std::make_shared<RoundReportVO>();
        vo->round = info->round + 1;
        vo->randomA = face;
        info->round = vo->round;
        info->setReport(vo);
        panel->showPoint(false);
    }
    // The panel takes unused parts off the display list, so a part counts as shown when it has a
    // parent. A name without a part gives false.
    bool onPanel(std::string_view name) const {
        const auto& part = panel->part(name);
        return part && part->parent();
    }
    void tap(std::string_view name) {
        // The popup has a skin of its own, so a name the panel does not know, such as okBtn, is
        // looked up there. The panel's part wins when both have the name.
        std::shared_ptr<rt::DisplayObject> part = panel->part(name);
        if (!part && panel->anyDiceFrame()) part = panel->anyDiceFrame()->skin()->getChildByName(name);
        ASSERT_TRUE(part) << name;
        const auto box = part->getBounds(stage.get());
        tapOn(*stage, box.x + box.width / 2, box.y + box.height / 2);
    }
    int dotFace(std::string_view roll) {
        return panel->part(roll)->getChild<rt::MovieClip>("dotMc")->currentFrame();
    }

    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<Fight2D> panel;
    int rounds = 0;
};

TEST_F(Fight2DTest, TheFaceShowsOnceBothTheRollHasEndedAndTheReportIsIn) {
    // The reveal needs two things that can come in either order. With the report first, the end of
    // the roll shows the face; with the roll first, spinMc fills the gap until the report shows
    // it.
    for (bool reportFirst : {true, false}) {
        rounds = 0;
        startFight(FightData::NORMAL);
        ASSERT_TRUE(onPanel("diceBtn"));
        tap("diceBtn");
        EXPECT_TRUE(panel->isFight());
        EXPECT_FALSE(onPanel("diceBtn"));
        if (reportFirst) report(4);
        frames(20);  // the roll's twelve frames are over
        if (!reportFirst) {
            EXPECT_TRUE(onPanel("spinMc"));
            EXPECT_FALSE(onPanel("rollMc"));
            report(4);
        }
        EXPECT_FALSE(onPanel("spinMc")) << reportFirst;
        ASSERT_TRUE(onPanel("rollMc")) << reportFirst;
        EXPECT_EQ(dotFace("rollMc"), 4) << reportFirst;
        // Showing the face does not yet pass the round on: ATK follows after ROLL_MC_HIDE_TIME,
        // when rollMc is taken off as well.
        EXPECT_EQ(rounds, 0);
        loop().advance(Fight2D::ROLL_MC_HIDE_TIME);
        EXPECT_EQ(rounds, 1) << reportFirst;
        EXPECT_FALSE(onPanel("rollMc"));
        panel->roundEnd(*FightData::fightInfo->report(1));
        EXPECT_TRUE(onPanel("diceBtn"));
        // Round 1 is over, so the label stands on the round to be played next, frame 2.
        EXPECT_EQ(panel->part("roundMc")->currentFrame(), 2);
        panel->hide();
    }
}

TEST_F(Fight2DTest, WhatEachKindOfFightOffers) {
    // Opened for all three kinds, so that the missing button of AUTO comes from the kind of fight
    // and not from a closed function.
    FunOpenData::data[Fight2D::ANY_DICE_FUN_ID] = true;
    struct Case {
        int type;
        bool dice, anyDice;
        int roundsAtOnce;
    };
    for (Case c : {Case{FightData::NORMAL, true, true, 0}, Case{FightData::AUTO, true, false, 0},
                   Case{FightData::ALL_AUTO, false, false, 1}}) {
        rounds = 0;
        startFight(c.type);
        EXPECT_EQ(onPanel("diceBtn"), c.dice) << c.type;
        EXPECT_EQ(onPanel("anyDiceBtn"), c.anyDice) << c.type;
        // ALL_AUTO offers no dice and sends its first ATK while opening, before the loop has
        // moved.
        EXPECT_EQ(rounds, c.roundsAtOnce) << c.type;
        panel->hide();
    }
    // Without any-dice items the button shows without a number.
    startFight(FightData::NORMAL);
    EXPECT_FALSE(panel->part("anyDiceBtn")->getChildByName("numMc")->visible());
}

TEST_F(Fight2DTest, TheChatStripMovesIntoThePanelOnlyWhileItsFunctionIsOpen) {
    const auto& marquee = MarqueeFrame::instance();
    ASSERT_TRUE(marquee && marquee->skin());
    const auto world = UiLayer::instance->fixedLayer;
    ASSERT_EQ(marquee->skin()->parent(), world.get());
    // Closed, the strip leaves the world's layer and does not join the panel.
    startFight(FightData::NORMAL);
    EXPECT_EQ(marquee->skin()->parent(), nullptr);
    panel->hide();
    // The strip's place is settled as the panel opens, so the panel is hidden first and opened
    // again after the function is switched on.
    FunOpenData::data[Fight2D::MARQUEE_FUN_ID] = true;
    startFight(FightData::NORMAL);
    EXPECT_EQ(marquee->skin()->parent(), panel.get());
    // Under the panel's own parts, so it never covers the dice.
    EXPECT_EQ(panel->getChildIndex(marquee->skin().get()), 0);
}

TEST_F(Fight2DTest, TheRealTimeCountdownThrowsAfterShowingThirtyToOne) {
    startFight(FightData::REAL_TIME);
    ASSERT_TRUE(onPanel("timeMc"));
    EXPECT_EQ(panel->part("timeMc")->currentFrame(), 30);
    // The frame is the number of seconds left: 30 at the start and 30 - 29 = 1 after 29000 ms. The
    // throw comes at 30000 ms, so the 1 is shown for a full second too.
    loop().advance(29000);
    EXPECT_EQ(panel->part("timeMc")->currentFrame(), 1);
    EXPECT_FALSE(panel->isFight());
    loop().advance(1000);
    EXPECT_TRUE(panel->isFight());
    EXPECT_FALSE(onPanel("timeMc"));
    EXPECT_TRUE(onPanel("waitingMc"));
}

TEST_F(Fight2DTest, ATapDuringTheDelayedAutoStartCancelsItAndOffersTheDice) {
    FunOpenData::data[Fight2D::AUTO_FUN_ID] = true;
    panel->isAuto = true;
    InstanceData::nextFightIndex = 3;
    startFight(FightData::NORMAL);
    EXPECT_FALSE(onPanel("diceBtn"));
    // Auto mode is on, but its throw is still held back by AUTO_DELAY and no dice are offered
    // meanwhile. The tap must therefore both stop the timer and put diceBtn on the panel.
    tap("autoBtn");
    EXPECT_FALSE(panel->isAuto);
    EXPECT_TRUE(onPanel("diceBtn"));
    loop().advance(Fight2D::AUTO_DELAY * 2);
    EXPECT_FALSE(panel->isFight());
    // Untouched, the delayed start turns auto mode on and throws.
    panel->hide();
    panel->isAuto = true;
    startFight(FightData::NORMAL);
    loop().advance(Fight2D::AUTO_DELAY);
    EXPECT_TRUE(panel->isAuto);
    EXPECT_TRUE(panel->isFight());
}

TEST_F(Fight2DTest, TheBossBoardEscapesNamesAndHidesTheTilesItDoesNotFill) {
    auto vo = std::make_shared<BossVO>();
    vo->type = 1;
    vo->fightRoleBaseVO = std::make_shared<FightRoleBaseVO>();
    auto summary = [](std::string name) {
        auto role = std::make_shared<BaseRoleVO>();
        role->name = std::move(name);
        return role;
    };
    // The first entry is the player's own and fills myValuetxt, not a tile, so with it alone the
    // three tiles stay hidden.
    vo->harmData.emplace_back(summary("me"), 5);
    WorldBossData::data[1] = vo;
    WorldBossData::currBossType = 1;
    startFight(FightData::BOSS);
    auto board = panel->bossRank();
    ASSERT_TRUE(board && board->parent());
    for (int i = 1; i <= 3; ++i)
        EXPECT_FALSE(board->getChildByName("tile_" + std::to_string(i))->visible()) << i;
    EXPECT_EQ(board->getChild<rt::TextField>("myValuetxt")->text(), "5");
    vo->harmData.emplace_back(summary("<b>bold</b>"), 90);
    EventManager::dispatchEvent(WorldBossData::BOSS_HARM_UPDATE, true);
    auto tile = board->getChild<rt::DisplayObjectContainer>("tile_1");
    EXPECT_TRUE(tile->visible());
    EXPECT_EQ(tile->getChild<rt::TextField>("nameTxt")->text(), "1.<b>bold</b>");
    // During a round the boost popup is refused.
    tap("diceBtn");
    // The throw has no report yet, so the round is still running when upBtn is tapped, and the
    // answer is a toast.
    tap("upBtn");
    EXPECT_EQ(Message::stageList().back()->textField()->text(),
              LanguageConfig::getMsg(Fight2D::ROUND_BUSY_MSG));
}

TEST_F(Fight2DTest, TheAnyDicePopupShowsFiveLivingRolesAndPaysAsItCan) {
    FunOpenData::data[Fight2D::ANY_DICE_FUN_ID] = true;
    auto info = std::make_shared<FightInfo>();
    info->type = FightData::NORMAL;
    // Six living roles and a fallen one: the player, players and partners.
    info->teamA[1] = fighter(1, -5, 100, 900);
    info->teamA[2] = fighter(2, 77, 100, 100);
    info->teamA[3] = fighter(3, PlayerData::uid(), 100, 1);
    info->teamA[4] = fighter(4, -6, 100, 950);
    info->teamA[5] = fighter(5, 78, 100, 300);
    info->teamA[6] = fighter(6, -7, 100, 10);
    info->teamA[7] = fighter(7, 79, 0, 9999);
    FightData::fightInfo = info;
    open();
    std::vector<int> seats;
    for (const auto& role : AnyDiceFrame::rowRoles()) seats.push_back(role->seat);
    // The player's seat 3 comes first in spite of strength 1. Then come the other roles with
    // positive uids by falling strength, 5 with 300 and 2 with 100, and after them those with
    // negative uids, 4 with 950 and 1 with 900. Seat 6 is the sixth living role and is cut off.
    // Seat 7 has no hp and is left out although its strength is the highest.
    EXPECT_EQ(seats, (std::vector<int>{3, 5, 2, 4, 1}));

    std::vector<int> thrown;
    EventManager::addEventListener(
        Fight2D::PLAY_ANY_DICE, rt::listener([&](const rt::Value& face) { thrown.push_back(face.toInt()); }));
    tap("anyDiceBtn");
    auto popup = panel->anyDiceFrame();
    ASSERT_TRUE(popup->isShowing());
    for (size_t i = 0; i < AnyDiceFrame::ROLE_NUM; ++i) EXPECT_TRUE(popup->role(i).skin()->visible()) << i;
    tap("diceMc3");
    EXPECT_EQ(popup->selectDiceId, 3);

    // With an any-dice item the throw goes at once and the ingots stay.
    auto item = std::make_shared<ItemVO>();
    item->tableId = ItemData::ANY_DICE_ID;
    item->num = 1;
    ItemData::dataTableIdKey[ItemData::ANY_DICE_ID] = {item};
    // Enough to pay with, so an unchanged 100 shows that the item was used in place of the ingots.
    PlayerData::setRmb(100);
    tap("okBtn");
    EXPECT_EQ(thrown, std::vector<int>{3});
    EXPECT_EQ(PlayerData::rmb(), 100);
    EXPECT_FALSE(popup->isShowing());

    // Without one, ingots are taken at once, before any reply.
    ItemData::dataTableIdKey.clear();
    // With the prompt switched off, okBtn pays without asking first, so one tap is enough to send
    // the throw.
    AnyDiceFrame::isNotPrompt = true;
    panel->hide();
    open();
    tap("anyDiceBtn");
    EXPECT_EQ(popup->selectDiceId, 3);  // kept from the last opening
    tap("okBtn");
    EXPECT_EQ(thrown, (std::vector<int>{3, 3}));
    EXPECT_EQ(PlayerData::rmb(), 100 - FightData::ANY_DICE_SPEND);
    // Short of ingots: a toast, nothing sent, the popup stays.
    panel->hide();
    open();
    // One ingot below the price is the closest amount that must be refused; thrown keeps its two
    // entries.
    PlayerData::setRmb(FightData::ANY_DICE_SPEND - 1);
    tap("anyDiceBtn");
    tap("okBtn");
    EXPECT_EQ(thrown.size(), 2u);
    EXPECT_TRUE(popup->isShowing());
    EXPECT_EQ(Message::stageList().back()->textField()->text(),
              LanguageConfig::getMsg(AnyDiceFrame::NO_RMB_MSG));
}

}  // namespace
