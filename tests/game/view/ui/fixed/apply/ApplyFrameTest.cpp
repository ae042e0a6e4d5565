// Friend and team applications: two notices with the team's first, the
// window over the tapped list with the applicant's texts shown as text, the
// window following the list until it empties, and the offer of friendship
// when the own team is full.
#include "game/view/ui/fixed/apply/ApplyFrame.h"

#include <gtest/gtest.h>

#include "../../../ViewFixture.h"
#include "game/data/player/FriendData.h"
#include "game/data/vo/BaseRoleVO.h"
#include "game/data/vo/FriendRoleVO.h"
#include "game/view/ui/fixed/apply/ApplyBtn.h"
#include "game/view/ui/fixed/rightFrameManager/RightFrameManager.h"
#include "runtime/display/Sprite.h"
#include "runtime/io/FileSystem.h"
#include "runtime/text/TextField.h"

namespace {

// A file that cannot be read gives an empty string; nothing fails here.
std::string readAsset(const char* name) {
    auto bytes = rt::fs::readAll(std::string(TOVAN_SOURCE_DIR "/assets/ui/") + name);
    return bytes.ok() ? std::string(bytes.value().begin(), bytes.value().end()) : std::string();
}

// The team flag picks the list the applicant is meant for: that side's state becomes -1 and its
// flag true, and the other side keeps its defaults. The caller still has to push the result into
// the matching FriendData list.
std::shared_ptr<FriendRoleVO> applicant(int uid, const std::string& name, bool team,
                                        const std::string& guild = "") {
    auto vo = std::make_shared<FriendRoleVO>();
    vo->baseRole = std::make_shared<BaseRoleVO>();
    vo->baseRole->uid = uid;
    vo->baseRole->name = name;
    vo->baseRole->guildName = guild;
    vo->baseRole->camp = 1;
    vo->baseRole->styleId = 2;
    (team ? vo->teamState : vo->friendState) = -1;
    (team ? vo->isInTeamApplyData : vo->isInFriendApplyData) = true;
    return vo;
}

class ApplyFrameTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        writeSkin(ApplyFrame::skinUrl(), readAsset("apply.skn"));
        // The notice list is static and may hold entries of an earlier test, so it is emptied
        // before init() as well as in TearDown.
        RightFrameManager::dataList.clear();
        RightFrameManager::init();
        layer = std::make_shared<rt::Sprite>();
    }
    // The frame goes before the lists are emptied, since its currentApplyData points at one of
    // them.
    void TearDown() override {
        frame.reset();
        FriendData::friendApplyData.clear();
        FriendData::teamApplyData.clear();
        RightFrameManager::dataList.clear();
        ViewFixture::TearDown();
    }
    // Builds the frame and runs the loop until its skin has loaded, because the tests reach into
    // frame->skin straight afterwards. Applicants pushed before this call are the ones the frame
    // finds when it is built.
    void make() {
        frame = std::make_shared<ApplyFrame>(*layer);
        rt::RunLoop::instance().runUntil([] { return !UiLoader::isLoading(); });
    }
    // An absent field gives "<missing>", so it can't pass for one that is rightly empty, as
    // guildTxt is for an applicant without a guild.
    std::string text(std::string_view part) const {
        auto field = frame->skin->getChild<rt::TextField>(part);
        return field ? field->text() : "<missing>";
    }
    std::vector<std::string> notices() const {
        std::vector<std::string> out;
        for (const auto& b : RightFrameManager::dataList) out.push_back(b->skin->name());
        return out;
    }
    // The tests change the FriendData lists directly, so the frame learns of a change only through
    // these events.
    static void friendUpdate() { EventManager::dispatchEvent(FriendData::FRIEND_APPLY_UPDATE, true); }
    static void teamUpdate() { EventManager::dispatchEvent(FriendData::TEAM_APPLY_UPDATE, true); }

    std::shared_ptr<rt::Sprite> layer;
    std::shared_ptr<ApplyFrame> frame;
};

TEST_F(ApplyFrameTest, BothListsRaiseANoticeTheTeamsFirst) {
    // The friend's application is there first and the team's comes later, so the expected order
    // can't come from the order of arrival.
    FriendData::friendApplyData.push_back(applicant(1, "甲", false));
    make();
    FriendData::teamApplyData.push_back(applicant(2, "乙", true));
    teamUpdate();
    EXPECT_EQ(notices(), (std::vector<std::string>{"teamApplyBtn", "friendApplyBtn"}));

    FriendData::friendApplyData.clear();
    friendUpdate();
    EXPECT_EQ(notices(), std::vector<std::string>{"teamApplyBtn"});
}

TEST_F(ApplyFrameTest, TheWindowShowsAnApplicantsTextsAsText) {
    FriendData::teamApplyData.push_back(applicant(7, "<i>A&B</i>", true, "<i>A&B</i>"));
    make();
    frame->teamApplyBtn->click();
    ASSERT_TRUE(frame->skin && frame->skin->parent());
    // Compares addresses: the window works on the live list, so entries erased from it later count
    // at the next update.
    EXPECT_EQ(frame->currentApplyData, &FriendData::teamApplyData);
    EXPECT_EQ(text("nameTxt"), "<i>A&B</i>");
    EXPECT_EQ(text("guildTxt"), "＜<i>A&B</i>＞");
    EXPECT_EQ(text("teamNumTxt"), "0/0");

    // Without a guild the field is empty.
    frame->setSkinInfo(applicant(8, "丙", true));
    EXPECT_EQ(text("guildTxt"), "");
}

TEST_F(ApplyFrameTest, TheWindowFollowsItsListAndClosesWhenItEmpties) {
    for (int uid : {1, 2, 3})
        FriendData::friendApplyData.push_back(applicant(uid, "人" + std::to_string(uid), false));
    make();
    frame->friendApplyBtn->click();
    // Takes out applicant 1, the one on show, so the window has to move on to applicant 2.
    FriendData::friendApplyData.erase(FriendData::friendApplyData.begin());
    friendUpdate();
    EXPECT_EQ(frame->currentVO->baseRole->uid, 2);

    // The other list emptied: this one stays.
    teamUpdate();
    EXPECT_TRUE(frame->skin->parent());

    FriendData::friendApplyData.clear();
    friendUpdate();
    EXPECT_FALSE(frame->skin->parent());
    EXPECT_EQ(frame->currentApplyData, nullptr);
    EXPECT_TRUE(notices().empty());
}

TEST_F(ApplyFrameTest, AFullTeamOffersFriendshipInstead) {
    // The other tests call click() on the buttons and need no stage. This one taps by position, so
    // the layer must stand on a stage that Touch knows.
    auto stage = std::make_shared<rt::Stage>(960, 640);
    StageManager::stage = stage;
    Touch::init(stage);
    stage->addChild(layer);
    FriendData::teamApplyData.push_back(applicant(9, "丁", true));
    make();
    frame->teamApplyBtn->click();
    // An answer nobody waits for asks nothing.
    EventManager::dispatchEvent(FriendData::ADD_EVENT, ApplyFrame::TEAM_FULL);
    EXPECT_FALSE(NormalWarn::isShowing());

    // Measured from the centre of the 960 by 640 stage, (480, 320), which puts the tap at (350,
    // 452). The same TEAM_FULL answer that was ignored above now has a request waiting for it.
    tapOn(*stage, 480 - 130, 320 + 132);  // agree
    EventManager::dispatchEvent(FriendData::ADD_EVENT, ApplyFrame::TEAM_FULL);
    EXPECT_TRUE(NormalWarn::isShowing());
    NormalWarn::hide();
    StageManager::stage.reset();
}

}  // namespace
