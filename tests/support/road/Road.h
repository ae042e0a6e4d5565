#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "devserver/DevServer.h"
#include "runtime/io/FileTempFolder.h"
#include "runtime/value/Result.h"
#include "runtime/value/Value.h"
#include "runtime/zip/Image.h"

namespace rt {
class Application;
class DisplayObject;
class Stage;
}  // namespace rt

namespace tovan::test {

// The whole client on the virtual loop, as a player meets it: the stub, the
// loader with its splash and update, the game module's channel start-up,
// Main and the screens, in an offscreen window whose GPU scene and 2D stage
// are composed and read back as the window shows them. The scripted server
// runs in-process with the demo world: the update server hands out the
// demo update pack that artgen made (its art and asset archive), and game
// rules are added by each road.
//
//     Road road;
//     road.start();
//     ASSERT_TRUE(road.runUntil([&] { return road.find("loginMc.okBtn") != nullptr; }));
//     road.tap("loginMc.okBtn");
//     EXPECT_TRUE(road.matches("login-form"));
//
// Parts are found by instance names from the stage down, a dot between
// levels ("loginMc.userTxt"); only parts that are on show are found. Time
// moves a display frame at a time; sockets and transfers are turned between
// frames. Everything the client logs is kept (log()).
//
// A road starts from the world a new process has (ViewWorld) and puts it
// back when it ends, so the roads of one program run in any order.
class Road {
public:
    static constexpr int WIDTH = 960;
    static constexpr int HEIGHT = 640;
    static constexpr double FRAME_MS = 1000.0 / 30;

    Road();
    ~Road();
    Road(const Road&) = delete;
    Road& operator=(const Road&) = delete;

    // The scripted server, to add rules before start().
    devserver::DevServer& server() { return server_; }
    devserver::Scenario& scenario() { return scenario_; }
    // The demo world's pushes of a role's first data, which its server sends
    // on every connection; the road holds them back for the roads that log
    // a role in to send after the login (see sendPushesAfter).
    const std::vector<devserver::Scenario::Frame>& rolePushes() const { return rolePushes_; }
    // Appends the role pushes to the answer of the first rule that matches
    // this request; false when none does.
    bool sendPushesAfter(uint16_t id, uint16_t type, std::string_view payloadJson);

    // Offers the story pack (the task-event table and its scripts) after the
    // demo update, so the story plays from the world entry on; before
    // start(). Roads that do not ask play no task event.
    void playStory();

    // A request the scripted server has no rule for is never answered, and
    // the client waits on it in silence: by default such a request fails the
    // road when it ends, naming the request. A road that plays an unanswered
    // request on purpose (a time-out) allows its "id/type", or all of them.
    void allowUnanswered(std::string idType) { allowedUnanswered_.push_back(std::move(idType)); }
    void failOnUnanswered(bool fail) { failOnUnanswered_ = fail; }
    // The unanswered requests not allowed so far, as "id/type payload".
    std::vector<std::string> unansweredRequests() const;

    // The login screens offer the game's own account form in place of the
    // channel's sign-in, as scripts/run does by default; before start().
    void useAccountForm();
    // One deployment setting over the install's settings ("PlatformKimbo",
    // "withinPay", false); before start().
    void setting(const std::string& section, const std::string& key, const rt::Value& value);
    // The install of the other script's edition: gameConfig.xml's language
    // (2 traditional); before start().
    void useEdition(int language);

    // Puts the stub on the stage: the start-up begins.
    void start();

    // Frame by frame until done() holds or maxMs of client time have passed.
    bool runUntil(const std::function<bool()>& done, double maxMs = 60000);
    void runFor(double ms);

    std::shared_ptr<rt::DisplayObject> find(std::string_view path) const;
    // A press and release at the centre of the part; false when it is not on show.
    bool tap(std::string_view path);
    // Focuses the text field and types text into it as the keyboard would.
    bool type(std::string_view path, std::string_view text);

    // The next frame as the window shows it.
    rt::Result<rt::Image> snapshot();
    // The next frame, at a quarter of its size, against the committed
    // reference tests/fixtures/render/road/NAME.png. With
    // TOVAN_FULL_SNAPSHOTS=1 the frame is also written whole, as
    // snapshots/road/NAME.full.png beside the test program.
    ::testing::AssertionResult matches(const std::string& name);

    rt::Stage& stage();
    // The window and renderer the client draws through, for roads that count frames.
    rt::Application& application() { return *app_; }
    const std::vector<std::string>& log() const { return log_; }
    const std::filesystem::path& storage() const { return storage_; }

    // A quarter-size copy: each pixel the mean of a 4 x 4 block, so a
    // reference stays small and a pixel of antialiasing moves nothing.
    static rt::Image quarter(const rt::Image& image);

private:
    void resetStatics();
    void serveDemoWorld();
    void writeSettings();
    void serveDemoUpdate();
    void writeGameConfig();
    void serveUpdateDocument(bool story);
    void pump();

    rt::FileTempFolder dir_;
    std::filesystem::path storage_;
    devserver::DevServer server_;
    devserver::Scenario scenario_;
    std::vector<devserver::Scenario::Frame> rolePushes_;
    std::unique_ptr<rt::Application> app_;
    std::shared_ptr<rt::DisplayObject> stub_;
    std::vector<std::string> log_;
    bool accountForm_ = false;
    std::vector<std::tuple<std::string, std::string, rt::Value>> settings_;
    int language_ = 1;
    bool failOnUnanswered_ = true;
    std::vector<std::string> allowedUnanswered_;
};

}  // namespace tovan::test
