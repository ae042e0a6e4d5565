// The frame reader of the link, fed through receiveBytes: the same path the
// socket's data takes, without a connection, so every split is exact.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/event/EventManager.h"
#include "game/server/RecordingPack.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/zip/Deflate.h"
#include "support/world/ModelWorld.h"

namespace {

using linktest::frameBytes;
using linktest::join;
using linktest::Received;
using linktest::received;

class ServerManagerFrameTest : public ModelWorldTest {
protected:
    void SetUp() override {
        ModelWorldTest::SetUp();
        received().clear();
        rt::setLogSink([this](std::string_view tag, std::string_view message) {
            if (tag == "link") logged.emplace_back(message);
        });
        ServerManager::init(linktest::recordingPacks());
    }

    static void feed(const std::vector<uint8_t>& bytes, size_t from, size_t to) {
        ServerManager::receiveBytes(std::span<const uint8_t>(bytes).subspan(from, to - from));
    }

    std::vector<std::string> logged;
};

// A stream with every kind of frame the reader meets: plain and compressed
// bodies, an empty payload, an id without a codec, a body too short for its
// id and type, a codec that throws, and a large compressed body.
std::vector<uint8_t> mixedStream() {
    std::string big = "[";
    for (int i = 0; i < 3000; ++i) big += std::to_string(i * 7) + ",";
    big += "0]";
    return join({
        frameBytes(linktest::PACK_A, 1, "[0,\"ok\"]"),
        frameBytes(linktest::PACK_B, 7, "[1,2,3]", true),
        frameBytes(linktest::PACK_A, 2, ""),
        frameBytes(linktest::PACK_UNKNOWN, 1, "[9]"),
        {0, 0, 0, 3, 0x03, 0xE9, 0x00},
        frameBytes(linktest::PACK_THROWS, 1, "[1]"),
        frameBytes(linktest::PACK_B, 300, big, true),
        frameBytes(linktest::PACK_A, 65535, "\"tail\"", false),
    });
}

std::vector<Received> mixedExpected() {
    std::string big = "[";
    for (int i = 0; i < 3000; ++i) big += std::to_string(i * 7) + ",";
    big += "0]";
    return {{linktest::PACK_A, 1, "[0,\"ok\"]", 0},
            {linktest::PACK_B, 7, "[1,2,3]", 0},
            {linktest::PACK_A, 2, "", 0},
            {linktest::PACK_B, 300, big, 0},
            {linktest::PACK_A, 65535, "\"tail\"", 0}};
}

TEST_F(ServerManagerFrameTest, EveryChunkSizeDeliversTheSameFrames) {
    const auto stream = mixedStream();
    const auto expected = mixedExpected();
    for (size_t chunk = 1; chunk <= stream.size(); chunk += (chunk < 64 ? 1 : 97)) {
        received().clear();
        for (size_t at = 0; at < stream.size(); at += chunk)
            feed(stream, at, std::min(stream.size(), at + chunk));
        ASSERT_EQ(received(), expected) << "chunks of " << chunk;
    }
    received().clear();
    feed(stream, 0, stream.size());
    EXPECT_EQ(received(), expected);
}

TEST_F(ServerManagerFrameTest, RandomSplitsDeliverTheSameFrames) {
    const auto stream = mixedStream();
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        received().clear();
        size_t at = 0;
        while (at < stream.size()) {
            size_t next = std::min(stream.size(), at + random() % 40);
            feed(stream, at, next);
            at = next;
        }
        ASSERT_EQ(received(), mixedExpected()) << "round " << round;
    }
}

TEST_F(ServerManagerFrameTest, AFrameWaitsForItsLastByte) {
    const auto frame = frameBytes(linktest::PACK_A, 3, "[42]");
    for (size_t cut : {size_t(1), size_t(3), size_t(4), size_t(5), frame.size() - 1}) {
        received().clear();
        feed(frame, 0, cut);
        EXPECT_TRUE(received().empty()) << "cut at " << cut;
        feed(frame, cut, frame.size());
        EXPECT_EQ(received(), (std::vector<Received>{{linktest::PACK_A, 3, "[42]", 0}})) << "cut at " << cut;
    }
}

