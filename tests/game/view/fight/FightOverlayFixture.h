#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "game/view/ViewManager.h"
#include "game/view/fight/FightMain.h"
#include "runtime/display/Event.h"
#include "runtime/display/Stage.h"
#include "runtime/io/Log.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/FontSetup.h"
#include "support/world/ViewWorld.h"

// The 2D side of a fight on the virtual loop: a stage that hears the
// pointer, the top root on it with the fight overlay, the public skins
// (which hold the fight's pictures) loaded, and the hub hearing every
// display frame as start-up arranges it.
namespace fightoverlay {

class FightOverlayTest : public ViewWorldTest {
protected:
    static void SetUpTestSuite() { rt::FontSetup::setConfigFile(TOVAN_SOURCE_DIR "/assets/fonts.conf"); }

    void SetUp() override {
        ViewWorldTest::SetUp();
        rt::RunLoop::instance().addFrameHandler(
            rt::listener([] { EventManager::dispatchEvent(rt::Event::ENTER_FRAME, true); }));
        rt::setLogSink([](std::string_view, std::string_view) {});
        auto& classes = rt::ClassRegistry::instance();
        ASSERT_TRUE(classes.load(TOVAN_SOURCE_DIR "/assets/ui/common.skn"));
        ASSERT_TRUE(classes.load(TOVAN_SOURCE_DIR "/assets/ui/login.skn"));
        stage = std::make_shared<rt::Stage>(960, 640);
        StageManager::stage = stage;
        Touch::init(stage);
        stage->addChild(ViewManager::ALL_LAYER);
        FightMain::fight2D = std::make_shared<Fight2D>();
        ViewManager::ALL_LAYER->addChild(FightMain::fight2D);
    }
    void TearDown() override {
        FightMain::fight2D.reset();
        stage.reset();
        ViewWorldTest::TearDown();
    }
    static void frames(int n) { rt::RunLoop::instance().runFrames(n); }
    static void advance(double ms) { rt::RunLoop::instance().advance(ms); }

    std::shared_ptr<rt::Stage> stage;
};

}  // namespace fightoverlay
