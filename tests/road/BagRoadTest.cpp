// The bag in the world, as the one-role demo account meets it: the bag
// button of the main bar opens the window on the role panel with the grid of
// the demo bag, whose pages flip under the finger; a double tap uses the
// beginner's gift, a long press drags a stack onto another cell, the tips'
// sell button sells a chosen number of ore and a partner-equipment piece for
// its price, the tidy button combines the drawing fragments; on the role panel the helmet comes off by a
// double tap on its slot and goes back by a double tap on its cell, and the chest armour is dragged from the
// grid onto the panel and from the panel onto a free cell.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/TouchBtn.h"
#include "game/LanguageConfig.h"
#include "game/data/player/BagData.h"
#include "game/data/player/EquData.h"
#include "game/data/player/ItemData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/vo/EquVO.h"
#include "game/data/vo/ItemVO.h"
#include "game/data/vo/MateEquVO.h"
#include "game/view/ui/UiLayer.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/bagFrame/BagFrame.h"
#include "game/view/ui/active/bagFrame/ItemFrame.h"
#include "game/view/ui/active/bagFrame/ItemFrameTile.h"
#include "game/view/ui/active/bagFrame/RoleFrame.h"
#include "game/view/ui/fixed/FixedLayer.h"
#include "game/view/ui/fixed/mainBar/MainBar.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/bag/SellFrame.h"
#include "game/view/ui/progress/BigProgress.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/reward/Reward.h"
#include "game/view/ui/tips/BaseTips.h"
#include "game/view/ui/tips/ItemTips.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "road/LoginRoad.h"
#include "runtime/codec/Json.h"
#include "runtime/display/Stage.h"

namespace {

constexpr int ORE = 13005;
constexpr int GIFT = 31001;
constexpr int FRAGMENT = 32001;
constexpr int DRAWING = 15001;
constexpr int DRUG = 21;       // the drug the gift holds two of
constexpr int GIFT_PIECE = 7;  // the breastplate it holds, by server id
constexpr int HELMET = 2;      // the demo role's worn helmet, by server id
constexpr int CHEST = 3;       // its chest armour, in the bag

class BagRoadTest : public tovan::test::LoginRoad {
protected:
    // Into the world, then the bag through the main bar's fan.
    void openBag() {
        ASSERT_NO_FATAL_FAILURE(enterTheWorld());
        const auto& bar = UiLayer::instance->fixedLayer->mainBar;
        ASSERT_TRUE(bar);
        ASSERT_TRUE(road.tap("mainBar.btn"));
        ASSERT_TRUE(road.runUntil([&] { return bar->isOpen && !bar->isOpening; }, 3000));
        road.runFor(500);
        ASSERT_TRUE(road.tap("itemBtn")) << logged();
        ASSERT_TRUE(
            road.runUntil([&] { return bag() && BagFrame::isBagOk && !SmallLoading::isShow(); }, 10000))
            << logged();
        road.runFor(500);
    }
    static std::shared_ptr<BagFrame> bag() {
        return std::dynamic_pointer_cast<BagFrame>(ActiveLayer::childFrame);
    }

