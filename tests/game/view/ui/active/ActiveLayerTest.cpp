// The frame host: one instance per frame class, one frame shown at a time,
// and the layer stack bringing back the frame a closed one was opened from.
#include "game/view/ui/active/ActiveLayer.h"

#include <gtest/gtest.h>

#include "../../ViewFixture.h"

namespace {

using viewtest::FrameA;
using viewtest::FrameB;
using viewtest::FrameX;

// Each test starts in the world, with 2 as the one entry on the stack; that is why the expected
// stacks all end in 2.
class ActiveLayerTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        initViews();
        enterWorld();
    }
    // The first instance made of each class. at() throws when there is none, so a frame must have
    // been opened before these are used.
    static FrameA& a() { return *FrameA::made().at(0); }
    static FrameB& b() { return *FrameB::made().at(0); }
};

TEST_F(ActiveLayerTest, ANewFrameIsMadeOnceWithTheHostAsParentAndShowsItself) {
    openFrame(FrameA::cls());
    openFrame(FrameA::cls());  // before its skin is in: no second instance
    // An assertion that stops the test, since a() below would throw on an empty list.
    ASSERT_EQ(FrameA::made().size(), 1u);
    EXPECT_EQ(a().parent.lock(), ActiveLayer::instance);
    EXPECT_EQ(a().shows, 0);
    // The frame is current and on the stack before its skin is in; only its show waits for
    // skinLoaded.
    EXPECT_EQ(ActiveLayer::childFrame, frameOf<FrameA>());
    EXPECT_EQ(ViewManager::list(), stack({frameOf<FrameA>(), 2}));
    EXPECT_EQ(UiLayer::instance->getChildAt(0), ActiveLayer::instance);
    a().skinLoaded();
    EXPECT_EQ(a().shows, 1);
}

TEST_F(ActiveLayerTest, OpeningTheCurrentFrameBringsItToTheFrontWithoutShowingIt) {
    openFrame(FrameA::cls());
    a().skinLoaded();
    ViewManager::open(ViewManager::WORLD_MAP);
    openFrame(FrameA::cls());
    // The entry moves and is not added twice: the stack goes from 6, A, 2 to A, 6, 2. The frame
    // never left the host, so no show or hide is due.
    EXPECT_EQ(ViewManager::list(), stack({frameOf<FrameA>(), 6, 2}));
    EXPECT_EQ(a().shows, 1);
    EXPECT_EQ(a().hides, 0);
}

TEST_F(ActiveLayerTest, ClosingAFrameBringsBackTheOneItWasOpenedFrom) {
    openFrame(FrameA::cls());
    a().skinLoaded();
    // A mark on the instance: reading 3 again after the return proves that the same object came
    // back with its state.
    a().page = 3;
    openFrame(FrameB::cls());
    b().skinLoaded();
    EXPECT_EQ(a().hides, 1);
    // Front first: B hides A but leaves A's entry below its own, which is what closeFrame falls
    // back on.
    EXPECT_EQ(ViewManager::list(), stack({frameOf<FrameB>(), frameOf<FrameA>(), 2}));

    closeFrame();
    EXPECT_EQ(b().hides, 1);
    EXPECT_EQ(ActiveLayer::childFrame, frameOf<FrameA>());
    EXPECT_EQ(a().shows, 2);
    EXPECT_EQ(a().page, 3);
    closeFrame();
    EXPECT_EQ(ViewManager::list(), stack({2}));
    EXPECT_FALSE(ActiveLayer::childFrame);
    // With no frame left the host itself leaves the UI root.
    EXPECT_FALSE(ActiveLayer::instance->parent());
    closeFrame();  // none current: nothing
    EXPECT_EQ(ViewManager::list(), stack({2}));

    // Reopened, the kept instance is shown again.
    openFrame(FrameB::cls());
    EXPECT_EQ(FrameB::made().size(), 1u);
    EXPECT_EQ(b().shows, 2);
}

TEST_F(ActiveLayerTest, CloseThenOpenReplacesTheFrame) {
    openFrame(FrameA::cls());
    closeFrame();
    openFrame(FrameX::cls());
    // A was closed before X opened, so no entry of A stays under X to come back to.
    EXPECT_EQ(ViewManager::list(), stack({frameOf<FrameX>(), 2}));
}

TEST_F(ActiveLayerTest, APayloadThatIsNoFrameClassIsIgnored) {
    // A boolean, a string, an empty value and a plain object. The string shows that a class is not
    // looked up by its name.
    for (const rt::Value& payload :
         {rt::Value(true), rt::Value("BagFrame"), rt::Value(), rt::Value::object()}) {
        EventManager::dispatchEvent(ActiveLayer::OPEN, payload);
    }
    EXPECT_EQ(ViewManager::list(), stack({2}));
    EXPECT_FALSE(ActiveLayer::childFrame);
}

TEST_F(ActiveLayerTest, TheBackdropCoversTheLogicalStage) {
    EXPECT_EQ(ActiveLayer::instance->width(), 960);
    EXPECT_EQ(ActiveLayer::instance->height(), 640);
    StageManager::width = 1136;
    ActiveLayer::instance->align();
    EXPECT_EQ(ActiveLayer::instance->width(), 1136);
}

}  // namespace
