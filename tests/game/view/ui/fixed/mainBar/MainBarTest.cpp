// The main bar over the world on a stage: the fan's layout from the open
// functions, opening and closing it, the outside-touch watch, a guide's
// fly-in and its end, the scene modes and the guide's button positions.
#include "game/view/ui/fixed/mainBar/MainBar.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../../ViewFixture.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "game/data/map/MapData.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/view/game/active/MainRole.h"
#include "game/view/ui/fixed/FixedLayer.h"
#include "game/view/ui/taskEvent/TaskEventMain.h"

namespace {

// The bar's origin is the stage's bottom-right corner (960, 640). Toggle at
// (-50, -50); the bottom row's gap is 80 (task -130 to league -210), the
// right column's 80 (system -130 to go-home -210). Every part is a 40 x 40
// square around its position.
std::string part(const char* name, int x, int y) {
    // The square runs from -20 to 20 around the part's own origin, so x and y name its centre,
    // which is where tapPart aims. With the bar's origin at (960, 640), a part at (-130, -50) is
    // centred at (830, 590) on the stage.
    return std::string("<sprite name=\"") + name + "\" x=\"" + std::to_string(x) + "\" y=\"" +
           std::to_string(y) +
           "\"><shape><rect x=\"-20\" y=\"-20\" width=\"40\" height=\"40\" fill=\"#996600\"/></shape>"
           "<text name=\"label\" x=\"-20\" y=\"-10\" width=\"40\" height=\"20\">b</text></sprite>\n";
}

std::string skin() {
    std::string s = "<skins>\n<sprite class=\"asset.ui.fixed.MainBar\">\n";
    // These are the places with every function open. Closed functions pull the later buttons
    // inward, so a button's target often differs from the place given here.
    s += part("taskBtn", -130, -50) + part("leagueBtn", -210, -50) + part("socialBtn", -290, -50) +
         part("lineupBtn", -370, -50) + part("acuBtn", -450, -50) + part("skillBtn", -530, -50) +
         part("partnerBtn", -610, -50) + part("itemBtn", -690, -50) + part("systemBtn", -50, -130) +
         part("goHomeBtn", -50, -210) + part("instanceBtn", -50, -290);
    s += "<sprite name=\"btn\" x=\"-50\" y=\"-50\"><shape><rect x=\"-20\" y=\"-20\" width=\"40\" "
         "height=\"40\" fill=\"#990000\"/>"
         "</shape><sprite name=\"mc\"><shape><rect width=\"4\" height=\"4\"/></shape></sprite></sprite>\n";
    s += "</sprite>\n<bitmap class=\"asset.ui.fixed.mainBar.Role_0\" width=\"10\" height=\"10\"><fill/>"
         "<rect width=\"10\" height=\"10\"/></bitmap>\n</skins>\n";
    return s;
}

// The public movie with the fly-in glow of 25 frames.
std::string publicSkin() {
    std::string s =
        "<skins>\n<sprite class=\"asset.ui.TxtTips\"><text name=\"txt\"/></sprite>\n"
        "<clip class=\"asset.ui.ChuXianGuang\" totalFrames=\"25\">";
    // Radii run from 10 to 34, one circle a frame. The 25 frames matter to the guide tests, which
    // wait 30 to be past the end of the glow.
    for (int i = 0; i < 25; ++i)
        s += "<frame><shape><circle radius=\"" + std::to_string(10 + i) + "\"/></shape></frame>";
    return s + "</clip>\n</skins>\n";
}

// SetUp only prepares the skins and the scene; the world is built in enter(), so a test can first
// extend the open list or replace a skin.
class MainBarTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        writeSkin(UiLayer::publicAssetUrl(), publicSkin());
        writeSkin(MainBar::skinUrl(), skin());
        // The layer picks the bar's mode from this state when it starts, so it is set before the
        // stage is built.
        MapData::state = MapData::WORLD;
        opened.clear();
    }
    void TearDown() override {
        // The go-home test ends with this static flag still true.
        TaskEventMain::isBusy = false;
        ViewFixture::TearDown();
    }
    void enter() {
        stage = worldStage();
        rt::RunLoop::instance().runUntil([] { return !UiLoader::isLoading(); });
        frames(1);
        bar = MainBar::instance.lock();
        ASSERT_TRUE(bar && bar->skin());
        // The login's data barrier started the function set afresh; the
        // server's first list opens these.
        for (int id : open) FunOpenData::data[id] = true;
        // Writing to the set tells nobody; this event makes the bar lay out its buttons again.
        EventManager::dispatchEvent(FunOpenData::HIDE_OPEN, 10100);
        // Added last, so the record holds only what the test itself causes.
        EventManager::addEventListener(
            MainBar::MAIN_BAR_OPEN_OR_CLOSE,
            rt::listener([this](const rt::Value& v) { opened.push_back(v.toBool()); }));
    }
    // A tap on the centre of a part at its current place.
    void tapPart(std::string_view name) {
        // Aims at where the part is now, not at its target, so tests let a slide finish before
        // they tap. A missing part ends only this helper, and the test goes on without the tap.
        auto p = bar->skin()->getChildByName(name);
        ASSERT_TRUE(p) << name;
        rt::Point at = bar->skin()->localToGlobal({p->x(), p->y()});
        tapOn(*stage, at.x, at.y);
    }
    // Tells whether the part is attached to the bar, not whether it can be seen: a hidden button
    // still counts.
    bool onBar(std::string_view name) const { return bar->skin()->getChildByName(name) != nullptr; }
    static rt::Point pt(double x, double y) { return {x, y}; }

    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<MainBar> bar;
    std::vector<bool> opened;
    // Gives the task and item buttons. Changes take effect only when made before enter().
    std::vector<int> open{10100, 10600};
};

