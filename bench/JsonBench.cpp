// JSON parse into Value and stringify, on payloads shaped like the game's:
// positional request/reply arrays of 10 to 2,000 elements and static tables
// of 500, 5,000 (about 1 MB) and 50,000 rows. simdjson's own DOM parse of the
// same bytes runs beside the Value parse, and its writer beside the
// stringify; the speed ratios are printed after the table of results. The Value parse
// reads padded buffers, as the client's frame bodies and tables are.
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "runtime/codec/Json.h"
#include "runtime/value/ByteArray.h"
#include "support/Lcg.h"
#include "support/MedianReporter.h"

namespace {

using rt::Json;
using rt::Value;

std::string chineseName(Lcg& rng, int minChars, int maxChars) {
    static const char* const glyphs[] = {"龙", "剑", "侠", "风", "云", "山", "月", "影", "刀", "雪",
                                         "天", "神", "武", "林", "金", "玉", "青", "衣", "道", "心"};
    std::string name;
    int n = minChars + rng.below(maxChars - minChars + 1);
    for (int i = 0; i < n; ++i) name += glyphs[rng.below(20)];
    return name;
}

// A positional message: ints, short texts and small nested arrays.
Value message(size_t elements) {
    Lcg rng(42);
    Value items = Value::array();
    for (size_t i = 0; i < elements; ++i) {
        switch (i % 4) {
            case 0:
                items.push(rng.below(100000));
                break;
            case 1:
                items.push("s" + std::to_string(rng.below(1000)));
                break;
            case 2:
                items.push(Value::array({rng.below(10), rng.below(1000), rng.below(5)}));
                break;
            default:
                items.push(rng.below(2) ? Value(chineseName(rng, 2, 4)) : Value(rng.below(2) == 1));
                break;
        }
    }
    return items;
}

// Rows of 12 fields, as positional arrays or as objects: 5,000 are about 1 MB.
Value table(bool objects, int count) {
    static const char* const keys[] = {"id",    "name", "lv",   "exp",  "quality", "price",
                                       "prize", "pos",  "desc", "open", "rate",    "type"};
    Lcg rng(42);
    Value rows = Value::array();
    for (int r = 0; r < count; ++r) {
        Value fields[] = {
            100000 + r,
            chineseName(rng, 2, 4),
            rng.below(120),
            rng.below(100000000),
            rng.below(6),
            rng.below(4) == 0 ? Value(rng.below(10000) / 4.0) : Value(rng.below(10000)),
            Value::array({rng.below(20), 10000 + rng.below(9000), rng.below(99)}),
            Value::array({Value::array({rng.below(500), rng.below(500)}),
                          Value::array({rng.below(500), rng.below(500)})}),
            chineseName(rng, 6, 14),
            rng.below(2) == 1,
            rng.below(100) / 100.0,
            rng.below(30),
        };
        Value row = objects ? Value::object() : Value::array();
        for (int f = 0; f < 12; ++f) {
            if (objects) {
                row.set(keys[f], fields[f]);
            } else {
                row.push(fields[f]);
            }
        }
        rows.push(row);
    }
    return rows;
}

struct Payload {
    std::string name;
    Value value;
    std::string text;
    // The text as the client parses it: a padded buffer, as frame bodies
    // and tables are made.
    rt::ByteArray bytes;
    bool kept;  // a table, which lives on after its parse
};

const std::vector<Payload>& payloads() {
    static const std::vector<Payload> all = [] {
        std::vector<Payload> list;
        auto add = [&](const std::string& name, Value value, bool kept) {
            std::string text = Json::stringify(value);
            rt::ByteArray bytes(text);
            bytes.pad();
            list.push_back({name, std::move(value), std::move(text), std::move(bytes), kept});
        };
        add("message10", message(10), false);
        add("message100", message(100), false);
        add("message2000", message(2000), false);
        for (int rows : {500, 5000, 50000}) {
            add(("tableOfArrays" + std::to_string(rows)).c_str(), table(false, rows), true);
            add(("tableOfObjects" + std::to_string(rows)).c_str(), table(true, rows), true);
        }
        return list;
    }();
    return all;
}

// A message is parsed, dispatched and dropped, so its release is timed with
// it. A table is kept once parsed: its release is left out of the time (the
// pause costs far less than the parse of a megabyte).
void ParseValue(benchmark::State& state, size_t which) {
    const Payload& p = payloads()[which];
    bool kept = p.kept;
    for (auto _ : state) {
        auto parsed = Json::parse(p.bytes);
        if (!parsed.ok()) state.SkipWithError(parsed.error().c_str());
        benchmark::DoNotOptimize(parsed);
        if (kept) {
            state.PauseTiming();
            parsed = rt::Result<Value>::success(Value());
            state.ResumeTiming();
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * p.text.size()));
}

void SimdjsonDom(benchmark::State& state, size_t which) {
    const Payload& p = payloads()[which];
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element root;
        if (parser.parse(p.text.data(), p.text.size()).get(root)) state.SkipWithError("simdjson refused");
        benchmark::DoNotOptimize(root);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * p.text.size()));
}

void Stringify(benchmark::State& state, size_t which) {
    const Payload& p = payloads()[which];
    // One reused buffer, as outgoing requests are written.
    std::string out;
    for (auto _ : state) {
        out.clear();
        Json::stringifyTo(out, p.value);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * p.text.size()));
}

// simdjson's own writer over its DOM: the pace a well-tuned serializer keeps on
// this machine, for reading the Stringify figures.
void SimdjsonWrite(benchmark::State& state, size_t which) {
    const Payload& p = payloads()[which];
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    if (parser.parse(p.text.data(), p.text.size()).get(root)) state.SkipWithError("simdjson refused");
    for (auto _ : state) {
        std::string out = simdjson::to_string(root);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * p.text.size()));
}

// Prints, after the usual table, how fast the Value parse runs against
// simdjson's DOM parse of the same payload (1.0 would be as fast).
class RatioReporter : public MedianReporter {
public:
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nValue parse speed as a fraction of simdjson DOM parse:\n");
        for (const Payload& p : payloads()) {
            double ratio =
                speedRatio(std::string("ParseValue/") + p.name, std::string("SimdjsonDom/") + p.name);
            if (ratio > 0) std::printf("  %-20s %5.2f  (%zu bytes)\n", p.name.c_str(), ratio, p.text.size());
        }
        std::printf("\nStringify speed as a fraction of simdjson's writer:\n");
        for (const Payload& p : payloads()) {
            double ratio = speedRatio("Stringify/" + p.name, "SimdjsonWrite/" + p.name);
            if (ratio > 0) std::printf("  %-20s %5.2f  (%zu bytes)\n", p.name.c_str(), ratio, p.text.size());
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    for (size_t i = 0; i < payloads().size(); ++i) {
        std::string name = payloads()[i].name;
        benchmark::RegisterBenchmark(("ParseValue/" + name).c_str(), ParseValue, i);
        benchmark::RegisterBenchmark(("SimdjsonDom/" + name).c_str(), SimdjsonDom, i);
        benchmark::RegisterBenchmark(("Stringify/" + name).c_str(), Stringify, i);
        benchmark::RegisterBenchmark(("SimdjsonWrite/" + name).c_str(), SimdjsonWrite, i);
    }
    return runBenchmarks<RatioReporter>(argc, argv);
}
