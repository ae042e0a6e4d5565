/*
 * Sets up what the button tests share: a skin registry, a stage that StageManager also points to,
 * and a sound manager reset before and after each test. A test makes a button with make(), which
 * also puts it on the stage, then sends touches with press() and release(). The stage routes these
 * by position, so a button has to be on it to feel them.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/event/EventManager.h"
#include "engine/load/LoadManager.h"
#include "engine/sound/SoundManager.h"
#include "engine/system/StageManager.h"
#include "engine/ui/UiClasses.h"
#include "runtime/display/Stage.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/FontSetup.h"
#include "support/world/EngineWorld.h"

namespace ui_test {

// Skin buttons on a 960 x 640 stage in touch-point mode, on the virtual
// loop: a registry of their own with the engine's bases, the shared skins and
// a few test symbols. Sounds go through the real SoundManager with no loader
// class, so a played file lands in its pool and stays silent.
class ButtonFixture : public EngineWorldTest {
protected:
    // Labelled and Silent stop on frame 1 and carry their sound as its label. Auto has no stop, so
    // its frames run by themselves. Viewed nests one viemMc in another, with a different size at
    // each level, so a wrong choice of part shows in the numbers.
    static constexpr std::string_view TEST_SKINS = R"(<skins>
  <clip class="test.Labelled" base="TouchBtn">
    <frame stop="true" label="sound/appear.mp3"><shape name="bg"><rect width="40" height="20" fill="#336699"/></shape></frame>
    <frame><shape name="bg"><rect width="40" height="20" fill="#112233"/></shape></frame>
  </clip>
  <clip class="test.Silent" base="TouchBtn">
    <frame stop="true" label="noSound"><shape name="bg"><rect width="40" height="20" fill="#336699"/></shape></frame>
    <frame><shape name="bg"><rect width="40" height="20" fill="#112233"/></shape></frame>
  </clip>
  <clip class="test.Viewed" base="TouchBtn">
    <shape name="bg"><rect width="200" height="60" fill="#336699"/></shape>
    <sprite name="viemMc" x="10" y="5">
      <shape name="pad"><rect width="150" height="50" fill="#000000" fillAlpha="0"/></shape>
      <shape name="viemMc"><rect width="70" height="30" fill="#FFFFFF"/></shape>
    </sprite>
  </clip>
  <clip class="test.Auto" base="AutoTouchBtn">
    <frame><shape name="bg"><rect width="40" height="20" fill="#CC8800"/></shape></frame>
    <frame><shape name="bg"><rect width="40" height="20" fill="#AA6600"/></shape></frame>
    <frame><shape name="bg"><rect width="40" height="20" fill="#884400"/></shape></frame>
  </clip>
  <sprite class="test.Decor" base="NoMouseSprite">
    <shape name="bg"><rect width="40" height="20" fill="#884400"/></shape>
    <sprite name="inner"><shape name="dot"><rect width="4" height="4" fill="#FFFFFF"/></shape></sprite>
  </sprite>
</skins>)";

    void SetUp() override {
        EngineWorldTest::SetUp();
        rt::FontSetup::setConfigFile(TOVAN_SOURCE_DIR "/assets/fonts.conf");
        UiClasses::registerAll(classes);
        auto common = classes.load(TOVAN_SOURCE_DIR "/assets/ui/common.skn");
        // A failed ASSERT here ends SetUp, and gtest then skips the test body, so no test runs
        // with half of the skins or without a stage.
        ASSERT_TRUE(common) << common.error();
        auto own = classes.loadText(TEST_SKINS, "/nowhere", "buttons.skn");
        ASSERT_TRUE(own) << own.error();
        stage = std::make_shared<rt::Stage>(960, 640);
        stage->setTouchPointMode(true);
        StageManager::stage = stage;
        SoundManager::init("");
    }
    void TearDown() override {
        SoundManager::init("");
        EngineWorldTest::TearDown();
    }

    template <typename T>
    std::shared_ptr<T> make(std::string_view className, double x = 0, double y = 0) {
        auto object = classes.create<T>(className);
        // EXPECT is used because gtest's ASSERT macros cannot stand in a function that returns a
        // value. After a failure the caller gets null and has to check it before use.
        EXPECT_TRUE(object) << className;
        if (!object) return nullptr;
        object->setX(x);
        object->setY(y);
        stage->addChild(object);
        return object;
    }
    // A release must carry the id of its press to end it; the default of 1 pairs the two.
    void press(double x, double y, int id = 1) { stage->injectTouch(rt::PointerPhase::Down, id, x, y); }
    void release(double x, double y, int id = 1) { stage->injectTouch(rt::PointerPhase::Up, id, x, y); }

    // gtest builds a new fixture object for every test, so skins and stage are not carried over
    // from one test to the next.
    rt::ClassRegistry classes;
    std::shared_ptr<rt::Stage> stage;
};

}  // namespace ui_test
