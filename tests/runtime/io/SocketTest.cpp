/*
 * Runs a client Socket against a DevServer in the same process over loopback TCP, both served by
 * one RunLoop on virtual time. The fixture's listeners append each socket event to one ordered
 * list. Tests connect, turn the loop until a condition holds, then compare that list, the socket's
 * receive buffer and the server's record of the connection. Network results need turns of the
 * loop, so a check on them comes after a wait and not straight after the call that causes them.
 */
#include "runtime/io/Socket.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

#include <memory>
#include <string>
#include <vector>

#include "devserver/DevServer.h"
#include "runtime/loop/RunLoop.h"

namespace rt {
namespace {

using devserver::DevServer;
using devserver::Scenario;

// The length prefix counts the JSON alone, as a handshake has no id or type: "[]" becomes 6 bytes,
// a length of 2 and two characters.
std::vector<uint8_t> handshake(const std::string& json) {
    ByteArray b;
    b.writeU32(static_cast<uint32_t>(json.size()));
    b.writeUTFBytes(json);
    return b.vector();
}

// Here the length also covers the 2-byte id and 2-byte type, hence the + 4: "[5]" gives a length
// of 7 and 11 bytes in all, and an empty payload gives 8 bytes.
std::vector<uint8_t> request(uint16_t id, uint16_t type, const std::string& payload = "") {
    ByteArray b;
    b.writeU32(static_cast<uint32_t>(payload.size() + 4));
    b.writeU16(id);
    b.writeU16(type);
    b.writeUTFBytes(payload);
    return b.vector();
}

// Builds a frame as the server sends it. Its encode() uses the same layout as request(), so
// "payload" is sent with a length of 4 + 7 = 11.
Scenario::Frame frame(uint16_t id, uint16_t type, const std::string& payload, double delayMs = 0) {
    return Scenario::Frame{id, type, {payload.begin(), payload.end()}, false, delayMs};
}

// A server that answers 1001/1 with [0,"ok"] and closes after answering 9/0.
Scenario echoScenario() {
    Scenario s;
    Scenario::Rule answer;
    answer.id = 1001;
    answer.type = 1;
    answer.reply = {frame(1001, 1, "[0,\"ok\"]")};
    Scenario::Rule bye;
    bye.id = 9;
    bye.reply = {frame(9, 0, "bye")};
    bye.close = true;
    s.rules = {answer, bye};
    return s;
}

class SocketTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The loop is a singleton, so tasks and frame handlers left by an earlier test are dropped
        // before the server starts and the socket is used.
        loop.reset(RunLoop::Driver::Virtual);
        server.setScenario(echoScenario());
        ASSERT_TRUE(server.start());
        listen(socket);
    }

    // The "error " prefix lets tests match on the kind of event without fixing the message, which
    // can depend on the system.
    void listen(Socket& s) {
        s.onConnect(listener([this] { events.push_back("connect"); }));
        s.onData(listener([this] { events.push_back("data"); }));
        s.onClose(listener([this] { events.push_back("close"); }));
        s.onIoError(
            listener([this](const Value& message) { events.push_back("error " + message.toString()); }));
    }

    // The second argument is a limit on turns, not milliseconds. Loop time stands still meanwhile,
    // so real traffic can arrive while a timeout on loop time cannot fire. False means the limit
    // was reached first.
    bool pump(const std::function<bool()>& done) { return loop.runUntil(done, 200000); }

    void connectAndShake() {
        socket.connect("127.0.0.1", server.tcpPort());
        // The connection has to be up before writing, because bytes written while unconnected are
        // dropped.
        ASSERT_TRUE(pump([&] { return socket.connected(); }));
        socket.writeBytes(handshake(R"(["is tovan client 1.2.0","id",1,"","",""])"));
        socket.flush();
        // Tests go on to use connection(0) and push data through it, so the server must have taken
        // the handshake first.
        ASSERT_TRUE(
            pump([&] { return server.connectionCount() == 1 && server.connection(0).handshakeReceived; }));
    }

