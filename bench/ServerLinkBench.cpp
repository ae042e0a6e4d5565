// The server link's receive path: a stream of 10,000 reply frames (half of
// them raw-DEFLATE compressed, JSON payloads of 50 B to 20 KB) cut into
// frames by ServerManager and handed to codecs that parse their JSON (the
// Value codec as the real ones do: PackUtil::dispatchReply, which also
// announces the reply on the hub, where a model hears it), beside
// the raw cost of inflating and parsing the same payloads with nothing
// around them. Both are measured with simdjson's DOM (what the link adds) and
// with the Value parse the real codecs use. The speed of the link as a
// fraction of the raw cost is printed after the table of results.
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "engine/event/EventManager.h"
#include "game/server/PackUtil.h"
#include "game/server/ServerManager.h"
#include "runtime/codec/Json.h"
#include "runtime/io/Log.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/zip/Deflate.h"
#include "support/Lcg.h"
#include "support/MedianReporter.h"

namespace {

constexpr int FRAMES = 10000;
// Reply types 1 to TYPES, each announced under its own event.
constexpr int TYPES = 20;
constexpr size_t READ_CHUNK = 16384;  // what one socket read hands over
constexpr int IDS[] = {1001, 1005, 1007, 1013, 1022, 1100};

// A reply as the bag or partner codecs receive it: the result code, then
// positional rows of ids, names, levels and small attribute arrays.
std::string replyJson(Lcg& rng, size_t size) {
    static const char* const names[] = {"青锋剑", "玄铁甲", "回春丹", "踏雪靴", "龙纹玉", "金丝囊"};
    std::string s = "[0,[";
    while (s.size() + 48 < size) {
        s += "[" + std::to_string(100000 + rng.below(900000)) + ",\"" + names[rng.below(6)] +
             std::to_string(rng.below(100)) + "\"," + std::to_string(rng.below(120)) + ",[" +
             std::to_string(rng.below(997)) + "," + std::to_string(rng.below(31)) + "," +
             std::to_string(rng.below(7)) + "],\"normal\"],";
    }
    if (s.back() == ',') s.pop_back();
    s += "]]";
    return s;
}

struct Frame {
    uint16_t id;
    uint16_t type;
    bool packed;
    std::vector<uint8_t> payload;  // JSON text
    std::vector<uint8_t> body;     // id, type, payload; deflated when packed
};

struct Stream {
    std::vector<Frame> frames;
    std::vector<uint8_t> bytes;  // every frame with its length prefix
    size_t payloadBytes = 0;
};

const Stream& stream() {
    static const Stream s = [] {
        Stream out;
        Lcg rng(7);
        for (int i = 0; i < FRAMES; ++i) {
            // Sizes spread evenly on a log scale: many small replies, some tables.
            const size_t size = static_cast<size_t>(50.0 * std::pow(400.0, rng.unit()));
            Frame f;
            f.id = static_cast<uint16_t>(IDS[rng.below(6)]);
            f.type = static_cast<uint16_t>(1 + rng.below(TYPES));
            f.packed = i % 2 == 1;
            const std::string json = replyJson(rng, size);
            f.payload.assign(json.begin(), json.end());
            f.body = {uint8_t(f.id >> 8), uint8_t(f.id), uint8_t(f.type >> 8), uint8_t(f.type)};
            f.body.insert(f.body.end(), f.payload.begin(), f.payload.end());
            if (f.packed) f.body = rt::Deflate::deflate(f.body);
            const auto n = static_cast<uint32_t>(f.body.size());
            out.bytes.insert(out.bytes.end(),
                             {uint8_t(n >> 24), uint8_t(n >> 16), uint8_t(n >> 8), uint8_t(n)});
            out.bytes.insert(out.bytes.end(), f.body.begin(), f.body.end());
            out.payloadBytes += f.payload.size();
            out.frames.push_back(std::move(f));
        }
        return out;
    }();
    return s;
}

size_t parsedElements = 0;
int parsedFrames = 0;

simdjson::dom::parser& domParser() {
    static simdjson::dom::parser parser;
    return parser;
}

void parseDom(std::span<const uint8_t> json) {
    simdjson::dom::array root;
    if (domParser().parse(json.data(), json.size()).get_array().get(root) == simdjson::SUCCESS) {
        parsedElements += root.size();
        ++parsedFrames;
    }
}

void parseValue(std::span<const uint8_t> json) {
    auto value = rt::Json::parse(json);
    if (value) {
        parsedElements += value.value().size();
        ++parsedFrames;
    }
}

struct DomPack {
    static void recvData(int, rt::ByteArray& payload) { parseDom(payload.view()); }
};

constexpr std::string_view RECV_EVENT = "pack_bench_recv";

struct ValuePack {
    static void recvData(int type, rt::ByteArray& payload) {
        PackUtil::dispatchReply(RECV_EVENT, type, payload);
    }
};

// The model's side of a Value codec's reply.
void onReply(const rt::Value& reply) {
    parsedElements += reply.size();
    ++parsedFrames;
}

void listenToReplies(bool on) {
    for (int type = 1; type <= TYPES; ++type) {
        const std::string event = std::string(RECV_EVENT) + std::to_string(type);
        if (on) {
            EventManager::addEventListener(event, rt::listener(&onReply));
        } else {
            EventManager::removeEventListener(event, rt::listener(&onReply));
        }
    }
}

void checkAll(benchmark::State& state) {
    if (parsedFrames != FRAMES * static_cast<int>(state.iterations())) state.SkipWithError("frames lost");
}

void Link(benchmark::State& state, PackConfig::RecvData codec) {
    rt::RunLoop::instance().reset(rt::RunLoop::Driver::Virtual);
    PackConfig::PackMap packs;
    for (int id : IDS) packs[id] = codec;
    ServerManager::init(packs);
    const Stream& s = stream();
    const std::span<const uint8_t> bytes(s.bytes);
    parsedFrames = 0;
    for (auto _ : state) {
        for (size_t at = 0; at < bytes.size(); at += READ_CHUNK) {
            ServerManager::receiveBytes(bytes.subspan(at, std::min(READ_CHUNK, bytes.size() - at)));
        }
    }
    checkAll(state);
    benchmark::DoNotOptimize(parsedElements);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.payloadBytes));
    ServerManager::init({});
}

