/*
 * Opens a notice popup through PopupLayer and follows it from its slide to its closing. The
 * fixture puts a new layer on the login host; each test then shows the popup, moves the run loop
 * on by hand and reads the skin. The tap goes through the popup's own touch object, after which
 * the popup has to be gone from the layer's count as well as from the display list.
 */
#include "game/view/ui/popup/hpBag/HpBagPopup.h"

#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/login/LoginSkinFixture.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/text/TextField.h"

namespace {

class HpBagPopupTest : public logintest::LoginSkinTest {
protected:
    void SetUp() override {
        LoginSkinTest::SetUp();
        PopupLayer::instance = std::make_shared<PopupLayer>();
        host->addChild(PopupLayer::instance);
    }
    std::shared_ptr<HpBagPopup> warn() {
        return std::dynamic_pointer_cast<HpBagPopup>(PopupLayer::show(FrameClass::of<HpBagPopup>()));
    }
};

TEST_F(HpBagPopupTest, TheNoticeSlidesUpWhileFadingInOverFourteenFrames) {
    auto popup = warn();
    ASSERT_TRUE(popup && popup->skin());
    EXPECT_EQ(popup->skin()->getChild<rt::TextField>("txt")->text(), logintest::msg(1144));
    EXPECT_EQ(popup->skin()->y(), popup->flagY);
    EXPECT_EQ(popup->skin()->alpha(), 0);
    // The slide is still under way at 465 and done at 465 + 40 = 505.
    rt::RunLoop::instance().advance(465);
    EXPECT_GT(popup->skin()->y(), popup->flagY - HpBagPopup::RISE);
    rt::RunLoop::instance().advance(40);
    EXPECT_EQ(popup->skin()->y(), popup->flagY - HpBagPopup::RISE);
    EXPECT_EQ(popup->skin()->alpha(), 1);
    // A second warning neither restarts the slide nor stacks a notice.
    const size_t children = PopupLayer::instance->numChildren();
    warn();
    EXPECT_EQ(popup->skin()->y(), popup->flagY - HpBagPopup::RISE);
    EXPECT_EQ(PopupLayer::instance->numChildren(), children);
}

TEST_F(HpBagPopupTest, ATapOnTheNoticeClosesIt) {
    auto popup = warn();
    rt::RunLoop::instance().advance(500);
    tapPart(popup->touch(), popup->skin()->getChildByName("txt"));
    EXPECT_FALSE(popup->skin()->parent());
    EXPECT_FALSE(PopupLayer::isShowing(FrameClass::of<HpBagPopup>()));
}

}  // namespace