// Past 64 KiB taken, the reader moves a waiting partial frame to the front of
// its buffer; the socket's next bytes must land behind it, not over it.
TEST_F(ServerManagerFrameTest, APartialFrameSurvivesTheBuffersCompaction) {
    const std::string large = "\"" + std::string(69990, 'x') + "\"";
    const auto first = frameBytes(linktest::PACK_A, 1, large);
    const auto second = frameBytes(linktest::PACK_A, 2, "[2]");
    const auto stream = join({first, second});
    ASSERT_GE(first.size(), 70000u);
    feed(stream, 0, first.size() + 3);
    feed(stream, first.size() + 3, stream.size());
    EXPECT_EQ(received(),
              (std::vector<Received>{{linktest::PACK_A, 1, large, 0}, {linktest::PACK_A, 2, "[2]", 0}}));
}

TEST_F(ServerManagerFrameTest, ABodyIsInflatedOnlyWhenTheStreamEndsAtItsEnd) {
    // A deflate stream with one byte after it is not a compressed body; it is
    // handed on as it came, under the id its first two bytes spell.
    std::vector<uint8_t> body = rt::Deflate::deflate(std::vector<uint8_t>{0x03, 0xE9, 0, 1, '[', '1', ']'});
    body.push_back('!');
    const int id = (body[0] << 8) | body[1];
    ServerManager::init({{id, &linktest::RecordingPack<0>::recvData}});
    const uint32_t n = static_cast<uint32_t>(body.size());
    std::vector<uint8_t> frame = {uint8_t(n >> 24), uint8_t(n >> 16), uint8_t(n >> 8), uint8_t(n)};
    frame.insert(frame.end(), body.begin(), body.end());
    feed(frame, 0, frame.size());
    ASSERT_EQ(received().size(), 1u);
    EXPECT_EQ(received()[0].type, (body[2] << 8) | body[3]);
    EXPECT_EQ(received()[0].payload, std::string(body.begin() + 4, body.end()));
}

// A codec whose listener moves the link elsewhere: the bytes still waiting
// belong to the old connection and must not reach the codecs.
struct ReconnectingPack {
    static void recvData(int, rt::ByteArray&) { ServerManager::connect("127.0.0.1", 1); }
};

TEST_F(ServerManagerFrameTest, AConnectFromACodecDropsTheOldConnectionsBytes) {
    auto packs = linktest::recordingPacks();
    packs[7] = &ReconnectingPack::recvData;
    ServerManager::init(packs);
    const auto stream = join({frameBytes(linktest::PACK_A, 1, "[1]"),
                              frameBytes(7, 1, ""),
                              frameBytes(linktest::PACK_A, 2, "[2]"),
                              {0, 0}});
    feed(stream, 0, stream.size());
    EXPECT_EQ(received(), (std::vector<Received>{{linktest::PACK_A, 1, "[1]", 0}}));

    // The reader starts empty: the two stray bytes above are not a prefix.
    const auto next = frameBytes(linktest::PACK_A, 3, "[3]");
    feed(next, 0, next.size());
    EXPECT_EQ(received().back(), (Received{linktest::PACK_A, 3, "[3]", 0}));
}

TEST_F(ServerManagerFrameTest, LogsOnlyIdsTypesAndSizes) {
    const auto stream =
        join({frameBytes(linktest::PACK_THROWS, 9, "[\"secret-session\"]"), {0, 0, 0, 2, 'p', 'w'}});
    feed(stream, 0, stream.size());
    ASSERT_EQ(logged.size(), 2u);
    for (const auto& line : logged) {
        EXPECT_EQ(line.find("secret"), std::string::npos) << line;
        EXPECT_EQ(line.find("pw"), std::string::npos) << line;
    }
    EXPECT_NE(logged[0].find("1033"), std::string::npos);
}

}  // namespace
