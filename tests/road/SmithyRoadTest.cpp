// The smithy in the world, as the demo role meets it: the main bar's smithy
// button opens the window on its strengthen tab with the role's equipment in
// the picker; a double tap puts the worn helmet into the work slot, the
// strengthen button raises it a level and starts the strengthen cool-down,
// and a second tap offers the paid clear, which the role's ingots cannot
// pay; the close button leaves the world as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/message/Message.h"
#include "engine/ui/message/SkinMessage.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/player/BagData.h"
#include "game/data/player/EquData.h"
#include "game/data/player/ItemData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/tableVO/EquQualityUpTableVO.h"
#include "game/data/table/tableVO/GemLvUpTableVO.h"
#include "game/data/table/tableVO/ItemTableVO.h"
#include "game/data/vo/EquVO.h"
#include "game/data/vo/ItemVO.h"
#include "game/view/ui/UiLayer.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/active/bagFrame/BagFrame.h"
#include "game/view/ui/active/bagFrame/ItemFrame.h"
#include "game/view/ui/active/smithy/ItemFrame.h"
#include "game/view/ui/active/smithy/ItemFrameTile.h"
#include "game/view/ui/active/smithy/SmithyMainFrame.h"
#include "game/view/ui/active/smithy/SmithyTab.h"
#include "game/view/ui/active/smithy/gemChangeFrame/GemChangeFrame.h"
#include "game/view/ui/active/smithy/gemfusionFrame/AttrFrame.h"
#include "game/view/ui/active/smithy/gemfusionFrame/FusionFrame.h"
#include "game/view/ui/active/smithy/gemfusionFrame/GemIcon.h"
#include "game/view/ui/active/smithy/gemfusionFrame/GemList.h"
#include "game/view/ui/active/smithy/gildFrame/GildFrame.h"
#include "game/view/ui/active/smithy/inlayFrame/InlayFrame.h"
#include "game/view/ui/active/smithy/inlayFrame/InlayGemFrame.h"
#include "game/view/ui/active/smithy/strengthenFrame/StrengthenFrame.h"
#include "game/view/ui/active/smithy/washFrame/WashFrame.h"
#include "game/view/ui/fixed/FixedLayer.h"
#include "game/view/ui/fixed/mainBar/MainBar.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/smithy/GemIcon.h"
#include "game/view/ui/popup/smithy/StudyGemFrame.h"
#include "game/view/ui/popup/smithy/WeaponUpgradeFrame.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "road/LoginRoad.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

