#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/DevServer.h"
#include "engine/event/EventManager.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/value/ByteArray.h"
#include "runtime/value/Value.h"
#include "support/world/ModelWorld.h"

// The codecs' tests: the link with the client's own registry, connected to
// the scripted server on loopback, on virtual time.
namespace packtest {

using Bytes = std::vector<uint8_t>;

inline Bytes join(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// The bytes of a text, as a JSON body travels.
inline Bytes text(std::string_view s) {
    return Bytes(s.begin(), s.end());
}

// What one hub event carried, every time it was dispatched.
class Heard {
public:
    explicit Heard(std::string event) : event_(std::move(event)) {
        EventManager::addEventListener(event_,
                                       rt::listener([this](const rt::Value& v) { values.push_back(v); }));
    }
    std::vector<rt::Value> values;

private:
    std::string event_;
};

class PackLinkTest : public ModelWorldTest {
protected:
    void SetUp() override {
        ModelWorldTest::SetUp();
        rt::setLogSink([this](std::string_view tag, std::string_view message) {
            if (tag == "pack") logged.emplace_back(message);
        });
        ServerManager::init();
        devserver::DevServer::Options options;
        options.http = false;
        ASSERT_TRUE(server.start(options));
        ServerManager::connect("127.0.0.1", server.tcpPort());
        ASSERT_TRUE(loop.runUntil([&] { return server.connectionCount() == 1 && log().handshakeReceived; }));
    }
    void TearDown() override {
        ServerManager::closeConnect();
        ModelWorldTest::TearDown();
    }

    const devserver::ConnectionLog& log() { return server.connection(0); }
    // The requests the server has received once it has n of them.
    const std::vector<devserver::ConnectionLog::Frame>& sent(size_t n) {
        EXPECT_TRUE(loop.runUntil([&] { return log().frames.size() >= n; }));
        return log().frames;
    }
    static rt::ByteArray bytes(std::string_view text) { return rt::ByteArray(text); }

    rt::RunLoop& loop = rt::RunLoop::instance();
    devserver::DevServer server;
    std::vector<std::string> logged;
};

}  // namespace packtest
