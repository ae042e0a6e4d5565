/*
 * Runs a DevServer and its clients in one process over loopback, then compares the frames each
 * client collected with what the scenario's JSON rules should send. Both sides share one RunLoop,
 * so nothing is received until a test turns it: pump() waits for an expected state, settle() lets
 * an unexpected frame show up, and advance() moves the virtual clock that scripted delays and
 * building queues follow. The sheet tests cover state that rules change and that belongs to the
 * role a login names, not to its connection.
 */
#include "devserver/DevServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/io/Socket.h"
#include "runtime/loop/Random.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/zip/Deflate.h"

namespace devserver {
namespace {

using rt::RunLoop;

// Returns whether done() came to hold. The limit bounds the wait, so a frame that does not arrive
// fails the caller's ASSERT_TRUE instead of hanging the test.
bool pump(const std::function<bool()>& done) {
    return RunLoop::instance().runUntil(done, 200000);
}
// Turns the loop long enough for loopback bytes in flight to arrive.
void settle() {
    // The condition is never true, so the loop spends its whole limit. Tests call this before
    // asserting that nothing more has arrived, which pump() alone cannot show because it stops at
    // the first match.
    RunLoop::instance().runUntil([] { return false; }, 2000);
}

// A client that speaks the wire format through the runtime's socket and
// collects the frames it is sent as "id/type payload".
class Client {
public:
    // Both listeners capture this, so a Client has to stay at the address where it was built.
    Client() {
        socket.onData(rt::listener([this] { read(); }));
        socket.onClose(rt::listener([this] { closed = true; }));
    }

    // The server has to be started first, as its port is read here. Connecting completes on the
    // shared loop, hence the pump.
    bool connect(const DevServer& server) {
        socket.connect("127.0.0.1", server.tcpPort());
        return pump([&] { return socket.connected(); });
    }
    void raw(std::vector<uint8_t> bytes) {
        socket.writeBytes(bytes);
        socket.flush();
    }
    // A handshake has a length but no id or type, and has to be the first thing sent on a
    // connection. The server logs the parsed array, where element 5 of the default is "maker".
    void handshake(const std::string& json = R"(["is tovan client 1.2.0","guid",1,"m","33","maker"])") {
        rt::ByteArray b;
        b.writeU32(static_cast<uint32_t>(json.size()));
        b.writeUTFBytes(json);
        raw(b.vector());
    }
    // The length counts the four bytes of id and type as well: an empty payload gives 4, "[2]"
    // gives 7.
    void request(uint16_t id, uint16_t type, const std::string& payload = "") {
        rt::ByteArray b;
        b.writeU32(static_cast<uint32_t>(payload.size() + 4));
        b.writeU16(id);
        b.writeU16(type);
        b.writeUTFBytes(payload);
        raw(b.vector());
    }
    void heartbeat() { raw({0, 0, 0, 2, 0, 1}); }

    rt::Socket socket;
    std::vector<std::string> frames;
    bool closed = false;

private:
    void read() {
        // One data event can bring several frames, so the loop goes on while another length prefix
        // is there.
        while (socket.bytesAvailable() >= 4) {
            rt::ByteArray peek;
            socket.readBytes(peek, 4);
            peek.setPosition(0);
            uint32_t length = peek.readU32();
            if (socket.bytesAvailable() < length) {
                pending_ = peek;  // the tests send frames whole; a split one shows as missing
                return;
            }
            rt::ByteArray body;
            socket.readBytes(body, length);
            std::vector<uint8_t> bytes = body.vector();
            // The client is not told which frames are deflated: it tries to inflate each body and
            // keeps the bytes as they came when that fails.
            if (auto inflated = rt::Deflate::inflate(bytes, 1 << 20, true)) bytes = inflated.value();
            // The id and type take four bytes; a shorter body is noted as "short" so that the
            // reads below stay inside it.
            if (bytes.size() < 4) {
                frames.push_back("short");
                continue;
            }
            // Both numbers are big-endian: bytes 0x03 and 0xE9 give 3 * 256 + 233 = 1001.
            frames.push_back(std::to_string(bytes[0] << 8 | bytes[1]) + "/" +
                             std::to_string(bytes[2] << 8 | bytes[3]) + " " +
                             std::string(bytes.begin() + 4, bytes.end()));
        }
    }
    rt::ByteArray pending_;
};

// The order of the rules matters: the 1001/1 rule with a payload stands before the general one,
// which would otherwise answer its requests too. The 1002 and 9 rules name no type and the tests
// reach them with type 0. Rule 1002 lists its delayed frame first, to show that it does not hold
// back the one after it.
Scenario scenario() {
    auto parsed = Scenario::parse(R"({
        "onConnect": [{"id": 1, "type": 1, "json": [0, 1767225600000]}],
        "rules": [
            {"id": 1001, "type": 1, "payload": [1, "name"], "reply": [{"id": 1001, "type": 1, "json": [0, "ok"]}]},
            {"id": 1001, "type": 1, "reply": [{"id": 1001, "type": 1, "json": [3]}]},
            {"id": 1002, "reply": [
                {"id": 1002, "type": 2, "text": "later", "delayMs": 500},
                {"id": 1002, "type": 1, "text": "now", "deflate": true}]},
            {"id": 9, "close": true, "reply": [{"id": 9, "type": 0, "text": "bye", "delayMs": 100}]}
        ]})",
                                  ".");
    EXPECT_TRUE(parsed) << parsed.error();
    return parsed.value();
}

