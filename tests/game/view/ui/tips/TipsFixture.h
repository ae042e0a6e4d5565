/*
 * Gives each test its own stage and tips layer, plus helpers that drive input and time by hand.
 * SetUp registers the classes and loads the skins first, then makes the stage, hands it to
 * StageManager and Touch, and last hangs the tips layer under ViewManager::ALL_LAYER. From there
 * press, moveTo and release inject pointer phases into that stage, frame runs the loop, and count
 * tallies what arrives at EventManager. Much of this state is static and shared between tests, so
 * a derived fixture that overrides SetUp or TearDown has to call the ones here as well.
 */
#pragma once

// The tips layer on a 960 x 640 stage of the virtual loop: the top 2D
// container on the stage, the tips layer in it, the stage's pointer events
// turned into the hub's stage-wide touch events by Touch, and small skins
// for the pieces the tips helpers take from the public movie: a nine-piece
// frame with 12-pixel corners, a text box, a 200 x 2 separator line, price
// icons and drawn buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event/EventManager.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "engine/ui/UiClasses.h"
#include "engine/ui/drag/DragIcon.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/progress/SmallLoading.h"
#include "game/view/ui/taskEvent/Guide.h"
#include "game/view/ui/tips/CasualTxt.h"
#include "game/view/ui/tips/DragManager.h"
#include "game/view/ui/tips/TipsLayer.h"
#include "game/view/ui/tips/TipsManager.h"
#include "runtime/display/Event.h"
#include "runtime/display/Stage.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/FontSetup.h"
#include "support/world/ViewWorld.h"

namespace tipstest {

// Returns one sprite skin whose nine children are named mc1 to mc9, each a filled rectangle placed
// by its row and column. The name carries the position, so mc7 sits at 0,0 and mc3 at 48,48.
inline std::string ninePieces(std::string_view className) {
    std::string out = "<sprite class=\"" + std::string(className) + "\">\n";
    // Corners 12, edges and middle 36: a 60 x 60 frame as drawn.
    const int pos[] = {0, 12, 48};
    // Each position is the sum of the sizes before it: 0, then 12, then 12 + 36 = 48, and the last
    // piece ends at 48 + 12 = 60. Change both arrays together or the pieces overlap or leave gaps.
    const int size[] = {12, 36, 12};
    // Keypad order: row 0 is the top (7 8 9), row 2 the bottom (1 2 3).
    const int names[3][3] = {{7, 8, 9}, {4, 5, 6}, {1, 2, 3}};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            out += "<shape name=\"mc" + std::to_string(names[row][col]) + "\" x=\"" +
                   std::to_string(pos[col]) + "\" y=\"" + std::to_string(pos[row]) + "\"><rect width=\"" +
                   std::to_string(size[col]) + "\" height=\"" + std::to_string(size[row]) +
                   "\" fill=\"#101318\"/></shape>\n";
    return out + "</sprite>\n";
}

// Returns a TouchBtn skin with two frames of the same 80 x 36 shape in different colours. The
// first frame stops and carries the label noSound. Tests press near a button's top left corner, so
// the shape has to start at 0,0 and stay filled.
inline std::string button(std::string_view className) {
    return "<clip class=\"" + std::string(className) +
           "\" base=\"TouchBtn\"><frame stop=\"true\" label=\"noSound\"><shape name=\"bg\">"
           "<rect width=\"80\" height=\"36\" fill=\"#336699\"/></shape></frame>"
           "<frame><shape name=\"bg\"><rect width=\"80\" height=\"36\" "
           "fill=\"#112233\"/></shape></frame></clip>\n";
}

inline std::string skins() {
    std::string out = "<skins>\n" + ninePieces("asset.ui.tips.OutMc");
    out +=
        R"(<sprite class="asset.ui.TxtMc"><shape name="bg"><rect width="320" height="60" fill="#000000"/></shape>
<text name="txt" x="10" y="8" width="300" height="44" size="18">x</text></sprite>
<sprite class="asset.ui.TipsLine"><shape name="bg"><rect width="200" height="2" fill="#C9A35A"/></shape></sprite>
<sprite class="asset.ui.RmbIcon"><shape name="bg"><rect width="24" height="24" fill="#FFC600"/></shape></sprite>
<sprite class="asset.ui.GoldIcon"><shape name="bg"><rect width="24" height="24" fill="#CCCCCC"/></shape></sprite>
<sprite class="asset.ui.SmallLoading"><text name="txt" width="100" height="30">x</text></sprite>
<sprite class="asset.ui.SystemNoticeMc"><shape name="bg"><rect width="600" height="40" fill="#000000"/></shape>
<sprite name="txtMc"><text name="txt" width="100" height="30" size="18">x</text></sprite></sprite>
<clip class="asset.ui.active.item.IconDrag"><shape name="bg"><rect width="10" height="10" fill="#000000" fillAlpha="0"/></shape>
<clip name="quality" totalFrames="6"/></clip>
)";
    // These buttons share one look, so a test tells them apart by object and not by size or
    // colour. A new button needs its class name added here to get a skin.
    for (std::string_view name :
         {"asset.ui.SellBtn", "asset.ui.UseBtn", "asset.ui.WearBtn", "asset.ui.UnloadBtn", "asset.ui.GetBtn",
          "asset.ui.StoreBtn", "asset.ui.SplitJointBtn", "asset.ui.EatBtn", "asset.ui.FixBtn",
          "asset.ui.PickUpBtn", "asset.ui.SwapEquBtn", "asset.ui.MergeBtn", "asset.ui.SourcelBtn",
          "asset.ui.PutInBtn", "asset.ui.TakeOutBtn"})
        out += button(name);
    return out + "</skins>\n";
}

