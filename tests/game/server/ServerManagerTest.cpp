// The link against the scripted server on loopback, on virtual time.
#include "game/server/ServerManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "devserver/DevServer.h"
#include "engine/event/EventManager.h"
#include "engine/system/QvConfig.h"
#include "game/Config.h"
#include "game/server/PackUtil.h"
#include "game/server/RecordingPack.h"
#include "runtime/io/Log.h"
#include "runtime/io/Network.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/zip/Deflate.h"
#include "support/world/ModelWorld.h"

namespace {

using devserver::DevServer;
using devserver::Scenario;
using linktest::frameBytes;
using linktest::join;
using linktest::Received;
using linktest::received;
using Bytes = std::vector<uint8_t>;

// Turns the HTTP side off. Port 0 leaves the choice of a free port to the system, and tcpPort()
// tells which one it was.
DevServer::Options tcpOnly(int port = 0) {
    DevServer::Options options;
    options.http = false;
    options.tcpPort = port;
    return options;
}

// A loopback port on which nothing listens (for now).
int deadPort() {
    // The system picks a port for the probe and stop() gives it up again, so a connect to it fails
    // until a test starts a server there.
    DevServer probe;
    EXPECT_TRUE(probe.start(tcpOnly()));
    const int port = probe.tcpPort();
    probe.stop();
    return port;
}

// Joins the client link to a scripted server on the same run loop. The link's events are kept in
// order in one list and its log lines in another, and the tests compare both with what the server
// saw.
class ServerManagerTest : public ModelWorldTest {
protected:
    void SetUp() override {
        ModelWorldTest::SetUp();
        rt::Network::resetForTest();
        received().clear();
        rt::setLogSink([this](std::string_view tag, std::string_view message) {
            if (tag == "link") logged.emplace_back(message);
        });
        ServerManager::init(linktest::recordingPacks());
        resetSettings();
        for (std::string_view type :
             {ServerManager::SOCKET_SUCCESS, ServerManager::SOCKET_ERROR, ServerManager::SOCKET_CLOSE}) {
            // Each link event must carry true as its payload; its name is appended, so the list
            // also shows the order and any repeat.
            EventManager::addEventListener(type, rt::listener([this, type](const rt::Value& payload) {
                                               EXPECT_TRUE(payload.strictEquals(true));
                                               events.emplace_back(type);
                                           }));
        }
        ASSERT_TRUE(server.start(tcpOnly()));
    }
    void TearDown() override {
        ServerManager::init({});
        resetSettings();
        rt::Network::resetForTest();
        ModelWorldTest::TearDown();
    }

    // These settings are static and outlive the fixture: a GUID set by one test would otherwise
    // turn up in the next test's handshake.
    static void resetSettings() {
        QvConfig::reset();
        Config::DeviceModel.clear();
        Config::DeviceSDKVersion.clear();
        Config::DeviceManufacturer.clear();
    }
    // Returns whether the condition came true within the bound, so callers assert on it.
    bool pump(const std::function<bool()>& done) { return loop.runUntil(done, 200000); }
    // Turns the loop a while for things that must not happen.
    void settle() {
        // The condition is never true, so the loop runs to its bound and a late event or
        // connection has time to show up.
        loop.runUntil([] { return false; }, 300);
    }

    void connect() {
        // The server's log keeps closed connections too, so a new one is recognised by the count
        // growing. The count is tested before last() is called, which needs at least one
        // connection.
        const size_t before = server.connectionCount();
        ServerManager::connect("127.0.0.1", server.tcpPort());
        ASSERT_TRUE(pump([&] { return server.connectionCount() > before && last().handshakeReceived; }));
        ASSERT_TRUE(ServerManager::isConnected());
    }
    const devserver::ConnectionLog& last() { return server.connection(server.connectionCount() - 1); }
    // The bytes after the handshake on the last connection.
    Bytes afterHandshake() {
        const Bytes& all = last().bytes;
        // The handshake is a four-byte big-endian length and its text: a prefix of 0, 0, 0, 60
        // gives 4 + 60 = 64 bytes to skip. The handshake must have arrived before this is called,
        // since the first four bytes are read unchecked.
        const size_t skip = 4 + ((size_t(all[0]) << 24) | (all[1] << 16) | (all[2] << 8) | all[3]);
        return Bytes(all.begin() + static_cast<long>(skip), all.end());
    }
    void pushInPieces(const std::vector<Bytes>& pieces) {
        for (const Bytes& piece : pieces) {
            // The target is taken before the push: with 100 bytes received and a piece of 2, the
            // loop turns until 102 are in. The next piece is not sent earlier, so two pieces
            // cannot merge into one read.
            const uint64_t target = ServerManager::bytesReceived() + piece.size();
            server.pushRaw(piece);
            ASSERT_TRUE(pump([&] { return ServerManager::bytesReceived() >= target; }));
        }
    }
    int retries() const {
        int n = 0;
        // A retry raises no event, so it is counted by its log text; changing that wording in the
        // link breaks these counts.
        for (const auto& line : logged) n += line.find("retrying once") != std::string::npos;
        return n;
    }

