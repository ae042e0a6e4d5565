// The eat-exp popup as the one-role demo account meets it: a double tap on
// the partner exp pill in the bag opens it on the roster with the first
// partner chosen; a finger moved on the list forgets the choice, so the use
// button asks for one; the server refuses the pill for 林冲; 鲁达 eats it,
// and with no pill left the popup closes itself.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/message/Message.h"
#include "engine/ui/message/SkinMessage.h"
#include "game/data/player/BagData.h"
#include "game/data/player/ItemData.h"
#include "game/data/player/PartnerData.h"
#include "game/data/vo/ItemVO.h"
#include "game/view/ui/UiLayer.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/bagFrame/BagFrame.h"
#include "game/view/ui/active/bagFrame/ItemFrame.h"
#include "game/view/ui/active/bagFrame/ItemFrameTile.h"
#include "game/view/ui/fixed/FixedLayer.h"
#include "game/view/ui/fixed/mainBar/MainBar.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/bag/UseExpDrug.h"
#include "game/view/ui/popup/partner/EatExpFrame.h"
#include "game/view/ui/popup/partner/PartnerByEatList.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "road/LoginRoad.h"
#include "runtime/display/Stage.h"

namespace {

// Drives the client through one continuous session, from the world to the bag and then the popup,
// by named taps and raw pointer events. The fixture's helpers find a pill's cell, turn it into a
// stage point and run the use dialogs; the test strings them together. Each stage starts from the
// state the last one left, so the order of steps matters: the refused use must come before the
// successful one, which uses up the pills. Waits poll a condition with a time limit, and fixed
// runs let the screen settle before a tap or a picture match.
constexpr int PILL = 11002;

class EatExpRoadTest : public tovan::test::LoginRoad {
protected:
    void openBag() {
        ASSERT_NO_FATAL_FAILURE(enterTheWorld());
        const auto& bar = UiLayer::instance->fixedLayer->mainBar;
        ASSERT_TRUE(road.tap("mainBar.btn"));
        // Both flags are needed: the bar must be open and its opening finished before a button on
        // it is tapped.
        ASSERT_TRUE(road.runUntil([&] { return bar->isOpen && !bar->isOpening; }, 3000));
        road.runFor(500);
        ASSERT_TRUE(road.tap("itemBtn")) << logged();
        ASSERT_TRUE(
            road.runUntil([&] { return bag() && BagFrame::isBagOk && !SmallLoading::isShow(); }, 10000))
            << logged();
        road.runFor(500);
    }
    static std::shared_ptr<BagFrame> bag() {
        // Null while another frame, or none, is in the active layer, so waits test it before using
        // it.
        return std::dynamic_pointer_cast<BagFrame>(ActiveLayer::childFrame);
    }
    static std::shared_ptr<EatExpFrame> popup() { return EatExpFrame::current(); }
    // Gives the first matching index over the whole bag, not within a page, or -1 if the item is
    // absent. The cast skips cells that hold no ItemVO.
    static int cellOfItem(int tableId) {
        for (int i = 0; i < BagData::maxNum; ++i) {
            auto item = std::dynamic_pointer_cast<ItemVO>(BagData::data[i]);
            if (item && item->tableId == tableId) return i;
        }
        return -1;
    }
    // Splits a bag index into page and cell: PAGE_SIZE + 2 is icon_2 on page 1. The result is in
    // stage coordinates, as injectPointer takes them; a default point comes back when no such page
    // or icon is found.
    rt::Point cellCentre(int index) const {
        const auto& list = bag()->itemFrame()->list();
        const std::string name = "icon_" + std::to_string(index % BagData::PAGE_SIZE);
        for (const auto& tile : list->tileList) {
            auto page = std::dynamic_pointer_cast<ItemFrameTile>(tile);
            if (!page || page->page() != index / BagData::PAGE_SIZE) continue;
            auto skin = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(page->skin);
            auto part = skin ? skin->getChildByName(name) : nullptr;
            if (part) return part->localToGlobal({45, 45});
        }
        return {};
    }
    // Press and release fall in separate frames, so two calls in a row put the second press two
    // frames after the first, which makes the double tap.
    void tapAt(rt::Point p) {
        road.stage().injectPointer(rt::PointerPhase::Down, p.x, p.y);
        road.runFor(tovan::test::Road::FRAME_MS);
        road.stage().injectPointer(rt::PointerPhase::Up, p.x, p.y);
        road.runFor(tovan::test::Road::FRAME_MS);
    }
    // The newest toast is the last in the list; with none up the text is empty.
    std::string toast() const {
        const auto& toasts = Message::stageList();
        return toasts.empty() ? std::string() : toasts.back()->textField()->text();
    }
    // Returns once the use is confirmed, without waiting for the server's answer, so the caller
    // waits for the outcome. A failed ASSERT here leaves only this helper, hence the
    // ASSERT_NO_FATAL_FAILURE around its calls.
    void useOn(const std::string& icon) {
        ASSERT_TRUE(road.tap("eatExpMc.listMc.tile_0." + icon));
        road.runFor(300);
        ASSERT_TRUE(road.tap("eatExpMc.useBtn"));
        road.runFor(500);
        ASSERT_TRUE(PopupLayer::isShowing(FrameClass::of<UseExpDrug>())) << logged();
        ASSERT_TRUE(road.tap("okBtn"));
        road.runFor(300);
        // The pill carries more than the partner may take below the
        // player's level: the popup asks first.
        if (NormalWarn::isShowing()) {
            ASSERT_TRUE(road.tap("trueBtn"));
        }
    }
};

TEST_F(EatExpRoadTest, APillIsRefusedForOnePartnerEatenByAnotherAndThePopupCloses) {
    ASSERT_NO_FATAL_FAILURE(openBag());
    const int cell = cellOfItem(PILL);
    ASSERT_GE(cell, 0);
    // The test never turns the bag's page, so the pill has to lie on the first one.
    ASSERT_LT(cell, BagData::PAGE_SIZE);
    tapAt(cellCentre(cell));
    tapAt(cellCentre(cell));
    ASSERT_TRUE(road.runUntil([&] { return popup() && popup()->skin && !SmallLoading::isShow(); }, 5000))
        << logged();
    road.runFor(800);
    ASSERT_TRUE(popup()->list->vo);
    EXPECT_EQ(popup()->list->vo, PartnerData::data[0]);
    EXPECT_TRUE(road.matches("eat-exp-popup"));

    // A move on the list forgets the partner chosen.
    const auto list = road.find("eatExpMc.listMc");
    ASSERT_TRUE(list);
    const rt::Point at = list->localToGlobal({300, 150});
    road.stage().injectPointer(rt::PointerPhase::Down, at.x, at.y);
    road.runFor(tovan::test::Road::FRAME_MS);
    // Four moves of 15 go 60 to the left in all, and the release at the same 60 adds no further
    // movement.
    for (int step = 1; step <= 4; ++step) {
        road.stage().injectPointer(rt::PointerPhase::Move, at.x - 15 * step, at.y);
        road.runFor(2 * tovan::test::Road::FRAME_MS);
    }
    road.stage().injectPointer(rt::PointerPhase::Up, at.x - 60, at.y);
    road.runFor(800);
    EXPECT_FALSE(popup()->list->vo);
    ASSERT_TRUE(road.tap("eatExpMc.useBtn"));
    road.runFor(100);
    EXPECT_EQ(toast(), "请先选择需要使用经验丹的弟子");
    road.runFor(3000);

    // 林冲: the server refuses.
    ASSERT_NO_FATAL_FAILURE(useOn("gemIcon1"));
    ASSERT_TRUE(road.runUntil([&] { return !SmallLoading::isShow(); }, 5000)) << logged();
    road.runFor(100);
    EXPECT_EQ(toast(), "使用失败");
    EXPECT_TRUE(road.matches("eat-exp-refused"));
    road.runFor(3000);

    // 鲁达 eats the last pill; the popup goes with it.
    ASSERT_NO_FATAL_FAILURE(useOn("gemIcon2"));
    // The popup's closing is the sign that the use went through; only then are the item count and
    // the partner's level read.
    ASSERT_TRUE(road.runUntil([&] { return !PopupLayer::isShowing(FrameClass::of<EatExpFrame>()); }, 5000))
        << logged();
    EXPECT_EQ(ItemData::getItemNum(PILL), 0);
    EXPECT_EQ(PartnerData::getPartner(502)->fightPlayerVO->lv(), 9);
}

}  // namespace