class DevServerTest : public ::testing::Test {
protected:
    // The loop is reset before the server and client start using it. The client connects here, so
    // in every test of this fixture it is connection 0 and further clients count from 1.
    void SetUp() override {
        RunLoop::instance().reset(RunLoop::Driver::Virtual);
        server.setScenario(scenario());
        ASSERT_TRUE(server.start());
        ASSERT_TRUE(client.connect(server));
    }

    // Declared before the client, so it is destroyed after it.
    DevServer server;
    Client client;
};

TEST_F(DevServerTest, PushesFollowTheHandshakeAndEverythingIsRecorded) {
    client.heartbeat();  // before the handshake this is a handshake of 2 bytes: not JSON
    ASSERT_TRUE(pump([&] { return client.closed; }));
    EXPECT_EQ(server.connection(0).closeReason, "malformed: handshake is not JSON");
    EXPECT_TRUE(client.frames.empty());

    Client second;
    // The closed connection keeps its number, so this one is connection 1.
    ASSERT_TRUE(second.connect(server));
    settle();
    EXPECT_TRUE(second.frames.empty());  // nothing before the handshake
    second.handshake();
    ASSERT_TRUE(pump([&] { return second.frames.size() == 1; }));
    EXPECT_EQ(second.frames[0], "1/1 [0,1767225600000]");
    second.heartbeat();
    second.request(1098, 1);
    second.heartbeat();
    // The second heartbeat lies behind the request on the same stream: once it is counted, the
    // request has been logged as well.
    ASSERT_TRUE(pump([&] { return server.connection(1).heartbeats == 2; }));
    const ConnectionLog& log = server.connection(1);
    EXPECT_EQ(log.handshake[5].toString(), "maker");
    ASSERT_EQ(log.frames.size(), 1u);
    EXPECT_EQ(log.frames[0].id, 1098);
    EXPECT_TRUE(log.frames[0].payload.empty());
    EXPECT_EQ(server.connectionCount(), 2u);
    // Closed connections stay in connectionCount() but leave the open count.
    EXPECT_EQ(server.openConnectionCount(), 1u);
}

TEST_F(DevServerTest, TheFirstMatchingRuleAnswers) {
    client.handshake();
    client.request(1001, 1, R"([1,"name"])");
    client.request(1001, 1, R"([2])");
    client.request(1001, 2, R"([1,"name"])");  // no rule for type 2: recorded, unanswered
    client.request(7, 7);
    // All four requests are recorded, but only three frames come: the push after the handshake and
    // the answers to the first two requests.
    ASSERT_TRUE(pump([&] { return server.connection(0).frames.size() == 4 && client.frames.size() == 3; }));
    // Gives a wrong answer to the last two requests time to arrive before the exact comparison.
    settle();
    EXPECT_EQ(client.frames,
              (std::vector<std::string>{"1/1 [0,1767225600000]", "1001/1 [0,\"ok\"]", "1001/1 [3]"}));
    EXPECT_EQ(server.connection(0).frames[2].json()[1].toString(), "name");
}

