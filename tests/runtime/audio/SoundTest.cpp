/*
 * Decodes a short tone and plays it on a dummy audio device whose time is the run loop's virtual
 * clock, so a test moves playback forward with advance() and sees completions at exact moments.
 * The device must be open before anything is decoded or played, and the fixture opens and closes
 * it around each test. The tests outside the fixture open the device themselves, to check how the
 * mixer library is loaded and how playback starts and stops on the mixer back end.
 */
#include "runtime/audio/Sound.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/audio/AudioDevice.h"
#include "runtime/audio/MixerLibrary.h"
#include "runtime/audio/SoundChannel.h"
#include "support/Fixtures.h"

namespace rt {
namespace {

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        RunLoop::instance().reset(RunLoop::Driver::Virtual);
        // The device comes before the decode, because decoding without an open device fails, as
        // the bad-request test below shows.
        ASSERT_TRUE(AudioDevice::open(AudioDevice::Backend::Dummy));
        auto decoded = Sound::decode(tovan::test::readFixture("sound/tone500ms.mp3"));
        ASSERT_TRUE(decoded.ok()) << decoded.error();
        tone = decoded.value();
    }
    void TearDown() override { AudioDevice::close(); }

    std::shared_ptr<Sound> tone;
};

TEST_F(SoundTest, DecodesMp3WithItsLength) {
    // The encoder pads the last frame, so the length is a little over 500 ms.
    EXPECT_GT(tone->length(), 480);
    EXPECT_LT(tone->length(), 600);
}

// A WAV of 8 samples, with the data chunk's length as given.
std::vector<uint8_t> wavOf(uint32_t dataLength) {
    std::vector<uint8_t> wav;
    // Copies exactly four characters, so a tag must have four; "fmt " keeps its trailing space for
    // that reason.
    auto text = [&](const char* t) { wav.insert(wav.end(), t, t + 4); };
    // Writes the low byte first: 1000 (0x03E8) in two bytes becomes E8 03.
    auto le = [&](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) wav.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    text("RIFF");
    // The RIFF size covers what follows it: 36 bytes of headers and 16 of samples. It stays right
    // whatever dataLength says, so the data chunk's length is the one field that can be wrong.
    le(36 + 16, 4);
    text("WAVE");
    text("fmt ");
    le(16, 4);
    le(1, 2);  // PCM
    le(1, 2);  // mono
    le(44100, 4);
    // Bytes per second: 44100 samples of 2 bytes each.
    le(88200, 4);
    le(2, 2);
    le(16, 2);
    text("data");
    le(dataLength, 4);
    for (int i = 0; i < 8; ++i) le(static_cast<uint32_t>(i * 1000), 2);
    return wav;
}

TEST_F(SoundTest, AWavThatClaimsMoreThanItHoldsIsRefusedBeforeTheMixerAllocatesIt) {
    // The true length, 8 samples of 2 bytes, is accepted, which ties the refusals below to the
    // claimed length and not to the rest of the header.
    EXPECT_TRUE(Sound::decode(wavOf(16)).ok());
    // One byte too many, the largest signed 32-bit value, and one that would turn negative if it
    // were held in a signed 32-bit integer.
    for (uint32_t claimed : {17u, 0x7fffffffu, 0xffff66ffu}) {
        // Also without the RIFF header, which the mixer takes for a WAV too.
        const std::vector<uint8_t> wav = wavOf(claimed);
        for (const std::vector<uint8_t>& file : {wav, std::vector<uint8_t>(wav.begin() + 8, wav.end())}) {
            auto decoded = Sound::decode(file);
            ASSERT_FALSE(decoded.ok()) << claimed;
            EXPECT_NE(decoded.error().find("longer than the file"), std::string::npos) << decoded.error();
        }
    }
}

TEST_F(SoundTest, CompletesAfterTheLastLoop) {
    int completions = 0;
    auto channel = tone->play(0, 3);
    ASSERT_NE(channel, nullptr);
    channel->addEventListener(SoundChannel::SOUND_COMPLETE, listener([&] { ++completions; }));
    double total = tone->length() * 3;
    RunLoop::instance().advance(total - 1);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(channel->playing());
    // The position counts within the current loop. With a length of 520 the total is 1560, and at
    // 1559 the position is 519, not 1559.
    EXPECT_NEAR(channel->position(), std::fmod(total - 1, tone->length()), 1.0);
    RunLoop::instance().advance(2);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(channel->playing());
    EXPECT_EQ(AudioDevice::activeChannels(), 0);
}

