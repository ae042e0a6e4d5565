// The look codec and model on whatever the server sends: replies keyed by
// any uid, with or without a role, with pieces of any form and main type,
// after looks at a few uids. Nothing may crash, and the model's slots may
// hold only pieces whose table row names that slot's main type.
//
// Input: messages of [u8 uid to look at first][u16 n][n bytes of payload];
// the last message takes what is left.
#include <cstddef>
#include <cstdint>
#include <span>

#include "FuzzMessages.h"
#include "FuzzSetUp.h"
#include "engine/event/EventManager.h"
#include "game/data/look/LookData.h"
#include "game/data/table/EquTable.h"
#include "game/data/vo/EquVO.h"
#include "game/server/pack/LookPack.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/value/ByteArray.h"

namespace {

void setUp() {
    fuzz::freshRun();
    LookData::init();
    EquTable::data.clear();
    for (int id = 1; id <= 10; ++id) {
        auto row = std::make_shared<EquTableVO>();
        row->id = id;
        row->mainType = id;  // 9 and 10 name no slot
        EquTable::data[id] = row;
    }
}

void check() {
    for (size_t slot = 0; slot < LookData::equList.size(); ++slot) {
        const auto& piece = LookData::equList[slot];
        if (!piece) continue;
        auto row = EquTable::data.find(piece->tableId);
        if (row == EquTable::data.end() || row->second->mainType != static_cast<int>(slot) + 1)
            __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    setUp();
    forEachMessage<1>({data, size}, [&](std::span<const uint8_t> head, std::span<const uint8_t> payload) {
        LookData::look(head[0]);
        rt::ByteArray bytes(payload);
        LookPack::recvData(LookPack::LOOK, bytes);
        rt::RunLoop::instance().turn();
        check();
    });
    return 0;
}