TEST_F(DevServerTest, RequestsWithoutARuleAreLoggedAndListed) {
    std::vector<std::string> lines;
    server.setLogger([&](const std::string& line) { lines.push_back(line); });
    client.handshake();
    client.request(1203, 4, R"([12,"北"])");
    // This one has a rule, the general 1001/1, so it must be missing from the unanswered list.
    client.request(1001, 1, R"([2])");
    // The explicit length keeps all three bytes; they are no readable text, so the list shows them
    // as hex.
    client.request(1013, 7, std::string("\x01\x02\xff", 3));
    ASSERT_TRUE(pump([&] { return server.connection(0).frames.size() == 3; }));
    settle();
    // The list keeps the order of arrival and each request's payload.
    EXPECT_EQ(server.unanswered(), (std::vector<std::string>{"1203/4 [12,\"北\"]", "1013/7 hex 0102ff"}));
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(),
                      [](const std::string& l) { return l.find(" no rule for 1203/4 [12,") != l.npos; }),
        1);
}

TEST_F(DevServerTest, DelaysFollowTheLoopClockAndCloseComesLast) {
    client.handshake();
    client.request(1002, 0);
    // The two frames are the push after the handshake and "now"; "later" waits for the clock.
    ASSERT_TRUE(pump([&] { return client.frames.size() == 2; }));
    EXPECT_EQ(client.frames[1], "1002/1 now");  // sent deflated, read back inflated
    // One millisecond short of the 500 the frame is delayed by, so it must still be held back.
    RunLoop::instance().advance(499);
    settle();
    EXPECT_EQ(client.frames.size(), 2u);
    RunLoop::instance().advance(1);
    ASSERT_TRUE(pump([&] { return client.frames.size() == 3; }));
    EXPECT_EQ(client.frames[2], "1002/2 later");

    client.request(9, 0);
    // The request has to reach the server before the clock moves: its 100 ms delay starts only
    // when the rule is applied, and an earlier advance would not count towards it.
    ASSERT_TRUE(pump([&] { return server.connection(0).frames.size() == 2; }));
    RunLoop::instance().advance(100);
    ASSERT_TRUE(pump([&] { return client.closed; }));
    // The rule's close waits for its delayed reply, so "bye" arrives before the connection ends.
    EXPECT_EQ(client.frames.back(), "9/0 bye");
    EXPECT_EQ(server.connection(0).closeReason, "server closed");
}

TEST_F(DevServerTest, MalformedFrameClosesOnlyItsConnection) {
    client.handshake();
    Client other;
    ASSERT_TRUE(other.connect(server));
    other.handshake();
    // A length of 3 cannot hold an id and a type, which take 4 bytes.
    client.raw({0, 0, 0, 3, 1, 2, 3});
    ASSERT_TRUE(pump([&] { return client.closed; }));
    EXPECT_NE(server.connection(0).closeReason.find("malformed"), std::string::npos);
    other.request(1001, 1, "[]");
    ASSERT_TRUE(pump([&] { return other.frames.size() == 2; }));
    // The payload [] does not match the first 1001/1 rule, so the general one answers with 3.
    EXPECT_EQ(other.frames[1], "1001/1 [3]");
}

TEST_F(DevServerTest, GarbageNeverStopsTheServer) {
    // A fixed seed makes every run send the same bytes, so a failure can be repeated.
    rt::Random::setSeed(7);
    for (int round = 0; round < 20; ++round) {
        Client noisy;
        ASSERT_TRUE(noisy.connect(server));
        std::vector<uint8_t> junk(1 + rt::Random::nextInt(64));
        for (uint8_t& b : junk) b = static_cast<uint8_t>(rt::Random::nextInt(256));
        if (round % 2) junk[0] = junk[1] = junk[2] = 0;  // small lengths: past the handshake sooner
        noisy.raw(junk);
        noisy.raw(junk);
        // The count includes the fixture's client: round 0 waits for 2 connections, round 19 for
        // 21. Waiting lets the server accept this client before its socket is closed.
        pump([&] { return server.connectionCount() == static_cast<size_t>(round) + 2; });
        noisy.socket.close();
    }
    Client last;
    ASSERT_TRUE(last.connect(server));
    last.handshake();
    // After all the noise, a new connection still gets its push.
    ASSERT_TRUE(pump([&] { return last.frames.size() == 1; }));
}

