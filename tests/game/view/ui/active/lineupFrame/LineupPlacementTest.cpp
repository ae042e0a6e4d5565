// The placement limits of the lineup window, tested before any cell changes:
// five filled cells, the partner count by the functions open, one teammate;
// and the grid's drop of a party member, refused on the player's cell.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/ui/drag/DragIcon.h"
#include "engine/ui/message/Message.h"
#include "engine/ui/message/SkinMessage.h"
#include "game/LanguageConfig.h"
#include "game/data/player/ChatData.h"
#include "game/data/player/LineupData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/funOpenData/FunOpenConfig.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/data/vo/FightRoleBaseVO.h"
#include "game/data/vo/LineupVO.h"
#include "game/server/ReplyWait.h"
#include "game/view/ViewFixture.h"
#include "game/view/ui/active/lineupFrame/nineGrid/NineGridFrame.h"
#include "game/view/ui/active/lineupFrame/team/TeamTips.h"
#include "game/view/ui/progress/BusyReply.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Sprite.h"

namespace {

// In the grid a positive uid is a player, a negative one a partner, and 0 an empty cell.
constexpr int PLAYER = 7;
constexpr int TEAMER = 8;

class LineupPlacementTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        stage = worldStage();
        PlayerData::setUid(PLAYER);
        lineup = std::make_shared<LineupVO>();
        lineup->serverId = 11;
        // The same lineup object is put in the list and under its server id, and that id is made
        // the one in use. Changes made by the code under test are therefore visible through the
        // fixture's pointer.
        LineupData::data = {lineup};
        LineupData::dataServerIdKey = {{11, lineup}};
        LineupData::usingServerId = 11;
        FunOpenData::data.clear();
    }
    void TearDown() override {
        LineupData::reset();
        FunOpenData::data.clear();
        ViewFixture::TearDown();
    }
    static std::shared_ptr<FightRoleBaseVO> role(int uid) {
        auto vo = std::make_shared<FightRoleBaseVO>();
        vo->baseRoleVO->uid = uid;
        return vo;
    }
    // Cells count from 1, so index 0 of the vector stays untouched. Cells beyond the list keep
    // their old uid; a test that places more than once has to clear the grid itself.
    void place(std::initializer_list<int> uids) {
        int cell = 1;
        for (int uid : uids) lineup->gridUidVector[cell++] = uid;
    }
    static std::string msg(int id) { return LanguageConfig::getMsg(id); }

    std::shared_ptr<LineupVO> lineup;
    std::shared_ptr<rt::Stage> stage;
};

TEST_F(LineupPlacementTest, TheLimitsRefuseInTheirOrder) {
    struct Case {
        const char* name;
        std::initializer_list<int> placed;
        std::initializer_list<int> open;
        int member;
        // No value means the member may be placed; otherwise it is the id of the message that
        // refuses.
        std::optional<int> refusal;
    };
    // Partners already placed decide which function must be open: one needs ONLINE_PARTNER_TWO,
    // two need ONLINE_PARTNER_THREE, three refuse always. The row with five filled cells also
    // holds three partners, yet gets 838 and not 841, which fixes the order. For a teammate only
    // other players count, so the partner -2 does not block him.
    const Case cases[] = {
        {"a partner with none placed and nothing open", {PLAYER}, {}, -1, std::nullopt},
        {"a second partner waits for two", {PLAYER, -2}, {}, -1, 839},
        {"three open does not open two", {PLAYER, -2}, {FunOpenConfig::ONLINE_PARTNER_THREE}, -1, 839},
        {"a third partner waits for three", {PLAYER, -2, -3}, {FunOpenConfig::ONLINE_PARTNER_TWO}, -1, 840},
        {"no fourth partner whatever is open",
         {PLAYER, -2, -3, -4},
         {FunOpenConfig::ONLINE_PARTNER_TWO, FunOpenConfig::ONLINE_PARTNER_THREE},
         -1,
         841},
        {"five filled refuse before the partner count", {PLAYER, -2, -3, -4, TEAMER}, {}, -1, 838},
        {"a teammate with another player in", {PLAYER, TEAMER}, {}, TEAMER + 1, 842},
        {"a teammate with only the player in", {PLAYER, -2}, {}, TEAMER, std::nullopt},
    };
    for (const auto& c : cases) {
        lineup->gridUidVector.fill(0);
        place(c.placed);
        // Open functions are cleared along with the grid, or one opened for an earlier row would
        // lift the limit in a later one.
        FunOpenData::data.clear();
        for (int id : c.open) FunOpenData::data[id] = true;
        const auto refusal = TeamTips::placeError(*role(c.member));
        if (c.refusal)
            EXPECT_EQ(refusal, msg(*c.refusal)) << c.name;
        else
            EXPECT_FALSE(refusal) << c.name << ": " << refusal.value_or("");
    }
}

