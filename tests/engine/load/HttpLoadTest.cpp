/*
 * Runs a download list against a scripted local server and checks the order of its requests, the
 * files it leaves and the events it sends. Entries are added with a target file and, if known, an
 * expected size; start() first probes the unknown sizes, then announces the total and fetches
 * entry by entry. The fixture turns each event into a short text, and pump() drives the virtual
 * loop until the last text is a completion or an error. Tests then compare these texts with the
 * server's request log and the folder.
 */
#include "engine/load/HttpLoad.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "devserver/DevServer.h"
#include "runtime/io/FileSystem.h"
#include "runtime/io/FileTempFolder.h"
#include "runtime/loop/RunLoop.h"
#include "support/world/EngineWorld.h"

namespace {

namespace fsys = std::filesystem;
using devserver::DevServer;
using devserver::Scenario;

// The status defaults to success; the error statuses used below make a route fail while it still
// sends its body.
Scenario::Route route(const std::string& path, const std::string& body, int status = 200) {
    Scenario::Route r;
    r.path = path;
    r.status = status;
    r.body.assign(body.begin(), body.end());
    return r;
}

// A download list against the scripted server on the virtual loop; every
// event of the list is recorded as text.
class HttpLoadTest : public EngineWorldTest {
protected:
    void SetUp() override {
        EngineWorldTest::SetUp();
        scenario.routes = {route("/a", "aaaa"), route("/b", "bbbbbb"), route("/c", "cc"),
                           route("/fail", "trouble", 500)};
        server.setScenario(scenario);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
        // server.
        ASSERT_TRUE(server.start());
        list = std::make_shared<HttpLoad>();
        for (auto type : {HttpLoad::ALL_SIZE_EVENT, HttpLoad::PROGRESS_EVENT, HttpLoad::COMPLETE_EVENT,
                          HttpLoad::ERROR_EVENT}) {
            list->addEventListener(type, rt::listener([this, type](const rt::Value& v) {
                                       // Drops the common "http_load_" start of the event names by
                                       // its length, leaving texts such as "progress_event".
                                       std::string text(type.substr(std::string_view("http_load_").size()));
                                       // Progress carries an array of done and total, written as
                                       // "progress_event 10/12"; the other events carry a single
                                       // value, as in "all_size_event 12".
                                       if (v.isArray()) {
                                           text += " " + v[0].toString() + "/" + v[1].toString();
                                       } else {
                                           text += " " + v.toString();
                                       }
                                       events.push_back(text);
                                   }));
        }
    }

    std::string url(const std::string& path) { return server.httpUrl(path); }
    fsys::path file(const std::string& name) { return dir / "parts" / name; }
    std::string text(const std::string& name) {
        auto bytes = rt::fs::readAll(file(name));
        // The marker differs from every body served here, so a missing file cannot pass for a
        // downloaded one.
        return bytes ? std::string(bytes.value().begin(), bytes.value().end()) : "<none>";
    }
    void put(const std::string& name, std::string_view body) {
        rt::fs::writeAtomic(file(name),
                            std::span(reinterpret_cast<const uint8_t*>(body.data()), body.size()));
    }
    // Looks only at the latest event, which is enough because completion and error each end a
    // list.
    bool ended() {
        return !events.empty() &&
               (events.back().starts_with("complete") || events.back().starts_with("error"));
    }
    bool pump() {
        // The limit makes a list that never ends fail the test instead of hanging it.
        return loop.runUntil([this] { return ended(); }, 500000);
    }
    std::vector<std::string> requests() { return server.httpRequests(); }
    std::vector<std::string> without(std::string_view prefix) {
        std::vector<std::string> kept;
        for (const auto& e : events) {
            if (!e.starts_with(prefix)) kept.push_back(e);
        }
        return kept;
    }

