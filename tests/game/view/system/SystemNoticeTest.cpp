// The system notice bar: one notice at a time, each for 640 frames' time,
// taken from the chat model's queue in arrival order.
#include "game/view/system/SystemNotice.h"

#include <gtest/gtest.h>

#include "../ui/tips/TipsFixture.h"
#include "game/data/player/ChatData.h"
#include "game/view/ui/UiLayer.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace {

class SystemNoticeTest : public tipstest::TipsFixture {
protected:
    void SetUp() override {
        TipsFixture::SetUp();
        ChatData::systemNoticList.clear();
        StageManager::width = 1200;
        StageManager::height = 700;
    }
    void TearDown() override {
        SystemNotice::reset();
        ChatData::systemNoticList.clear();
        TipsFixture::TearDown();
    }
    // What the chat model does with a pushed notice.
    static void push(const std::string& text) {
        ChatData::systemNoticList.push_back(text);
        SystemNotice::showNotice(text);
    }
    static std::string onScreen() {
        const auto& bar = SystemNotice::instance();
        if (!bar || !bar->skin()->parent()) return "";
        return bar->txt()->text();
    }
    static void advance(double ms) { rt::RunLoop::instance().advance(ms); }
};

TEST_F(SystemNoticeTest, NoticesPushedTogetherPlayInTurnEachForTheFullScrollTime) {
    push("一");
    advance(300);
    push("二");  // does not interrupt the first
    advance(300);
    push("三");
    const int scroll = SystemNotice::instance()->scrollTime;
    ASSERT_EQ(scroll, 21333);
    struct Step {
        int at;  // since the first push
        const char* shown;
        size_t queued;
    } steps[] = {
        {scroll - 100, "一", 3},     {scroll + 100, "二", 2},     {2 * scroll - 100, "二", 2},
        {2 * scroll + 100, "三", 1}, {3 * scroll - 100, "三", 1}, {3 * scroll + 100, "", 0},
    };
    int now = 600;
    for (const Step& s : steps) {
        advance(s.at - now);
        now = s.at;
        EXPECT_EQ(onScreen(), s.shown) << s.at;
        EXPECT_EQ(ChatData::systemNoticList.size(), s.queued) << s.at;
    }
    EXPECT_TRUE(SystemNotice::instance()->isEnd);
}

// The bar lies over the UI root with its windows and under what the top root
// lays over the whole UI (here a cover standing for the loading screen or
// the story's layer), wherever that cover came from, and leaves the screen
// to the story's chat and cartoon.
TEST_F(SystemNoticeTest, TheBarLiesOverTheUiAndUnderTheCoversOfTheTopRoot) {
    const auto& top = ViewManager::ALL_LAYER;
    top->addChildAt(UiLayer::create(), 0);
    auto cover = std::make_shared<rt::Sprite>();
    top->addChild(cover);
    push("一");
    const auto& skin = SystemNotice::instance()->skin();
    EXPECT_EQ(top->getChildIndex(skin.get()), top->getChildIndex(UiLayer::instance.get()) + 1);
    EXPECT_LT(top->getChildIndex(skin.get()), top->getChildIndex(cover.get()));
    // The next notice takes the same place, whatever came on top meanwhile.
    advance(SystemNotice::instance()->scrollTime + 100);
    auto later = std::make_shared<rt::Sprite>();
    top->addChild(later);
    push("二");
    EXPECT_EQ(onScreen(), "二");
    EXPECT_EQ(top->getChildIndex(skin.get()), top->getChildIndex(UiLayer::instance.get()) + 1);
    EXPECT_LT(top->getChildIndex(skin.get()), top->getChildIndex(later.get()));

    // The story's chat and cartoon leave no UI on the screen, nor the bar.
    for (int layer : {ViewManager::CHAT, ViewManager::ONLY_TOP_3D}) {
        EventManager::dispatchEvent(ViewManager::SHOW_LAYER, layer);
        EXPECT_FALSE(skin->visible()) << layer;
        EventManager::dispatchEvent(ViewManager::SHOW_LAYER, ViewManager::FIXED_LAYER);
        EXPECT_TRUE(skin->visible()) << layer;
    }
}

// On a 1200 x 700 stage the strip runs from the head frame's right to the
// small map's left, 74 px below the top of the centred 640-high screen.
TEST_F(SystemNoticeTest, TheBarFillsTheGapBetweenHeadAndMapAndTheTextCrossesItClipped) {
    push("<FONT COLOR=\"#FF0000\">维护通知</FONT>");
    const auto& bar = *SystemNotice::instance();
    EXPECT_EQ(bar.skin()->parent(), ViewManager::ALL_LAYER.get());
    EXPECT_EQ(ViewManager::ALL_LAYER->getChildAt(ViewManager::ALL_LAYER->numChildren() - 1), bar.skin());
    EXPECT_FALSE(bar.skin()->mouseEnabled());
    const double band = 1200 - SystemNotice::LEFT - SystemNotice::RIGHT;
    EXPECT_EQ(bar.bandWidth(), band);
    EXPECT_EQ(bar.skin()->x(), SystemNotice::LEFT);
    EXPECT_EQ(bar.skin()->y(), SystemNotice::TOP + 30);
    EXPECT_EQ(bar.skin()->scaleX(), 1) << "the glyphs keep their width";
    ASSERT_TRUE(bar.skin()->scrollRect());
    EXPECT_EQ(bar.skin()->scrollRect()->width, band);
    EXPECT_EQ(bar.skin()->scrollRect()->height, 40);
    EXPECT_NEAR(bar.txt()->width(), bar.txt()->textWidth() + 10, 1e-9);
    EXPECT_EQ(bar.txtMc()->x(), band) << "enters at the strip's right edge";
    const double end = -bar.txtMc()->width() - 20;
    advance(bar.scrollTime / 2.0);
    frame();
    EXPECT_NEAR(bar.txtMc()->x(), (band + end) / 2, 15);
    advance(bar.scrollTime);
    frame();
    EXPECT_EQ(bar.skin()->parent(), nullptr);

    // Made once: a later stage size leaves the bar as it was.
    StageManager::width = 1600;
    push("再次");
    EXPECT_EQ(bar.bandWidth(), band);
    EXPECT_EQ(bar.txtMc()->x(), band);
}

TEST_F(SystemNoticeTest, AQueueEmptiedWhileANoticeScrollsLetsItFinishAndLeave) {
    push("一");
    push("二");
    ChatData::systemNoticList.clear();  // a new login
    advance(SystemNotice::instance()->scrollTime + 100);
    frame();
    EXPECT_EQ(onScreen(), "");
    EXPECT_TRUE(ChatData::systemNoticList.empty());
    push("三");
    EXPECT_EQ(onScreen(), "三");
}

}  // namespace
