/*
 * Runs the language store on real files: a test writes ui/language.amf into a temporary install
 * folder, calls init() and turns the run loop until the completion event has been counted. Tips
 * are then read by number from the loaded map. Missing and undecodable files take the same path
 * and must still complete, with an empty map. The last test reads the file in the source tree's
 * assets instead and checks that a list of keys has text.
 */
#include "game/manager/store/LanguageManager.h"

#include <gtest/gtest.h>

#include "engine/event/EventManager.h"
#include "engine/file/QvFile.h"
#include "engine/load/Load.h"
#include "engine/load/LoadManager.h"
#include "runtime/codec/Amf3.h"
#include "runtime/io/FileSystem.h"
#include "runtime/io/FileTempFolder.h"
#include "runtime/io/Folders.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/zip/Deflate.h"
#include "support/world/ModelWorld.h"

namespace {

class LanguageManagerTest : public ModelWorldTest {
protected:
    void SetUp() override {
        ModelWorldTest::SetUp();
        // write() puts its file under this same folder, so init() loads what the test wrote.
        rt::Folders::setInstall(dir.path());
        LoadManager::setLoadClass<Load, QvFile>();
        EventManager::addEventListener(LanguageManager::LANGUAGE_COMPLETE,
                                       rt::listener([this](const rt::Value&) { ++completions; }));
    }
    void write(std::span<const uint8_t> bytes) {
        ASSERT_TRUE(rt::fs::writeAtomic(dir.path() / "ui" / "language.amf", bytes));
    }
    void start() {
        LanguageManager::init();
        // The wait is bounded, so a load that announces nothing fails the count check instead of
        // hanging the test.
        rt::RunLoop::instance().runUntil([this] { return completions > 0; }, 100);
    }

    rt::FileTempFolder dir;
    int completions = 0;
};

TEST_F(LanguageManagerTest, ReadsTheInflatedMapAndAnnouncesItOnce) {
    rt::ByteArray amf;
    rt::Amf3::write(amf, rt::Value::object({{"10000", "未入境界"}, {"7", "生命"}}));
    // The file is one deflate stream around an AMF3 object with decimal strings as keys: tip(7)
    // looks up "7".
    write(rt::Deflate::deflate(amf.view()));
    start();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(LanguageManager::tip(10000), "未入境界");
    EXPECT_EQ(LanguageManager::tip(7), "生命");
    EXPECT_EQ(LanguageManager::tip(20000), "");
    LanguageManager::init();  // a second init changes nothing
    rt::RunLoop::instance().advance(100);
    EXPECT_EQ(completions, 1);
}

TEST_F(LanguageManagerTest, AMissingOrBrokenFileStillCompletesWithNoTips) {
    const std::vector<std::vector<uint8_t>> broken = {
        {},                                                            // missing: nothing written
        {0x01, 0x02, 0x03},                                            // not deflate
        rt::Deflate::deflate(std::vector<uint8_t>{0x0A, 0x7F, 0x7F}),  // deflate of bad AMF3
        rt::Deflate::deflate(std::vector<uint8_t>{0x06, 0x03, 'x'}),   // a string, not a map
    };
    for (size_t i = 0; i < broken.size(); ++i) {
        SetUp();
        // The missing file has to be round 0: the folder lives as long as the test object, so a
        // file written by one round is still there in the next.
        if (i > 0) write(broken[i]);
        start();
        EXPECT_EQ(completions, 1) << i;
        EXPECT_TRUE(LanguageManager::data().isObject()) << i;
        EXPECT_EQ(LanguageManager::data().size(), 0u) << i;
        // start() waits for a count above zero, so a count left from this round would end the next
        // wait at once.
        completions = 0;
        TearDown();
    }
}

class LanguageManagerFileTest : public ModelWorldTest {};

TEST_F(LanguageManagerFileTest, TheInstalledFileHoldsTheKeysTheClientReads) {
    rt::Folders::setInstall(std::filesystem::path(TOVAN_SOURCE_DIR) / "assets");
    LoadManager::setLoadClass<Load, QvFile>();
    LanguageManager::init();
    // This fixture registers no listener, so the wait watches the map itself.
    rt::RunLoop::instance().runUntil([] { return LanguageManager::data().isObject(); }, 100);
    for (int key : {7, 11, 12, 13, 14, 15, 16, 17, 22, 23, 25, 28, 10000, 10005, 10010, 20000, 20003}) {
        EXPECT_NE(LanguageManager::tip(key), "") << key;
    }
}

}  // namespace