    rt::RunLoop& loop = rt::RunLoop::instance();
    DevServer server;
    std::vector<std::string> events;
    std::vector<std::string> logged;
};

using Events = std::vector<std::string>;
const std::string OK(ServerManager::SOCKET_SUCCESS);
const std::string ERR(ServerManager::SOCKET_ERROR);
const std::string CLOSED(ServerManager::SOCKET_CLOSE);

TEST_F(ServerManagerTest, EveryConnectionStartsWithTheHandshake) {
    // Set before connect(), because the handshake is built from these values. The manufacturer
    // stays empty and is still sent, as the last "".
    QvConfig::GUID = "dev-7";
    QvConfig::PLATFORM_ID = 2007;
    Config::DeviceModel = "Pixel \"7\"";
    Config::DeviceSDKVersion = "33";
    connect();
    const std::string json = R"(["is tovan client 1.2.0","dev-7",2007,"Pixel \"7\"","33",""])";
    // The text is 60 bytes long, so the length fits the last byte of the prefix.
    EXPECT_EQ(last().bytes,
              join({{0, 0, 0, static_cast<uint8_t>(json.size())}, Bytes(json.begin(), json.end())}));

    // The device identifier can arrive late; the next connection sends it.
    QvConfig::GUID = "dev-8";
    ServerManager::connect("localhost", server.tcpPort());
    ASSERT_TRUE(pump([&] { return server.connectionCount() == 2 && last().handshakeReceived; }));
    EXPECT_EQ(last().handshake[1].toString(), "dev-8");
    EXPECT_EQ(events, (Events{OK, OK}));
}

TEST_F(ServerManagerTest, SendWritesRequestFrames) {
    ServerManager::send(1001, 1, PackUtil::dataToJsonByte(rt::Value::array({1})));  // unconnected: lost
    connect();
    ServerManager::send(1098, 1);
    rt::ByteArray& json = PackUtil::dataToJsonByte(rt::Value::array({5, "a"}));
    json.setPosition(2);  // the whole buffer goes out, wherever it was read to
    // Id and type are cut to their low 16 bits: 0x10000 + 1001 goes out as 1001, or 0x03E9, and
    // 0x20003 as 3.
    ServerManager::send(0x10000 + 1001, 0x20003, json);
    ASSERT_TRUE(pump([&] { return last().frames.size() == 2; }));
    // The length counts id, type and payload: 4 for the bare request, 2 + 2 + 7 = 11 for the one
    // with [5,"a"]. The request sent before connecting is absent.
    EXPECT_EQ(afterHandshake(), join({{0, 0, 0, 4, 0x04, 0x4A, 0, 1},
                                      {0, 0, 0, 11, 0x03, 0xE9, 0, 3, '[', '5', ',', '"', 'a', '"', ']'}}));

    ServerManager::closeConnect();
    ServerManager::send(1098, 1);  // lost again, and nothing raised
    EXPECT_EQ(events, Events{OK});
}

TEST_F(ServerManagerTest, ConnectingToTheConnectedAddressOnlyAnnouncesIt) {
    connect();
    // The address and port match the live link, so success is announced again without opening
    // anything, and a caller waiting for that event can go on.
    ServerManager::connect("127.0.0.1", server.tcpPort());
    EXPECT_EQ(events, (Events{OK, OK}));
    ServerManager::send(1098, 1);
    ASSERT_TRUE(pump([&] { return last().frames.size() == 1; }));
    EXPECT_EQ(server.connectionCount(), 1u);
    // One request directly behind the first handshake: the repeated connect wrote no second one.
    EXPECT_EQ(afterHandshake(), (Bytes{0, 0, 0, 4, 0x04, 0x4A, 0, 1}));
}

TEST_F(ServerManagerTest, AnotherPortOfTheSameHostOpensANewLink) {
    connect();
    DevServer other;
    ASSERT_TRUE(other.start(tcpOnly()));
    ServerManager::connect("127.0.0.1", other.tcpPort());
    ASSERT_TRUE(pump([&] { return other.connectionCount() == 1 && other.connection(0).handshakeReceived; }));
    // The old link is closed as well, yet no SOCKET_CLOSE appears among the events below.
    ASSERT_TRUE(pump([&] { return !server.connection(0).open; }));
    EXPECT_EQ(ServerManager::remotePort, other.tcpPort());
    EXPECT_EQ(events, (Events{OK, OK}));
}

