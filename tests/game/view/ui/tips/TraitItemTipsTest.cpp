// The trait tooltip: what each screen's mode shows, which buttons it carries
// and how they answer, the rare-sale question and the closed functions.
#include "game/view/ui/tips/TraitItemTips.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "TipsFixture.h"
#include "engine/ui/TouchBtn.h"
#include "engine/ui/message/Message.h"
#include "game/LanguageConfig.h"
#include "game/data/DataIdTo.h"
#include "game/data/player/TraitData.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/data/table/TaskTable.h"
#include "game/data/table/TraitTable.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "game/view/ui/tips/TipsManager.h"
#include "runtime/text/TextField.h"

namespace {

// Skins needed on top of the fixture's own: the toast text, the experience bar and the warning box
// with its two buttons. The bar is 300 wide, a number the empty bar test relies on.
constexpr const char* EXTRA = R"(<skins>
<sprite class="asset.ui.TxtTips"><text name="txt" width="300" height="30">x</text></sprite>
<sprite class="asset.ui.partner.tipsExpBar"><shape name="bar"><rect width="300" height="12" fill="#00AA00"/></shape>
<text name="txt" width="300" height="20">x</text></sprite>
<sprite class="asset.ui.WarnMc"><shape name="bg"><rect width="500" height="240" fill="#1C2330"/></shape></sprite>
<clip class="asset.ui.TrueBtn" base="TouchBtn"><frame stop="true" label="noSound"><shape name="bg">
<rect width="120" height="44" fill="#336699"/></shape></frame></clip>
<clip class="asset.ui.FalseBtn" base="TouchBtn"><frame stop="true" label="noSound"><shape name="bg">
<rect width="100" height="44" fill="#993333"/></shape></frame></clip>
</skins>
)";

constexpr int ATTR = 3;

