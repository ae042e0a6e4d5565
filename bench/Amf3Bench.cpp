// AMF3 write and read of a static-table sized value: rows of mixed numbers,
// Chinese texts (many repeated, so the string table matters) and small arrays.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "runtime/codec/Amf3.h"
#include "runtime/codec/Amf3StringTable.h"
#include "runtime/codec/Amf3Writer.h"
#include "runtime/value/ValueArray.h"
#include "runtime/value/ValueObject.h"

namespace {

const char* const NAMES[] = {"青锋剑", "玄铁重剑", "碧血丹心", "流云袖",
                             "逍遥游", "太极拳",   "九阳神功", "凌波微步"};
const char* const REALMS[] = {"初窥门径", "登堂入室", "融会贯通", "炉火纯青", "出神入化", "登峰造极"};

rt::Value makeTable() {
    auto rows = rt::ValueArray::make();
    for (int i = 0; i < 5000; ++i) {
        auto row = rt::ValueObject::make();
        if (i % 2) row->setClassName("asset.vo.ItemRow");
        row->set("id", 100000 + i);
        row->set("level", i % 120);
        row->set("price", 1000000 + i * 37);
        row->set("rate", i * 0.125 + 0.01);
        row->set("weight", i / 7.0);
        row->set("name", NAMES[i % 8]);
        row->set("realm", REALMS[i % 6]);
        row->set("desc", std::string("此物乃江湖中流传已久的宝物，编号") + std::to_string(i) +
                             "，据说得之者可称雄武林，然而福祸相依，慎之慎之。");
        row->set("attrs", rt::Value::array({i % 10, i % 100, i * 3, -i}));
        row->set("bound", i % 3 == 0);
        rows->push(rt::Value(row));
    }
    return rt::Value(rows);
}

const rt::Value& table() {
    static const rt::Value t = makeTable();
    return t;
}

void BM_Amf3Write(benchmark::State& state) {
    rt::ByteArray out;
    for (auto _ : state) {
        out.clear();
        rt::Amf3::write(out, table());
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(out.length()));
    state.counters["bytes"] = static_cast<double>(out.length());
}
BENCHMARK(BM_Amf3Write)->Unit(benchmark::kMillisecond);

void BM_Amf3Read(benchmark::State& state) {
    rt::ByteArray in;
    rt::Amf3::write(in, table());
    for (auto _ : state) {
        in.setPosition(0);
        auto value = rt::Amf3::read(in);
        if (!value.ok()) state.SkipWithError(value.error().c_str());
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(in.length()));
}
BENCHMARK(BM_Amf3Read)->Unit(benchmark::kMillisecond);

// A table as the store keeps a fetched one: a thousand positional rows, each
// with a text of its own, so nearly every text is new to the string table.
rt::Value positionalRows() {
    rt::Value rows = rt::Value::array();
    for (int r = 0; r < 1000; ++r)
        rows.push(rt::Value::array({r, "第" + std::to_string(r) + "行的名字", r * 3, r * 0.5, r % 2 == 0}));
    return rows;
}

// Written as the store writes: over its kept buffer, with its kept string
// table, so the vector's growth and the clearing of its bytes are not timed.
void BM_Amf3WritePositionalRows(benchmark::State& state) {
    const rt::Value rows = positionalRows();
    std::vector<uint8_t> out;
    rt::Amf3StringTable strings;
    size_t size = 0;
    for (auto _ : state) {
        rt::Amf3Writer writer(out, strings);
        writer.writeOver(0, rows);
        size = writer.end();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}
BENCHMARK(BM_Amf3WritePositionalRows)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
