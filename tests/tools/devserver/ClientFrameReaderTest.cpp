/*
 * Feeds hand-built byte streams to ClientFrameReader and compares the messages that come out,
 * turned into short strings by describe(). A message is a four-byte big-endian length and a body;
 * the first on a stream is the handshake, the later ones are heartbeats or requests. readAll()
 * plays the network by cutting the stream into pieces.
 */
#include "devserver/ClientFrameReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace devserver {
namespace {

using Kind = ClientFrameReader::Kind;

std::vector<uint8_t> stream() {
    return {
        0, 0, 0, 4, '[',  '1',  '2', ']',            // handshake [12]
        0, 0, 0, 2, 0,    1,                         // heartbeat
        0, 0, 0, 4, 0x04, 0x4A, 0,   1,              // 1098/1, no payload
        0, 0, 0, 6, 0x03, 0xE9, 0,   2,   'o', 'k',  // 1001/2 "ok"
    };
}

std::string describe(const ClientFrameReader::Message& m) {
    std::string body(m.body.begin(), m.body.end());
    switch (m.kind) {
        case Kind::Handshake:
            return "handshake " + body;
        case Kind::Heartbeat:
            return "heartbeat " + std::to_string(m.type);
        case Kind::Request:
            return "request " + std::to_string(m.id) + "/" + std::to_string(m.type) + " " + body;
        case Kind::Malformed:
            return "malformed";
    }
    return "?";
}

// Drains the reader after each piece, since one append may complete several messages or none.
std::vector<std::string> readAll(const std::vector<uint8_t>& bytes, size_t piece) {
    ClientFrameReader reader;
    std::vector<std::string> out;
    for (size_t at = 0; at < bytes.size(); at += piece) {
        size_t n = std::min(piece, bytes.size() - at);
        reader.append(std::span<const uint8_t>(bytes).subspan(at, n));
        ClientFrameReader::Message m;
        while (reader.next(m)) {
            out.push_back(describe(m));
            // Past a bad length the next frame's start is unknown, so reading ends here.
            if (m.kind == Kind::Malformed) return out;
        }
    }
    return out;
}

TEST(ClientFrameReaderTest, SameMessagesHoweverTheBytesAreCut) {
    const std::vector<std::string> expected = {"handshake [12]", "heartbeat 1", "request 1098/1 ",
                                               "request 1001/2 ok"};
    // Pieces of 1 split every length prefix; 100 delivers the whole 32-byte stream in one append.
    for (size_t piece : {1, 2, 3, 5, 7, 100}) EXPECT_EQ(readAll(stream(), piece), expected) << piece;
}

TEST(ClientFrameReaderTest, MalformedLengthsEndTheStream) {
    struct Case {
        const char* name;
        std::vector<uint8_t> after;
    } cases[] = {
        {"length 0", {0, 0, 0, 0}},
        {"length 3", {0, 0, 0, 3, 1, 2, 3}},
        {"above the limit", {0x01, 0x00, 0x00, 0x01}},
        {"sign bit", {0x80, 0, 0, 4}},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = {0, 0, 0, 2, '[', ']'};
        bytes.insert(bytes.end(), c.after.begin(), c.after.end());
        // A well-formed frame follows the bad length and must not come out as a third message.
        bytes.insert(bytes.end(), {0, 0, 0, 4, 0, 1, 0, 1});
        auto messages = readAll(bytes, 100);
        EXPECT_EQ(messages, (std::vector<std::string>{"handshake []", "malformed"})) << c.name;
    }
    // The handshake is any length below the limit, even 0.
    EXPECT_EQ(readAll({0, 0, 0, 0}, 1), std::vector<std::string>{"handshake "});
}

TEST(ClientFrameReaderTest, AnOversizedLengthIsRefusedBeforeItsBodyArrives) {
    ClientFrameReader reader;
    std::vector<uint8_t> head = {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
    reader.append(head);
    ClientFrameReader::Message m;
    // The first four zero bytes are an empty handshake; the second next() meets the length under
    // test.
    ASSERT_TRUE(reader.next(m));
    ASSERT_TRUE(reader.next(m));
    EXPECT_EQ(m.kind, Kind::Malformed);
    EXPECT_TRUE(reader.malformed());
    EXPECT_FALSE(m.error.empty());
}

}  // namespace
}  // namespace devserver