TEST_F(ServerManagerTest, ConnectingElsewhereClosesSilently) {
    connect();
    ServerManager::connect("localhost", server.tcpPort());
    ASSERT_TRUE(pump([&] { return server.connectionCount() == 2 && last().handshakeReceived; }));
    EXPECT_FALSE(server.connection(0).open);
    EXPECT_EQ(ServerManager::remoteAddress, "localhost");
    EXPECT_EQ(events, (Events{OK, OK}));
}

// Each case is pushed piece by piece, every piece read before the next is
// sent, so the splits are the ones the client really sees.
TEST_F(ServerManagerTest, FramesAreCutFromTheStreamHoweverTheyArrive) {
    const Bytes a = frameBytes(linktest::PACK_A, 1, "[0,\"a\"]");
    const Bytes b = frameBytes(linktest::PACK_B, 2, "[1]");
    // The same reply as a, compressed: the codec must receive exactly what the plain frame gives
    // it.
    const Bytes packed = frameBytes(linktest::PACK_A, 1, "[0,\"a\"]", true);
    const Bytes empty = frameBytes(linktest::PACK_B, 4, "");
    const Bytes unknown = frameBytes(linktest::PACK_UNKNOWN, 1, "[2]");
    const Received gotA{linktest::PACK_A, 1, "[0,\"a\"]", 0};
    const Received gotB{linktest::PACK_B, 2, "[1]", 0};
    struct Case {
        const char* name;
        std::vector<Bytes> pieces;
        std::vector<Received> expected;
    };
    // Frame a is 15 bytes: 4 of length, 2 of id, 2 of type and 7 of payload. Cutting at 2 splits
    // the length, at 4 separates it from the body, and at 7 falls inside the type. Frame b cut at
    // 5 leaves a single body byte waiting.
    const std::vector<Case> cases = {
        {"two frames in one read", {join({a, b})}, {gotA, gotB}},
        {"split prefix", {Bytes(a.begin(), a.begin() + 2), Bytes(a.begin() + 2, a.end())}, {gotA}},
        {"prefix, then body", {Bytes(a.begin(), a.begin() + 4), Bytes(a.begin() + 4, a.end())}, {gotA}},
        {"split body", {Bytes(a.begin(), a.begin() + 7), Bytes(a.begin() + 7, a.end())}, {gotA}},
        {"compressed and plain", {packed, a}, {gotA, gotA}},
        {"empty payload", {empty}, {{linktest::PACK_B, 4, "", 0}}},
        {"unknown id skipped", {join({unknown, b})}, {gotB}},
        {"a frame and a half, then the rest",
         {join({a, Bytes(b.begin(), b.begin() + 5)}), Bytes(b.begin() + 5, b.end())},
         {gotA, gotB}},
    };
    // All cases share one connection, so bytes wrongly left over from one would spoil the next.
    connect();
    for (const Case& c : cases) {
        received().clear();
        pushInPieces(c.pieces);
        EXPECT_EQ(received(), c.expected) << c.name;
    }
    EXPECT_EQ(events, Events{OK});
}

TEST_F(ServerManagerTest, ANewConnectionStartsTheReaderEmpty) {
    connect();
    const Bytes a = frameBytes(linktest::PACK_A, 1, "[0,\"a\"]");
    pushInPieces({Bytes(a.begin(), a.begin() + 6)});  // half a frame, then the server goes
    server.closeConnections();
    // The close has to be seen before connecting again, since a connect to an address still linked
    // opens nothing.
    ASSERT_TRUE(pump([&] { return events.size() == 2; }));
    connect();
    pushInPieces({frameBytes(linktest::PACK_B, 9, "[9]")});
    // The lost frame still lacked 9 of its 15 bytes. Had its first 6 been kept, it would have
    // swallowed the start of the new frame.
    EXPECT_EQ(received(), (std::vector<Received>{{linktest::PACK_B, 9, "[9]", 0}}));
    EXPECT_EQ(events, (Events{OK, CLOSED, OK}));
}

