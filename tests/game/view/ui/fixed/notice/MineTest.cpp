// The mines' prize: a tap, or the mines' word that it is gone while the
// notice is up, claims it (message 1023 type 12) behind the busy indicator
// and toasts the silver.
#include "game/view/ui/fixed/notice/Mine.h"

#include "NoticeFixture.h"
#include "game/LanguageConfig.h"
#include "game/data/player/MineData.h"
#include "game/server/PackConfig.h"
#include "game/server/pack/MinePack.h"
#include "game/view/ui/progress/SmallLoading.h"

namespace {

class MineTest : public noticetest::NoticeFixture {};

TEST_F(MineTest, AFalseWordWhileRaisedClaimsThePrize) {
    start();
    EventManager::dispatchEvent(MineData::GET_MINE_PRIZE, true);
    settle();
    ASSERT_TRUE(listed(Mine::btn));
    EventManager::dispatchEvent(MineData::GET_MINE_PRIZE, false);
    EXPECT_FALSE(listed(Mine::btn));
    EXPECT_TRUE(SmallLoading::isShow());
    auto claims = requests(PackConfig::MINE, 1);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].type, MinePack::GET_MAIN_PRIZE);

    EventManager::dispatchEvent(MinePack::eventOf(MinePack::GET_MAIN_PRIZE), rt::Value::array({500}));
    EXPECT_FALSE(SmallLoading::isShow());
    EXPECT_EQ(toasts(), std::vector{LanguageConfig::getMsg(Mine::SILVER_MSG) + " x500"});

    // Lowered, a second false word claims nothing more.
    EventManager::dispatchEvent(MineData::GET_MINE_PRIZE, false);
    EXPECT_EQ(requests(PackConfig::MINE).size(), 1u);
}

TEST_F(MineTest, AClaimWithoutAnAnswerEndsAtTheTimeOut) {
    start();
    EventManager::dispatchEvent(MineData::GET_MINE_PRIZE, true);
    settle();
    tap(Mine::btn);
    EXPECT_TRUE(SmallLoading::isShow());
    rt::RunLoop::instance().advance(16000);
    EXPECT_FALSE(SmallLoading::isShow());
}

}  // namespace