TEST_F(MainBarTest, TheFanLeavesNoGapsForClosedFunctions) {
    struct Case {
        std::vector<int> open;
        std::vector<std::pair<const char*, rt::Point>> targets;
        std::vector<const char*> absent;
    };
    // With two functions open, the item button moves from -690 to -210, one gap of 80 past the
    // task button. In the second case the skill button comes third, at -130 - 2 * 80 = -290, and
    // the instance button moves down from -290 to -210 because go-home is closed.
    const Case cases[] = {
        {{10100, 10600},
         {{"taskBtn", pt(-130, -50)}, {"itemBtn", pt(-210, -50)}},
         {"systemBtn", "partnerBtn"}},
        {{10100, 11000, 10500, 30601, 10800},
         {{"taskBtn", pt(-130, -50)},
          {"leagueBtn", pt(-210, -50)},
          {"skillBtn", pt(-290, -50)},
          {"systemBtn", pt(-50, -130)},
          {"instanceBtn", pt(-50, -210)}},
         {"goHomeBtn", "socialBtn"}},
    };
    enter();
    for (const Case& c : cases) {
        // Emptied for each case, or functions from the one before would stay open.
        FunOpenData::data.clear();
        for (int id : c.open) FunOpenData::data[id] = true;
        EventManager::dispatchEvent(FunOpenData::HIDE_OPEN, 10100);
        for (const auto& [name, target] : c.targets) {
            auto got = bar->targetOf(name);
            ASSERT_TRUE(got) << name;
            EXPECT_EQ(got->x, target.x) << name;
            EXPECT_EQ(got->y, target.y) << name;
        }
        for (const char* name : c.absent) {
            EXPECT_FALSE(bar->targetOf(name)) << name;
            EXPECT_FALSE(bar->getBtnXY(name, true)) << name;
        }
    }
    // The guide's hand: target + (5, 5) on the stage; the highlight's corner
    // half a button further up and left.
    auto hand = bar->getBtnXY("taskBtn", true);
    auto corner = bar->getBtnXY("taskBtn", false);
    ASSERT_TRUE(hand && corner);
    EXPECT_EQ(hand->x, 960 - 130 + 5);
    EXPECT_EQ(hand->y, 640 - 50 + 5);
    EXPECT_EQ(corner->x, hand->x - 20);
    EXPECT_EQ(corner->y, hand->y - 20);
}

