/*
 * Keeps the client's mirror of the player's equipment in step with the server and sends the
 * player's equipment requests. Pushes enter through onRecvData, onUpdateOne and onWashNum, which
 * check the form of the payload, change the static members and then dispatch events for the
 * screens. Requests register a one-time reply wait before they send, and the reply handler hands
 * the result to the caller's callback. One EquVO object is shared by dataAll, dataServerIdKey and,
 * when worn, wearData, so a change made through one of them shows in the others. The error methods
 * only read the mirror and the tables, and their callers are expected to ask them before sending.
 */
#include "game/data/player/EquData.h"

#include <algorithm>
#include <utility>

#include "engine/event/EventManager.h"
#include "engine/system/QvConfig.h"
#include "engine/ui/message/Message.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/player/BagData.h"
#include "game/data/player/ItemData.h"
#include "game/data/player/MyRegData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/EquQualityUpTable.h"
#include "game/data/table/EquTable.h"
#include "game/data/table/tableVO/EquAddTableVO.h"
#include "game/manager/store/DataManager.h"
#include "game/manager/store/LanguageManager.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/EquPack.h"
#include "runtime/io/Log.h"

namespace {

// A value of mainType in the equipment table; by the rule in slotOf such a piece is worn in slot
// 2.
constexpr int WEAPON = 3;
constexpr int SMITHY_BUILDING = 2;
constexpr int MAX_ADD_NUM = 99;
constexpr int MAX_QUALITY = 6;

// Ids for LanguageConfig::getMsg. BAG_FULL_TIP is not one of them: it is looked up through
// LanguageManager::tip.
constexpr int MSG_LV_LOW = 22;
constexpr int MSG_ADD_TOP = 67;
constexpr int MSG_SMITHY_LOW = 68;
constexpr int MSG_CLEAR_ADD_CD = 69;
constexpr int MSG_RMB_WASH = 70;
constexpr int MSG_SUPER = 71;
constexpr int MSG_WASH_CD = 72;
constexpr int MSG_CLEAR_WASH_CD = 73;
constexpr int MSG_QUALITY_TOP = 74;
constexpr int MSG_NO_GILD_STONE = 75;
constexpr int MSG_NO_RMB = 99995;
constexpr int MSG_NO_SILVER = 99997;

std::string replyEvent(int type) {
    return EquPack::eventOf(type);
}

// Returns void, so a handler can log and leave in one statement with "return dropped(...)".
void dropped(int type, std::string_view why) {
    rt::log("data", "EquData dropped message 1001 type " + std::to_string(type) + ": " + std::string(why));
}

// Does nothing while no statistics object is configured, so callers need no check of their own.
void useRmb(std::string_view text, int rmb) {
    if (auto* statistics = QvConfig::dataStatistics.get()) statistics->useRmb(text, 1, rmb);
}

// A cool-down reply [flag, new end, ingots taken]: the new end, or the old
// one when the reply is not of that form.
double clearedEnd(int type, const rt::Value& reply, double old, int text) {
    if (!reply.isArray() || !reply[0].isNumber() || !reply[1].isNumber() || !reply[2].isNumber()) {
        dropped(type, "the reply is not [flag, end, ingots]");
        return old;
    }
    // The flag decides only whether spending is reported; the new end is adopted either way. A
    // reply of [1, 0, 60] reports 60 ingots and returns 0, while [0, 500, 0] reports nothing and
    // returns 500.
    if (reply[0].toInt() == 1) useRmb(LanguageConfig::getMsg(text), reply[2].toInt());
    return reply[1].toNumber();
}

}  // namespace

// Leaves the cool-down ends, the wash count and the prices as they are; the first list overwrites
// both ends. Clearing received_ makes that list report to the start-up barrier again, which
// addReceiveInitData has just joined.
void EquData::init() {
    dataAll.clear();
    dataServerIdKey.clear();
    wearData.fill(nullptr);
    received_ = false;
    DataManager::addReceiveInitData();
    EventManager::addEventListener(replyEvent(EquPack::RECV_DATA), rt::listener(&EquData::onRecvData));
    EventManager::addEventListener(replyEvent(EquPack::UPDATE_ONE), rt::listener(&EquData::onUpdateOne));
    EventManager::addEventListener(replyEvent(EquPack::EUQ_WASH_NUM), rt::listener(&EquData::onWashNum));
}

