// The player's messages on whatever the server sends: attribute records,
// fight attributes, the party's strength, level prizes, role lookups and
// online answers, the level table, the server time and the businessman's
// window, in any order, with the clock moving between them so the vitality
// tick and the daily timers run. Nothing may crash, and the vitality read
// must stay within its bounds.
//
// Input: messages of [u8 kind][u8 seconds to advance][u16 n][n bytes of
// payload]; the last message takes what is left.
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
#include "game/data/player/AttrData.h"
#include "game/data/player/AttrTable.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/SellerData.h"
#include "game/data/system/System.h"
#include "game/manager/store/DataManager.h"
#include "game/manager/store/TableManager.h"
#include "game/server/PackUtil.h"
#include "game/server/pack/AttrPack.h"
#include "game/server/pack/FightAttrPack.h"
#include "game/server/pack/SystemPack.h"
#include "runtime/io/Log.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/value/ByteArray.h"

namespace {

void setUp() {
    fuzz::quietLog();
    rt::RunLoop& loop = rt::RunLoop::instance();
    loop.reset(rt::RunLoop::Driver::Virtual);
    loop.setFrameRate(0.01);
    EventManager::reset();
    TimeManager::reset();
    TableManager::reset();
    DataManager::reset();
    PlayerData::reset();
    AttrData::reset();
    System::reset();
    AttrTable::data.clear();
    SellerData::sellerTime.clear();
    TimeUtils::setServerTime(1700000000000);
    PlayerData::init();
    AttrData::init();
    System::init();
}

void deliver(uint8_t kind, std::span<const uint8_t> bytes) {
    rt::ByteArray payload(bytes);
    static constexpr int ATTR_TYPES[] = {1, 12, 100, 101, 1000, 1001, 1002, 1003, 1004, 1006, 1007};
    switch (kind % 6) {
        case 0:
            AttrPack::recvData(ATTR_TYPES[(kind / 6) % std::size(ATTR_TYPES)], payload);
            break;
        case 1:
            FightAttrPack::recvData(1 + (kind / 6) % 2, payload);
            break;
        case 2:
            SystemPack::recvData(1 + (kind / 6) % 3, payload);
            // The next clock reply is taken as a new login's.
            System::init();
            break;
        case 3:
        case 4:
        case 5: {
            auto value = PackUtil::byteToJson(payload);
            if (!value) break;
            if (kind % 6 == 3) {
                EventManager::dispatchEvent(PlayerData::TEAM_STRENGTH_RECV_EVENT, value.value());
            } else if (kind % 6 == 4) {
                AttrTable::onTable(value.value());
            } else {
                SellerData::sellerTime.clear();
                for (size_t i = 0; i < value.value().size() && i < 4; ++i)
                    SellerData::sellerTime.push_back(value.value()[i].toNumber());
                EventManager::dispatchEvent(SellerData::SHOW_BUSINESS, true);
            }
            break;
        }
    }
}

// Vitality grows on read up to the cap, and a stored value above the cap
// reads as stored whatever the clock says.
void check() {
    const int before = PlayerData::vit();
    rt::RunLoop::instance().advance(1000);
    const int after = PlayerData::vit();
    if (before > PlayerData::maxVit() ? after != before : after > PlayerData::maxVit()) __builtin_trap();
    (void)PlayerData::vitTime();
    (void)PlayerData::hit();
    (void)System::getBusinessTime();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    setUp();
    forEachMessage<2>({data, size}, [&](std::span<const uint8_t> head, std::span<const uint8_t> payload) {
        const uint8_t kind = head[0];
        const double seconds = head[1] * 4.0;
        deliver(kind, payload);
        rt::RunLoop::instance().advance(seconds * 1000);
        check();
    });
    return 0;
}
