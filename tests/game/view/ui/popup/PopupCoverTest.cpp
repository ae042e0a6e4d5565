// The cover of a centred popup: a show asked for before the skin came waits
// for it, a hide before the skin came cancels that wait, and a shown popup
// sits on its layer above its backdrop, centred, and leaves with it.
#include "game/view/ui/popup/PopupCover.h"

#include <gtest/gtest.h>

#include <memory>

#include "../../ViewFixture.h"
#include "engine/system/StageManager.h"
#include "engine/touch/Touch.h"
#include "runtime/display/Sprite.h"

namespace {

class PopupCoverTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        stage = std::make_shared<rt::Stage>(960, 640);
        StageManager::stage = stage;
        Touch::init(stage);
        layer = std::make_shared<rt::Sprite>();
        stage->addChild(layer);
        skin = std::make_shared<rt::Sprite>();
        touch = std::make_shared<Touch>(skin);
    }
    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<rt::Sprite> layer;
    std::shared_ptr<rt::Sprite> skin;
    std::shared_ptr<Touch> touch;
};

TEST_F(PopupCoverTest, ShowsOnItsLayerAboveTheBackdropOnceTheSkinIsAttached) {
    PopupCover cover(layer, 0.4);
    EXPECT_FALSE(cover.show());
    EXPECT_TRUE(cover.showing());
    EXPECT_EQ(layer->numChildren(), 0);

    cover.attach(skin, touch);
    EXPECT_EQ(skin->x(), StageManager::width >> 1);
    EXPECT_EQ(skin->y(), StageManager::height >> 1);
    ASSERT_TRUE(cover.showing());
    ASSERT_TRUE(cover.show());
    ASSERT_EQ(layer->numChildren(), 2);
    EXPECT_EQ(layer->getChildAt(1).get(), skin.get());

    cover.hide();
    EXPECT_FALSE(cover.showing());
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(skin->parent(), nullptr);
}

TEST_F(PopupCoverTest, AHideBeforeTheSkinCameKeepsThePopupOffItsLayer) {
    PopupCover cover(layer);
    cover.hide();
    cover.attach(skin, touch);
    EXPECT_FALSE(cover.showing());
    EXPECT_EQ(layer->numChildren(), 0);
}

TEST_F(PopupCoverTest, ALayerThatIsGoneShowsNothing) {
    auto gone = std::make_shared<rt::Sprite>();
    PopupCover cover(gone);
    gone.reset();
    cover.attach(skin, touch);
    EXPECT_FALSE(cover.show());
}

}  // namespace