// Unlike init, this also restores the times, the count and the prices, and it neither joins the
// barrier nor touches the listeners. The numbers repeat the initial values in the class
// declaration and must be kept equal to them.
void EquData::reset() {
    dataAll.clear();
    dataServerIdKey.clear();
    wearData.fill(nullptr);
    strengthenTime = washTime = 0;
    equWashNum = 0;
    DEL_STRENGTHEN_CD = DEL_WASH_CD = 60;
    RMB_SUCCINCT = 20;
    BIG_RMB_SUCCINCT = 100;
    received_ = false;
}

std::optional<int> EquData::slotOf(const EquVO& equ) {
    const EquTableVO* row = EquTable::getTableVO(equ.tableId);
    // The table's main types count from 1 and the array from 0: type 1 gives slot 0, type 8 gives
    // slot 7, and types 0 and 9 give nothing. Callers index wearData with the result unchecked, so
    // this range test is what keeps them inside the array.
    if (!row || row->mainType < 1 || row->mainType > WEAR_DATA_MAX) return std::nullopt;
    return row->mainType - 1;
}

// A new piece goes to its worn slot or into the bag by its state. A worn
// piece of a kind without a slot stays owned but in no slot.
void EquData::place(const std::shared_ptr<EquVO>& equ) {
    if (!equ->isWear) {
        BagData::inBagEqu(equ);
        return;
    }
    if (auto slot = slotOf(*equ)) {
        // A slot holds one piece, so a second worn piece of the same main type takes the slot from
        // the first, which stays in dataAll.
        wearData[*slot] = equ;
    } else {
        rt::log("data", "EquData: worn piece " + std::to_string(equ->serverId) + " has no slot");
    }
}

void EquData::onRecvData(const rt::Value& payload) {
    // The whole frame is checked before anything is written, so a malformed list leaves both
    // cool-down ends and the pieces untouched.
    if (!payload.isArray() || !payload[0].isNumber() || !payload[1].isNumber() || !payload[2].isArray())
        return dropped(EquPack::RECV_DATA, "the list is not [strengthen end, wash end, [pieces]]");
    strengthenTime = payload[0].toNumber();
    washTime = payload[1].toNumber();
    const rt::Value& records = payload[2];
    for (size_t i = 0; i < records.size(); ++i) {
        auto equ = EquVO::serverDataToVO(records[i]);
        // A bad record costs only itself; the rest of the list is still read.
        if (!equ) {
            dropped(EquPack::RECV_DATA, "piece " + std::to_string(i) + " is malformed");
            continue;
        }
        // The first piece with a given server id wins. Letting a second one in would leave two
        // objects for one id, and later pushes would refill only the one the map holds.
        if (dataServerIdKey.count(equ->serverId)) {
            dropped(EquPack::RECV_DATA, "piece " + std::to_string(equ->serverId) + " is listed twice");
            continue;
        }
        dataServerIdKey[equ->serverId] = equ;
        dataAll.push_back(equ);
        place(equ);
    }
    // The barrier is reported once per init, however many lists arrive. It comes after the loop,
    // so whoever waits on it finds the pieces already filed.
    if (!received_) {
        received_ = true;
        DataManager::receiveInitData("EquData");
    }
    // Sent once for the whole list rather than per piece.
    EventManager::dispatchEvent(UPDATE, true);
}