TEST_F(DevServerTest, TestsCanPushAndCloseFromTheServerSide) {
    client.handshake();
    // Waits for the scripted push first, so that the frame pushed below is the second one.
    ASSERT_TRUE(pump([&] { return client.frames.size() == 1; }));
    server.push(Scenario::Frame{5, 6, {'h', 'i'}, false, 0});
    ASSERT_TRUE(pump([&] { return client.frames.size() == 2; }));
    EXPECT_EQ(client.frames[1], "5/6 hi");
    server.closeConnections();
    ASSERT_TRUE(pump([&] { return client.closed; }));
    EXPECT_EQ(server.openConnectionCount(), 0u);
}

TEST_F(DevServerTest, RestartKeepsTheRecordAndStopRefusesConnections) {
    client.handshake();
    ASSERT_TRUE(pump([&] { return server.connection(0).handshakeReceived; }));
    // Read while the server runs, because the refused connection and the restart both need the
    // same port.
    int port = server.tcpPort();
    server.stop();
    ASSERT_TRUE(pump([&] { return client.closed; }));
    rt::Socket refused;
    bool failed = false;
    refused.onIoError(rt::listener([&](const rt::Value&) { failed = true; }));
    refused.connect("127.0.0.1", port);
    // stop() has to give up the port as well as close the open connections: a new connect must end
    // in an error.
    ASSERT_TRUE(pump([&] { return failed; }));

    DevServer::Options options;
    options.tcpPort = port;
    options.http = false;
    ASSERT_TRUE(server.start(options));
    EXPECT_EQ(server.tcpPort(), port);
    EXPECT_EQ(server.host(), "127.0.0.1");
    Client again;
    ASSERT_TRUE(again.connect(server));
    // Two, not three: the first client and this one. The refused attempt is not counted, and the
    // restart does not start the count again.
    ASSERT_TRUE(pump([&] { return server.connectionCount() == 2; }));
    EXPECT_TRUE(server.connection(0).handshakeReceived);
}

