// The icon cache: one read and one answer per url, strict order, the white
// placeholder for what cannot be shown, and the level-4 release.
#include "game/view/ui/base/IconLoad.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IconTestSupport.h"
#include "runtime/display/BitmapData.h"

namespace {

using IconLoadTest = icon_test::IconFixture;
using icon_test::Files;
using icon_test::png;

// Records every answer for a url.
struct Answers {
    // Members are initialised before the constructor's body runs, so the listener declared further
    // down is ready when it is registered.
    explicit Answers(const std::string& url) : event(IconLoad::eventOf(url)) {
        EventManager::addEventListener(event, listener);
    }
    // The listener holds this object's address, so it must be taken off before the object goes.
    // Removal needs the same callback that was added, which is why it is kept as a member.
    ~Answers() { EventManager::removeEventListener(event, listener); }
    std::string event;
    std::vector<std::shared_ptr<rt::BitmapData>> got;
    rt::Callback listener =
        rt::listener([this](const rt::Value& v) { got.push_back(v.native<rt::BitmapData>()); });
};

TEST_F(IconLoadTest, PathsFollowTheAssetFolderAndTheIconType) {
    EXPECT_EQ(IconLoad::getUrl(1203), "asset/icon/1203.png");
    EXPECT_EQ(IconLoad::getPartnerUrl(7), "asset/roleImage/fightSwf/7.png");
}

TEST_F(IconLoadTest, OneReadServesEveryWaiterAndACachedUrlAnswersDuringTheCall) {
    const std::string url = IconLoad::getUrl(5);
    put(url, png(80, 80, 0x336699));
    // The listener must be in place before the load is asked for: an answer is an event, and one
    // sent earlier would be missed.
    Answers first(url);
    IconLoad::loadData(url);
    IconLoad::loadData(url);
    // A url not yet cached is not answered inside the call; settle() lets the read and its answer
    // happen.
    EXPECT_TRUE(first.got.empty());
    settle();
    ASSERT_EQ(first.got.size(), 1u);
    ASSERT_TRUE(first.got[0]);
    EXPECT_EQ(first.got[0]->width(), 80);
    EXPECT_EQ(first.got[0]->getPixel(10, 10), 0x336699u);
    EXPECT_EQ(Files::reads(), std::vector<std::string>{url});

    Answers late(url);
    IconLoad::loadData(url);
    // No settle() is needed here. The pointers are compared, so the late caller gets the very same
    // bitmap and not a second decoding of it.
    ASSERT_EQ(late.got.size(), 1u);
    EXPECT_EQ(late.got[0], first.got[0]);
    EXPECT_EQ(Files::reads().size(), 1u);
}

TEST_F(IconLoadTest, UrlsLoadOneAtATimeInTheOrderFirstAskedFor) {
    std::vector<std::string> answered;
    // The ids run 3, 1, 2, so the order of asking cannot be mistaken for numeric order. Asking
    // again for the first url in between must neither move it nor add a read.
    const std::vector<std::string> urls = {IconLoad::getUrl(3), IconLoad::getUrl(1), IconLoad::getUrl(2)};
    for (const auto& url : urls) {
        put(url, png(4, 4, 0xFFFFFF));
        EventManager::addEventListener(
            IconLoad::eventOf(url),
            rt::listener([&answered, url](const rt::Value&) { answered.push_back(url); }));
    }
    IconLoad::loadData(urls[0]);
    IconLoad::loadData(urls[1]);
    IconLoad::loadData(urls[0]);
    IconLoad::loadData(urls[2]);
    EXPECT_TRUE(IconLoad::isRuning);
    EXPECT_EQ(IconLoad::url, urls[0]);
    // Three urls are known by now but only the first has been read; the others wait for it.
    EXPECT_EQ(Files::reads().size(), 1u);
    settle();
    EXPECT_EQ(answered, urls);
    EXPECT_EQ(Files::reads(), urls);
}

TEST_F(IconLoadTest, WhatCannotBeShownBecomesACachedWhitePixelThatIsNotRetried) {
    const std::string missing = IconLoad::getUrl(404);
    const std::string garbage = IconLoad::getUrl(500);
    const std::string after = IconLoad::getUrl(6);
    // The first url has no file at all, while this one has bytes that are not a PNG. Both must end
    // in the same placeholder.
    put(garbage, {'n', 'o', 't', ' ', 'p', 'n', 'g'});
    put(after, png(2, 2, 0x00FF00));
    Answers a(missing), b(garbage), c(after);
    IconLoad::loadData(missing);
    IconLoad::loadData(garbage);
    IconLoad::loadData(after);
    settle();
    for (Answers* answers : {&a, &b}) {
        ASSERT_EQ(answers->got.size(), 1u) << answers->event;
        const auto& white = answers->got[0];
        EXPECT_EQ(white->width(), 1);
        EXPECT_EQ(white->height(), 1);
        // Alpha is included, so the pixel is opaque white and not merely white in its colour part.
        EXPECT_EQ(white->getPixel32(0, 0), 0xFFFFFFFFu);
    }
    // The queue went on after the failures.
    ASSERT_EQ(c.got.size(), 1u);
    EXPECT_EQ(c.got[0]->getPixel(0, 0), 0x00FF00u);
    IconLoad::loadData(missing);
    // The second answer comes during the call and is the same bitmap. The read count stays at 3,
    // one for each url, so the failed one was not tried again.
    EXPECT_EQ(a.got.size(), 2u);
    EXPECT_EQ(a.got[1], a.got[0]);
    EXPECT_EQ(Files::reads().size(), 3u);
}

TEST_F(IconLoadTest, TheLevelFourReleaseForgetsTheCacheSoTheNextAskReadsAgain) {
    const std::string url = IconLoad::getUrl(9);
    put(url, png(8, 8, 0x123456));
    IconLoad::loadData(url);
    settle();
    ASSERT_EQ(IconLoad::iconList.count(url), 1u);
    // Level 3 leaves the icons alone; only the next call, at level 4, empties both lists.
    GcManager::gc(3);
    EXPECT_EQ(IconLoad::iconList.count(url), 1u);
    GcManager::gc(4);
    EXPECT_TRUE(IconLoad::iconList.empty());
    EXPECT_TRUE(IconLoad::loadingList.empty());
    IconLoad::loadData(url);
    settle();
    EXPECT_EQ(Files::reads().size(), 2u);
}

TEST_F(IconLoadTest, AReleaseWhileLoadingStillAnswersAndQueuesNothingTwice) {
    const std::string first = IconLoad::getUrl(1), second = IconLoad::getUrl(2);
    put(first, png(2, 2, 0xFF0000));
    put(second, png(2, 2, 0x0000FF));
    Answers a(first), b(second);
    IconLoad::loadData(first);
    IconLoad::loadData(second);
    // At this point the first url is being read and the second is queued. The release must not
    // lose either answer, and asking again afterwards must not start a second read: two urls, two
    // reads, one answer each.
    IconLoad::gc();
    IconLoad::loadData(first);
    IconLoad::loadData(second);
    settle();
    EXPECT_EQ(a.got.size(), 1u);
    EXPECT_EQ(b.got.size(), 1u);
    EXPECT_EQ(Files::reads().size(), 2u);
}

}  // namespace
