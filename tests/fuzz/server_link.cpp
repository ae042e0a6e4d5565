// The link's frame reader on bytes from the server, cut into chunks at any
// places: codecs that decode their payloads as the real ones do (JSON, the
// static-table form, one that throws) must see the same frames however the
// stream was cut, and nothing may crash or grow past the caps.
//
// Input: chunks of [u8 n][n bytes]; n = 0 takes the rest of the input, so a
// seed is 0x00 followed by a whole server stream.
#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event/EventManager.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/io/Log.h"
#include "runtime/loop/RunLoop.h"

namespace {

struct Delivered {
    int id;
    int type;
    size_t size;
    size_t hash;
    bool operator==(const Delivered&) const = default;
};

std::vector<Delivered> delivered;
bool linkBroke = false;

void record(int id, int type, const rt::ByteArray& payload) {
    if (payload.length() > ServerManager::MAX_INFLATED || payload.position() != 0) __builtin_trap();
    delivered.push_back({id, type, payload.length(), std::hash<std::string_view>{}(payload.text())});
}

struct JsonPack {
    static void recvData(int type, rt::ByteArray& payload) {
        record(1001, type, payload);
        auto value = PackUtil::byteToJson(payload);
        if (value) EventManager::dispatchEvent("fuzz_json", value.value());
    }
};

struct TablePack {
    static void recvData(int type, rt::ByteArray& payload) {
        record(1022, type, payload);
        PackUtil::dispatchReply("fuzz_table", type, payload, {1, 100});
    }
};

struct ThrowingPack {
    static void recvData(int type, rt::ByteArray& payload) {
        record(1033, type, payload);
        if (payload.readU8() & 1) throw std::runtime_error("rejected");
    }
};

std::vector<Delivered> run(std::span<const uint8_t> input, bool split) {
    rt::RunLoop& loop = rt::RunLoop::instance();
    loop.reset(rt::RunLoop::Driver::Virtual);
    EventManager::reset();
    ServerManager::init(
        {{1001, &JsonPack::recvData}, {1022, &TablePack::recvData}, {1033, &ThrowingPack::recvData}});
    delivered.clear();
    linkBroke = false;

    size_t at = 0;
    std::vector<uint8_t> whole;
    while (at < input.size()) {
        size_t n = input[at++];
        if (n == 0 || n > input.size() - at) n = input.size() - at;
        if (split) {
            ServerManager::receiveBytes(input.subspan(at, n));
        } else {
            whole.insert(whole.end(), input.begin() + at, input.begin() + at + n);
        }
        at += n;
    }
    if (!split) ServerManager::receiveBytes(whole);
    // Let whatever a break left for the loop run, so nothing is left for
    // the next input.
    for (int i = 0; i < 4; ++i) loop.turn();
    ServerManager::init({});
    EventManager::reset();
    return delivered;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        rt::setLogSink([](std::string_view tag, std::string_view message) {
            // A frame beyond the caps drops the link; a failed retry or
            // connect is a break too.
            if (tag == "link" && (message.find("connection dropped") != std::string_view::npos ||
                                  message.find("connection failed") != std::string_view::npos))
                linkBroke = true;
        });
        return true;
    }();
    (void)quiet;

    const std::span<const uint8_t> input(data, size);
    const std::vector<Delivered> cut = run(input, true);
    const bool cutBroke = linkBroke;
    const std::vector<Delivered> whole = run(input, false);
    const bool wholeBroke = linkBroke;

    // Fed whole, the stream yields every frame up to the first break; cut
    // up, the same frames come first (bytes after a break may start afresh).
    if (whole.size() > cut.size()) __builtin_trap();
    if (!std::equal(whole.begin(), whole.end(), cut.begin())) __builtin_trap();
    if (!cutBroke && !wholeBroke && whole != cut) __builtin_trap();
    return 0;
}