// A login names the sheet's owner and seeds it with the record and the bag
// list it sends; later rules move the counters and the server pushes them;
// a second login of the same role, on a new connection, is told what the
// first one earned and is answered by the rules its progress chose.
TEST(DevServerSheetTest, CountersFollowTheRulesAndOutliveTheConnection) {
    RunLoop::instance().reset(RunLoop::Driver::Virtual);
    // Counting from 0, element 8 (50) is the exp counter and element 9 (1000) the gold counter
    // that the rules below add to.
    std::string record =
        R"(["hero",1,"",2,2,1,1,12,50,1000,200,95,5,6,7,8,9,1000,"",0,10,3,2,5,1,1,4,0,0,500,0])";
    // "when" compares a counter of the sheet and can stand on a rule or on a single reply frame. A
    // counter not yet set matches 0, so a role's first login gets "prologue"; once a rule has set
    // task to 2, a login gets "later" and the plain 1013/3 rule answers.
    auto parsed = Scenario::parse(R"({"rules": [
        {"id": 3, "type": 6, "sheet": {"owner": 0}, "reply": [
            {"id": 1005, "type": 1, "json": )" +
                                      record + R"(},
            {"id": 1007, "type": 1, "json": [[0, 11001, 2, "normal", 0], [0, 21, 3, "normal", 0]]},
            {"id": 1013, "type": 1, "json": "prologue", "when": {"task": 0}},
            {"id": 1013, "type": 1, "json": "later", "when": {"task": 2}}]},
        {"id": 1007, "type": 3, "payload": [11001, 2], "sheet": {"add": {"exp": 200}, "bag": {"11001": -2}},
         "reply": [{"id": 1007, "type": 3, "json": [0]}]},
        {"id": 1013, "type": 3, "when": {"task": 0}, "sheet": {"set": {"task": 2}, "add": {"gold": 500}},
         "reply": [{"id": 1013, "type": 5, "json": 0}]},
        {"id": 1013, "type": 3, "reply": [{"id": 1013, "type": 5, "json": 1}]}
    ]})",
                                  ".");
    ASSERT_TRUE(parsed) << parsed.error();
    DevServer server(parsed.value());
    ASSERT_TRUE(server.start());

    Client first;
    ASSERT_TRUE(first.connect(server));
    first.handshake();
    // The bag change is still pushed, with a count of 0 rather than -2. The 200 exp do not carry
    // over to the role: the login that follows sends 50.
    first.request(1007, 3, "[11001,2]");  // before the login the sheet holds no record: no push
    first.request(3, 6, R"([900001,"demo","demo123",0])");
    first.request(1007, 3, "[11001,2]");
    first.request(1013, 3);
    first.request(1013, 3);  // the task is done now: the later rule answers, nothing moves
    // Eleven frames: two before the login, three for it, three for the item used, two for the task
    // and one for the task asked again.
    ASSERT_TRUE(pump([&] { return first.frames.size() == 11; }));
    settle();
    auto withRecord = [&](int exp, int gold) {
        std::string r = record;
        // The commas are part of the nine characters replaced, which ties the match to this pair:
        // the record holds another 1000 further on.
        r.replace(r.find(",50,1000,"), 9, "," + std::to_string(exp) + "," + std::to_string(gold) + ",");
        return "1005/1 " + r;
    };
    // When a rule moves a counter, its reply goes out first and the changed record after it: exp
    // 50 + 200 = 250, then gold 1000 + 500 = 1500.
    EXPECT_EQ(first.frames, (std::vector<std::string>{
                                "1007/3 [0]",
                                "1007/5 [0,11001,0,\"normal\",0]",
                                withRecord(50, 1000),
                                "1007/1 [[0,11001,2,\"normal\",0],[0,21,3,\"normal\",0]]",
                                "1013/1 \"prologue\"",
                                "1007/3 [0]",
                                withRecord(250, 1000),
                                "1007/5 [0,11001,0,\"normal\",0]",
                                "1013/5 0",
                                withRecord(250, 1500),
                                "1013/5 1",
                            }));

    Client second;
    ASSERT_TRUE(second.connect(server));
    second.handshake();
    second.request(3, 6, R"([900001,"demo","demo123",0])");
    second.request(1013, 3);
    ASSERT_TRUE(pump([&] { return second.frames.size() == 4; }));
    settle();
    // The login's own frames are rewritten from the sheet: the record has the earned counters, and
    // item 11001 is gone from the bag because its 2 were used up.
    EXPECT_EQ(second.frames,
              (std::vector<std::string>{withRecord(250, 1500), "1007/1 [[0,21,3,\"normal\",0]]",
                                        "1013/1 \"later\"", "1013/5 1"}));

    // Another role starts from its own login's record.
    Client other;
    ASSERT_TRUE(other.connect(server));
    other.handshake();
    // The owner is element 0 of the login's payload, so 900002 gets a sheet of its own.
    other.request(3, 6, R"([900002,"demo","demo123",0])");
    ASSERT_TRUE(pump([&] { return other.frames.size() == 3; }));
    EXPECT_EQ(other.frames[0], withRecord(50, 1000));
    EXPECT_EQ(other.frames[2], "1013/1 \"prologue\"");
}