    // Reads one reply frame body once it is all there.
    std::string readFrame() {
        // Four bytes must be there before readU32, which gives 0 on a partial length. The marker
        // strings show in a failed comparison which part never came. The returned body still
        // begins with the id and type, 4 bytes ahead of the payload.
        if (!pump([&] { return socket.bytesAvailable() >= 4; })) return "<no length>";
        uint32_t length = socket.readU32();
        if (!pump([&] { return socket.bytesAvailable() >= length; })) return "<short body>";
        ByteArray body;
        EXPECT_TRUE(socket.readBytes(body, length));
        return std::string(body.text());
    }

    // Members are destroyed in reverse order, so the socket goes before the server it talks to.
    RunLoop& loop = RunLoop::instance();
    DevServer server;
    Socket socket;
    std::vector<std::string> events;
};

TEST_F(SocketTest, RequestAndReplyRoundTrip) {
    connectAndShake();
    EXPECT_EQ(events, std::vector<std::string>{"connect"});
    socket.writeBytes(request(1001, 1, "[5]"));
    socket.flush();
    // The explicit 12 is needed because the text holds a zero byte, where a plain literal would
    // end. It is 4 bytes of header, with 0x03E9 being 1001, and 8 of payload.
    EXPECT_EQ(readFrame(), std::string("\x03\xE9\x00\x01[0,\"ok\"]", 12));

    const auto& log = server.connection(0);
    EXPECT_EQ(log.handshake[0].toString(), "is tovan client 1.2.0");
    ASSERT_EQ(log.frames.size(), 1u);
    EXPECT_EQ(log.frames[0].id, 1001);
    EXPECT_EQ(log.frames[0].type, 1);
    EXPECT_EQ(log.frames[0].text(), "[5]");
    EXPECT_EQ(events.back(), "data");
}

TEST_F(SocketTest, NothingIsSentBeforeFlushAndNothingWhileUnconnected) {
    socket.writeBytes(request(1, 1));
    socket.flush();  // not connected: dropped, no error
    connectAndShake();
    socket.writeBytes(request(1001, 1));
    // A thousand turns give stray bytes the chance to reach the server, so the empty frame list
    // means something.
    loop.runUntil([] { return false; }, 1000);  // unflushed bytes stay here
    EXPECT_TRUE(server.connection(0).frames.empty());
    socket.flush();
    ASSERT_TRUE(pump([&] { return server.connection(0).frames.size() == 1; }));
    // The 8 extra bytes are the one flushed request with no payload. Had the request written
    // before connecting been kept, there would be 16.
    EXPECT_EQ(server.connection(0).bytes.size(),
              handshake(R"(["is tovan client 1.2.0","id",1,"","",""])").size() + 8);
    for (const auto& e : events) EXPECT_EQ(e.rfind("error", 0), std::string::npos) << e;
}

TEST_F(SocketTest, TwoFramesInOneWriteAreBothThere) {
    connectAndShake();
    std::vector<uint8_t> two = frame(1, 1, "a").encode();
    std::vector<uint8_t> second = frame(2, 2, "bc").encode();
    two.insert(two.end(), second.begin(), second.end());
    // Both frames go out in one write, so the socket has to keep the second one buffered while the
    // first is read.
    server.pushRaw(two);
    // The literal is split before "a" because a hex escape takes as many hex digits as follow, and
    // \x01a would be read as one character. The same goes for "bc" below.
    EXPECT_EQ(readFrame(), std::string("\0\x01\0\x01"
                                       "a",
                                       5));
    EXPECT_EQ(readFrame(), std::string("\0\x02\0\x02"
                                       "bc",
                                       6));
    EXPECT_EQ(socket.bytesAvailable(), 0u);
}