TEST_F(MainBarTest, TheToggleOpensTheFanAndATouchElsewhereClosesIt) {
    enter();
    EXPECT_FALSE(onBar("taskBtn"));
    tapPart("btn");
    EXPECT_TRUE(bar->isOpen);
    EXPECT_EQ(opened, std::vector<bool>{true});
    // Time enough for the slide: after it an opened button stands at its target, and after a
    // closing slide the buttons are off the bar.
    rt::RunLoop::instance().advance(300);
    auto task = bar->skin()->getChildByName("taskBtn");
    ASSERT_TRUE(task);
    EXPECT_EQ(task->x(), -130);
    // A server opening while open shows at the next opening.
    FunOpenData::data[11000] = true;
    EventManager::dispatchEvent(FunOpenData::HIDE_OPEN, 11000);
    EXPECT_FALSE(onBar("leagueBtn"));

    tapOn(*stage, 100, 100);
    EXPECT_FALSE(bar->isOpen);
    EXPECT_EQ(opened, (std::vector<bool>{true, false}));
    rt::RunLoop::instance().advance(300);
    EXPECT_FALSE(onBar("taskBtn"));

    tapPart("btn");
    rt::RunLoop::instance().advance(300);
    EXPECT_TRUE(onBar("leagueBtn"));
    // A button's tap closes the fan as well.
    tapPart("taskBtn");
    EXPECT_FALSE(bar->isOpen);
}

TEST_F(MainBarTest, GoHomeCastsAndIsCancellableUnlessATaskEventRuns) {
    open.push_back(10700);
    enter();
    std::vector<rt::Value> casts;
    EventManager::addEventListener(MainRole::GO_HOME,
                                   rt::listener([&](const rt::Value& v) { casts.push_back(v); }));
    // Each round opens the fan anew, since a button's tap closes it; the second wait lets it fold
    // before the next toggle. The event's value is true when the cast can be cancelled, so the
    // busy round gives false.
    for (bool busy : {false, true}) {
        TaskEventMain::isBusy = busy;
        tapPart("btn");
        rt::RunLoop::instance().advance(300);
        tapPart("goHomeBtn");
        rt::RunLoop::instance().advance(300);
    }
    ASSERT_EQ(casts.size(), 2u);
    EXPECT_TRUE(casts[0].toBool());
    EXPECT_FALSE(casts[1].toBool());
}

TEST_F(MainBarTest, AGuideOpeningFliesInBobsAndLandsInTheOpenFan) {
    enter();
    FunOpenData::open(10300);
    EXPECT_TRUE(bar->isOpening);
    EXPECT_EQ(bar->openIng, "lineupBtn");
    auto lineup = bar->skin()->getChildByName("lineupBtn");
    ASSERT_TRUE(lineup);
    // The button is already on the bar but stays transparent until the glow has played.
    EXPECT_EQ(lineup->alpha(), 0);
    frames(30);
    EXPECT_FALSE(bar->isOpening);
    EXPECT_EQ(lineup->alpha(), 1);
    EXPECT_FALSE(bar->isOpen);
    // The middle of the stage's height in the bar's coordinates: 320 less the origin's 640 is
    // -320, and a smaller y is higher up.
    const double centreY = 320 - 640;
    frames(6);
    EXPECT_LT(lineup->y(), centreY);  // bobbing up
    EventManager::dispatchEvent(MainBar::FUN_OPEN_OVER, true);
    EXPECT_TRUE(bar->isOpen);
    EXPECT_TRUE(bar->openIng.empty());
    // The fan counts as open at once, but the button still has to travel from the middle of the
    // stage to its place.
    rt::RunLoop::instance().advance(700);
    auto target = bar->targetOf("lineupBtn");
    ASSERT_TRUE(target);
    EXPECT_EQ(lineup->x(), target->x);
    EXPECT_EQ(lineup->y(), target->y);
    // Opened without the watch: a press elsewhere leaves it open.
    tapOn(*stage, 100, 100);
    EXPECT_TRUE(bar->isOpen);
}

