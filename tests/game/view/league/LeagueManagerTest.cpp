/*
 * Drives the guild war challenge from its event to its toast. A dispatched CHALLENGE event either
 * is refused on the spot by the fight state or sends a request and shows the busy indicator. The
 * answer is then fed in through the pack's own receiving function, or is held back while the run
 * loop's clock is advanced. LeagueManager::init has to come before the first event, and
 * Message::init before any toast can be read. Fight state, reply waits and indicator are static,
 * so the fixture resets them around each test.
 */
#include "game/view/league/LeagueManager.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/event/EventManager.h"
#include "engine/ui/message/Message.h"
#include "engine/ui/message/TxtMessage.h"
#include "game/LanguageConfig.h"
#include "game/data/league/LeagueFightData.h"
#include "game/data/player/ChatFixture.h"
#include "game/server/PackConfig.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/LeagueFightPack.h"
#include "game/view/ui/progress/BusyReply.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "runtime/codec/Json.h"
#include "runtime/display/Sprite.h"
#include "runtime/loop/RunLoop.h"

namespace {

// Plays the server's part: the payload becomes JSON text in a byte array and goes straight to the
// pack's receiver, without a connection.
void push(int type, const rt::Value& payload) {
    rt::ByteArray bytes(rt::Json::stringify(payload));
    LeagueFightPack::recvData(type, bytes);
}

std::string msg(int id) {
    return LanguageConfig::getMsg(id);
}

class LeagueManagerTest : public chattest::ChatTest {
protected:
    // The waits and the fight data are cleared on the way in as well as on the way out, so a test
    // does not depend on what ran before it in the same process.
    void SetUp() override {
        ChatTest::SetUp();
        ReplyWait::reset();
        LeagueFightData::init();
        LeagueFightData::fightState = 0;
    }
    void TearDown() override {
        LeagueFightData::fightState = 0;
        LeagueFightData::init();
        ReplyWait::reset();
        SmallLoading::reset();
        ChatTest::TearDown();
    }
    // The requests of message id as "type payload".
    std::vector<std::string> requests(size_t n, int id) {
        // Frames of other message ids are left out, so other traffic does not disturb the
        // comparison. A challenge of guild 12 reads "2 12": type 2, payload 12.
        std::vector<std::string> out;
        for (const auto& f : sent(n))
            if (f.id == id) out.push_back(std::to_string(f.type) + " " + f.text());
        return out;
    }
};

TEST_F(LeagueManagerTest, ChallengeToastsTheResultOrRefusesDuringAWar) {
    auto layer = std::make_shared<rt::Sprite>();
    Message::init(layer);
    // Looks the message up again at each call, so it gives the text of that moment, or an empty
    // string while there is no message.
    auto toast = [] { return Message::txtMessage() ? Message::txtMessage()->text() : std::string(); };
    LeagueManager::init();
    // With the fight state at 1 the challenge ends in toast 550 at once. The request list at the
    // end of the test has no entry for it.
    LeagueFightData::fightState = 1;
    EventManager::dispatchEvent(LeagueManager::CHALLENGE, 12);
    EXPECT_EQ(toast(), msg(550));
    LeagueFightData::fightState = 0;
    // Result 5 has a text of its own, 556. Results 0 and 9 both give 551, so a code without its
    // own text falls back to that one.
    for (const auto& [code, text] :
         std::vector<std::pair<int, std::string>>{{5, msg(556)}, {0, msg(551)}, {9, msg(551)}}) {
        EventManager::dispatchEvent(LeagueManager::CHALLENGE, 12);
        EXPECT_TRUE(SmallLoading::isShow());
        push(LeagueFightPack::CHALLENGE, rt::Value::array({code}));
        EXPECT_EQ(toast(), text) << code;
        EXPECT_FALSE(SmallLoading::isShow());
    }
    // Four challenges were raised but three requests are expected: one for each pass of the loop
    // and none for the refusal during the war.
    EXPECT_EQ(requests(3, PackConfig::LEAGUE_FIGHT), (std::vector<std::string>{"2 12", "2 12", "2 12"}));
    Message::reset();
}

// The server never answers: the busy indicator goes after the time-out with
// the no-answer message, and a result that comes later is not toasted.
TEST_F(LeagueManagerTest, AChallengeWithoutAnAnswerEndsItsWaitAfterTheTimeOut) {
    auto layer = std::make_shared<rt::Sprite>();
    Message::init(layer);
    auto toast = [] { return Message::txtMessage() ? Message::txtMessage()->text() : std::string(); };
    LeagueManager::init();
    EventManager::dispatchEvent(LeagueManager::CHALLENGE, 12);
    EXPECT_TRUE(SmallLoading::isShow());
    // Stops 100 before the time-out, where the indicator must still be up. The next step of 200
    // ends 100 past it, so the two checks enclose the limit.
    rt::RunLoop::instance().advance(BusyReply::TIME_OUT - 100);
    EXPECT_TRUE(SmallLoading::isShow());
    rt::RunLoop::instance().advance(200);
    EXPECT_FALSE(SmallLoading::isShow());
    EXPECT_EQ(toast(), msg(SmallLoading::NO_ANSWER));
    // In time, result 5 would toast message 556. Arriving after the wait has ended, it must leave
    // the no-answer text in place and not bring the indicator back.
    push(LeagueFightPack::CHALLENGE, rt::Value::array({5}));
    EXPECT_EQ(toast(), msg(SmallLoading::NO_ANSWER));
    EXPECT_FALSE(SmallLoading::isShow());
    Message::reset();
}

}  // namespace