void EquData::onUpdateOne(const rt::Value& payload) {
    // The id is the map key that tells a known piece from a new one, so it is checked before the
    // record is parsed.
    if (!payload.isArray() || !payload[0].isInt())
        return dropped(EquPack::UPDATE_ONE, "the piece has no server id");
    auto known = dataServerIdKey.find(payload[0].toInt());
    std::shared_ptr<EquVO> equ;
    if (known != dataServerIdKey.end()) {
        // Refilled in place: the piece keeps its bag cell or slot, whatever
        // the record now says of isWear and state.
        equ = EquVO::serverDataToVO(payload, known->second);
        if (!equ) return dropped(EquPack::UPDATE_ONE, "the piece is malformed");
    } else {
        equ = EquVO::serverDataToVO(payload);
        if (!equ) return dropped(EquPack::UPDATE_ONE, "the piece is malformed");
        // Reached only when parsing succeeded, so a malformed new piece leaves no entry in the
        // map, a slot or the list.
        dataServerIdKey[equ->serverId] = equ;
        place(equ);
        dataAll.push_back(equ);
    }
    // The piece shows on either the worn display or the bag, so only that side is told; UPDATE
    // follows in both cases.
    if (equ->isWear) {
        EventManager::dispatchEvent(WEAR_DATA_UPDATE, true);
    } else {
        EventManager::dispatchEvent(BagData::UPDATE, false);
    }
    EventManager::dispatchEvent(UPDATE, true);
}

void EquData::onWashNum(const rt::Value& payload) {
    if (!payload.isNumber()) return dropped(EquPack::EUQ_WASH_NUM, "the count is not a number");
    equWashNum = payload.toInt();
    EventManager::dispatchEvent(UPDATE_WASH_NUM, true);
}

std::vector<std::shared_ptr<EquVO>> EquData::getAllEquList() {
    std::vector<std::shared_ptr<EquVO>> list;
    std::shared_ptr<EquVO> weapon;
    for (const auto& equ : dataAll) {
        if (equ->state != GoodsVO::NORMAL) continue;
        const EquTableVO* row = EquTable::getTableVO(equ->tableId);
        if (row && row->mainType == WEAPON) {
            // Each weapon met replaces the one before, so of weapons A and B in arrival order only
            // B is returned.
            weapon = equ;
        } else {
            // A piece whose kind the table lacks also lands here, since without a row it cannot be
            // recognised as a weapon.
            list.push_back(equ);
        }
    }
    if (weapon) list.insert(list.begin(), weapon);
    return list;
}

// Searches by kind, not by server id. With several pieces of one kind the earliest arrival is
// returned, worn or not.
std::shared_ptr<EquVO> EquData::getEquVO(int tableId) {
    for (const auto& equ : dataAll)
        if (equ->tableId == tableId) return equ;
    return nullptr;
}

bool EquData::checkEquHasOwned(int newTableId) {
    return getEquVO(newTableId) != nullptr;
}

void EquData::wearEqu(const std::shared_ptr<EquVO>& needEqu) {
    if (!needEqu || needEqu->isWear) return;
    const EquTableVO* row = EquTable::getTableVO(needEqu->tableId);
    auto slot = slotOf(*needEqu);
    if (!row || !slot) {
        rt::log("data", "EquData: piece " + std::to_string(needEqu->serverId) + " has no slot to wear it in");
        return;
    }
    // The requirement is inclusive: a piece of level 30 can be worn at level 30 and is refused at
    // 29.
    if (row->lv > PlayerData::lv()) {
        Message::show(LanguageConfig::getMsg(MSG_LV_LOW));
        return;
    }
    EquPack::wear(needEqu->serverId);
    // The old occupant must be fetched before the slot is overwritten, because replaceVO needs it
    // to exchange the two pieces in the bag. It is null when the slot was empty.
    std::shared_ptr<EquVO> previous = wearData[*slot];
    if (previous) previous->isWear = false;
    needEqu->isWear = true;
    wearData[*slot] = needEqu;
    BagData::replaceVO(needEqu, previous);
    EventManager::dispatchEvent(WEAR_DATA_UPDATE, true);
}

