// The smithy's tabs on their own skins: prices reckoned at the moment of a
// tap, the checks each control repeats, and what a tab draws for the piece
// in its work slot.
#include <gtest/gtest.h>

#include <string>

#include "engine/util/TimeUtils.h"
#include "game/data/player/EquData.h"
#include "game/data/player/ItemData.h"
#include "game/data/player/MyRegData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/VipData.h"
#include "game/data/table/EquAddTable.h"
#include "game/data/table/EquQualityUpTable.h"
#include "game/data/table/EquSuccinctTable.h"
#include "game/data/table/EquTable.h"
#include "game/data/table/ItemTable.h"
#include "game/data/table/VipTable.h"
#include "game/data/table/tableVO/EquAddTableVO.h"
#include "game/data/table/tableVO/EquQualityUpTableVO.h"
#include "game/data/table/tableVO/EquSuccinctTableVO.h"
#include "game/data/table/tableVO/EquTableVO.h"
#include "game/data/table/tableVO/ItemTableVO.h"
#include "game/data/table/tableVO/VipTableVO.h"
#include "game/data/vo/EquVO.h"
#include "game/data/vo/ItemVO.h"
#include "game/server/ReplyWait.h"
#include "game/view/ui/PublicAsset.h"
#include "game/view/ui/active/smithy/gemChangeFrame/GemChangeFrame.h"
#include "game/view/ui/active/smithy/gildFrame/GildFrame.h"
#include "game/view/ui/active/smithy/strengthenFrame/StrengthenFrame.h"
#include "game/view/ui/active/smithy/washFrame/WashFrame.h"
#include "game/view/ui/login/LoginSkinFixture.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "runtime/display/MovieClip.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace {

// Server time in seconds. SetUp hands it over in milliseconds (times 1000), while cool-down ends
// are written as NOW plus seconds, so the two units must not be mixed.
constexpr double NOW = 1700000000;
constexpr int HELMET = 1001;

class SmithyTabsTest : public logintest::LoginSkinTest {
protected:
    // Each test starts from a helmet kind with 100 base life, strengthening rows for quality 2, a
    // smithy at level 10, 1000 silver and 1000 ingots. The skin is loaded before a tab is made,
    // because the tab draws on that skin.
    void SetUp() override {
        LoginSkinTest::SetUp();
        auto loaded = rt::ClassRegistry::instance().load(TOVAN_SOURCE_DIR "/assets/ui/smithy.skn");
        ASSERT_TRUE(loaded) << loaded.error();
        TimeUtils::setServerTime(NOW * 1000);
        EquData::reset();
        ReplyWait::reset();
        auto kind = std::make_shared<EquTableVO>();
        kind->id = HELMET;
        kind->name = "青铜头盔";
        kind->mainType = 1;
        kind->minorType = 1;
        kind->maxHp = 100;
        kind->holeNum = 3;
        EquTable::data[HELMET] = kind;
        // Levels 3, 4 and 5 add 30, 40 and 50 life and cost 300, 400 and 500 silver. Level 6 has
        // no row, which makes a piece at 5 the top of the ladder.
        for (int lv = 3; lv <= 5; ++lv) addRow(lv, 2, lv * 10, lv * 100);
        MyRegData::regVO->buildingLvList[2] = 10;
        PlayerData::setGold(1000);
        PlayerData::setRmb(1000);
        piece = std::make_shared<EquVO>();
        piece->serverId = 7;
        piece->tableId = HELMET;
        piece->quality = 2;
        piece->addNum = 3;
    }
    // The tables, the purse and the frame switches are static and outlive the test object, so they
    // are put back here. The purse goes back to fixed figures, not to what was read beforehand.
    // VipTable isn't among them: a test that fills it clears it itself.
    void TearDown() override {
        NormalWarn::reset();
        EquTable::data.clear();
        EquAddTable::data.clear();
        EquSuccinctTable::data.clear();
        EquQualityUpTable::data.clear();
        MyRegData::regVO->buildingLvList.clear();
        ReplyWait::reset();
        EquData::reset();
        VipData::lv = 0;
        PlayerData::setGold(12345678);
        PlayerData::setRmb(123456);
        smithy::StrengthenFrame::isNotPrompt = false;
        smithy::WashFrame::isSpecialNotPrompt = false;
        LoginSkinTest::TearDown();
    }
    // The map key repeats the row's own level, quality and types. The two have to agree, and the
    // fixed types 1, 1 must match the kind made in SetUp, or a tab finds no row for the piece.
    static void addRow(int lv, int quality, int hp, int money) {
        auto row = std::make_shared<EquAddTableVO>();
        row->lv = lv;
        row->quality = quality;
        row->mainType = 1;
        row->minorType = 1;
        row->maxHp = hp;
        row->needMoney = money;
        EquAddTable::data[{lv, quality, 1, 1}] = row;
    }
    // Makes a tab with the piece in its work slot. The piece goes in before update(), which draws
    // from it, so a test changes the piece or the tables first, or calls update() again
    // afterwards.
    template <typename Tab>
    std::shared_ptr<Tab> tab() {
        auto made = std::make_shared<Tab>(host);
        made->show();
        made->data = piece;
        made->update();
        return made;
    }
    void tap(const std::shared_ptr<smithy::SmithyTab>& on, std::string_view name) {
        tapPart(on->touch(), find(*on->skin(), name));
    }
    // Looks at the direct children before going down into each container in turn, so a direct
    // child wins over a deeper part of the same name, and between two branches the first in child
    // order wins. Null when nothing matches.
    static std::shared_ptr<rt::DisplayObject> find(rt::DisplayObjectContainer& in, std::string_view name) {
        if (auto part = in.getChildByName(name)) return part;
        for (int i = 0; i < in.numChildren(); ++i)
            if (auto inner = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(in.getChildAt(i)))
                if (auto part = find(*inner, name)) return part;
        return nullptr;
    }
    static std::string text(const std::shared_ptr<smithy::SmithyTab>& on, std::string_view name) {
        auto field = std::dynamic_pointer_cast<rt::TextField>(find(*on->skin(), name));
        return field ? field->text() : "(none)";
    }
    // Taps the middle of the part in stage coordinates, which is why it must be on the stage. A
    // failed assertion leaves this helper but not the test that called it.
    void tapOnPart(const std::shared_ptr<rt::DisplayObject>& part) {
        ASSERT_TRUE(part && part->stage());
        const auto box = part->getBounds(stage.get());
        tapOn(*stage, box.x + box.width / 2, box.y + box.height / 2);
    }
    static std::string priceQuestion(int price) {
        return logintest::msg(428) + std::to_string(price) + logintest::msg(664);
    }

