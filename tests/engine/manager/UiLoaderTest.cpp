/*
 * Runs UiLoader against small skin libraries written to a temporary install folder and checks the
 * answers it dispatches on the EventManager hub. A test registers a listener for a URL's event,
 * calls load, and turns the run loop until the loader is idle. The log of answers is then compared
 * with the classes the registry can create. Listeners have to be in place before load, because a
 * URL that is already finished is answered inside that call. Loader, hub and registry are static
 * or process-wide state, so the order of requests within a test matters.
 */
#include "engine/manager/UiLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/event/EventManager.h"
#include "runtime/display/Sprite.h"
#include "runtime/io/FileSystem.h"
#include "runtime/io/FileTempFolder.h"
#include "runtime/io/Folders.h"
#include "runtime/io/Log.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/skin/ClassRegistry.h"
#include "runtime/text/FontSetup.h"
#include "support/world/EngineWorld.h"

namespace {

using Log = std::vector<std::string>;

// An install folder with small skin libraries under ui/, the process's class
// registry emptied, and every answer written to one log as "url:true" or
// "url:false".
class UiLoaderTest : public EngineWorldTest {
protected:
    static void SetUpTestSuite() { rt::FontSetup::setConfigFile(TOVAN_SOURCE_DIR "/assets/fonts.conf"); }

    void SetUp() override {
        EngineWorldTest::SetUp();
        // Discards log lines, so the failures that tests provoke do not clutter the output.
        rt::setLogSink([](std::string_view, std::string_view) {});
        // Relative URLs resolve against this folder, which is why skin() writes to the same dir /
        // "install".
        rt::Folders::setInstall(dir / "install");
        skin("ui/a.skn", "asset.ui.A", "fromA");
        skin("ui/b.skn", "asset.ui.B", "fromB");
        skin("ui/c.skn", "asset.ui.C", "fromC");
    }

    // A library defining `className` (and asset.ui.Shared) with one child named `part`.
    void skin(const std::string& url, const std::string& className, const std::string& part) {
        // Both classes get the same child name, so looking for fromA, fromB or fromC tells which
        // library supplied asset.ui.Shared.
        write(dir / "install" / url, "<skins>\n<sprite class=\"" + className + "\"><shape name=\"" + part +
                                         "\"/></sprite>\n<sprite class=\"asset.ui.Shared\"><shape name=\"" +
                                         part + "\"/></sprite>\n</skins>\n");
    }
    void write(const std::filesystem::path& file, const std::string& text) {
        // A failed ASSERT in a helper returns from the helper alone; the calling test is marked
        // failed but carries on.
        ASSERT_TRUE(
            rt::fs::writeAtomic(file, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size())));
    }
    void listen(const std::string& url) {
        EventManager::addEventListener(UiLoader::eventOf(url), rt::listener([this, url](const rt::Value& ok) {
                                           // The payload is compared strictly, so anything but the
                                           // boolean true is logged as ":false".
                                           log.push_back(url + (ok.strictEquals(true) ? ":true" : ":false"));
                                       }));
    }
    void request(const std::string& url) {
        listen(url);
        UiLoader::load(url);
    }
    // Waits for the whole queue to drain, not for one URL.
    void settle() {
        rt::RunLoop::instance().runUntil([] { return !UiLoader::isLoading(); });
    }
    static bool defined(const char* name) { return rt::ClassRegistry::instance().has(name); }

    rt::FileTempFolder dir;
    Log log;
};

TEST_F(UiLoaderTest, AnswersOnALaterTurnOnceTheClassesCanBeCreated) {
    request("ui/a.skn");
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(UiLoader::isLoading());
    // The state is 0 while the load is under way, COMPLETE once it is done, and -1 for a URL that
    // was not requested.
    EXPECT_EQ(UiLoader::stateOf("ui/a.skn"), 0);

    settle();
    EXPECT_EQ(log, (Log{"ui/a.skn:true"}));
    EXPECT_EQ(UiLoader::stateOf("ui/a.skn"), UiLoader::COMPLETE);
    auto made = rt::ClassRegistry::instance().create<rt::Sprite>("asset.ui.A");
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made->getChildByName("fromA"), nullptr);
    EXPECT_EQ(UiLoader::stateOf("ui/other.skn"), -1);
}

TEST_F(UiLoaderTest, RequestsForOneUrlShareOneLoadAndOneAnswer) {
    request("ui/a.skn");
    request("ui/a.skn");
    // The first request is in flight rather than queued, and the second joins it, so nothing is
    // waiting.
    EXPECT_EQ(UiLoader::queueLength(), 0u);
    settle();
    // Two listeners, one dispatch each heard.
    EXPECT_EQ(log, (Log{"ui/a.skn:true", "ui/a.skn:true"}));

    // Finished: the answer comes inside load, to the listeners there are then.
    log.clear();
    // Drops the two earlier listeners. With them still on the hub, the next answer would be logged
    // three times instead of once.
    EventManager::reset();
    request("ui/a.skn");
    EXPECT_EQ(log, (Log{"ui/a.skn:true"}));
    // This listener comes after the answer and must hear nothing, even a second later: a finished
    // load is not replayed for latecomers.
    listen("ui/a.skn");
    settle();
    rt::RunLoop::instance().advance(1000);
    EXPECT_EQ(log, (Log{"ui/a.skn:true"}));
}

