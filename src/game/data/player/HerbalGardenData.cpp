/*
 * Sends the garden requests, takes in the pushed state and works out grow times, prices and
 * yields. A request sets up its reply wait through onReply before it sends, then hands the answer
 * to the caller without touching the fields. onState writes those fields in one go and announces
 * them. The getters join them with rows of the garden, farmer and VIP tables at call time and
 * cache nothing, so they mean something only once a first state is in.
 */
#include "game/data/player/HerbalGardenData.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/event/EventManager.h"
#include "engine/system/QvConfig.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/player/MyRegData.h"
#include "game/data/player/VipData.h"
#include "game/data/table/FarmerTable.h"
#include "game/data/table/HerbalGardenTable.h"
#include "game/data/table/VipTable.h"
#include "game/manager/store/DataManager.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/HerbalGardenPack.h"
#include "runtime/io/Log.h"

namespace {

using P = HerbalGardenPack;

void onReply(int type, std::function<void(const rt::Value&)> fn) {
    ReplyWait::once(P::eventOf(type), std::move(fn));
}

double plantCdOf(int lv) {
    auto it = VipTable::data.find(lv);
    return it != VipTable::data.end() && it->second ? it->second->plantCd : 0;
}

std::shared_ptr<HerbalGardenTableVO> ownRow() {
    return HerbalGardenTable::getVO(MyRegData::getBuildingLv(HerbalGardenData::GARDEN_BUILDING));
}

// rate × (1 + help_rate × helps) × (1 − steal_num) ^ steals, left to right.
double factor(const FarmerTableVO& farmer, const HerbalGardenTableVO& row, int helps, int steals) {
    return farmer.rate * (1 + row.help_rate * helps) * std::pow(1 - row.steal_num, steals);
}

// The yield multiplies from the base on, left to right: grouping the factors
// first rounds differently and moves the ceiling (100 × 0.8 × 0.9 is 72,
// 100 × (0.8 × 0.9) a little above it).
double yieldOf(int base, const FarmerTableVO& farmer, const HerbalGardenTableVO& row, int helps, int steals) {
    return base * farmer.rate * (1 + row.help_rate * helps) * std::pow(1 - row.steal_num, steals);
}

}  // namespace

// received_ is cleared before the listener is added, so the next valid state reports to the
// barrier again and answers the addReceiveInitData made here.
void HerbalGardenData::init() {
    received_ = false;
    DataManager::addReceiveInitData();
    EventManager::addEventListener(P::eventOf(P::UPDATE_INFO), rt::listener(&HerbalGardenData::onState));
}

void HerbalGardenData::onState(const rt::Value& state) {
    // The size is tested before any element is read. Nothing is stored until all 13 pass, so a
    // rejected message leaves the old state whole.
    bool ok = state.isArray() && state.size() >= 13;
    for (size_t i = 0; ok && i < 13; ++i) ok = state[i].isNumber() || state[i].isBool();
    if (!ok) {
        rt::log("data", "HerbalGardenData dropped message 1025 type 1: not the garden's 13 values");
        return;
    }
    // The pointers stand in message order, elements 0 to 10; moving one would file values under
    // the wrong fields without any error.
    int* const fields[] = {&farm,       &farmStartTime, &farmHelp,      &farmSteal, &treeNum,       &treeHelp,
                           &farmerTime, &farmerExp,     &farmerQuality, &farmerLv,  &maxTreeHelpNum};
    for (size_t i = 0; i < std::size(fields); ++i) *fields[i] = state[i].toInt();
    isTreeHelp = state[11].toBool();
    toCompleteNum = state[12].toInt();
    if (!received_) {
        received_ = true;
        DataManager::receiveInitData("HerbalGardenData");
    }
    EventManager::dispatchEvent(UPDATE, true);
}

void HerbalGardenData::startFarm(int type, std::function<void()> callBack) {
    onReply(P::FARM, [callBack = std::move(callBack)](const rt::Value&) {
        if (callBack) callBack();
    });
    P::send(P::FARM, type);
}

void HerbalGardenData::pickFarm(std::function<void()> callBack) {
    if (callBack) onReply(P::PICK_FARM, [callBack = std::move(callBack)](const rt::Value&) { callBack(); });
    P::send(P::PICK_FARM);
}

void HerbalGardenData::steal(int uid, std::function<void(int)> callBack) {
    onReply(P::STEAL, [callBack = std::move(callBack)](const rt::Value& r) {
        if (callBack) callBack(r[0].toInt());
    });
    P::send(P::STEAL, uid);
}

void HerbalGardenData::helpFarm(int uid, std::function<void(const rt::Value&)> callBack) {
    onReply(P::FARM_HELP, std::move(callBack));
    P::send(P::FARM_HELP, uid);
}

void HerbalGardenData::helpTree(int uid, std::function<void(const rt::Value&)> callBack) {
    onReply(P::TREE_HELP, std::move(callBack));
    P::send(P::TREE_HELP, uid);
}

void HerbalGardenData::buyFarmer(int type, std::function<void()> callBack) {
    onReply(P::BUY_FARMER, [callBack = std::move(callBack)](const rt::Value&) {
        if (callBack) callBack();
    });
    P::send(P::BUY_FARMER, type);
}

void HerbalGardenData::farmerUp(std::function<void()> callBack) {
    onReply(P::FARMER_UP, [callBack = std::move(callBack)](const rt::Value&) {
        if (callBack) callBack();
    });
    P::send(P::FARMER_UP);
}

