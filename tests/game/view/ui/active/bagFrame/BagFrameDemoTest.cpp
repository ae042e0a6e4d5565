// The bag window on the demo role's bag, driven through the stage as a
// player would: the window with its pages, a drag that swaps two cells, a
// double tap that uses an item, tidying and a sell of a chosen number, with
// snapshots of the window.
#include <string>

#include "engine/manager/UiLoader.h"
#include "engine/ui/TouchBtn.h"
#include "game/LanguageConfig.h"
#include "game/data/player/BagData.h"
#include "game/data/player/EquData.h"
#include "game/data/player/ItemData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/EquTable.h"
#include "game/data/table/ItemTable.h"
#include "game/data/vo/EquVO.h"
#include "game/server/pack/ItemPack.h"
#include "game/view/ui/UiLayer.h"
#include "game/view/ui/active/bagFrame/BagFrame.h"
#include "game/view/ui/active/bagFrame/ItemFrame.h"
#include "game/view/ui/active/bagFrame/RealmFrame.h"
#include "game/view/ui/active/bagFrame/RoleFrame.h"
#include "game/view/ui/login/LoginSkinFixture.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/bag/SellFrame.h"
#include "game/view/ui/tips/BaseTips.h"
#include "game/view/ui/tips/DragManager.h"
#include "game/view/ui/tips/ItemTips.h"
#include "runtime/codec/Json.h"
#include "runtime/display/MovieClip.h"
#include "runtime/io/FileSystem.h"
#include "runtime/render/CairoRenderer.h"
#include "support/Snapshot.h"

namespace {

std::string fileText(const std::string& path) {
    auto bytes = rt::fs::readAll(path);
    return bytes ? std::string(bytes.value().begin(), bytes.value().end()) : std::string();
}

// The frame of a demo rule's reply: its JSON, or the JSON part of a table.
rt::Value demoReply(const std::string& file, int id, int type, int ruleType = -1) {
    auto parsed = rt::Json::parse(fileText(TOVAN_SOURCE_DIR "/tools/devserver/demo/" + file));
    if (!parsed) return {};
    const rt::Value& rules = parsed.value()["rules"];
    for (size_t r = 0; r < rules.size(); ++r) {
        const rt::Value& rule = rules[r];
        if (ruleType >= 0 && rule["type"].toInt() != ruleType) continue;
        const rt::Value& reply = rule["reply"];
        for (size_t f = 0; f < reply.size(); ++f) {
            if (reply[f]["id"].toInt() != id || reply[f]["type"].toInt() != type) continue;
            if (reply[f]["parts"].isArray()) return reply[f]["parts"][2]["json"];
            return reply[f]["json"];
        }
    }
    return {};
}

// Half size: enough to see the window, small enough to keep.
rt::Image half(const rt::Image& image) {
    rt::Image out;
    out.width = image.width / 2;
    out.height = image.height / 2;
    out.bgra.resize(size_t(out.width) * out.height * 4);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            for (int c = 0; c < 4; ++c) {
                int sum = 0;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx)
                        sum += image.bgra[(size_t(y * 2 + dy) * image.width + x * 2 + dx) * 4 + c];
                out.bgra[(size_t(y) * out.width + x) * 4 + c] = uint8_t((sum + 2) / 4);
            }
    return out;
}

class BagFrameDemoTest : public logintest::LoginSkinTest {
protected:
    void SetUp() override {
        LoginSkinTest::SetUp();
        writeSkin(BagFrame::skinUrl(), fileText(TOVAN_SOURCE_DIR "/assets/ui/bag.skn"));
        // The frame layer lies under the popups and tips in the UI root, as
        // on the game's screen.
        PopupLayer::instance = std::make_shared<PopupLayer>();
        host->addChild(PopupLayer::instance);
        if (UiLayer::instance) {
            UiLayer::instance->addChildAt(frameLayer, 0);
        } else {
            host->addChildAt(frameLayer, 0);
        }
        PlayerData::setLv(10);
        // The drag icon's skin comes from the public movie, loaded above.
        DragManager::init(host);
        BagData::reset();
        ItemData::reset();
        ItemFrame::reset();
        RealmFrame::reset();
        ItemTable::onTable(demoReply("bag.json", 1007, 10));
        BagData::setSize(demoReply("login.json", 1022, 1, 6)[0].toInt());
        ItemData::init();
        EventManager::dispatchEvent(ItemPack::eventOf(1), demoReply("login.json", 1007, 1, 6));
        frame = std::make_shared<BagFrame>(frameLayer);
        rt::RunLoop::instance().runUntil([] { return !UiLoader::isLoading(); });
        frames(2);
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
        PlayerData::setLv(0);
        LoginSkinTest::TearDown();
    }
    // The centre of a cell of the page on screen, in stage pixels.
    static double cellX(int c) { return ItemFrame::dataIndexToXY(c).x + 25 + 44; }
    static double cellY(int c) { return ItemFrame::dataIndexToXY(c).y + 26 + 44; }
    void tapCell(int c) { tapOn(*stage, cellX(c), cellY(c)); }
    ::testing::AssertionResult looks(const std::string& name) {
        rt::CairoRenderer renderer(*stage);
        renderer.renderFrame();
        return tovan::test::matchesSnapshot(half(renderer.snapshot()), "bag/" + name);
    }
    static std::shared_ptr<ItemVO> itemAt(int cell) {
        return std::dynamic_pointer_cast<ItemVO>(BagData::data[cell]);
    }