// A server that breaks the framing would break it again on every retry, so
// the link is reported lost at once and nothing reconnects by itself.
TEST_F(ServerManagerTest, FramesBeyondTheCapsCloseTheLinkWithoutARetry) {
    // One zero byte over the inflating cap. Zeros compress to a tiny fraction, so the frame's own
    // length passes the length cap and the limit is met while inflating.
    Bytes bomb = rt::Deflate::deflate(Bytes(ServerManager::MAX_INFLATED + 1, 0));
    // Taken before the prefix is inserted, because the length counts the body alone.
    const uint32_t n = static_cast<uint32_t>(bomb.size());
    bomb.insert(bomb.begin(), {uint8_t(n >> 24), uint8_t(n >> 16), uint8_t(n >> 8), uint8_t(n)});
    const uint32_t plain = ServerManager::MAX_BODY_LEN + 1;
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"length of 2^31", {0x80, 0, 0, 0, 1, 2, 3}},
        {"length of 2^32 - 1", {0xFF, 0xFF, 0xFF, 0xFF}},
        {"plain length of 64 MiB + 1",
         {uint8_t(plain >> 24), uint8_t(plain >> 16), uint8_t(plain >> 8), uint8_t(plain), 0, 1, 0, 1}},
        {"inflates beyond 64 MiB", bomb},
    };
    for (const auto& [name, bytes] : cases) {
        connect();
        const size_t before = server.connectionCount();
        // Drops the success event of this round's connect, so the list holds just what the bad
        // frame causes.
        events.clear();
        // A good frame follows in the same push; it must not reach its codec once the framing is
        // broken.
        server.pushRaw(join({bytes, frameBytes(linktest::PACK_A, 1, "[1]")}));
        ASSERT_TRUE(pump([&] { return !events.empty(); })) << name;
        settle();
        // Two minutes of virtual time, with the loop turned before and after, give a delayed
        // reconnect every chance to show.
        loop.advance(120000);
        settle();
        EXPECT_EQ(events, Events{CLOSED}) << name;
        EXPECT_EQ(server.connectionCount(), before) << name;
        EXPECT_FALSE(server.connection(before - 1).open) << name;
        EXPECT_FALSE(ServerManager::isConnected()) << name;
        EXPECT_EQ(retries(), 0) << name;
        EXPECT_TRUE(received().empty()) << name;
    }
    // The link is usable again once the client itself connects.
    connect();
    pushInPieces({frameBytes(linktest::PACK_A, 1, "[1]")});
    EXPECT_EQ(received().size(), 1u);
}

// The largest legal length is a frame like any other: the reader waits for
// its body rather than breaking the link.
TEST_F(ServerManagerTest, AFrameOfTheLargestLengthIsAwaited) {
    connect();
    const uint32_t n = ServerManager::MAX_BODY_LEN;
    // Eight bytes go out, the prefix and four of the body, so the frame stays incomplete and the
    // reader has to keep waiting.
    pushInPieces({{uint8_t(n >> 24), uint8_t(n >> 16), uint8_t(n >> 8), uint8_t(n), 0, 1, 0, 1}});
    settle();
    EXPECT_TRUE(ServerManager::isConnected());
    EXPECT_TRUE(server.connection(0).open);
    EXPECT_EQ(events, Events{OK});
}

TEST_F(ServerManagerTest, AFailedConnectionIsRetriedOnceThenWaitsForTheNetwork) {
    const int port = deadPort();
    ServerManager::connect("127.0.0.1", port);
    ASSERT_TRUE(pump([&] { return !events.empty(); }));
    settle();
    // Two attempts failed but one error is announced: the first failure is only logged as a retry.
    EXPECT_EQ(events, Events{ERR});
    EXPECT_EQ(retries(), 1);

    // A change with the server still down: one attempt, one more error.
    rt::Network::injectChange();
    ASSERT_TRUE(pump([&] { return events.size() == 2; }));
    settle();
    EXPECT_EQ(events, (Events{ERR, ERR}));
    // The attempt made on a network change gets no retry of its own, so the count stays at 1.
    EXPECT_EQ(retries(), 1);

    DevServer revived;
    ASSERT_TRUE(revived.start(tcpOnly(port)));
    settle();
    // A server coming back is not noticed by itself; the link waits for the next network change.
    EXPECT_EQ(revived.connectionCount(), 0u);
    rt::Network::injectChange();
    ASSERT_TRUE(
        pump([&] { return revived.connectionCount() == 1 && revived.connection(0).handshakeReceived; }));
    EXPECT_EQ(events, (Events{ERR, ERR, OK}));

    // Connected again: later changes leave the link alone.
    rt::Network::injectChange();
    settle();
    EXPECT_EQ(revived.connectionCount(), 1u);
    EXPECT_EQ(events.size(), 3u);

    // The connection counted the retry afresh: the next failure is retried
    // once more before it is reported.
    revived.stop();
    // The link must be known as closed first, or the connect below would merely announce success
    // again.
    ASSERT_TRUE(pump([&] { return events.size() == 4; }));
    ServerManager::connect("127.0.0.1", port);
    ASSERT_TRUE(pump([&] { return events.size() == 5; }));
    settle();
    EXPECT_EQ(events, (Events{ERR, ERR, OK, CLOSED, ERR}));
    // One retry before the success and one after it: a successful connection allows a new one.
    EXPECT_EQ(retries(), 2);
}

