/*
 * Runs the loading screen of a real-time duel through its events and checks the two panels, the
 * reports sent to the server and the moment the duel starts. Own progress arrives as a fraction
 * and the rival's as a percentage, both through the event manager; the frame turns them into panel
 * texts, reports its own share over the link and dispatches FIGHT_LOAD_OVER once both stand at
 * 100. The fight info and player uid are shared static state and must be set before show(), which
 * picks from them the player for each panel.
 */
#include "game/view/fight/overlay/realTime/RealTimeLoadFrame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/util/TimeUtils.h"
#include "game/data/fight/FightData.h"
#include "game/data/league/LeagueFightData.h"
#include "game/data/map/MapData.h"
#include "game/data/player/ModelLink.h"
#include "game/data/player/PlayerData.h"
#include "game/server/PackConfig.h"
#include "game/view/fight/FightLoad.h"
#include "game/view/fight/FightMain.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

// A duel between this player (uid 11, the challenger on side a) and a rival
// (uid 22, side b), over the real link: the progress this client reports is
// read off the scripted server's log.
class RealTimeLoadFrameTest : public modeltest::ModelLinkTest {
protected:
    void SetUp() override {
        ModelLinkTest::SetUp();
        ASSERT_TRUE(rt::ClassRegistry::instance().load(TOVAN_SOURCE_DIR "/assets/ui/login.skn"));
        FightMain::reset();
        // Each seat on both teams gets an empty role after the reset, so no slot is null while the
        // frame is at work.
        for (auto* team : {&FightMain::roleVecterA, &FightMain::roleVecterB})
            for (auto& role : *team) role = std::make_shared<FightRole>();
        // The uid decides which fighter counts as this player: 11 matches teamA's entry, 22 would
        // match teamB's.
        PlayerData::setUid(11);
        auto info = std::make_shared<FightInfo>();
        info->type = FightData::REAL_TIME;
        info->mainUid = 11;
        info->targetUid = 22;
        info->teamA[3] = fighter("a", 3, 11, "甲", 30);
        info->teamB[5] = fighter("b", 5, 22, "乙", 31);
        FightData::fightInfo = info;
        frame = std::make_shared<RealTimeLoadFrame>(parent);
        // Counts starts instead of noting a flag, so a duel started twice would show as 2.
        EventManager::addEventListener(FightMain::FIGHT_LOAD_OVER,
                                       rt::listener([this](const rt::Value&) { ++started; }));
    }
    void TearDown() override {
        frame.reset();
        FightMain::reset();
        FightData::fightInfo.reset();
        // The guild war test changes this state and the end time; both are static and would
        // otherwise carry over into the next test.
        MapData::state = -1;
        LeagueFightData::fightEndTime = 0;
        ModelLinkTest::TearDown();
    }
    static std::shared_ptr<FightRoleBaseVO> fighter(const char* team, int seat, int uid, const char* name,
                                                    int lv) {
        auto vo = std::make_shared<FightRoleBaseVO>();
        vo->team = team;
        vo->seat = seat;
        vo->baseRoleVO->uid = uid;
        vo->baseRoleVO->name = name;
        vo->baseRoleVO->lv = lv;
        vo->baseRoleVO->styleId = 7;
        return vo;
    }
    static std::string text(const std::shared_ptr<rt::Sprite>& panel, const char* name) {
        auto field = panel->getChild<rt::TextField>(name);
        // A field not found on the panel itself is looked for inside its "campMc". If it is
        // missing there too, "(none)" makes the comparison fail with a readable text.
        if (!field) field = panel->getChild<rt::MovieClip>("campMc")->getChild<rt::TextField>(name);
        return field ? field->text() : "(none)";
    }
    // The loading progress this client reported, in order.
    std::vector<std::string> reported() {
        std::vector<std::string> out;
        requestCount();
        // The log holds the other traffic of the link as well; only the fight pack's type 103
        // carries the loading progress.
        for (const auto& f : log().frames)
            if (f.id == PackConfig::FIGHT && f.type == 103) out.push_back(f.text());
        return out;
    }
    // Takes a fraction from 0 to 1, whereas rival() takes a percentage. rival() accepts any value
    // so that a relay that is no number can be sent too.
    static void own(double fraction) { EventManager::dispatchEvent(FightLoad::REAL_TIME_PROGRESS, fraction); }
    static void rival(const rt::Value& percent) {
        EventManager::dispatchEvent(FightData::REAL_PVP_LOAD_PROGRESS, percent);
    }

    std::shared_ptr<rt::Sprite> parent = std::make_shared<rt::Sprite>();
    std::shared_ptr<RealTimeLoadFrame> frame;
    int started = 0;
};

