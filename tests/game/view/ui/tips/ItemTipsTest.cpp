// The item tooltip: where it stands, which buttons each good and context
// get, what the buttons do, and the expiry countdown of temporary items.
#include "game/view/ui/tips/ItemTips.h"

#include <gtest/gtest.h>

#include "TipsFixture.h"
#include "engine/manager/TimeManager.h"
#include "engine/ui/TouchBtn.h"
#include "engine/ui/message/Message.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/DataIdTo.h"
#include "game/data/player/EquData.h"
#include "game/data/player/MateEquipData.h"
#include "game/data/player/MyRegData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/SkillStyleData.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/data/table/EquAddTable.h"
#include "game/data/table/EquMakeTable.h"
#include "game/data/table/EquTable.h"
#include "game/data/table/ItemTable.h"
#include "game/data/table/MateEquipTable.h"
#include "game/data/table/SkillTable.h"
#include "game/data/table/TaskTable.h"
#include "game/data/vo/EquVO.h"
#include "game/data/vo/ItemVO.h"
#include "game/data/vo/MateEquVO.h"
#include "game/data/vo/PrizeVO.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/bag/SellFrame.h"
#include "game/view/ui/popup/bag/SourceItemFrame.h"
#include "game/view/ui/popup/bag/SourcePieceFrame.h"
#include "game/view/ui/popup/mateEquip/MergerFrame.h"
#include "game/view/ui/popup/mateEquip/SelectMateFrame.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/text/TextField.h"

namespace {

// Runs the item tooltip through its kinds of goods: bag stacks, table rows, prizes, equipment and
// partner equipment. A test fills the static tables with the rows it needs, shows a good in some
// context, then reads the shared text fields and button parents, or taps a button and looks for
// the toast, event or popup that follows. The tooltip is a singleton whose pieces belong to the
// tooltip base, so showing again reuses the same panel and leftovers from an earlier show would be
// seen. Set-up and teardown both empty the tables and models to keep tests apart.
constexpr const char* EXTRA = R"(<skins>
<sprite class="asset.ui.TxtTips"><text name="txt" width="300" height="30">x</text></sprite>
<sprite class="asset.ui.GemMc"><shape name="bg"><rect width="30" height="30" fill="#444444"/></shape></sprite>
<sprite class="asset.ui.partner.tipsExpBar"><shape name="bar"><rect width="200" height="12" fill="#00AA00"/></shape>
<text name="txt" width="200" height="20">x</text></sprite>
</skins>
)";

// Puts the row into the item table and returns that same object, so a field changed afterwards is
// seen by the next show. An id used twice replaces the earlier row.
std::shared_ptr<ItemTableVO> itemRow(int id, int mainType, int minorType, int quality, bool isSell) {
    auto row = std::make_shared<ItemTableVO>();
    row->id = id;
    row->name = "物品" + std::to_string(id);
    row->mainType = mainType;
    row->minorType = minorType;
    row->quality = quality;
    row->isSell = isSell;
    row->sellType = 3;
    row->sellGold = 50;
    row->txt = "说明";
    ItemTable::data[id] = row;
    return row;
}

// Makes a new object on every call and puts it in no bag; a test that compares identity has to
// keep the pointer.
std::shared_ptr<ItemVO> stack(int tableId, int num, std::string_view state = GoodsVO::NORMAL) {
    auto item = std::make_shared<ItemVO>();
    item->tableId = tableId;
    item->num = num;
    item->state = state;
    return item;
}