    std::shared_ptr<rt::Sprite> frameLayer = std::make_shared<rt::Sprite>();
    std::shared_ptr<BagFrame> frame;
};

TEST_F(BagFrameDemoTest, TheDemoBagShowsItsTidiedPagesOfCells) {
    ASSERT_TRUE(frame->skin());
    ASSERT_TRUE(itemAt(0));
    // Tidied at its first show: the experience drug has no rank, so it leads.
    EXPECT_EQ(itemAt(0)->tableId, 11001);
    EXPECT_TRUE(looks("bag-window"));
}

TEST_F(BagFrameDemoTest, ALongPressDragSwapsTwoCells) {
    auto first = BagData::data[0];
    auto sixth = BagData::data[5];
    stage->injectPointer(rt::PointerPhase::Down, cellX(0), cellY(0));
    rt::RunLoop::instance().advance(ItemFrame::UP_ICON_TIME + 50);
    EXPECT_TRUE(frame->itemFrame()->isDragItem());
    stage->injectPointer(rt::PointerPhase::Move, cellX(5), cellY(5));
    frames(2);
    stage->injectPointer(rt::PointerPhase::Up, cellX(5), cellY(5));
    frames(2);
    EXPECT_EQ(BagData::data[5], first);
    EXPECT_EQ(BagData::data[0], sixth);
    EXPECT_TRUE(looks("bag-swapped"));
}

TEST_F(BagFrameDemoTest, ADoubleTapUsesTheItem) {
    // Find the ore: a material that cannot be used.
    int ore = -1;
    for (int i = 0; i < BagData::maxNum && ore < 0; ++i)
        if (itemAt(i) && itemAt(i)->tableId == 13005) ore = i;
    ASSERT_GE(ore, 0);
    ASSERT_LT(ore, 16);
    tapCell(ore);
    tapCell(ore);
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(684));
}

TEST_F(BagFrameDemoTest, ASellOfAChosenNumber) {
    int ore = -1;
    for (int i = 0; i < BagData::maxNum && ore < 0; ++i)
        if (itemAt(i) && itemAt(i)->tableId == 13005 && itemAt(i)->num == 99) ore = i;
    ASSERT_GE(ore, 0);
    auto stack = itemAt(ore);
    tapCell(ore);
    rt::RunLoop::instance().advance(500);  // past the double tap's window
    ASSERT_TRUE(BaseTips::sellBtn && BaseTips::sellBtn->stage());
    const auto btn = BaseTips::sellBtn->getBounds(stage.get());
    tapOn(*stage, btn.x + btn.width / 2, btn.y + btn.height / 2);
    auto sell = std::dynamic_pointer_cast<SellFrame>(PopupLayer::show(FrameClass::of<SellFrame>()));
    ASSERT_TRUE(sell && sell->skin());
    EXPECT_EQ(sell->count(), 99);
    sell->numTxt()->setText("9");
    EXPECT_TRUE(looks("bag-sell"));
    const auto ok = sell->skin()->getChildByName("okBtn")->getBounds(stage.get());
    tapOn(*stage, ok.x + ok.width / 2, ok.y + ok.height / 2);
    EXPECT_EQ(stack->num, 90);
}

