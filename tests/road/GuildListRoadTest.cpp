// The guild list's roads, for a role that has no guild: the main bar's
// guild button opens the own camp's guilds by strength, the level column
// sorts both ways, an application to a full guild is refused and one to the
// first guild marks it as applied; the founding panel refuses the prompt as
// a name and a name already taken, then founds the guild, which closes the
// window. With a founding price above the role's ingots the price question
// leads to the recharge question, whose OK opens the recharge window.
#include <gtest/gtest.h>

#include <string>

#include "engine/event/EventManager.h"
#include "engine/ui/message/Message.h"
#include "engine/ui/message/SkinMessage.h"
#include "game/LanguageConfig.h"
#include "game/data/player/LeagueData.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/data/vo/LeagueVO.h"
#include "game/view/league/applyLeague/LeagueCreateFrame.h"
#include "game/view/league/applyLeague/LeagueMainFrame.h"
#include "game/view/league/applyLeague/LeagueTile.h"
#include "game/view/ui/UiLayer.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/vip/VipFrame.h"
#include "game/view/ui/fixed/FixedLayer.h"
#include "game/view/ui/fixed/mainBar/MainBar.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "road/LoginRoad.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

constexpr int GUILD_FUN = 11000;

class GuildListRoadTest : public tovan::test::LoginRoad {
protected:
    // The server's price table with the founding price and level rows (the
    // demo role is at level 12).
    void priceRows(int spend, int level) {
        answerFirst(R"([{"id":1098,"type":1,"reply":[{"id":1098,"type":1,"parts":[{"u8":0},)"
                    R"({"hex":"00112233445566778899aabbccddeeff"},{"json":[[1,"元宝",0,10],[2,"",1,)" +
                    std::to_string(spend) + R"(],[29,"开启第二个插槽",1,600],[33,"",1,)" +
                    std::to_string(level) + "]]}]}]}]");
    }
    // The demo world's login, with a guild state of none in place of the
    // demo guild and an empty member list (both still count in the login's
    // first data).
    void enterWithoutGuild() {
        ASSERT_TRUE(road.sendPushesAfter(3, 6, R"([900041,"10001","",0])"));
        const std::string none = "[[0,0]]", noMembers = "[]";
        for (auto& rule : road.scenario().rules) {
            if (rule.id != 3 || rule.type != 6) continue;
            for (auto& f : rule.reply) {
                if (f.id == 1090 && f.type == 7) f.payload.assign(none.begin(), none.end());
                if (f.id == 1090 && f.type == 20) f.payload.assign(noMembers.begin(), noMembers.end());
            }
        }
        toStartBlock();
        startAndFetchTables();
        ASSERT_TRUE(toWorldLoading()) << logged();
        ASSERT_TRUE(road.runUntil(worldIsUp, 60000)) << logged();
        road.runFor(1000);
        ASSERT_FALSE(LeagueData::selfLeagueVO);
    }
    // The guild button of the main bar's fan, which the demo world opens.
    void openList() {
        const auto& bar = UiLayer::instance->fixedLayer->mainBar;
        ASSERT_TRUE(bar);
        ASSERT_TRUE(FunOpenData::isOpen(GUILD_FUN));
        if (!bar->isOpen) {
            ASSERT_TRUE(road.tap("mainBar.btn"));
            ASSERT_TRUE(road.runUntil([&] { return bar->isOpen && !bar->isOpening; }, 3000));
            road.runFor(600);  // the buttons' fan-out tweens
        }
        ASSERT_TRUE(road.tap("leagueBtn")) << logged();
        ASSERT_TRUE(road.runUntil(
            [&] { return frame() && frame()->skin() && frame()->currSelectVO() && !SmallLoading::isShow(); },
            10000))
            << logged();
        road.runFor(500);
    }
    static std::shared_ptr<LeagueMainFrame> frame() {
        return std::dynamic_pointer_cast<LeagueMainFrame>(ActiveLayer::childFrame);
    }
    std::string rowName(int row) {
        return text("leagueMc.listMc.tile_" + std::to_string(row) + ".leagueNameTxt");
    }
    int markOf(const std::string& column) {
        auto clip = std::dynamic_pointer_cast<rt::MovieClip>(road.find("leagueMc." + column + ".markMc"));
        return clip ? clip->currentFrame() : 0;
    }
    std::string toasts() {
        std::string all;
        for (const auto& toast : Message::stageList())
            if (toast && toast->textField()) all += toast->textField()->text() + "\n";
        return all;
    }
};

