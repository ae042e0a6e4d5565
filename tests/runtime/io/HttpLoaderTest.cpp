/*
 * Drives an HTTP loader against a local development server whose routes imitate slow, truncated,
 * redirected, failing and length-less responses. The loader's notices are turned into strings in
 * one event list, so a test can compare their content and order together. Nothing is reported from
 * inside load(): a test starts a request, pumps the shared run loop until a condition holds and
 * then examines the events. The list is not emptied between requests, so a test that waits for a
 * second ending clears it first where the old ending would still match.
 */
#include "runtime/io/HttpLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "devserver/DevServer.h"
#include "runtime/io/CurlLibrary.h"
#include "runtime/loop/RunLoop.h"
#include "support/GlDriverLeaks.h"

namespace rt {
namespace {

using devserver::DevServer;
using devserver::Scenario;

Scenario::Route route(const std::string& path, const std::string& body, int status = 200) {
    Scenario::Route r;
    r.path = path;
    r.status = status;
    r.body.assign(body.begin(), body.end());
    return r;
}

class HttpLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        tovan::test::pinCurl();
        loop.reset(RunLoop::Driver::Virtual);
        Scenario s;
        s.routes.push_back(route("/version.xml", "<version v=\"3\"/>"));
        // Ten bytes in chunks of four arrive as 4, 4 and 2, with a delay of 100 between them,
        // which gives the tests time to act in the middle of a body.
        Scenario::Route slow = route("/slow", "aaaabbbbcc");
        slow.chunkBytes = 4;
        slow.chunkDelayMs = 100;
        s.routes.push_back(slow);
        // The connection ends after 4 of the 10 announced bytes.
        Scenario::Route cut = route("/cut", "0123456789");
        cut.cutAfter = 4;
        s.routes.push_back(cut);
        Scenario::Route unknownLength = route("/stream", "streamed");
        unknownLength.noLength = true;
        s.routes.push_back(unknownLength);
        Scenario::Route moved = route("/old", "", 302);
        moved.headers.emplace_back("Location", "/version.xml");
        s.routes.push_back(moved);
        s.routes.push_back(route("/fail", "server trouble", 500));
        server.setScenario(std::move(s));
        ASSERT_TRUE(server.start());
        listen(loader);
    }

    // Setting a listener replaces the previous one of that kind, so calling this again on the same
    // loader restores the recording after a test has installed its own.
    void listen(HttpLoader& l) {
        l.onProgress(HttpLoader::ProgressListener::lambda([this](double loaded, double total) {
            events.push_back("progress " + Value(loaded).toString() + "/" + Value(total).toString());
        }));
        l.onComplete(HttpLoader::CompleteListener::lambda([this](const std::shared_ptr<ByteArray>& bytes) {
            events.push_back("complete " + std::string(bytes->text()));
        }));
        l.onIoError(HttpLoader::ErrorListener::lambda([this](const std::string& message, int status) {
            events.push_back("error " + std::to_string(status));
            lastError = message;
        }));
    }

    // Returns false if the limit runs out before the condition holds, so callers wrap it in
    // ASSERT_TRUE rather than hang.
    bool pump(const std::function<bool()>& done) { return loop.runUntil(done, 500000); }
    // Looks only at the newest event: a request has ended once that is a completion or an error,
    // while progress means it is still running.
    bool finished() {
        return !events.empty() &&
               (events.back().rfind("complete", 0) == 0 || events.back().rfind("error", 0) == 0);
    }

    RunLoop& loop = RunLoop::instance();
    DevServer server;
    HttpLoader loader;
    std::vector<std::string> events;
    std::string lastError;
};

TEST_F(HttpLoaderTest, TextArrivesWithProgressThenComplete) {
    loader.load(server.httpUrl("/version.xml"));
    EXPECT_TRUE(events.empty());  // nothing from inside load()
    EXPECT_TRUE(loader.loading());
    ASSERT_TRUE(pump([&] { return finished(); }));
    // The body is 16 bytes long and arrives in one piece, so there is a single progress notice
    // before the completion.
    EXPECT_EQ(events, (std::vector<std::string>{"progress 16/16", "complete <version v=\"3\"/>"}));
    EXPECT_FALSE(loader.loading());
    EXPECT_EQ(loader.status(), 200);
    EXPECT_EQ(loader.text(), "<version v=\"3\"/>");
    // The data is handed over with its read position at the start, ready to be parsed.
    EXPECT_EQ(loader.data()->position(), 0u);
}

