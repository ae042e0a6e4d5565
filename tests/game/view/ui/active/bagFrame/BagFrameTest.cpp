#include "game/view/ui/active/bagFrame/BagFrame.h"

#include <string>
#include <vector>

#include "engine/manager/UiLoader.h"
#include "game/data/player/BagData.h"
#include "game/data/player/ItemData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/data/table/ItemTable.h"
#include "game/view/ui/active/bagFrame/AttrbuteFrame.h"
#include "game/view/ui/active/bagFrame/ItemFrame.h"
#include "game/view/ui/active/bagFrame/ItemFrameTile.h"
#include "game/view/ui/active/bagFrame/RealmFrame.h"
#include "game/view/ui/active/bagFrame/RoleFrame.h"
#include "game/view/ui/login/LoginSkinFixture.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/tips/ItemTips.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Point.h"
#include "runtime/io/FileSystem.h"
#include "runtime/text/TextField.h"

namespace {

constexpr int ORE = 13005;

std::string bagSkin() {
    auto bytes = rt::fs::readAll(TOVAN_SOURCE_DIR "/assets/ui/bag.skn");
    return bytes ? std::string(bytes.value().begin(), bytes.value().end()) : std::string();
}

class BagFrameTest : public logintest::LoginSkinTest {
protected:
    void SetUp() override {
        LoginSkinTest::SetUp();
        writeSkin(BagFrame::skinUrl(), bagSkin());
        PopupLayer::instance = std::make_shared<PopupLayer>();
        host->addChild(PopupLayer::instance);
        BagData::reset();
        ItemData::reset();
        ItemFrame::reset();
        RealmFrame::reset();
        auto row = std::make_shared<ItemTableVO>();
        row->id = ORE;
        row->maxNum = 99;
        row->mainType = 1;
        row->minorType = 1;
        row->quality = 1;
        ItemTable::data[ORE] = row;
        BagData::setSize(32);
        BagData::inBagItem(record(ORE, 120), true);
        EventManager::addEventListener(BagFrame::BAG_FRAME_IS_SHOW,
                                       rt::listener([this](const rt::Value&) { ++oks; }));
    }
    void TearDown() override {
        frame.reset();
        ItemTips::reset();
        PopupLayer::reset();
        BagData::reset();
        ItemData::reset();
        ItemFrame::reset();
        RealmFrame::reset();
        ItemTable::data.clear();
        FunOpenData::data.clear();
        LoginSkinTest::TearDown();
    }
    static std::shared_ptr<ItemVO> record(int id, int num) {
        auto vo = std::make_shared<ItemVO>();
        vo->tableId = id;
        vo->num = num;
        vo->state = GoodsVO::NORMAL;
        return vo;
    }
    void open() {
        frame = std::make_shared<BagFrame>(host);
        rt::RunLoop::instance().runUntil([] { return !UiLoader::isLoading(); });
        frames(2);
        ASSERT_TRUE(frame->skin());
    }
    void tapTab(std::string_view name) {
        auto tab = frame->skin()->getChild<rt::DisplayObjectContainer>(name);
        ASSERT_TRUE(tab);
        tapPart(frame->touch(), tab->getChildByName(name));
    }
    std::shared_ptr<BagFrame> frame;
    int oks = 0;
};

TEST_F(BagFrameTest, TheWindowOpensOnTheRolePanelWithTheGridOnItsFirstPage) {
    open();
    EXPECT_TRUE(BagFrame::isBagOk);
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(frame->selectedPanel(), "role");
    EXPECT_TRUE(frame->roleFrame()->skin()->parent());
    // The realm function is closed: no realm tab.
    EXPECT_FALSE(frame->skin()->getChildByName("realmBtn"));
    auto tile = std::dynamic_pointer_cast<ItemFrameTile>(frame->itemFrame()->list()->getTile(0));
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->page(), 0);
    EXPECT_EQ(tile->getTile(0)->data, ItemData::dataTableIdKey[ORE][0]);
    EXPECT_EQ(tile->getTile(2)->data, nullptr);
}

TEST_F(BagFrameTest, TabsSwitchPanelsAndEveryOpeningReturnsToTheRolePanel) {
    open();
    tapTab("attrbuteBtn");
    EXPECT_EQ(frame->selectedPanel(), "attr");
    EXPECT_TRUE(frame->attrbuteFrame()->skin()->parent());
    EXPECT_FALSE(frame->roleFrame()->skin()->parent());
    tapTab("attrbuteBtn");  // the panel shown: nothing changes
    EXPECT_EQ(frame->selectedPanel(), "attr");
    frame->hide();
    frame->show();
    EXPECT_EQ(frame->selectedPanel(), "role");
    EXPECT_EQ(oks, 2);
    // The realm panel is reached by a request even with its tab absent.
    frame->showOtherFrame("realm");
    EXPECT_EQ(frame->selectedPanel(), "realm");
}

TEST_F(BagFrameTest, ARequestMadeWhileTheSkinLoadsIsAppliedOnceShown) {
    frame = std::make_shared<BagFrame>(host);
    frame->showOtherFrame("attr");
    rt::RunLoop::instance().runUntil([] { return !UiLoader::isLoading(); });
    frames(2);
    EXPECT_EQ(frame->selectedPanel(), "attr");
}

TEST_F(BagFrameTest, TheRealmTabComesWhenItsFunctionOpens) {
    open();
    FunOpenData::data[BagFrame::REALM_FUN] = true;
    EventManager::dispatchEvent("fun_open_data_open", BagFrame::REALM_FUN);
    EXPECT_TRUE(frame->skin()->getChildByName("realmBtn"));
}

TEST_F(BagFrameTest, TheAttributeLinesAreWrittenAtEveryShow) {
    open();
    tapTab("attrbuteBtn");
    auto block = frame->attrbuteFrame()->skin()->getChild<rt::TextField>("blockTxt");
    ASSERT_TRUE(block);
    EXPECT_NE(block->text().find("0%"), std::string::npos) << block->text();
    EXPECT_NE(AttrbuteFrame::lineText(9).find(">0</font>%"), std::string::npos);
}

TEST_F(BagFrameTest, ACellsScreenPointIsOnItsPage) {
    open();
    BagData::inBagItem(record(ORE, 99 * 40), true);  // enough stacks to spill into later pages
    const rt::Point p = ItemFrame::dataIndexToXY(37);
    EXPECT_EQ(p.x, 101 + (StageManager::width >> 1) + 48);
    EXPECT_EQ(p.y, 101 + (StageManager::height >> 1) - 211);
    EXPECT_EQ(frame->itemFrame()->page(), 2);
}

}  // namespace
