#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "devserver/Scenario.h"
#include "game/server/PackConfig.h"
#include "runtime/value/ByteArray.h"

// Codecs for the link's tests: each records what the link handed it, so a
// test can compare the frames delivered with the frames sent.
namespace linktest {

struct Received {
    int id = 0;
    int type = 0;
    std::string payload;
    // Where the payload buffer stood when the codec got it.
    size_t position = 0;

    bool operator==(const Received&) const = default;
};

inline std::vector<Received>& received() {
    static std::vector<Received> list;
    return list;
}

template <int ID>
struct RecordingPack {
    static void recvData(int type, rt::ByteArray& payload) {
        received().push_back({ID, type, std::string(payload.text()), payload.position()});
    }
};

// Fails the way a careless decoder would: it throws halfway through.
struct ThrowingPack {
    static void recvData(int, rt::ByteArray& payload) {
        payload.readU32();
        throw std::runtime_error("cannot decode");
    }
};

constexpr int PACK_A = 1001;
constexpr int PACK_B = 1022;
constexpr int PACK_THROWS = 1033;
constexpr int PACK_UNKNOWN = 1044;

inline PackConfig::PackMap recordingPacks() {
    return {{PACK_A, &RecordingPack<PACK_A>::recvData},
            {PACK_B, &RecordingPack<PACK_B>::recvData},
            {PACK_THROWS, &ThrowingPack::recvData}};
}

// A reply frame as the server writes it: length prefix, then the body,
// raw-DEFLATE compressed as a whole when asked.
inline std::vector<uint8_t> frameBytes(int id, int type, const std::string& payload, bool deflate = false) {
    devserver::Scenario::Frame frame{static_cast<uint16_t>(id), static_cast<uint16_t>(type),
                                     std::vector<uint8_t>(payload.begin(), payload.end()), deflate, 0};
    return frame.encode();
}

inline std::vector<uint8_t> join(std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

}  // namespace linktest