TEST_F(HttpLoaderTest, ProgressFollowsASlowBody) {
    loader.load(server.httpUrl("/slow"));
    ASSERT_TRUE(pump([&] { return !events.empty(); }));
    EXPECT_EQ(events.back(), "progress 4/10");
    // Moving the virtual clock by one chunk delay lets the next four bytes through, so the test
    // needs no real waiting.
    loop.advance(100);
    ASSERT_TRUE(pump([&] { return events.size() == 2; }));
    EXPECT_EQ(events.back(), "progress 8/10");
    loop.advance(100);
    ASSERT_TRUE(pump([&] { return finished(); }));
    EXPECT_EQ(events, (std::vector<std::string>{"progress 4/10", "progress 8/10", "progress 10/10",
                                                "complete aaaabbbbcc"}));
}

TEST_F(HttpLoaderTest, FailuresAreIoErrorsWithTheirStatus) {
    // The status tells how far a request got. A truncated body still reports 200 because the
    // headers had arrived, while 0 means that there was no HTTP response at all.
    struct Case {
        std::string url;
        std::string event;
    } cases[] = {
        {server.httpUrl("/missing"), "error 404"},
        {server.httpUrl("/fail"), "error 500"},
        {server.httpUrl("/cut"), "error 200"},  // the body ended before its length
        {"http://127.0.0.1:1/nothing", "error 0"},
        {"file:///etc/hostname", "error 0"},  // no scheme but http and https
        {"not a url", "error 0"},
    };
    for (const Case& c : cases) {
        // Without this, finished() would match the previous case's error and the pump would stop
        // at once.
        events.clear();
        loader.load(c.url);
        ASSERT_TRUE(pump([&] { return finished(); })) << c.url;
        EXPECT_EQ(events.back(), c.event) << c.url << ": " << lastError;
        EXPECT_FALSE(lastError.empty());
        for (const auto& e : events) EXPECT_EQ(e.rfind("complete", 0), std::string::npos) << c.url;
    }
    EXPECT_EQ(lastError.find("\n"), std::string::npos);
}

TEST_F(HttpLoaderTest, RedirectsAreFollowed) {
    loader.load(server.httpUrl("/old"));
    ASSERT_TRUE(pump([&] { return finished(); }));
    EXPECT_EQ(events.back(), "complete <version v=\"3\"/>");
    // The server saw both requests, but the listener gets the body of the second one.
    EXPECT_EQ(server.httpRequests(), (std::vector<std::string>{"/old", "/version.xml"}));
}

TEST_F(HttpLoaderTest, BodyWithoutLengthHasTotalZero) {
    loader.load(server.httpUrl("/stream"));
    ASSERT_TRUE(pump([&] { return finished(); }));
    // All 8 bytes are counted as loaded, and 0 stands for a total that the server did not
    // announce.
    EXPECT_EQ(events, (std::vector<std::string>{"progress 8/0", "complete streamed"}));
}

TEST_F(HttpLoaderTest, CloseAbortsWithoutNoticesAndTheLoaderServesTheNextRequest) {
    loader.load(server.httpUrl("/slow"));
    ASSERT_TRUE(pump([&] { return !events.empty(); }));
    loader.close();
    EXPECT_FALSE(loader.loading());
    // This passes both remaining chunk delays, and the loop then runs with a condition that never
    // holds. A notice that escaped the close would get its chance to appear here.
    loop.advance(500);
    loop.runUntil([] { return false; }, 2000);
    EXPECT_EQ(events, std::vector<std::string>{"progress 4/10"});

    loader.load(server.httpUrl("/version.xml"));
    ASSERT_TRUE(pump([&] { return finished(); }));
    EXPECT_EQ(events.back(), "complete <version v=\"3\"/>");
}

