// The fight codec and the fight model on whatever the server sends: fight
// starts, round reports, real-time starts, dice replies and stored replays,
// in any order, and the fight and drop tables' rows. Nothing may crash, a stored report sits at its own
// round, and every role sits in the slot of its own seat and team.
//
// Input: messages of [u8 kind][u16 n][n bytes of JSON text]; the last
// message takes what is left.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "FuzzSetUp.h"
#include "engine/event/EventManager.h"
#include "game/data/fight/FightData.h"
#include "game/data/table/DropTable.h"
#include "game/data/table/FightTable.h"
#include "game/manager/store/TableManager.h"
#include "game/server/PackUtil.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/FightPack.h"
#include "runtime/io/Log.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/value/ByteArray.h"

namespace {

constexpr int TYPES[] = {FightPack::FIGHT_START, FightPack::REPORT, FightPack::REAL_FIGHT_START,
                         FightPack::DICE, FightPack::REAL_PROGRESS};

void setUp() {
    fuzz::freshRun();
    TableManager::reset();
    FightData::reset();
    FightData::init();
    DropTable::data.clear();
}

void check(const FightInfo& info) {
    for (size_t i = 0; i < info.fightReportList.size(); ++i) {
        const auto& report = info.fightReportList[i];
        if (report && report->round != static_cast<int>(i)) std::abort();
    }
    for (size_t seat = 0; seat < FightInfo::ROLE_MAX; ++seat) {
        const auto& a = info.teamA[seat];
        const auto& b = info.teamB[seat];
        if (a && (a->seat != static_cast<int>(seat) || a->team != "a")) std::abort();
        if (b && (b->seat != static_cast<int>(seat) || b->team != "b")) std::abort();
    }
}

void feed(uint8_t kind, rt::ByteArray& payload) {
    const size_t which = kind % (std::size(TYPES) + 4);
    if (which < std::size(TYPES)) {
        if (TYPES[which] == FightPack::DICE) FightData::dice(kind >> 4);
        FightPack::recvData(TYPES[which], payload);
        return;
    }
    auto value = PackUtil::byteToJson(payload);
    if (!value) return;
    if (which == std::size(TYPES)) {
        FightData::setAutoFight(value.value());
        FightData::dice();
    } else if (which == std::size(TYPES) + 2) {
        DropTable::addRows(value.value());
    } else if (which == std::size(TYPES) + 3) {
        FightTable::onTable(value.value());
    } else {
        FightData::setAllAutoFight(value.value(), [](std::shared_ptr<FightInfo> info) {
            if (info) check(*info);
        });
        FightData::loadFight();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    setUp();
    size_t at = 0;
    while (at < size) {
        const uint8_t kind = data[at++];
        size_t n = size - at;
        if (size - at >= 2) {
            n = std::min<size_t>(size - at - 2, static_cast<size_t>(data[at]) << 8 | data[at + 1]);
            at += 2;
        }
        rt::ByteArray payload(std::string_view(reinterpret_cast<const char*>(data + at), n));
        at += n;
        feed(kind, payload);
        if (FightData::fightInfo) check(*FightData::fightInfo);
        for (const auto& info : FightData::fightInfoList) check(*info);
    }
    return 0;
}