class ItemTipsTest : public tipstest::TipsFixture {
protected:
    // The models are emptied before the player data is initialised. Level 30 is the value the
    // level tests compare with unless they set their own.
    void SetUp() override {
        TipsFixture::SetUp();
        auto loaded = rt::ClassRegistry::instance().loadText(EXTRA, "/nowhere", "extra.skn");
        ASSERT_TRUE(loaded) << loaded.error();
        Message::reset();
        Message::init(ViewManager::ALL_LAYER, "asset.ui.TxtTips");
        NormalWarn::reset();
        clearModels();
        PlayerData::init();
        PlayerData::setLv(30);
        // Given in milliseconds, while an item's time is in seconds: this moment is second
        // 1,000,000 in the countdown test.
        TimeUtils::setServerTime(1'000'000'000);
        tips = ItemTips::getInstance();
        PopupLayer::instance = std::make_shared<PopupLayer>();
        ViewManager::ALL_LAYER->addChildAt(PopupLayer::instance, 0);
    }
    // Resetting the tooltip makes the next test start with a fresh instance instead of one that
    // remembers the last good.
    void TearDown() override {
        PopupLayer::reset();
        ItemTips::reset();
        NormalWarn::reset();
        Message::reset();
        clearModels();
        TipsFixture::TearDown();
    }

    // The tables and models the pages read, empty.
    static void clearModels() {
        ItemTable::data.clear();
        EquTable::data.clear();
        MateEquipTable::dataById.clear();
        TaskTable::dataByFunCode.clear();
        FunOpenData::data.clear();
        EquData::dataAll.clear();
        EquMakeTable::data.clear();
        EquAddTable::data.clear();
        SkillTable::data.clear();
        SkillStyleData::dataTableIdKey.clear();
        SkillStyleData::noUseObj.clear();
        // Created when absent because tests write building levels through this pointer; an
        // existing object is kept and just has its list emptied.
        if (!MyRegData::regVO) MyRegData::regVO = std::make_shared<RegVO>();
        MyRegData::regVO->buildingLvList.clear();
    }
    // Both halves count: the manager must name this tooltip as current, and the tooltip must
    // really hang on a parent.
    bool shown() const { return TipsManager::currentTips() == tips && tips->parent() != nullptr; }
    // The buttons are shared between tooltips and exist whether used or not, so the parent is what
    // tells whether this panel offers one.
    static bool onPanel(const std::shared_ptr<TouchBtn>& btn) {
        return btn && btn->parent() == ItemTips::getInstance().get();
    }
    void tap(const std::shared_ptr<TouchBtn>& btn) {
        // The point is worked out before the press, since the release may take the button's panel
        // off the stage.
        rt::Point p = btn->localToGlobal({4, 4});
        press(p.x, p.y);
        frame();
        release(p.x, p.y);
        frame();
    }
    static std::string lastToast() {
        const auto& toasts = Message::stageList();
        return toasts.empty() ? std::string() : toasts.back()->textField()->text();
    }
    // The texts of the rows on the panel, top to bottom.
    std::vector<std::string> rows() const {
        // Walks the shared pool in the order rows are taken from it and skips fields that are not
        // on this panel, so indexes in the result match the rows shown.
        std::vector<std::string> out;
        for (const auto& field : BaseTips::txtList)
            if (field->parent() == tips.get()) out.push_back(field->text());
        return out;
    }
    // Searches the markup rather than the plain text, because colour and leading exist only there.
    bool anyRowHas(std::string_view html) const {
        for (const auto& field : BaseTips::txtList)
            if (field->parent() == tips.get() && field->htmlText().find(html) != std::string::npos)
                return true;
        return false;
    }
    // The index is -1 while no countdown is shown, so check timeTxtIndex before calling this.
    std::string timeRow() const { return BaseTips::txtList[tips->timeTxtIndex()]->text(); }

    std::shared_ptr<ItemTips> tips;
};

// The side changes at the middle of the 960-wide stage: an icon at 479 gets the panel at 479 + 110
// = 589, one at 480 gets it on the left, 10 away from the icon.
TEST_F(ItemTipsTest, ThePanelStandsBesideTheIconAndInsideTheStage) {
    itemRow(1, 2, 1, 1, true);
    struct Case {
        int iconX, iconY;
        bool right;
    } cases[] = {{100, 50, true}, {479, 50, true}, {480, 50, false}, {800, 600, false}};
    for (const Case& c : cases) {
        tips->show(stack(1, 1), c.iconX, c.iconY, ItemTips::OTHER);
        const int w = tips->pageWidth();
        EXPECT_EQ(tips->x(), c.right ? c.iconX + 110 : c.iconX - w - 10) << c.iconX;
        // Rounded up so that a fractional height cannot push the bottom edge off the stage: 210.3
        // would count as 211 and give y 429.
        const int h = static_cast<int>(std::ceil(tips->height()));
        EXPECT_EQ(tips->y(), std::min(c.iconY + 40, 640 - h)) << c.iconY;
    }
}

// Its title and its buttons stay in reach: the panel is shown smaller, top
// to bottom on the stage; the next panel that fits is shown at full size.
TEST_F(ItemTipsTest, APanelTallerThanTheStageIsShownSmallerWithinIt) {
    // A height of 100 is less than the panel needs. The value is static and is set back further
    // down; the checks in between are EXPECTs, so a failing one does not skip that.
    StageManager::height = 100;
    itemRow(1, 2, 1, 1, true);
    for (int iconY : {10, 90}) {
        tips->show(stack(1, 1), 600, iconY, ItemTips::BAG_FRAME);
        EXPECT_LT(tips->scaleY(), 1);
        // Both axes shrink by the same factor, which keeps the panel's proportions.
        EXPECT_DOUBLE_EQ(tips->scaleX(), tips->scaleY());
        EXPECT_EQ(tips->y(), 0) << iconY;
        EXPECT_LE(tips->y() + tips->height(), 100.5) << iconY;
        EXPECT_GE(tips->x(), 0);
        EXPECT_LE(tips->x() + tips->width(), 960);
    }
    StageManager::height = 640;
    tips->show(stack(1, 1), 600, 600, ItemTips::BAG_FRAME);
    // The same instance was scaled down a moment ago, so show has to undo the scale when the panel
    // fits.
    EXPECT_DOUBLE_EQ(tips->scaleY(), 1);
    EXPECT_GE(tips->y(), 0);
    EXPECT_LE(tips->y() + tips->height(), 640.5);
}

// The main type picks the action, isSell adds the sale, and a temporary good trades its action for
// collecting it. The smithy contexts replace these with one button of their own, and the OTHER
// context has none.
TEST_F(ItemTipsTest, EachGoodAndContextGetsItsButtons) {
    itemRow(1, 1, 1, 1, true);   // material, no action, sellable
    itemRow(2, 1, 1, 1, false);  // material, no action, unsellable
    itemRow(3, 2, 1, 1, true);   // drug: use, sellable
    itemRow(4, 3, 2, 1, false);  // fragment: combine
    itemRow(5, 4, 1, 1, false);  // skill book: collect
    itemRow(6, 6, 1, 1, false);  // gem: none
    auto useAndSell = [] { return onPanel(BaseTips::useBtn) && onPanel(BaseTips::sellBtn); };
    struct Case {
        int tableId;
        std::string_view state;
        int type;
        std::vector<std::shared_ptr<TouchBtn>*> buttons;
    } cases[] = {
        {1, GoodsVO::NORMAL, ItemTips::BAG_FRAME, {&BaseTips::sellBtn}},
        {2, GoodsVO::NORMAL, ItemTips::BAG_FRAME, {}},
        {3, GoodsVO::NORMAL, ItemTips::BAG_FRAME, {&BaseTips::useBtn, &BaseTips::sellBtn}},
        {4, GoodsVO::NORMAL, ItemTips::BAG_FRAME, {&BaseTips::splitJointBtn}},
        {5, GoodsVO::NORMAL, ItemTips::BAG_FRAME, {&BaseTips::storeBtn}},
        {6, GoodsVO::NORMAL, ItemTips::BAG_FRAME, {}},
        {2, GoodsVO::TEMPORARY, ItemTips::BAG_FRAME, {&BaseTips::getBtn}},
        {3, GoodsVO::TEMPORARY, ItemTips::BAG_FRAME, {&BaseTips::getBtn, &BaseTips::sellBtn}},
        {3, GoodsVO::NORMAL, ItemTips::SMITHY_PUT_IN, {&BaseTips::putInBtn}},
        {3, GoodsVO::NORMAL, ItemTips::SMITHY_TAKE_OUT, {&BaseTips::takeOutBtn}},
        {3, GoodsVO::NORMAL, ItemTips::OTHER, {}},
    };
    // Buttons that are not expected are checked as well, since one left over from the previous
    // case would still have this panel as its parent. Cases hold the addresses of the static
    // pointers, and the lookup compares those.
    const std::shared_ptr<TouchBtn>* all[] = {
        &BaseTips::sellBtn,  &BaseTips::useBtn,   &BaseTips::getBtn,     &BaseTips::splitJointBtn,
        &BaseTips::storeBtn, &BaseTips::putInBtn, &BaseTips::takeOutBtn, &BaseTips::wearBtn};
    for (const Case& c : cases) {
        tips->show(stack(c.tableId, 1, c.state), 100, 100, c.type);
        for (const auto* btn : all) {
            const bool expected = std::find(c.buttons.begin(), c.buttons.end(), btn) != c.buttons.end();
            EXPECT_EQ(onPanel(*btn), expected)
                << c.tableId << " " << c.state << " " << c.type << " " << (*btn)->name();
        }
    }
    // An action and sell share the row: the action at the margin, sell against the right edge.
    tips->show(stack(3, 1), 100, 100, ItemTips::BAG_FRAME);
    ASSERT_TRUE(useAndSell());
    EXPECT_EQ(BaseTips::useBtn->x(), 16);
    // The button is 80 wide and the margin 16: a panel of 262 puts it at 262 - 16 - 80 = 166.
    EXPECT_EQ(BaseTips::sellBtn->x(), tips->pageWidth() - 16 - 80);
    EXPECT_EQ(BaseTips::useBtn->y(), BaseTips::sellBtn->y());
    // Sell alone is centred.
    tips->show(stack(1, 1), 100, 100, ItemTips::BAG_FRAME);
    // Half of the page width less half of the button: for 262 that is 131 - 40 = 91.
    EXPECT_EQ(BaseTips::sellBtn->x(), (tips->pageWidth() >> 1) - 40);
}

// The third line separates the buttons from the text, so it must stay off when there are none,
// whether the good or the context is the cause.
TEST_F(ItemTipsTest, AnUnsellableItemWithoutActionHasNoBottomSeparator) {
    itemRow(2, 1, 1, 1, false);
    tips->show(stack(2, 1), 100, 100, ItemTips::BAG_FRAME);
    EXPECT_EQ(BaseTips::line3->parent(), nullptr);
    EXPECT_EQ(BaseTips::line2->parent(), tips.get());
    tips->show(stack(2, 1), 100, 100, ItemTips::OTHER);
    EXPECT_EQ(BaseTips::line3->parent(), nullptr);
}

// Quality 2 goes without a question, quality 3 brings up the confirm dialog. In both cases the
// panel closes on the tap, which the hide counter shows: one after the first sale, two after the
// second.
TEST_F(ItemTipsTest, SellingASingleItemAsksFirstFromQualityThree) {
    itemRow(1, 1, 1, 2, true);
    itemRow(2, 1, 1, 3, true);
    int* hides = count(TipsManager::TIPS_HIDE);
    tips->show(stack(1, 1), 100, 100, ItemTips::BAG_FRAME);
    tap(BaseTips::sellBtn);
    EXPECT_FALSE(NormalWarn::isShowing());
    EXPECT_FALSE(shown());
    EXPECT_EQ(*hides, 1);

    tips->show(stack(2, 1), 100, 100, ItemTips::BAG_FRAME);
    tap(BaseTips::sellBtn);
    EXPECT_TRUE(NormalWarn::isShowing());
    EXPECT_EQ(NormalWarn::text(), LanguageConfig::getMsg(859));
    // The panel is gone before the question is answered.
    EXPECT_FALSE(shown());
    EXPECT_EQ(*hides, 2);
}

TEST_F(ItemTipsTest, TheItemStaysKnownAfterThePanelCloses) {
    itemRow(1, 1, 1, 1, true);
    // Five pieces instead of one lead to the sell popup, where a single piece is sold or asked
    // about directly.
    auto item = stack(1, 5);
    tips->show(item, 100, 100, ItemTips::BAG_FRAME);
    tap(BaseTips::sellBtn);
    EXPECT_FALSE(shown());
    EXPECT_TRUE(PopupLayer::isShowing(FrameClass::of<SellFrame>()));
    // Closing the panel must not clear itemVO, so the good can still be read once the popup has
    // taken over.
    EXPECT_EQ(tips->itemVO, item);
}

TEST_F(ItemTipsTest, SmithyButtonsSendTheShownGood) {
    itemRow(1, 1, 1, 1, true);
    auto item = stack(1, 1);
    std::vector<std::string> got;
    for (const char* type : {"updata_attr_frame_smithy", "take_out_item_smithy"})
        EventManager::addEventListener(type, rt::listener([&got, item, type](const rt::Value& v) {
                                           // Compares pointers, so an event carrying an equal copy
                                           // of the good would not count.
                                           if (v.native<ItemVO>() == item) got.push_back(type);
                                       }));
    tips->show(item, 100, 100, ItemTips::SMITHY_PUT_IN);
    tap(BaseTips::putInBtn);
    // Shown again because the first tap closed the panel.
    tips->show(item, 100, 100, ItemTips::SMITHY_TAKE_OUT);
    tap(BaseTips::takeOutBtn);
    EXPECT_EQ(got, (std::vector<std::string>{"updata_attr_frame_smithy", "take_out_item_smithy"}));
    EXPECT_FALSE(shown());
}

TEST_F(ItemTipsTest, TheSourceButtonClosesTheFrameBeneath) {
    auto row = itemRow(1, 1, 1, 1, false);
    // One source leads to the item's own source popup; the second one added later switches to the
    // list. The row is the table's object, so the later show through a stack sees the change.
    row->source = {rt::Value(1)};
    int* closes = count("ui_active_close");
    // A table row and a bag item both offer it when asked to.
    tips->show(row, 100, 100, ItemTips::OTHER, true);
    ASSERT_TRUE(onPanel(BaseTips::sourceBtn));
    // Stands at the panel's right edge and reaches outward, so it takes no room from the rows.
    EXPECT_EQ(BaseTips::sourceBtn->x(), tips->pageWidth());
    tap(BaseTips::sourceBtn);
    EXPECT_EQ(*closes, 1);
    EXPECT_TRUE(PopupLayer::isShowing(FrameClass::of<SourceItemFrame>()));
    // Two sources or more list the dungeons instead.
    row->source.push_back(rt::Value(2));
    tips->show(stack(1, 1), 100, 100, ItemTips::OTHER, true);
    tap(BaseTips::sourceBtn);
    EXPECT_TRUE(PopupLayer::isShowing(FrameClass::of<SourcePieceFrame>()));
    EXPECT_FALSE(shown());
    // Without the flag the button must leave the panel, although the shows before had put it
    // there.
    tips->show(stack(1, 1), 100, 100, ItemTips::OTHER, false);
    EXPECT_FALSE(onPanel(BaseTips::sourceBtn));
}

TEST_F(ItemTipsTest, ATemporaryItemCountsDownPerTickAndStopsOnDispose) {
    itemRow(1, 1, 1, 1, false);
    auto item = stack(1, 1, GoodsVO::TEMPORARY);
    // Entered the temporary area 3600 + 120 + 5 seconds before now.
    item->time = 1'000'000 - 3725;
    tips->show(item, 100, 100, ItemTips::BAG_FRAME);
    // Stops the test when there is no countdown row, since timeRow would index the pool with -1.
    ASSERT_GE(tips->timeTxtIndex(), 0);
    EXPECT_NE(timeRow().find("22:57:55"), std::string::npos) << timeRow();
    rt::RunLoop::instance().advance(1000);
    // The tick is sent by hand after the clock has moved on; the row is rewritten from the current
    // time, so one second gives 22:57:54.
    EventManager::dispatchEvent(TimeManager::TIME_UPDATE, true);
    EXPECT_NE(timeRow().find("22:57:54"), std::string::npos) << timeRow();
    // Shown again while open: the new page counts on.
    tips->show(item, 100, 100, ItemTips::BAG_FRAME);
    rt::RunLoop::instance().advance(1000);
    EventManager::dispatchEvent(TimeManager::TIME_UPDATE, true);
    EXPECT_NE(timeRow().find("22:57:53"), std::string::npos) << timeRow();
    tips->dispose();
    // A second dispose has to be harmless: the listener and the index are already gone.
    tips->dispose();
    EXPECT_EQ(tips->timeTxtIndex(), -1);
    // The return value counts the listeners reached, so 0 shows that neither of the two shows left
    // one behind.
    EXPECT_EQ(EventManager::dispatchEvent(TimeManager::TIME_UPDATE, true), 0);
}

// Function 40109 guards the whole tip and 40114 just the sale. While the first is closed, nothing
// is shown or hidden and a toast names the task found under that code. Once it is open the sell
// button appears disabled, and tapping it names the other task instead of asking.
TEST_F(ItemTipsTest, PartnerEquipmentWaitsForItsFunction) {
    auto row = std::make_shared<MateEquipTableVO>();
    row->id = 7;
    row->name = "护符";
    row->price = 30;
    MateEquipTable::dataById[7] = row;
    auto task = std::make_shared<TaskTableVO>();
    task->name = "拜师";
    TaskTable::dataByFunCode[40109] = task;
    auto task2 = std::make_shared<TaskTableVO>();
    task2->name = "出师";
    TaskTable::dataByFunCode[40114] = task2;
    auto equ = std::make_shared<MateEquVO>();
    equ->tableId = 7;
    equ->maxHp = 10;
    int* hides = count(TipsManager::TIPS_HIDE);

    tips->show(equ, 100, 100, ItemTips::BAG_FRAME);
    EXPECT_FALSE(shown());
    // A refused show must not announce a hide, as no panel was up.
    EXPECT_EQ(*hides, 0);
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(1248) + " 拜师 " + LanguageConfig::getMsg(1252));

