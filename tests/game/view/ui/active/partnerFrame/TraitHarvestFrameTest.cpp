// The trait harvest tab against hand-made answers of the trait model: the
// houses' prices and looks, the cartoon of a newly opened house, the quick
// buttons' looks, the client's own refusals and the tooltip's answers.
#include "game/view/ui/active/partnerFrame/traitFrame/PartnerTraitHarvestFrame.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "../../tips/TipsFixture.h"
#include "engine/ui/AutoTouchBtn.h"
#include "engine/ui/TouchBtn.h"
#include "engine/ui/message/Message.h"
#include "game/LanguageConfig.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/TraitData.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/data/table/TaskTable.h"
#include "game/data/table/TraitTable.h"
#include "game/data/table/TraitTypeTable.h"
#include "game/server/pack/TraitPack.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "game/view/ui/tips/TipsManager.h"
#include "runtime/codec/Json.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

std::string fileText(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The tests play both player and server: a tap makes the tab act and wait, then reply() delivers
// the answer as an event. The model, the tables and the flag that silences the opening question
// are static, so SetUp and TearDown both reset state there.
class TraitHarvestFrameTest : public tipstest::TipsFixture {
protected:
    void SetUp() override {
        TipsFixture::SetUp();
        auto& classes = rt::ClassRegistry::instance();
        for (const char* file : {"login.skn", "partner.skn"}) {
            auto loaded = classes.loadText(fileText(std::string(TOVAN_SOURCE_DIR "/assets/ui/") + file),
                                           TOVAN_SOURCE_DIR "/assets/ui", file);
            // A fatal failure in SetUp makes gtest skip the test body, so no test runs without its
            // skins.
            ASSERT_TRUE(loaded) << file << ": " << loaded.error();
        }
        Message::reset();
        Message::init(ViewManager::ALL_LAYER, "asset.ui.TxtMc");
        NormalWarn::reset();
        TraitData::reset();
        FunOpenData::data.clear();
        TaskTable::dataByFunCode.clear();
        FunOpenData::data[40115] = true;
        PartnerTraitHarvestFrame::isNotPromptOfOpenHourse = false;
        // Amounts grow with the type, so a house can be told by its numbers: type 2 costs 1000
        // silver to harvest and 100 ingots to open. House parts count from 0 and types from 1,
        // which makes houseMc_1 type 2.
        for (int type = 1; type <= TraitData::HOUSES; ++type) {
            auto row = std::make_shared<TraitTypeTableVO>();
            row->type = type;
            row->price = 500 * type;
            row->activation = 50 * type;
            TraitTypeTable::data[type] = row;
        }
        addRow(1, "坚韧", 2);
        addRow(41, "经验", 3);
        // Type 42 is the junk that quick pick leaves and quick sell takes; types 1 and 41 are
        // worth picking up.
        addRow(42, "杂念", 1);
        PlayerData::setGold(10000);
        PlayerData::setRmb(1000);
        window = std::make_shared<rt::Sprite>();
        window->setX(480);
        window->setY(320);
        // Index 0 puts the window behind everything the layer already holds, so it cannot cover
        // those children and catch their taps.
        ViewManager::ALL_LAYER->addChildAt(window, 0);
        tab = std::make_shared<PartnerTraitHarvestFrame>(window);
    }
    void TearDown() override {
        // The tab goes first, while the static data it reads is still there.
        tab.reset();
        TipsManager::hide();
        NormalWarn::reset();
        TraitTable::dataByTypeAndLv.clear();
        TraitTypeTable::data.clear();
        TraitData::reset();
        FunOpenData::data.clear();
        PartnerTraitHarvestFrame::isNotPromptOfOpenHourse = false;
        Message::reset();
        TipsFixture::TearDown();
    }
    static void addRow(int type, const std::string& name, int quality) {
        auto row = std::make_shared<TraitTableVO>();
        row->type = type;
        row->lv = 1;
        row->titleName = name;
        row->quality = quality;
        row->titleIcon = type;
        row->price = 10;
        TraitTable::dataByTypeAndLv[{type, 1}] = row;
    }
    static rt::Value record(int id, int type) { return rt::Value::array({id, type, 1, 0, 0}); }
    // Dispatches the parsed answer under the event of that pack type, then runs a frame so the
    // display has caught up before the test looks. The text must parse, since value() is taken
    // without a check.
    static void reply(int type, std::string_view json) {
        EventManager::dispatchEvent(TraitPack::eventOf(type), rt::Json::parse(json).value());
        rt::RunLoop::instance().runFrames(1);
    }
    template <class T = rt::DisplayObject>
    std::shared_ptr<T> part(const std::string& name) const {
        return tab->skin()->getChild<T>(name);
    }
    // Presses the middle of the target as measured in stage coordinates, so it also works for
    // buttons outside the tab. A missing target ends this helper alone; the test goes on with the
    // failure recorded.
    void tapPart(const std::shared_ptr<rt::DisplayObject>& target) {
        ASSERT_TRUE(target);
        const auto box = target->getBounds(stage.get());
        press(box.x + box.width / 2, box.y + box.height / 2);
        frame();
        release(box.x + box.width / 2, box.y + box.height / 2);
        // Past the double-tap time, so the next tap counts on its own.
        rt::RunLoop::instance().advance(500);
        frame();
    }
    void tap(const std::string& name) { tapPart(part(name)); }
    // The two button classes are tried in turn. A missing part, or one of another class, counts as
    // not greyed.
    bool greyed(const std::string& name) const {
        auto target = part(name);
        if (auto btn = std::dynamic_pointer_cast<TouchBtn>(target)) return btn->disable();
        if (auto house = std::dynamic_pointer_cast<AutoTouchBtn>(target)) return house->disable();
        return false;
    }
    static std::string lastToast() {
        const auto& toasts = Message::stageList();
        return toasts.empty() ? std::string() : toasts.back()->textField()->text();
    }
    // Joins frame and text, so 2:500 is frame 2 reading 500. The tests expect frame 1 with the
    // opening price while a house is shut, and frame 2 with the harvest price once it is open.
    std::string moneyText(int house) const {
        auto clip = part<rt::MovieClip>("money_" + std::to_string(house));
        auto txt = clip ? clip->getChild<rt::TextField>("goldTxt") : nullptr;
        return txt ? std::to_string(clip->currentFrame()) + ":" + txt->text() : "";
    }

    std::shared_ptr<rt::Sprite> window;
    std::shared_ptr<PartnerTraitHarvestFrame> tab;
};

TEST_F(TraitHarvestFrameTest, TheQuickButtonsLookAtTheHarvestAndOnlyHeldCellsShow) {
    struct Case {
        const char* what;
        std::vector<int> types;
        bool sellOpen;
        bool pickGrey;
        bool sellGrey;
    };
    // Picking is greyed when there is nothing but junk to take, selling when there is no junk or
    // the function is closed. The last two cases hold the same traits and differ in sellOpen
    // alone.
    for (const Case& c : {
             Case{"empty", {}, true, true, true},
             Case{"junk only", {42}, true, true, false},
             Case{"no junk", {1, 41}, true, false, true},
             Case{"both", {42, 1}, true, false, false},
             Case{"selling closed", {42, 1}, false, false, true},
         }) {
        SCOPED_TRACE(c.what);
        FunOpenData::data[40115] = c.sellOpen;
        TraitData::traitTempData.clear();
        for (size_t i = 0; i < c.types.size(); ++i)
            TraitData::traitTempData.push_back(record(static_cast<int>(i) + 1, c.types[i]));
        // The model is changed while the tab is hidden, so show() has to read it afresh; hide()
        // below prepares the next case.
        tab->show();
        EXPECT_EQ(greyed("quickPickUpMc"), c.pickGrey);
        EXPECT_EQ(greyed("quickSellMc"), c.sellGrey);
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(part("trait_" + std::to_string(i))->visible(), i < c.types.size()) << i;
        tab->hide();
    }
    // A greyed quick pick still asks the server.
    TraitData::traitTempData.clear();
    tab->show();
    tap("quickPickUpMc");
    EXPECT_TRUE(SmallLoading::isShow());
    reply(TraitPack::ALL_PICK_TRAIT, "[-4]");
    EXPECT_FALSE(SmallLoading::isShow());
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(239));
    // A hidden cell does not answer.
    tap("trait_0");
    EXPECT_FALSE(TipsManager::currentTips());
}

