// The inn's guest call: free 7200 seconds after the last call, told by the
// timer a check leaves, and never while every open seat is taken.
#include "game/view/ui/fixed/notice/Hotel.h"

#include "NoticeFixture.h"
#include "game/data/player/HotelData.h"
#include "game/data/vo/HotelRoleVO.h"

namespace {

class HotelTest : public noticetest::NoticeFixture {
protected:
    void SetUp() override {
        NoticeFixture::SetUp();
        for (auto& seat : HotelData::roleList) seat = std::make_shared<HotelRoleVO>();
    }
    void TearDown() override {
        for (auto& seat : HotelData::roleList) seat.reset();
        HotelData::callTime = 0;
        NoticeFixture::TearDown();
    }
    static void fillSeats(int roleTableId) {
        for (auto& seat : HotelData::roleList) seat->roleTableId = roleTableId;
    }
};

TEST_F(HotelTest, TheGuestCallIsToldWhenItIsFreeAgain) {
    HotelData::callTime = static_cast<int>(noticetest::NOW) - HotelData::CALL_TIME + 10;
    start();
    EXPECT_FALSE(listed(Hotel::addRoleBtn));
    EXPECT_TRUE(Hotel::isAddRoleTime);
    seconds(12);
    settle();
    EXPECT_TRUE(listed(Hotel::addRoleBtn));
}

TEST_F(HotelTest, FullSeatsNeverShowTheGuestCall) {
    fillSeats(7);
    HotelData::callTime = 0;
    start();
    EXPECT_FALSE(listed(Hotel::addRoleBtn));
    EXPECT_FALSE(Hotel::isAddRoleTime);
    // A seat freed: the call is long free.
    HotelData::roleList[0]->roleTableId = 0;
    EventManager::dispatchEvent(HotelData::UPDATE, true);
    settle();
    EXPECT_TRUE(listed(Hotel::addRoleBtn));
}

}  // namespace
