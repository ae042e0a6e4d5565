// The incoming duel dialog: it counts the seconds down on the scheduler's
// tick and withdraws the invitation at 0; accepting is refused while the
// player is busy, else it answers yes; refusing answers no. The inviter's
// name is shown as text, never read as markup.
#include "game/view/ui/popup/pvp/PvpAgreeFrame.h"

#include "../../fixed/notice/NoticeFixture.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/UiClasses.h"
#include "game/LanguageConfig.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/PvpRoleData.h"
#include "game/server/PackConfig.h"
#include "game/server/pack/PvpRolePack.h"
#include "game/view/ui/tips/TipsManager.h"
#include "runtime/display/Stage.h"
#include "runtime/skin/ClassRegistry.h"

namespace {

constexpr int INVITER = 4242;

// Given to the scheduler in SetUp as a listener that does nothing. It only keeps the second's tick
// running; the counting is done by the dialog.
void never() {}

class PvpAgreeFrameTest : public noticetest::NoticeFixture {
protected:
    void SetUp() override {
        NoticeFixture::SetUp();
        UiClasses::registerAll(rt::ClassRegistry::instance());
        // A fatal failure in SetUp makes gtest skip the test body, so no test goes on to look for
        // buttons in a skin that did not load.
        ASSERT_TRUE(
            rt::ClassRegistry::instance().loadText(noticetest::readAsset("login.skn"), dir.path(), "login"));
        // show() gets a name, a camp and a number of seconds but no id. The INVITER expected in
        // the requests therefore has to come from this record, where it is in slot 1.
        PvpRoleData::data =
            rt::Value::array({4, INVITER, "游侠<b>", 2, static_cast<int>(noticetest::NOW), 30});
        stage = std::make_shared<rt::Stage>(960, 640);
        StageManager::stage = stage;
        StageManager::width = 960;
        StageManager::height = 640;
        Touch::init(stage);
        auto layer = std::make_shared<rt::Sprite>();
        stage->addChild(layer);
        TipsManager::tipsLayer = layer;
        // The scheduler's second, which the game has running from its start.
        TimeManager::add(rt::listener(&never), noticetest::NOW * 2000);
    }
    void TearDown() override {
        PvpAgreeFrame::reset();
        TipsManager::reset();
        PvpRoleData::clear();
        // The busy test raises this flag. Lowering it here keeps an early exit from that test from
        // leaving the next one busy.
        PlayerData::changeFlag(0);
        NoticeFixture::TearDown();
    }
    // A finger on the middle of the dialog's button.
    void tapPart(std::string_view name) {
        auto part = PvpAgreeFrame::instance()->getChildByName(name);
        ASSERT_TRUE(part);
        const rt::Rectangle r = part->getBounds(stage.get());
        tapOn(*stage, r.x + r.width / 2, r.y + r.height / 2);
    }
    std::shared_ptr<rt::Stage> stage;
    // Returns the bodies of the PVP_ROLE requests of one type in the order they were sent. Reading
    // does not use them up, so a count always covers the whole test and sent(type)[0][0] is the
    // first argument of the first request.
    std::vector<rt::Value> sent(int type) {
        std::vector<rt::Value> out;
        for (const auto& f : requests(PackConfig::PVP_ROLE))
            if (f.type == type) out.push_back(f.json());
        return out;
    }
};

TEST_F(PvpAgreeFrameTest, TheCountdownShowsEachSecondAndWithdrawsTheInvitationAtZero) {
    // Three seconds to count: the text starts at 3, two ticks bring it to 2 and 1, and the third
    // tick reaches 0, where the dialog closes and the request goes out.
    PvpAgreeFrame::show("游侠<b>", 2, 3);
    ASSERT_TRUE(PvpAgreeFrame::isShowing());
    EXPECT_EQ(TipsManager::currentPvp(), PvpAgreeFrame::instance());
    const std::string sec = LanguageConfig::getMsg(PvpAgreeFrame::SECONDS_MSG);
    EXPECT_EQ(PvpAgreeFrame::instance()->countdownText(), "3" + sec);
    seconds(1);
    EXPECT_EQ(PvpAgreeFrame::instance()->countdownText(), "2" + sec);
    seconds(1);
    EXPECT_EQ(PvpAgreeFrame::instance()->countdownText(), "1" + sec);
    // At 1 the invitation still stands. Checking here makes sure that the withdrawal belongs to
    // the last tick and not to an earlier one.
    EXPECT_TRUE(sent(PvpRolePack::DEL).empty());
    seconds(1);
    EXPECT_FALSE(PvpAgreeFrame::isShowing());
    EXPECT_EQ(TipsManager::currentPvp(), nullptr);
    const auto withdrawn = sent(PvpRolePack::DEL);
    ASSERT_EQ(withdrawn.size(), 1u);
    EXPECT_EQ(withdrawn[0][0].toInt(), INVITER);
    // Stopped: no second withdrawal on the next ticks.
    seconds(2);
    EXPECT_EQ(sent(PvpRolePack::DEL).size(), 1u);
}

TEST_F(PvpAgreeFrameTest, TheNameIsTextInTheCampColour) {
    PvpAgreeFrame::show("游侠<b>", 2, 30);
    // The two views of the field are checked together: the markup must hold the name escaped, as
    // &lt;b&gt;, and the plain text must give the angle brackets back as the player reads them.
    // The colour is the one for camp 2.
    const std::string& html = PvpAgreeFrame::instance()->text()->htmlText();
    EXPECT_NE(html.find("游侠&lt;b&gt;"), std::string::npos) << html;
    EXPECT_NE(html.find("#F02195"), std::string::npos) << html;
    EXPECT_NE(PvpAgreeFrame::instance()->text()->text().find(
                  "游侠<b>" + LanguageConfig::getMsg(PvpAgreeFrame::QUESTION_MSG)),
              std::string::npos);
}

TEST_F(PvpAgreeFrameTest, AcceptingIsRefusedWhileBusyAndOtherwiseAnswersYes) {
    struct Case {
        int flag, msg;
    };
    PvpAgreeFrame::show("游侠<b>", 2, 30);
    // Flag 1 has a message of its own and flag 3 gets the general busy one. In both cases the
    // dialog stays, so the same button can be tapped again once the flag is back to 0.
    for (const Case c : {Case{1, PvpAgreeFrame::AT_DICE_MSG}, Case{3, PvpAgreeFrame::BUSY_MSG}}) {
        PlayerData::changeFlag(c.flag);
        tapPart("trueBtn");
        EXPECT_TRUE(PvpAgreeFrame::isShowing()) << c.flag;
        EXPECT_EQ(toasts().back(), LanguageConfig::getMsg(c.msg));
    }
    // Neither refused tap may have sent anything; otherwise the count of one answer below would be
    // wrong.
    EXPECT_TRUE(sent(PvpRolePack::IS_AGREE).empty());
    PlayerData::changeFlag(0);
    tapPart("trueBtn");
    EXPECT_FALSE(PvpAgreeFrame::isShowing());
    const auto answers = sent(PvpRolePack::IS_AGREE);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0][0].toInt(), INVITER);
    // The second argument is the answer itself, 1 for yes; the refusing test expects 0 in the same
    // place.
    EXPECT_EQ(answers[0][1].toInt(), 1);
    // Answered: the countdown no longer withdraws it.
    seconds(31);
    EXPECT_TRUE(sent(PvpRolePack::DEL).empty());
}

TEST_F(PvpAgreeFrameTest, RefusingAnswersNoAndForgetsTheInvitation) {
    PvpAgreeFrame::show("游侠<b>", 2, 30);
    tapPart("falseBtn");
    EXPECT_FALSE(PvpAgreeFrame::isShowing());
    const auto answers = sent(PvpRolePack::IS_AGREE);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0][0].toInt(), INVITER);
    EXPECT_EQ(answers[0][1].toInt(), 0);
    // Refusing also empties the stored invitation.
    EXPECT_EQ(PvpRoleData::data.size(), 0u);
    // One second more than the 30 given to show(), so a countdown still running would have reached
    // 0 and sent a withdrawal by now.
    seconds(31);
    EXPECT_TRUE(sent(PvpRolePack::DEL).empty());
}

}  // namespace
