// The go-home notice for the guide: raised away from home or in the guild
// and boss scenes, and its point given only when there is a button.
#include "game/view/ui/fixed/notice/GoHome.h"

#include "NoticeFixture.h"
#include "game/data/login/LoginData.h"
#include "game/data/map/MapData.h"
#include "game/data/map/RegData.h"
#include "game/data/map/RegVO.h"
#include "game/data/player/funOpenData/FunOpenData.h"

namespace {

constexpr uint32_t ME = 77;

class GoHomeTest : public noticetest::NoticeFixture {
protected:
    void SetUp() override {
        NoticeFixture::SetUp();
        GoHome::btn.reset();
        LoginData::uid = ME;
        FunOpenData::data[GoHome::FUN_ID] = true;
        MapData::state = MapData::WORLD;
    }
    void TearDown() override {
        RegData::init();
        FunOpenData::data.clear();
        MapData::state = -1;
        GoHome::btn.reset();
        NoticeFixture::TearDown();
    }
    static void standIn(int owner) {
        auto reg = std::make_shared<RegVO>();
        reg->regX = MapData::worldXY.regX;
        reg->regY = MapData::worldXY.regY;
        reg->uid = owner;
        RegData::setReg(reg);
    }
};

TEST_F(GoHomeTest, AtHomeThereIsNoButtonToPointAt) {
    standIn(ME);
    EXPECT_FALSE(GoHome::getBtnPoint());
    EXPECT_TRUE(RightFrameManager::dataList.empty());
}

TEST_F(GoHomeTest, AwayOrInTheGuildSceneTheButtonIsRaised) {
    RightFrameManager::init();
    standIn(ME + 1);
    GoHome::check();
    settle();
    ASSERT_TRUE(listed(GoHome::btn));
    EXPECT_EQ(GoHome::btn->btn->skin->name(), "goHomeBtn");
    // With the panel closed the face lies nowhere on the screen.
    auto point = GoHome::getBtnPoint();
    ASSERT_TRUE(point);
    EXPECT_EQ(point->x, 0);
    EXPECT_EQ(point->y, 0);

    standIn(ME);
    GoHome::check();
    EXPECT_FALSE(listed(GoHome::btn));
    MapData::state = MapData::GANG;
    GoHome::check();
    EXPECT_TRUE(listed(GoHome::btn));
}

}  // namespace
