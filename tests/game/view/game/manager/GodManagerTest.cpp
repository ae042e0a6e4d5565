/*
 * Fills the two static lists of war animals, dispatches the update event and checks how GodManager
 * spreads them over its fixed row of views. Attackers take the first places, defenders follow, and
 * places left over are not drawn. The map must be in the war state first, because the same lists
 * show nothing outside it.
 */
#include "game/view/game/manager/GodManager.h"

#include <gtest/gtest.h>

#include "../active/SceneFixture.h"
#include "game/data/league/LeagueBuildingData.h"
#include "game/view/game/active/GodAnimal.h"

namespace {

using namespace scenetest;

class GodManagerTest : public SceneTest {
protected:
    void TearDown() override {
        LeagueBuildingData::leagueFightAtkGod.clear();
        LeagueBuildingData::leagueFightDefenseGod.clear();
        MapData::state = MapData::WORLD;
        // Run while the scene still exists, so that the views are refreshed from the emptied lists
        // before the next test.
        GodManager::updateAll();
        SceneTest::TearDown();
    }
    static std::shared_ptr<GodVO> god(int type, int state, bool reverse, double x) {
        auto vo = std::make_shared<GodVO>();
        vo->type = type;
        vo->state = state;
        vo->reverse = reverse;
        vo->x = x;
        vo->y = 1000;
        // Type 29 gives 5040001, the file name checked in the test.
        vo->xmlId = 5040000 + type - 28;
        return vo;
    }
    static void warUpdate() {
        EventManager::dispatchEvent(LeagueBuildingData::UPDATE_ALL_BUILDING_FIGHT, true);
    }
};

TEST_F(GodManagerTest, TheWarShowsAttackersThenDefendersAndHidesTheRest) {
    MapData::changeState(MapData::GANG_FIGHT);
    MapData::update(3000, 1000);
    LeagueBuildingData::leagueFightAtkGod = {{29, god(29, 1, true, 3000)}, {30, god(30, 0, true, 3100)}};
    LeagueBuildingData::leagueFightDefenseGod = {{31, god(31, 2, false, 3200)}};
    warUpdate();
    // A reference to the manager's own list, so the later checks see its present state. Types 29
    // and 30 are at places 0 and 1, and defender 31 is at 2.
    const auto& a = GodManager::animals;
    EXPECT_TRUE(inScene(*a[0]));
    EXPECT_EQ(a[0]->scaleX, -1);
    EXPECT_NE(a[0]->waitingUrl().find("building/5040001.xml"), std::string::npos);
    EXPECT_FALSE(a[0]->mouseEnabled);
    EXPECT_EQ(a[0]->shadow3D->parent(), a[0].get());
    EXPECT_EQ(a[0]->getChildAt(0), a[0]->shadow3D);
    EXPECT_FALSE(a[0]->forks()->parent());
    // State 0 is an animal not shown.
    EXPECT_FALSE(a[1]->parent());
    // A fighting animal gets crossed swords at the height of its type.
    EXPECT_TRUE(inScene(*a[2]));
    EXPECT_EQ(a[2]->forks()->parent(), a[2].get());
    EXPECT_EQ(a[2]->forks()->y, -260);
    for (size_t i = 3; i < a.size(); ++i) EXPECT_FALSE(a[i]->parent());

    // Outside the war every animal goes.
    MapData::changeState(MapData::WORLD);
    MapData::update(1000, 1000);
    // The lists are still full here, so it is the map state alone that hides the animals.
    warUpdate();
    for (const auto& animal : a) EXPECT_FALSE(animal->parent());
}

}  // namespace
