#pragma once

// The confirm dialog and the busy indicator on a 960 x 640 stage on the
// virtual loop: a small public skin set of their classes, ALL_LAYER on the
// stage holding a bare UI root with its tips layer, the stage's touch side
// and the hub's "enterFrame" once per display frame, as start-up sends it.
#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/UiClasses.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/UiLayer.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/tips/NormalWarn.h"
#include "game/view/ui/tips/TipsLayer.h"
#include "game/view/ui/tips/TipsManager.h"
#include "runtime/display/Event.h"
#include "runtime/display/Stage.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/FontSetup.h"
#include "support/world/ViewWorld.h"

namespace dialogtest {

// The frame is 500 x 240 with the box at (40, 120), so on the stage the
// dialog sits at (230, 200): OK at (303, 364) 120 x 44, cancel at
// (557, 364) 100 x 44, the box at (270, 320) 30 x 30.
constexpr std::string_view SKINS = R"(<skins>
  <sprite class="asset.ui.WarnMc">
    <shape name="bg"><rect width="500" height="240" fill="#1C2330"/></shape>
    <sprite name="notPromptBtn" x="40" y="120">
      <shape name="bg"><rect width="30" height="30" fill="#333333"/></shape>
      <shape name="mc"><rect x="5" y="5" width="20" height="20" fill="#00FF00"/></shape>
    </sprite>
  </sprite>
  <clip class="asset.ui.TrueBtn" base="TouchBtn">
    <frame stop="true" label="noSound"><shape name="bg"><rect width="120" height="44" fill="#336699"/></shape></frame>
    <frame><shape name="bg"><rect width="120" height="44" fill="#112233"/></shape></frame>
  </clip>
  <clip class="asset.ui.FalseBtn" base="TouchBtn">
    <frame stop="true" label="noSound"><shape name="bg"><rect width="100" height="44" fill="#993333"/></shape></frame>
    <frame><shape name="bg"><rect width="100" height="44" fill="#331111"/></shape></frame>
  </clip>
  <sprite class="asset.ui.TxtMc">
    <shape name="bg"><rect width="320" height="60" fill="#000000"/></shape>
    <text name="txt" x="10" y="8" width="300" height="44">文字</text>
  </sprite>
  <clip class="asset.ui.SmallLoading" totalFrames="8">
    <shape name="ring"><circle x="0" y="0" radius="20" fill="#FFFFFF"/></shape>
    <text name="txt" x="-100" y="30" width="200"/>
  </clip>
</skins>)";

struct Point {
    double x, y;
};
constexpr Point OK_AT{360, 380};
constexpr Point CANCEL_AT{600, 380};
constexpr Point BOX_AT{285, 335};
constexpr Point OUTSIDE_AT{50, 50};

// A bare UI root holding only its tips layer, on ALL_LAYER, which goes onto
// the stage last: what the dialogs and tips need of the views.
inline void mountTipsLayer(rt::Stage& stage) {
    stage.addChild(ViewManager::ALL_LAYER);
    UiLayer::instance = std::make_shared<UiLayer>();
    UiLayer::instance->tipsLayer = std::make_shared<TipsLayer>();
    UiLayer::instance->addChild(UiLayer::instance->tipsLayer);
    TipsManager::tipsLayer = UiLayer::instance->tipsLayer;
    ViewManager::ALL_LAYER->addChild(UiLayer::instance);
}

class DialogFixture : public ViewWorldTest {
protected:
    static void SetUpTestSuite() { rt::FontSetup::setConfigFile(TOVAN_SOURCE_DIR "/assets/fonts.conf"); }

    void SetUp() override {
        ViewWorldTest::SetUp();
        auto& classes = rt::ClassRegistry::instance();
        UiClasses::registerAll(classes);
        auto loaded = classes.loadText(SKINS, "/nowhere", "login.skn");
        ASSERT_TRUE(loaded) << loaded.error();

        stage = std::make_shared<rt::Stage>(960, 640);
        StageManager::stage = stage;
        Touch::init(stage);
        rt::RunLoop::instance().addFrameHandler(
            rt::listener([] { EventManager::dispatchEvent(rt::Event::ENTER_FRAME, true); }));

        ViewManager::ALL_LAYER->setMouseEnabled(false);
        mountTipsLayer(*stage);
    }

    void tap(Point at) {
        stage->injectPointer(rt::PointerPhase::Down, at.x, at.y);
        stage->injectPointer(rt::PointerPhase::Up, at.x, at.y);
    }
    static void frame(int n = 1) { rt::RunLoop::instance().runFrames(n); }
    static const std::shared_ptr<TipsLayer>& tipsLayer() { return UiLayer::instance->tipsLayer; }

    std::shared_ptr<rt::Stage> stage;
};

}  // namespace dialogtest
