#include "engine/platform/BasePlatform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devserver/DevServer.h"
#include "engine/platform/UrlOpener.h"
#include "runtime/io/Log.h"
#include "runtime/loop/RunLoop.h"
#include "support/world/EngineWorld.h"

// The forum button: a fixed address is opened as it is; otherwise the
// forum-address service is asked and its answer opened, if it is a web address.
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

devserver::Scenario::Route route(const std::string& path, const std::string& body, int status = 200) {
    devserver::Scenario::Route r;
    r.path = path;
    r.status = status;
    r.body.assign(body.begin(), body.end());
    return r;
}

class EnterBbsTest : public EngineWorldTest {
protected:
    void SetUp() override {
        EngineWorldTest::SetUp();
        devserver::Scenario s;
        s.routes.push_back(route("/bbs.php", " https://forum.example/board\r\n"));
        s.routes.push_back(route("/local.php", "file:///etc/passwd"));
        s.routes.push_back(route("/broken.php", "trouble", 500));
        server.setScenario(std::move(s));
        ASSERT_TRUE(server.start());
        UrlOpener::setLauncher([this](const std::string&, const std::string& address) {
            opened.push_back(address);
            return true;
        });
        rt::setLogSink([this](std::string_view, std::string_view message) { logged.emplace_back(message); });
    }
    void TearDown() override {
        UrlOpener::setLauncher({});
        EngineWorldTest::TearDown();
    }

    // Asks the service and turns the loop until the answer was opened or
    // refused, or the fetch failed: each ends in an opening or a log line.
    void enterVia(const std::string& path) {
        platform.bbsRequestUrl = server.httpUrl(path);
        const size_t done = opened.size() + logged.size();
        platform.enterBBS();
        ASSERT_TRUE(loop.runUntil([&] { return opened.size() + logged.size() > done; }, 500000));
    }

    rt::RunLoop& loop = rt::RunLoop::instance();
    devserver::DevServer server;
    BasePlatform platform;
    std::vector<std::string> opened;
    std::vector<std::string> logged;
};

TEST_F(EnterBbsTest, AFixedAddressIsOpenedWithoutAsking) {
    platform.bbsUrl = "https://forum.example/fixed";
    platform.bbsRequestUrl = server.httpUrl("/bbs.php");
    platform.enterBBS();
    EXPECT_THAT(opened, ElementsAre("https://forum.example/fixed"));
    loop.runUntil([] { return false; }, 2000);
    EXPECT_THAT(server.httpRequests(), IsEmpty());
}

TEST_F(EnterBbsTest, TheServicesAnswerIsOpened) {
    enterVia("/bbs.php");
    EXPECT_THAT(opened, ElementsAre("https://forum.example/board"));
}

TEST_F(EnterBbsTest, AnAnswerThatIsNoWebAddressOrAFailedFetchOpensNothing) {
    enterVia("/local.php");
    enterVia("/broken.php");
    EXPECT_THAT(opened, IsEmpty());
    EXPECT_EQ(logged.size(), 2u);
}

}  // namespace
