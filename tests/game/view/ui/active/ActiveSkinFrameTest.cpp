// A full-screen frame's life around its skin's load: built once, when the
// skin is in; put on screen only while the layer wants it; a hide while the
// skin loads drops the load (and forgets as any hide does), and the next
// show starts it again (and is wanted once, as any show is); a build that
// misses a part of the frame drops the skin and closes the layer, as a
// missing skin does. A frame over a movie clip takes no skin of another kind.
#include "game/view/ui/active/ActiveSkinFrame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../ViewFixture.h"
#include "engine/event/EventManager.h"
#include "game/view/ui/active/ActiveLayer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"

namespace {

constexpr const char* URL = "ui/frame.skn";
constexpr const char* SKIN_CLASS = "asset.ui.FrameMc";

class CountingFrame : public ActiveSkinFrame {
public:
    explicit CountingFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent)
        : ActiveSkinFrame(parent, URL, SKIN_CLASS) {
        load();
    }
    void align() override { ++aligns; }

    int builds = 0, aligns = 0, opens = 0, closes = 0, wants = 0, forgets = 0;
    bool missesAPart = false;

private:
    void build() override {
        ++builds;
        if (missesAPart) dropSkin();
    }
    void opened(rt::DisplayObjectContainer& host) override {
        ++opens;
        host.addChild(skin_);
    }
    void closed() override {
        ++closes;
        if (skin_->parent()) skin_->parent()->removeChild(skin_.get());
    }
    void wanted() override { ++wants; }
    void forget() override { ++forgets; }
};

// A frame that plays its skin's frames.
class ClipFrame : public ActiveClipFrame {
public:
    ClipFrame(const std::shared_ptr<rt::DisplayObjectContainer>& parent, std::string_view skinClass)
        : ActiveClipFrame(parent, URL, skinClass) {
        load();
    }

    int builds = 0;

private:
    void build() override {
        ++builds;
        skin_->gotoAndStop(1);
    }
    void opened(rt::DisplayObjectContainer& host) override { host.addChild(skin_); }
    void closed() override {}
};

class ActiveSkinFrameTest : public viewtest::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        writeSkin(URL,
                  "<skins>\n<clip class=\"asset.ui.FrameMc\"><frame/></clip>\n"
                  "<sprite class=\"asset.ui.FrameSprite\"/>\n</skins>\n");
        EventManager::addEventListener(ActiveLayer::CLOSE,
                                       rt::listener([this](const rt::Value&) { ++layerCloses; }));
    }
    void settle() {
        rt::RunLoop::instance().runUntil([] { return !UiLoader::isLoading(); });
        rt::RunLoop::instance().runFrames(1);
    }
    std::shared_ptr<rt::Sprite> host = std::make_shared<rt::Sprite>();
    int layerCloses = 0;
};

TEST_F(ActiveSkinFrameTest, TheSkinOnceInIsBuiltLaidOutAndShown) {
    auto frame = std::make_shared<CountingFrame>(host);
    EXPECT_TRUE(SmallLoading::isShow());
    settle();
    EXPECT_EQ(frame->builds, 1);
    EXPECT_EQ(frame->aligns, 1);
    EXPECT_EQ(frame->opens, 1);
    ASSERT_TRUE(frame->skin());
    EXPECT_EQ(frame->skin()->parent(), host.get());
    EXPECT_FALSE(SmallLoading::isShow());

    frame->hide();
    EXPECT_EQ(frame->closes, 1);
    EXPECT_EQ(frame->forgets, 1);
    EXPECT_EQ(frame->skin()->parent(), nullptr);
    frame->show();
    settle();
    EXPECT_EQ(frame->builds, 1);
    EXPECT_EQ(frame->opens, 2);
}

TEST_F(ActiveSkinFrameTest, AHideWhileTheSkinLoadsDropsTheLoadAndTheNextShowStartsItAgain) {
    auto frame = std::make_shared<CountingFrame>(host);
    frame->hide();
    EXPECT_FALSE(SmallLoading::isShow());
    settle();
    EXPECT_EQ(frame->builds, 0);
    EXPECT_FALSE(frame->skin());
    EXPECT_EQ(frame->closes, 0);
    EXPECT_EQ(frame->forgets, 1);

    frame->show();
    settle();
    EXPECT_EQ(frame->builds, 1);
    EXPECT_EQ(frame->opens, 1);
    EXPECT_EQ(frame->wants, 1);
    EXPECT_EQ(host->numChildren(), 1);
}

TEST_F(ActiveSkinFrameTest, ABuildThatMissesAPartClosesTheLayerAndTheNextShowLoadsAgain) {
    auto frame = std::make_shared<CountingFrame>(host);
    frame->missesAPart = true;
    settle();
    EXPECT_EQ(frame->builds, 1);
    EXPECT_EQ(layerCloses, 1);
    EXPECT_FALSE(frame->skin());
    EXPECT_EQ(frame->opens, 0);
    EXPECT_EQ(host->numChildren(), 0);

    frame->missesAPart = false;
    frame->show();
    settle();
    EXPECT_EQ(frame->builds, 2);
    EXPECT_EQ(frame->opens, 1);
    EXPECT_EQ(layerCloses, 1);
}

TEST_F(ActiveSkinFrameTest, AClipFrameIsBuiltOnAClipCentredAndClosesTheLayerOnASkinOfAnotherKind) {
    auto onClip = std::make_shared<ClipFrame>(host, SKIN_CLASS);
    settle();
    EXPECT_EQ(onClip->builds, 1);
    ASSERT_TRUE(onClip->skin());
    EXPECT_EQ(onClip->skin()->parent(), host.get());
    EXPECT_EQ(onClip->skin()->x(), StageManager::width >> 1);
    EXPECT_EQ(onClip->skin()->y(), StageManager::height >> 1);
    EXPECT_EQ(layerCloses, 0);

    auto onSprite = std::make_shared<ClipFrame>(host, "asset.ui.FrameSprite");
    settle();
    EXPECT_EQ(onSprite->builds, 0);
    EXPECT_FALSE(onSprite->skin());
    EXPECT_EQ(layerCloses, 1);
}

}  // namespace
