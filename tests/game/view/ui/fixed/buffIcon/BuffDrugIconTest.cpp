// The two buff icons under the head frame and their tooltip: the drug icon
// follows the drug list until the drug model hides it, the HP-bag icon is
// always there, and the tooltip's lines say what each drug gives and what
// is left of it.
#include "game/view/ui/fixed/buffIcon/BuffDrugIcon.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "../../../ViewFixture.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/DataIdTo.h"
#include "game/data/player/BuffDrugData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/BuffTable.h"
#include "game/data/table/ItemTable.h"
#include "game/view/ui/fixed/FixedLayer.h"
#include "game/view/ui/fixed/buffIcon/BuffDrugTips.h"
#include "game/view/ui/tips/TipsManager.h"
#include "runtime/text/TextField.h"

namespace {

std::string readAsset(const char* name) {
    std::ifstream in(std::string(TOVAN_SOURCE_DIR "/assets/ui/") + name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

constexpr int ITEM = 57001;
constexpr int BUFF = 901;
constexpr double NOW_S = 1'700'000'000;

class BuffDrugIconTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        writeSkin(BuffDrugIcon::skinUrl(), readAsset("buffIcon.skn"));
        BuffDrugData::reset();
        auto item = std::make_shared<ItemTableVO>();
        item->id = ITEM;
        item->id_1 = BUFF;
        ItemTable::data[ITEM] = item;
        auto buff = std::make_shared<BuffTableVO>();
        buff->id = BUFF;
        buff->attr = DataIdTo::GOLD_ID;
        buff->num = 30;
        BuffTable::data[BUFF] = buff;
        stage = worldStage();
        rt::RunLoop::instance().runUntil([] { return !UiLoader::isLoading(); });
        TimeUtils::setServerTime(NOW_S * 1000);
        fixed = UiLayer::instance->fixedLayer;
        ASSERT_TRUE(fixed && fixed->buffDrugIcon->skin() && fixed->hpBagIcon->skin());
    }
    void TearDown() override {
        TipsManager::hide();
        ItemTable::data.clear();
        BuffTable::data.clear();
        ViewFixture::TearDown();
    }
    static void setDrugs(std::initializer_list<std::pair<int, double>> drugs) {
        BuffDrugData::data.clear();
        for (auto [type, time] : drugs) {
            auto vo = std::make_shared<BuffDrugVO>();
            vo->itemId = ITEM;
            vo->type = type;
            vo->time = time;
            BuffDrugData::data.push_back(vo);
        }
        EventManager::dispatchEvent(BuffDrugData::UPDATE, true);
    }
    bool onScreen(const BuffDrugIcon& icon) const { return icon.skin()->parent() == fixed.get(); }
    // The texts of the open tooltip, top to bottom.
    static std::vector<std::string> tipTexts() {
        std::vector<std::string> out;
        auto tips = TipsManager::currentTips();
        if (!tips) return out;
        for (int i = 0; i < tips->numChildren(); ++i)
            if (auto field = std::dynamic_pointer_cast<rt::TextField>(tips->getChildAt(i)))
                out.push_back(field->text());
        return out;
    }

    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<FixedLayer> fixed;
};

TEST_F(BuffDrugIconTest, DrugIconFollowsTheListUntilTheModelHidesIt) {
    EXPECT_FALSE(onScreen(*fixed->buffDrugIcon));
    EXPECT_TRUE(onScreen(*fixed->hpBagIcon));
    EXPECT_EQ(fixed->buffDrugIcon->skin()->x(), 200);
    EXPECT_EQ(fixed->hpBagIcon->skin()->x(), 120);

    setDrugs({{BuffDrugVO::FIGHTS, 3}});
    EXPECT_TRUE(onScreen(*fixed->buffDrugIcon));
    setDrugs({});
    EXPECT_FALSE(onScreen(*fixed->buffDrugIcon));

    // Once hidden by the model, a new drug does not bring it back before the
    // display starts again.
    setDrugs({{BuffDrugVO::FIGHTS, 3}});
    EventManager::dispatchEvent(BuffDrugData::HIDE_DRUG_ICON, true);
    EXPECT_FALSE(onScreen(*fixed->buffDrugIcon));
    setDrugs({{BuffDrugVO::FIGHTS, 2}});
    EXPECT_FALSE(onScreen(*fixed->buffDrugIcon));
    fixed->start();
    EXPECT_TRUE(onScreen(*fixed->buffDrugIcon));
    EXPECT_TRUE(onScreen(*fixed->hpBagIcon));

    fixed->stop();
    EXPECT_FALSE(onScreen(*fixed->buffDrugIcon));
    EXPECT_FALSE(onScreen(*fixed->hpBagIcon));
}

TEST_F(BuffDrugIconTest, DrugLineSaysTheBonusAndWhatIsLeft) {
    const std::string head = DataIdTo::toString(DataIdTo::GOLD_ID) + " +30(";
    struct Case {
        int item, type;
        double time;
        std::string want;  // after the head; "" for no line
    };
    const Case cases[] = {
        {ITEM, BuffDrugVO::UNTIL, NOW_S + 90, "1分)"},
        {ITEM, BuffDrugVO::UNTIL, NOW_S + 59, "59秒)"},
        {ITEM, BuffDrugVO::UNTIL, NOW_S + 2 * 86400 + 5 * 3600, "2天)"},
        {ITEM, BuffDrugVO::FIGHTS, 3, "3" + LanguageConfig::getMsg(BuffDrugTips::MSG_FIGHTS) + ")"},
        {ITEM, BuffDrugVO::UNTIL, NOW_S, ""},
        {ITEM, BuffDrugVO::UNTIL, NOW_S - 10, ""},
        {ITEM + 1, BuffDrugVO::FIGHTS, 3, ""},  // no item row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        const std::string line = BuffDrugTips::drugLine(c.item, c.type, c.time);
        EXPECT_EQ(line, c.want.empty() ? "" : head + c.want);
    }
    // An item whose buff row is missing gives no line either.
    BuffTable::data.clear();
    EXPECT_EQ(BuffDrugTips::drugLine(ITEM, BuffDrugVO::FIGHTS, 3), "");
}

TEST_F(BuffDrugIconTest, TapOpensTheTipUnderTheIcon) {
    // One running drug, one whose end has passed: the icon stays, the tip
    // leaves the ended one out.
    setDrugs({{BuffDrugVO::FIGHTS, 3}, {BuffDrugVO::UNTIL, NOW_S - 1}});
    tapOn(*stage, 224, 112);
    auto tips = std::dynamic_pointer_cast<BuffDrugTips>(TipsManager::currentTips());
    ASSERT_TRUE(tips);
    EXPECT_EQ(tips->x(), 200);
    EXPECT_EQ(tips->y(), 88 + fixed->buffDrugIcon->skin()->height());
    const auto texts = tipTexts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], LanguageConfig::getMsg(BuffDrugTips::MSG_DRUG_TITLE));
    // Narrow rows leave the tip at its least width, the title centred in it.
    EXPECT_EQ(tips->tipWidth(), 262);
    auto title = std::dynamic_pointer_cast<rt::TextField>(BaseTips::txtList[0]);
    EXPECT_EQ(title->x(), (262 - static_cast<int>(title->textWidth())) >> 1);

    // The HP-bag tip explains the bag and says how much it holds; the
    // paragraph wraps so the tip stays within its widest.
    TipsManager::hide();
    EXPECT_EQ(tips->numChildren(), 0);
    PlayerData::setHpBagValue(4321);
    tapOn(*stage, 144, 112);
    auto hpTips = std::dynamic_pointer_cast<BuffDrugTips>(TipsManager::currentTips());
    ASSERT_TRUE(hpTips);
    const auto hpTexts = tipTexts();
    ASSERT_EQ(hpTexts.size(), 3u);
    EXPECT_EQ(hpTexts[2], LanguageConfig::getMsg(BuffDrugTips::MSG_HP_BAG_LEFT) + ":4321");
    EXPECT_LE(hpTips->tipWidth(), 335);
    EXPECT_GE(hpTips->tipWidth(), 262);
}

}  // namespace
