// The small tip: one framed text that the next press closes.
#include "game/view/ui/tips/SmallTips.h"

#include <gtest/gtest.h>

#include "TipsFixture.h"
#include "game/view/ui/tips/BaseTips.h"
#include "runtime/text/TextField.h"

namespace {

class SmallTipsTest : public tipstest::TipsFixture {
protected:
    static std::string amber(const std::string& text) {
        return "<FONT SIZE=\"18\" COLOR=\"#ffc600\">" + text + "</FONT>";
    }
};

TEST_F(SmallTipsTest, ShortTextsKeepOneLineAndLongOnesWrapAt250) {
    struct Case {
        std::string text;
        bool wraps;
    } cases[] = {{"短", false}, {"说明文字", false}, {std::string(60, 'W'), true}};
    for (const Case& c : cases) {
        SmallTips::show(amber(c.text), 40, 60);
        const auto& txt = *SmallTips::txt();
        const auto& frame = *SmallTips::frame();
        EXPECT_EQ(txt.wordWrap(), c.wraps) << c.text;
        if (c.wraps) {
            EXPECT_EQ(txt.width(), 250);
            EXPECT_GT(txt.numLines(), 1);
        } else {
            EXPECT_LT(txt.width(), 250);
            EXPECT_EQ(txt.numLines(), 1);
        }
        EXPECT_EQ(frame.parent(), layer.get());
        EXPECT_EQ(frame.x(), 40);
        EXPECT_EQ(frame.y(), 60);
        EXPECT_EQ(txt.x(), 8);
        EXPECT_EQ(txt.y(), 6);
        // The frame is 16 wider and 12 higher than the text it holds.
        rt::Rectangle box = frame.getBounds(&frame);
        EXPECT_NEAR(box.width, static_cast<int>(txt.width()) + 16, 1e-9) << c.text;
        EXPECT_NEAR(box.height, static_cast<int>(txt.height()) + 12, 1e-9) << c.text;
    }
}

TEST_F(SmallTipsTest, TheNextPressClosesItOnceWhereverItLands) {
    int* hides = count(SmallTips::SMALL_TIPS_HIDE);
    // Over a control that takes touches: the tip lets the press through.
    auto under = std::make_shared<rt::Sprite>();
    under->graphics().beginFill(0);
    under->graphics().drawRect(0, 0, 400, 300);
    ViewManager::ALL_LAYER->addChildAt(under, 0);
    SmallTips::show(amber("第一"), 40, 60);
    SmallTips::show(amber("第二"), 80, 90);  // replaces text and place
    EXPECT_EQ(SmallTips::txt()->text(), "第二");
    EXPECT_EQ(SmallTips::frame()->x(), 80);

    press(90, 100);  // on the tip itself
    EXPECT_EQ(*hides, 1);
    EXPECT_EQ(SmallTips::frame()->parent(), nullptr);
    release(90, 100);
    frame();
    press(90, 100);
    EXPECT_EQ(*hides, 1) << "closed already: no second announcement";
}

TEST_F(SmallTipsTest, ItStandsBesideAnOpenTooltipPanel) {
    // A press closes both: the panel and the tip each say so once.
    int* tipsHides = count(TipsManager::TIPS_HIDE);
    int* smallHides = count(SmallTips::SMALL_TIPS_HIDE);
    auto panel = std::make_shared<BaseTips>();
    TipsManager::showTips(panel);
    SmallTips::show(amber("说明"), 500, 60);
    EXPECT_EQ(SmallTips::frame()->parent(), layer.get());
    EXPECT_EQ(panel->parent(), layer.get());
    press(900, 600);
    EXPECT_EQ(*tipsHides, 1);
    EXPECT_EQ(*smallHides, 1);
}

}  // namespace