void HerbalGardenData::pickTree(std::function<void()> callBack) {
    onReply(P::PICK_TREE, [callBack = std::move(callBack)](const rt::Value& r) {
        // Only a code of 1 books r[1] ingots as income; callBack runs after any code.
        if (r[0].toInt() == 1) QvConfig::dataStatistics->addRmb(r[1].toInt(), LanguageConfig::getMsg(158));
        if (callBack) callBack();
    });
    P::send(P::PICK_TREE);
}

void HerbalGardenData::farmToComplete(std::function<void()> callBack) {
    onReply(P::FARM_TO_COMPLETE, [callBack = std::move(callBack)](const rt::Value& r) {
        const std::string reason = LanguageConfig::getMsg(159);
        // r[0] tells how the speed-up was paid and with it what r[1] means: an ingot amount for 1,
        // an item id for 2.
        if (r[0].toInt() == 1) {
            QvConfig::dataStatistics->useRmb(reason, 1, r[1].toInt());
        } else if (r[0].toInt() == 2) {
            QvConfig::dataStatistics->useItem(reason, r[1].toInt(), 1);
        }
        if (callBack) callBack();
    });
    P::send(P::FARM_TO_COMPLETE);
}

void HerbalGardenData::getLogInfo(std::function<void(const rt::Value&)> callBack) {
    onReply(P::FARM_LOG, std::move(callBack));
    P::send(P::FARM_LOG);
}

void HerbalGardenData::getAllFriendInfo(std::function<void(const rt::Value&)> callBack) {
    onReply(P::GET_ALL_FRIEND_INFO, std::move(callBack));
    P::send(P::GET_ALL_FRIEND_INFO);
}

void HerbalGardenData::getFriendInfo(int uid,
                                     std::function<void(std::shared_ptr<FriendHerbalGardenVO>)> callBack) {
    onReply(P::GET_FRIEND_INFO, [callBack = std::move(callBack)](const rt::Value& r) {
        auto vo = FriendHerbalGardenVO::serverDataToVO(r);
        if (!vo) rt::log("data", "HerbalGardenData dropped message 1025 type 101: not a friend's garden");
        if (callBack) callBack(std::move(vo));
    });
    P::send(P::GET_FRIEND_INFO, uid);
}

int HerbalGardenData::getBaseTime(int kind, const HerbalGardenTableVO* row) {
    if (!row) return 0;
    // The factor is row 0 plus the row of the current VIP level; at level 0, row 0 counts once.
    // With 1 in row 0 and -0.25 in the level's row, f is 0.75 and a base of 600 gives 450.
    const double f = VipData::lv == 0 ? plantCdOf(0) : plantCdOf(0) + plantCdOf(VipData::lv);
    // The leading 0 lets kind index the array directly; a kind outside 1 to 4 gets 0 instead of
    // reading past the end.
    const int times[] = {0, row->a_time, row->b_time, row->c_time, row->d_time};
    const int base = kind >= 1 && kind <= 4 ? times[kind] : 0;
    return static_cast<int>(std::trunc(base * f));
}

int HerbalGardenData::getBaseOutput(const HerbalGardenTableVO* row, int kind) {
    if (!row) return 0;
    const int nums[] = {0, row->a_num, row->b_num, row->c_num, row->d_num};
    return kind >= 1 && kind <= 4 ? nums[kind] : 0;
}

int HerbalGardenData::getRemainTime() {
    // Part seconds are dropped from the elapsed time: 90.7 seconds count as 90, so a herb of 600
    // seconds has 510 left.
    const int elapsed = static_cast<int>(std::trunc(TimeUtils::getTime() / 1000 - farmStartTime));
    return getBaseTime(farm, ownRow().get()) - elapsed;
}

int HerbalGardenData::getRightNowMoney() {
    // Held as a double so that remain / 60 keeps part minutes. With GOLD at 10, 90 seconds and
    // toCompleteNum 2 cost 1.5 × 10 × 3 = 45; 61 seconds and toCompleteNum 0 give 10.17, charged
    // as 11.
    const double remain = getRemainTime();
    if (remain <= 0) return 0;
    return static_cast<int>(std::ceil(remain / 60 * GOLD * (toCompleteNum + 1)));
}

int HerbalGardenData::getPlanOnOutput() {
    auto row = ownRow();
    auto farmer = FarmerTable::getVO(farmerQuality, farmerLv);
    if (!row || !farmer) return 0;
    // A base of 100, rate 1.5, help_rate 0.25 with 2 helps and steal_num 0.5 with 1 steal make 100
    // × 1.5 × 1.5 × 0.5 = 112.5, rounded up to 113.
    return static_cast<int>(
        std::ceil(yieldOf(getBaseOutput(row.get(), farm), *farmer, *row, farmHelp, farmSteal)));
}

int HerbalGardenData::getCurrentOutput() {
    auto row = ownRow();
    auto farmer = FarmerTable::getVO(farmerQuality, farmerLv);
    if (!row || !farmer) return 0;
    // A percentage that leaves out the herb's base, and is cut rather than rounded up: a factor of
    // 1.125 gives 112.
    return static_cast<int>(std::trunc(factor(*farmer, *row, farmHelp, farmSteal) * 100));
}

int HerbalGardenData::getStealNum(const FriendHerbalGardenVO& gardenVO) {
    auto row = HerbalGardenTable::getVO(gardenVO.gardenLv);
    auto farmer = FarmerTable::getVO(gardenVO.farmerQuality, gardenVO.farmerLv);
    if (!row || !farmer) return 0;
    // What is left after the steals so far, kept unrounded so that only the share taken is rounded
    // up: 112.5 at steal_num 0.5 gives 56.25, so 57.
    const double y =
        yieldOf(getBaseOutput(row.get(), gardenVO.farm), *farmer, *row, gardenVO.farmHelp, gardenVO.stealNum);
    return static_cast<int>(std::ceil(y * row->steal_num));
}
