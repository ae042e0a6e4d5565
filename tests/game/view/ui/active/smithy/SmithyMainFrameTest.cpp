// The smithy window on its own skin movie: tabs that rebuild the picker and
// empty the work slot, the gem fusion tab that makes way, the function gates
// and what leaves the work slot when it leaves the player.
#include "game/view/ui/active/smithy/SmithyMainFrame.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/manager/UiLoader.h"
#include "engine/ui/TouchBtn.h"
#include "game/data/player/BagData.h"
#include "game/data/player/EquData.h"
#include "game/data/player/ItemData.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/data/table/ItemTable.h"
#include "game/data/table/tableVO/ItemTableVO.h"
#include "game/data/vo/ItemVO.h"
#include "game/view/ui/active/smithy/ItemFrame.h"
#include "game/view/ui/active/smithy/SmithyTab.h"
#include "game/view/ui/login/LoginSkinFixture.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/tips/ItemTips.h"
#include "runtime/display/MovieClip.h"
#include "runtime/io/FileSystem.h"

namespace {

constexpr int GEM = 61001;

std::string smithySkin() {
    auto bytes = rt::fs::readAll(TOVAN_SOURCE_DIR "/assets/ui/smithy.skn");
    return bytes ? std::string(bytes.value().begin(), bytes.value().end()) : std::string();
}

class SmithyMainFrameTest : public logintest::LoginSkinTest {
protected:
    void SetUp() override {
        LoginSkinTest::SetUp();
        writeSkin(SmithyMainFrame::skinUrl(), smithySkin());
        BagData::reset();
        ItemData::reset();
        EquData::reset();
        auto row = std::make_shared<ItemTableVO>();
        row->id = GEM;
        row->maxNum = 99;
        row->mainType = 6;
        row->minorType = 1;
        row->quality = 2;
        ItemTable::data[GEM] = row;
        BagData::setSize(16);
        gem = std::make_shared<ItemVO>();
        gem->tableId = GEM;
        gem->num = 4;
        gem->state = GoodsVO::NORMAL;
        BagData::inBagItem(gem, true);
        for (int id : {20201, 20202, 20203, 20204, 20205}) FunOpenData::data[id] = true;
        frame = std::make_shared<SmithyMainFrame>(host);
        rt::RunLoop::instance().runUntil([] { return !UiLoader::isLoading(); });
        frames(2);
        ASSERT_TRUE(frame->isBuilt());
    }
    void TearDown() override {
        frame.reset();
        ItemTips::reset();
        BagData::reset();
        ItemData::reset();
        EquData::reset();
        ItemTable::data.clear();
        FunOpenData::data.clear();
        SmallLoading::hideAll();
        LoginSkinTest::TearDown();
    }
    std::shared_ptr<TouchBtn> tabBtn(std::string_view tag) {
        auto clip = frame->skin()->getChild<rt::DisplayObjectContainer>(tag);
        return clip ? clip->getChild<TouchBtn>(tag) : nullptr;
    }

    std::shared_ptr<SmithyMainFrame> frame;
    std::shared_ptr<ItemVO> gem;
};

TEST_F(SmithyMainFrameTest, AnOpeningWithoutATabShowsTheStrengthenTabAndTheGildGateIsClosed) {
    EXPECT_EQ(frame->currentTag(), SmithyMainFrame::TAG_STREN);
    EXPECT_TRUE(frame->tab(SmithyMainFrame::TAG_STREN)->isShown());
    ASSERT_TRUE(tabBtn(SmithyMainFrame::TAG_GILD));
    EXPECT_TRUE(tabBtn(SmithyMainFrame::TAG_GILD)->disable());
    EXPECT_FALSE(tabBtn(SmithyMainFrame::TAG_WASH)->disable());
    FunOpenData::data[20206] = true;
    EventManager::dispatchEvent(FunOpenData::OPEN, 20206);
    EXPECT_FALSE(tabBtn(SmithyMainFrame::TAG_GILD)->disable());
}

// The gem fusion tab has no work slot: the picker and the work area go
// while it is current and come back after it.
TEST_F(SmithyMainFrameTest, TheGemFusionTabHidesThePickerAndTheWorkArea) {
    frame->gotoTag(SmithyMainFrame::TAG_GEM);
    EXPECT_FALSE(frame->itemFrame()->skin()->parent());
    EXPECT_FALSE(frame->skin()->getChildByName("bgMc"));
    frame->gotoTag(SmithyMainFrame::TAG_GEM_CHANGE);
    EXPECT_TRUE(frame->itemFrame()->skin()->parent());
    EXPECT_TRUE(frame->skin()->getChildByName("bgMc"));
    EXPECT_EQ(BagData::smithyData.size(), 1u);
}

// A stack put in leaves a gap; entering the tab again empties the slot and
// lists the stack anew; a stack the bag no longer holds leaves the slot.
TEST_F(SmithyMainFrameTest, TheWorkSlotEmptiesOnEntryAndWhenItsStackLeavesTheBag) {
    frame->gotoTag(SmithyMainFrame::TAG_GEM_CHANGE);
    auto change = frame->tab(SmithyMainFrame::TAG_GEM_CHANGE);
    EventManager::dispatchEvent(SmithyMainFrame::ATTR_UPDATE, rt::Value(gem));
    EXPECT_EQ(change->data, gem);
    ASSERT_EQ(BagData::smithyData.size(), 1u);
    EXPECT_EQ(BagData::smithyData[0], nullptr);

    frame->gotoTag(SmithyMainFrame::TAG_GEM_CHANGE);
    EXPECT_EQ(change->data, nullptr);
    EXPECT_EQ(BagData::smithyData[0], gem);

    EventManager::dispatchEvent(SmithyMainFrame::ATTR_UPDATE, rt::Value(gem));
    BagData::replaceVO(gem);
    EventManager::dispatchEvent(ItemData::UPDATE, true);
    EXPECT_EQ(change->data, nullptr);
}

}  // namespace