TEST_F(BagFrameDemoTest, TidyingCombinesTheFragmentsThenClosesTheHoles) {
    BagData::replaceVO(BagData::data[1]);
    ASSERT_EQ(BagData::data[1], nullptr);
    tapPart(frame->touch(), frame->skin()->getChildByName("tidyBtn"));
    // The demo role's seven drawing fragments make one drawing.
    EventManager::dispatchEvent(ItemPack::eventOf(3), rt::Json::parse("[0,[[3,15001,1]],\"\"]").value());
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(1226) + "精铁剑图纸x1");
    EXPECT_EQ(BagData::data[1], nullptr);
    rt::RunLoop::instance().advance(300);
    EXPECT_NE(BagData::data[1], nullptr);
    EXPECT_TRUE(looks("bag-tidied"));
}

class RoleFrameDemoTest : public BagFrameDemoTest {
protected:
    void SetUp() override {
        BagFrameDemoTest::SetUp();
        auto row = std::make_shared<EquTableVO>();
        row->id = 1006;
        row->mainType = 6;  // a ring: slot 5
        row->lv = 1;
        EquTable::data[1006] = row;
        ring = std::make_shared<EquVO>();
        ring->serverId = 77;
        ring->tableId = 1006;
        ring->quality = 2;
        ring->state = GoodsVO::NORMAL;
        EquData::dataAll.push_back(ring);
        EquData::dataServerIdKey[77] = ring;
    }
    void TearDown() override {
        EquData::reset();
        EquTable::data.clear();
        BagFrameDemoTest::TearDown();
    }
    // The centre of slot i of the role panel, in stage pixels.
    double slotX(int i) const { return frame->roleFrame()->slot(i)->skin->localToGlobal({44, 44}).x; }
    double slotY(int i) const { return frame->roleFrame()->slot(i)->skin->localToGlobal({44, 44}).y; }
    // A drag from one stage point to another, held past the long press.
    void drag(double x0, double y0, double x1, double y1, bool hold) {
        stage->injectPointer(rt::PointerPhase::Down, x0, y0);
        frames(1);
        if (hold) rt::RunLoop::instance().advance(ItemFrame::UP_ICON_TIME + 50);
        stage->injectPointer(rt::PointerPhase::Move, (x0 + x1) / 2, (y0 + y1) / 2);
        frames(2);
        stage->injectPointer(rt::PointerPhase::Move, x1, y1);
        frames(2);
        stage->injectPointer(rt::PointerPhase::Up, x1, y1);
        frames(2);
    }
    std::shared_ptr<EquVO> ring;
};

TEST_F(RoleFrameDemoTest, ARingDraggedFromTheGridOntoThePanelIsWorn) {
    // The demo bag fills the first page: the ring takes the last cell's place.
    BagData::replaceVO(BagData::data[15]);
    BagData::inBagEqu(ring, 15);
    frame->hide();
    frame->show();
    drag(cellX(15), cellY(15), 200, 300, true);
    EXPECT_EQ(EquData::wearData[5], ring);
    EXPECT_FALSE(BagData::holds(ring));
    EXPECT_TRUE(frame->roleFrame()->slot(5)->skin->parent());
    EXPECT_TRUE(looks("role-worn"));
}

TEST_F(RoleFrameDemoTest, AWornRingIsTakenOffByADoubleTapOrADragOntoAFreeCell) {
    ring->isWear = true;
    EquData::wearData[5] = ring;
    frame->hide();
    frame->show();
    ASSERT_TRUE(frame->roleFrame()->slot(5)->skin->parent());
    tapOn(*stage, slotX(5), slotY(5));
    tapOn(*stage, slotX(5), slotY(5));
    EXPECT_EQ(EquData::wearData[5], nullptr);
    const int cell = BagData::indexOf(ring);
    EXPECT_GE(cell, 0);
    EXPECT_LT(cell, BagData::maxNum);
    EXPECT_FALSE(frame->roleFrame()->slot(5)->skin->parent());

    // Worn again, then dragged onto the grid's free cell 15.
    BagData::replaceVO(ring);
    ring->isWear = true;
    EquData::wearData[5] = ring;
    EventManager::dispatchEvent(EquData::WEAR_DATA_UPDATE, true);
    BagData::replaceVO(BagData::data[15]);
    rt::RunLoop::instance().advance(500);
    drag(slotX(5), slotY(5), cellX(15), cellY(15), false);
    EXPECT_EQ(EquData::wearData[5], nullptr);
    EXPECT_EQ(BagData::indexOf(ring), 15);
    EXPECT_TRUE(looks("role-taken-off"));
}

}  // namespace
