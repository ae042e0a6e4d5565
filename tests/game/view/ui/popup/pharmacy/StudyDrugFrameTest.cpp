/*
 * Checks which drugs the recipe popup offers for study and how it reacts to the server's answer.
 * The recipe comes from the item held by ItemTips, the drugs from the static tables that teaches()
 * fills, and the known ones from PharmacyData::makeDrug. All of these have to be set before
 * open(). Answers are dispatched by hand as ItemPack USE events, and TearDown empties the tables
 * for the next test.
 */
#include "game/view/ui/popup/pharmacy/StudyDrugFrame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "../../../ViewFixture.h"
#include "engine/ui/UiClasses.h"
#include "game/data/player/PharmacyData.h"
#include "game/data/table/ItemTable.h"
#include "game/data/table/MakeDrugTable.h"
#include "game/data/table/tableVO/ItemTableVO.h"
#include "game/data/table/tableVO/MakeDrugTableVO.h"
#include "game/data/vo/ItemVO.h"
#include "game/server/pack/ItemPack.h"
#include "game/view/ui/popup/pharmacy/DrugIcon.h"
#include "game/view/ui/tips/ItemTips.h"

namespace {

constexpr int RECIPE = 801;

// The study popup with its real skin, for a recipe item the tooltip holds.
class StudyDrugFrameTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        const auto ui = dir.path() / "install" / Config::ASSET_UI_URL;
        std::filesystem::create_directories(ui);
        for (const char* skin : {"login.skn", "studyPrescript.skn"})
            std::filesystem::copy_file(std::filesystem::path(TOVAN_SOURCE_DIR "/assets/ui") / skin, ui / skin,
                                       std::filesystem::copy_options::overwrite_existing);
        UiClasses::registerAll(rt::ClassRegistry::instance());
        stage = worldStage();
        // The popup is given no recipe when it is shown; it takes the id from this item, which is
        // why recipeId() is later expected to be RECIPE.
        auto held = std::make_shared<ItemVO>();
        held->tableId = RECIPE;
        ItemTips::getInstance()->itemVO = held;
    }
    void TearDown() override {
        PopupLayer::hideAll();
        ItemTable::data.clear();
        MakeDrugTable::drugData.clear();
        PharmacyData::makeDrug.clear();
        StageManager::stage.reset();
        ViewFixture::TearDown();
    }
    // Gives each id an item row and a recipe row under RECIPE. Rows are appended, so the order of
    // the ids is the table order the places are checked against.
    static void teaches(std::initializer_list<int> drugs) {
        for (int id : drugs) {
            auto item = std::make_shared<ItemTableVO>();
            item->id = id;
            item->name = "drug " + std::to_string(id);
            ItemTable::data[id] = item;
            auto row = std::make_shared<MakeDrugTableVO>();
            row->itemId = id;
            row->open = RECIPE;
            MakeDrugTable::drugData[RECIPE].push_back(row);
        }
    }
    // The first show() starts the loading of the skin; the second runs once the skin is in and
    // returns the popup to the test.
    std::shared_ptr<StudyDrugFrame> open() {
        PopupLayer::show(FrameClass::of<StudyDrugFrame>());
        rt::RunLoop::instance().runUntil([] { return !UiLoader::isLoading(); });
        frames(1);
        auto popup =
            std::dynamic_pointer_cast<StudyDrugFrame>(PopupLayer::show(FrameClass::of<StudyDrugFrame>()));
        EXPECT_TRUE(popup && popup->skin());
        return popup;
    }

    std::shared_ptr<rt::Stage> stage;
};

TEST_F(StudyDrugFrameTest, ThePlacesShowTheDrugsStillToLearnInTableOrder) {
    teaches({21, 22, 23, 24, 25, 26, 27, 28});
    PharmacyData::makeDrug = {22};
    auto popup = open();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->recipeId(), RECIPE);
    EXPECT_EQ(popup->chosen(), 1);
    // Eight drugs less the known 22 leave seven, more than there are places, so 27 and 28 are left
    // out. Places count from 1, hence the n - 1 into this array.
    const int shown[] = {21, 23, 24, 25, 26};
    for (int n = 1; n <= StudyDrugFrame::PLACES; ++n) {
        ASSERT_TRUE(popup->place(n)->itemTableVO) << n;
        EXPECT_EQ(popup->place(n)->itemTableVO->id, shown[n - 1]);
    }
}

TEST_F(StudyDrugFrameTest, ARefusedStudyKeepsThePopupAndItsChoiceAndASuccessClosesIt) {
    teaches({21, 22, 23});
    PharmacyData::makeDrug = {21};
    auto popup = open();
    ASSERT_TRUE(popup);
    // With 21 known only 22 and 23 remain, so the third place is hidden.
    EXPECT_FALSE(popup->place(3)->skin()->visible());
    popup->choose(2);
    popup->study();
    // The first element is the result code. 1 is a refusal: the popup stays and keeps choice 2, so
    // study() can be called again without choosing anew. The 0 sent below is a success and closes
    // it.
    EventManager::dispatchEvent(ItemPack::eventOf(ItemPack::USE), rt::Value::array({1}));
    EXPECT_TRUE(PopupLayer::isShowing(FrameClass::of<StudyDrugFrame>()));
    EXPECT_EQ(popup->chosen(), 2);
    popup->study();
    EventManager::dispatchEvent(ItemPack::eventOf(ItemPack::USE),
                                rt::Value::array({0, rt::Value::array(), ""}));
    EXPECT_FALSE(PopupLayer::isShowing(FrameClass::of<StudyDrugFrame>()));
}

}  // namespace