    FunOpenData::data[40109] = true;
    tips->show(equ, 100, 100, ItemTips::BAG_FRAME);
    ASSERT_TRUE(shown());
    EXPECT_TRUE(onPanel(BaseTips::wearBtn) && onPanel(BaseTips::mergeBtn) && onPanel(BaseTips::sellBtn));
    EXPECT_TRUE(BaseTips::sellBtn->disable());
    tap(BaseTips::sellBtn);
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(1248) + " 出师 " + LanguageConfig::getMsg(1252));
    EXPECT_FALSE(NormalWarn::isShowing());
}

// The three widths agree with 360 divided by the scale and held between 262 and 335: 360 is cut to
// 335, 360 / 1.25 = 288 fits, and 360 / 2 = 180 is raised to 262.
TEST_F(ItemTipsTest, PartnerEquipmentWidthFollowsTheUiScale) {
    auto row = std::make_shared<MateEquipTableVO>();
    row->id = 7;
    MateEquipTable::dataById[7] = row;
    FunOpenData::data[40109] = true;
    auto equ = std::make_shared<MateEquVO>();
    equ->tableId = 7;
    for (auto [scale, width] : {std::pair{1.0, 335}, {1.25, 288}, {2.0, 262}}) {
        ViewManager::ALL_LAYER->setScaleX(scale);
        tips->show(equ, 100, 100, ItemTips::OTHER);
        EXPECT_EQ(tips->pageWidth(), width) << scale;
    }
    ViewManager::ALL_LAYER->setScaleX(1);
}