    rt::RunLoop& loop = rt::RunLoop::instance();
    rt::FileTempFolder dir;
    Scenario scenario;
    DevServer server;
    std::shared_ptr<HttpLoad> list;
    std::vector<std::string> events;
};

TEST_F(HttpLoadTest, FetchesInOrderAndSkipsTargetsOfTheExpectedLength) {
    // The content differs from the server's "aaaa" on purpose: only the length is compared, so
    // "xxxx" must survive.
    put("a", "xxxx");     // the expected length: taken as done
    put("b", "bbbbbbb");  // one byte longer: fetched and replaced
    put("c", "c");        // one byte shorter: fetched and replaced
    list->add(url("/a"), file("a"), 4);
    list->add(url("/b"), file("b"), 6);
    list->add(url("/c"), file("c"), 2);
    // Adding entries sends nothing; requests begin with start().
    EXPECT_TRUE(requests().empty());
    list->start();
    ASSERT_TRUE(pump());
    EXPECT_EQ(requests(), (std::vector<std::string>{"/b", "/c"}));
    EXPECT_EQ(text("a"), "xxxx");
    EXPECT_EQ(text("b"), "bbbbbb");
    EXPECT_EQ(text("c"), "cc");
    // Done jumps by the whole skipped part; finished parts count with their
    // expected size.
    EXPECT_EQ(events.front(), "all_size_event 12");
    EXPECT_EQ(events.back(), "complete_event true");
    EXPECT_EQ(without("progress"), (std::vector<std::string>{"all_size_event 12", "complete_event true"}));
    // The total is 4 + 6 + 2 = 12. The skipped "a" counts as 4 from the outset, "b" raises that to
    // 10 and "c" to 12.
    EXPECT_NE(std::find(events.begin(), events.end(), "progress_event 10/12"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "progress_event 12/12"), events.end());
    for (const auto& e : events) {
        if (e.starts_with("progress")) {
            // stoi stops at the slash, so "progress_event 10/12" yields 10. No progress may be
            // below the 4 bytes of the skipped entry.
            EXPECT_GE(std::stoi(e.substr(e.find(' ') + 1)), 4) << e;
        }
    }
}

TEST_F(HttpLoadTest, UnknownSizesAreProbedBeforeTheListBegins) {
    list->add(url("/a"), file("a"));
    list->add(url("/b"), file("b"), 6);
    list->start();
    // The total cannot be announced until the probe has answered, so start() alone leaves the
    // events empty.
    EXPECT_TRUE(events.empty());
    ASSERT_TRUE(pump());
    EXPECT_EQ(list->size(0), 4u);
    EXPECT_EQ(events.front(), "all_size_event 10");
    // The first "/a" is the probe and the second the fetch; "/b" came with a size and is requested
    // once.
    EXPECT_EQ(requests(), (std::vector<std::string>{"/a", "/a", "/b"}));
    EXPECT_EQ(text("a"), "aaaa");
}

TEST_F(HttpLoadTest, AFailedProbeReportsAndTheListNeverBegins) {
    list->add(url("/fail"), file("x"));
    list->add(url("/a"), file("a"), 4);
    list->start();
    ASSERT_TRUE(pump());
    // The error is the only event: without every size there is no total to announce. Unlike a
    // failing fetch, the probe is not repeated.
    EXPECT_EQ(events, std::vector<std::string>{"error_event " + url("/fail")});
    // The condition never holds, so this simply lets the loop run on, giving a late retry or a
    // request for "/a" the chance to show up.
    loop.runUntil([] { return false; }, 2000);
    EXPECT_EQ(requests(), std::vector<std::string>{"/fail"});
}

TEST_F(HttpLoadTest, AnEntryIsTriedFourTimesThenTheListStops) {
    // The given size rules out a probe, so all four requests are fetches: the first try and three
    // retries.
    list->add(url("/fail"), file("x"), 3);
    list->add(url("/a"), file("a"), 4);
    list->start();
    ASSERT_TRUE(pump());
    EXPECT_EQ(events.back(), "error_event " + url("/fail"));
    EXPECT_EQ(requests(), std::vector<std::string>(4, "/fail"));
    EXPECT_FALSE(rt::fs::exists(file("x")));
    loop.runUntil([] { return false; }, 2000);
    EXPECT_EQ(requests().size(), 4u);
}

TEST_F(HttpLoadTest, ASuccessAfterThreeFailuresGoesOnWithFreshRetries) {
    // "/a" fails three times and then answers; "/b" does the same after it,
    // which only works when its retries start again from none.
    auto failing = [this](const std::string& path) {
        // Starts from the unchanged scenario each time, so making "/b" fail also lets "/a" answer
        // again.
        Scenario s = scenario;
        for (auto& r : s.routes) {
            if (r.path == path) r.status = 503;
        }
        return s;
    };
    server.setScenario(failing("/a"));
    list->add(url("/a"), file("a"), 4);
    list->add(url("/b"), file("b"), 6);
    list->start();
    auto count = [this](const std::string& path) {
        auto r = requests();
        return std::count(r.begin(), r.end(), path);
    };
    // Switching after the third request leaves exactly one try, which succeeds. Were the count of
    // retries carried over, the first failure of "/b" would already end the list.
    ASSERT_TRUE(loop.runUntil([&] { return count("/a") == 3; }, 500000));
    server.setScenario(failing("/b"));
    ASSERT_TRUE(loop.runUntil([&] { return count("/b") == 3; }, 500000));
    server.setScenario(scenario);
    ASSERT_TRUE(pump());
    EXPECT_EQ(events.back(), "complete_event true");
    EXPECT_EQ(count("/a"), 4);
    EXPECT_EQ(count("/b"), 4);
    EXPECT_EQ(text("a"), "aaaa");
    EXPECT_EQ(text("b"), "bbbbbb");
}

TEST_F(HttpLoadTest, AnEmptyListCompletesAtStart) {
    // Both events are sent from within start(), with no loop frame run, so listeners have to be
    // attached before it is called.
    list->start();
    EXPECT_EQ(events, (std::vector<std::string>{"all_size_event 0", "complete_event true"}));
}

}  // namespace
