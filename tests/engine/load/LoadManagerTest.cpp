/*
 * Runs the static LoadManager against real files in a temporary folder, with the event hub
 * carrying the answers. A test fills install, storage or an archive, calls load, and compares what
 * its listeners heard before and after a turn of the run loop. A path found in an archive is
 * answered inside load itself; the others are answered in a later turn by a pooled loader. Loader
 * class, archives, update list and update folder are static settings, so each test arranges them
 * before its first load.
 */
#include "engine/load/LoadManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/event/EventManager.h"
#include "engine/file/QvFile.h"
#include "engine/file/QvfWriter.h"
#include "engine/load/Load.h"
#include "runtime/io/FileSystem.h"
#include "runtime/io/FileTempFolder.h"
#include "runtime/io/Folders.h"
#include "runtime/loop/RunLoop.h"
#include "support/world/EngineWorld.h"

namespace {

using Members = std::vector<std::pair<std::string, std::string>>;

// An answer that is neither null nor bytes becomes "?", so a wrong kind of value fails the
// comparison instead of passing for a missing file.
std::string textOf(const rt::Value& answer) {
    if (answer.isNull()) return "null";
    if (auto* bytes = answer.asBytes()) return std::string(bytes->text());
    return "?";
}

// Install, storage (the update folder) and a folder beside them, with the
// real loader and archive classes on the virtual loop. Answers are recorded
// per path as "text" or "null".
class LoadManagerTest : public EngineWorldTest {
protected:
    // The base world is set up first, then the folders are pointed into this test's temporary
    // folder. The update folder is cleared because one test moves it; with none set, updated files
    // are read from storage.
    void SetUp() override {
        EngineWorldTest::SetUp();
        rt::Folders::setInstall(dir / "install");
        rt::Folders::setStorage(dir / "storage");
        Load::setUpdateUlr({});
        // The first factory counts the loaders it makes, which is how tests tell a reused loader
        // from a new one. It captures the fixture, so it must not be called after the fixture is
        // gone.
        LoadManager::setLoadClass(
            [this] {
                ++loadersMade;
                return std::make_shared<Load>();
            },
            [] { return std::make_shared<QvFile>(); });
    }

    // ASSERT_TRUE leaves only this helper when the write fails: the failure is recorded, but the
    // calling test goes on.
    void put(const std::filesystem::path& file, std::string_view text) {
        ASSERT_TRUE(
            rt::fs::writeAtomic(file, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size())));
    }
    // EXPECT is used because ASSERT cannot return from a function with a result; the path comes
    // back even when writing failed.
    std::filesystem::path archive(const char* name, const Members& members) {
        QvfWriter writer;
        for (const auto& [path, text] : members) writer.add(path, text);
        auto file = dir / "storage" / name;
        EXPECT_TRUE(writer.write(file).ok());
        return file;
    }
    // Each call adds another listener, so calling it twice for one path would record every answer
    // twice. Tests that ask for a path again therefore call LoadManager::load directly.
    void listen(const std::string& path) {
        EventManager::addEventListener(
            LoadManager::eventOf(path),
            rt::listener([this, path](const rt::Value& v) { heard[path].push_back(textOf(v)); }));
    }
    // Listens first, since an archive hit is answered before load returns. The result is a copy of
    // what was heard by then: empty means the answer is still to come, and later answers must be
    // read from heard.
    std::vector<std::string> loadNow(const std::string& path) {
        listen(path);
        LoadManager::load(path);
        return heard[path];
    }
    void turn() { rt::RunLoop::instance().turn(); }

    rt::FileTempFolder dir;
    int loadersMade = 0;
    std::map<std::string, std::vector<std::string>> heard;
};

using Heard = std::vector<std::string>;

TEST_F(LoadManagerTest, ArchiveHitIsAnsweredBeforeLoadReturns) {
    ASSERT_TRUE(LoadManager::addPriorityLoad(archive("asset.qvf", {{"ui/a.xml", "<a/>"}})));
    EXPECT_EQ(loadNow("ui/a.xml"), Heard{"<a/>"});
    EXPECT_FALSE(LoadManager::isLoading("ui/a.xml"));
    EXPECT_EQ(loadersMade, 0);

    // A listener added after the call never hears that answer; asking again
    // reads again.
    int late = 0;
    // Loaded before the late listener exists. The fixture's listener from the first loadNow is
    // still registered, so heard grows to two here and to three with the last load.
    LoadManager::load("ui/a.xml");
    EventManager::addEventListener(LoadManager::eventOf("ui/a.xml"),
                                   rt::listener([&](const rt::Value&) { ++late; }));
    turn();
    EXPECT_EQ(late, 0);
    EXPECT_EQ(heard["ui/a.xml"], (Heard{"<a/>", "<a/>"}));
    LoadManager::load("ui/a.xml");
    EXPECT_EQ(late, 1);
    EXPECT_EQ(heard["ui/a.xml"].size(), 3u);
}