TEST_F(RealTimeLoadFrameTest, ShowPutsThisPlayerInTheFirstPanelAtZero) {
    frame->show();
    auto self = frame->selfInfo->skin;
    auto other = frame->rivalInfo->skin;
    EXPECT_EQ(text(self, "nameTxt"), "Lv.30 甲");
    // The camp clip follows the side, not the panel: frame 1 for team a, frame 2 for team b. After
    // the swap below the first panel therefore shows frame 2.
    EXPECT_EQ(self->getChild<rt::MovieClip>("campMc")->currentFrame(), 1);
    EXPECT_EQ(text(other, "nameTxt"), "Lv.31 乙");
    EXPECT_EQ(other->getChild<rt::MovieClip>("campMc")->currentFrame(), 2);
    EXPECT_EQ(text(self, "numTxt"), "0%");
    EXPECT_EQ(text(other, "numTxt"), "0%");
    // Showing the frame already sends a report of 0, before any progress event.
    EXPECT_EQ(reported(), std::vector<std::string>{"0"});
    ASSERT_EQ(parent->numChildren(), 2);
    // The backdrop is the lower child, so the skin is drawn over it.
    EXPECT_EQ(parent->getChildAt(0), frame->backdrop);
    EXPECT_EQ(parent->getChildAt(1), frame->skin);

    // Seen from the challenged side, the panels swap.
    PlayerData::setUid(22);
    // Shown again without a hide between. `self` still points at the first panel's skin, so the
    // same skin must be filled anew.
    frame->show();
    EXPECT_EQ(text(self, "nameTxt"), "Lv.31 乙");
    EXPECT_EQ(self->getChild<rt::MovieClip>("campMc")->currentFrame(), 2);
}

// Both sides must reach 100, in either order; the rival's relay is brought
// inside 0 .. 100 and a repeated relay counts once.
TEST_F(RealTimeLoadFrameTest, TheDuelStartsOnceBothSidesHaveLoaded) {
    struct Step {
        bool isOwn;
        rt::Value value;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int started;
        const char* selfShown;
        const char* rivalShown;
    };
    // Own progress is cut down, not rounded: 0.999 gives 99%, which does not start the duel even
    // with the rival at 100. A relay of 250 counts as 100, one of -20 as 0, and "x" leaves the
    // rival at 0%.
    const Case cases[] = {
        {"own first", {{true, 0.5}, {true, 1.0}, {false, 100}}, 1, "100%", "100%"},
        {"rival first", {{false, 100}, {true, 0.999}}, 0, "99%", "100%"},
        {"rival first, then own", {{false, 100}, {true, 0.999}, {true, 1.0}}, 1, "100%", "100%"},
        {"the rival's 100 twice", {{false, 100}, {false, 100}}, 0, "0%", "100%"},
        {"a relay above 100", {{false, 250}, {true, 1.0}}, 1, "100%", "100%"},
        {"a relay below 0", {{false, -20}}, 0, "0%", "0%"},
        {"a relay that is no number", {{false, rt::Value("x")}}, 0, "0%", "0%"},
    };
    for (const Case& c : cases) {
        // The listener keeps counting across cases, so the count starts afresh here, and show()
        // must bring both panels back to 0%.
        started = 0;
        frame->show();
        for (const Step& step : c.steps) {
            if (step.isOwn)
                own(step.value.toNumber());
            else
                rival(step.value);
        }
        EXPECT_EQ(started, c.started) << c.name;
        EXPECT_EQ(text(frame->selfInfo->skin, "numTxt"), c.selfShown) << c.name;
        EXPECT_EQ(text(frame->rivalInfo->skin, "numTxt"), c.rivalShown) << c.name;
        // The frame closes by itself when the duel starts and stays up otherwise; hide() then also
        // runs on a frame already closed.
        EXPECT_EQ(frame->isShow(), c.started == 0) << c.name;
        frame->hide();
    }
    // Once hidden, nothing more reaches the frame.
    own(1.0);
    // These two events would start a duel on a shown frame. The last case left the own panel at
    // 0%, so any reaction would be visible in its text.
    rival(100);
    EXPECT_EQ(text(frame->selfInfo->skin, "numTxt"), "0%");
    EXPECT_EQ(parent->numChildren(), 0);
}

TEST_F(RealTimeLoadFrameTest, OwnProgressIsReportedUntilTheGuildWarEnds) {
    frame->show();
    own(0.25);
    own(0.999);
    EXPECT_EQ(reported(), (std::vector<std::string>{"0", "25", "99"}));

    MapData::state = 2;
    // The clock is in milliseconds and the war's end in seconds: now is second 1000, so an end at
    // 2000 leaves the war running and 50 is still sent.
    TimeUtils::setServerTime(1'000'000);
    LeagueFightData::fightEndTime = 2'000;
    own(0.5);
    EXPECT_EQ(reported().back(), "50") << "the war is still on";
    // The end now equals the current second, which already counts as over: 75 is not sent, and the
    // last report stays 50.
    LeagueFightData::fightEndTime = 1'000;
    own(0.75);
    EXPECT_EQ(reported().back(), "50");
    EXPECT_EQ(text(frame->selfInfo->skin, "numTxt"), "75%") << "the bar still moves";
}

}  // namespace