// The same work with nothing around it: inflate the bodies that were
// compressed, then parse each payload where it lies.
void Raw(benchmark::State& state, void (*parse)(std::span<const uint8_t>)) {
    const Stream& s = stream();
    parsedFrames = 0;
    for (auto _ : state) {
        for (const Frame& f : s.frames) {
            if (f.packed) {
                auto body = rt::Deflate::inflate(f.body, ServerManager::MAX_INFLATED, true);
                parse(std::span<const uint8_t>(body.value()).subspan(4));
            } else {
                parse(std::span<const uint8_t>(f.body).subspan(4));
            }
        }
    }
    checkAll(state);
    benchmark::DoNotOptimize(parsedElements);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.payloadBytes));
}

void LinkDom(benchmark::State& state) {
    Link(state, &DomPack::recvData);
}
void RawDom(benchmark::State& state) {
    Raw(state, &parseDom);
}
void LinkValue(benchmark::State& state) {
    listenToReplies(true);
    Link(state, &ValuePack::recvData);
    listenToReplies(false);
}
void RawValue(benchmark::State& state) {
    Raw(state, &parseValue);
}
BENCHMARK(LinkDom)->Unit(benchmark::kMillisecond);
BENCHMARK(RawDom)->Unit(benchmark::kMillisecond);
BENCHMARK(LinkValue)->Unit(benchmark::kMillisecond);
BENCHMARK(RawValue)->Unit(benchmark::kMillisecond);

// Prints the link's speed as a fraction of the raw cost's (1.0 would be as
// fast); with --benchmark_repetitions the medians are compared.
class RatioReporter : public MedianReporter {
public:
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nLink speed as a fraction of inflate + parse alone (%d frames, %zu payload bytes):\n",
                    FRAMES, stream().payloadBytes);
        for (const char* parse : {"Dom", "Value"}) {
            double ratio = speedRatio(std::string("Link") + parse, std::string("Raw") + parse);
            if (ratio > 0) std::printf("  %-6s %5.2f\n", parse, ratio);
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    // Nothing in the stream is dropped, so the link has nothing to say.
    rt::setLogSink([](std::string_view, std::string_view) {});
    return runBenchmarks<RatioReporter>(argc, argv);
}