// A prize has only its table row and no piece with gems behind it, so the three holes of the row
// all read as closed. Its level of 40 is above the player's 30 and is therefore written in red.
TEST_F(ItemTipsTest, AnEquipmentPrizeShowsEverySocketClosed) {
    auto row = std::make_shared<EquTableVO>();
    row->id = 9;
    row->name = "长剑";
    row->holeNum = 3;
    row->normalAtt = 12;
    row->lv = 40;
    EquTable::data[9] = row;
    auto prize = std::make_shared<PrizeVO>(2, 9, 1);
    tips->show(prize, 100, 100, ItemTips::OTHER);
    ASSERT_TRUE(shown());
    int closed = 0;
    bool redLevel = false;
    for (const auto& field : BaseTips::txtList) {
        if (field->parent() != tips.get()) continue;
        if (field->text() == LanguageConfig::getMsg(1204)) ++closed;
        // Both spellings are accepted because the markup may give the colour back in either case.
        if (field->htmlText().find("ff0000") != std::string::npos ||
            field->htmlText().find("FF0000") != std::string::npos)
            redLevel = true;
    }
    EXPECT_EQ(closed, 3);
    EXPECT_TRUE(redLevel);
    EXPECT_EQ(BaseTips::line2->parent(), nullptr);
}