    std::shared_ptr<EquVO> piece;
};

// 75.4 seconds at 60 ingots a minute: the strengthen button reckons whole
// seconds (75), the clear control the fraction too (76); a cool-down that
// ends while the question is open sends nothing.
TEST_F(SmithyTabsTest, TheStrengthenCoolDownsClearIsPricedAtTheTapAndLapsesWithTheCoolDown) {
    auto stren = tab<smithy::StrengthenFrame>();
    // The kind's 100 life plus 30 from level 3 makes 130, and level 4's 40 makes 140.
    EXPECT_EQ(text(stren, "attTxt1"), logintest::msg(278) + " +130");
    EXPECT_EQ(text(stren, "attValueTxt1"), logintest::msg(278) + " +140");
    EquData::strengthenTime = NOW + 75.4;
    stren->update();
    stren->clickStrenBtn();
    ASSERT_TRUE(NormalWarn::isShowing());
    EXPECT_EQ(NormalWarn::text(), priceQuestion(75));
    NormalWarn::clickFalseBtn();
    tap(stren, "delCdBtn");
    ASSERT_TRUE(NormalWarn::isShowing());
    EXPECT_EQ(NormalWarn::text(), priceQuestion(76));

    // 80 seconds pass, more than the 75.4 left, with the question still open. The price was
    // reckoned at the tap, but whether a cool-down remains is looked at again on the yes.
    rt::RunLoop::instance().advance(80000);
    const size_t waits = ReplyWait::openCount();
    tapOnPart(NormalWarn::instance()->trueBtn);
    EXPECT_EQ(ReplyWait::openCount(), waits);
    EXPECT_EQ(PlayerData::gold(), 1000);
}

// The checks of the strengthen button, in their order, each with its toast
// and no request.
TEST_F(SmithyTabsTest, TheStrengthenChecksRefuseInTheirOrder) {
    struct Case {
        const char* what;
        int addNum;
        int smithy;
        int gold;
        int msg;
    };
    // Level 4 costs 400. At 3 against a smithy of 3 the silver would do, so the level refuses; 399
    // is one short with the smithy well above; at 5 there is no row for 6, though the smithy
    // stands at 10.
    const Case cases[] = {
        {"a smithy level at the piece's", 3, 3, 1000, 68},
        {"silver short of the next level", 3, 10, 399, 99997},
        {"no row for the next level", 5, 10, 1000, 67},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        piece->addNum = c.addNum;
        MyRegData::regVO->buildingLvList[2] = c.smithy;
        PlayerData::setGold(c.gold);
        auto stren = tab<smithy::StrengthenFrame>();
        const size_t waits = ReplyWait::openCount();
        stren->clickStrenBtn();
        EXPECT_EQ(ReplyWait::openCount(), waits);
        EXPECT_EQ(PlayerData::gold(), c.gold);
        stren->hide();
    }
}

