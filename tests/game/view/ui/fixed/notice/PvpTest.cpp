// The duel notice: a live invitation's tap opens the answer dialog, an
// expired one's declines it (message 1203 type 3) and says the time is over,
// and an invitation nobody answers takes its notice away at its expiry.
#include "game/view/ui/fixed/notice/Pvp.h"

#include "NoticeFixture.h"
#include "game/LanguageConfig.h"
#include "game/data/player/PvpRoleData.h"
#include "game/server/PackConfig.h"
#include "game/server/pack/PvpRolePack.h"
#include "game/view/ui/popup/pvp/PvpAgreeFrame.h"

namespace {

constexpr int INVITER = 4242;

class PvpTest : public noticetest::NoticeFixture {
protected:
    void TearDown() override {
        PvpAgreeFrame::reset();
        PvpRoleData::clear();
        NoticeFixture::TearDown();
    }
    // An invitation sent `ago` seconds before now, to answer in 30.
    static void invite(int ago) {
        PvpRoleData::data =
            rt::Value::array({4, INVITER, "来客", 1, static_cast<int>(noticetest::NOW) - ago, 30});
        EventManager::dispatchEvent(PvpRolePack::eventOf(PvpRoleData::RIGHTFRAME), true);
        settle();
    }
    std::vector<rt::Value> declines() {
        std::vector<rt::Value> out;
        for (const auto& f : requests(PackConfig::PVP_ROLE))
            if (f.type == PvpRolePack::DEL) out.push_back(f.json());
        return out;
    }
};

TEST_F(PvpTest, ALiveInvitationOpensTheAnswerDialog) {
    start();
    invite(10);
    ASSERT_TRUE(listed(Pvp::btn));
    tap(Pvp::btn);
    EXPECT_FALSE(listed(Pvp::btn));
    EXPECT_TRUE(PvpAgreeFrame::isShowing());
    EXPECT_TRUE(declines().empty());
}

TEST_F(PvpTest, AnExpiredInvitationIsDeclinedAtTheTap) {
    start();
    invite(10);
    TimeUtils::setServerTime((noticetest::NOW + 25) * 1000);
    tap(Pvp::btn);
    EXPECT_FALSE(PvpAgreeFrame::isShowing());
    ASSERT_EQ(declines().size(), 1u);
    EXPECT_EQ(declines()[0][0].toInt(), INVITER);
    EXPECT_EQ(toasts(), std::vector{LanguageConfig::getMsg(Pvp::EXPIRED_MSG)});
    EXPECT_EQ(PvpRoleData::data.size(), 0u);
}

TEST_F(PvpTest, AnUnansweredInvitationGoesAtItsExpiry) {
    start();
    invite(0);
    seconds(29);
    EXPECT_TRUE(listed(Pvp::btn));
    seconds(2);
    EXPECT_FALSE(listed(Pvp::btn));
    EXPECT_EQ(declines().size(), 1u);
}

TEST_F(PvpTest, AnInvitationThatExpiredBeforeTheStartIsDropped) {
    PvpRoleData::data = rt::Value::array({4, INVITER, "来客", 1, static_cast<int>(noticetest::NOW) - 40, 30});
    start();
    EXPECT_FALSE(listed(Pvp::btn));
    EXPECT_EQ(PvpRoleData::data.size(), 0u);
}

}  // namespace