TEST_F(UiLoaderTest, LoadsOneAtATimeInRequestOrder) {
    Log seen;
    for (const char* url : {"ui/c.skn", "ui/a.skn", "ui/b.skn"}) {
        EventManager::addEventListener(
            UiLoader::eventOf(url), rt::listener([&seen, url](const rt::Value&) {
                seen.push_back(std::string(url) + (defined("asset.ui.A") ? " A" : "") +
                               (defined("asset.ui.B") ? " B" : "") + (defined("asset.ui.C") ? " C" : ""));
            }));
        UiLoader::load(url);
    }
    // Of the three requests ui/c.skn is in flight, which leaves two in the queue.
    EXPECT_EQ(UiLoader::queueLength(), 2u);
    settle();
    // Each library was read only after the one before had answered.
    EXPECT_EQ(seen, (Log{"ui/c.skn C", "ui/a.skn A C", "ui/b.skn A B C"}));
    // The first definition of a shared name stays.
    auto shared = rt::ClassRegistry::instance().create<rt::Sprite>("asset.ui.Shared");
    ASSERT_NE(shared, nullptr);
    // ui/c.skn was loaded first, so its version of asset.ui.Shared holds although the other two
    // libraries define the class as well.
    EXPECT_NE(shared->getChildByName("fromC"), nullptr);
}

TEST_F(UiLoaderTest, ARequestMadeInsideAnAnswerQueuesBehindTheWaitingOnes) {
    bool busyDuringAnswer = false;
    EventManager::addEventListener(UiLoader::eventOf("ui/a.skn"), rt::listener([&](const rt::Value&) {
                                       // ui/b.skn is still waiting while ui/a.skn is answered, so
                                       // the loader reports busy and ui/c.skn lines up behind
                                       // ui/b.skn.
                                       busyDuringAnswer = UiLoader::isLoading();
                                       request("ui/c.skn");
                                   }));
    UiLoader::load("ui/a.skn");
    request("ui/b.skn");
    settle();
    EXPECT_TRUE(busyDuringAnswer);
    EXPECT_EQ(log, (Log{"ui/b.skn:true", "ui/c.skn:true"}));
    EXPECT_FALSE(UiLoader::isLoading());
}

TEST_F(UiLoaderTest, AFailedUrlAnswersFalseEveryTimeAndIsNeverReadAgain) {
    write(dir / "install/ui/bad.skn", "<skins><sprite class=\"asset.ui.Bad\"><oops/></sprite></skins>");
    // A well-formed library beside the install folder. It is requested by a "../" path and by its
    // absolute path, so the refusals are about its place, not its content.
    write(dir / "outside.skn", "<skins><sprite class=\"asset.ui.Out\"/></skins>");
    write(dir / "install/ui/big.skn", "");
    // Grows the empty file to one byte over the limit without composing that much text.
    std::filesystem::resize_file(dir / "install/ui/big.skn", rt::ClassRegistry::MAX_FILE_BYTES + 1);
    const std::string absolute = (dir / "outside.skn").string();

    for (const std::string& url : {std::string("ui/missing.skn"), std::string("ui/bad.skn"),
                                   std::string("../outside.skn"), absolute, std::string("ui/big.skn")}) {
        request(url);
    }
    request("ui/a.skn");  // the queue goes on after failures
    settle();
    EXPECT_EQ(log, (Log{"ui/missing.skn:false", "ui/bad.skn:false", "../outside.skn:false",
                        absolute + ":false", "ui/big.skn:false", "ui/a.skn:true"}));
    EXPECT_FALSE(defined("asset.ui.Bad"));
    EXPECT_FALSE(defined("asset.ui.Out"));

    // Even once the file is there, the URL stays finished and failed.
    skin("ui/missing.skn", "asset.ui.Late", "late");
    log.clear();
    EventManager::reset();
    request("ui/missing.skn");
    EXPECT_EQ(log, (Log{"ui/missing.skn:false"}));
    EXPECT_FALSE(UiLoader::isLoading());
    // Gives a stray read the chance to finish before the check that asset.ui.Late was not defined.
    settle();
    EXPECT_FALSE(defined("asset.ui.Late"));
}

TEST_F(UiLoaderTest, AReadInFlightAtResetIsNotTakenForALaterLoad) {
    request("ui/a.skn");
    // The listener for ui/a.skn sits on the hub, so an answer from the abandoned read would show
    // up in the log beside the one for ui/b.skn.
    UiLoader::reset();
    request("ui/b.skn");
    settle();
    EXPECT_EQ(log, (Log{"ui/b.skn:true"}));
}

}  // namespace
