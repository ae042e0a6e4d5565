// The bag, item and buff-drug models and the item and vitality price tables
// on whatever the server sends: every message type of their codecs, with
// requests waiting for replies, in any order. Nothing may crash, and the bag
// must keep its shape: whole pages, a free temporary cell, and counters that
// match its free cells.
//
// Input: messages of [u8 codec][u8 type index][u16 n][n bytes of payload];
// the last message takes what is left.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "FuzzMessages.h"
#include "FuzzSetUp.h"
#include "engine/event/EventManager.h"
#include "engine/manager/TimeManager.h"
#include "engine/util/TimeUtils.h"
#include "game/data/player/BagData.h"
#include "game/data/player/BuffDrugData.h"
#include "game/data/player/ItemData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/BuyVitTbale.h"
#include "game/data/table/ItemTable.h"
#include "game/manager/store/DataManager.h"
#include "game/manager/store/TableManager.h"
#include "game/server/PackUtil.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/BagPack.h"
#include "game/server/pack/BuffPack.h"
#include "game/server/pack/ItemPack.h"
#include "runtime/io/Log.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/value/ByteArray.h"

namespace {

void setUp() {
    fuzz::freshRun();
    TimeManager::reset();
    TableManager::reset();
    DataManager::reset();
    PlayerData::reset();
    ItemTable::data.clear();
    BuyVitTbale::data.clear();
    TimeUtils::setServerTime(1700000000000);
    BagData::init();
    ItemData::init();
    BuffDrugData::init();
}

void wait(uint8_t index) {
    BagData::openNum(nullptr);
    ItemData::gemLvUp(1, nullptr);
    ItemData::gemChange(1, 2, nullptr);
    if (index & 1) ItemData::Fragments();
}

void deliver(uint8_t codec, uint8_t index, std::span<const uint8_t> bytes) {
    rt::ByteArray payload(bytes);
    static constexpr int ITEM[] = {1, 2, 3, 5, 6, 7, 8};
    switch (codec % 5) {
        case 0:
            BagPack::recvData(1 + index % 2, payload);
            break;
        case 1:
            ItemPack::recvData(ITEM[index % std::size(ITEM)], payload);
            break;
        case 2:
            BuffPack::recvData(BuffPack::DRUG, payload);
            break;
        default: {
            auto value = PackUtil::byteToJson(payload);
            if (!value) return;
            if (index & 1) {
                BuyVitTbale::onTable(value.value());
            } else {
                ItemTable::onTable(value.value());
            }
            break;
        }
    }
}

void check() {
    const auto& data = BagData::data;
    if (data.empty()) return;  // no size push yet
    int nulls = 0;
    int falses = 0;
    for (size_t i = 0; i < data.size(); ++i) {
        if (data[i]) continue;
        (static_cast<int>(i) < BagData::maxNum ? nulls : falses)++;
    }
    if (data.size() % BagData::PAGE_SIZE != 0 || falses == 0 || nulls != BagData::nullNum ||
        falses != BagData::falseNum)
        __builtin_trap();
    for (const auto& [id, stacks] : ItemData::dataTableIdKey)
        for (const auto& stack : stacks)
            if (!BagData::holds(stack)) __builtin_trap();
    BagData::tidy();
    (void)ItemData::getAllFragment();
    (void)BagData::getAllGemList();
    for (const auto& drug : BuffDrugData::data) (void)BuffDrugData::getEatInfo(drug->itemId);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    setUp();
    forEachMessage<2>({data, size}, [&](std::span<const uint8_t> head, std::span<const uint8_t> payload) {
        const uint8_t codec = head[0];
        const uint8_t index = head[1];
        if (codec & 0x80) wait(index);
        deliver(codec, index, payload);
        check();
    });
    rt::RunLoop::instance().advance(1000);
    return 0;
}
