#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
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

// 200 children are killed at seeded random points of their write loop; after
// each kill the store must open cleanly and hold everything reported so far.
TEST_F(LocalStoreCrashTest, EveryReportedFlushSurvivesAKill) {
    std::mt19937 random(20260101);
    std::uniform_int_distribution<int> reportsBeforeKill(0, 12);
    std::map<std::string, Value> expected;
    int counterAtLeast = 0;
    for (int round = 0; round < 200; ++round) {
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