namespace {

constexpr int HELMET = 2;  // the demo role's worn helmet, +3, by server id
constexpr int CHEST = 3;   // its chest armour, in the bag
constexpr int SWORD = 1;   // its worn sword
constexpr int GILD_STONE = 13001;
constexpr int GEM = 61001;
constexpr int VOUCHER = 101001;
constexpr int DRAWING = 15001;

class SmithyRoadTest : public tovan::test::LoginRoad {
protected:
    // Whether a toast with that text is on the stage.
    static bool toasted(const std::string& text) {
        for (const auto& toast : Message::stageList())
            if (toast->textField()->text() == text) return true;
        return false;
    }
    // Into the world, then the smithy through the main bar's fan.
    void openSmithy() {
        ASSERT_NO_FATAL_FAILURE(enterTheWorld());
        const auto& bar = UiLayer::instance->fixedLayer->mainBar;
        ASSERT_TRUE(bar);
        ASSERT_TRUE(road.tap("mainBar.btn"));
        ASSERT_TRUE(road.runUntil([&] { return bar->isOpen && !bar->isOpening; }, 3000));
        road.runFor(500);
        ASSERT_TRUE(road.tap("smithyBtn")) << logged();
        ASSERT_TRUE(
            road.runUntil([&] { return smithy() && smithy()->isBuilt() && !SmallLoading::isShow(); }, 10000))
            << logged();
        road.runFor(500);
    }
    static std::shared_ptr<SmithyMainFrame> smithy() {
        return std::dynamic_pointer_cast<SmithyMainFrame>(ActiveLayer::childFrame);
    }
    // The centre of the picker's icon of a list entry on the page shown.
    rt::Point iconCentre(int index) {
        const auto& list = smithy()->itemFrame()->list();
        for (const auto& tile : list->tileList) {
            auto page = std::dynamic_pointer_cast<smithy::ItemFrameTile>(tile);
            if (!page || page->page() != index / smithy::ItemFrameTile::ICON_ALL_NUM) continue;
            auto icon = page->getItemIcon(index % smithy::ItemFrameTile::ICON_ALL_NUM);
            if (icon && icon->skin && icon->skin->stage()) return icon->skin->localToGlobal({45, 45});
        }
        return {};
    }
    // A tab of the open window, by its button.
    void openTab(std::string_view tag) {
        ASSERT_TRUE(road.tap(std::string(tag) + "." + std::string(tag))) << logged();
        road.runFor(500);
        ASSERT_EQ(smithy()->currentTag(), tag);
    }
    // A double tap on the picker's icon of a piece of equipment.
    void putIn(int serverId) {
        const int entry = entryOf(serverId);
        ASSERT_GE(entry, 0) << serverId;
        doubleTapAt(iconCentre(entry));
    }
    // The picker's entry of the first-level red gem.
    static int gemEntry() {
        for (size_t i = 0; i < BagData::smithyData.size(); ++i) {
            auto item = std::dynamic_pointer_cast<ItemVO>(BagData::smithyData[i]);
            if (item && item->tableId == GEM) return static_cast<int>(i);
        }
        return -1;
    }
    std::string heardPayload(uint16_t id, uint16_t type) {
        return lastHeard(std::to_string(id) + "/" + std::to_string(type));
    }
    void openBag() {
        ASSERT_NO_FATAL_FAILURE(enterTheWorld());
        const auto& bar = UiLayer::instance->fixedLayer->mainBar;
        ASSERT_TRUE(road.tap("mainBar.btn"));
        ASSERT_TRUE(road.runUntil([&] { return bar->isOpen && !bar->isOpening; }, 3000));
        road.runFor(500);
        ASSERT_TRUE(road.tap("itemBtn"));
        ASSERT_TRUE(road.runUntil([&] { return BagFrame::isBagOk && !SmallLoading::isShow(); }, 10000))
            << logged();
        road.runFor(500);
    }
    // A tap on the item's cell of the bag's first page (the tips), then a
    // double tap, which uses it.
    void useFromBag(int tableId) {
        auto bag = std::dynamic_pointer_cast<BagFrame>(ActiveLayer::childFrame);
        ASSERT_TRUE(bag);
        int cell = -1;
        for (int i = 0; i < BagData::PAGE_SIZE; ++i) {
            auto item = std::dynamic_pointer_cast<ItemVO>(BagData::data[i]);
            if (item && item->tableId == tableId) cell = i;
        }
        ASSERT_GE(cell, 0) << tableId << " is not on the first page";
        auto page =
            std::dynamic_pointer_cast<rt::DisplayObjectContainer>(bag->itemFrame()->list()->getTile(0)->skin);
        auto part = page ? page->getChildByName("icon_" + std::to_string(cell)) : nullptr;
        ASSERT_TRUE(part);
        doubleTapAt(part->localToGlobal({45, 45}));
    }
    static int entryOf(int serverId) {
        for (size_t i = 0; i < BagData::smithyData.size(); ++i) {
            auto equ = std::dynamic_pointer_cast<EquVO>(BagData::smithyData[i]);
            if (equ && equ->serverId == serverId) return static_cast<int>(i);
        }
        return -1;
    }
    void tapAt(rt::Point p) {
        road.stage().injectPointer(rt::PointerPhase::Down, p.x, p.y);
        road.runFor(tovan::test::Road::FRAME_MS);
        road.stage().injectPointer(rt::PointerPhase::Up, p.x, p.y);
        road.runFor(tovan::test::Road::FRAME_MS);
    }
    // A finger held past the long press, moved in two steps and lifted.
    void drag(rt::Point from, rt::Point to) {
        rt::Stage& stage = road.stage();
        stage.injectPointer(rt::PointerPhase::Down, from.x, from.y);
        road.runFor(tovan::test::Road::FRAME_MS);
        road.runFor(smithy::ItemFrame::UP_ICON_TIME + 100);
        stage.injectPointer(rt::PointerPhase::Move, (from.x + to.x) / 2, (from.y + to.y) / 2);
        road.runFor(2 * tovan::test::Road::FRAME_MS);
        stage.injectPointer(rt::PointerPhase::Move, to.x, to.y);
        road.runFor(2 * tovan::test::Road::FRAME_MS);
        stage.injectPointer(rt::PointerPhase::Up, to.x, to.y);
        road.runFor(500);
    }
    void doubleTapAt(rt::Point p) {
        tapAt(p);
        tapAt(p);
        road.runFor(500);
    }
    std::string fieldText(const std::shared_ptr<smithy::SmithyTab>& tab, const std::string& name) {
        auto field = std::dynamic_pointer_cast<rt::TextField>(tab->skin()->getChildByName(name));
        return field ? field->text() : std::string();
    }
    size_t heardCount(uint16_t id, uint16_t type) {
        return LoginRoad::heardCount(std::to_string(id) + "/" + std::to_string(type));
    }
};

TEST_F(SmithyRoadTest, TheStrengthenTabRaisesTheHelmetAndOffersThePaidClearOfItsCoolDown) {
    ASSERT_NO_FATAL_FAILURE(openSmithy());
    auto frame = smithy();
    EXPECT_EQ(frame->currentTag(), SmithyMainFrame::TAG_STREN);
    auto stren = std::dynamic_pointer_cast<smithy::StrengthenFrame>(frame->tab(SmithyMainFrame::TAG_STREN));
    ASSERT_TRUE(stren);
    // The weapon first, then the other normal pieces, then partner equipment.
    ASSERT_FALSE(BagData::smithyData.empty());
    auto first = std::dynamic_pointer_cast<EquVO>(BagData::smithyData[0]);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->tableId, 1003);
    EXPECT_TRUE(road.matches("smithy-window"));

