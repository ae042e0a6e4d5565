/*
 * Drives the sale and the pill popups, which share a count field and its stepper, through taps on
 * their real skin. A test puts a stack in the bag and in the item tips with held(), opens a popup,
 * sets the count and confirms. held() comes before open(), since open() passes no item along. The
 * outcome is read from the stack's number, the last toast, the question box and the popup host's
 * mark. Bag, tables, tips and host are static, so each test sets them up anew and clears them at
 * its end.
 */
#include <string>

#include "engine/event/EventManager.h"
#include "game/data/player/AttrTable.h"
#include "game/data/player/BagData.h"
#include "game/data/player/ItemData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/ItemTable.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/login/LoginSkinFixture.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/bag/SellFrame.h"
#include "game/view/ui/popup/bag/UseExpDrug.h"
#include "game/view/ui/tips/ItemTips.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/display/MovieClip.h"

namespace {

// Every test uses this one item id, so a later row() replaces the row of stacks already held.
constexpr int ID = 11001;
using logintest::msg;

class CountPopupsTest : public logintest::LoginSkinTest {
protected:
    void SetUp() override {
        LoginSkinTest::SetUp();
        // No world is entered here, so the popup host is made by hand and put on the display tree,
        // where its popups can be tapped.
        PopupLayer::instance = std::make_shared<PopupLayer>();
        host->addChild(PopupLayer::instance);
        BagData::reset();
        BagData::setSize(16);
        ItemData::reset();
        row(2);
    }
    void TearDown() override {
        // A test may end with the question still open, as the partner pill test does, so it is
        // taken down here.
        NormalWarn::reset();
        PopupLayer::reset();
        ItemTips::reset();
        BagData::reset();
        ItemData::reset();
        ItemTable::data.clear();
        AttrTable::data.clear();
        PlayerData::setLv(0);
        LoginSkinTest::TearDown();
    }
    // Quality decides whether a sale asks first; num_1 is the experience one pill gives. A fresh
    // row is stored on each call and none is changed in place.
    static void row(int quality, int num_1 = 0) {
        auto vo = std::make_shared<ItemTableVO>();
        vo->id = ID;
        vo->quality = quality;
        vo->maxNum = 99;
        vo->num_1 = num_1;
        ItemTable::data[ID] = vo;
    }
    // A stack of num in the bag, as the item tips show it.
    std::shared_ptr<ItemVO> held(int num) {
        auto vo = std::make_shared<ItemVO>();
        vo->tableId = ID;
        vo->num = num;
        vo->state = GoodsVO::NORMAL;
        BagData::inBagItem(vo, true);
        // Tips and caller share this one object, so a sale can be read from the returned item's
        // num.
        ItemTips::getInstance()->itemVO = vo;
        return vo;
    }
    // The host keeps one instance per popup class, so opening again shows the same popup anew. A
    // wrong type is recorded as a failure and comes back as null.
    template <typename T>
    std::shared_ptr<T> open() {
        auto popup = std::dynamic_pointer_cast<T>(PopupLayer::show(FrameClass::of<T>()));
        EXPECT_TRUE(popup && popup->skin());
        return popup;
    }
    static void tapPart(const std::shared_ptr<CountPopup>& popup, std::string_view name) {
        // The base's name is spelled out because this overload hides it; unqualified, the call
        // would find only this function and not compile.
        LoginSkinTest::tapPart(popup->touch(), popup->skin()->getChildByName(name));
    }
    static void typeCount(const std::shared_ptr<CountPopup>& popup, const std::string& text) {
        // The text goes straight into the field, past the stepper, so a test can enter what the
        // stepper never gives, such as 9 of 5 or nothing.
        popup->numTxt()->setText(text);
    }
    // A refusal calls the button's handler directly, while a consent is a real tap at the centre
    // of the OK button.
    void answerWarn(bool ok) {
        ASSERT_TRUE(NormalWarn::isShowing());
        if (!ok) return NormalWarn::clickFalseBtn();
        const auto& btn = NormalWarn::instance()->trueBtn;
        const auto box = btn->getBounds(stage.get());
        viewtest::ViewFixture::tapOn(*stage, box.x + box.width / 2, box.y + box.height / 2);
    }
};

TEST_F(CountPopupsTest, TheStepperWrapsAtOneAndTheStack) {
    held(5);
    auto sell = open<SellFrame>();
    EXPECT_EQ(sell->count(), 5);
    EXPECT_EQ(sell->skin()->currentFrame(), SellFrame::FRAME);
    // The count opens at the whole stack, so one step up from 5 lands on 1, and one step down from
    // 1 returns to 5.
    tapPart(sell, "nextBtn");
    EXPECT_EQ(sell->count(), 1);
    tapPart(sell, "prevBtn");
    EXPECT_EQ(sell->count(), 5);
}

// Each popup's title is on its own frame of the one skin; it must be drawn
// over the panel, not hidden under it.
TEST_F(CountPopupsTest, EachPopupsTitleStandsOverItsPanel) {
    held(5);
    auto expectTitleOverPanel = [](const std::shared_ptr<CountPopup>& popup) {
        const auto& skin = popup->skin();
        auto title = skin->getChildByName("titleTxt");
        auto panel = skin->getChildByName("bg");
        ASSERT_TRUE(title && panel);
        // Children with a higher index are drawn later, and so on top.
        EXPECT_GT(skin->getChildIndex(title.get()), skin->getChildIndex(panel.get()));
    };
    expectTitleOverPanel(open<SellFrame>());
    auto use = open<UseExpDrug>();
    use->setData(nullptr, UseExpDrug::SEVERAL);
    expectTitleOverPanel(use);
}

TEST_F(CountPopupsTest, AHoldStepsOnTheFourthFrameAfterItsTimer) {
    held(50);
    auto sell = open<SellFrame>();
    // Starting at 1 in a stack of 50 leaves room for all the steps without a wrap.
    typeCount(sell, "1");
    sell->touch()->dispatchEvent(
        Touch::BEGIN,
        rt::Value(std::static_pointer_cast<rt::Object>(sell->skin()->getChildByName("nextBtn"))));
    // Frames come every 33.3 ms from here; the timer runs before the frame
    // of its own instant, which is then the first frame after it.
    rt::RunLoop::instance().advance(CountPopup::HOLD_MS - 1);
    EXPECT_EQ(sell->count(), 1);
    frames(3);
    EXPECT_EQ(sell->count(), 1);
    frames(1);
    EXPECT_EQ(sell->count(), 2);
    frames(20);  // steps at 4, 4, 4, 4, 3, 3 ... frames
    // Four waits of 4 frames and one of 3 make 19, and the next step would come on frame 22. So 20
    // frames hold five steps: 2 + 5 = 7.
    EXPECT_EQ(sell->count(), 7);
    sell->touch()->dispatchEvent(Touch::END, rt::Value());
    // A hold still running would have stepped at least twice in these frames.
    frames(8);
    EXPECT_EQ(sell->count(), 7);
}

TEST_F(CountPopupsTest, ACountAboveTheStackOrOfNoneSellsNothing) {
    auto item = held(5);
    for (const char* typed : {"9", "0", ""}) {
        // A refused sale closes the popup, so it is opened again for each text. The toast names
        // the stack's size, 5, not the count typed.
        auto sell = open<SellFrame>();
        typeCount(sell, typed);
        tapPart(sell, "okBtn");
        EXPECT_EQ(lastToast(), msg(1179) + "5") << typed;
        EXPECT_EQ(item->num, 5);
        EXPECT_FALSE(PopupLayer::isShowing(FrameClass::of<SellFrame>()));
    }
}

TEST_F(CountPopupsTest, FineItemsAskBeforeTheyAreSold) {
    auto item = held(5);
    auto sell = open<SellFrame>();
    typeCount(sell, "2");
    tapPart(sell, "okBtn");
    EXPECT_EQ(item->num, 3);  // quality 2: no question

    // The held stack finds its row by id, so the same three items now count as quality 3.
    row(3);
    sell = open<SellFrame>();
    typeCount(sell, "2");
    tapPart(sell, "okBtn");
    EXPECT_EQ(NormalWarn::text(), msg(859));
    // A no sells nothing and closes the sale as well, so it has to be opened again.
    answerWarn(false);
    EXPECT_EQ(item->num, 3);
    EXPECT_FALSE(PopupLayer::isShowing(FrameClass::of<SellFrame>()));
    sell = open<SellFrame>();
    typeCount(sell, "1");
    tapPart(sell, "okBtn");
    answerWarn(true);
    // One of the three is sold, and only after the yes.
    EXPECT_EQ(item->num, 2);
}

// The partner lacks 100 - 50 = 50 for level 11 and 200 more for level 12, 250 in all. Pills of 100
// make that three, pills of 125 exactly two, and a stack of two caps the proposal at 2. The
// question comes only when the pills give more than is needed: 300 asks, while 200 and an exact
// 250 do not.
TEST_F(CountPopupsTest, PartnerPillsProposeTheCountThatReachesThePlayersLevel) {
    // Level 10 with 50 exp; rows 10 and 11 need 100 and 200; the player is 12.
    for (auto [lv, exp] : {std::pair{10, 100}, std::pair{11, 200}}) {
        auto attr = std::make_shared<AttrTableVO>();
        attr->lv = lv;
        attr->exp = exp;
        AttrTable::data[lv] = attr;
    }
    PlayerData::setLv(12);
    auto partner = std::make_shared<PartnerVO>();
    partner->fightPlayerVO->baseRoleVO->lv = 10;
    partner->fightPlayerVO->baseRoleVO->exp = 50;
    struct Case {
        int pillExp;
        int heldPills;
        int proposed;
        int confirmed;
        bool warns;
    };
    for (Case c : {Case{100, 9, 3, 3, true}, Case{100, 9, 3, 2, false}, Case{125, 9, 2, 2, false},
                   Case{100, 2, 2, 2, false}}) {
        row(2, c.pillExp);
        // All rounds hold the same item id, so what was gathered from earlier stacks is dropped
        // before the next one is held.
        ItemData::dataTableIdKey.clear();
        held(c.heldPills);
        auto use = open<UseExpDrug>();
        use->setData(partner, UseExpDrug::PARTNER);
        EXPECT_EQ(use->count(), c.proposed) << c.pillExp << " " << c.heldPills;
        typeCount(use, std::to_string(c.confirmed));
        tapPart(use, "okBtn");
        EXPECT_EQ(NormalWarn::isShowing(), c.warns) << c.pillExp << " " << c.confirmed;
        if (c.warns) answerWarn(false);
        // Unlike the sale, the pill popup stays open after a no. Without a question the
        // confirmation closes it, so the mark matches warns.
        EXPECT_EQ(PopupLayer::isShowing(FrameClass::of<UseExpDrug>()), c.warns);
        // The refused round leaves the popup open; hiding it lets every round start from a closed
        // one.
        PopupLayer::hide(FrameClass::of<UseExpDrug>());
    }
    // At the player's level already, any count warns.
    partner->fightPlayerVO->baseRoleVO->lv = 12;
    // The last round's stack of two pills is still held, so a count of 1 is within the stack and
    // the question can only come from the level.
    auto use = open<UseExpDrug>();
    use->setData(partner, UseExpDrug::PARTNER);
    typeCount(use, "1");
    tapPart(use, "okBtn");
    EXPECT_TRUE(NormalWarn::isShowing());
}

TEST_F(CountPopupsTest, SeveralOfOneStackStartAtTheWholeStack) {
    held(8);
    auto use = open<UseExpDrug>();
    // This mode needs no partner: the count comes from the held stack alone.
    use->setData(nullptr, UseExpDrug::SEVERAL);
    EXPECT_EQ(use->count(), 8);
    EXPECT_EQ(use->skin()->currentFrame(), UseExpDrug::FRAME);
    typeCount(use, "0");
    tapPart(use, "okBtn");
    // A count of 0 is turned down with the stack's size in the toast, as in the sale, but under a
    // message of its own.
    EXPECT_EQ(lastToast(), msg(1195) + "8");
}

}  // namespace