// "both" stands in two archives and in install, and the archive registered first wins. "second" is
// missing from the first archive, so the search goes on to the next one.
TEST_F(LoadManagerTest, ArchivesAreAskedInRegistrationOrder) {
    ASSERT_TRUE(LoadManager::addPriorityLoad(archive("asset.qvf", {{"both", "asset"}})));
    ASSERT_TRUE(
        LoadManager::addPriorityLoad(archive("noMust.qvf", {{"both", "noMust"}, {"second", "noMust"}})));
    put(dir / "install/both", "install");
    EXPECT_EQ(loadNow("both"), Heard{"asset"});
    EXPECT_EQ(loadNow("second"), Heard{"noMust"});
}

TEST_F(LoadManagerTest, UpdatedPathsComeFromTheUpdateFolderOnly) {
    ASSERT_TRUE(
        LoadManager::addPriorityLoad(archive("asset.qvf", {{"ui/new.xml", "archive"}, {"gone", "archive"}})));
    put(dir / "install/ui/new.xml", "install");
    put(dir / "install/gone", "install");
    put(dir / "storage/ui/new.xml", "update");
    // Only entries whose value is true count as updated: the number 3 and the false are dropped
    // from the list.
    LoadManager::setUpdateInfo(
        rt::Value::object({{"ui/new.xml", true}, {"gone", true}, {"version", 3}, {"off", false}}));
    EXPECT_TRUE(LoadManager::updateInfo().contains("gone"));
    EXPECT_FALSE(LoadManager::updateInfo().contains("version"));
    EXPECT_FALSE(LoadManager::updateInfo().contains("off"));

    // The archive also holds this path, yet nothing is heard at once: an updated path skips the
    // archives and waits for a loader.
    EXPECT_EQ(loadNow("ui/new.xml"), Heard{});
    EXPECT_TRUE(LoadManager::isLoading("ui/new.xml"));
    // A replaced file whose copy is missing is not looked for elsewhere.
    EXPECT_EQ(loadNow("gone"), Heard{});
    turn();
    EXPECT_EQ(heard["ui/new.xml"], Heard{"update"});
    EXPECT_EQ(heard["gone"], Heard{"null"});

    // The update folder can be set apart from storage.
    Load::setUpdateUlr(dir / "elsewhere");
    put(dir / "elsewhere/gone", "moved update");
    LoadManager::load("gone");
    turn();
    EXPECT_EQ(heard["gone"], (Heard{"null", "moved update"}));
}

TEST_F(LoadManagerTest, LooseFilesAreReadLaterAndMissingOnesAnswerNull) {
    ASSERT_TRUE(LoadManager::addPriorityLoad(archive("asset.qvf", {{"in/archive", "a"}})));
    put(dir / "install/sound/fight.mp3", "mp3 bytes");
    EXPECT_EQ(loadNow("sound/fight.mp3"), Heard{});
    EXPECT_EQ(loadNow("missing.png"), Heard{});
    EXPECT_TRUE(LoadManager::isLoading("sound/fight.mp3"));
    EXPECT_TRUE(LoadManager::isLoading("missing.png"));
    turn();
    EXPECT_EQ(heard["sound/fight.mp3"], Heard{"mp3 bytes"});
    EXPECT_EQ(heard["missing.png"], Heard{"null"});
    EXPECT_FALSE(LoadManager::isLoading("sound/fight.mp3"));
    EXPECT_FALSE(LoadManager::isLoading("missing.png"));
    // Two paths were in flight together, so two loaders were made, and both are back in the pool
    // once they have answered.
    EXPECT_EQ(LoadManager::poolSize(), 2u);
}