    const int helmet = entryOf(HELMET);
    ASSERT_GE(helmet, 0);
    doubleTapAt(iconCentre(helmet));
    ASSERT_TRUE(stren->equVO) << logged();
    EXPECT_EQ(stren->equVO->serverId, HELMET);
    // The helmet left a gap in the list where it was.
    EXPECT_EQ(BagData::smithyData[helmet], nullptr);
    EXPECT_EQ(fieldText(stren, "attTxt1"), LanguageConfig::getMsg(278) + " +130");
    EXPECT_EQ(fieldText(stren, "attValueTxt1"), LanguageConfig::getMsg(278) + " +140");

    const int silver = PlayerData::gold();
    ASSERT_TRUE(road.tap("strenBtn"));
    ASSERT_TRUE(road.runUntil([&] { return stren->equVO->addNum == 4 && !SmallLoading::isShow(); }, 5000))
        << logged();
    EXPECT_EQ(PlayerData::gold(), silver - 400);
    EXPECT_TRUE(toasted(LanguageConfig::getMsg(989)));
    EXPECT_GT(EquData::strengthenTime * 1000, TimeUtils::getTime());
    road.runFor(1200);
    EXPECT_TRUE(road.matches("smithy-strengthened"));

    // During the cool-down the button offers the clear; an hour of it costs
    // more ingots than the role has, so the recharge question follows.
    ASSERT_TRUE(road.tap("strenBtn"));
    road.runFor(300);
    ASSERT_TRUE(NormalWarn::isShowing());
    EXPECT_NE(NormalWarn::text().find(LanguageConfig::getMsg(664)), std::string::npos);
    ASSERT_TRUE(road.tap("trueBtn")) << logged();
    road.runFor(300);
    ASSERT_TRUE(NormalWarn::isShowing());
    EXPECT_NE(NormalWarn::text().find(LanguageConfig::getMsg(430)), std::string::npos);
    EXPECT_TRUE(road.matches("smithy-clear-short"));
    NormalWarn::clickFalseBtn();
    road.runFor(300);
    EXPECT_EQ(heardCount(1001, 1001), 0u);
    EXPECT_EQ(heardCount(1001, 10), 1u);

