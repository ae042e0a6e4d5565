#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "runtime/io/FileTempFolder.h"
#include "runtime/io/Folders.h"
#include "runtime/io/Log.h"
#include "runtime/store/LocalStore.h"

namespace rt {
namespace {

// What a child writes as key i of round r; sizes vary so that values spill
// onto overflow pages now and then.
Value valueFor(int round, int i) {
    return Value::object(
        {{"round", round}, {"i", i}, {"pad", std::string((round * 31 + i * 17) % 3000, 'x')}});
}

std::string keyFor(int round, int i) {
    return "r" + std::to_string(round) + "k" + std::to_string(i);
}

struct Report {
    int32_t i;
    int32_t counter;
};

// The child: write a new key and bump a counter changed in place, flush, and
// only then report both through the pipe. It runs until it is killed.
[[noreturn]] void writeUntilKilled(int round, int out) {
    LocalStore store("tovan");
    if (!store.persistent()) ::_exit(3);
    Value counter = store.get("counter");
    if (!counter.isObject()) {
        counter = Value::object({{"n", 0}});
        store.set("counter", counter);
    }
    for (int i = 0; i < 100000; ++i) {
        store.set(keyFor(round, i), valueFor(round, i));
        counter.set("n", counter["n"].toInt() + 1);
        if (!store.flush()) ::_exit(4);
        Report report{i, counter["n"].toInt()};
        if (::write(out, &report, sizeof report) != sizeof report) ::_exit(5);
    }
    ::_exit(0);
}

class LocalStoreCrashTest : public ::testing::Test {
protected:
    void SetUp() override {
        Folders::setStorage(dir.path());
        setLogSink([this](std::string_view, std::string_view message) { reports.emplace_back(message); });
    }
    void TearDown() override {
        setLogSink({});
        Folders::init();
    }
    FileTempFolder dir;
    std::vector<std::string> reports;
};

// A whole number from the environment, or fallback when it is unset or not one.
long fromEnvironment(const char* name, long fallback) {
    const char* text = std::getenv(name);
    if (!text || !*text) return fallback;
    char* end = nullptr;
    long n = std::strtol(text, &end, 10);
    return *end == '\0' && n >= 0 ? n : fallback;
}

// Children are killed at seeded random points of their write loop; after
// each kill the store must open cleanly and hold everything reported so far.
// TOVAN_STORE_KILLS (200), TOVAN_STORE_KILL_SEED and TOVAN_STORE_KILL_DELAY_US
// (the longest random pause between the last report read and the kill, 0)
// make long campaigns with varied timing possible.
TEST_F(LocalStoreCrashTest, EveryReportedFlushSurvivesAKill) {
    const long kills = fromEnvironment("TOVAN_STORE_KILLS", 200);
    const auto seed = static_cast<uint32_t>(fromEnvironment("TOVAN_STORE_KILL_SEED", 20260101));
    const long maxDelay = fromEnvironment("TOVAN_STORE_KILL_DELAY_US", 0);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> reportsBeforeKill(0, 12);
    std::uniform_int_distribution<long> delayBeforeKill(0, maxDelay);
    std::map<std::string, Value> expected;
    int counterAtLeast = 0;
    for (int round = 0; round < kills; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        // No store is open here: a SQLite connection must not cross a fork.
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            writeUntilKilled(round, pipeFds[1]);
        }
        ::close(pipeFds[1]);
        int wanted = reportsBeforeKill(random);
        for (int n = 0; n < wanted; ++n) {
            Report report;
            ASSERT_EQ(::read(pipeFds[0], &report, sizeof report), static_cast<ssize_t>(sizeof report));
            expected[keyFor(round, report.i)] = valueFor(round, report.i);
            counterAtLeast = report.counter;
        }
        if (maxDelay > 0) ::usleep(static_cast<useconds_t>(delayBeforeKill(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child ended by itself with status " << WEXITSTATUS(status);
        ::close(pipeFds[0]);

        LocalStore store("tovan");
        ASSERT_TRUE(store.persistent());
        EXPECT_GE(store.get("counter")["n"].toInt(), counterAtLeast);
        for (const auto& [key, value] : expected) {
            ASSERT_TRUE(store.get(key).deepEquals(value)) << key;
        }
    }
    EXPECT_TRUE(reports.empty()) << reports.front();
}

}  // namespace
}  // namespace rt