TEST_F(ItemTipsTest, EquipmentButtonsFollowWhereThePieceIs) {
    auto row = std::make_shared<EquTableVO>();
    row->id = 9;
    EquTable::data[9] = row;
    auto equ = std::make_shared<EquVO>();
    equ->tableId = 9;
    tips->show(equ, 100, 100, ItemTips::BAG_FRAME);
    EXPECT_TRUE(onPanel(BaseTips::wearBtn));
    equ->isWear = true;
    // Disabled on purpose beforehand: the button is shared, so show has to enable it again rather
    // than trust the state it finds.
    BaseTips::unloadBtn->setDisable(true);
    tips->show(equ, 100, 100, ItemTips::BAG_FRAME);
    EXPECT_TRUE(onPanel(BaseTips::unloadBtn));
    EXPECT_FALSE(BaseTips::unloadBtn->disable());
    equ->isWear = false;
    // The temporary state decides before wearing does: the piece can be collected but not put on
    // from there.
    equ->state = GoodsVO::TEMPORARY;
    tips->show(equ, 100, 100, ItemTips::BAG_FRAME);
    EXPECT_TRUE(onPanel(BaseTips::getBtn));
    EXPECT_FALSE(onPanel(BaseTips::wearBtn));
}

// An image item counts as owned when the recipe under its id names equipment the player has: item
// 1 leads to recipe 1, and that to equipment 9. A skill book leads through id_1 to skill 77. The
// note takes the second row in both cases.
TEST_F(ItemTipsTest, OwnedLearnedAndCollectedGoodsSayItAndLoseTheirAction) {
    itemRow(1, ItemTips::EQU_IMG_TYPE, 1, 1, false);
    itemRow(2, ItemTips::SKILL_TYPE, 1, 1, false)->id_1 = 77;
    auto recipe = std::make_shared<EquMakeTableVO>();
    recipe->equipId_2 = 9;
    EquMakeTable::data[1] = recipe;

    tips->show(stack(1, 1), 100, 100, ItemTips::BAG_FRAME);
    EXPECT_TRUE(onPanel(BaseTips::useBtn));
    auto owned = std::make_shared<EquVO>();
    owned->tableId = 9;
    EquData::dataAll.push_back(owned);
    tips->show(stack(1, 1), 100, 100, ItemTips::BAG_FRAME);
    EXPECT_TRUE(tips->checkHasOwned());
    EXPECT_FALSE(onPanel(BaseTips::useBtn));
    EXPECT_EQ(rows()[1], LanguageConfig::getMsg(685));

    tips->show(stack(2, 1), 100, 100, ItemTips::BAG_FRAME);
    EXPECT_TRUE(onPanel(BaseTips::storeBtn));
    // An entry among the unused skills is enough to take the collect button away.
    SkillStyleData::noUseObj[77] = std::make_shared<SkillVO>();
    tips->show(stack(2, 1), 100, 100, ItemTips::BAG_FRAME);
    EXPECT_FALSE(onPanel(BaseTips::storeBtn));
    SkillTable::data[77] = std::make_shared<SkillTableVO>();
    // Listed here, the skill counts as learned, and the second row says so.
    SkillStyleData::dataTableIdKey[77] = std::make_shared<SkillVO>();
    tips->show(stack(2, 1), 100, 100, ItemTips::BAG_FRAME);
    EXPECT_EQ(rows()[1], LanguageConfig::getMsg(1206));
}