    // A long press dragged onto the work area puts a piece in as a double
    // tap does; the helmet goes back into the list.
    const int chest = entryOf(CHEST);
    ASSERT_GE(chest, 0);
    drag(iconCentre(chest), {240, 420});
    ASSERT_TRUE(stren->equVO);
    EXPECT_EQ(stren->equVO->serverId, CHEST);
    EXPECT_GE(entryOf(HELMET), 0);

    ASSERT_TRUE(road.tap("closeBtn"));
    road.runFor(500);
    EXPECT_FALSE(smithy());
}

TEST_F(SmithyRoadTest, TheWashTabShowsADrawnResultThatOnlyAKeepApplies) {
    ASSERT_NO_FATAL_FAILURE(openSmithy());
    ASSERT_NO_FATAL_FAILURE(openTab(SmithyMainFrame::TAG_WASH));
    auto wash = std::dynamic_pointer_cast<smithy::WashFrame>(smithy()->tab(SmithyMainFrame::TAG_WASH));
    ASSERT_TRUE(wash);
    ASSERT_NO_FATAL_FAILURE(putIn(CHEST));
    auto chest = std::dynamic_pointer_cast<EquVO>(wash->data);
    ASSERT_TRUE(chest);
    ASSERT_TRUE(wash->equSuccinctTabelVO) << "no wash row for the role's level";
    const int left = smithy::WashFrame::getLeftTrainNum();
    ASSERT_GT(left, 0);

    // The extreme wash waits for a VIP level the role lacks.
    ASSERT_TRUE(road.tap("extremeBtn"));
    road.runFor(300);
    EXPECT_TRUE(toasted(LanguageConfig::getMsg(smithy::WashFrame::MSG_VIP_LOW)));
    EXPECT_EQ(heardCount(1001, 51), 0u);

    ASSERT_TRUE(road.tap("normalBtn"));
    ASSERT_TRUE(road.runUntil([&] { return wash->showsResult() && !SmallLoading::isShow(); }, 5000))
        << logged();
    EXPECT_EQ(wash->attrBar1->attValueTxt->text(), "↑30");
    // The piece keeps its old values until the player keeps the new ones.
    EXPECT_EQ(chest->succinctMaxHp, 0);
    road.runFor(1000);
    EXPECT_TRUE(road.matches("smithy-wash-result"));

    ASSERT_TRUE(road.tap("replaceBtn"));
    ASSERT_TRUE(road.runUntil([&] { return chest->succinctMaxHp == 30 && !SmallLoading::isShow(); }, 5000))
        << logged();
    EXPECT_FALSE(wash->showsResult());
    // The server counts the kept wash.
    EXPECT_EQ(smithy::WashFrame::getLeftTrainNum(), left - 1);
    road.runFor(500);
    ASSERT_TRUE(road.tap("closeBtn"));
    road.runFor(500);
    EXPECT_FALSE(smithy());
}