// A relayed line carries what the request said and who the sheet's owner is.
TEST(DevServerSheetTest, RepliesAreFilledFromTheRequestAndTheSheet) {
    RunLoop::instance().reset(RunLoop::Driver::Virtual);
    // Inside a reply's JSON, {"sheet": name} is replaced by that value of the sheet and
    // {"request": true} by the request's payload.
    auto parsed = Scenario::parse(R"({"rules": [
        {"id": 3, "type": 6, "sheet": {"owner": 0}, "reply": [{"id": 1005, "type": 1, "json":
            ["hero",1,"",2,2,1,1,12,50,1000,200,95,5,6,7,8,9,1000,"",0,10,3,2,5,1,1,4,0,0,500,0]}]},
        {"id": 100, "type": 3, "reply": [{"id": 100, "type": 3,
            "json": [3, {"sheet": "name"}, {"request": true}, {"sheet": "owner"}, {"sheet": "unset"}]}]}
    ]})",
                                  ".");
    ASSERT_TRUE(parsed) << parsed.error();
    DevServer server(parsed.value());
    ASSERT_TRUE(server.start());
    Client client;
    ASSERT_TRUE(client.connect(server));
    client.handshake();
    client.request(100, 3, R"("hello")");  // no owner yet: the connection's own sheet
    client.request(3, 6, R"([900001,"demo","demo123",0])");
    client.request(100, 3, R"("大家好")");
    ASSERT_TRUE(pump([&] { return client.frames.size() == 3; }));
    // Without a login the name and owner are filled in as 0, just like a value that was not set.
    EXPECT_EQ(client.frames[0], R"(100/3 [3,0,"hello",0,0])");
    // Frame 1 is the login's record, from which the sheet has taken the name "hero".
    EXPECT_EQ(client.frames[2], R"(100/3 [3,"hero","大家好",900001,0])");
}