TEST_F(GuildListRoadTest, ARoleWithoutAGuildSortsAppliesAndFoundsOne) {
    priceRows(50, 10);
    ASSERT_NO_FATAL_FAILURE(enterWithoutGuild());
    EXPECT_EQ(LeagueData::CREATE_LV, 10);
    ASSERT_NO_FATAL_FAILURE(openList());

    // Strength, highest first; the first row selected.
    EXPECT_EQ(rowName(0), "演武堂");
    EXPECT_EQ(rowName(4), "逍遥派");
    EXPECT_EQ(markOf("strenBtn"), LeagueMainFrame::MARK_DOWN);
    EXPECT_EQ(markOf("lvBtn"), LeagueMainFrame::MARK_OFF);
    EXPECT_EQ(markOf("numBtn"), LeagueMainFrame::MARK_OFF);
    EXPECT_EQ(frame()->currSelectVO()->leagueId, 1);
    EXPECT_TRUE(road.matches("guild-list"));

    // Level: ascending first (ties by guild id), then descending.
    ASSERT_TRUE(road.tap("leagueMc.lvBtn"));
    road.runFor(200);
    EXPECT_EQ(rowName(0), "逍遥派");
    EXPECT_EQ(rowName(1), "青云阁");
    EXPECT_EQ(rowName(2), "铁剑门");
    EXPECT_EQ(markOf("lvBtn"), LeagueMainFrame::MARK_UP);
    EXPECT_EQ(markOf("strenBtn"), LeagueMainFrame::MARK_OFF);
    ASSERT_TRUE(road.tap("leagueMc.lvBtn"));
    road.runFor(200);
    EXPECT_EQ(rowName(0), "听雨轩");
    EXPECT_EQ(rowName(1), "演武堂");
    EXPECT_EQ(markOf("lvBtn"), LeagueMainFrame::MARK_DOWN);

    // The full guild refuses; the first guild takes the application.
    ASSERT_TRUE(road.tap("leagueMc.listMc.tile_0"));
    road.runFor(200);
    EXPECT_EQ(frame()->currSelectVO()->leagueId, 3);
    ASSERT_TRUE(road.tap("leagueMc.applyBtn"));
    ASSERT_TRUE(road.runUntil([&] { return toasted(LeagueMainFrame::FULL_MSG); }, 3000))
        << logged() << toasts();
    road.runFor(2500);  // the toast goes
    ASSERT_TRUE(road.tap("leagueMc.listMc.tile_1"));
    road.runFor(200);
    EXPECT_EQ(LeagueTile::selectId, 1);
    ASSERT_TRUE(road.tap("leagueMc.applyBtn"));
    ASSERT_TRUE(road.runUntil([&] { return toasted(LeagueMainFrame::APPLIED_MSG); }, 3000)) << logged();
    ASSERT_TRUE(road.runUntil([] { return LeagueData::memberState == 2; }, 3000));
    road.runFor(300);
    auto applied = road.find("leagueMc.listMc.tile_1.applyMc");
    ASSERT_TRUE(applied && applied->visible());
    EXPECT_EQ(std::dynamic_pointer_cast<rt::MovieClip>(applied)->currentFrame(), 1);
    EXPECT_FALSE(road.find("leagueMc.listMc.tile_0.applyMc"));
    EXPECT_TRUE(road.matches("guild-list-applied"));
    road.runFor(2500);  // the toasts go

    // Founding: the prompt is no name, a taken name is refused, then done.
    ASSERT_TRUE(road.tap("leagueMc.createBtn"));
    road.runFor(300);
    ASSERT_TRUE(frame()->createFrame() && frame()->createFrame()->isShowing());
    EXPECT_EQ(text("leagueCreateMc.nameTxt"), LanguageConfig::getMsg(LeagueCreateFrame::PROMPT_MSG));
    EXPECT_EQ(text("leagueCreateMc.spendTxt"), "50");
    EXPECT_EQ(text("leagueCreateMc.conditionTxt"),
              LeagueCreateFrame::levelText(LeagueCreateFrame::CONDITION_MSG));
    EXPECT_TRUE(road.matches("guild-create"));
    ASSERT_TRUE(road.tap("leagueCreateMc.okBtn"));
    road.runFor(200);
    EXPECT_TRUE(toasted(LeagueCreateFrame::NO_NAME_MSG));
    EXPECT_FALSE(heard("1090/1"));
    ASSERT_TRUE(road.type("leagueCreateMc.nameTxt", "演武堂"));
    ASSERT_TRUE(road.tap("leagueCreateMc.okBtn"));
    ASSERT_TRUE(road.runUntil([] { return NormalWarn::isShowing(); }, 2000));
    EXPECT_NE(NormalWarn::text().find("50"), std::string::npos);
    ASSERT_TRUE(road.tap("trueBtn"));
    ASSERT_TRUE(road.runUntil([&] { return toasted(LeagueCreateFrame::NAME_TAKEN_MSG); }, 3000)) << logged();
    EXPECT_TRUE(frame()->createFrame()->isShowing());
    road.runFor(2500);  // the toast goes
    retype("leagueCreateMc.nameTxt", "云中阁");
    ASSERT_TRUE(road.tap("leagueCreateMc.okBtn"));
    ASSERT_TRUE(road.runUntil([] { return NormalWarn::isShowing(); }, 2000));
    ASSERT_TRUE(road.tap("trueBtn"));
    ASSERT_TRUE(road.runUntil([&] { return toasted(LeagueCreateFrame::DONE_MSG); }, 3000)) << logged();
    ASSERT_TRUE(road.runUntil([] { return !ActiveLayer::childFrame; }, 3000));
    ASSERT_TRUE(road.runUntil([] { return LeagueData::selfLeagueVO != nullptr; }, 3000));
    EXPECT_EQ(LeagueData::selfLeagueVO->leagueName, "云中阁");
}