// Fills the static tables with four known traits and opens the functions behind the buttons, so
// each test starts from the same data and changes only what it is about. One tooltip object is
// reused across the shows within a test.
class TraitItemTipsTest : public tipstest::TipsFixture {
protected:
    void SetUp() override {
        TipsFixture::SetUp();
        auto loaded = rt::ClassRegistry::instance().loadText(EXTRA, "/nowhere", "extra.skn");
        ASSERT_TRUE(loaded) << loaded.error();
        // Toasts, the warning box, the trait data and the open functions are static, so they are
        // emptied before use or a result from an earlier test could pass for this one's.
        Message::reset();
        Message::init(ViewManager::ALL_LAYER, "asset.ui.TxtTips");
        NormalWarn::reset();
        TraitData::reset();
        FunOpenData::data.clear();
        TaskTable::dataByFunCode.clear();
        // A function that is closed greys its button and refuses the tap, so the codes the tooltip
        // depends on are opened here and closed again only by the test that wants it.
        for (int fun : {40115, 40116, 40119}) FunOpenData::data[fun] = true;
        // type, lv, quality, needExp
        addRow(1, 2, 3, 100);  // blue attribute trait
        addRow(1, 3, 4, 200);  // purple attribute trait
        addRow(41, 1, 2, 0);   // experience trait
        addRow(42, 1, 1, 50);  // junk
        // Created last, when the skins, the layer and the tables it draws on are in place.
        tips = std::make_shared<TraitItemTips>();
    }
    void TearDown() override {
        // Hidden first, while the layer and the listeners still exist; the shared tables are
        // emptied after that.
        TipsManager::hide();
        NormalWarn::reset();
        TraitTable::dataByTypeAndLv.clear();
        TraitData::reset();
        FunOpenData::data.clear();
        Message::reset();
        TipsFixture::TearDown();
    }
    // Adds one row under its type and level, replacing a row with the same key. The attribute
    // worth is 15 for all of them, the experience rate is 5000 and the price is 70 + lv, so level
    // 2 costs 72. The title holds angle brackets on purpose, to show whether it is escaped before
    // it goes into marked-up text.
    static void addRow(int type, int lv, int quality, int needExp) {
        auto row = std::make_shared<TraitTableVO>();
        row->type = type;
        row->lv = lv;
        row->quality = quality;
        row->needExp = needExp;
        row->titleName = "素养" + std::to_string(type) + "<" + std::to_string(lv) + ">";
        row->attrId = ATTR;
        row->num = 15;
        row->expRate = 5000;
        row->price = 70 + lv;
        TraitTable::dataByTypeAndLv[{type, lv}] = row;
    }
    // Looks up with operator[], so a missing key adds a null row instead of failing; ask only for
    // rows that were added.
    static std::shared_ptr<TraitTableVO> rowOf(int type, int lv) {
        return TraitTable::dataByTypeAndLv[{type, lv}];
    }
    // Collects the text fields that are direct children, in display order, so the title comes
    // first. Text inside a nested sprite, such as the bar's 30/0, is not found this way.
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (int i = 0; i < tips->numChildren(); ++i)
            if (auto txt = std::dynamic_pointer_cast<rt::TextField>(tips->getChildAt(i)))
                out.push_back(txt->text());
        return out;
    }
    bool has(const std::string& text) const {
        auto shown = texts();
        return std::find(shown.begin(), shown.end(), text) != shown.end();
    }
    // The buttons are static and shared by the tips panels, so a button that exists says nothing;
    // only its parent shows whether this tooltip carries it.
    bool onTips(const std::shared_ptr<TouchBtn>& btn) const { return btn && btn->parent() == tips.get(); }
    // The experience bar's skin when it is on the tooltip.
    std::shared_ptr<rt::DisplayObjectContainer> barOnTips() const {
        // Recognises the bar by a child named bar, so other containers on the tooltip, such as
        // buttons, are passed over.
        for (int i = 0; i < tips->numChildren(); ++i)
            if (auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(tips->getChildAt(i)))
                if (box->getChildByName("bar")) return box;
        return nullptr;
    }
    bool barShown() const { return barOnTips() != nullptr; }
    // Presses 4 pixels in from the button's corner, found through localToGlobal because the
    // tooltip moves with the icon. The frames after press and release give frame-driven work its
    // turn before the test looks at the result.
    void tap(const std::shared_ptr<rt::DisplayObject>& btn) {
        rt::Point p = btn->localToGlobal({4, 4});
        press(p.x, p.y);
        frame();
        release(p.x, p.y);
        frame();
    }
    // Gives an empty string when no toast is up, so a search for a message in it fails cleanly
    // instead of reading past an empty list.
    static std::string lastToast() {
        const auto& toasts = Message::stageList();
        return toasts.empty() ? std::string() : toasts.back()->textField()->text();
    }
    // The payloads of an event in order.
    std::vector<rt::Value>* heard(EventName type) {
        // The list is shared by the fixture and the listener, so the pointer returned stays valid
        // until the test ends. Call this before the action, since earlier events are not replayed.
        auto list = std::make_shared<std::vector<rt::Value>>();
        heardLists.push_back(list);
        EventManager::addEventListener(type,
                                       rt::listener([list](const rt::Value& v) { list->push_back(v); }));
        return list.get();
    }

    std::shared_ptr<TraitItemTips> tips;
    std::vector<std::shared_ptr<std::vector<rt::Value>>> heardLists;
};

