// The guild hall's members tab, with its real skin: the list by position
// first, the five column sorts and their marks, the rows' texts, the
// buttons by the player's own position, and the applications' refusals.
#include "game/view/league/house/LeagueHouseMember.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../ViewFixture.h"
#include "engine/ui/TouchBtn.h"
#include "engine/ui/UiClasses.h"
#include "engine/ui/list/TouchList.h"
#include "game/LanguageConfig.h"
#include "game/data/player/LeagueData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/vo/BaseRoleVO.h"
#include "game/data/vo/LeagueMemberVO.h"
#include "game/view/league/house/LeagueHouseMemberTile.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace {

constexpr int ME = 7;

// The two levels go to different objects: lv to the role inside and memberLv to the member itself.
// They feed different sort columns, so swapping the arguments still compiles but changes the
// expected orders.
std::shared_ptr<LeagueMemberVO> member(int uid, int position, int lv, int memberLv, int leftAt) {
    auto vo = std::make_shared<LeagueMemberVO>();
    vo->positionLv = position;
    vo->memberLv = memberLv;
    vo->baseRoleVO = std::make_shared<BaseRoleVO>();
    vo->baseRoleVO->uid = uid;
    vo->baseRoleVO->name = "员" + std::to_string(uid);
    vo->baseRoleVO->lv = lv;
    vo->baseRoleVO->lastLeaveTime = leftAt;
    return vo;
}

class LeagueHouseMemberTest : public viewtest::ViewFixture {
protected:
    // The skins are loaded and the UI classes registered before the tab is constructed, because
    // its skin is built from them. The final assertion stops a test here when that fails.
    void SetUp() override {
        ViewFixture::SetUp();
        for (const char* skin : {"login.skn", "leagueHouse.skn"})
            rt::ClassRegistry::instance().load(std::string(TOVAN_SOURCE_DIR "/assets/ui/") + skin);
        UiClasses::registerAll(rt::ClassRegistry::instance());
        stage = worldStage();
        window = std::make_shared<rt::Sprite>();
        stage->addChild(window);
        PlayerData::setUid(ME);
        // uid, position, level, member level, last offline (0 online)
        LeagueData::memberList = {member(1, 1, 30, 2, 0), member(ME, 3, 20, 3, 0), member(3, 5, 40, 1, 1000),
                                  member(4, 1, 10, 4, 0)};
        // This is the same object as the second list entry, not a copy. A test that changes the
        // own position through selfMemberVO changes that row's member as well.
        LeagueData::selfMemberVO = LeagueData::memberList[1];
        tab = std::make_shared<LeagueHouseMember>(window, window);
        ASSERT_TRUE(tab->skin());
    }
    // The tab is hidden and released first, while the stage and the static lists it works with
    // still exist. Those are emptied afterwards so that no member reaches the next test.
    void TearDown() override {
        tab->hide();
        tab.reset();
        LeagueData::memberList.clear();
        LeagueData::applyMemberList.clear();
        LeagueData::selfMemberVO.reset();
        StageManager::stage.reset();
        ViewFixture::TearDown();
    }
    // Takes the part's bounds in stage coordinates and taps their centre, so the touch goes the
    // way of a real one. A missing part fails with its name, but the assertion leaves only this
    // helper, not the test that called it.
    void tapPart(const char* name) {
        auto part = tab->skin()->getChildByName(name);
        ASSERT_TRUE(part) << name;
        const auto box = part->getBounds(stage.get());
        tapOn(*stage, box.x + box.width / 2, box.y + box.height / 2);
    }
    // The uids of the rows, top first.
    std::vector<int> rows() const {
        // Tiles of another type or without a member are passed over, so the result holds only the
        // rows that show somebody.
        std::vector<int> uids;
        for (const auto& tile : tab->list()->tileList)
            if (auto row = std::dynamic_pointer_cast<LeagueHouseMemberTile>(tile); row && row->vo())
                uids.push_back(row->vo()->baseRoleVO->uid);
        return uids;
    }
    // Frame 3 marks a column that is not the sorted one, 2 an ascending sort and 1 a descending
    // one. A result of 0 means that the button or its clip was not found.
    int mark(const char* column) const {
        auto btn = tab->skin()->getChild<rt::DisplayObjectContainer>(column);
        auto clip = btn ? btn->getChild<rt::MovieClip>("markMc") : nullptr;
        return clip ? clip->currentFrame() : 0;
    }
    // Reads the last toast on the list, or gives an empty string when there is none.
    std::string toast() const {
        const auto& toasts = Message::stageList();
        return toasts.empty() ? std::string() : toasts.back()->textField()->text();
    }

    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<rt::Sprite> window;
    std::shared_ptr<LeagueHouseMember> tab;
};