// An ordinary item is measured against the player, so a smithy of level 0 does not matter to it.
// The gem is measured against the smithy: it is red at 10 even for a player of level 30, and a
// level equal to the required 20 is enough.
TEST_F(ItemTipsTest, TheLevelIsRedWhenThePlayerOrTheSmithyIsBelowIt) {
    itemRow(1, 1, 1, 1, false)->lv = 20;
    itemRow(2, 6, 1, 1, false)->lv = 20;
    struct Case {
        int tableId, playerLv, smithyLv;
        bool red;
    } cases[] = {{1, 30, 0, false}, {1, 10, 0, true}, {2, 30, 10, true}, {2, 30, 20, false}};
    for (const Case& c : cases) {
        PlayerData::setLv(c.playerLv);
        // Key 2 is the building whose level the gem case reads.
        MyRegData::regVO->buildingLvList[2] = c.smithyLv;
        tips->show(stack(c.tableId, 1), 100, 100, ItemTips::OTHER);
        EXPECT_EQ(anyRowHas("FF0000"), c.red) << c.tableId << " " << c.playerLv << " " << c.smithyLv;
    }
}

// The stack shown holds one piece, yet the row says 0 of 10: the count comes from what the player
// owns, not from the good passed in.
TEST_F(ItemTipsTest, AFragmentCountsWhatIsOwnedOutOfWhatItNeeds) {
    itemRow(1, 3, 2, 1, false)->num_1 = 10;
    tips->show(stack(1, 1), 100, 100, ItemTips::OTHER);
    EXPECT_NE(rows()[1].find("(0/10)"), std::string::npos) << rows()[1];
}

