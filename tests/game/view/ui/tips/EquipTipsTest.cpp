// The partner-equipment tooltip: its attribute block, the sale price or
// merge experience by mode, the worn piece's buttons and what they refuse.
#include "game/view/ui/tips/EquipTips.h"

#include <gtest/gtest.h>

#include "TipsFixture.h"
#include "engine/ui/TouchBtn.h"
#include "engine/ui/message/Message.h"
#include "game/LanguageConfig.h"
#include "game/data/player/BagData.h"
#include "game/data/player/MateEquipData.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/data/table/MateEquipTable.h"
#include "game/data/table/TaskTable.h"
#include "game/data/table/tableVO/MateEquipTableVO.h"
#include "game/data/vo/MateEquVO.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/mateEquip/SelectEquFrame.h"
#include "game/view/ui/tips/TipsManager.h"
#include "runtime/text/TextField.h"

namespace {

// Shows one partner-equipment piece in its different modes and reads back the texts, the buttons
// on the panel, its position and the toasts. The skins here add the toast and the experience bar
// to those of the fixture. Set-up fills static tables and function flags with a single piece, and
// the tests then close a flag or change the mode before showing it again. Buttons are tapped
// through the stage, so a tap also covers hit testing and the closing of the tip.
constexpr const char* EXTRA = R"(<skins>
<sprite class="asset.ui.TxtTips"><text name="txt" width="300" height="30">x</text></sprite>
<sprite class="asset.ui.partner.tipsExpBar"><shape name="bar"><rect width="200" height="12" fill="#00AA00"/></shape>
<text name="txt" width="200" height="20">x</text></sprite>
</skins>
)";

class EquipTipsTest : public tipstest::TipsFixture {
protected:
    // The extra skins are loaded before Message::init, which is handed one of their class names.
    // The three function flags start open, so a test closes just the one it is about.
    void SetUp() override {
        TipsFixture::SetUp();
        auto loaded = rt::ClassRegistry::instance().loadText(EXTRA, "/nowhere", "extra.skn");
        ASSERT_TRUE(loaded) << loaded.error();
        Message::reset();
        Message::init(ViewManager::ALL_LAYER, "asset.ui.TxtTips");
        FunOpenData::data.clear();
        TaskTable::dataByFunCode.clear();
        for (int fun : {40109, 40117, 40118}) FunOpenData::data[fun] = true;
        auto row = std::make_shared<MateEquipTableVO>();
        row->id = 7;
        row->name = "布帽";
        row->mainType = 11;
        row->needExp = 100;
        row->basicExp = 20;
        row->price = 120;
        MateEquipTable::dataById[7] = row;
        piece = std::make_shared<MateEquVO>();
        piece->ServerId = 1;
        piece->tableId = 7;
        piece->quality = 2;
        // Together with the row's basicExp this makes the piece worth 20 + 30 = 50 when merged
        // away.
        piece->totalExp = 30;
        tips = std::make_shared<EquipTips>();
        PopupLayer::instance = std::make_shared<PopupLayer>();
        ViewManager::ALL_LAYER->addChildAt(PopupLayer::instance, 0);
    }
    // The tables, flags and singletons are static and outlive the test, so they are emptied here.
    // The tip is hidden first, while the fixture's layers still exist.
    void TearDown() override {
        TipsManager::hide();
        PopupLayer::reset();
        MateEquipTable::dataById.clear();
        FunOpenData::data.clear();
        MateEquipData::currentSelectMateEquVO.reset();
        BagData::nullNum = 0;
        Message::reset();
        TipsFixture::TearDown();
    }
    // Looks at direct children in display order, so the title comes first; text nested inside a
    // sprite, such as the experience bar's, is not listed.
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (int i = 0; i < tips->numChildren(); ++i)
            if (auto txt = std::dynamic_pointer_cast<rt::TextField>(tips->getChildAt(i)))
                out.push_back(txt->text());
        return out;
    }
    bool onTips(const std::shared_ptr<TouchBtn>& btn) const { return btn && btn->parent() == tips.get(); }
    // Presses just inside the button's corner and runs a frame after both phases, so the touch
    // handling on the loop sees press and release apart.
    void tap(const std::shared_ptr<TouchBtn>& btn) {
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

    std::shared_ptr<EquipTips> tips;
    std::shared_ptr<MateEquVO> piece;
};

