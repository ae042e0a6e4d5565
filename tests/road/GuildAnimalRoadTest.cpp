// The guardian animals' road: a tap on each of the station's four animal
// buildings opens its dialog. The tamed 青龙 refuses a treatment at full
// health and is fed (the success told at once, the count redrawn on the
// reply), and its look shows its attributes and skills; 朱雀 in a fight
// refuses; 玄武 with a full experience bar refuses food and is treated;
// the wild 白虎 is tamed by a fight that ends back on the station.
// Feeding and treating need the food and medicine in the bag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/message/Message.h"
#include "engine/ui/message/SkinMessage.h"
#include "game/LanguageConfig.h"
#include "game/data/building/BuildingVO.h"
#include "game/data/fight/FightData.h"
#include "game/data/league/LeagueBuildingData.h"
#include "game/data/table/tableVO/BuildingTableVO.h"
#include "game/view/ViewManager.h"
#include "game/view/fight/FightMain.h"
#include "game/view/game/active/BuildingView.h"
#include "game/view/league/god/Basaltic.h"
#include "game/view/league/god/LeagueAnimalDialog.h"
#include "game/view/league/god/LeagueAnimalLookFrame.h"
#include "game/view/league/god/QingLong.h"
#include "game/view/league/god/Rosefinch.h"
#include "game/view/league/god/WhiteTiger.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/progress/BigProgress.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "road/LoginRoad.h"
#include "road/RoadToasts.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace {

using tovan::test::toasted;

using D = LeagueAnimalDialog;

class GuildAnimalRoadTest : public tovan::test::LoginRoad {
protected:
    template <typename T>
    void tapAnimal() {
        auto vo = std::make_shared<BuildingVO>();
        vo->id = 1000 + T::TYPE;
        vo->tableVO = std::make_shared<BuildingTableVO>();
        vo->tableVO->type = T::TYPE;
        BuildingView::onClickS(vo);
        ASSERT_TRUE(road.runUntil(
            [&] {
                return road.find("animalDialogMc") && PopupLayer::isShowing(FrameClass::of<T>()) &&
                       !SmallLoading::isShow();
            },
            10000))
            << toasts() << logged();
        road.runFor(500);
    }
    static std::string layers() {
        std::string all = "layers:";
        for (const auto& entry : ViewManager::list()) all += " " + std::to_string(entry.layer);
        return all + "\n";
    }
    static std::string toasts() {
        std::string all = "toasts:";
        for (const auto& toast : Message::stageList())
            if (toast && toast->textField()) all += " " + toast->textField()->text();
        return all;
    }
    // Lets the toasts of one step go before the next.
    void settle() { road.runFor(2500); }
    void push(uint16_t id, uint16_t type, const std::string& json) {
        devserver::Scenario::Frame frame;
        frame.id = id;
        frame.type = type;
        frame.payload.assign(json.begin(), json.end());
        road.server().push(frame);
    }
    void close() {
        ASSERT_TRUE(road.tap("animalDialogMc.byeBtn"));
        road.runFor(300);
    }
};

