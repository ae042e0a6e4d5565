// The guild station's models on whatever the server sends: buildings and
// guardian animals, the shrine, the guild daily tasks, the workshops, the
// guild shop and the duel invitations, every message type of their codecs,
// with requests waiting for replies, in any order. Nothing may crash, the
// shrine logs stay within their limit and every battlefield guardian is one
// of the four animals.
//
// Input: messages of [u8 codec][u8 type index][u16 n][n bytes of payload];
// the last message takes what is left.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "FuzzSetUp.h"
#include "engine/event/EventManager.h"
#include "engine/manager/TimeManager.h"
#include "game/data/league/GodVO.h"
#include "game/data/league/LeagueBuildingData.h"
#include "game/data/league/LeagueDailyTaskData.h"
#include "game/data/league/LeagueDailyTaskTable.h"
#include "game/data/league/LeagueShopData.h"
#include "game/data/league/PrayData.h"
#include "game/data/league/WorkshopData.h"
#include "game/data/league/WorkshopTable.h"
#include "game/data/player/LeagueData.h"
#include "game/data/player/PvpRoleData.h"
#include "game/data/table/league/LeagueAnimalTable.h"
#include "game/data/task/TaskData.h"
#include "game/data/vo/LeagueVO.h"
#include "game/manager/store/DataManager.h"
#include "game/manager/store/TableManager.h"
#include "game/server/PackUtil.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/LeagueBuildingPack.h"
#include "game/server/pack/LeagueDailyTaskPack.h"
#include "game/server/pack/LeaguePack.h"
#include "game/server/pack/LeagueShopPack.h"
#include "game/server/pack/PvpRolePack.h"
#include "runtime/io/Log.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/value/ByteArray.h"

namespace {

void setUp() {
    fuzz::freshRun();
    TableManager::reset();
    DataManager::reset();
    TaskData::reset();
    LeagueDailyTaskData::reset();
    LeagueDailyTaskTable::reset();
    LeagueAnimalTable::data.clear();
    WorkshopTable::data.clear();
    LeagueData::init();
    LeagueData::selfLeagueVO = std::make_shared<LeagueVO>();
    LeagueBuildingData::leagueFightAtkGod.clear();
    LeagueBuildingData::leagueFightDefenseGod.clear();
    LeagueBuildingData::leagueFightDefenseList.clear();
    LeagueBuildingData::init();
    PrayData::init();
    LeagueDailyTaskData::init();
    LeagueDailyTaskTable::init();
    WorkshopData::init();
    LeagueShopData::init();
    PvpRoleData::clear();
    PvpRoleData::init();
}

// Requests whose replies the input may bring.
void wait() {
    LeagueBuildingData::sendLeagueBuildingUp(22, [](const rt::Value&) {});
    LeagueBuildingData::sendFeedAnimal(29, LeagueBuildingData::FEED_ITEM, [] {});
    LeagueBuildingData::sendTreatAnimal(29, LeagueBuildingData::TREAT_ITEM, [] {});
    LeagueDailyTaskData::acceptTask(1, 301, [] {});
    LeagueDailyTaskData::updateTask(false, [] {});
    LeagueDailyTaskData::toComplete([](const rt::Value&) {});
    LeagueShopData::getData();
    LeagueShopData::sellerBuy(1, 1, [](const rt::Value&) {});
}

void tables(uint8_t which, rt::ByteArray& payload) {
    auto value = PackUtil::byteToJson(payload);
    if (!value) return;
    if (which % 2 == 0)
        LeagueAnimalTable::onComplete(value.value());
    else
        WorkshopTable::onComplete(value.value());
}

void deliver(uint8_t codec, uint8_t index, std::span<const uint8_t> bytes) {
    rt::ByteArray payload(bytes);
    static constexpr int BUILDING[] = {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    static constexpr int SHRINE[] = {28, 29, 31, 33, 103, 20};
    static constexpr int DAILY[] = {1, 2, 3, 5, 6};
    auto pick = [index](auto& types) { return types[index % std::size(types)]; };
    switch (codec % 7) {
        case 0:
            LeagueBuildingPack::recvData(pick(BUILDING), payload);
            break;
        case 1:
            LeaguePack::recvData(pick(SHRINE), payload);
            break;
        case 2:
            LeagueDailyTaskPack::recvData(pick(DAILY), payload);
            break;
        case 3:
            LeagueShopPack::recvData(1 + index % 2, payload);
            break;
        case 4:
            PvpRolePack::recvData(1 + index % 6, payload);
            break;
        case 5:
            // A member update builds a waiting plot list; a departure edits the logs.
            if (index & 1)
                EventManager::dispatchEvent(LeagueData::LEAGUE_MEMBER_UPDATE, true);
            else
                EventManager::dispatchEvent(LeagueData::PRAY_EXIT_UPDATE_LOG, index >> 1);
            break;
        default:
            tables(index, payload);
            break;
    }
}

void check() {
    if (PrayData::basicPrayData.size() > PrayData::LOG_MAX ||
        PrayData::basicShangxiangData.size() > PrayData::LOG_MAX)
        __builtin_trap();
    for (const auto& god : LeagueBuildingData::leagueFightAtkGod)
        if (!god.second || god.second->type < 29 || god.second->type > 32) __builtin_trap();
    (void)LeagueBuildingData::getAttAnimalNum();
    (void)LeagueBuildingData::buildingLv(22);
    LeagueBuildingData::updateLeagueHouse();
    (void)LeagueDailyTaskData::isFinishAllTask();
    (void)PvpRoleData::secondsLeft();
    (void)WorkshopData::sumValue;
    LeagueShopData::getTimeVO();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    setUp();
    std::span<const uint8_t> in(data, size);
    while (in.size() >= 2) {
        const uint8_t codec = in[0];
        const uint8_t index = in[1];
        in = in.subspan(2);
        size_t n = in.size();
        if (in.size() >= 2) {
            n = std::min<size_t>((size_t(in[0]) << 8) | in[1], in.size() - 2);
            in = in.subspan(2);
        }
        // Waits pile up while unanswered, so only some messages add them.
        if (codec & 0x80) wait();
        deliver(codec, index, in.first(n));
        in = in.subspan(n);
        check();
    }
    // Scheduled expiries (shop end dates, duel withdrawals) run too.
    rt::RunLoop::instance().advance(120'000);
    return 0;
}