TEST_F(SocketTest, FrameSplitOverReadsWaitsForTheRest) {
    connectAndShake();
    // The encoded frame is 15 bytes: 4 of length, 4 of id and type, 7 of payload. It is sent in
    // pieces of 3, 6 and 6.
    std::vector<uint8_t> whole = frame(7, 3, "payload").encode();
    server.pushRaw({whole.begin(), whole.begin() + 3});
    ASSERT_TRUE(pump([&] { return socket.bytesAvailable() == 3; }));
    EXPECT_EQ(socket.readU32(), 0u);  // a partial length is not consumed
    EXPECT_EQ(socket.bytesAvailable(), 3u);
    server.pushRaw({whole.begin() + 3, whole.begin() + 9});
    // 3 + 6 bytes are buffered now. Reading the length takes 4 and leaves 5 of the 11 body bytes.
    ASSERT_TRUE(pump([&] { return socket.bytesAvailable() == 9; }));
    EXPECT_EQ(socket.readU32(), 11u);
    ByteArray body;
    EXPECT_FALSE(socket.readBytes(body, 11));  // only 5 of 11 are there
    EXPECT_EQ(body.length(), 0u);
    server.pushRaw({whole.begin() + 9, whole.end()});
    // Reaching 11, which is 5 + 6, shows that the failed readBytes consumed nothing.
    ASSERT_TRUE(pump([&] { return socket.bytesAvailable() == 11; }));
    EXPECT_TRUE(socket.readBytes(body, 11));
    EXPECT_EQ(body.text().substr(4), "payload");
}

TEST_F(SocketTest, ServerCloseComesAfterItsDataAndOnlyOnce) {
    connectAndShake();
    socket.writeBytes(request(9, 0));
    socket.flush();
    ASSERT_TRUE(pump([&] { return !events.empty() && events.back() == "close"; }));
    EXPECT_FALSE(socket.connected());
    // Bytes received before the close stay readable after it, so a reply followed at once by a
    // close is not lost.
    EXPECT_EQ(readFrame(), std::string("\0\x09\0\0bye", 7));
    int closes = 0;
    for (const auto& e : events) closes += e == "close" ? 1 : 0;
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "connect"), 1);
    EXPECT_EQ(server.connection(0).closeReason, "server closed");
}

TEST_F(SocketTest, RefusedConnectionIsAnIoError) {
    // Starting and stopping a second server yields a port number on which nothing listens any
    // more, so the connect is refused.
    DevServer gone;
    ASSERT_TRUE(gone.start());
    int port = gone.tcpPort();
    gone.stop();
    socket.connect("127.0.0.1", port);
    ASSERT_TRUE(pump([&] { return !events.empty(); }));
    // A refused connect gives the error alone, with no connect or close event beside it.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].rfind("error ", 0), 0u) << events[0];
    EXPECT_FALSE(socket.connected());
    EXPECT_FALSE(socket.connecting());
}

TEST_F(SocketTest, BadPortIsAnIoErrorOnALaterTurn) {
    socket.connect("127.0.0.1", 0);
    // The error must not be raised from inside connect(), or a caller would get its callback
    // before connect() had returned.
    EXPECT_TRUE(events.empty());
    ASSERT_TRUE(pump([&] { return !events.empty(); }));
    EXPECT_EQ(events[0].rfind("error ", 0), 0u);
}

TEST_F(SocketTest, HostNameIsResolved) {
    socket.connect("localhost", server.tcpPort());
    ASSERT_TRUE(pump([&] { return !events.empty(); }));
    // Connect has to be the first event: if an address for the name fails on the way to one that
    // works, no error may show.
    EXPECT_EQ(events[0], "connect");
}

TEST_F(SocketTest, ClientCloseRaisesNothingAndClearsWhatWasReceived) {
    connectAndShake();
    server.pushRaw({1, 2, 3});
    ASSERT_TRUE(pump([&] { return socket.bytesAvailable() == 3; }));
    socket.close();
    EXPECT_EQ(socket.bytesAvailable(), 0u);
    ASSERT_TRUE(pump([&] { return !server.connection(0).open; }));
    EXPECT_EQ(server.connection(0).closeReason, "client closed");
    // The wait above turned the loop after close(), so a late close event would have been recorded
    // by now.
    EXPECT_EQ(events, (std::vector<std::string>{"connect", "data"}));
}

