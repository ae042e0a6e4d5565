// The guild, VIP, online-prize and achievement models and the VIP and
// achievement tables on whatever the server sends:
// every message type of their codecs, with requests waiting for
// replies, in any order. Nothing may crash, and the pay records stay in time order.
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
#include "game/data/login/LoginData.h"
#include "game/data/player/ChargeData.h"
#include "game/data/player/LeagueData.h"
#include "game/data/player/OnlinePrizeData.h"
#include "game/data/player/VipData.h"
#include "game/data/reward/AchieveData.h"
#include "game/data/table/AchieveTable.h"
#include "game/data/table/VipLvPrizeTable.h"
#include "game/data/table/VipTable.h"
#include "game/manager/store/DataManager.h"
#include "game/manager/store/TableManager.h"
#include "game/server/PackUtil.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/AchievePack.h"
#include "game/server/pack/AttrPack.h"
#include "game/server/pack/LeaguePack.h"
#include "game/server/pack/OnlinePrizePack.h"
#include "game/server/pack/VipPack.h"
#include "runtime/io/Log.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/value/ByteArray.h"

namespace {

// setUp() logs in under this uid and wait() passes the same one to kickOut, so that request is
// aimed at the logged-in player.
constexpr uint32_t PLAYER = 50;

// Runs once per input. The models and tables are static, so without it one input's rows would
// still be there for the next, and a failing input might not fail when run alone. The resets, the
// clears and the uid come before the init calls, so the models start on emptied stores.
void setUp() {
    fuzz::freshRun();
    TableManager::reset();
    DataManager::reset();
    LoginData::uid = PLAYER;
    // With the rows gone, the lookups in check() also run against empty tables, until a message
    // handled by tables() brings some.
    VipTable::data.clear();
    VipLvPrizeTable::data.clear();
    AchieveTable::data.clear();
    VipData::lv = 0;
    LeagueData::init();
    VipData::init();
    ChargeData::init();
    OnlinePrizeData::init();
    AchieveData::init();
}

// Requests whose replies the input may bring.
void wait() {
    // Does nothing with the reply: what a reply did to the models is judged by check(), not here.
    auto ignore = [](const rt::Value&) {};
    LeagueData::sendGetLeague(nullptr, true, true);
    LeagueData::sendGetMyCampLeague(nullptr);
    LeagueData::sendGetMember([] {});
    LeagueData::exit(ignore);
    LeagueData::kickOut(static_cast<int>(PLAYER), ignore);
    LeagueData::getLeagueLog([] {});
    LeagueData::getLeaueFightLog([] {});
    VipData::getLoginItem(1, 0);
    VipData::getRechargePrize(100, [] {});
    OnlinePrizeData::getPrize(nullptr);
    OnlinePrizeData::buyOverYearPrize(nullptr);
}

// Feeds the payload to one table, chosen by the remainder of which divided by 3: 4 leaves 1 and
// goes to VipLvPrizeTable. A payload that does not read as JSON is dropped before any table sees
// it.
void tables(uint8_t which, rt::ByteArray& payload) {
    auto value = PackUtil::byteToJson(payload);
    if (!value) return;
    if (which % 3 == 0) {
        VipTable::onTable(value.value());
    } else if (which % 3 == 1) {
        VipLvPrizeTable::onTable(value.value());
    } else {
        AchieveTable::onTable(value.value());
    }
}

// Maps any two bytes to a codec and one of its message types by remainders, so no input is
// rejected for its head. Codec 129 leaves 3 and reaches the online prizes, where index 8 leaves 2
// and picks type 3.
void deliver(uint8_t codec, uint8_t index, std::span<const uint8_t> bytes) {
    rt::ByteArray payload(bytes);
    static constexpr int LEAGUE[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 20, 21, 22, 23, 24, 25, 26, 27, 30, 32, 400};
    static constexpr int VIP[] = {0, 2, 3, 5, 6, 7, 8, 9, 1004};
    // Takes the array by reference, since std::size needs its length and a copy would decay to a
    // pointer.
    auto pick = [index](auto& types) { return types[index % std::size(types)]; };
    static constexpr int ONLINE[] = {1, 2, 3, 4, 1000, 1001};
    switch (codec % 6) {
        case 0:
            LeaguePack::recvData(pick(LEAGUE), payload);
            break;
        case 1:
            VipPack::recvData(pick(VIP), payload);
            break;
        case 2:
            // Role summaries for the guild log's lookups.
            AttrPack::recvData(AttrPack::GET_BASE_ROLE_FROM_UID, payload);
            break;
        case 3:
            OnlinePrizePack::recvData(pick(ONLINE), payload);
            break;
        case 4:
            // Yields types 1 to 6: index 5 gives 6, and index 6 wraps back to 1.
            AchievePack::recvData(1 + index % 6, payload);
            break;
        default:
            tables(index, payload);
            break;
    }
}

void check() {
    const rt::Value& pay = VipData::payData;
    // Starts at the second record and compares it with the one before, so an empty list or a
    // single record passes. Equal times pass too; only a step back in time traps.
    for (size_t i = 1; i < pay.size(); ++i) {
        if (pay[i - 1][1].toNumber() > pay[i][1].toNumber()) __builtin_trap();
    }
    // From here on no result is examined. The calls run on whatever lists and levels the messages
    // have left, and pass by returning.
    LeagueData::softLeagueFight();
    LeagueData::softLeagueLv(false);
    LeagueData::softPos();
    LeagueData::softMemTime(true);
    LeagueData::softMemStren(LeagueData::applyMemberList, false);
    (void)LeagueData::posVacancy(5);
    (void)VipData::getCurrMaxExp();
    (void)VipTable::getOpenSeatVipLv();
    (void)VipTable::getOpenEspecialLevel();
    (void)VipTable::qualityUpPercent(VipData::lv);
    (void)VipTable::allowance(&VipTableVO::arenaBuy, VipData::lv);
    (void)VipLvPrizeTable::getVipPrize(VipData::lv, 1);
    (void)OnlinePrizeData::getCountDown();
    (void)OnlinePrizeData::getNeedMoney();
    (void)OnlinePrizeData::getOverYearTime();
    AchieveData::addUpdateTargetList(1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    setUp();
    forEachMessage<2>({data, size}, [&](std::span<const uint8_t> head, std::span<const uint8_t> payload) {
        // This byte serves twice: bit 7 asks for wait(), and the whole byte, that bit included,
        // picks the codec. Bytes 4 and 130 both reach the achievements, but only 130 adds waits
        // first.
        const uint8_t codec = head[0];
        const uint8_t index = head[1];
        // Waits pile up while unanswered, so only some messages add them.
        if (codec & 0x80) wait();
        // Comes after wait(), so a message can answer a request made in its own turn. Checking
        // after each message stops the run at the one that broke a rule.
        deliver(codec, index, payload);
        check();
    });
    return 0;
}