// Attack is the table's 10, the wash's 1 and the strengthening's 5, together 16; health has just
// the table's 100.
TEST_F(ItemTipsTest, EquipmentAttributesSumTableWashAndStrengthening) {
    auto row = std::make_shared<EquTableVO>();
    row->id = 9;
    row->mainType = 1;
    row->normalAtt = 10;
    row->maxHp = 100;
    EquTable::data[9] = row;
    auto add = std::make_shared<EquAddTableVO>();
    add->normalAtt = 5;
    // The first three parts of the key match the piece's addNum 2, its quality 3 and the row's
    // mainType 1. With another key the strengthening would not be found and attack would stop at
    // 11.
    EquAddTable::data[{2, 3, 1, 0}] = add;
    auto equ = std::make_shared<EquVO>();
    equ->tableId = 9;
    equ->quality = 3;
    equ->addNum = 2;
    equ->succinctNormalAtt = 1;
    tips->show(equ, 100, 100, ItemTips::OTHER);
    bool found = false;
    for (const auto& text : rows())
        if (text.find(LanguageConfig::getMsg(280) + " +16") != std::string::npos &&
            text.find(LanguageConfig::getMsg(278) + " +100") != std::string::npos)
            found = true;
    EXPECT_TRUE(found);
    // Two lines read as a pair, three are spaced like rows.
    EXPECT_FALSE(anyRowHas("LEADING=\"10\""));
    // Adds a third attribute line, the point from which the wider leading is used.
    equ->hit = 4;
    tips->show(equ, 100, 100, ItemTips::OTHER);
    EXPECT_TRUE(anyRowHas("LEADING=\"10\""));
    EXPECT_NE(rows()[0].find("+2"), std::string::npos);
}

}  // namespace