TEST_F(HttpLoaderTest, ListenersMayLoadCloseOrDestroyFromInsideNotices) {
    // A size probe: stop at the first progress and keep the announced total.
    double total = -1;
    loader.onProgress(HttpLoader::ProgressListener::lambda([&](double, double t) {
        total = t;
        // The loader is closed while it is still delivering this notice, so it must cope with its
        // request being gone when the listener returns.
        loader.close();
    }));
    loader.load(server.httpUrl("/slow"));
    ASSERT_TRUE(pump([&] { return total >= 0; }));
    EXPECT_EQ(total, 10);
    loop.advance(500);
    loop.runUntil([] { return false; }, 2000);
    EXPECT_TRUE(events.empty());

    // A chain: each completion starts the next request on the same loader.
    listen(loader);
    std::vector<std::string> bodies;
    loader.onComplete(HttpLoader::CompleteListener::lambda([&](const std::shared_ptr<ByteArray>& bytes) {
        bodies.emplace_back(bytes->text());
        // Only the first completion starts another request, which ends the chain at two bodies.
        // The new request begins inside the old one's notice and must not be cleaned up along with
        // it.
        if (bodies.size() == 1) loader.load(server.httpUrl("/stream"));
    }));
    loader.load(server.httpUrl("/version.xml"));
    ASSERT_TRUE(pump([&] { return bodies.size() == 2; }));
    EXPECT_EQ(bodies, (std::vector<std::string>{"<version v=\"3\"/>", "streamed"}));

    // A loader destroyed by its own listener.
    auto owned = std::make_unique<HttpLoader>();
    bool destroyed = false;
    owned->onProgress(HttpLoader::ProgressListener::lambda([&](double, double) {
        // The loader dies during its own callback. The next statement still runs in the lambda, so
        // the running listener has to outlast the loader that held it.
        owned.reset();
        destroyed = true;
    }));
    owned->load(server.httpUrl("/slow"));
    ASSERT_TRUE(pump([&] { return destroyed; }));
    loop.advance(500);
    loop.runUntil([] { return false; }, 2000);
}

TEST_F(HttpLoaderTest, LibcurlIsOpenOnlyWhileRequestsRun) {
    EXPECT_FALSE(CurlLibrary::loaded());
    loader.load(server.httpUrl("/version.xml"));
    // The library is already open when load() returns, although no notice has been delivered yet.
    EXPECT_TRUE(CurlLibrary::loaded());
    ASSERT_TRUE(pump([&] { return finished(); }));
    EXPECT_EQ(events.back(), "complete <version v=\"3\"/>");
    // By the time the completion has been seen, the library has been let go again without a call
    // to close().
    EXPECT_FALSE(CurlLibrary::loaded());

    // Opened again for the next request, and let go by a close.
    events.clear();
    loader.load(server.httpUrl("/slow"));
    ASSERT_TRUE(pump([&] { return !events.empty(); }));
    EXPECT_TRUE(CurlLibrary::loaded());
    loader.close();
    EXPECT_FALSE(CurlLibrary::loaded());
}

TEST_F(HttpLoaderTest, AMissingLibcurlIsAnIoErrorThatNamesIt) {
    // The name is process-wide state, so it is put back below before the last request, which
    // proves that a failed opening does not spoil later ones.
    CurlLibrary::setLibraryName("libcurl-missing.so.0");
    loader.load(server.httpUrl("/version.xml"));
    ASSERT_TRUE(pump([&] { return finished(); }));
    EXPECT_EQ(events, std::vector<std::string>{"error 0"});
    EXPECT_NE(lastError.find("libcurl-missing.so.0"), std::string::npos) << lastError;

    CurlLibrary::setLibraryName({});
    events.clear();
    loader.load(server.httpUrl("/version.xml"));
    ASSERT_TRUE(pump([&] { return finished(); }));
    EXPECT_EQ(events.back(), "complete <version v=\"3\"/>");
}

TEST_F(HttpLoaderTest, FilesComeFromTheServedFolderAndLargeBodiesAreRefused) {
    // The process id keeps test programs running at the same time out of each other's folders.
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("http-loader-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "packs");
    std::string pack(100000, '\0');
    // The pattern runs through all 256 byte values, zeros and line breaks included, so text
    // handling of the body would show. For example, byte 37 is 259, stored as 3.
    for (size_t i = 0; i < pack.size(); ++i) pack[i] = static_cast<char>(i * 7);
    std::ofstream(root / "packs" / "1.bin", std::ios::binary) << pack;
    // Changing a copy of the current scenario keeps the routes from SetUp.
    Scenario s = server.scenario();
    s.httpRoot = root;
    server.setScenario(s);

    loader.load(server.httpUrl("/packs/1.bin"));
    ASSERT_TRUE(pump([&] { return finished(); }));
    ASSERT_EQ(loader.data()->length(), pack.size());
    EXPECT_EQ(loader.data()->text(), pack);
    EXPECT_EQ(events.back().substr(0, 8), "complete");

    events.clear();
    loader.setMaxBytes(50000);
    loader.load(server.httpUrl("/packs/1.bin"));
    ASSERT_TRUE(pump([&] { return finished(); }));
    // The refusal comes after the headers, so the status is still 200 although the 100000-byte
    // body exceeds the limit of 50000.
    EXPECT_EQ(events.back(), "error 200");
    EXPECT_LE(loader.data()->length(), 50000u);
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace rt