    // The part of a bag cell on the page shown: its lock or its icon, both
    // named "icon_" + cell; null when the cell's page is not on show.
    std::shared_ptr<rt::DisplayObject> cellPart(int index) const {
        const auto& list = bag()->itemFrame()->list();
        const std::string name = "icon_" + std::to_string(index % BagData::PAGE_SIZE);
        for (const auto& tile : list->tileList) {
            auto page = std::dynamic_pointer_cast<ItemFrameTile>(tile);
            if (!page || page->page() != index / BagData::PAGE_SIZE) continue;
            if (page->page() != bag()->itemFrame()->page()) return nullptr;
            auto skin = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(page->skin);
            return skin ? skin->getChildByName(name) : nullptr;
        }
        return nullptr;
    }
    // The centre of a cell on the window, in stage pixels: cells are 101
    // apart, so the centre lies 45 into the cell from its corner.
    rt::Point cellCentre(int index) {
        auto part = cellPart(index);
        if (!part) return {};
        const rt::Point corner = part->localToGlobal({0, 0});
        return {corner.x + 45, corner.y + 45};
    }
    rt::Point slotCentre(int slot) {
        const auto& icon = bag()->roleFrame()->slot(slot);
        return icon->skin->localToGlobal({45, 45});
    }
    void tapAt(rt::Point p) {
        road.stage().injectPointer(rt::PointerPhase::Down, p.x, p.y);
        road.runFor(tovan::test::Road::FRAME_MS);
        road.stage().injectPointer(rt::PointerPhase::Up, p.x, p.y);
        road.runFor(tovan::test::Road::FRAME_MS);
    }
    void doubleTapAt(rt::Point p) {
        tapAt(p);
        tapAt(p);
        road.runFor(500);
    }
    // A finger put down, held past the long press when asked, moved in two
    // steps and lifted.
    void drag(rt::Point from, rt::Point to, bool hold) {
        rt::Stage& stage = road.stage();
        stage.injectPointer(rt::PointerPhase::Down, from.x, from.y);
        road.runFor(tovan::test::Road::FRAME_MS);
        if (hold) road.runFor(ItemFrame::UP_ICON_TIME + 100);
        stage.injectPointer(rt::PointerPhase::Move, (from.x + to.x) / 2, (from.y + to.y) / 2);
        road.runFor(2 * tovan::test::Road::FRAME_MS);
        stage.injectPointer(rt::PointerPhase::Move, to.x, to.y);
        road.runFor(2 * tovan::test::Road::FRAME_MS);
        stage.injectPointer(rt::PointerPhase::Up, to.x, to.y);
        road.runFor(500);
    }
    // Swipes the grid a page to the left or right until the page is shown.
    void turnTo(int page) {
        auto grid = bag()->itemFrame();
        for (int tries = 0; grid->page() != page && tries < 4; ++tries) {
            const rt::Point from = cellCentre(grid->page() * BagData::PAGE_SIZE + 5);
            const double dx = grid->page() < page ? -250 : 250;
            drag(from, {from.x + dx, from.y}, false);
            road.runFor(1000);
        }
        ASSERT_EQ(grid->page(), page);
    }
    static int cellOfItem(int tableId, int num = -1) {
        for (int i = 0; i < BagData::maxNum; ++i) {
            auto item = std::dynamic_pointer_cast<ItemVO>(BagData::data[i]);
            if (item && item->tableId == tableId && (num < 0 || item->num == num)) return i;
        }
        return -1;
    }
    static std::shared_ptr<EquVO> piece(int serverId) {
        auto found = EquData::dataServerIdKey.find(serverId);
        return found == EquData::dataServerIdKey.end() ? nullptr : found->second;
    }
    // The payloads of the frames of that id and type the server heard, as JSON texts.
    std::vector<std::string> heardPayloads(uint16_t id, uint16_t type) {
        return heardTexts(std::to_string(id) + "/" + std::to_string(type));
    }
};

TEST_F(BagRoadTest, TheBagButtonOpensTheWindowWithPagesOfCellsThatFlipUnderTheFinger) {
    ASSERT_NO_FATAL_FAILURE(openBag());
    auto frame = bag();
    EXPECT_EQ(frame->selectedPanel(), "role");
    EXPECT_EQ(frame->itemFrame()->page(), 0);
    EXPECT_EQ(BagData::maxNum, 32);
    // Tidied at its first show: equipment first, then the items.
    // Tidied at its first show: the equipment, the partner equipment, then
    // the items, the experience drug (which has no rank) first.
    auto chest = std::dynamic_pointer_cast<EquVO>(BagData::data[0]);
    ASSERT_TRUE(chest);
    EXPECT_EQ(chest->serverId, CHEST);
    EXPECT_TRUE(std::dynamic_pointer_cast<MateEquVO>(BagData::data[1]));
    auto drug = std::dynamic_pointer_cast<ItemVO>(BagData::data[2]);
    ASSERT_TRUE(drug);
    EXPECT_EQ(drug->tableId, 11001);
    EXPECT_TRUE(road.matches("bag-window"));

    // A swipe to the left turns to the second page, another to the
    // temporary page with its locks.
    for (int page = 1; page <= 2; ++page) {
        const rt::Point from = cellCentre(page * BagData::PAGE_SIZE - 11);
        drag(from, {from.x - 250, from.y}, false);
        road.runFor(1000);
        EXPECT_EQ(frame->itemFrame()->page(), page);
    }
    EXPECT_TRUE(road.matches("bag-temporary-page"));
    ASSERT_NO_FATAL_FAILURE(turnTo(0));
}

TEST_F(BagRoadTest, ADoubleTapUsesTheGiftAndALongPressDragSwapsTwoCells) {
    ASSERT_NO_FATAL_FAILURE(openBag());
    const int gift = cellOfItem(GIFT);
    ASSERT_GE(gift, 0);
    ASSERT_LT(gift, BagData::PAGE_SIZE);
    const int silver = PlayerData::gold();
    const int exp = PlayerData::exp();
    const int drugs = ItemData::getItemNum(DRUG);
    doubleTapAt(cellCentre(gift));
    EXPECT_EQ(heardPayloads(1007, 3), std::vector<std::string>{"[31001,0]"}) << logged();
    ASSERT_TRUE(road.runUntil([] { return ItemData::getItemNum(GIFT) == 0; }, 3000)) << logged();
    // The gift's prizes go to the prize queue, which toasts them one by one,
    // and what they say reaches the counters: 500 silver, 200 experience,
    // two drugs and a breastplate.
    EXPECT_GT(Reward::waiting(), 0u);
    EXPECT_FALSE(SmallLoading::isShow());
    EXPECT_EQ(PlayerData::gold(), silver + 500);
    EXPECT_EQ(PlayerData::exp(), exp + 200);
    EXPECT_EQ(PlayerData::name(), "云中鹤");
    EXPECT_EQ(ItemData::getItemNum(DRUG), drugs + 2);
    ASSERT_TRUE(piece(GIFT_PIECE));
    EXPECT_EQ(piece(GIFT_PIECE)->tableId, 1002);
    EXPECT_TRUE(BagData::holds(piece(GIFT_PIECE)));

    auto a = BagData::data[0];
    auto b = BagData::data[6];
    ASSERT_TRUE(a && b);
    drag(cellCentre(0), cellCentre(6), true);
    EXPECT_EQ(BagData::data[6], a);
    EXPECT_EQ(BagData::data[0], b);
    EXPECT_TRUE(road.matches("bag-swapped"));
}

// The chest armour's tip, with all its rows and its buttons, stands whole
// on the stage, its title included.
TEST_F(BagRoadTest, TheChestPiecesTipStandsWholeOnTheStage) {
    ASSERT_NO_FATAL_FAILURE(openBag());
    ASSERT_EQ(BagData::indexOf(piece(CHEST)), 0);
    tapAt(cellCentre(0));
    road.runFor(500);
    const auto& tips = ItemTips::getInstance();
    ASSERT_TRUE(tips && tips->stage()) << logged();
    const auto box = tips->getBounds(&road.stage());
    EXPECT_GE(box.x, 0);
    EXPECT_GE(box.y, 0);
    EXPECT_LE(box.x + box.width, tovan::test::Road::WIDTH + 0.5);
    EXPECT_LE(box.y + box.height, tovan::test::Road::HEIGHT + 0.5);
    EXPECT_TRUE(road.matches("bag-chest-tips"));
}

// An item's source tab hangs on its tips' right edge: what of it stands out
// of the tips covers no cell of the page, whichever good shows it.
TEST_F(BagRoadTest, TheSourceTabOfAnItemsTipsCoversNoCell) {
    ASSERT_NO_FATAL_FAILURE(openBag());
    const auto& tips = ItemTips::getInstance();
    int shown = 0;
    for (int cell = 0; cell < BagData::PAGE_SIZE; ++cell) {
        if (!std::dynamic_pointer_cast<ItemVO>(BagData::data[cell])) continue;
        tapAt(cellCentre(cell));
        road.runFor(500);
        if (!BaseTips::sourceBtn || !BaseTips::sourceBtn->stage()) continue;
        ++shown;
        if (shown == 1) EXPECT_TRUE(road.matches("bag-item-source"));
        rt::Rectangle tab = BaseTips::sourceBtn->getBounds(&road.stage());
        const double edge = tips->localToGlobal({double(tips->pageWidth()), 0}).x;
        EXPECT_GT(tab.x + tab.width, edge) << "the tab of cell " << cell << " hangs on the edge";
        tab.width = tab.x + tab.width - edge;
        tab.x = edge;
        for (int other = 0; other < BagData::PAGE_SIZE; ++other) {
            auto icon = cellPart(other);
            if (!icon || !BagData::data[other]) continue;
            const auto box = icon->getBounds(&road.stage());
            EXPECT_FALSE(tab.intersects(box)) << "the tab of cell " << cell << " covers cell " << other;
        }
    }
    EXPECT_GT(shown, 0);
}

TEST_F(BagRoadTest, TheTipsSellAChosenNumberAndTidyingCombinesTheFragments) {
    ASSERT_NO_FATAL_FAILURE(openBag());
    const int ore = cellOfItem(ORE, 99);
    ASSERT_GE(ore, 0);
    ASSERT_NO_FATAL_FAILURE(turnTo(ore / BagData::PAGE_SIZE));
    auto stack = std::dynamic_pointer_cast<ItemVO>(BagData::data[ore]);
    tapAt(cellCentre(ore));
    road.runFor(500);
    ASSERT_TRUE(BaseTips::sellBtn && BaseTips::sellBtn->stage());
    const auto btn = BaseTips::sellBtn->getBounds(&road.stage());
    tapAt({btn.x + btn.width / 2, btn.y + btn.height / 2});
    road.runFor(500);
    ASSERT_TRUE(road.find("numTxt")) << logged();
    retype("numTxt", "9");
    road.runFor(200);
    EXPECT_TRUE(road.matches("bag-sell"));
    const int silver = PlayerData::gold();
    ASSERT_TRUE(road.tap("okBtn"));
    road.runFor(500);
    EXPECT_EQ(heardPayloads(1007, 4), std::vector<std::string>{R"([13005,9,"normal"])"});
    EXPECT_EQ(stack->num, 90);
    EXPECT_EQ(ItemData::getItemNum(ORE), 111);
    // The server's record that follows holds the proceeds, ten silver each.
    EXPECT_EQ(PlayerData::gold(), silver + 90);

    // The demo role's seven drawing fragments make one drawing, then the
    // bag closes its holes.
    ASSERT_EQ(ItemData::getItemNum(FRAGMENT), 7);
    ASSERT_TRUE(road.tap("tidyBtn"));
    ASSERT_TRUE(road.runUntil([] { return !SmallLoading::isShow(); }, 5000)) << logged();
    EXPECT_EQ(heardPayloads(1007, 3), std::vector<std::string>{"[32001,1]"});
    EXPECT_EQ(ItemData::getItemNum(FRAGMENT), 0);
    EXPECT_EQ(ItemData::getItemNum(DRAWING), 2);
    road.runFor(1000);
    for (int i = 0; i + 1 < BagData::maxNum; ++i)
        EXPECT_TRUE(BagData::data[i] || !BagData::data[i + 1]) << "a hole at " << i;
    EXPECT_TRUE(road.matches("bag-tidied"));
}

// A loose partner-equipment piece sold from its tips, behind the question:
// the server pays its price and the cell empties.
TEST_F(BagRoadTest, APartnerEquipmentPieceIsSoldForItsPrice) {
    ASSERT_NO_FATAL_FAILURE(openBag());
    int cell = -1;
    for (int i = 0; i < BagData::maxNum && cell < 0; ++i) {
        auto mate = std::dynamic_pointer_cast<MateEquVO>(BagData::data[i]);
        if (mate && mate->ServerId == 2) cell = i;
    }
    ASSERT_GE(cell, 0);
    ASSERT_NO_FATAL_FAILURE(turnTo(cell / BagData::PAGE_SIZE));
    tapAt(cellCentre(cell));
    road.runFor(500);
    ASSERT_TRUE(BaseTips::sellBtn && BaseTips::sellBtn->stage());
    const auto btn = BaseTips::sellBtn->getBounds(&road.stage());
    tapAt({btn.x + btn.width / 2, btn.y + btn.height / 2});
    road.runFor(500);
    ASSERT_TRUE(NormalWarn::isShowing()) << logged();
    const int silver = PlayerData::gold();
    ASSERT_TRUE(road.tap("trueBtn"));
    ASSERT_TRUE(road.runUntil([&] { return heard("1202/7") && PlayerData::gold() == silver + 60; }, 3000))
        << logged();
    EXPECT_EQ(heardPayloads(1202, 7), std::vector<std::string>{R"([2,"normal"])"});
    EXPECT_FALSE(BagData::data[cell]);
}

TEST_F(BagRoadTest, TheRolePanelTakesOffAndWearsByDoubleTapAndDrag) {
    ASSERT_NO_FATAL_FAILURE(openBag());
    auto helmet = piece(HELMET);
    auto chest = piece(CHEST);
    ASSERT_TRUE(helmet && chest);
    ASSERT_EQ(EquData::wearData[0], helmet);
    ASSERT_EQ(EquData::wearData[1], nullptr);

    // A double tap on the helmet's slot takes it off into the first free cell.
    doubleTapAt(slotCentre(0));
    EXPECT_EQ(EquData::wearData[0], nullptr);
    const int helmetCell = BagData::indexOf(helmet);
    EXPECT_GE(helmetCell, 0);
    EXPECT_LT(helmetCell, BagData::maxNum);
    EXPECT_EQ(heardPayloads(1001, 3).size(), 1u) << logged();
    // A double tap on its cell puts it on again.
    ASSERT_NO_FATAL_FAILURE(turnTo(helmetCell / BagData::PAGE_SIZE));
    doubleTapAt(cellCentre(helmetCell));
    EXPECT_EQ(EquData::wearData[0], helmet);
    EXPECT_FALSE(BagData::holds(helmet));
    EXPECT_EQ(heardPayloads(1001, 2).size(), 1u);
    ASSERT_NO_FATAL_FAILURE(turnTo(0));

    // Dragged from the grid onto the panel, the chest armour is worn.
    const int chestCell = BagData::indexOf(chest);
    ASSERT_GE(chestCell, 0);
    ASSERT_LT(chestCell, BagData::PAGE_SIZE);
    drag(cellCentre(chestCell), {slotCentre(1).x + 100, slotCentre(1).y}, true);
    EXPECT_EQ(EquData::wearData[1], chest);
    EXPECT_FALSE(BagData::holds(chest));
    EXPECT_EQ(heardPayloads(1001, 2).size(), 2u);
    EXPECT_TRUE(road.matches("role-worn"));

    // Dragged from its slot onto a free cell, it comes off into that cell.
    int free = -1;
    for (int i = BagData::PAGE_SIZE - 1; i >= 0 && free < 0; --i)
        if (!BagData::data[i]) free = i;
    ASSERT_GE(free, 0);
    drag(slotCentre(1), cellCentre(free), false);
    EXPECT_EQ(EquData::wearData[1], nullptr);
    EXPECT_EQ(BagData::indexOf(chest), free);
    EXPECT_EQ(heardPayloads(1001, 3).size(), 2u);
    EXPECT_TRUE(road.matches("role-taken-off"));
}

}  // namespace