class TipsFixture : public ViewWorldTest {
protected:
    static void SetUpTestSuite() { rt::FontSetup::setConfigFile(TOVAN_SOURCE_DIR "/assets/fonts.conf"); }

    void SetUp() override {
        ViewWorldTest::SetUp();
        // The tutorial overlay is a static pointer, so one left by an earlier test would still
        // count as a place where a press keeps the panel open.
        Guide::skin.reset();
        auto& classes = rt::ClassRegistry::instance();
        UiClasses::registerAll(classes);
        // Read during SetUp, so a derived fixture that wants no skins has to clear withSkins
        // before SetUp runs, for instance in its constructor.
        if (withSkins) {
            auto loaded = classes.loadText(skins(), "/nowhere", "tips.skn");
            ASSERT_TRUE(loaded) << loaded.error();
        }
        stage = std::make_shared<rt::Stage>(960, 640);
        StageManager::stage = stage;
        Touch::init(stage);
        // Passes the loop's frames on to the hub as ENTER_FRAME, so code that listens there moves
        // only when a test runs frames.
        rt::RunLoop::instance().addFrameHandler(
            rt::listener([] { EventManager::dispatchEvent(rt::Event::ENTER_FRAME); }));
        rt::RunLoop::instance().advance(10000);
        stage->addChild(ViewManager::ALL_LAYER);
        layer = TipsLayer::create();
        ViewManager::ALL_LAYER->addChild(layer);
    }
    void TearDown() override {
        Guide::skin.reset();
        ViewWorldTest::TearDown();
    }

    void press(double x, double y) { stage->injectPointer(rt::PointerPhase::Down, x, y); }
    void moveTo(double x, double y) { stage->injectPointer(rt::PointerPhase::Move, x, y); }
    void release(double x, double y) { stage->injectPointer(rt::PointerPhase::Up, x, y); }
    void frame(int n = 1) { rt::RunLoop::instance().runFrames(n); }

    // Counts the hub events of a type.
    int* count(std::string_view type) {
        auto n = std::make_shared<int>(0);
        // The counter is held by the fixture and by the listener's own copy, so the raw pointer
        // handed back stays valid for the whole test and must not be deleted.
        counters.push_back(n);
        EventManager::addEventListener(type, rt::listener([n](const rt::Value&) { ++*n; }));
        return n.get();
    }

    bool withSkins = true;
    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<TipsLayer> layer;
    std::vector<std::shared_ptr<int>> counters;
};

}  // namespace tipstest
