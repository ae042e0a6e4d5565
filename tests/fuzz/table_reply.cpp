// The static-table fetch on whatever the store and the server hand it: any
// stored entry, then up to two replies through the price table's codec (the
// loader asks once more after damage). The table must be given exactly one
// value or still be waiting, at most two requests may go out, nothing
// damaged may stay stored, and a JSON table stored from a reply must come
// back equal from the copy. The rows then go through the price table's
// reader into int and double settings.
//
// Input: [flags u8][n u16][n bytes of stored data][m u16][m bytes of the
// first reply][the second reply: the rest]. Flags: bit 0 AMF table, bit 1 an
// entry is stored, bit 2 its version is not a buffer, bit 3 no second reply.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "FuzzFolder.h"
#include "engine/event/EventManager.h"
#include "game/data/table/ConsumerCreditTable.h"
#include "game/data/table/ServerTableLoader.h"
#include "game/manager/store/DataManager.h"
#include "game/server/pack/ConsumerCreditPack.h"
#include "runtime/io/Folders.h"
#include "runtime/io/Log.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/value/ByteArray.h"
#include "runtime/value/ValueGraph.h"
#include "runtime/zip/Deflate.h"

namespace {

constexpr std::string_view KEY = "fuzz_table";
constexpr std::string_view EVENT = "pack_consumer_credit_recv1";

// The input's folder, set up once.
const std::filesystem::path& folder() {
    static const bool ready = [] {
        const std::filesystem::path& dir = fuzz::tempFolder();
        rt::Folders::setStorage(dir);
        rt::setLogSink([](std::string_view, std::string_view) {});
        rt::RunLoop::instance().reset(rt::RunLoop::Driver::Virtual);
        return true;
    }();
    (void)ready;
    return fuzz::tempFolder();
}

struct Reader {
    std::span<const uint8_t> in;
    std::span<const uint8_t> take(size_t n) {
        n = std::min(n, in.size());
        auto part = in.first(n);
        in = in.subspan(n);
        return part;
    }
    size_t u16() {
        auto b = take(2);
        return b.size() == 2 ? (size_t(b[0]) << 8 | b[1]) : 0;
    }
};

rt::Value bytesValue(std::span<const uint8_t> bytes) {
    return rt::Value(std::make_shared<rt::ByteArray>(bytes));
}

struct Fetch {
    std::vector<rt::Value> results;
    int requests = 0;
    std::vector<std::vector<uint8_t>> versions;

    void start(bool isObj) {
        ServerTableLoader::load(
            KEY, [this](const rt::Value& table) { results.push_back(table); },
            [this](const rt::ByteArray* version) {
                ++requests;
                versions.emplace_back(version ? version->vector() : std::vector<uint8_t>{});
            },
            EVENT, isObj);
    }
    void reply(std::span<const uint8_t> payload) {
        rt::ByteArray frame(payload);
        ConsumerCreditPack::recvData(ConsumerCreditPack::GET_DATA, frame);
    }
    void check() const {
        if (results.size() > 1 || requests > 2) __builtin_trap();
        if (ServerTableLoader::pendingCount() != (results.empty() ? 1u : 0u)) __builtin_trap();
    }
};

void readPrices(const rt::Value& table) {
    int anyDice = 0;
    double queueGold = 0;
    const ConsumerCreditTable::PriceSetting settings[] = {{1, &anyDice}, {27, &queueGold}};
    ConsumerCreditTable::readTable(table, settings);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    folder();
    EventManager::reset();
    DataManager::clearSharedObj();
    Reader in{std::span<const uint8_t>(data, size)};
    const uint8_t flags = in.take(1).empty() ? 0 : data[0];
    const bool isObj = flags & 1;
    auto stored = in.take(in.u16());
    auto first = in.take(in.u16());
    auto second = in.in;

    if (flags & 2) {
        rt::Value version = (flags & 4) ? rt::Value(7) : bytesValue(std::vector<uint8_t>(16, 0x5A));
        DataManager::writeSharedObj(
            KEY, rt::Value::object({{"version", version}, {"data", bytesValue(stored)}}), true);
    }

    Fetch fetch;
    fetch.start(isObj);
    fetch.reply(first);
    if (!(flags & 8)) fetch.reply(second);
    fetch.check();

    // Whatever the loader stored must read back as the table it gave.
    rt::Value entry = DataManager::readSharedObj(KEY, true);
    if (!fetch.results.empty() && !isObj && entry["data"].isBytes() && entry["version"].isBytes() &&
        !fetch.versions.empty() && fetch.versions.back().empty()) {
        const rt::Value table = fetch.results[0];
        Fetch again;
        again.start(false);
        const uint8_t current[] = {1};
        again.reply(current);
        again.check();
        if (again.results.size() != 1 || !again.results[0].deepEquals(table)) __builtin_trap();
    }
    if (!fetch.results.empty()) readPrices(fetch.results[0]);
    for (const rt::Value& table : fetch.results) rt::ValueGraph::breakCycles(table);
    ServerTableLoader::dropPending();
    EventManager::reset();
    return 0;
}