TEST_F(TraitItemTipsTest, EachModeShowsItsBarWorthAndButtons) {
    const std::string attrLine = LanguageConfig::getMsg(934) + ":" + DataIdTo::toString(ATTR) + "+15";
    // Experience traits show this text where the others show their attribute and its worth.
    const std::string goodExp = LanguageConfig::getMsg(933);
    struct Case {
        const char* what;
        int type;
        int mode;
        bool bar;
        bool special;
        std::vector<std::shared_ptr<TouchBtn>> buttons;
    };
    // The whole set the modes choose from. Checking each button in it also catches one left on the
    // tooltip by the case before, since the tooltip is reused.
    const std::vector<std::shared_ptr<TouchBtn>> all = {
        BaseTips::unloadBtn, BaseTips::fixBtn, BaseTips::eatBtn, BaseTips::pickUpBtn, BaseTips::sellBtn};
    for (const Case& c : {
             Case{"worn", 1, TraitItemTips::WORN, true, false, {BaseTips::unloadBtn, BaseTips::eatBtn}},
             Case{"bag",
                  1,
                  TraitItemTips::BAG,
                  true,
                  false,
                  {BaseTips::fixBtn, BaseTips::eatBtn, BaseTips::sellBtn}},
             Case{"bag exp", 41, TraitItemTips::BAG, true, true, {BaseTips::sellBtn}},
             Case{"harvest",
                  1,
                  TraitItemTips::HARVEST,
                  false,
                  false,
                  {BaseTips::pickUpBtn, BaseTips::sellBtn}},
             Case{"harvest junk", 42, TraitItemTips::HARVEST, false, false, {BaseTips::sellBtn}},
             Case{"harvest exp",
                  41,
                  TraitItemTips::HARVEST,
                  true,
                  true,
                  {BaseTips::pickUpBtn, BaseTips::sellBtn}},
         }) {
        SCOPED_TRACE(c.what);
        // Type 1 has rows for levels 2 and 3 while 41 and 42 have only level 1, so the level
        // follows from the type.
        const int lv = c.type == 1 ? 2 : 1;
        // The trait id is 9 and its experience 30. Only mode and row differ between the cases:
        // junk in the harvest loses the pick-up button, and an experience trait gains the bar
        // there that an attribute trait does not have.
        tips->show(rowOf(c.type, lv), 9, 30, 100, 100, c.mode);
        ASSERT_EQ(TipsManager::currentTips(), tips);
        EXPECT_EQ(texts().front(), rowOf(c.type, lv)->titleName);
        EXPECT_TRUE(has("Lv." + std::to_string(lv)));
        EXPECT_EQ(barShown(), c.bar);
        EXPECT_TRUE(has(c.special ? goodExp : attrLine));
        EXPECT_TRUE(has(LanguageConfig::getMsg(862)));
        // The price comes from addRow: 72 for the level 2 trait and 71 for the level 1 ones.
        EXPECT_TRUE(has(std::to_string(70 + lv)));
        for (const auto& btn : all) {
            const bool wanted = std::find(c.buttons.begin(), c.buttons.end(), btn) != c.buttons.end();
            EXPECT_EQ(onTips(btn), wanted);
        }
    }
    // The frame keeps the full width whatever the rows hold.
    EXPECT_EQ(BaseTips::outFrame->width(), TraitItemTips::WIDTH);
}

TEST_F(TraitItemTipsTest, ACandidateShowsItsSwallowWorthAndNoPriceNorButtons) {
    // [id, type, lv, exp, accumulated]: (needExp of lv 1 + 300) * 5000 / 10000.
    addRow(1, 1, 2, 40);
    // With the level 1 row needing 40, the worth is (40 + 300) * 5000 / 10000 = 170, the number
    // expected in the text below. The level 1 row is added by this test alone, as the shared data
    // starts at level 2.
    TraitData::traitEatFrameBagData = {rt::Value::array({5, 1, 3, 20, 300})};
    // The screen's row is a stale one; the candidate's own row is shown.
    tips->show(rowOf(1, 2), 5, 20, 100, 100, TraitItemTips::SWALLOW);
    // The call passes the level 2 row, but candidate 5 is listed at level 3. The id finds the
    // entry in the bag data, and that entry decides the row shown.
    EXPECT_EQ(tips->shownRow(), rowOf(1, 3));
    EXPECT_TRUE(has(LanguageConfig::getMsg(1237) + "170" + LanguageConfig::getMsg(661)));
    EXPECT_FALSE(has(LanguageConfig::getMsg(862)));
    for (const auto& btn : {BaseTips::unloadBtn, BaseTips::fixBtn, BaseTips::eatBtn, BaseTips::sellBtn})
        EXPECT_FALSE(onTips(btn));
}

TEST_F(TraitItemTipsTest, TheNameIsEscapedAndANeedExpOfZeroLeavesTheBarEmpty) {
    // This row needs 0 experience while the trait has 30, so a plain division for the bar would
    // have a zero divisor. The bar must come out empty and the text still show both numbers.
    tips->show(rowOf(41, 1), 9, 30, 100, 100, TraitItemTips::BAG);
    // The brackets of the title arrive as plain characters; taken as markup, the level between
    // them would vanish from the text.
    EXPECT_EQ(texts().front(), "素养41<1>");
    auto bar = barOnTips();
    ASSERT_TRUE(bar);
    // An empty bar has slid its whole width out of its track.
    EXPECT_DOUBLE_EQ(bar->getChildByName("bar")->x(), -300);
    auto txt = bar->getChild<rt::TextField>("txt");
    ASSERT_TRUE(txt);
    EXPECT_EQ(txt->text(), "30/0");
}