TEST_F(SmithyRoadTest, TheBagsGildStoneOpensTheGildTabWhereTheSwordGainsAQualityAndTheHelmetFails) {
    ASSERT_NO_FATAL_FAILURE(openBag());
    ASSERT_NO_FATAL_FAILURE(useFromBag(GILD_STONE));
    ASSERT_TRUE(
        road.runUntil([&] { return smithy() && smithy()->isBuilt() && !SmallLoading::isShow(); }, 10000))
        << logged();
    road.runFor(500);
    EXPECT_EQ(smithy()->currentTag(), SmithyMainFrame::TAG_GILD);
    auto gild = std::dynamic_pointer_cast<smithy::GildFrame>(smithy()->tab(SmithyMainFrame::TAG_GILD));
    ASSERT_TRUE(gild);

    ASSERT_NO_FATAL_FAILURE(putIn(SWORD));
    auto sword = std::dynamic_pointer_cast<EquVO>(gild->data);
    ASSERT_TRUE(sword && gild->equQualityUpTableVO);
    EXPECT_EQ(gild->equQualityUpTableVO->quality, 3);
    ASSERT_TRUE(road.tap("gildBtn"));
    ASSERT_TRUE(road.runUntil([&] { return sword->quality == 3 && !SmallLoading::isShow(); }, 5000))
        << logged();
    EXPECT_TRUE(toasted(LanguageConfig::getMsg(smithy::GildFrame::MSG_SUCCESS)));
    road.runFor(1000);
    EXPECT_TRUE(road.matches("smithy-gilded"));

    // The demo server lets every other gild fail.
    ASSERT_NO_FATAL_FAILURE(putIn(HELMET));
    ASSERT_TRUE(road.tap("gildBtn"));
    ASSERT_TRUE(road.runUntil([&] { return !SmallLoading::isShow(); }, 5000));
    road.runFor(300);
    EXPECT_TRUE(toasted(LanguageConfig::getMsg(smithy::GildFrame::MSG_FAIL)));
    // The sword went back into the picker where the helmet was.
    EXPECT_GE(entryOf(SWORD), 0);
    ASSERT_TRUE(road.tap("closeBtn"));
}

TEST_F(SmithyRoadTest, TheInlayTabOpensASocketAndSetsAndTakesOutAGemAfterAPreview) {
    ASSERT_NO_FATAL_FAILURE(openSmithy());
    ASSERT_NO_FATAL_FAILURE(openTab(SmithyMainFrame::TAG_INLAY));
    auto inlay = std::dynamic_pointer_cast<smithy::InlayFrame>(smithy()->tab(SmithyMainFrame::TAG_INLAY));
    ASSERT_TRUE(inlay);
    ASSERT_NO_FATAL_FAILURE(putIn(CHEST));
    auto chest = std::dynamic_pointer_cast<EquVO>(inlay->data);
    ASSERT_TRUE(chest);
    // Three sockets for its kind, the first of them open.
    EXPECT_EQ(inlay->slots()[0]->state, smithy::Slot::OPEN);
    EXPECT_EQ(inlay->slots()[1]->state, smithy::Slot::ENABLE_OPEN);
    EXPECT_EQ(inlay->slots()[3]->state, smithy::Slot::CLOSE);
    const int gem = gemEntry();
    ASSERT_GE(gem, 0);
    doubleTapAt(iconCentre(gem));
    ASSERT_TRUE(
        road.runUntil([&] { return PopupLayer::isShowing(FrameClass::of<smithy::InlayGemFrame>()); }, 5000))
        << logged();
    road.runFor(300);
    EXPECT_TRUE(road.matches("smithy-inlay-preview"));
    ASSERT_TRUE(road.tap("ok"));
    ASSERT_TRUE(road.runUntil([&] { return chest->gemList[1] == GEM; }, 5000)) << logged();

    // Every opened socket is filled now: the next gem, from the list the
    // tab builds anew, is refused at once.
    ASSERT_NO_FATAL_FAILURE(openTab(SmithyMainFrame::TAG_INLAY));
    ASSERT_NO_FATAL_FAILURE(putIn(CHEST));
    doubleTapAt(iconCentre(gemEntry()));
    road.runFor(300);
    EXPECT_TRUE(toasted(LanguageConfig::getMsg(smithy::InlayFrame::MSG_NO_HOLE)));
    EXPECT_EQ(heardCount(1001, 24), 1u);

    // The second socket at the price table's price; the third at its
    // default, more silver than the role has.
    ASSERT_TRUE(road.tap("slotMc2"));
    road.runFor(300);
    ASSERT_TRUE(NormalWarn::isShowing());
    EXPECT_NE(NormalWarn::text().find("600"), std::string::npos) << NormalWarn::text();
    ASSERT_TRUE(road.tap("trueBtn"));
    ASSERT_TRUE(road.runUntil([&] { return chest->gemList[2] == 0; }, 5000)) << logged();
    EXPECT_EQ(inlay->slots()[1]->state, smithy::Slot::OPEN);
    road.runFor(500);
    ASSERT_TRUE(road.tap("slotMc3"));
    road.runFor(300);
    ASSERT_TRUE(NormalWarn::isShowing());
    ASSERT_TRUE(road.tap("trueBtn"));
    road.runFor(300);
    EXPECT_TRUE(toasted(LanguageConfig::getMsg(99997)));
    EXPECT_EQ(heardCount(1001, 8), 1u);
    road.runFor(1000);
    EXPECT_TRUE(road.matches("smithy-inlaid"));

    // Out again through the gem's tips: the free price goes straight to the
    // preview, whose OK takes it out.
    ASSERT_TRUE(road.tap("item_skin_name1"));
    road.runFor(300);
    ASSERT_TRUE(road.tap("takeOutBtn")) << logged();
    ASSERT_TRUE(
        road.runUntil([&] { return PopupLayer::isShowing(FrameClass::of<smithy::InlayGemFrame>()); }, 5000))
        << logged();
    road.runFor(300);
    ASSERT_TRUE(road.tap("ok"));
    ASSERT_TRUE(road.runUntil([&] { return chest->gemList[1] == 0; }, 5000)) << logged();
    EXPECT_EQ(heardCount(1001, 7), 1u);
    ASSERT_TRUE(road.tap("closeBtn"));
}