TEST_F(MainBarTest, TheEndAskedForDuringTheEffectSkipsTheBobbing) {
    enter();
    FunOpenData::open(10500);
    EventManager::dispatchEvent(MainBar::FUN_OPEN_OVER, true);
    EXPECT_FALSE(bar->isOpen);
    // The request is remembered, not dropped: once the glow ends the fan opens without a second
    // event, and the flag is cleared.
    EXPECT_TRUE(bar->needOpenOver);
    frames(30);
    EXPECT_TRUE(bar->isOpen);
    EXPECT_FALSE(bar->needOpenOver);
    rt::RunLoop::instance().advance(700);
    EXPECT_EQ(bar->skin()->getChildByName("skillBtn")->y(), -50);

    // With nothing flying, the end only opens the fan.
    tapPart("btn");
    EXPECT_FALSE(bar->isOpen);
    EventManager::dispatchEvent(MainBar::FUN_OPEN_OVER, true);
    EXPECT_TRUE(bar->isOpen);
}

TEST_F(MainBarTest, ScenesChooseTheModeAndLeavingTheBattlefieldRestoresTheLayout) {
    open.insert(open.end(), {10200, 10300, 10700, 10800});
    enter();
    auto layer = UiLayer::instance->fixedLayer;
    // The mode is given directly here; below, the layer derives it from the map state.
    bar->start(layer, MainBar::MODE_INSTANCE);
    EXPECT_FALSE(bar->skin()->getChildByName("instanceBtn"));  // gated: off the bar while closed
    tapPart("btn");
    rt::RunLoop::instance().advance(300);
    EXPECT_FALSE(bar->skin()->getChildByName("instanceBtn")->visible());
    EXPECT_FALSE(bar->skin()->getChildByName("goHomeBtn")->visible());
    // Instance mode hides these buttons but keeps the instance button's place in the layout,
    // whereas league war takes its unwanted buttons out of the layout altogether.
    EXPECT_TRUE(bar->targetOf("instanceBtn"));

    MapData::state = MapData::GANG_FIGHT;
    layer->start();
    EXPECT_EQ(bar->mode, MainBar::MODE_LEAGUE_WAR);
    for (const char* gone : {"socialBtn", "lineupBtn", "instanceBtn"})
        EXPECT_FALSE(bar->targetOf(gone)) << gone;
    EXPECT_TRUE(bar->targetOf("goHomeBtn"));
    EXPECT_TRUE(bar->isOpen);

    // Back in the world the fan is shut and the social button has a place again, so the league war
    // layout leaves nothing behind.
    MapData::state = MapData::WORLD;
    layer->outFromLeagueWar();
    EXPECT_EQ(bar->mode, MainBar::MODE_FIXED);
    EXPECT_FALSE(bar->isOpen);
    EXPECT_TRUE(bar->targetOf("socialBtn"));

    MapData::state = MapData::BOSS;
    layer->start();
    EXPECT_EQ(bar->mode, MainBar::MODE_BOSS);
}

TEST_F(MainBarTest, AMissingSkinLeavesTheBarInert) {
    // Well-formed, but without the bar's class. It replaces the good skin from SetUp, and enter()
    // can't be used because it insists on a skin.
    writeSkin(MainBar::skinUrl(), "<skins><sprite class=\"other\"/></skins>");
    stage = worldStage();
    rt::RunLoop::instance().runUntil([] { return !UiLoader::isLoading(); });
    auto made = MainBar::instance.lock();
    ASSERT_TRUE(made);
    EXPECT_FALSE(made->skin());
    EXPECT_FALSE(made->getBtnXY("taskBtn", true));
    // Both calls reach a bar without a skin and must get through; the zero count shows that no
    // loading sign is left up.
    UiLayer::instance->fixedLayer->align();
    UiLayer::instance->fixedLayer->start();
    EXPECT_EQ(SmallLoading::count(), 0);
}

}  // namespace