// A use the server never answers still ends: the busy indicator comes down
// after its time-out with a message, and the bag answers taps again.
TEST_F(BagRoadTest, AUseTheServerNeverAnswersEndsWithAMessageAndTheBagAnswersAgain) {
    road.allowUnanswered("1007/3");
    road.scenario().rules.erase(std::remove_if(road.scenario().rules.begin(), road.scenario().rules.end(),
                                               [](const devserver::Scenario::Rule& rule) {
                                                   return rule.id == 1007 && rule.type == 3;
                                               }),
                                road.scenario().rules.end());
    ASSERT_NO_FATAL_FAILURE(openBag());
    const int drug = cellOfItem(11001);
    ASSERT_GE(drug, 0);
    tapAt(cellCentre(drug));
    road.runFor(500);
    ASSERT_TRUE(BaseTips::useBtn && BaseTips::useBtn->stage()) << logged();
    const auto btn = BaseTips::useBtn->getBounds(&road.stage());
    tapAt({btn.x + btn.width / 2, btn.y + btn.height / 2});
    road.runFor(500);
    ASSERT_TRUE(road.find("numTxt")) << logged();
    retype("numTxt", "2");
    ASSERT_TRUE(road.tap("okBtn"));
    road.runFor(500);
    EXPECT_EQ(heardPayloads(1007, 3), std::vector<std::string>{"[11001,2]"}) << logged();
    EXPECT_TRUE(SmallLoading::isShow());
    road.runFor(SmallLoading::TIME_OUT - 1000);
    EXPECT_TRUE(SmallLoading::isShow());
    ASSERT_TRUE(road.runUntil([] { return !SmallLoading::isShow(); }, 2000)) << logged();
    EXPECT_TRUE(toasted(SmallLoading::NO_ANSWER));
    road.runFor(500);
    ASSERT_TRUE(road.tap("closeBtn")) << logged();
    ASSERT_TRUE(road.runUntil([] { return !bag(); }, 3000)) << logged();
}
