// The minimaps over the world with their own skin: the small map hidden in
// the boss scene, a tap that opens the big map, its close and world buttons,
// the guide's tap lock before and while the big map shows, and the player's
// place on the small map.
#include "game/view/ui/fixed/map/SmallMap.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "../../../ViewFixture.h"
#include "game/LanguageConfig.h"
#include "game/data/map/MapData.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/view/ui/fixed/FixedLayer.h"
#include "game/view/ui/fixed/map/BigMap.h"
#include "runtime/display/Bitmap.h"

namespace {

std::string readAsset(const char* name) {
    std::ifstream in(std::string(TOVAN_SOURCE_DIR "/assets/ui/") + name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class SmallMapTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        writeSkin(SmallMap::skinUrl(), readAsset("smallMap.skn"));
        MapData::state = MapData::WORLD;
        stage = worldStage();
        rt::RunLoop::instance().runUntil([] { return !UiLoader::isLoading(); });
        map = UiLayer::instance->fixedLayer->smallMap;
        ASSERT_TRUE(map && map->skinOf());
    }
    void TearDown() override {
        FunOpenData::data.clear();
        MapData::state = -1;
        ViewFixture::TearDown();
    }
    // The small map's frame spans x 731 .. 956, y 4 .. 188 on the stage.
    void tapSmallMap() { tapOn(*stage, 840, 100); }
    static std::string lastToast() {
        const auto& toasts = Message::stageList();
        return toasts.empty() ? std::string() : toasts.back()->textField()->text();
    }
    // A part of the big map (centred on the stage at 480, 320) by its skin position.
    void tapBig(double x, double y) { tapOn(*stage, 480 + x, 320 + y); }

    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<SmallMap> map;
};

TEST_F(SmallMapTest, TheBossSceneHidesTheSmallMapUntilItIsLeft) {
    auto layer = UiLayer::instance->fixedLayer;
    MapData::state = MapData::BOSS;
    layer->start();
    EXPECT_FALSE(map->skinOf()->visible());
    tapSmallMap();
    EXPECT_FALSE(map->bigMap());
    MapData::state = MapData::WORLD;
    layer->start();
    EXPECT_TRUE(map->skinOf()->visible());
}

bool worldMapOpen() {
    const auto& list = ViewManager::list();
    return std::find(list.begin(), list.end(), LayerEntry(ViewManager::WORLD_MAP)) != list.end();
}

TEST_F(SmallMapTest, ATapOpensTheBigMapWhoseButtonsCloseItAndOpenTheWorldMap) {
    tapSmallMap();
    auto big = map->bigMap();
    ASSERT_TRUE(big);
    EXPECT_TRUE(big->isShow);
    EXPECT_EQ(big->skinOf()->parent(), UiLayer::instance->fixedLayer.get());

    // The world map waits for its function.
    tapBig(355, 262);
    EXPECT_EQ(lastToast(), LanguageConfig::getMsg(1248) + "  " + LanguageConfig::getMsg(1252));
    EXPECT_FALSE(worldMapOpen());
    FunOpenData::data[BigMap::WORLD_MAP_FUN] = true;
    EventManager::dispatchEvent(FunOpenData::OPEN, BigMap::WORLD_MAP_FUN);
    tapBig(355, 262);
    EXPECT_TRUE(worldMapOpen());
    ViewManager::close(ViewManager::WORLD_MAP);

    // Stopping the heads-up display leaves it open; its close button closes it.
    UiLayer::instance->fixedLayer->stop();
    EXPECT_TRUE(big->isShow);
    UiLayer::instance->fixedLayer->start();
    tapBig(412, -298);
    EXPECT_FALSE(big->isShow);
    EXPECT_FALSE(big->skinOf()->parent());
}

TEST_F(SmallMapTest, TheGuidesTapLockIsKeptForTheNextOpeningOrAppliedAtOnce) {
    EventManager::dispatchEvent(SmallMap::CLICK_DISABLE, true);
    auto big = map->bigMap();
    ASSERT_TRUE(big);
    EXPECT_FALSE(big->isShow);
    EXPECT_TRUE(big->isDisableClick);
    tapSmallMap();
    EXPECT_TRUE(big->isShow);
    tapBig(412, -298);  // the close button does not answer
    EXPECT_TRUE(big->isShow);
    EventManager::dispatchEvent(SmallMap::CLICK_DISABLE, false);
    tapBig(412, -298);
    EXPECT_FALSE(big->isShow);
}

}  // namespace