TEST_F(SmithyRoadTest, TheGemTabsFuseALearnedRecipeAndChangeAGemsColour) {
    ASSERT_NO_FATAL_FAILURE(openSmithy());
    ASSERT_NO_FATAL_FAILURE(openTab(SmithyMainFrame::TAG_GEM));
    auto fusion = std::dynamic_pointer_cast<smithy::FusionFrame>(smithy()->tab(SmithyMainFrame::TAG_GEM));
    ASSERT_TRUE(fusion);
    // The picker and the work area make way for the tab.
    EXPECT_FALSE(smithy()->itemFrame()->skin()->parent());
    // The learned second red level, three of four first-level gems a fusion.
    ASSERT_TRUE(fusion->list()->icons()[0]->gemlvUpTableVO);
    EXPECT_FALSE(fusion->list()->icons()[1]->gemlvUpTableVO);
    ASSERT_TRUE(road.tap("icon_1"));
    road.runFor(300);
    ASSERT_TRUE(fusion->chosen());
    const int silver = PlayerData::gold();
    ASSERT_TRUE(road.tap("fusionBtn"));
    EXPECT_EQ(PlayerData::gold(), silver - fusion->chosen()->needLvUpMoney);
    ASSERT_TRUE(
        road.runUntil([&] { return ItemData::getItemNum(61002) == 1 && !SmallLoading::isShow(); }, 5000))
        << logged();
    EXPECT_TRUE(toasted(LanguageConfig::getMsg(smithy::AttrFrame::MSG_SUCCESS)));
    road.runFor(500);
    EXPECT_TRUE(road.matches("smithy-fused"));
    // One first-level gem is left: the next fusion is refused.
    ASSERT_TRUE(road.tap("fusionBtn"));
    road.runFor(300);
    EXPECT_TRUE(toasted(LanguageConfig::getMsg(167)));
    EXPECT_EQ(heardCount(1007, 6), 1u);

    ASSERT_NO_FATAL_FAILURE(openTab(SmithyMainFrame::TAG_GEM_CHANGE));
    EXPECT_TRUE(smithy()->itemFrame()->skin()->parent());
    auto change =
        std::dynamic_pointer_cast<smithy::GemChangeFrame>(smithy()->tab(SmithyMainFrame::TAG_GEM_CHANGE));
    ASSERT_TRUE(change);
    const int gem = gemEntry();
    ASSERT_GE(gem, 0);
    doubleTapAt(iconCentre(gem));
    ASSERT_TRUE(change->data);
    // Without a candidate chosen the change is refused.
    ASSERT_TRUE(road.tap("changeBtn"));
    road.runFor(300);
    EXPECT_TRUE(toasted(LanguageConfig::getMsg(169)));
    ASSERT_TRUE(road.tap("icon_1"));
    road.runFor(300);
    EXPECT_EQ(change->newIconIndex, 1);
    EXPECT_TRUE(road.matches("smithy-gem-change"));
    // The candidate's tips go with a tap beside them.
    tapAt({700, 400});
    road.runFor(300);
    ASSERT_TRUE(road.tap("changeBtn"));
    ASSERT_TRUE(
        road.runUntil([&] { return ItemData::getItemNum(62001) == 1 && !SmallLoading::isShow(); }, 5000))
        << logged();
    EXPECT_EQ(heardPayload(1007, 7), "[61001,62001]");
    ASSERT_TRUE(road.tap("closeBtn"));
}