// Goes through each mode's buttons with a different trait id per mode, so a payload shows which
// tooltip it came from. Taps close the tooltip, which is why it is shown again before each one.
TEST_F(TraitItemTipsTest, ButtonsAnnounceTheChoiceWithTheTraitAndClose) {
    auto* unfix = heard(TraitItemTips::PARTNER_TRAIT_UNFIX_EVENT);
    auto* fix = heard(TraitItemTips::PARTNER_TRAIT_FIX_EVENT);
    auto* eat = heard(TraitItemTips::PARTNER_EAT_TRAIT_OPEN_EVENT);
    auto* pick = heard(TraitItemTips::SHOW_TIPS_RETURN_PICK);
    auto* bagSell = heard(TraitItemTips::PARTNER_TRAIT_SELL_EVENT);
    auto* harvestSell = heard(TraitItemTips::SHOW_TIPS_RETURN_SELL);

    tips->show(rowOf(1, 2), 7, 0, 100, 100, TraitItemTips::WORN);
    tap(BaseTips::unloadBtn);
    tips->show(rowOf(1, 2), 7, 0, 100, 100, TraitItemTips::WORN);
    tap(BaseTips::eatBtn);
    tips->show(rowOf(1, 2), 8, 0, 100, 100, TraitItemTips::BAG);
    tap(BaseTips::fixBtn);
    tips->show(rowOf(1, 2), 8, 0, 100, 100, TraitItemTips::BAG);
    tap(BaseTips::sellBtn);
    tips->show(rowOf(1, 2), 9, 0, 100, 100, TraitItemTips::HARVEST);
    tap(BaseTips::pickUpBtn);
    // Junk of quality 1 is used here because it sells straight away, without the question a rare
    // trait brings up.
    tips->show(rowOf(42, 1), 10, 0, 100, 100, TraitItemTips::HARVEST);
    tap(BaseTips::sellBtn);
    EXPECT_FALSE(TipsManager::currentTips());

    ASSERT_EQ(unfix->size(), 1u);
    EXPECT_EQ((*unfix)[0].toInt(), 7);
    // The payload has three parts: the trait id, the mode it was opened from and the table row.
    // Take-off, fix and pick-up send the bare id, and the two sales send id and mode.
    ASSERT_EQ(eat->size(), 1u);
    EXPECT_EQ((*eat)[0][0].toInt(), 7);
    EXPECT_EQ((*eat)[0][1].toInt(), TraitItemTips::WORN);
    EXPECT_EQ((*eat)[0][2].native<TraitTableVO>(), rowOf(1, 2));
    ASSERT_EQ(fix->size(), 1u);
    EXPECT_EQ((*fix)[0].toInt(), 8);
    ASSERT_EQ(bagSell->size(), 1u);
    EXPECT_EQ((*bagSell)[0][0].toInt(), 8);
    EXPECT_EQ((*bagSell)[0][1].toInt(), TraitItemTips::BAG);
    ASSERT_EQ(pick->size(), 1u);
    EXPECT_EQ((*pick)[0].toInt(), 9);
    ASSERT_EQ(harvestSell->size(), 1u);
    EXPECT_EQ((*harvestSell)[0][0].toInt(), 10);
    EXPECT_EQ((*harvestSell)[0][1].toInt(), TraitItemTips::HARVEST);
}

