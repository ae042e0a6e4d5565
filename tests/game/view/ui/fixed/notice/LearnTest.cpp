// Qi circulation: told once the wait is over, only while the day's allowance
// lasts and the function is open.
#include "game/view/ui/fixed/notice/Learn.h"

#include "NoticeFixture.h"
#include "game/data/player/LearnData.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/data/table/VipTable.h"

namespace {

class LearnTest : public noticetest::NoticeFixture {
protected:
    void SetUp() override {
        NoticeFixture::SetUp();
        auto vip = std::make_shared<VipTableVO>();
        vip->learnBuy = 3;
        VipTable::data[0] = vip;
        LearnData::getNum = 3;
        LearnData::time = static_cast<int>(noticetest::NOW) - 1;
    }
    void TearDown() override {
        VipTable::data.clear();
        FunOpenData::data.clear();
        LearnData::getNum = 0;
        LearnData::time = 0;
        NoticeFixture::TearDown();
    }
    static void update() { EventManager::dispatchEvent(LearnData::UPDATE, true); }
};

TEST_F(LearnTest, TheNoticeWaitsForTheAllowanceAndTheOpenFunction) {
    start();
    LearnData::getNum = 0;
    update();
    settle();
    EXPECT_FALSE(listed(Learn::btn));  // the function is closed

    FunOpenData::data[Learn::FUN_ID] = true;
    LearnData::getNum = 3;
    update();
    settle();
    EXPECT_FALSE(listed(Learn::btn));  // used up
    LearnData::getNum = 2;
    update();
    settle();
    EXPECT_TRUE(listed(Learn::btn));

    // A new wait lowers it, and its end raises it again.
    LearnData::time = static_cast<int>(noticetest::NOW) + 5;
    update();
    EXPECT_FALSE(listed(Learn::btn));
    EXPECT_TRUE(Learn::isAddTime);
    seconds(7);
    EXPECT_TRUE(listed(Learn::btn));
}

}  // namespace