TEST_F(LeagueHouseMemberTest, TheListComesByPositionAndEachColumnSortsUpThenDown) {
    tab->show();
    // Positions 5 and 3 put 3 and ME on top. Members 4 and 1 both have position 1, so their member
    // levels 4 and 2 decide.
    EXPECT_EQ(rows(), (std::vector<int>{3, ME, 4, 1}));  // position, then member level, highest first
    for (const char* column : LeagueHouseMember::COLUMN_BTNS) EXPECT_EQ(mark(column), 3) << column;

    tapPart("lvBtn");
    // The first tap sorts upwards: levels 10, 20, 30 and 40 belong to 4, ME, 1 and 3. The second
    // tap on the same column turns the order round.
    EXPECT_EQ(rows(), (std::vector<int>{4, ME, 1, 3}));
    EXPECT_EQ(mark("lvBtn"), 2);
    tapPart("lvBtn");
    EXPECT_EQ(rows(), (std::vector<int>{3, 1, ME, 4}));
    EXPECT_EQ(mark("lvBtn"), 1);
    tapPart("memLvBtn");
    // Member levels 1, 2, 3 and 4 going up happen to give the same rows as player levels going
    // down. Only the marks below show that the sort moved to the other column, and that the new
    // column begins upwards again.
    EXPECT_EQ(rows(), (std::vector<int>{3, 1, ME, 4}));
    EXPECT_EQ(mark("memLvBtn"), 2);
    EXPECT_EQ(mark("lvBtn"), 3);
    // Online first, then those offline longest.
    tapPart("timeBtn");
    // Only the last row is checked, because the other three members are all online with the same
    // time 0 and their order among themselves is not the point.
    EXPECT_EQ(rows().back(), 3);
    EXPECT_EQ(mark("memLvBtn"), 3);

    // A change of the members sorts again by the column chosen.
    LeagueData::memberList.push_back(member(5, 1, 50, 5, 2000));
    // The sort by time is still chosen when the event arrives. The new member left at 2000, after
    // member 3 at 1000, and so takes the last place.
    EventManager::dispatchEvent(LeagueData::LEAGUE_MEMBER_UPDATE, true);
    EXPECT_EQ(rows().size(), 5u);
    EXPECT_EQ(rows().back(), 5);
}

TEST_F(LeagueHouseMemberTest, RowsSayWhoIsOnlineAndColourThePlayersOwn) {
    tab->show();
    for (const auto& tile : tab->list()->tileList) {
        auto row = std::dynamic_pointer_cast<LeagueHouseMemberTile>(tile);
        if (!row || !row->vo()) continue;
        auto clip = std::dynamic_pointer_cast<rt::MovieClip>(row->skin);
        ASSERT_TRUE(clip);
        const int uid = row->vo()->baseRoleVO->uid;
        auto time = clip->getChild<rt::TextField>("timeTxt");
        auto name = clip->getChild<rt::TextField>("nameTxt");
        ASSERT_TRUE(time && name);
        // Compares two truths: the row shows the online text exactly when the uid is not 3, the
        // one member with a leave time other than 0.
        EXPECT_EQ(time->text() == LanguageConfig::getMsg(LeagueHouseMemberTile::ONLINE_MSG), uid != 3) << uid;
        EXPECT_EQ(name->textColor(), uid == ME ? LeagueHouseMemberTile::OWN_COLOR : 0xFFFFFFu) << uid;
    }
}

TEST_F(LeagueHouseMemberTest, TheButtonsFollowTheOwnPositionAndApplicationsAskForRightAndApplicants) {
    // Each row gives the look and the refusal for one own position. Position 1 may not handle
    // applications, 3 and 5 may, and only 5 gets the other frame of the quit clip.
    struct Case {
        int position;
        int quitFrame;
        bool applyGrey;
        int toastMsg;  // of the applications button, with none waiting
    } cases[] = {{1, 1, true, LeagueHouseMember::NO_APPLY_RIGHT_MSG},
                 {3, 1, false, LeagueHouseMember::NO_APPLICATIONS_MSG},
                 {5, 2, false, LeagueHouseMember::NO_APPLICATIONS_MSG}};
    for (const Case& c : cases) {
        // The position is set before show, which draws the buttons from it, and the hide at the
        // end of the pass lets the next show start afresh.
        LeagueData::selfMemberVO->positionLv = c.position;
        tab->show();
        EXPECT_EQ(tab->skin()->getChild<rt::MovieClip>("quitMc")->currentFrame(), c.quitFrame) << c.position;
        EXPECT_EQ(tab->skin()->getChild<TouchBtn>("applyBtn")->disable(), c.applyGrey) << c.position;
        // Called directly, so the refusal is tested even where the button is grey. No applicants
        // are waiting in any case, yet position 1 is told about the missing right: the right is
        // asked before the list.
        tab->showRatifyFrame();
        EXPECT_EQ(toast(), LanguageConfig::getMsg(c.toastMsg)) << c.position;
        tab->hide();
    }
}

}  // namespace
