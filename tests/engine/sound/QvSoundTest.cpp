/*
 * Exercises single QvSound objects: the fade, the volume a start takes, and loading from skin
 * libraries or from bytes that do not decode. Sounds come from the fixture's helpers or from
 * SoundManager::play, and advance and frames move time on. The tests then read back the volume,
 * the number of running playbacks and the background stack. Fade callbacks are collected as text
 * in heard.
 */
#include "engine/sound/QvSound.h"

#include <gtest/gtest.h>

#include "SoundTestSupport.h"

namespace {

using sound_test::SoundFixture;

class QvSoundTest : public SoundFixture {
protected:
    // Makes a callback that notes its value as text; the end of a fade passes none, which reads
    // "null".
    rt::Callback record() {
        return rt::listener([this](const rt::Value& v) { heard.push_back(v.toString()); });
    }
    // Writes a library under assets/ui, which the tests request as "ui/" plus the name.
    void library(const std::string& name, const std::string& body) {
        std::string text = "<skins>" + body + "</skins>";
        ASSERT_TRUE(
            rt::fs::writeAtomic(dir / "install" / "assets" / "ui" / name,
                                std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size())));
    }

    std::vector<std::string> heard;
};

TEST_F(QvSoundTest, FadeOutStopsTheSoundButLeavesItOnItsStack) {
    preload();
    auto map = music("sound/map.mp3");
    map->fadeOut(record());
    EXPECT_TRUE(map->fadeOuting());
    // The fade takes 1000 ms, so halfway both the sound and its output channel stand at 0.5.
    advance(500);
    EXPECT_NEAR(map->vol(), 0.5, 1e-9);
    EXPECT_NEAR(map->soundChannelDict().front()->volume(), 0.5, 1e-9);
    advance(500);
    EXPECT_EQ(map->vol(), 0);
    // The volume is already 0 at 1000 ms, but the callback comes with the next frame.
    EXPECT_TRUE(heard.empty());
    frames(1);
    EXPECT_EQ(heard, std::vector<std::string>{"null"});
    EXPECT_FALSE(map->fadeOuting());
    EXPECT_EQ(map->playeringNum(), 0);
    EXPECT_EQ(bg(), SoundManager::Stack{map});
}

TEST_F(QvSoundTest, StartingStoppingOrEndingCancelsAFade) {
    preload();
    struct Case {
        const char* name;
        std::function<void(const std::shared_ptr<QvSound>&)> interrupt;
    };
    const Case cases[] = {
        {"start", [this](const auto&) { effect("sound/strengthen.mp3"); }},
        {"stop", [](const auto& sound) { SoundManager::stop(sound); }},
        {"end", [this](const auto&) { advance(length); }},
    };
    for (const Case& c : cases) {
        heard.clear();
        auto hit = effect("sound/strengthen.mp3");
        // A file starts at most once per frame. Without this step the "start" case would be
        // ignored and the fade would go on.
        frames(1);
        hit->fadeOut(record());
        advance(100);
        c.interrupt(hit);
        EXPECT_FALSE(hit->fadeOuting()) << c.name;
        EXPECT_FALSE(QvTween::has(hit.get())) << c.name;
        // Together with the first 100 ms this outlasts the 1000 ms fade, so a callback that
        // survived the interruption would be heard.
        advance(1200);
        EXPECT_TRUE(heard.empty()) << c.name;
        SoundManager::stop(hit);
        frames(1);
    }
}

TEST_F(QvSoundTest, AStartTakesTheChannelVolumeAgainAfterAFade) {
    preload();
    auto hit = SoundManager::play("sound/strengthen.mp3", 3, SoundManager::OTHER_CHANNEL, false, true);
    hit->fadeOut();
    advance(1100);
    EXPECT_EQ(hit->playeringNum(), 0);
    EXPECT_EQ(hit->vol(), 0);
    SoundManager::setChannelVol(SoundManager::OTHER_CHANNEL, 0.8);
    // This start takes the channel's 0.8 and not the 0 that the fade left behind.
    effect("sound/strengthen.mp3");
    EXPECT_DOUBLE_EQ(hit->vol(), 0.8);
    hit->setVol(0.3);
    // setVol also reaches the playback that is already running.
    EXPECT_DOUBLE_EQ(hit->soundChannelDict().front()->volume(), 0.3);
}

TEST_F(QvSoundTest, SoundsPackedInSkinLibraries) {
    put("assets/ui/click.mp3");
    library("click.skn", R"(<sound class="asset.sound.click" file="click.mp3"/>)");
    // The class looked up for this library is asset.sound.empty, so the sound it does define is
    // not found.
    library("empty.skn", R"(<sound class="asset.sound.other" file="click.mp3"/>)");
    library("broken.skn", R"(<sound class="asset.sound.broken" file="nowhere.mp3"/>)");

    auto click = effect("ui/click.skn");
    auto empty = effect("ui/empty.skn");
    auto broken = effect("ui/broken.skn");
    auto absent = effect("ui/absent.skn");
    EXPECT_FALSE(click->isLoadOver());
    arrive();
    EXPECT_TRUE(click->isLoadOver());
    // The play request made before the file arrived starts the sound; no second call is needed.
    EXPECT_EQ(click->playeringNum(), 1);
    // A library without "asset.sound." + the file name, one whose sound file
    // is missing, and one that cannot be read leave their sounds silent.
    for (const auto& silent : {empty, broken, absent}) {
        EXPECT_FALSE(silent->isLoadOver()) << silent->url();
        EXPECT_EQ(silent->playeringNum(), 0) << silent->url();
    }
}

TEST_F(QvSoundTest, BytesThatDoNotDecodeLeaveTheSoundSilent) {
    std::string junk(400, 'x');
    ASSERT_TRUE(rt::fs::writeAtomic(dir / "install" / "assets" / "sound" / "junk.mp3",
                                    std::span(reinterpret_cast<const uint8_t*>(junk.data()), junk.size())));
    auto sound = effect("sound/junk.mp3");
    // Waits until the file is no longer loading, so the checks below show a failed decode and not
    // a read still pending.
    rt::RunLoop::instance().runUntil([] { return !LoadManager::isLoading("assets/sound/junk.mp3"); });
    EXPECT_FALSE(sound->isLoadOver());
    EXPECT_EQ(sound->playeringNum(), 0);
}

}  // namespace