void EquData::unloadEqu(const std::shared_ptr<EquVO>& equVO, int targetRectStart, int targetRectEnd,
                        int targetTileId) {
    if (!equVO || !equVO->isWear) return;
    // BagData::data may be shorter than the bag's capacity; a cell past its end holds nothing and
    // counts as free. The size test comes first so that such a cell is never indexed.
    auto isFree = [](int cell) {
        return static_cast<size_t>(cell) >= BagData::data.size() || !BagData::data[cell];
    };
    int cell = -1;
    if (targetTileId >= 0 && targetTileId < BagData::maxNum && isFree(targetTileId)) {
        cell = targetTileId;
    } else {
        // With a capacity of 40, a range from 10 to 1000 searches cells 10 to 39. The end is
        // exclusive, and a negative start is raised to 0.
        const int end = std::min(targetRectEnd, BagData::maxNum);
        for (int i = std::max(targetRectStart, 0); i < end; ++i) {
            if (isFree(i)) {
                cell = i;
                break;
            }
        }
    }
    if (cell < 0) {
        Message::show(LanguageManager::tip(BAG_FULL_TIP));
        return;
    }
    BagData::inBagEqu(equVO, cell);
    EquPack::unload(equVO->serverId);
    equVO->isWear = false;
    // Matches by object rather than through slotOf, so a worn piece that never had a slot can be
    // taken off too; the loop then changes nothing.
    for (auto& worn : wearData)
        if (worn == equVO) worn = nullptr;
    EventManager::dispatchEvent(WEAR_DATA_UPDATE, true);
    EventManager::dispatchEvent(BagData::UPDATE, false);
}

void EquData::addEqu(int serverId, std::function<void(double)> callBack) {
    // Registered before the request goes out, so the wait is in place whenever the reply comes.
    // The callback runs even on a malformed reply and then receives the old end.
    ReplyWait::once(replyEvent(EquPack::ADD), [callBack = std::move(callBack)](const rt::Value& reply) {
        if (reply[0].isNumber()) {
            strengthenTime = reply[0].toNumber();
        } else {
            dropped(EquPack::ADD, "the reply has no cool-down end");
        }
        if (callBack) callBack(strengthenTime);
    });
    EquPack::equAdd(serverId);
}

std::optional<std::string> EquData::getAddEquErrorInfo(const EquVO& equVO,
                                                       const EquAddTableVO* nextEquAddTableVo) {
    // The refusals are tested in a fixed order, and the first that applies is the one shown.
    // Testing the row for null here also makes the needMoney read below valid.
    if (equVO.addNum >= MAX_ADD_NUM || !nextEquAddTableVo) return LanguageConfig::getMsg(MSG_ADD_TOP);
    // The building must be above the piece's present count: at building level 5 a piece with
    // addNum 4 may go on, one with addNum 5 may not.
    if (MyRegData::getBuildingLv(SMITHY_BUILDING) <= equVO.addNum)
        return LanguageConfig::getMsg(MSG_SMITHY_LOW);
    if (nextEquAddTableVo->needMoney > PlayerData::gold()) return LanguageConfig::getMsg(MSG_NO_SILVER);
    return std::nullopt;
}

void EquData::addTime(std::function<void(double)> callBack) {
    ReplyWait::once(replyEvent(EquPack::ADD_TIME), [callBack = std::move(callBack)](const rt::Value& reply) {
        // The present end is passed in as the fallback, so a malformed reply assigns
        // strengthenTime its own value.
        strengthenTime = clearedEnd(EquPack::ADD_TIME, reply, strengthenTime, MSG_CLEAR_ADD_CD);
        if (callBack) callBack(strengthenTime);
    });
    EquPack::addTime();
}

// Every wash is answered on type 5; the ingots of a paid wash are reported
// after the screen has had the reply.
void EquData::awaitWash(std::function<void(const rt::Value&)> callBack, int rmb, std::string text) {
    // The price and text are held by the wait as they were at sending, so a price table update
    // before the reply does not alter the amount reported. A price of 0 marks a free wash and
    // reports nothing.
    ReplyWait::once(replyEvent(EquPack::SUCCINCT),
                    [callBack = std::move(callBack), rmb, text = std::move(text)](const rt::Value& reply) {
                        if (callBack) callBack(reply);
                        if (rmb > 0) useRmb(text, rmb);
                    });
}