TEST_F(ServerManagerTest, AnExplicitConnectEndsTheWaitForTheNetwork) {
    ServerManager::connect("127.0.0.1", deadPort());
    ASSERT_TRUE(pump([&] { return !events.empty(); }));
    connect();
    // If the wait from the failed connect were still pending, this change would start another
    // attempt and add a connection or an event.
    rt::Network::injectChange();
    settle();
    EXPECT_EQ(server.connectionCount(), 1u);
    EXPECT_EQ(events, (Events{ERR, OK}));
}

TEST_F(ServerManagerTest, HeartbeatEvery60000MsWhileConnected) {
    connect();
    // One millisecond short of the interval must give nothing, and the next one the heartbeat.
    // settle() lets a frame sent too early reach the server before the check.
    loop.advance(59999);
    settle();
    EXPECT_EQ(last().heartbeats, 0);
    loop.advance(1);
    ASSERT_TRUE(pump([&] { return last().heartbeats == 1; }));
    loop.advance(60000);
    ASSERT_TRUE(pump([&] { return last().heartbeats == 2; }));
    // A heartbeat is a frame with a two-byte body, 0 and 1, and no type. Two of them make up all
    // the traffic after the handshake.
    EXPECT_EQ(afterHandshake(), (Bytes{0, 0, 0, 2, 0, 1, 0, 0, 0, 2, 0, 1}));

    // A new connection starts its own count from its handshake.
    ServerManager::connect("localhost", server.tcpPort());
    ASSERT_TRUE(pump([&] { return server.connectionCount() == 2 && last().handshakeReceived; }));
    // Half an interval gives nothing on the new connection; the second half completes its 60000 ms
    // and gives a single heartbeat.
    loop.advance(30000);
    settle();
    EXPECT_EQ(last().heartbeats, 0);
    loop.advance(30000);
    ASSERT_TRUE(pump([&] { return last().heartbeats == 1; }));
}

TEST_F(ServerManagerTest, AServerCloseIsAnnouncedOnceAndNotRetried) {
    connect();
    server.closeConnections();
    ASSERT_TRUE(pump([&] { return events.size() == 2; }));
    // Long enough for a delayed retry to appear, which would add an event or a connection.
    loop.advance(120000);
    settle();
    EXPECT_EQ(events, (Events{OK, CLOSED}));
    EXPECT_EQ(server.connectionCount(), 1u);
    EXPECT_FALSE(ServerManager::isConnected());
}

TEST_F(ServerManagerTest, CloseConnectIsSilent) {
    connect();
    ServerManager::closeConnect();
    EXPECT_FALSE(ServerManager::isConnected());
    ASSERT_TRUE(pump([&] { return !last().open; }));
    // Closing a link that is already closed changes nothing and raises no event.
    ServerManager::closeConnect();
    loop.advance(120000);
    settle();
    // Two intervals have passed since the close, so a timer left running would have come due.
    EXPECT_EQ(last().heartbeats, 0);
    EXPECT_EQ(events, Events{OK});
}

TEST_F(ServerManagerTest, WifiByRunTypeAndInterfaces) {
    struct Case {
        const char* type;
        std::vector<rt::NetworkInterface> interfaces;
        bool wifi;
    };
    // "win" and "ios" count as wifi whatever the interfaces are, even with pdp_ip0 alone.
    // "android" needs an interface named like wifi, in upper or lower case, with its flag set:
    // WiFi0 with true passes, wifi0 with false does not, and an empty list gives false.
    const std::vector<Case> cases = {
        {"win", {}, true},
        {"ios", {{"pdp_ip0", true, {}}}, true},
        {"android", {{"rmnet0", true, {}}}, false},
        {"android", {{"rmnet0", true, {}}, {"WiFi0", true, {}}}, true},
        {"android", {{"wifi0", false, {}}}, false},
        {"android", {}, false},
    };
    for (const Case& c : cases) {
        rt::Network::setInterfacesForTest(c.interfaces);
        QvConfig::TYPE = c.type;
        EXPECT_EQ(ServerManager::isWifi(), c.wifi) << c.type << " with " << c.interfaces.size();
    }
}

}  // namespace
