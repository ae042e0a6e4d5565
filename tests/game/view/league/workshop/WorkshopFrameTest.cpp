/*
 * Draws workshop entries on one slot of the real skin and checks the texts, icon filter, time bar
 * and buttons that result. An entry's level picks a row of the workshop table, which supplies the
 * share and the full duration, while its guild id picks the name from the guild list. Both tables
 * and the player's own member record are statics, so they are filled before a draw and emptied
 * after each test. Taps go through the stage and end either in a NormalWarn dialog or in a
 * CHALLENGE event, which the fixture records.
 */
#include "game/view/league/workshop/WorkshopFrame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../ViewFixture.h"
#include "engine/event/EventManager.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/league/WorkshopData.h"
#include "game/data/league/WorkshopTable.h"
#include "game/data/league/WorkshopVO.h"
#include "game/data/player/LeagueData.h"
#include "game/data/vo/LeagueMemberVO.h"
#include "game/data/vo/LeagueVO.h"
#include "game/view/league/LeagueManager.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

constexpr double NOW_S = 1'767'225'600;

// Slot 1 on the skin's slot clip, with the workshop rows of levels 1 and 2
// and guild 7 in the guild list.
class WorkshopFrameTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        rt::ClassRegistry::instance().load(TOVAN_SOURCE_DIR "/assets/ui/workshop.skn");
        stage = worldStage();
        // The server time is set in milliseconds, whereas the entries' end times are in seconds.
        TimeUtils::setServerTime(NOW_S * 1000);
        clip = rt::ClassRegistry::instance().create<rt::MovieClip>("asset.ui.active.WorkshopSlotMc");
        ASSERT_TRUE(clip);
        stage->addChild(clip);
        slot = std::make_shared<WorkshopFrame>(clip, 1);
        slot->show();
        // A share is value * rate / 10000, so level 1 gives 150 and level 2 gives 187.5. The row's
        // time of 86400 seconds is the full length that the time bar is measured against.
        for (auto [lv, value, rate] : {std::tuple{1, 1000, 1500}, {2, 1500, 1250}}) {
            auto row = std::make_shared<MineralTableVO>();
            row->lv = lv, row->value = value, row->rate = rate, row->time = 86400;
            WorkshopTable::data[lv] = row;
        }
        auto other = std::make_shared<LeagueVO>();
        other->leagueId = 7;
        // The name carries markup on purpose, to show whether it is escaped before it goes into an
        // HTML text.
        other->leagueName = "<b>铁剑门</b>";
        LeagueData::leagueListData = {other};
        LeagueData::selfMemberVO = std::make_shared<LeagueMemberVO>();
        // Records the guild id of each challenge, so a test can tell both that one was sent and
        // whom it named.
        EventManager::addEventListener(LeagueManager::CHALLENGE, rt::listener([this](const rt::Value& id) {
                                           challenged.push_back(id.toInt());
                                       }));
    }
    void TearDown() override {
        // A dialog left open by a failed test is closed here, since NormalWarn is reached through
        // statics and would still be showing in the next test.
        NormalWarn::hide();
        slot.reset();
        WorkshopTable::data.clear();
        LeagueData::leagueListData.clear();
        LeagueData::selfMemberVO.reset();
        ViewFixture::TearDown();
    }
    // A locked slot belongs to no guild and so gets id 0, while the other states name guild 7. The
    // end lies 43200 seconds ahead, half of the row's duration.
    static std::shared_ptr<WorkshopVO> entry(int state, int lv = 2) {
        auto vo = std::make_shared<WorkshopVO>();
        vo->state = state;
        vo->guildId = state == WorkshopVO::LOCKED ? 0 : 7;
        vo->lv = lv;
        vo->time = static_cast<int>(NOW_S) + 43200;
        return vo;
    }
    // Taps the middle of the part's bounds, measured in stage coordinates because the tap is given
    // to the stage. A failed assertion leaves only this helper, and the calling test goes on.
    void tapPart(const char* name) {
        auto part = clip->getChildByName(name);
        ASSERT_TRUE(part) << name;
        const auto box = part->getBounds(stage.get());
        tapOn(*stage, box.x + box.width / 2, box.y + box.height / 2);
    }
    // The field has to exist on the clip's current frame, as the pointer is used unchecked.
    std::string textOf(const char* name) { return clip->getChild<rt::TextField>(name)->text(); }

    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<rt::MovieClip> clip;
    std::shared_ptr<WorkshopFrame> slot;
    std::vector<int> challenged;
};

