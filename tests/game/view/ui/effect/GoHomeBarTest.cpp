// The cast bar under the player's role: placed once, stepped each display
// frame, gone at the cast's end or when the cast is cancelled.
#include "game/view/ui/effect/GoHomeBar.h"

#include "game/view/ViewFixture.h"
#include "game/view/game/active/MainRole.h"
#include "game/view/ui/effect/EffectManager.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/text/TextField.h"

namespace viewtest {
namespace {

class GoHomeBarTest : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        writeSkin(UiLayer::publicAssetUrl(), R"(<skins>
<sprite class="asset.ui.TxtTips"><text name="txt"/></sprite>
<sprite class="asset.ui.goHomeMc">
  <shape name="bg"><rect width="101" height="20" fill="#000000"/></shape>
  <text name="txt" width="101" height="20"/>
  <clip name="bar"><shape><rect width="100" height="20" fill="#FFFFFF"/></shape></clip>
</sprite>
</skins>
)");
        stage = worldStage();  // runs EffectManager::init, which starts the bar's listening
        MainRole::instance = std::make_shared<MainRole>();
        MainRole::instance->stageValue.x = 300.5;
        MainRole::instance->stageValue.y = 200;
    }
    void TearDown() override {
        GoHomeBar::reset();
        MainRole::instance.reset();
        ViewFixture::TearDown();
    }
    static bool shown() {
        return GoHomeBar::skin() && GoHomeBar::skin()->parent() == ViewManager::ALL_LAYER.get();
    }
    static void cast(int frames) { EventManager::dispatchEvent(MainRole::GO_HOME_UI, frames); }

    std::shared_ptr<rt::Stage> stage;
};

TEST_F(GoHomeBarTest, ACastShowsTheBarUnderTheRoleFillsItAndRemovesItAtTheEnd) {
    cast(4);
    ASSERT_TRUE(shown());
    auto skin = GoHomeBar::skin();
    EXPECT_EQ(skin->getChild<rt::TextField>("txt")->text(), "传回门派");
    EXPECT_DOUBLE_EQ(skin->x(), 250);  // 300.5 - 101 / 2, whole pixels
    EXPECT_DOUBLE_EQ(skin->y(), 200 + 20 + 30);
    EXPECT_DOUBLE_EQ(GoHomeBar::bar().getValue(), 0.25);  // one step at once

    // The role walks on; the bar stays where the cast began.
    MainRole::instance->stageValue.x = 10;
    frames(2);
    EXPECT_DOUBLE_EQ(GoHomeBar::bar().getValue(), 0.75);
    EXPECT_DOUBLE_EQ(skin->x(), 250);
    frames(1);
    EXPECT_FALSE(shown());
    EXPECT_DOUBLE_EQ(GoHomeBar::bar().getValue(), 1);
    frames(3);
    EXPECT_EQ(GoHomeBar::currFrame(), 4);  // the count stopped with the cast
}

TEST_F(GoHomeBarTest, ACancelledCastRemovesTheBarAtOnceAndANewCastRestartsTheCount) {
    cast(150);
    frames(5);
    EventManager::dispatchEvent(MainRole::HIDE_GO_HOME_UI, true);
    EXPECT_FALSE(shown());
    frames(5);
    EXPECT_EQ(GoHomeBar::currFrame(), 11);  // runs on unseen

    cast(150);
    EXPECT_TRUE(shown());
    EXPECT_EQ(GoHomeBar::currFrame(), 1);
    frames(1);
    EXPECT_EQ(GoHomeBar::currFrame(), 2);  // one listener, one step a frame
}

}  // namespace
}  // namespace viewtest