TEST_F(LoadManagerTest, LoadsOfOnePathInFlightShareOneFetchAndOneAnswer) {
    put(dir / "install/a.txt", "A");
    std::vector<std::string> log;
    auto one = rt::listener([&](const rt::Value& v) { log.push_back("one " + textOf(v)); });
    auto two = rt::listener([&](const rt::Value& v) { log.push_back("two " + textOf(v)); });
    EventManager::addEventListener(LoadManager::eventOf("a.txt"), one);
    LoadManager::load("a.txt");
    // Added after the first load but before the turn, so it still hears the shared answer. The
    // second turn below shows that no further answer follows.
    EventManager::addEventListener(LoadManager::eventOf("a.txt"), two);
    LoadManager::load("a.txt");
    EXPECT_EQ(loadersMade, 1);
    turn();
    turn();
    EXPECT_EQ(log, (std::vector<std::string>{"one A", "two A"}));

    // The pooled loader serves the next paths; each distinct path in flight
    // has a loader of its own.
    put(dir / "install/b.txt", "B");
    LoadManager::load("a.txt");
    LoadManager::load("b.txt");
    // The count covers the whole test: "a.txt" takes the pooled loader and "b.txt" needs a second
    // one, which leaves the pool empty until both answer.
    EXPECT_EQ(loadersMade, 2);
    EXPECT_EQ(LoadManager::poolSize(), 0u);
    turn();
    EXPECT_EQ(LoadManager::poolSize(), 2u);
}

TEST_F(LoadManagerTest, ListenerMayAskForTheSamePathInItsAnswer) {
    put(dir / "install/a.txt", "A");
    int answers = 0;
    rt::Callback again;
    again = rt::listener([&](const rt::Value&) {
        // Asking from inside the answer starts a new fetch, answered one turn later. The loader
        // count stays at one, so the nested load could already reuse the first loader.
        if (++answers == 1) LoadManager::load("a.txt");
    });
    EventManager::addEventListener(LoadManager::eventOf("a.txt"), again);
    LoadManager::load("a.txt");
    turn();
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(LoadManager::isLoading("a.txt"));
    turn();
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(loadersMade, 1);
}

TEST_F(LoadManagerTest, PathsLeavingTheirFolderAnswerNullLater) {
    // This file really exists where the first two paths lead, one from storage through the update
    // list and one from install, so their null does not come from a missing file.
    put(dir / "secret.txt", "secret");
    put(dir / "install/inner/x", "x");
    LoadManager::setUpdateInfo(rt::Value::object({{"../secret.txt", true}}));
    for (const char* path :
         {"../secret.txt", "inner/../../secret.txt", "/etc/passwd", "a//b", "inner\\x", ""}) {
        SCOPED_TRACE(path);
        heard.clear();
        EXPECT_EQ(loadNow(path), Heard{});
        turn();
        EXPECT_EQ(heard[path], Heard{"null"});
    }
}

TEST_F(LoadManagerTest, ArchiveRegistration) {
    auto asset = archive("asset.qvf", {{"a", "1"}});
    EXPECT_TRUE(LoadManager::addPriorityLoad(asset));
    // Registering the same archive again succeeds but adds no second entry.
    EXPECT_TRUE(LoadManager::addPriorityLoad(asset));
    EXPECT_EQ(LoadManager::archiveCount(), 1u);

    EXPECT_FALSE(LoadManager::addPriorityLoad(dir / "storage/missing.qvf"));
    auto broken = dir / "storage/noMust.qvf";
    put(broken, "not an archive at all");
    EXPECT_FALSE(LoadManager::addPriorityLoad(broken));
    // A file that cannot be opened as an archive is deleted by the failed registration, and the
    // count stays as it was.
    EXPECT_FALSE(rt::fs::exists(broken));
    EXPECT_EQ(LoadManager::archiveCount(), 1u);

    // Without an archive factory even a well-formed archive is refused.
    LoadManager::setLoadClass([] { return std::make_shared<Load>(); }, nullptr);
    EXPECT_FALSE(LoadManager::addPriorityLoad(archive("other.qvf", {{"b", "2"}})));
}

TEST_F(LoadManagerTest, WithoutALoaderClassLoadsAnswerNullLater) {
    LoadManager::setLoadClass(nullptr, nullptr);
    // The file exists, so the null comes from the missing loader class alone, and it still arrives
    // a turn later.
    put(dir / "install/a.txt", "A");
    EXPECT_EQ(loadNow("a.txt"), Heard{});
    turn();
    EXPECT_EQ(heard["a.txt"], Heard{"null"});
}

// In "role/style/../../effect/hit.xml" the first step removes "style" and the second "role",
// leaving "effect/hit.xml". A leading ".." has no segment before it and stays, while in "/../a"
// the empty segment before the slash is removed with the step.
TEST(LoadManagerUrlHandle, RemovesEachSegmentBeforeAStepUp) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"a/b/../c", "a/c"},      {"b/../c", "c"},
        {"a/b/c/../../d", "a/d"}, {"role/style/../../effect/hit.xml", "effect/hit.xml"},
        {"../a/b", "../a/b"},     {"/../a", "a"},
        {"a/b.png", "a/b.png"},   {"", ""},
    };
    for (const auto& [url, handled] : cases) EXPECT_EQ(LoadManager::urlHandle(url), handled) << url;
}

}  // namespace