TEST_F(SocketTest, ConnectAgainDropsTheOldConnectionSilently) {
    connectAndShake();
    server.pushRaw({1, 2});
    ASSERT_TRUE(pump([&] { return socket.bytesAvailable() == 2; }));
    socket.connect("127.0.0.1", server.tcpPort());
    EXPECT_EQ(socket.bytesAvailable(), 0u);  // the new connection starts empty
    // The new connection and the end of the old one reach the server independently, so all three
    // conditions are awaited together.
    ASSERT_TRUE(pump(
        [&] { return socket.connected() && server.connectionCount() == 2 && !server.connection(0).open; }));
    EXPECT_EQ(events, (std::vector<std::string>{"connect", "data", "connect"}));
}

TEST_F(SocketTest, ListenerMayRetryFromInsideAnIoError) {
    DevServer gone;
    ASSERT_TRUE(gone.start());
    int dead = gone.tcpPort();
    gone.stop();
    int retries = 0;
    // This replaces the listener set by the fixture, which is why the expected entry is a bare
    // "error" with no message.
    socket.onIoError(listener([&](const Value&) {
        events.push_back("error");
        // The counter allows one retry only, so a second failure cannot start an endless chain of
        // connects.
        if (retries++ == 0) socket.connect("127.0.0.1", server.tcpPort());
    }));
    socket.connect("127.0.0.1", dead);
    ASSERT_TRUE(pump([&] { return socket.connected(); }));
    EXPECT_EQ(events, (std::vector<std::string>{"error", "connect"}));
}

TEST_F(SocketTest, ListenerMayDestroyTheSocket) {
    auto owned = std::make_unique<Socket>();
    bool gotData = false;
    // The lambdas capture the unique_ptr itself by reference, so the data listener can destroy the
    // socket that is calling it.
    owned->onConnect(listener([&] {
        owned->writeBytes(handshake("[]"));
        owned->flush();
    }));
    owned->onData(listener([&] {
        gotData = true;
        owned.reset();
    }));
    owned->connect("127.0.0.1", server.tcpPort());
    ASSERT_TRUE(
        pump([&] { return server.connectionCount() == 1 && server.connection(0).handshakeReceived; }));
    // Two separate sends mean that more data may be waiting, or still arrive, when the first data
    // event destroys the socket.
    server.pushRaw({1, 2, 3, 4});
    server.push(frame(1, 1, "x"));
    ASSERT_TRUE(pump([&] { return gotData; }));
    EXPECT_EQ(owned, nullptr);
    // Destroying the socket must also end the connection, which the server sees without any call
    // to close().
    ASSERT_TRUE(pump([&] { return !server.connection(0).open; }));
}

TEST_F(SocketTest, ConnectThatHangsTimesOutOnLoopTime) {
    // A listener with a backlog of 0 takes one connection into its queue and
    // never accepts it; the kernel drops the SYN of the next one, which then
    // neither succeeds nor fails until the socket's own timeout.
    int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    ASSERT_EQ(::listen(listener, 0), 0);
    // The address was bound with port 0, so the kernel picked a free port. getsockname writes it
    // back into address for the two connects.
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size), 0);
    int filler = ::socket(AF_INET, SOCK_STREAM, 0);
    // This blocking connect succeeds without an accept, because the kernel completes the handshake
    // for a queued connection.
    ASSERT_EQ(::connect(filler, reinterpret_cast<sockaddr*>(&address), size), 0);

    socket.setTimeout(5000);
    socket.connect("127.0.0.1", ntohs(address.sin_port));
    // These 2000 turns use real time but no loop time, so the whole 5000 ms timeout is still ahead
    // afterwards.
    loop.runUntil([&] { return !events.empty(); }, 2000);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(socket.connecting());
    // 4999 ms is just short of the limit and 1 ms more reaches it, which fixes the deadline at
    // exactly 5000 ms after connect().
    loop.advance(4999);
    EXPECT_TRUE(events.empty());
    loop.advance(1);
    EXPECT_EQ(events, std::vector<std::string>{"error connection timed out"});
    EXPECT_FALSE(socket.connecting());
    ::close(filler);
    ::close(listener);
}

}  // namespace
}  // namespace rt