TEST_F(SoundTest, StartPositionShortensEachLoop) {
    int completions = 0;
    auto channel = tone->play(200, 2);
    channel->addEventListener(SoundChannel::SOUND_COMPLETE, listener([&] { ++completions; }));
    // Both loops start at 200, not just the first. With a length of 520 this advances 641 ms; had
    // the second loop begun at 0, the end would come at 840 and no completion would be seen yet.
    RunLoop::instance().advance((tone->length() - 200) * 2 + 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(SoundTest, StopEndsWithoutNotice) {
    int completions = 0;
    auto channel = tone->play();
    channel->addEventListener(SoundChannel::SOUND_COMPLETE, listener([&] { ++completions; }));
    channel->stop();
    // Longer than the whole tone, which is under 600 ms, so a natural end that was still pending
    // would have fired by now.
    RunLoop::instance().advance(2000);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(AudioDevice::activeChannels(), 0);
}

TEST_F(SoundTest, ChannelCapRefusesBeyondThirtyTwo) {
    std::vector<std::shared_ptr<SoundChannel>> channels;
    for (int i = 0; i < AudioDevice::MAX_CHANNELS; ++i) channels.push_back(tone->play());
    for (const auto& c : channels) ASSERT_NE(c, nullptr);
    EXPECT_EQ(tone->play(), nullptr);
    // A stop gives its place back at once, without a turn of the loop. The ended channels further
    // down do so as well, although the vector still holds them.
    channels[5]->stop();
    EXPECT_NE(tone->play(), nullptr);
    // Once they end, their outputs are free again.
    RunLoop::instance().advance(tone->length() + 1);
    EXPECT_EQ(AudioDevice::activeChannels(), 0);
    EXPECT_NE(tone->play(), nullptr);
}

TEST_F(SoundTest, PlaybackOutlivesItsCallersReference) {
    int completions = 0;
    {
        auto channel = tone->play();
        // The listener outlives this block, so the counter it captures by reference is declared
        // outside.
        channel->addEventListener(SoundChannel::SOUND_COMPLETE, listener([&] { ++completions; }));
    }
    EXPECT_EQ(AudioDevice::activeChannels(), 1);
    RunLoop::instance().advance(tone->length() + 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(SoundTest, VolumesAreClampedAndLive) {
    auto channel = tone->play(0, 1, 0.5);
    EXPECT_DOUBLE_EQ(channel->volume(), 0.5);
    channel->setVolume(2);
    EXPECT_DOUBLE_EQ(channel->volume(), 1);
    channel->setVolume(-1);
    EXPECT_DOUBLE_EQ(channel->volume(), 0);
    AudioDevice::setMasterVolume(0.25);
    EXPECT_DOUBLE_EQ(AudioDevice::masterVolume(), 0.25);
}

TEST_F(SoundTest, BadBytesAndBadRequestsGiveNothing) {
    std::vector<uint8_t> junk(100, 0x5A);
    EXPECT_FALSE(Sound::decode(junk).ok());
    EXPECT_FALSE(Sound::decode({}).ok());
    EXPECT_EQ(tone->play(0, 0), nullptr);
    EXPECT_EQ(tone->play(tone->length() + 10), nullptr);
    // A sound decoded earlier still exists after the device closes, but playing it gives null.
    // TearDown then closes the device a second time.
    AudioDevice::close();
    EXPECT_EQ(tone->play(), nullptr);
    EXPECT_FALSE(Sound::decode(tovan::test::readFixture("sound/tone500ms.mp3")).ok());
}

// The mixer and its decoders are mapped by the first device that opens, not
// by the program; without the library there is no device and no sound.
TEST(SoundMixerTest, TheDeviceOpensTheMixerLibraryAndAMissingOneMeansNoSound) {
    RunLoop::instance().reset(RunLoop::Driver::Virtual);
    if (MixerLibrary::loaded()) GTEST_SKIP() << "opened by an earlier test of this process";
    // RTLD_NOLOAD gives a handle only for a library that is already mapped, so null here shows
    // that nothing has loaded the mixer yet.
    EXPECT_EQ(dlopen(MixerLibrary::DEFAULT_NAME, RTLD_LAZY | RTLD_NOLOAD), nullptr);
    MixerLibrary::setLibraryName("libSDL2_mixer-missing.so.0");
    EXPECT_FALSE(AudioDevice::open(AudioDevice::Backend::Dummy));
    EXPECT_FALSE(AudioDevice::isOpen());
    EXPECT_FALSE(MixerLibrary::loaded());
    EXPECT_FALSE(Sound::decode(tovan::test::readFixture("sound/tone500ms.mp3")).ok());

    // The failed open above must not be remembered: once the name is set again, the same process
    // can open the device and decode.
    MixerLibrary::setLibraryName({});
    ASSERT_TRUE(AudioDevice::open(AudioDevice::Backend::Dummy));
    EXPECT_TRUE(MixerLibrary::loaded());
    EXPECT_TRUE(Sound::decode(tovan::test::readFixture("sound/tone500ms.mp3")).ok());
    AudioDevice::close();
}

}  // namespace
}  // namespace rt

namespace rt {
namespace {

// The mixer back end on SDL's silent driver: playbacks start, are capped and
// stop; their natural ends come from SDL's audio thread in real time, which
// these tests do not wait for.
TEST(SoundMixerTest, PlaysAndStopsOnTheMixer) {
    // Set before the device opens, since SDL reads this variable when its audio starts.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    RunLoop::instance().reset(RunLoop::Driver::Virtual);
    ASSERT_TRUE(AudioDevice::open(AudioDevice::Backend::Mixer));
    auto tone = Sound::decode(tovan::test::readFixture("sound/tone500ms.mp3"));
    ASSERT_TRUE(tone.ok());
    auto channel = tone.value()->play(100, 2, 0.5);
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(AudioDevice::activeChannels(), 1);
    channel->setVolume(0.2);
    channel->stop();
    EXPECT_EQ(AudioDevice::activeChannels(), 0);
    RunLoop::instance().turn();
    AudioDevice::close();
}

}  // namespace
}  // namespace rt