namespace {

// The first value of a row is filled to four characters with at least one space after it, so 5
// gets three spaces and 300 gets one. An odd attribute stands alone with its filling. Without any
// attribute one empty row remains, so the rows after it keep their place.
TEST_F(ItemTipsTest, PartnerEquipmentAttributesStandTwoToARow) {
    auto row = std::make_shared<MateEquipTableVO>();
    row->id = 7;
    row->needExp = 100;
    MateEquipTable::dataById[7] = row;
    FunOpenData::data[40109] = true;
    const std::string hp = LanguageConfig::getMsg(278), att = LanguageConfig::getMsg(280),
                      def = LanguageConfig::getMsg(282), crit = LanguageConfig::getMsg(292);
    struct Case {
        std::vector<int> values;  // maxHp, normalAtt, normalDef, crit
        std::vector<std::string> attrRows;
    } cases[] = {
        {{5, 20, 300, 4},
         {" " + hp + " +5   " + " " + att + " +20", " " + def + " +300 " + " " + crit + " +4"}},
        {{5, 20, 300, 0}, {" " + hp + " +5   " + " " + att + " +20", " " + def + " +300 "}},
        {{0, 0, 0, 0}, {""}},
    };
    for (const Case& c : cases) {
        auto equ = std::make_shared<MateEquVO>();
        equ->tableId = 7;
        equ->maxHp = c.values[0];
        equ->normalAtt = c.values[1];
        equ->normalDef = c.values[2];
        equ->crit = c.values[3];
        tips->show(equ, 100, 100, ItemTips::OTHER);
        std::vector<std::string> all = rows();
        // Name, slot, then the attribute rows, then the price label and price.
        ASSERT_EQ(all.size(), 2 + c.attrRows.size() + 2);
        // Skips the two rows above the attributes; the size check before it makes sure the range
        // exists.
        EXPECT_EQ(std::vector<std::string>(all.begin() + 2, all.begin() + 2 + c.attrRows.size()), c.attrRows);
    }
}

// With both functions open the sale asks first even though the piece's quality was left unset,
// unlike a stack of low quality.
TEST_F(ItemTipsTest, SellingPartnerEquipmentAsksOnceItsFunctionIsOpen) {
    auto row = std::make_shared<MateEquipTableVO>();
    row->id = 7;
    MateEquipTable::dataById[7] = row;
    FunOpenData::data[40109] = true;
    FunOpenData::data[40114] = true;
    auto equ = std::make_shared<MateEquVO>();
    equ->tableId = 7;
    tips->show(equ, 100, 100, ItemTips::BAG_FRAME);
    EXPECT_FALSE(BaseTips::sellBtn->disable());
    tap(BaseTips::sellBtn);
    EXPECT_TRUE(NormalWarn::isShowing());
    EXPECT_FALSE(shown());
    // The question is dismissed before the panel is used again.
    NormalWarn::hide();

    // Merge and wear hand the piece to their popups.
    tips->show(equ, 100, 100, ItemTips::BAG_FRAME);
    tap(BaseTips::mergeBtn);
    // Merging and wearing fill different statics: this one for the merge popup,
    // currentSelectMateEquVO for choosing the partner.
    EXPECT_EQ(MateEquipData::currentEaterMateEquVO, equ);
    EXPECT_TRUE(PopupLayer::isShowing(FrameClass::of<MergerFrame>()));
    tips->show(equ, 100, 100, ItemTips::BAG_FRAME);
    tap(BaseTips::wearBtn);
    EXPECT_EQ(MateEquipData::currentSelectMateEquVO, equ);
    EXPECT_TRUE(PopupLayer::isShowing(FrameClass::of<SelectMateFrame>()));
    // Cleared here because clearModels does not touch these two pointers.
    MateEquipData::currentEaterMateEquVO.reset();
    MateEquipData::currentSelectMateEquVO.reset();
}

}  // namespace

namespace {

// Sockets are listed by state, not by their place in the list: the gem first, then the open empty
// one, then a closed one. The description is wrapped when it is too long for the widest panel.
TEST_F(ItemTipsTest, SocketsAndDescriptionsOfEquipment) {
    auto gem = itemRow(50, 6, 3, 1, false);
    gem->id_1 = 3;
    gem->num_1 = 12;
    auto row = std::make_shared<EquTableVO>();
    row->id = 9;
    row->holeNum = 3;
    EquTable::data[9] = row;
    auto equ = std::make_shared<EquVO>();
    equ->tableId = 9;
    // A positive number is a gem's table id, 0 an open socket and -1 a closed one. The list has
    // six entries, but the row's three holes limit what is shown.
    equ->gemList = {-1, 50, 0, -1, -1, -1};
    struct Case {
        std::string txt;
        bool wraps;
    } cases[] = {{"短说明", false}, {std::string(60, 'W'), true}};
    for (const Case& c : cases) {
        row->txt = c.txt;
        tips->show(equ, 100, 100, ItemTips::OTHER);
        std::vector<std::string> all = rows();
        // Name, slot, the three sockets, the description, the level.
        ASSERT_EQ(all.size(), 7u);
        // The gem's id_1 picks the attribute's name and num_1 its amount, here 12.
        EXPECT_EQ(all[2], DataIdTo::toString(3) + " +12");
        EXPECT_EQ(all[3], LanguageConfig::getMsg(1203));
        EXPECT_EQ(all[4], LanguageConfig::getMsg(1204));
        // The pool is filled from index 0, so the sixth row of the panel is also the sixth field
        // here.
        const rt::TextField& desc = *BaseTips::txtList[5];
        EXPECT_EQ(desc.numLines() > 1, c.wraps) << c.txt;
        if (c.wraps) {
            // The greatest panel width less both margins: 335 - 32 = 303.
            EXPECT_EQ(desc.width(), 303);
        }
    }
}

}  // namespace