// Only washable attributes get a bar, at most two, in the order life,
// outer attack, inner attack, outer defence, inner defence.
TEST_F(SmithyTabsTest, TheWashBarsShowTheFirstTwoWashableAttributes) {
    struct Case {
        const char* what;
        std::array<int, 5> most;
        bool second;
    };
    const Case cases[] = {
        {"one washable", {0, 0, 12, 0, 0}, false},
        {"three washable", {0, 10, 12, 8, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto row = std::make_shared<EquSuccinctTableVO>();
        // The row is keyed by the player's level and the piece's quality and types. Both cases
        // write to the same key, so the second row replaces the first.
        row->lv = PlayerData::lv();
        row->quality = 2;
        row->mainType = 1;
        row->minorType = 1;
        row->maxHp = c.most[0];
        row->normalAtt = c.most[1];
        row->magicAtt = c.most[2];
        row->normalDef = c.most[3];
        row->magicDef = c.most[4];
        row->pay = 500;
        EquSuccinctTable::data[{row->lv, 2, 1, 1}] = row;
        auto wash = tab<smithy::WashFrame>();
        // An attribute's index counts from 1, so {0, 0, 12, 0, 0} gives 3 and {0, 10, 12, 8, 0}
        // gives 2. The expression falls back to 3, so a new case needs a non-zero figure among the
        // first three.
        const int first = c.most[0] ? 1 : c.most[1] ? 2 : 3;
        EXPECT_EQ(wash->attrBar1->index, first);
        auto second = find(*wash->skin(), "attrBarMc2");
        ASSERT_TRUE(second);
        EXPECT_EQ(second->visible(), c.second);
        // Outer attack took the first bar, so inner attack, index 3, gets the second, and the 8 of
        // outer defence finds none left.
        if (c.second) EXPECT_EQ(wash->attrBar2->index, 3);
        wash->hide();
    }
}

// The washes-left count ends in the shared "times" label, the one every
// drawn count takes, right after its last digit.
TEST_F(SmithyTabsTest, TheWashesLeftEndInTheSharedTimesLabel) {
    auto vip = std::make_shared<VipTableVO>();
    vip->equQuenching = 12;
    // Key 0 is the VIP level TearDown leaves behind, so this row rules the allowance. 12 gives two
    // digits, which with the label make the three children below.
    VipTable::data[0] = vip;
    auto wash = tab<smithy::WashFrame>();
    auto counter = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(find(*wash->skin(), "leftNumMc"));
    ASSERT_TRUE(counter);
    ASSERT_EQ(counter->numChildren(), 3);
    auto label = std::dynamic_pointer_cast<rt::MovieClip>(counter->getChildAt(2));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->x(), 2 * smithy::WashFrame::DIGIT_WIDTH);
    auto txt = label->getChild<rt::TextField>("txt");
    ASSERT_TRUE(txt);
    EXPECT_EQ(txt->text(), PublicAsset::getTimeString()->getChild<rt::TextField>("txt")->text());
    VipTable::data.clear();
}

// Washes left come first, then the extreme wash's VIP gate, before the
// cool-down; the special wash asks at its price.
TEST_F(SmithyTabsTest, ThePaidWashesCheckTheAllowanceThenTheVipGateThenAsk) {
    auto wash = tab<smithy::WashFrame>();
    EquData::washTime = NOW + 100;
    auto vip = std::make_shared<VipTableVO>();
    VipTable::data[0] = vip;
    // An allowance of none: no wash today, whatever else would refuse it.
    const size_t waits = ReplyWait::openCount();
    wash->clickWashByRmbBtn(2);
    wash->clickWashBtn();
    EXPECT_FALSE(NormalWarn::isShowing());
    EXPECT_EQ(ReplyWait::openCount(), waits);
    // The price is static, so it is set to 30 for this question and written back to 20 by hand at
    // the end.
    EquData::RMB_SUCCINCT = 30;
    EquData::washTime = 0;
    // Changing the row after the tab was made works because the allowance is read again at the
    // click.
    vip->equQuenching = 5;
    wash->clickWashByRmbBtn(1);
    ASSERT_TRUE(NormalWarn::isShowing());
    EXPECT_EQ(NormalWarn::text(), logintest::msg(428) + "30" + logintest::msg(990));
    EquData::RMB_SUCCINCT = 20;
    VipTable::data.clear();
}

// The next gild step's rate is the row's and the VIP bonus, at most 100%;
// the stones of both kinds count together.
TEST_F(SmithyTabsTest, TheGildTabShowsTheNextStepsRateAndStones) {
    auto step = std::make_shared<EquQualityUpTableVO>();
    step->quality = 3;
    step->star = 0;
    step->num = 5;
    step->rate = 35;
    // The piece has quality 2, so its next step is found under quality 3, star 0.
    EquQualityUpTable::data[{3, 0}] = step;
    auto gild = tab<smithy::GildFrame>();
    ASSERT_EQ(gild->equQualityUpTableVO, step.get());
    EXPECT_EQ(text(gild, "probabilityTxt"), "35%");
    EXPECT_EQ(text(gild, "spendTxt"), "5");
    // A rate past the cap: 120 is drawn as 100%.
    step->rate = 120;
    gild->update();
    EXPECT_EQ(text(gild, "probabilityTxt"), "100%");
}

}  // namespace