// A home building's upgrade takes a free queue for its time: the level
// rises when the time has run out, or at once when the queue is finished
// for the ingots its time left costs; a later login finds the level raised
// and the queues as they stand.
TEST(DevServerSheetTest, UpgradesRaiseTheLevelWhenTheirQueueEnds) {
    RunLoop::instance().reset(RunLoop::Driver::Virtual);
    // In the 1020/3 body each pair is a building's type and level, so type 2 starts at level 10. A
    // "build" puts its type on a queue for so many seconds, and "finish" ends a queue early at a
    // price per minute left. The "clock" rule sets the server's time in seconds, which then moves
    // with the loop.
    auto parsed = Scenario::parse(R"({
        "onConnect": [{"id": 1031, "type": 1, "json": [[[0, true, true, 0], [0, false, false, 0]], [[0, true, 0]]]}],
        "rules": [
        {"id": 1, "type": 1, "sheet": {"clock": 1000000}, "reply": [{"id": 1, "type": 1, "json": 1000000}]},
        {"id": 3, "type": 6, "sheet": {"owner": 0}, "reply": [
            {"id": 1005, "type": 1, "json":
                ["hero",1,"",2,2,1,1,12,50,1000,200,95,5,6,7,8,9,1000,"",0,10,3,2,5,1,1,4,0,0,500,0]},
            {"id": 1020, "type": 3, "json": [900001, 7, 8, [[1, 20], [2, 10]], [900001, 0, 0, 0]]}]},
        {"id": 1004, "type": 3, "payload": 2, "sheet": {"build": {"type": 2, "seconds": 1800}, "add": {"gold": -500}},
         "reply": [{"id": 1004, "type": 3, "json": [0]}]},
        {"id": 1004, "type": 3, "payload": 1, "sheet": {"build": {"type": 1, "seconds": 600}},
         "reply": [{"id": 1004, "type": 3, "json": [0]}]},
        {"id": 1031, "type": 2, "sheet": {"finish": {"perMinute": 1}},
         "reply": [{"id": 1031, "type": 2, "json": [0, 1, {"sheet": "paid"}]}]}
    ]})",
                                  ".");
    ASSERT_TRUE(parsed) << parsed.error();
    DevServer server(parsed.value());
    ASSERT_TRUE(server.start());
    auto record = [](int gold, int rmb) {
        return "1005/1 [\"hero\",1,\"\",2,2,1,1,12,50," + std::to_string(gold) + "," + std::to_string(rmb) +
               ",95,5,6,7,8,9,1000,\"\",0,10,3,2,5,1,1,4,0,0,500,0]";
    };

    Client first;
    ASSERT_TRUE(first.connect(server));
    first.handshake();
    first.request(1, 1);
    first.request(3, 6, R"([900001,"demo","demo123",0])");
    // Four frames: the queues pushed after the handshake, the clock, the record and the home.
    ASSERT_TRUE(pump([&] { return first.frames.size() == 4; }));
    RunLoop::instance().advance(10000);  // ten seconds on the clock
    first.request(1004, 3, "2");
    ASSERT_TRUE(pump([&] { return first.frames.size() == 7; }));
    // The queue frame comes before the reply. It shows the 1800 seconds to run and the time of the
    // start, 1000000 + 10; the second queue stays as it was.
    EXPECT_EQ(first.frames[4], "1031/1 [[[1800,true,true,1000010],[0,false,false,0]],[[0,true,0]]]");
    EXPECT_EQ(first.frames[5], "1004/3 [0]");
    // The rule's 500 gold are taken from 1000 when the upgrade starts, not when it ends.
    EXPECT_EQ(first.frames[6], record(500, 200));
    // No queue is free now: a second upgrade changes nothing.
    first.request(1004, 3, "1");
    ASSERT_TRUE(pump([&] { return first.frames.size() == 8; }));
    // The reply is fixed by the rule and comes even though no upgrade was started; the missing
    // queue frame is what tells the two cases apart.
    EXPECT_EQ(first.frames[7], "1004/3 [0]");
    // The level rises when the queue's time has run out.
    RunLoop::instance().advance(1790000);
    // 1790 of the 1800 seconds have passed, so no frame may come yet.
    settle();
    EXPECT_EQ(first.frames.size(), 8u);
    RunLoop::instance().advance(10000);
    ASSERT_TRUE(pump([&] { return first.frames.size() == 9; }));
    // The raised level is sent as type 2 with the whole home, where building 2 has gone from 10 to
    // 11.
    EXPECT_EQ(first.frames[8], "1020/2 [900001,7,8,[[1,20],[2,11]],[900001,0,0,0]]");

    // The main hall's upgrade, finished after 100 of its 600 seconds: nine
    // started minutes left, nine ingots.
    first.request(1004, 3, "1");
    // Two more frames, the queues and the reply. No record follows, because this rule moves no
    // counter.
    ASSERT_TRUE(pump([&] { return first.frames.size() == 11; }));
    RunLoop::instance().advance(100000);
    first.request(1031, 2, "1");
    // Four more frames, in this order: the freed queue, the raised level, the reply and the
    // record.
    ASSERT_TRUE(pump([&] { return first.frames.size() == 15; }));
    EXPECT_EQ(first.frames[11], "1031/1 [[[0,true,true,0],[0,false,false,0]],[[0,true,0]]]");
    EXPECT_EQ(first.frames[12], "1020/2 [900001,7,8,[[1,21],[2,11]],[900001,0,0,0]]");
    // The 9 is the sheet's "paid" value, so the reply has to be filled in after the finish has
    // been worked out.
    EXPECT_EQ(first.frames[13], "1031/2 [0,1,9]");
    // 200 ingots less the 9 paid leave 191; the gold is untouched.
    EXPECT_EQ(first.frames[14], record(500, 191));
    settle();
    EXPECT_EQ(first.frames.size(), 15u) << "the finished upgrade is not raised again";

    // A second login: the queues as the sheet holds them follow the login.
    Client second;
    ASSERT_TRUE(second.connect(server));
    second.handshake();
    second.request(3, 6, R"([900001,"demo","demo123",0])");
    // The first two frames are the queues pushed after the handshake and the record; the home and
    // the sheet's queues come next.
    ASSERT_TRUE(pump([&] { return second.frames.size() == 4; }));
    EXPECT_EQ(second.frames[2], "1020/3 [900001,7,8,[[1,21],[2,11]],[900001,0,0,0]]");
    EXPECT_EQ(second.frames[3], "1031/1 [[[0,true,true,0],[0,false,false,0]],[[0,true,0]]]");
}

TEST(DevServerStartTest, RefusesBadAddressesAndBusyPorts) {
    RunLoop::instance().reset(RunLoop::Driver::Virtual);
    DevServer server;
    DevServer::Options options;
    options.host = "not-an-address";
    EXPECT_FALSE(server.start(options));
    // A refused start leaves the server able to start again, here with the default options.
    ASSERT_TRUE(server.start());
    DevServer busy;
    options.host = "127.0.0.1";
    // The first server is still listening on this port, so the second one must fail to take it.
    options.tcpPort = server.tcpPort();
    auto result = busy.start(options);
    ASSERT_FALSE(result);
    EXPECT_NE(result.error().find("cannot listen"), std::string::npos);
    // A failed start must not leave the server counted as running.
    EXPECT_FALSE(busy.running());
}

}  // namespace
}  // namespace devserver
