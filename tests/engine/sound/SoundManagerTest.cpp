/*
 * Checks the pool, the background stack, the channel volumes and the pause on deactivation that
 * SoundManager keeps as static state. play returns the pooled QvSound for a file; a BG_CHANNEL
 * track goes to the front of its stack and silences the one beneath, and stop takes it out and
 * lets the next one start again. Files must have arrived before anything sounds, which preload
 * does up front and arrive does after the requests. playeringNum counts the playbacks of one
 * sound, while rt::AudioDevice::activeChannels counts those of the whole device.
 */
#include "engine/sound/SoundManager.h"

#include <gtest/gtest.h>

#include "SoundTestSupport.h"

namespace {

using sound_test::SoundFixture;
using SoundManagerTest = SoundFixture;

TEST_F(SoundManagerTest, BackgroundTracksStackAndTheOneBeneathResumesFromItsBeginning) {
    preload();
    auto map = music("sound/map.mp3");
    ASSERT_EQ(map->playeringNum(), 1);
    // Moves map away from its beginning, so that a later position near 0 proves a restart and not
    // a continuation.
    advance(200);
    auto fight = music("sound/fight.mp3");
    EXPECT_EQ(map->playeringNum(), 0);
    EXPECT_EQ(fight->playeringNum(), 1);
    // The front of the stack is the track on top.
    EXPECT_EQ(bg(), (SoundManager::Stack{fight, map}));

    advance(300);
    SoundManager::stop(fight);
    EXPECT_EQ(fight->playeringNum(), 0);
    ASSERT_EQ(map->playeringNum(), 1);
    EXPECT_NEAR(position(map), 0, 1);
    EXPECT_EQ(bg(), SoundManager::Stack{map});
    EXPECT_EQ(rt::AudioDevice::activeChannels(), 1);
}

TEST_F(SoundManagerTest, StoppingACoveredTrackOnlyTakesItOut) {
    preload();
    auto map = music("sound/map.mp3");
    auto fight = music("sound/fight.mp3");
    SoundManager::stop(map);
    EXPECT_EQ(bg(), SoundManager::Stack{fight});
    EXPECT_EQ(fight->playeringNum(), 1);
    EXPECT_EQ(map->playeringNum(), 0);
    // Not in the stack any more: nothing to stop, nothing resumes.
    SoundManager::stop(map);
    // A null sound is accepted and changes nothing.
    SoundManager::stop(nullptr);
    EXPECT_EQ(fight->playeringNum(), 1);
}

TEST_F(SoundManagerTest, PlayingTheTopAgainNeitherRestartsNorMovesIt) {
    preload();
    auto map = music("sound/map.mp3");
    advance(200);
    EXPECT_EQ(music("sound/map.mp3"), map);
    // The position is still about 200 ms, so the repeated request returned the same sound and left
    // it running.
    EXPECT_NEAR(position(map), 200, 1);
    EXPECT_EQ(map->playeringNum(), 1);

    // A track that comes back on top leaves its old place in the stack.
    auto fight = music("sound/fight.mp3");
    // map is about to start again, and a file may start at most once per frame.
    frames(1);
    EXPECT_EQ(music("sound/map.mp3"), map);
    // Two entries, not three: the old place of map was removed when it came back to the front.
    EXPECT_EQ(bg(), (SoundManager::Stack{map, fight}));
    EXPECT_EQ(map->playeringNum(), 1);
    EXPECT_EQ(fight->playeringNum(), 0);
}

TEST_F(SoundManagerTest, ATrackThatEndsByItselfLeavesItsStack) {
    preload();
    auto map = music("sound/map.mp3");
    auto fight = SoundManager::play("sound/fight.mp3", 2, SoundManager::BG_CHANNEL, false, true);
    // fight plays twice, so this is 1 ms past its end; map has then just restarted, hence the
    // tolerance of 2 ms.
    advance(length * 2 + 1);
    EXPECT_EQ(bg(), SoundManager::Stack{map});
    EXPECT_EQ(map->playeringNum(), 1);
    EXPECT_NEAR(position(map), 0, 2);
}

TEST_F(SoundManagerTest, EndlessLoopsAreTheLargestCount) {
    preload();
    auto map = music("sound/map.mp3");
    // This is the largest signed 32-bit number; ten lengths later the track still plays.
    EXPECT_EQ(map->loops(), 2147483647);
    advance(length * 10);
    EXPECT_EQ(map->playeringNum(), 1);
}

TEST_F(SoundManagerTest, AFileStartsAtMostOncePerFrame) {
    preload();
    auto first = effect("sound/strengthen.mp3");
    // The second request in the same frame returns the same sound without adding a playback.
    EXPECT_EQ(effect("sound/strengthen.mp3"), first);
    EXPECT_EQ(first->playeringNum(), 1);
    frames(1);
    effect("sound/strengthen.mp3");
    EXPECT_EQ(first->playeringNum(), 2);
    EXPECT_EQ(rt::AudioDevice::activeChannels(), 2);
    // Effects end on their own and overlap freely.
    advance(length + 50);
    EXPECT_EQ(first->playeringNum(), 0);
    // Effects are not put on the background stack, even while they play.
    EXPECT_TRUE(bg().empty());
}

TEST_F(SoundManagerTest, ASoundPlaysOnArrivalOnlyWhenAskedToWait) {
    struct Case {
        const char* name;
        std::vector<bool> requests;  // isLoadOverPlay of each play before the file arrives
        int playing;
    };
    // The last request before the arrival decides: true then false stays silent, false then true
    // plays.
    const Case cases[] = {
        {"waits", {true}, 1},
        {"does not wait", {false}, 0},
        {"a later request withdraws", {true, false}, 0},
        {"a later request renews", {false, true}, 1},
    };
    for (const Case& c : cases) {
        // Starts each case with a fresh pool. Otherwise the file would be loaded from the second
        // case on and nothing would be left to wait for.
        SoundManager::init(URL);
        std::shared_ptr<QvSound> sound;
        for (bool wait : c.requests) {
            sound = SoundManager::play("sound/late.mp3", 1, SoundManager::OTHER_CHANNEL, true, wait);
        }
        EXPECT_FALSE(sound->isLoadOver()) << c.name;
        arrive();
        EXPECT_TRUE(sound->isLoadOver()) << c.name;
        EXPECT_EQ(sound->playeringNum(), c.playing) << c.name;
        SoundManager::stop(sound);
    }
}

TEST_F(SoundManagerTest, ALateTrackOnTopStartsOnArrivalButNotWhenCovered) {
    // There is no preload here, so both tracks are stacked before their files arrive.
    auto map = music("sound/map.mp3");
    auto fight = music("sound/fight.mp3");
    arrive();
    EXPECT_EQ(fight->playeringNum(), 1);
    EXPECT_EQ(map->playeringNum(), 0);
    EXPECT_EQ(rt::AudioDevice::activeChannels(), 1);
    SoundManager::stop(fight);
    // map had arrived while covered, so it can start as soon as fight is taken away.
    EXPECT_EQ(map->playeringNum(), 1);
}

TEST_F(SoundManagerTest, FilesThatNeverBecomeReady) {
    auto missing = effect("sound/missing.mp3");
    auto other = effect("sound/map.wav");
    arrive();
    EXPECT_FALSE(missing->isLoadOver());
    EXPECT_FALSE(other->isLoadOver());
    EXPECT_FALSE(LoadManager::isLoading(std::string(URL) + "sound/map.wav"));
    // The pool keeps them, and a missing file is not asked for again.
    EXPECT_EQ(effect("sound/missing.mp3"), missing);
    EXPECT_FALSE(LoadManager::isLoading(std::string(URL) + "sound/missing.mp3"));
    EXPECT_EQ(rt::AudioDevice::activeChannels(), 0);
}

TEST_F(SoundManagerTest, IsDelDropsTheSoundFromThePoolWhenStopped) {
    // The last argument is isDel, which makes stop remove the sound from the pool.
    auto create = SoundManager::play("sound/create.mp3", 0, SoundManager::BG_CHANNEL, false, true, true);
    arrive();
    ASSERT_EQ(create->playeringNum(), 1);
    EXPECT_TRUE(SoundManager::inPool("sound/create.mp3"));
    SoundManager::stop(create);
    EXPECT_FALSE(SoundManager::inPool("sound/create.mp3"));
    EXPECT_EQ(create->playeringNum(), 0);

    auto again = SoundManager::play("sound/create.mp3", 0, SoundManager::BG_CHANNEL, false, true, true);
    // create still holds the old sound, so its address cannot be reused and a different pointer
    // proves a new object.
    EXPECT_NE(again, create);
    EXPECT_FALSE(again->isLoadOver());  // fetched again
    arrive();
    EXPECT_EQ(again->playeringNum(), 1);
}

TEST_F(SoundManagerTest, BadArgumentsAreRefusedWithoutChangingAnything) {
    std::vector<std::string> logged;
    rt::setLogSink([&](std::string_view, std::string_view message) { logged.emplace_back(message); });
    // The refused calls pass 0 loops on channel 0, then channel 3 and channel -2. Each returns
    // null and logs the same message, and neither pool nor stack gains an entry.
    EXPECT_EQ(SoundManager::play("sound/create.mp3", 0, 0, false, false, true), nullptr);
    EXPECT_EQ(SoundManager::play("sound/create.mp3", 1, 3, false, true), nullptr);
    EXPECT_EQ(SoundManager::play("sound/create.mp3", 1, -2, false, true), nullptr);
    // The sink refers to the local vector, so it is removed before that goes out of scope.
    rt::setLogSink({});
    EXPECT_EQ(logged, std::vector<std::string>(3, std::string(SoundManager::PLAY_ERROR)));
    EXPECT_EQ(SoundManager::poolSize(), 0u);
    EXPECT_TRUE(bg().empty());
}

TEST_F(SoundManagerTest, AChannelTrackWithoutAFreeOutputSitsSilentOnTop) {
    preload();
    auto filler = rt::Sound::decode(tone).value();
    std::vector<std::shared_ptr<rt::SoundChannel>> outputs;
    // Takes up every output of the device, so that map finds none free.
    for (int i = 0; i < rt::AudioDevice::MAX_CHANNELS; ++i) outputs.push_back(filler->play(0, 100));
    auto map = music("sound/map.mp3");
    EXPECT_EQ(map->playeringNum(), 0);
    // The track takes its place on the stack even though it could not start.
    EXPECT_EQ(bg(), SoundManager::Stack{map});
    for (const auto& output : outputs) output->stop();
    frames(1);
    EXPECT_EQ(music("sound/map.mp3"), map);
    EXPECT_EQ(map->playeringNum(), 0);  // already on top: no restart

    // The stop of a track pushed above it does restart it.
    auto fight = music("sound/fight.mp3");
    // Taking fight away uncovers map, which starts now that outputs are free.
    SoundManager::stop(fight);
    EXPECT_EQ(map->playeringNum(), 1);
}

TEST_F(SoundManagerTest, ChannelVolumes) {
    preload();
    auto map = music("sound/map.mp3");
    auto hit = effect("sound/strengthen.mp3");
    // A change on BG_CHANNEL reaches the running track at once, while one on OTHER_CHANNEL applies
    // to later starts.
    SoundManager::setChannelVol(SoundManager::BG_CHANNEL, 0);
    EXPECT_DOUBLE_EQ(map->soundChannelDict().front()->volume(), 0);
    EXPECT_DOUBLE_EQ(map->vol(), 0);

    SoundManager::setChannelVol(SoundManager::OTHER_CHANNEL, 0.25);
    EXPECT_DOUBLE_EQ(hit->soundChannelDict().front()->volume(), 1);  // already sounding
    frames(1);
    effect("sound/strengthen.mp3");
    // The newest playback is at the back with 0.25; the older one in front keeps its 1.
    EXPECT_DOUBLE_EQ(hit->soundChannelDict().back()->volume(), 0.25);
    EXPECT_DOUBLE_EQ(hit->soundChannelDict().front()->volume(), 1);

    // A track that starts later takes its channel's volume.
    SoundManager::setChannelVol(SoundManager::BG_CHANNEL, 0.5);
    auto fight = music("sound/fight.mp3");
    EXPECT_DOUBLE_EQ(fight->soundChannelDict().front()->volume(), 0.5);

    SoundManager::setVol(0.75);
    EXPECT_DOUBLE_EQ(SoundManager::getVol(), 0.75);
    EXPECT_DOUBLE_EQ(rt::AudioDevice::masterVolume(), 0.75);
    // The master volume is static state of the device, so it is put back for the tests that
    // follow.
    SoundManager::setVol(1);
}

TEST_F(SoundManagerTest, TheBackgroundTrackPausesWhileTheApplicationIsAway) {
    preload();
    auto map = music("sound/map.mp3");
    auto arena = SoundManager::play("sound/arena.mp3", 0, SoundManager::CHANNEL_1, false, true);
    auto hit = effect("sound/strengthen.mp3");
    advance(300);

    // Going away silences the BG_CHANNEL track but keeps it on the stack; the CHANNEL_1 track and
    // the effect play on.
    stage->setActive(false);
    EXPECT_EQ(map->playeringNum(), 0);
    EXPECT_EQ(bg(), SoundManager::Stack{map});
    EXPECT_EQ(arena->playeringNum(), 1);
    EXPECT_EQ(hit->playeringNum(), 1);

    advance(100);
    stage->setActive(true);
    ASSERT_EQ(map->playeringNum(), 1);
    // On return the track begins anew instead of going on from 300 ms.
    EXPECT_NEAR(position(map), 0, 1);

    // Once back, a second return does not start another playback.
    frames(1);
    stage->setActive(false);
    stage->setActive(true);
    // No departure precedes this second return, so the count must stay at 1.
    stage->setActive(true);
    EXPECT_EQ(map->playeringNum(), 1);
}

TEST_F(SoundManagerTest, AwayWithNoBackgroundTrackStartsNothingOnReturn) {
    preload();
    stage->setActive(false);
    auto map = music("sound/map.mp3");  // played while away
    stage->setActive(true);
    // map was started while away, so the return must not add a second playback to it.
    EXPECT_EQ(map->playeringNum(), 1);
    EXPECT_EQ(rt::AudioDevice::activeChannels(), 1);
}

}  // namespace