TEST_F(GuildAnimalRoadTest, AMemberFeedsTreatsLooksAtAndTamesTheGuardianAnimals) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorld());
    ASSERT_EQ(LeagueBuildingData::animalList.size(), 4u);
    // Without food the animal cannot be fed; then the food and the medicine
    // come into the bag, as from the guild shop.
    ASSERT_NO_FATAL_FAILURE(tapAnimal<QingLong>());
    ASSERT_TRUE(road.tap("animalDialogMc.funMc.cookingMc"));
    road.runFor(200);
    EXPECT_TRUE(toasted(D::NO_FOOD_MSG));
    EXPECT_TRUE(heardTexts("1095/4").empty());
    ASSERT_NO_FATAL_FAILURE(close());
    settle();
    push(1007, 5, R"([0,130000,5,"normal",0])");
    push(1007, 5, R"([0,130001,3,"normal",0])");
    road.runFor(500);

    // 青龙, tamed, at full health and with an empty experience bar.
    ASSERT_NO_FATAL_FAILURE(tapAnimal<QingLong>());
    EXPECT_EQ(text("animalDialogMc.nameTxt"), "青龙");
    EXPECT_EQ(text("animalDialogMc.infoMc.lvTxt"), "1" + LanguageConfig::getMsg(D::LEVEL_MSG));
    EXPECT_EQ(frameOf("animalDialogMc.funMc"), 2);
    const int feeds = LeagueBuildingData::feedAnimalNum;
    ASSERT_GT(feeds, 0);
    EXPECT_EQ(text("animalDialogMc.funMc.cookingMc.txt"), D::feedLabel(feeds));
    EXPECT_EQ(text("animalDialogMc.funMc.kickBtn.txt"), D::treatLabel(LeagueBuildingData::drugAnimalNum));
    EXPECT_TRUE(road.matches("guild-animal-dialog"));

    ASSERT_TRUE(road.tap("animalDialogMc.funMc.kickBtn"));
    road.runFor(200);
    EXPECT_TRUE(toasted(D::HP_FULL_MSG));
    EXPECT_TRUE(heardTexts("1095/5").empty());
    settle();

    ASSERT_TRUE(road.tap("animalDialogMc.funMc.cookingMc"));
    EXPECT_TRUE(toasted(D::FED_MSG));
    ASSERT_TRUE(road.runUntil([] { return !SmallLoading::isShow(); }, 3000)) << logged();
    ASSERT_EQ(heardTexts("1095/4").size(), 1u);
    EXPECT_EQ(heardTexts("1095/4")[0], "[29,130000]");
    EXPECT_EQ(text("animalDialogMc.funMc.cookingMc.txt"), D::feedLabel(LeagueBuildingData::feedAnimalNum));
    settle();

    // Its look, on the attributes first, then the skills.
    ASSERT_TRUE(road.tap("animalDialogMc.appointBtn"));
    ASSERT_TRUE(
        road.runUntil([] { return PopupLayer::isShowing(FrameClass::of<LeagueAnimalLookFrame>()); }, 3000));
    road.runFor(500);
    EXPECT_FALSE(PopupLayer::isShowing(FrameClass::of<QingLong>()));
    EXPECT_EQ(frameOf("animalLookMc.attrBtn"), 2);
    EXPECT_EQ(text("animalLookMc.attrMc.hpBar.txt"), "500/500");
    EXPECT_EQ(text("animalLookMc.attrMc.expBar.txt"), "0/100");
    EXPECT_EQ(text("animalLookMc.attrMc.scoreTxt"), "800");
    EXPECT_TRUE(road.matches("guild-animal-look"));
    ASSERT_TRUE(road.tap("animalLookMc.skillBtn"));
    road.runFor(300);
    EXPECT_EQ(frameOf("animalLookMc.skillBtn"), 2);
    EXPECT_EQ(frameOf("animalLookMc.skillMc.skillMc0"), 2);
    EXPECT_EQ(frameOf("animalLookMc.skillMc.skillMc1"), 1);
    EXPECT_TRUE(road.matches("guild-animal-skills"));
    ASSERT_TRUE(road.tap("animalLookMc.closeBtn"));
    road.runFor(300);
    EXPECT_FALSE(PopupLayer::isShowing(FrameClass::of<LeagueAnimalLookFrame>()));

    // 朱雀 is fighting: nothing is sent.
    ASSERT_NO_FATAL_FAILURE(tapAnimal<Rosefinch>());
    EXPECT_EQ(text("animalDialogMc.nameTxt"), "朱雀");
    ASSERT_TRUE(road.tap("animalDialogMc.funMc.cookingMc"));
    road.runFor(200);
    EXPECT_TRUE(toasted(D::FIGHTING_MSG));
    EXPECT_EQ(heardTexts("1095/4").size(), 1u);
    ASSERT_NO_FATAL_FAILURE(close());
    settle();

    // 玄武: its experience is full, its health is not.
    ASSERT_NO_FATAL_FAILURE(tapAnimal<Basaltic>());
    ASSERT_TRUE(road.tap("animalDialogMc.funMc.cookingMc"));
    road.runFor(200);
    EXPECT_TRUE(toasted(D::EXP_FULL_MSG));
    settle();
    ASSERT_TRUE(road.tap("animalDialogMc.funMc.kickBtn"));
    EXPECT_TRUE(toasted(D::TREATED_MSG));
    ASSERT_TRUE(road.runUntil([] { return !SmallLoading::isShow(); }, 3000)) << logged();
    ASSERT_EQ(heardTexts("1095/5").size(), 1u);
    EXPECT_EQ(heardTexts("1095/5")[0], "[32,130001]");
    ASSERT_NO_FATAL_FAILURE(close());
    settle();

    // 白虎 is wild: the dialog offers taming, which is a fight.
    ASSERT_NO_FATAL_FAILURE(tapAnimal<WhiteTiger>());
    EXPECT_EQ(frameOf("animalDialogMc.funMc"), 1);
    EXPECT_TRUE(road.matches("guild-animal-wild"));
    ASSERT_TRUE(road.tap("animalDialogMc.funMc.tameBtn"));
    ASSERT_TRUE(road.runUntil([&] { return heardTexts("1095/2").size() == 1; }, 3000)) << logged();
    EXPECT_EQ(heardTexts("1095/2")[0], "30");
    EXPECT_FALSE(PopupLayer::isShowing(FrameClass::of<WhiteTiger>()));
    ASSERT_TRUE(road.runUntil([] { return FightMain::isFightIng; }, 10000)) << logged();
    ASSERT_TRUE(road.runUntil(
        [&] { return FightMain::fight3D && FightMain::fight3D->visible && !BigProgress::isShow(); }, 30000))
        << logged();
    road.runFor(500);
    // The dice panel's throw: the server answers with the round's report.
    FightData::dice();
    // Whatever its result, the fight's end brings the station back.
    ASSERT_TRUE(road.runUntil([] { return !FightMain::isFightIng; }, 60000)) << logged();
    ASSERT_TRUE(road.runUntil(worldIsUp, 10000)) << layers() << logged();
}

}  // namespace