TEST_F(LineupPlacementTest, AMemberDroppedOnThePlayersCellIsRefusedAndOnAnotherReplacesIt) {
    auto member = role(-5);
    LineupData::teamVector = {role(PLAYER), role(-2), member};
    place({PLAYER, -2});
    auto grid = std::make_shared<rt::Sprite>();
    // The grid finds its cells by these names, so the nine sprites must be called hit1 to hit9,
    // matching the cell numbers of gridUidVector.
    for (int n = 1; n <= 9; ++n) {
        auto hit = std::make_shared<rt::Sprite>();
        hit->setName("hit" + std::to_string(n));
        grid->addChild(hit);
    }
    NineGridFrame nineGrid(grid);
    nineGrid.update(lineup);
    // The dragged role travels in this static value, not as an argument; touchEnd gets only the
    // object under the release.
    DragIcon::data = rt::Value(member);

    // hit1 is the player's own cell. The drop leaves the uid there, does not mark the lineup for
    // sending, and explains itself with a toast.
    nineGrid.touchEnd(grid->getChildByName("hit1"));
    EXPECT_EQ(lineup->gridUidVector[1], PLAYER);
    EXPECT_FALSE(lineup->needSend);
    ASSERT_FALSE(Message::stageList().empty());
    EXPECT_EQ(Message::stageList().back()->textField()->text(), msg(NineGridFrame::MSG_PLAYER_STAYS));

    // A partner's cell takes the member without any put-out check.
    nineGrid.touchEnd(grid->getChildByName("hit2"));
    EXPECT_EQ(lineup->gridUidVector[2], -5);
    EXPECT_TRUE(lineup->needSend);

    // A release outside every hit area changes nothing.
    lineup->needSend = false;
    nineGrid.touchEnd(grid);
    EXPECT_EQ(lineup->gridUidVector[2], -5);
    EXPECT_FALSE(lineup->needSend);
}

// A teammate's look and chat are the social screens' own: the look asks the
// server about the uid, the chat opens the private channel with the member
// and the tip hides; a chat with oneself is refused as Social refuses it.
TEST_F(LineupPlacementTest, TheTipLooksAtAndChatsWithATeammateThroughTheSocialScreens) {
    TeamTips tip(nullptr);
    // The buttons are 80 by 40 and start at x 0 and 100, so the taps at (40, 20) and (140, 20)
    // below land in their centres. The filled rectangle gives each one an area that can be hit.
    for (const auto& [name, x] : {std::pair{"lookBtn", 0}, {"chatBtn", 100}}) {
        auto btn = std::make_shared<rt::Sprite>();
        btn->setName(name);
        btn->graphics().beginFill(0xFFFFFF);
        btn->graphics().drawRect(x, 0, 80, 40);
        tip.skin()->addChild(btn);
    }
    auto teammate = role(TEAMER);
    teammate->baseRoleVO->name = "teammate";

    // The tip shows the player's own role here, so the chat button is refused with message 1075
    // and the tip stays open, unlike the teammate's case that follows.
    tip.show(role(PLAYER), 0, 0);
    tapOn(*stage, 140, 20);
    ASSERT_FALSE(Message::stageList().empty());
    EXPECT_EQ(Message::stageList().back()->textField()->text(), msg(1075));
    EXPECT_TRUE(tip.isShow());

    tip.show(teammate, 0, 0);
    tapOn(*stage, 140, 20);
    EXPECT_EQ(ChatData::aloneSelectUid, TEAMER);
    EXPECT_FALSE(tip.isShow());
    // The chat's busy indicator takes the taps until its time-out.
    rt::RunLoop::instance().advance(BusyReply::TIME_OUT + 1000);

    // The count is taken only after the time-out has passed, so that the look's single new wait is
    // measured from a settled number.
    const size_t waits = ReplyWait::openCount();
    tip.show(teammate, 0, 0);
    tapOn(*stage, 40, 20);
    EXPECT_EQ(ReplyWait::openCount(), waits + 1);
    EXPECT_FALSE(tip.isShow());
}

}  // namespace