TEST_F(SmithyRoadTest, TheBagsVoucherTeachesAGemAndItsDrawingMakesTheWeapon) {
    ASSERT_NO_FATAL_FAILURE(openBag());
    ASSERT_NO_FATAL_FAILURE(useFromBag(VOUCHER));
    ASSERT_TRUE(road.runUntil(
        [&] { return PopupLayer::isShowing(FrameClass::of<StudyGemFrame>()) && road.find("studyBtn"); },
        10000))
        << logged();
    road.runFor(500);
    auto study = std::dynamic_pointer_cast<StudyGemFrame>(PopupLayer::show(FrameClass::of<StudyGemFrame>()));
    ASSERT_TRUE(study);
    // The four colours of the first level not learned yet; red is.
    ASSERT_TRUE(study->icons()[3]->itemTableVO);
    EXPECT_FALSE(study->icons()[4]->itemTableVO);
    EXPECT_EQ(study->icons()[0]->itemTableVO->minorType, 2);
    EXPECT_TRUE(road.matches("smithy-study-gem"));
    ASSERT_TRUE(road.tap("studyBtn"));
    ASSERT_TRUE(road.runUntil([] { return ItemData::gemLvUpData.count(62001) > 0; }, 5000)) << logged();
    EXPECT_EQ(heardPayload(1007, 3), "[101001,2]");
    road.runFor(300);
    EXPECT_FALSE(PopupLayer::isShowing(FrameClass::of<StudyGemFrame>()));

    ASSERT_NO_FATAL_FAILURE(useFromBag(DRAWING));
    ASSERT_TRUE(road.runUntil(
        [&] {
            return PopupLayer::isShowing(FrameClass::of<WeaponUpgradeFrame>()) && road.find("upgradeBtn");
        },
        10000))
        << logged();
    road.runFor(500);
    EXPECT_TRUE(road.matches("smithy-weapon-upgrade"));
    ASSERT_TRUE(road.tap("upgradeBtn"));
    ASSERT_TRUE(road.runUntil([] { return EquData::checkEquHasOwned(1010); }, 5000)) << logged();
    ASSERT_TRUE(
        road.runUntil([] { return !PopupLayer::isShowing(FrameClass::of<WeaponUpgradeFrame>()); }, 5000));
    EXPECT_TRUE(toasted(LanguageConfig::getMsg(WeaponUpgradeFrame::MSG_MADE)));
}

}  // namespace