TEST_F(TraitHarvestFrameTest, AHarvestPaysSilverAndAHouseItOpensTurnsToItsPriceWithOneCartoon) {
    tab->show();
    EXPECT_EQ(moneyText(0), "2:500");
    EXPECT_EQ(moneyText(1), "1:100");
    EXPECT_TRUE(greyed("houseMc_1"));
    // cartoon() may still be null before a house has opened, hence the test of the pointer ahead
    // of its parent.
    EXPECT_FALSE(tab->cartoon() && tab->cartoon()->parent());

    tap("houseMc_0");
    // The silver goes at the tap, before the answer comes: 10000 - 500 = 9500.
    EXPECT_EQ(PlayerData::gold(), 9500);
    EXPECT_TRUE(SmallLoading::isShow());
    // The answer holds the harvested record, id 5 of type 1, and then the open house types. Type 2
    // is new among them, so houseMc_1 opens and shows 500 * 2 = 1000.
    reply(TraitPack::CLICK_TYPE_TRAIT, "[[5,1,1,0,0],[1,2]]");
    EXPECT_FALSE(SmallLoading::isShow());
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(99991) + "坚韧");
    ASSERT_EQ(tab->shownRecords().size(), 1u);
    EXPECT_TRUE(part("trait_0")->visible());
    EXPECT_FALSE(greyed("houseMc_1"));
    EXPECT_EQ(moneyText(1), "2:1000");
    ASSERT_TRUE(tab->cartoon());
    EXPECT_EQ(tab->cartoon()->parent(), part("houseMc_1").get());
    // Two frames beyond its length let the cartoon run out and leave the house.
    frame(tab->cartoon()->totalFrames() + 2);
    EXPECT_FALSE(tab->cartoon()->parent());

    // A refused harvest redraws nothing, and the silver stays paid.
    tap("houseMc_1");
    reply(TraitPack::CLICK_TYPE_TRAIT, "[-1]");
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(229));
    EXPECT_EQ(PlayerData::gold(), 8500);
    EXPECT_EQ(tab->shownRecords().size(), 1u);
    EXPECT_FALSE(tab->cartoon()->parent());
}

