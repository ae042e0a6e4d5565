// Every static table's reader on whatever arrives: the start-up's table
// list (GameTables) starts every fetch, and each message is handed to its
// codec as the link does, so a reply reaches the reader of the table that
// waits on it. A table added to the list later is reached here without a
// new target. Nothing may crash or throw past a codec or a reader.
//
// Input: messages of [u16 id][u16 type][u16 n][n bytes of payload], ids
// looked up in the message registry (an id without a codec is dropped, as
// the link drops it). The seeds are the demo world's table replies
// (scripts/fuzz-seeds).
#include <cstddef>
#include <cstdint>
#include <span>

#include "FuzzMessages.h"
#include "FuzzSetUp.h"
#include "game/manager/registry/GameTables.h"
#include "game/manager/store/DataManager.h"
#include "game/manager/store/TableManager.h"
#include "game/server/PackConfig.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/value/ByteArray.h"

namespace {

const PackConfig::PackMap& packs() {
    static const PackConfig::PackMap all = PackConfig::getAllPackClass();
    return all;
}

void setUp() {
    fuzz::freshRun();
    DataManager::reset();
    TableManager::reset();
    GameTables::init();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    setUp();
    forEachMessage<4>({data, size}, [](std::span<const uint8_t> head, std::span<const uint8_t> payload) {
        const int id = (head[0] << 8) | head[1];
        const int type = (head[2] << 8) | head[3];
        auto codec = packs().find(id);
        if (codec == packs().end()) return;
        rt::ByteArray bytes(payload);
        codec->second(type, bytes);
        rt::RunLoop::instance().turn();
    });
    return 0;
}
