#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/BaseDataStatistics.h"
#include "engine/system/QvConfig.h"
#include "engine/ui/message/Message.h"
#include "engine/ui/message/TxtMessage.h"
#include "game/manager/store/DataManager.h"
#include "game/server/ReplyWait.h"
#include "game/server/ServerManager.h"
#include "game/server/pack/PackLink.h"
#include "runtime/display/Sprite.h"

// The feature models' tests: pushes and replies come from the scripted server
// over the client's real link and registry, requests are read off the
// server's log, and toasts land on a plain toast layer the test can read.
namespace modeltest {

// Every ingot spending reported, as "text count amount", and every item use
// as "text id count".
class SpendRecorder : public BaseDataStatistics {
public:
    void useRmb(std::string_view event, int num, int rmb) override {
        spent.push_back(std::string(event) + " " + std::to_string(num) + " " + std::to_string(rmb));
    }
    void useItem(std::string_view reason, int id, int num) override {
        used.push_back(std::string(reason) + " " + std::to_string(id) + " " + std::to_string(num));
    }
    std::vector<std::string> spent;
    std::vector<std::string> used;
};

class ModelLinkTest : public packtest::PackLinkTest {
protected:
    void SetUp() override {
        PackLinkTest::SetUp();
        rt::setLogSink([this](std::string_view tag, std::string_view message) {
            if (tag == "data" || tag == "pack" || tag == "table") logged.emplace_back(message);
        });
        DataManager::reset();
        Message::reset();
        Message::init(toastLayer);
        QvConfig::dataStatistics = spending;
    }
    void TearDown() override {
        Message::reset();
        ReplyWait::reset();
        DataManager::reset();
        QvConfig::dataStatistics = std::make_shared<BaseDataStatistics>();
        PackLinkTest::TearDown();
    }

    // Sends a frame from the server and turns the loop until the client has
    // handled it.
    void push(int id, int type, std::string_view json) {
        const uint64_t target = ServerManager::bytesReceived() + 1;
        server.push({static_cast<uint16_t>(id), static_cast<uint16_t>(type), packtest::text(json), false, 0});
        loop.runUntil([&] { return ServerManager::bytesReceived() >= target; });
        loop.runUntil([] { return false; }, 20);
    }
    // The n-th request (from 1) as "type payload".
    std::string request(size_t n) {
        const auto& frames = sent(n);
        if (frames.size() < n) return "(none)";
        const auto& frame = frames[n - 1];
        return std::to_string(frame.type) + " " + frame.text();
    }
    size_t requestCount() {
        loop.runUntil([] { return false; }, 20);
        return log().frames.size();
    }
    // The last toast's text; empty when none showed.
    static std::string toast() {
        const auto& txt = Message::txtMessage();
        return txt ? txt->text() : std::string();
    }

    std::shared_ptr<SpendRecorder> spending = std::make_shared<SpendRecorder>();
    std::shared_ptr<rt::Sprite> toastLayer = std::make_shared<rt::Sprite>();
};

}  // namespace modeltest
