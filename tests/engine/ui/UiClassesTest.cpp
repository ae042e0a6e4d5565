/*
 * Checks that a skin naming an engine base comes out of the registry as that C++ class, with its
 * drawn parts attached. It also checks two traits of the simple classes: a decoration that takes
 * no presses and a bitmap that is smoothed by default.
 */
#include "engine/ui/UiClasses.h"

#include <gtest/gtest.h>

#include <memory>

#include "UiTestSupport.h"
#include "engine/ui/AutoTouchBtn.h"
#include "engine/ui/BaseBitmap.h"
#include "engine/ui/NoMouseSprite.h"
#include "engine/ui/TouchBtn.h"

namespace {

using UiClassesTest = ui_test::ButtonFixture;

TEST_F(UiClassesTest, SkinsNamingABaseAreMadeAsIt) {
    EXPECT_TRUE(classes.create<TouchBtn>("asset.ui.common.Button"));
    EXPECT_TRUE(classes.create<TouchBtn>("asset.ui.common.CloseBtn"));
    EXPECT_TRUE(classes.create<AutoTouchBtn>("test.Auto"));
    auto decor = classes.create<NoMouseSprite>("test.Decor");
    ASSERT_TRUE(decor);
    EXPECT_TRUE(decor->getChildByName("bg")) << "the symbol's parts are added to the base";
    // A panel's close button is a TouchBtn inside a plain sprite.
    auto panel = classes.create<rt::Sprite>("asset.ui.common.Panel");
    EXPECT_TRUE(panel->getChild<TouchBtn>("closeBtn"));
}

TEST_F(UiClassesTest, NoMouseSpriteLetsPressesThrough) {
    auto below = make<TouchBtn>("asset.ui.common.Button", 100, 100);
    // Added after the button, so it lies on top. The point (110, 110) is over its background, and
    // (106, 106) is also over the 4 px dot of its inner sprite, which starts at (105, 105).
    auto decor = make<NoMouseSprite>("test.Decor", 105, 105);
    ASSERT_TRUE(decor);
    EXPECT_EQ(stage->hitTarget(110, 110), below.get());
    EXPECT_EQ(stage->hitTarget(106, 106), below.get()) << "its children take nothing either";
}

TEST_F(UiClassesTest, BaseBitmapIsSmoothed) {
    EXPECT_TRUE(BaseBitmap().smoothing());
    EXPECT_EQ(BaseBitmap().pixelSnapping(), "auto");
}

}  // namespace
