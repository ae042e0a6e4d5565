/*
 * Checks the log's two outputs: escaped single lines on stderr, and unaltered messages for an
 * installed sink.
 */
#include "runtime/io/Log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace rt {
namespace {

// What log() writes to stderr while it runs.
std::string stderrOf(void (*write)()) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return "no pipe";
    std::fflush(stderr);
    int saved = ::dup(2);
    ::dup2(pipeFds[1], 2);
    // The output waits in the pipe until this returns, so it must fit the pipe's buffer.
    write();
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    ::close(pipeFds[1]);
    std::string out;
    char buffer[256];
    ssize_t n;
    while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<size_t>(n));
    ::close(pipeFds[0]);
    // The loop above ended because both write ends were closed, which gives end of file.
    return out;
}

TEST(LogTest, OneLinePerMessageWhateverTheMessageHolds) {
    EXPECT_EQ(stderrOf([] { log("fs", "refused path \"天龙/a\""); }), "[fs] refused path \"天龙/a\"\n");
    // A name from outside cannot start a forged line or move the cursor.
    EXPECT_EQ(stderrOf([] { log("store", std::string_view("a\n[fs] ok\x1b[2K\0", 14)); }),
              "[store] a\\x0A[fs] ok\\x1B[2K\\x00\n");
}

TEST(LogTest, ASinkReceivesTheMessageAsGiven) {
    std::string got;
    setLogSink([&](std::string_view tag, std::string_view message) {
        got = std::string(tag) + "|" + std::string(message);
    });
    EXPECT_EQ(stderrOf([] { log("native", "a\nb"); }), "");
    // The sink refers to a local variable, so it is removed before the test returns.
    setLogSink({});
    EXPECT_EQ(got, "native|a\nb");
}

}  // namespace
}  // namespace rt
