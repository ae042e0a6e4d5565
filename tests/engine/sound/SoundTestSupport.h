/*
 * Gives sound tests a world in which playback can be stepped exactly. SetUp opens the dummy
 * device, points the folders at a temporary directory, fills the install with tones and then
 * initialises the sound manager. Tests call load, music() or effect(), use arrive() to let file
 * reads finish without time passing, and move playback on with frames() or advance(). Results are
 * read back from the returned sounds and from the manager's background stack.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/event/EventManager.h"
#include "engine/file/QvFile.h"
#include "engine/load/Load.h"
#include "engine/load/LoadManager.h"
#include "engine/manager/UiLoader.h"
#include "engine/sound/SoundManager.h"
#include "engine/system/StageManager.h"
#include "engine/ui/tweenStyle/QvTween.h"
#include "runtime/audio/AudioDevice.h"
#include "runtime/audio/Sound.h"
#include "runtime/audio/SoundChannel.h"
#include "runtime/display/Event.h"
#include "runtime/display/Stage.h"
#include "runtime/io/FileSystem.h"
#include "runtime/io/FileTempFolder.h"
#include "runtime/io/Folders.h"
#include "runtime/io/Log.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/skin/ClassRegistry.h"
#include "support/Fixtures.h"
#include "support/world/EngineWorld.h"

namespace sound_test {

// The sound service on the dummy device and the virtual loop: an install
// folder with copies of the 500 ms tone under assets/sound/, the real byte
// loader (whose answers come on a later turn), and the hub's "enterFrame" sent
// on every display frame, as Main sends it.
class SoundFixture : public EngineWorldTest {
protected:
    // Also the prefix under which the load manager knows the files: "sound/map.mp3" is looked up
    // there as "assets/sound/map.mp3".
    static constexpr const char* URL = "assets/";

    void SetUp() override {
        EngineWorldTest::SetUp();
        ASSERT_TRUE(rt::AudioDevice::open(rt::AudioDevice::Backend::Dummy));
        rt::Folders::setInstall(dir / "install");
        rt::Folders::setStorage(dir / "storage");
        Load::setUpdateUlr({});
        LoadManager::setLoadClass<Load, QvFile>();
        tone = tovan::test::readFixture("sound/tone500ms.mp3");
        // A name that a test loads must also stand in anyLoading(), or arrive() can return before
        // its file is in.
        for (const char* name : {"map", "fight", "arena", "strengthen", "create", "late"}) {
            put(std::string("assets/sound/") + name + ".mp3");
        }
        stage = std::make_shared<rt::Stage>(960, 640);
        StageManager::stage = stage;
        SoundManager::init(URL);
        rt::RunLoop::instance().addFrameHandler(
            rt::listener([] { EventManager::dispatchEvent(rt::Event::ENTER_FRAME); }));
        auto decoded = rt::Sound::decode(tone);
        ASSERT_TRUE(decoded.ok());
        // Taken from the decoder, so tests compare positions with the real length of the data and
        // not with a nominal 500 ms.
        length = decoded.value()->length();
    }
    void TearDown() override {
        // Teardown runs in the reverse of SetUp's order: manager, device, then the base world.
        SoundManager::init("");
        rt::AudioDevice::close();
        EngineWorldTest::TearDown();
    }

    void put(const std::string& relative) {
        ASSERT_TRUE(rt::fs::writeAtomic(dir / "install" / relative, tone));
    }
    // Turns the loop, without moving time, until no file is being read.
    void arrive() {
        rt::RunLoop::instance().runUntil([] { return !anyLoading(); });
    }
    static bool anyLoading() {
        if (UiLoader::isLoading()) return true;
        // "missing" is not among the files SetUp writes; it is listed so that arrive() also waits
        // for a request for an absent file.
        for (const char* name : {"map", "fight", "arena", "strengthen", "create", "late", "missing"}) {
            if (LoadManager::isLoading(std::string(URL) + "sound/" + name + ".mp3")) return true;
        }
        return false;
    }
    // Preloads the files the test plays at once.
    void preload() {
        // "create" and "late" stay out, so a test can still play them before their bytes are in.
        for (const char* path :
             {"sound/map.mp3", "sound/fight.mp3", "sound/arena.mp3", "sound/strengthen.mp3"}) {
            SoundManager::load(path);
        }
        arrive();
    }
    std::shared_ptr<QvSound> music(const char* path) {
        return SoundManager::play(path, 0, SoundManager::BG_CHANNEL, false, true);
    }
    std::shared_ptr<QvSound> effect(const char* path) {
        return SoundManager::play(path, 1, SoundManager::OTHER_CHANNEL, false, true);
    }
    static double position(const std::shared_ptr<QvSound>& sound) {
        // Reads the first channel only; -1 marks a sound with no channel, which a position of 0
        // could not.
        return sound->soundChannelDict().empty() ? -1 : sound->soundChannelDict().front()->position();
    }
    static const SoundManager::Stack& bg() { return SoundManager::channelList[SoundManager::BG_CHANNEL]; }
    void frames(int n) { rt::RunLoop::instance().runFrames(n); }
    void advance(double ms) { rt::RunLoop::instance().advance(ms); }

    rt::FileTempFolder dir;
    std::vector<uint8_t> tone;
    double length = 0;
    std::shared_ptr<rt::Stage> stage;
};

}  // namespace sound_test