// Attributes of 0 are left out and a third one starts a new line. The first value of a line is
// filled to four characters with at least one space after it: 80 gets two spaces, 1200 gets one.
// With no attributes the list is empty.
TEST_F(EquipTipsTest, AttributesGoTwoToALineWithTheFirstValuePadded) {
    struct Case {
        std::vector<int> values;  // maxHp, normalAtt, magicAtt
        std::vector<std::string> lines;
    };
    const std::string hp = LanguageConfig::getMsg(278), att = LanguageConfig::getMsg(280),
                      magic = LanguageConfig::getMsg(580);
    for (const Case& c :
         {Case{{0, 0, 0}, {}}, Case{{80, 0, 0}, {" " + hp + " +80  "}},
          Case{{80, 10, 1200}, {" " + hp + " +80   " + att + " +10", " " + magic + " +1200 "}}}) {
        MateEquVO vo;
        vo.maxHp = c.values[0];
        vo.normalAtt = c.values[1];
        vo.magicAtt = c.values[2];
        EXPECT_EQ(EquipTips::attributeLines(vo), c.lines);
    }
}

// The plain mode lists the price of 120. The victim mode replaces it with the 50 experience the
// piece gives. The worn mode brings the buttons, where a closed function 40118 disables the swap
// but leaves taking off enabled.
TEST_F(EquipTipsTest, TheModeDecidesBetweenPriceMergeExperienceAndTheWornButtons) {
    piece->addNum = 5;
    tips->show(piece, 100, 100, EquipTips::PLAIN);
    ASSERT_EQ(TipsManager::currentTips(), tips);
    auto shown = texts();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown[0], "布帽+5");
    EXPECT_NE(std::find(shown.begin(), shown.end(), "120"), shown.end());
    EXPECT_FALSE(onTips(BaseTips::mergeBtn));

    tips->show(piece, 100, 100, EquipTips::VICTIM);
    shown = texts();
    const std::string gives = LanguageConfig::getMsg(1237) + " 50 " + LanguageConfig::getMsg(661);
    EXPECT_NE(std::find(shown.begin(), shown.end(), gives), shown.end());
    EXPECT_EQ(std::find(shown.begin(), shown.end(), "120"), shown.end());

    FunOpenData::data[40118] = false;
    tips->show(piece, 100, 100, EquipTips::WORN);
    EXPECT_TRUE(onTips(BaseTips::swapEquBtn) && onTips(BaseTips::mergeBtn) && onTips(BaseTips::unloadBtn));
    EXPECT_TRUE(BaseTips::swapEquBtn->disable());
    EXPECT_FALSE(BaseTips::unloadBtn->disable());
}

// An icon at x 700 gets the tip on its left, one at 100 gets it on its right at 100 + 80 + 30 =
// 210. The usual y is 40 below the icon; 620 + 40 would leave the 640-high stage, so the tip moves
// up.
TEST_F(EquipTipsTest, ATipOnTheRightHalfOpensLeftOfTheIconAndStaysOnTheStage) {
    tips->show(piece, 700, 620, EquipTips::WORN);
    EXPECT_DOUBLE_EQ(tips->x(), 700 - EquipTips::WIDTH - 10);
    EXPECT_LE(tips->y() + tips->height(), 640.5);
    tips->show(piece, 100, 100, EquipTips::WORN);
    EXPECT_DOUBLE_EQ(tips->x(), 100 + 80 + 30);
    EXPECT_DOUBLE_EQ(tips->y(), 140);
}

TEST_F(EquipTipsTest, TakingOffWithAFullBagToastsAndAClosedSwapRefusesBothWithoutSending) {
    // No free bag slot, which is what makes taking off end in a toast.
    BagData::nullNum = 0;
    tips->show(piece, 100, 100, EquipTips::WORN);
    tap(BaseTips::unloadBtn);
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(34));
    EXPECT_FALSE(TipsManager::currentTips());

    FunOpenData::data[40118] = false;
    tips->show(piece, 100, 100, EquipTips::WORN);
    // The disabled button still answers a tap: it gives the reason in a toast and closes the tip,
    // but opens no selection popup.
    tap(BaseTips::swapEquBtn);
    EXPECT_NE(lastToast().find(LanguageConfig::getMsg(1252)), std::string::npos) << lastToast();
    EXPECT_FALSE(PopupLayer::isShowing(FrameClass::of<SelectEquFrame>()));
    EXPECT_FALSE(TipsManager::currentTips());
}

TEST_F(EquipTipsTest, AClosedPartnerEquipmentFunctionShowsNoTip) {
    // This flag guards the whole tip: show ends with a toast and no current tip, whatever the
    // mode.
    FunOpenData::data[40109] = false;
    tips->show(piece, 100, 100, EquipTips::WORN);
    EXPECT_FALSE(TipsManager::currentTips());
    EXPECT_NE(lastToast().find(LanguageConfig::getMsg(1252)), std::string::npos);
}

}  // namespace
