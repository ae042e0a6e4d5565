/*
 * Stops a movie clip at a frame, at once if it is on the stage and otherwise when it arrives
 * there. The fixture builds a four-frame clip whose second frame records each entry, so the tests
 * can see the frames passed through as well as the final one. pendingCount() shows how many clips
 * are still waiting.
 */
#include "engine/util/SkinFrameUtil.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/display/Timeline.h"
#include "runtime/loop/RunLoop.h"
#include "support/world/EngineWorld.h"

namespace {

class SkinFrameUtilTest : public EngineWorldTest {
protected:
    void SetUp() override {
        EngineWorldTest::SetUp();
        stage = std::make_shared<rt::Stage>(960, 640);
        auto timeline = std::make_shared<rt::Timeline>();
        for (int i = 0; i < 4; ++i) timeline->addFrame({});
        clip = std::make_shared<rt::MovieClip>(timeline);
        // Frame 2's script shows whether the play head passed through it.
        clip->addFrameScript(1, rt::listener([this] { entered.push_back(2); }));
    }

    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<rt::MovieClip> clip;
    // Script index 1 is frame 2, since scripts count from 0 and currentFrame() from 1.
    std::vector<int> entered;
};

TEST_F(SkinFrameUtilTest, ClipOnTheStageStopsAtOnce) {
    stage->addChild(clip);
    SkinFrameUtil::stopAtFrame(clip, 3);
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_FALSE(clip->isPlaying());
    // A null clip is accepted and ignored.
    SkinFrameUtil::stopAtFrame(nullptr, 2);
}

TEST_F(SkinFrameUtilTest, ClipOffTheStageTakesEveryFrameInOrderWhenItArrives) {
    auto parent = std::make_shared<rt::Sprite>();
    parent->addChild(clip);
    SkinFrameUtil::stopAtFrame(clip, 2);
    SkinFrameUtil::stopAtFrame(clip, 4);
    EXPECT_EQ(clip->currentFrame(), 1);
    // Both requests belong to one clip, so they share one entry.
    EXPECT_EQ(SkinFrameUtil::pendingCount(), 1u);

    stage->addChild(parent);
    EXPECT_EQ(clip->currentFrame(), 4);
    EXPECT_FALSE(clip->isPlaying());
    // Frame 2 was really entered before 4; the later request did not replace the earlier.
    EXPECT_EQ(entered, std::vector<int>{2});
    EXPECT_EQ(SkinFrameUtil::pendingCount(), 0u);

    // The registration went with the first arrival.
    stage->removeChild(parent.get());
    clip->gotoAndStop(1);
    stage->addChild(parent);
    EXPECT_EQ(clip->currentFrame(), 1);
}

TEST_F(SkinFrameUtilTest, WaitingDoesNotKeepTheClipAlive) {
    SkinFrameUtil::stopAtFrame(clip, 3);
    std::weak_ptr<rt::MovieClip> watch = clip;
    // The clip has no parent, so this drops the last strong reference.
    clip.reset();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(SkinFrameUtil::pendingCount(), 0u);
}

}  // namespace
