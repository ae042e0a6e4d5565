/*
 * Checks a bar that shows its value by scaling a GPU sprite horizontally. With no barLength the
 * clamped value is the scale itself; with one, the scale is barLength / picture width x value, so
 * it has to wait until the sprite has a picture. A tween time spreads a change over frames.
 */
#include "engine/ui/progressBar/ProgressBarStretch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/event/EventManager.h"
#include "engine/gpu/Sprite3D.h"
#include "engine/gpu/texture/TextureData.h"
#include "engine/gpu/texture/TextureManager.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "runtime/display/Event.h"
#include "runtime/display/Shape.h"
#include "runtime/loop/RunLoop.h"
#include "support/world/EngineWorld.h"

namespace {

// GPU bars on sprites whose pictures are drawn from 2D shapes (a power of
// two wide), with no GPU context: the frames exist, no texture is made.
class ProgressBarStretchTest : public EngineWorldTest {
protected:
    void SetUp() override {
        EngineWorldTest::SetUp();
        rt::RunLoop::instance().addFrameHandler(
            rt::listener([] { EventManager::dispatchEvent(rt::Event::ENTER_FRAME); }));
        // At 128 px the texture is as wide as the drawing, so the expected scales are exact
        // fractions.
        picture.graphics().beginFill(0xCC2222);
        picture.graphics().drawRect(0, 0, 128, 8);
    }

    rt::Shape picture;
    std::shared_ptr<Sprite3D> sprite = std::make_shared<Sprite3D>();
    std::shared_ptr<ProgressBarStretch> bar = std::make_shared<ProgressBarStretch>();
};

TEST_F(ProgressBarStretchTest, WithoutALengthTheValueIsTheScale) {
    bar->setup(sprite);
    struct Case {
        double v, scale;
    } cases[] = {{0.4, 0.4}, {1.5, 1}, {-2, 0}, {std::numeric_limits<double>::quiet_NaN(), 0}};
    // Not-a-number counts as 0, so it never reaches the sprite's scale.
    for (const Case& c : cases) {
        bar->setProgress(c.v);
        EXPECT_DOUBLE_EQ(sprite->scaleX, c.scale) << c.v;
        EXPECT_DOUBLE_EQ(bar->value(), c.scale) << c.v;
    }
}

TEST_F(ProgressBarStretchTest, ALengthIsKeptWhateverThePictureWidthAndWaitsForThePicture) {
    bar->barLength = 64;
    bar->setup(sprite);
    bar->setProgress(0.5);
    EXPECT_DOUBLE_EQ(sprite->scaleX, 1) << "no picture yet";
    sprite->setup2d(picture);  // "setup_end"
    ASSERT_EQ(sprite->getTextureData()->frames().front()->width, 128);
    // The value set earlier was remembered and is applied now: 64 / 128 x 0.5 = 0.25.
    EXPECT_DOUBLE_EQ(sprite->scaleX, 64.0 / 128 * 0.5);
    bar->setProgress(1);
    EXPECT_DOUBLE_EQ(sprite->scaleX, 0.5);
}

TEST_F(ProgressBarStretchTest, TweenedChangesRunOverTheTweenTime) {
    bar->tweenTime = 500;
    bar->setup(sprite);
    bar->setProgress(0);
    // Nothing moves until the first frame.
    EXPECT_DOUBLE_EQ(sprite->scaleX, 1);
    rt::RunLoop::instance().advance(250);
    EXPECT_NEAR(sprite->scaleX, 0.5, 0.05);
    rt::RunLoop::instance().advance(300);
    EXPECT_DOUBLE_EQ(sprite->scaleX, 0);
    // The tween's target is the bar, not the sprite, so the bar is the key to look up or cancel.
    EXPECT_FALSE(QvTween::has(bar.get()));
}

TEST_F(ProgressBarStretchTest, ANewSpriteReplacesTheOldOnesSetupEnd) {
    bar->barLength = 32;
    bar->setup(sprite);
    auto other = std::make_shared<Sprite3D>();
    // The second setup() must drop the first sprite's listener; otherwise its late picture would
    // scale a sprite the bar has left.
    bar->setup(other);
    bar->setValue(1);
    sprite->setup2d(picture);
    EXPECT_DOUBLE_EQ(sprite->scaleX, 1) << "no longer followed";
    other->setup2d(picture);
    // 32 / 128 x 1.
    EXPECT_DOUBLE_EQ(other->scaleX, 0.25);
}

}  // namespace
