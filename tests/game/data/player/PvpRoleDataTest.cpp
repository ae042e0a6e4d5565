/*
 * Feeds server replies straight into PvpRolePack::recvData and checks what the duel model makes of
 * them: the pending uid, the toast shown and the requests sent back. An invitation sets the uid,
 * and an answer, the end of the fight or the expiry settles it. Time is simulated, so waits are
 * run by advancing the loop from a server clock set to NOW. The model is static, hence the clear
 * before and after each test.
 */
#include "game/data/player/PvpRoleData.h"

#include <string>
#include <vector>

#include "engine/manager/TimeManager.h"
#include "engine/ui/message/Message.h"
#include "engine/ui/message/TxtMessage.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/fight/FightData.h"
#include "game/server/pack/PackLink.h"
#include "game/server/pack/PvpPack.h"
#include "game/server/pack/PvpRolePack.h"
#include "runtime/codec/Json.h"
#include "runtime/display/Sprite.h"

namespace {

using packtest::Heard;
// Seconds, as in the invitation payloads; setServerTime takes milliseconds.
constexpr double NOW = 1'700'000'000;

void reply(int type, std::string_view json) {
    rt::ByteArray bytes(json);
    PvpRolePack::recvData(type, bytes);
}

std::string toast() {
    // An empty string means that no message is on screen.
    return Message::txtMessage() ? Message::txtMessage()->text() : std::string();
}

class PvpRoleDataTest : public packtest::PackLinkTest {
protected:
    void SetUp() override {
        PackLinkTest::SetUp();
        TimeUtils::setServerTime(NOW * 1000);
        Message::reset();
        Message::init(layer);
        PvpRoleData::clear();
        PvpRoleData::init();
    }
    void TearDown() override {
        PvpRoleData::clear();
        PackLinkTest::TearDown();
    }
    // The requests of message 1203, as "type payload".
    std::vector<std::string> requests(size_t n) {
        std::vector<std::string> out;
        for (const auto& f : sent(n)) out.push_back(std::to_string(f.type) + " " + f.text());
        return out;
    }
    std::shared_ptr<rt::Sprite> layer = std::make_shared<rt::Sprite>();
};

TEST_F(PvpRoleDataTest, EveryInviteCodeButTheIncomingOneIsAToast) {
    struct Case {
        int code;
        int msg;
    };
    for (const Case& c :
         {Case{-2, 605}, {-1, 259}, {0, 260}, {1, 261}, {2, 262}, {5, 435}, {6, 1277}, {3, 1282}}) {
        // A fresh message layer for each code, so a toast left by the previous case cannot pass
        // for this one.
        Message::reset();
        Message::init(layer);
        reply(PvpRolePack::INVITE, "[" + std::to_string(c.code) + ",77]");
        EXPECT_EQ(toast(), LanguageConfig::getMsg(c.msg)) << c.code;
    }
    // Code 3 keeps the own pending invitation.
    EXPECT_EQ(PvpRoleData::uid(), 77);
    Message::reset();
    Message::init(layer);
    reply(PvpRolePack::INVITE, "[9]");
    EXPECT_EQ(toast(), "");
}

TEST_F(PvpRoleDataTest, AnUnansweredInvitationIsWithdrawnAtItsExpiry) {
    Heard notice(std::string(PvpRolePack::RECV_EVENT) + "rightframe");
    // Started ten seconds before NOW with a life of 30 s, so 1699999990 + 30 - 1700000000 leaves
    // 20 s.
    reply(PvpRolePack::INVITE, R"([4,42,"甲",1,1699999990,30])");
    ASSERT_EQ(notice.values.size(), 1u);
    EXPECT_EQ(PvpRoleData::uid(), 42);
    EXPECT_EQ(PvpRoleData::secondsLeft(), 20);
    reply(PvpRolePack::INVITE, R"([4,"x"])");  // of another form: dropped, the first stays
    EXPECT_EQ(PvpRoleData::uid(), 42);
    EXPECT_EQ(logged.size(), 1u);

    // 22 s is past the 20 s left, so the model itself sends type 3 with the uid and forgets the
    // invitation.
    loop.advance(22'000);
    EXPECT_EQ(requests(1), (std::vector<std::string>{"3 [42]"}));
    EXPECT_EQ(PvpRoleData::uid(), 0);
    EXPECT_EQ(PvpRoleData::secondsLeft(), 0);
}

TEST_F(PvpRoleDataTest, AnAcceptedDuelEndsAfterItsFightAndARefusalForgetsTheRecord) {
    reply(PvpRolePack::INVITE, R"([4,42,"甲",1,1700000000,30])");
    PvpRoleData::answer(1);
    reply(PvpRolePack::IS_AGREE, "[1]");
    loop.advance(40'000);  // answered: no withdrawal
    EventManager::dispatchEvent(FightData::FIGHT_OVER, true);
    EventManager::dispatchEvent(FightData::FIGHT_OVER, true);  // heard once
    EXPECT_EQ(requests(2), (std::vector<std::string>{"2 [42,1]", "5 [42]"}));
    EXPECT_EQ(PvpRoleData::uid(), 0);

    reply(PvpRolePack::INVITE, "[3,55]");
    // Answer 2 shows message 263 but keeps uid 55, while answer 0 below clears it.
    reply(PvpRolePack::IS_AGREE, "[2]");
    EXPECT_EQ(PvpRoleData::uid(), 55);
    EXPECT_EQ(toast(), LanguageConfig::getMsg(263));
    reply(PvpRolePack::IS_AGREE, "[0]");
    EXPECT_EQ(PvpRoleData::uid(), 0);
}

TEST_F(PvpRoleDataTest, ImmediateFightsSendABareUid) {
    // The payload is the plain number 8, not the array [8].
    PvpPack::attMain(8);
    PvpPack::pvp1(9);
    const auto& frames = sent(2);
    EXPECT_EQ(frames[0].id, 1039);
    EXPECT_EQ(frames[0].text(), "8");
    EXPECT_EQ(frames[1].type, PvpPack::PVP_1);
}

}  // namespace