TEST_F(WorkshopFrameTest, AShareShowsItsFractionOnlyWhenItHasOne) {
    EXPECT_EQ(WorkshopFrame::shareText(1000, 1500), "150");
    EXPECT_EQ(WorkshopFrame::shareText(1500, 1250), "187.5");
    // 333 * 10 / 10000 = 0.333: the decimals are kept as far as they go, and whole results have no
    // decimal point.
    EXPECT_EQ(WorkshopFrame::shareText(333, 10), "0.333");
    EXPECT_EQ(WorkshopFrame::shareText(0, 1500), "0");
}

TEST_F(WorkshopFrameTest, EachStateNamesItsGuildEscapedAndItsShare) {
    slot->draw(entry(WorkshopVO::TRIBUTE));
    // The state's value is also the number of the clip's frame.
    EXPECT_EQ(clip->currentFrame(), WorkshopVO::TRIBUTE);
    EXPECT_NE(textOf("numTxt").find("+187.5/"), std::string::npos) << textOf("numTxt");
    // The tags are readable as plain characters in the text, and the raw tag is absent from the
    // HTML, so the name was escaped and not interpreted.
    EXPECT_NE(textOf("guildTxt").find("<b>铁剑门</b>"), std::string::npos) << textOf("guildTxt");
    EXPECT_EQ(clip->getChild<rt::TextField>("guildTxt")->htmlText().find("<b>"), std::string::npos);
    auto bar = clip->getChild<rt::DisplayObjectContainer>("leaveTimeBar");
    ASSERT_TRUE(bar);
    // 43200 seconds remain, which is 12 hours, and 43200 / 86400 scales the bar to 0.5.
    EXPECT_EQ(bar->getChild<rt::TextField>("txt")->text(), "12:00:00");
    EXPECT_DOUBLE_EQ(bar->getChildByName("bar")->scaleX(), 0.5);

    slot->draw(entry(WorkshopVO::OCCUPIED));
    EXPECT_NE(textOf("nameTxt").find("铁剑门"), std::string::npos);
    // The same share as for a tribute, but with a minus sign.
    EXPECT_NE(textOf("numTxt").find("-187.5/"), std::string::npos) << textOf("numTxt");

    slot->draw(entry(WorkshopVO::LOCKED));
    EXPECT_EQ(textOf("numTxt"), LanguageConfig::getMsg(545));
    // The locked icon gets a filter. The slot is reused for the next entry, so a later draw has to
    // take the filter off again, as checked below.
    EXPECT_FALSE(clip->getChildByName("iconMc")->filters().empty());
    // A level without a row shows no share.
    slot->draw(entry(WorkshopVO::TRIBUTE, 9));
    EXPECT_EQ(textOf("numTxt"), "");
    EXPECT_TRUE(clip->getChildByName("iconMc")->filters().empty());
}

// Position 1 may do neither, 2 may give up, 3 and above may also challenge.
TEST_F(WorkshopFrameTest, ThePositionDecidesWhoMayGiveUpAndWhoMayChallenge) {
    const std::string noPower = LanguageConfig::getMsg(WorkshopFrame::NO_POWER_MSG);
    const std::string ask = LanguageConfig::getMsg(WorkshopFrame::GIVE_UP_MSG);
    const struct {
        int position;
        bool mayGiveUp, mayChallenge;
    } cases[] = {{1, false, false}, {2, true, false}, {3, true, true}, {5, true, true}};
    for (const auto& c : cases) {
        LeagueData::selfMemberVO->positionLv = c.position;
        slot->draw(entry(WorkshopVO::TRIBUTE));
        tapPart("closeBtn1");
        // The button opens a dialog in every case. Only its text tells whether the position may
        // give up the workshop or is refused.
        ASSERT_TRUE(NormalWarn::isShowing()) << c.position;
        EXPECT_EQ(NormalWarn::text(), c.mayGiveUp ? ask : noPower) << c.position;
        // The dialog has to be gone before the second half, where isShowing() must speak only for
        // the challenge.
        NormalWarn::clickFalseBtn();

        challenged.clear();
        slot->draw(entry(WorkshopVO::OCCUPIED));
        tapPart("getBtn");
        EXPECT_EQ(NormalWarn::isShowing(), !c.mayChallenge) << c.position;
        // An allowed challenge is sent at once, with the entry's guild id and no dialog. A refused
        // one sends nothing.
        EXPECT_EQ(challenged, c.mayChallenge ? std::vector<int>{7} : std::vector<int>{}) << c.position;
        if (NormalWarn::isShowing()) {
            EXPECT_EQ(NormalWarn::text(), noPower);
        }
        NormalWarn::clickFalseBtn();
    }
}

}  // namespace
