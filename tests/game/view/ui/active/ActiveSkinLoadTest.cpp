// A frame's skin: the busy indicator while it loads, the skin handed over
// only when it is of the frame's kind, and the active layer closed when it
// is not there.
#include "game/view/ui/active/ActiveSkinLoad.h"

#include <gtest/gtest.h>

#include <string>

#include "../../ViewFixture.h"
#include "runtime/display/MovieClip.h"

namespace {

// The tests ask for a movie clip, and the one skin file holds both a clip and a plain sprite, so
// it serves the right kind as well as the wrong one.
class ActiveSkinLoadTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        writeSkin("ui/frame.skn",
                  "<skins>\n<clip class=\"asset.ui.FrameMc\"><frame/></clip>\n"
                  "<sprite class=\"asset.ui.FrameSprite\"/>\n</skins>\n");
        EventManager::addEventListener(ActiveLayer::CLOSE,
                                       rt::listener([this](const rt::Value&) { ++closes; }));
    }
    // The caller has to keep the returned object: dropping it cancels the load and the callback
    // never runs.
    std::unique_ptr<ActiveSkinLoad> start(const std::string& url, const std::string& skinClass) {
        return ActiveSkinLoad::start<rt::MovieClip>(url, skinClass, [this](auto skin) {
            got = std::move(skin);
            ++readies;
        });
    }
    void settle() {
        rt::RunLoop::instance().runUntil([] { return !UiLoader::isLoading(); });
        // One more frame after the loader is idle, so that a late callback or close still shows in
        // the counters.
        rt::RunLoop::instance().runFrames(1);
    }
    std::shared_ptr<rt::MovieClip> got;
    int readies = 0;
    int closes = 0;
};

TEST_F(ActiveSkinLoadTest, ASkinOfTheFramesKindIsHandedOverBehindTheBusyIndicator) {
    auto load = start("ui/frame.skn", "asset.ui.FrameMc");
    EXPECT_TRUE(SmallLoading::isShow());
    settle();
    EXPECT_FALSE(SmallLoading::isShow());
    EXPECT_EQ(readies, 1);
    EXPECT_TRUE(got);
    EXPECT_EQ(closes, 0);
}

TEST_F(ActiveSkinLoadTest, WithoutItsSkinTheFrameClosesTheActiveLayer) {
    struct Case {
        const char* name;
        const char* url;
        const char* skinClass;
    };
    // The three ways to fail, at the file, the class and its kind, must look the same to the
    // frame: one close, no callback, indicator gone.
    for (const Case& c : {Case{"missing movie", "ui/none.skn", "asset.ui.FrameMc"},
                          Case{"missing class", "ui/frame.skn", "asset.ui.NoSuchMc"},
                          Case{"class of another kind", "ui/frame.skn", "asset.ui.FrameSprite"}}) {
        SCOPED_TRACE(c.name);
        // The counters belong to the fixture and would otherwise add up over the rows.
        closes = readies = 0;
        auto load = start(c.url, c.skinClass);
        settle();
        EXPECT_EQ(readies, 0);
        EXPECT_EQ(closes, 1);
        EXPECT_FALSE(SmallLoading::isShow());
    }
}

TEST_F(ActiveSkinLoadTest, ALoadDroppedWhileWaitingHandsNothingOver) {
    auto load = start("ui/frame.skn", "asset.ui.FrameMc");
    // The indicator must go with the object, before any turn of the loop. The movie may still
    // finish loading afterwards, which settle allows for.
    load.reset();
    EXPECT_FALSE(SmallLoading::isShow());
    settle();
    EXPECT_EQ(readies, 0);
    EXPECT_EQ(closes, 0);
}

// A frame drops its load from inside ready, as it is done with it.
TEST_F(ActiveSkinLoadTest, AFrameMayDropItsLoadFromInsideReady) {
    // Declared apart from the start call because the callback captures it by reference and empties
    // it.
    std::unique_ptr<ActiveSkinLoad> load;
    load = ActiveSkinLoad::start<rt::MovieClip>("ui/frame.skn", "asset.ui.FrameMc", [&](auto skin) {
        // This destroys the load while its callback is still running. The callback and the skin
        // passed to it must outlive the load, since the next line uses both.
        load.reset();
        got = std::move(skin);
    });
    settle();
    EXPECT_FALSE(load);
    EXPECT_TRUE(got);
    EXPECT_EQ(closes, 0);
}

}  // namespace