void EquData::succinct(int serverId, const rt::Value& locks, std::function<void(const rt::Value&)> callBack) {
    awaitWash(std::move(callBack), 0, {});
    EquPack::succinct(serverId, locks);
}

void EquData::rmbSuccinct(int serverId, const rt::Value& locks,
                          std::function<void(const rt::Value&)> callBack) {
    awaitWash(std::move(callBack), RMB_SUCCINCT, LanguageConfig::getMsg(MSG_RMB_WASH));
    EquPack::rmbSuccinct(serverId, locks);
}

void EquData::bigRmbSuccinct(int serverId, std::function<void(const rt::Value&)> callBack) {
    awaitWash(std::move(callBack), BIG_RMB_SUCCINCT,
              LanguageConfig::getMsg(MSG_SUPER) + LanguageConfig::getMsg(MSG_RMB_WASH));
    EquPack::bigRmbSuccinct(serverId);
}

// The cool-down is named before the money. A price equal to the purse passes: 100 against 100 gold
// gives no error.
std::optional<std::string> EquData::getWashError(int price) {
    if (getWashTime() > 0) return LanguageConfig::getMsg(MSG_WASH_CD);
    if (price > PlayerData::gold()) return LanguageConfig::getMsg(MSG_NO_SILVER);
    return std::nullopt;
}

std::optional<std::string> EquData::getRmbWashError(int price) {
    if (getWashTime() > 0) return LanguageConfig::getMsg(MSG_WASH_CD);
    if (price > PlayerData::rmb()) return LanguageConfig::getMsg(MSG_NO_RMB);
    return std::nullopt;
}

void EquData::succinctTrue(int serverId, std::function<void()> callBack) {
    // Without a callback no wait is registered, since the reply would have no one to go to; the
    // request is sent regardless.
    if (callBack) {
        ReplyWait::once(replyEvent(EquPack::SUCCINCT_TRUE),
                        [callBack = std::move(callBack)](const rt::Value&) { callBack(); });
    }
    EquPack::succinctTrue(serverId);
}

void EquData::delWashCd(std::function<void()> callBack) {
    ReplyWait::once(
        replyEvent(EquPack::SUCCINCT_TRUE_TIME), [callBack = std::move(callBack)](const rt::Value& reply) {
            washTime = clearedEnd(EquPack::SUCCINCT_TRUE_TIME, reply, washTime, MSG_CLEAR_WASH_CD);
            if (callBack) callBack();
        });
    EquPack::delWashCd();
}

int EquData::getWashTime() {
    // washTime is in seconds and the clock in milliseconds, hence the division. An end of 1000
    // with the clock at 940000 gives 60, and a past end gives a negative number, which the wash
    // checks treat as free.
    return rt::Value(washTime - TimeUtils::getTime() / 1000).toInt();
}

void EquData::inlay(int gemId, int serverId) {
    EquPack::inlay(gemId, serverId);
}

void EquData::unGem(int gemId, int serverId) {
    EquPack::unGem(gemId, serverId);
}

void EquData::openSocket(int serverId) {
    EquPack::openSocket(serverId);
}

void EquData::qualityUp(int serverId, std::function<void(int)> callBack) {
    ReplyWait::once(replyEvent(EquPack::QUALITY_UP),
                    [callBack = std::move(callBack)](const rt::Value& reply) {
                        // The result code is passed on without touching the piece here.
                        if (callBack) callBack(reply[0].toInt());
                    });
    EquPack::qualityUp(serverId);
}

std::optional<std::string> EquData::getQualityUpError(const EquVO& equVO, int num) {
    if (equVO.quality >= MAX_QUALITY) return LanguageConfig::getMsg(MSG_QUALITY_TOP);
    // Sums the owned items over the whole id list, so the needed number may be made up of several
    // kinds. Owning exactly num is enough.
    if (ItemData::getItemNumFromIdList(EquQualityUpTable::NEED_ITEM_ID) < num)
        return LanguageConfig::getMsg(MSG_NO_GILD_STONE);
    return std::nullopt;
}