TEST_F(TraitItemTipsTest, ARareTraitIsSoldOnlyOnceThePlayerConfirms) {
    auto* sold = heard(TraitItemTips::SHOW_TIPS_RETURN_SELL);
    // The level 3 row has quality 4, which is enough to bring up the question; quality 3, used at
    // the end, is not.
    tips->show(rowOf(1, 3), 4, 0, 100, 100, TraitItemTips::HARVEST);
    tap(BaseTips::sellBtn);
    // The tooltip closes before the question is answered, so a refusal leaves neither on screen
    // and the next try has to show the tooltip again.
    EXPECT_FALSE(TipsManager::currentTips());
    ASSERT_TRUE(NormalWarn::isShowing());
    EXPECT_EQ(NormalWarn::text(), LanguageConfig::getMsg(859));
    NormalWarn::clickFalseBtn();
    // Refusing sends nothing; the event goes out only from the confirm button.
    EXPECT_TRUE(sold->empty());

    tips->show(rowOf(1, 3), 4, 0, 100, 100, TraitItemTips::HARVEST);
    tap(BaseTips::sellBtn);
    ASSERT_TRUE(NormalWarn::isShowing());
    tap(NormalWarn::instance()->trueBtn);
    ASSERT_EQ(sold->size(), 1u);
    EXPECT_EQ((*sold)[0][0].toInt(), 4);

    // A blue one goes at once.
    tips->show(rowOf(1, 2), 3, 0, 100, 100, TraitItemTips::HARVEST);
    tap(BaseTips::sellBtn);
    EXPECT_FALSE(NormalWarn::isShowing());
    // One sale from the confirmed rare trait and one from the blue trait that skipped the
    // question.
    EXPECT_EQ(sold->size(), 2u);
}

TEST_F(TraitItemTipsTest, AClosedFunctionGreysItsButtonAndRefusesItsTap) {
    // Closes two of the three functions opened in SetUp. Take-off and sale are greyed by this,
    // while fixing and swallowing stay usable.
    FunOpenData::data[40119] = false;
    FunOpenData::data[40115] = false;
    auto* unfix = heard(TraitItemTips::PARTNER_TRAIT_UNFIX_EVENT);
    auto* sold = heard(TraitItemTips::PARTNER_TRAIT_SELL_EVENT);

    tips->show(rowOf(1, 2), 7, 0, 100, 100, TraitItemTips::WORN);
    // A greyed button still takes the tap, which is how the refusal message gets shown.
    EXPECT_TRUE(BaseTips::unloadBtn->disable());
    EXPECT_FALSE(BaseTips::eatBtn->disable());
    tap(BaseTips::unloadBtn);
    EXPECT_NE(lastToast().find(LanguageConfig::getMsg(1252)), std::string::npos) << lastToast();
    // A refused take-off keeps the tooltip up; a refused sale closes it.
    EXPECT_EQ(TipsManager::currentTips(), tips);

    tips->show(rowOf(1, 2), 8, 0, 100, 100, TraitItemTips::BAG);
    EXPECT_FALSE(BaseTips::fixBtn->disable());
    EXPECT_TRUE(BaseTips::sellBtn->disable());
    // Clears the toasts from the refused take-off. Both refusals use the same message, so without
    // this the old toast would satisfy the check on the sale.
    Message::reset();
    Message::init(ViewManager::ALL_LAYER, "asset.ui.TxtTips");
    tap(BaseTips::sellBtn);
    EXPECT_NE(lastToast().find(LanguageConfig::getMsg(1252)), std::string::npos);
    EXPECT_FALSE(TipsManager::currentTips());
    // Both taps were answered with a message only; neither event was sent.
    EXPECT_TRUE(unfix->empty());
    EXPECT_TRUE(sold->empty());
}

TEST_F(TraitItemTipsTest, ATipOnTheRightHalfOpensLeftOfTheIconAndStaysOnTheStage) {
    // An icon at x 700 is past the middle of the 960 stage, so the tooltip ends 10 pixels to its
    // left. At y 620 it would run off the bottom, so it has to be moved up; the limit of 640.5
    // allows half a pixel for rounding.
    tips->show(rowOf(1, 2), 7, 0, 700, 620, TraitItemTips::WORN);
    EXPECT_DOUBLE_EQ(tips->x(), 700 - TraitItemTips::WIDTH - 10);
    EXPECT_LE(tips->y() + tips->height(), 640.5);
    tips->show(rowOf(1, 2), 7, 0, 100, 100, TraitItemTips::WORN);
    // On the left half the tooltip opens to the right, at 100 + 80 + 30 = 210, and with room below
    // it simply sits 40 lower than the y given, at 140.
    EXPECT_DOUBLE_EQ(tips->x(), 100 + 80 + 30);
    EXPECT_DOUBLE_EQ(tips->y(), 140);
}

}  // namespace
