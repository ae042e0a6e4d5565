/*
 * Checks which addresses UrlOpener accepts, what it hands to its launcher, and how spawn starts a
 * program. The fixture swaps the launcher for a recorder, so accepted addresses end up in launched
 * and log messages in logged without a browser starting. The last test works without the fixture:
 * it calls spawn on a small script that writes down its arguments, waits for the child to end, and
 * reads the result back.
 */
#include "engine/platform/UrlOpener.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "runtime/io/Log.h"
#include "runtime/loop/RunLoop.h"
#include "support/world/EngineWorld.h"

// Which addresses reach the system's opener, and that the opener gets the
// address as its one argument with no shell in between.
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class UrlOpenerTest : public EngineWorldTest {
protected:
    void SetUp() override {
        EngineWorldTest::SetUp();
        UrlOpener::setLauncher([this](const std::string& program, const std::string& address) {
            launched.emplace_back(program, address);
            // Reports a successful launch, so the result of open in these tests depends on the
            // address check alone.
            return true;
        });
        rt::setLogSink([this](std::string_view, std::string_view message) { logged.emplace_back(message); });
    }
    void TearDown() override {
        // The launcher captures this and is set through a static function, so it must be cleared
        // before the fixture is destroyed.
        UrlOpener::setLauncher({});
        EngineWorldTest::TearDown();
    }

    std::vector<std::pair<std::string, std::string>> launched;
    std::vector<std::string> logged;
};

TEST_F(UrlOpenerTest, OnlyWebAddressesWithAHostAreOpened) {
    struct Case {
        std::string url;
        bool web;
        bool https;
    };
    // The scheme may be in upper case, and a user or port may surround the host, but the host
    // itself must not be empty. Spaces, line breaks and backslashes are refused. The last row is
    // 13 characters of prefix plus MAX_LENGTH letters, so it exceeds the limit by 13.
    const Case cases[] = {
        {"https://forum.example/board?id=3#top", true, true},
        {"HTTPS://Forum.Example:8443/", true, true},
        {"http://127.0.0.1/kimboandroid.php?bbs=1", true, false},
        {"http://user@host/", true, false},
        {"", false, false},
        {"forum.example/board", false, false},
        {"file:///etc/passwd", false, false},
        {"javascript:alert(1)", false, false},
        {"--help", false, false},
        {"https://", false, false},
        {"https:///path", false, false},
        {"https://:443/", false, false},
        {"https://user@/", false, false},
        {"https://host/a b", false, false},
        {"https://host/\n--new-window", false, false},
        {"https://host\\evil", false, false},
        {"https://host/" + std::string(UrlOpener::MAX_LENGTH, 'a'), false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UrlOpener::isWebAddress(c.url), c.web) << c.url;
        EXPECT_EQ(UrlOpener::isHttpsAddress(c.url), c.https) << c.url;
        launched.clear();
        EXPECT_EQ(UrlOpener::open(c.url), c.web) << c.url;
        EXPECT_EQ(launched.size(), c.web ? 1u : 0u) << c.url;
        launched.clear();
        // A plain http address passes open but must be refused here, without a launch.
        EXPECT_EQ(UrlOpener::openHttps(c.url), c.https) << c.url;
        EXPECT_EQ(launched.size(), c.https ? 1u : 0u) << c.url;
    }
}

TEST_F(UrlOpenerTest, TheOpenerGetsTheAddressAloneAndRefusalsLogNoAddress) {
    EXPECT_TRUE(UrlOpener::open("https://forum.example/?token=s3cret"));
    EXPECT_THAT(launched, ElementsAre(std::pair<std::string, std::string>(
                              "xdg-open", "https://forum.example/?token=s3cret")));
    EXPECT_THAT(logged, IsEmpty());

    // The refusal is logged once, and the message must leave out the token in the query.
    EXPECT_FALSE(UrlOpener::openHttps("http://forum.example/?token=s3cret"));
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].find("s3cret"), std::string::npos);
}

// The real launcher, with a recorder in place of the opener: what a shell
// would split or expand arrives as one untouched argument.
TEST(UrlOpenerSpawnTest, StartsTheProgramWithOneArgumentAndNoShell) {
    // There is no fixture here to prepare the run loop, so the test resets it itself.
    rt::RunLoop::instance().reset(rt::RunLoop::Driver::Virtual);
    // The process id keeps test runs at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("url-opener-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto recorder = folder / "recorder";
    const auto out = folder / "args";
    {
        // The inner block closes the stream before the start: the script is then fully written,
        // and Linux refuses to execute a file that is open for writing.
        std::ofstream script(recorder);
        // The script writes the number of arguments and then the first one, each on its own line.
        script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << out.string() << "'\n";
    }
    std::filesystem::permissions(recorder, std::filesystem::perms::owner_all);

    // Run through a shell, this would be split at the spaces and would create the file "pwned".
    const std::string argument = "https://h/$(touch " + (folder / "pwned").string() + ");echo `id` | x && y";
    const int pid = UrlOpener::spawn(recorder.string(), argument);
    ASSERT_GT(pid, 0);
    int status = 0;
    // Reaps the child and makes sure that the script has finished writing before its output is
    // read.
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);  // the child's end, not a clock
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "1\n" + argument + "\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "pwned"));

    rt::setLogSink([](std::string_view, std::string_view) {});
    // A program that cannot be started gives -1 instead of a process id.
    EXPECT_EQ(UrlOpener::spawn((folder / "missing").string(), "https://h/"), -1);
    rt::setLogSink({});
    std::filesystem::remove_all(folder);
}

}  // namespace