TEST_F(GuildListRoadTest, FoundingAboveTheIngotsAsksToRecharge) {
    priceRows(99999999, 10);
    ASSERT_NO_FATAL_FAILURE(enterWithoutGuild());
    ASSERT_NO_FATAL_FAILURE(openList());
    ASSERT_TRUE(road.tap("leagueMc.createBtn"));
    road.runFor(300);
    ASSERT_TRUE(road.type("leagueCreateMc.nameTxt", "云中阁"));
    ASSERT_TRUE(road.tap("leagueCreateMc.okBtn"));
    ASSERT_TRUE(road.runUntil([] { return NormalWarn::isShowing(); }, 2000));
    // Ticking the box skips the price question for the rest of the run.
    ASSERT_TRUE(road.tap("notPromptBtn"));
    ASSERT_TRUE(road.tap("trueBtn"));
    road.runFor(300);
    ASSERT_TRUE(NormalWarn::isShowing());
    EXPECT_NE(NormalWarn::text().find(LanguageConfig::getMsg(430)), std::string::npos);
    EXPECT_TRUE(LeagueCreateFrame::isNotPrompt);
    EXPECT_TRUE(road.matches("guild-create-recharge"));
    ASSERT_TRUE(road.tap("falseBtn"));
    road.runFor(300);
    EXPECT_FALSE(heard("1090/1"));
    // The second attempt goes straight to the recharge question.
    ASSERT_TRUE(road.tap("leagueCreateMc.okBtn"));
    road.runFor(300);
    ASSERT_TRUE(NormalWarn::isShowing());
    EXPECT_NE(NormalWarn::text().find(LanguageConfig::getMsg(430)), std::string::npos);
    std::shared_ptr<FrameClass> opened;
    EventManager::addEventListener(
        ActiveLayer::OPEN, rt::listener([&](const rt::Value& cls) { opened = cls.native<FrameClass>(); }));
    ASSERT_TRUE(road.tap("trueBtn"));
    ASSERT_TRUE(road.runUntil([&] { return opened == FrameClass::of<VipFrame>(); }, 5000)) << logged();
    road.runFor(500);
    EXPECT_FALSE(frame());
    EXPECT_FALSE(heard("1090/1"));
    LeagueCreateFrame::isNotPrompt = false;
}

// Without the level row the founding level stays 30: applying and founding
// are both refused before anything is sent.
TEST_F(GuildListRoadTest, TooLowALevelIsRefusedBeforeAnythingIsSent) {
    ASSERT_NO_FATAL_FAILURE(enterWithoutGuild());
    ASSERT_EQ(LeagueData::CREATE_LV, 30);
    ASSERT_NO_FATAL_FAILURE(openList());
    const std::string refusal = LeagueCreateFrame::levelText(LeagueCreateFrame::LEVEL_MSG);
    EXPECT_NE(refusal.find("30"), std::string::npos);
    ASSERT_TRUE(road.tap("leagueMc.applyBtn"));
    road.runFor(300);
    EXPECT_TRUE(toasted(refusal)) << toasts();
    road.runFor(2500);
    ASSERT_TRUE(road.tap("leagueMc.createBtn"));
    road.runFor(300);
    ASSERT_TRUE(road.type("leagueCreateMc.nameTxt", "云中阁"));
    ASSERT_TRUE(road.tap("leagueCreateMc.okBtn"));
    road.runFor(300);
    EXPECT_TRUE(toasted(refusal)) << toasts();
    EXPECT_FALSE(NormalWarn::isShowing());
    EXPECT_FALSE(heard("1090/4"));
    EXPECT_FALSE(heard("1090/1"));
    ASSERT_TRUE(road.tap("leagueCreateMc.closeBtn"));
    ASSERT_TRUE(road.tap("leagueMc.closeBtn"));
    ASSERT_TRUE(road.runUntil([] { return !ActiveLayer::childFrame; }, 3000));
}

}  // namespace
