// The tips manager: one panel at a time, closed by a press outside it, and
// the warning and duel request held beside it.
#include "game/view/ui/tips/TipsManager.h"

#include <gtest/gtest.h>

#include "TipsFixture.h"
#include "engine/touch/StagePointerEvent.h"
#include "engine/touch/TouchStageEvent.h"
#include "engine/ui/TouchBtn.h"
#include "game/view/ui/popup/pvp/PvpAgreeFrame.h"
#include "game/view/ui/tips/BaseTips.h"
#include "game/view/ui/tips/BaseWarn.h"
#include "runtime/text/TextField.h"

namespace {

// A panel of two text rows, a line, a price icon and the sell button.
class RowTips : public BaseTips {
public:
    // Rows are stacked through rowY: the text and line helpers come from BaseTips, while the icon
    // and the button are placed by hand and push rowY on themselves. beginRows has to come first
    // and finishRows last, once the content is in.
    void build() {
        beginRows();
        addTxtRow("<FONT SIZE=\"24\" COLOR=\"#FFFFFF\">名称</FONT>");
        addLineRow();
        addTxtRow("<FONT SIZE=\"20\" COLOR=\"#1EFF00\">说明</FONT>");
        rmbIcon->setX(OUT_FRAME_DISTANCE_X);
        rmbIcon->setY(rowY);
        addChild(rmbIcon);
        // The icon skin is 24 high, so the next row starts 24 plus the gap lower; the button below
        // does the same with its height of 36.
        rowY += 24 + ROW_DISTANCE;
        sellBtn->setX(OUT_FRAME_DISTANCE_X);
        sellBtn->setY(rowY);
        addChild(sellBtn);
        rowY += 36 + ROW_DISTANCE;
        finishRows();
    }
    // Only counts the call and does not run the base version, so a test can tell how often the
    // manager disposed a panel.
    void dispose() override { ++disposes; }
    // The log is optional: panels built without one are re-laid out silently, and only the align
    // test sets it.
    void align() override {
        if (log) log->push_back("tips");
    }
    using BaseTips::panelW;
    int disposes = 0;
    std::vector<std::string>* log = nullptr;
};

// Keeps a reference to the caller's log, so the vector has to outlive the warning. The duel frame
// below works the same way, and sharing one vector is what makes the order of the calls visible.
class LoggingWarn : public BaseWarn {
public:
    explicit LoggingWarn(std::vector<std::string>& log) : log(log) {}
    void align() override { log.push_back("warn"); }
    std::vector<std::string>& log;
};

class LoggingPvp : public PvpAgreeFrame {
public:
    explicit LoggingPvp(std::vector<std::string>& log) : log(log) {}
    void align() override { log.push_back("pvp"); }
    std::vector<std::string>& log;
};

class TipsManagerTest : public tipstest::TipsFixture {
protected:
    std::shared_ptr<RowTips> panel(double x = 100, double y = 100) {
        auto tips = std::make_shared<RowTips>();
        tips->setX(x);
        tips->setY(y);
        tips->build();
        return tips;
    }
    // Gives the middle of an object's bounds as a point to press, so the cases follow the row
    // layout instead of repeating its numbers.
    static rt::Point centreOf(const rt::DisplayObject& object) {
        rt::Rectangle r = object.getBounds(nullptr);
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // A press that hands "stage_touch_begin" a target runs the manager's
    // listener once: so this counts whether it is registered.
    static int touchListeners(const std::shared_ptr<rt::DisplayObject>& inside) {
        // The event is sent straight to the hub without a pointer on the stage. The target decides
        // what the manager does with it: one inside the panel leaves the panel open, so counting
        // does not disturb the state under test.
        auto event = std::make_shared<StagePointerEvent>();
        event->target = inside;
        return EventManager::dispatchEvent(TouchStageEvent::STAGE_TOUCH_BEGIN, event);
    }
};

// What counts as inside is the content, not the rectangle: a press on a row, line, icon or button
// keeps the panel, while a bare part of its frame closes it just like a press elsewhere on the
// stage. The tutorial overlay keeps it too, although it is no child of the panel.
TEST_F(TipsManagerTest, APressOutsideThePanelClosesItAndAPressInsideKeepsIt) {
    auto guide = std::make_shared<rt::Sprite>();
    guide->graphics().beginFill(0);
    guide->graphics().drawRect(0, 0, 50, 50);
    guide->setX(800);
    guide->setY(500);
    ViewManager::ALL_LAYER->addChild(guide);
    Guide::skin = guide;
    auto tips = panel();
    // The frame case relies on this width. The panel starts at x 100 and ends at 362, so a press
    // at 358,104 lies 4 pixels in from the right edge and 4 below the top, clear of the rows.
    ASSERT_EQ(tips->panelW, 262);
    struct Case {
        const char* where;
        rt::Point at;
        bool stays;
    } cases[] = {
        {"text row", centreOf(*BaseTips::txtList[0]), true},
        {"second text row", centreOf(*BaseTips::txtList[1]), true},
        {"line", centreOf(*BaseTips::line1), true},
        {"price icon", centreOf(*BaseTips::rmbIcon), true},
        {"button", centreOf(*BaseTips::sellBtn), true},
        {"tutorial overlay", {825, 525}, true},
        {"empty part of the frame", {100 + 258, 104}, false},
        {"elsewhere", {600, 600}, false},
    };
    int* hides = count(TipsManager::TIPS_HIDE);
    for (const Case& c : cases) {
        // Shown afresh for each case, since the case before may have closed it. The counter is
        // cleared after that, so only the press is measured.
        TipsManager::showTips(tips);
        *hides = 0;
        press(c.at.x, c.at.y);
        EXPECT_EQ(TipsManager::currentTips() == tips, c.stays) << c.where;
        EXPECT_EQ(tips->parent() == layer.get(), c.stays) << c.where;
        EXPECT_EQ(*hides, c.stays ? 0 : 1) << c.where;
        // Ends the gesture and lets a frame pass, so the next case starts with no finger down.
        release(c.at.x, c.at.y);
        frame();
    }
}

TEST_F(TipsManagerTest, AControlUnderTheFingerActsOnlyAfterThePanelClosed) {
    auto under = std::make_shared<rt::Sprite>();
    under->setName("under");
    under->graphics().beginFill(0x336699);
    under->graphics().drawRect(0, 0, 100, 100);
    under->setX(600);
    under->setY(300);
    // Index 0 puts the control beneath the tips layer. It covers 600 to 700 by 300 to 400, so the
    // press at 650,350 hits its middle and lies well outside the panel at 100,100.
    ViewManager::ALL_LAYER->addChildAt(under, 0);
    std::vector<std::string> log;
    Touch touch(under);
    touch.addEventListener(Touch::CLICK, rt::listener([&](const rt::Value&) { log.push_back("click"); }));
    touch.start();
    EventManager::addEventListener(TipsManager::TIPS_HIDE,
                                   rt::listener([&](const rt::Value&) { log.push_back("tips_hide"); }));
    TipsManager::showTips(panel());
    press(650, 350);
    // The press alone has closed the panel by now, while the control has not yet reported a click;
    // that follows on release.
    EXPECT_EQ(log, std::vector<std::string>{"tips_hide"});
    frame();
    release(650, 350);
    EXPECT_EQ(log, (std::vector<std::string>{"tips_hide", "click"}));
}

TEST_F(TipsManagerTest, APanelShownFromAPressIsNotClosedByThatPress) {
    auto tips = panel();
    bool shown = false;
    EventManager::addEventListener(TouchStageEvent::STAGE_TOUCH_BEGIN, rt::listener([&](const rt::Value&) {
                                       // std::exchange returns the old value, so the panel is
                                       // shown on the first press only. Without the flag the
                                       // second press would show it again after closing it, and
                                       // the last checks would fail.
                                       if (!std::exchange(shown, true)) TipsManager::showTips(tips);
                                   }));
    press(600, 600);
    // showTips ran in the middle of this press being handed out, so the manager must not take the
    // same press as one outside the new panel.
    EXPECT_EQ(TipsManager::currentTips(), tips);
    release(600, 600);
    frame();
    press(600, 600);  // the next press outside closes it
    EXPECT_EQ(TipsManager::currentTips(), nullptr);
    EXPECT_EQ(tips->disposes, 1);
}

TEST_F(TipsManagerTest, ShowingAnotherPanelDisposesTheFirstWithoutTipsHide) {
    int* hides = count(TipsManager::TIPS_HIDE);
    auto first = panel();
    auto second = panel(300, 100);
    TipsManager::showTips(first);
    TipsManager::showTips(second);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(first->disposes, 1);
    EXPECT_EQ(second->parent(), layer.get());
    EXPECT_EQ(*hides, 0);
    // The target is the shown panel itself, so the probe leaves it open. A result of 2 would mean
    // that replacing the first panel left its listener behind.
    EXPECT_EQ(touchListeners(second), 1) << "registered once";

    // The same panel again: disposed, and on top of whatever came since.
    layer->addChild(std::make_shared<rt::Sprite>());
    // Showing the current panel again takes it through the same replacement: it is disposed once,
    // put back above the sprite added just before, and no TIPS_HIDE is sent.
    TipsManager::showTips(second);
    EXPECT_EQ(second->disposes, 1);
    EXPECT_EQ(layer->getChildAt(layer->numChildren() - 1), second);
    EXPECT_EQ(*hides, 0);

    // Only a real hide announces itself. The dispose count goes from 1 to 2 because the repeated
    // show already disposed this panel once.
    TipsManager::hide();
    EXPECT_EQ(second->disposes, 2);
    EXPECT_EQ(second->parent(), nullptr);
    EXPECT_EQ(TipsManager::currentTips(), nullptr);
    EXPECT_EQ(*hides, 1);
}

TEST_F(TipsManagerTest, HideWithNoPanelStillStopsListeningAndAnnounces) {
    int* hides = count(TipsManager::TIPS_HIDE);
    TipsManager::hide();
    EXPECT_EQ(*hides, 1);
    TipsManager::showTips(panel());
    TipsManager::hide();
    EXPECT_EQ(*hides, 2);
    // A null target would count as outside any panel, but no listener is left to see it, so the
    // hub reports 0.
    EXPECT_EQ(touchListeners(nullptr), 0);
}

TEST_F(TipsManagerTest, WarningAndDuelRequestStayThroughTouchesAndGoWhenAsked) {
    std::vector<std::string> log;
    auto warn = std::make_shared<LoggingWarn>(log);
    auto pvp = std::make_shared<LoggingPvp>(log);
    TipsManager::hideWarn();  // none: nothing happens
    TipsManager::hidePvp();
    auto tips = panel();
    tips->log = &log;
    TipsManager::showTips(tips);
    // Shown after the panel, the warning and the duel request are added above it in the order of
    // the calls, which the two child index checks confirm.
    TipsManager::showWarn(warn);
    TipsManager::showPvp(pvp);
    EXPECT_EQ(layer->getChildAt(layer->numChildren() - 1), pvp);
    EXPECT_EQ(layer->getChildAt(layer->numChildren() - 2), warn);

    TipsManager::align();
    EXPECT_EQ(log, (std::vector<std::string>{"tips", "warn", "pvp"}));

    // This press lies outside all three, yet only the panel goes: the warning and the duel request
    // need their own hide calls.
    press(600, 600);
    EXPECT_EQ(TipsManager::currentTips(), nullptr);
    EXPECT_EQ(warn->parent(), layer.get());
    EXPECT_EQ(pvp->parent(), layer.get());

    TipsManager::hideWarn();
    EXPECT_EQ(warn->parent(), nullptr);
    EXPECT_EQ(TipsManager::currentWarn(), nullptr);
    // A duel frame its owner already took off stays current until shown again.
    layer->removeChild(pvp.get());
    // hidePvp acts only on a frame that is still on the layer. With the frame already removed it
    // leaves currentPvp set, and showing the frame again makes the next hide work in full.
    TipsManager::hidePvp();
    EXPECT_EQ(TipsManager::currentPvp(), pvp);
    TipsManager::showPvp(pvp);
    TipsManager::hidePvp();
    EXPECT_EQ(pvp->parent(), nullptr);
    EXPECT_EQ(TipsManager::currentPvp(), nullptr);

    log.clear();
    layer->align();  // nothing shown: nothing to re-lay out, and no crash
    EXPECT_TRUE(log.empty());
}

TEST_F(TipsManagerTest, TheBusyIndicatorIsReLaidOutEvenWithNothingShown) {
    ASSERT_TRUE(SmallLoading::spinner()) << "made by the manager's init";
    // The indicator is expected in the middle of the new size: 1280 / 2 = 640 and 720 / 2 = 360.
    StageManager::width = 1280;
    StageManager::height = 720;
    layer->align();
    EXPECT_EQ(SmallLoading::spinner()->x(), 640);
    EXPECT_EQ(SmallLoading::spinner()->y(), 360);
    // The stage size is static, so it is put back for the tests that follow. The checks above are
    // EXPECTs, so a failed one still reaches this line.
    StageManager::width = 960;
    StageManager::height = 640;
}

}  // namespace
