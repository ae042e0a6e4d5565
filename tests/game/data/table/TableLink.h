#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "devserver/DevServer.h"
#include "engine/event/EventManager.h"
#include "game/data/login/LoginData.h"
#include "game/data/table/ServerTableLoader.h"
#include "game/manager/store/DataManager.h"
#include "game/server/PackConfig.h"
#include "game/server/ServerManager.h"
#include "game/server/pack/ConsumerCreditPack.h"
#include "runtime/io/FileTempFolder.h"
#include "runtime/io/Folders.h"
#include "runtime/io/Log.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/value/ByteArray.h"
#include "runtime/zip/Deflate.h"
#include "support/world/ModelWorld.h"

// The table fetch's tests: the client's link and registry against the
// scripted server on loopback, a local store in a folder of the test's own,
// on virtual time. Tables travel as message 1098, type 1, the price table's
// id, whichever table a test fetches.
namespace tabletest {

using Bytes = std::vector<uint8_t>;

inline Bytes bytesOf(std::string_view s) {
    return Bytes(s.begin(), s.end());
}

inline Bytes join(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

inline Bytes version(uint8_t fill) {
    return Bytes(16, fill);
}

class TableLinkTest : public ModelWorldTest {
protected:
    static constexpr std::string_view REPLY_EVENT = "pack_consumer_credit_recv1";

    void SetUp() override {
        ModelWorldTest::SetUp();
        rt::Folders::setStorage(dir.path() / "storage");
        rt::setLogSink([this](std::string_view tag, std::string_view message) {
            if (tag == "table") logged.emplace_back(message);
        });
        ServerManager::init();
        devserver::DevServer::Options options;
        options.http = false;
        ASSERT_TRUE(server.start(options));
        ServerManager::connect("127.0.0.1", server.tcpPort());
        ASSERT_TRUE(loop.runUntil([&] { return server.connectionCount() == 1 && link().handshakeReceived; }));
    }
    void TearDown() override {
        ServerManager::closeConnect();
        ModelWorldTest::TearDown();
    }

    const devserver::ConnectionLog& link() { return server.connection(0); }
    // The payload of the n-th table request (from 1), once it has come.
    Bytes request(size_t n) {
        EXPECT_TRUE(loop.runUntil([&] { return link().frames.size() >= n; }));
        if (link().frames.size() < n) return {};
        const auto& frame = link().frames[n - 1];
        EXPECT_EQ(frame.id, PackConfig::CONSUMER_CREDIT);
        EXPECT_EQ(frame.type, ConsumerCreditPack::GET_DATA);
        return frame.payload;
    }
    // Answers a table request; deflate compresses the frame as a whole, as
    // the server may.
    void answer(const Bytes& payload, bool deflate = false) {
        server.push({PackConfig::CONSUMER_CREDIT, ConsumerCreditPack::GET_DATA, payload, deflate, 0});
    }
    // Turns the loop until the reply has been handled.
    void settle() {
        const uint64_t target = ServerManager::bytesReceived() + 1;
        loop.runUntil([&] { return ServerManager::bytesReceived() >= target; });
        loop.runUntil([] { return false; }, 50);
    }

    static void store(std::string_view key, const rt::Value& entry) {
        DataManager::writeSharedObj(key, entry, true);
    }
    static rt::Value bytesValue(const Bytes& bytes) {
        return rt::Value(std::make_shared<rt::ByteArray>(bytes));
    }
    static rt::Value entry(const Bytes& version, const Bytes& data) {
        return rt::Value::object({{"version", bytesValue(version)}, {"data", bytesValue(data)}});
    }
    static Bytes deflated(std::string_view text) { return rt::Deflate::deflate(bytesOf(text)); }
    // What the stored entry's data inflates to; empty when there is none.
    static std::string storedText(std::string_view key) {
        const rt::ByteArray* data = DataManager::readSharedObj(key, true)["data"].asBytes();
        if (!data) return {};
        auto plain = rt::Deflate::inflate(data->view());
        return plain ? std::string(plain.value().begin(), plain.value().end()) : std::string("(damaged)");
    }
    static Bytes storedVersion(std::string_view key) {
        const rt::ByteArray* v = DataManager::readSharedObj(key, true)["version"].asBytes();
        return v ? v->vector() : Bytes{};
    }

    rt::RunLoop& loop = rt::RunLoop::instance();
    rt::FileTempFolder dir;
    devserver::DevServer server;
    std::vector<std::string> logged;
};

}  // namespace tabletest