TEST_F(TraitHarvestFrameTest, ShortSilverOrIngotsAreRefusedBeforeAnythingIsSent) {
    tab->show();
    // One short of house 0's 500, the nearest amount that must be refused.
    PlayerData::setGold(499);
    tap("houseMc_0");
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(99997));
    EXPECT_FALSE(SmallLoading::isShow());
    EXPECT_EQ(PlayerData::gold(), 499);

    // One short of the 100 that opens type 2. The question still appears, and the shortage is told
    // after the yes.
    PlayerData::setRmb(99);
    tap("houseMc_1");
    ASSERT_TRUE(NormalWarn::isShowing());
    EXPECT_EQ(NormalWarn::text(), LanguageConfig::getMsg(428) + "100" + LanguageConfig::getMsg(932));
    tapPart(NormalWarn::instance()->trueBtn);
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(99995));
    EXPECT_FALSE(SmallLoading::isShow());
    EXPECT_EQ(PlayerData::rmb(), 99);

    FunOpenData::data[40115] = false;
    tap("quickSellMc");
    // The toast for a closed function has several parts, so this looks for message 1252 within it.
    EXPECT_NE(lastToast().find(LanguageConfig::getMsg(1252)), std::string::npos) << lastToast();
    EXPECT_FALSE(SmallLoading::isShow());
}

TEST_F(TraitHarvestFrameTest, TickingTheBoxSkipsTheQuestionForEveryLaterHouse) {
    tab->show();
    tap("houseMc_1");
    ASSERT_TRUE(NormalWarn::isShowing());
    tapPart(NormalWarn::instance()->notPromptBtn);
    tapPart(NormalWarn::instance()->trueBtn);
    EXPECT_TRUE(PartnerTraitHarvestFrame::isNotPromptOfOpenHourse);
    // Type 2 opens for 50 * 2 = 100 and type 3 for 150, so the ingots go from 1000 to 900 here and
    // to 750 below.
    EXPECT_EQ(PlayerData::rmb(), 900);
    reply(TraitPack::OPEN_HOUSE_NUMBER, "[0]");
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(227));
    EXPECT_EQ(moneyText(1), "2:1000");
    EXPECT_EQ(tab->cartoon()->parent(), part("houseMc_1").get());

    tap("houseMc_2");
    EXPECT_FALSE(NormalWarn::isShowing());
    EXPECT_EQ(PlayerData::rmb(), 750);
    EXPECT_TRUE(SmallLoading::isShow());
    // The server refuses without a word: the busy wait ends, the house stays shut.
    reply(TraitPack::OPEN_HOUSE_NUMBER, "[-1]");
    EXPECT_FALSE(SmallLoading::isShow());
    EXPECT_TRUE(greyed("houseMc_2"));
}

TEST_F(TraitHarvestFrameTest, ACellOpensTheTooltipWhoseAnswersPickAndSell) {
    // The junk record comes second, so picking the first must move it up into trait_0, where the
    // sale below finds it.
    TraitData::traitTempData = {record(5, 1), record(3, 42)};
    tab->show();
    tap("trait_0");
    ASSERT_EQ(TipsManager::currentTips(), tab->tips());
    EXPECT_EQ(tab->tips()->traitId(), 5);
    EXPECT_EQ(tab->tips()->mode(), TraitItemTips::HARVEST);
    tapPart(BaseTips::pickUpBtn);
    EXPECT_FALSE(TipsManager::currentTips());
    EXPECT_TRUE(SmallLoading::isShow());
    reply(TraitPack::PICK_TRAIT, "[0]");
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(233));
    ASSERT_EQ(tab->shownRecords().size(), 1u);
    EXPECT_EQ(tab->shownRecords()[0][0].toInt(), 3);

    tap("trait_0");
    tapPart(BaseTips::sellBtn);
    reply(TraitPack::SALE_TRAIT, "[0]");
    // The 10 is the price addRow gives its rows.
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(235) + " " + LanguageConfig::getMsg(99991) + "10" +
                               LanguageConfig::getMsg(38));
    EXPECT_TRUE(tab->shownRecords().empty());
    EXPECT_FALSE(part("trait_0")->visible());
}

}  // namespace
