/*
 * Holds the player's partners in several collections that share the same records: data is the
 * roster, dataPool finds a record by server id, traitData keeps those at or above a level limit,
 * and heroData keeps the first of each kind. Pushes fill them through addToPool, sort them and
 * then notify the memoir data. The request methods check their ids against the pool, register a
 * one-time wait and then send. A request refused locally calls its callBack at once, so a waiting
 * screen goes on. readyArr is changed together with the line-up when the player readies or
 * withdraws a partner.
 */
#include "game/data/player/PartnerData.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "engine/event/EventManager.h"
#include "engine/system/QvConfig.h"
#include "game/LanguageConfig.h"
#include "game/data/player/HeroMemoiristData.h"
#include "game/data/player/LineupData.h"
#include "game/data/table/partner/MateRecruitTable.h"
#include "game/data/table/partner/MateRelationTable.h"
#include "game/data/vo/SkillVO.h"
#include "game/manager/store/DataManager.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/PartnerPack.h"
#include "runtime/io/Log.h"

namespace {

constexpr int MSG_WASH_SKILL = 202;

std::string replyEvent(int type) {
    return PartnerPack::eventOf(type);
}

// Returns nothing, so a handler can log and leave in one return statement.
void dropped(int type, std::string_view why) {
    rt::log("data",
            "PartnerData dropped message 1100 type " + std::to_string(type) + ": " + std::string(why));
}

// For requests whose reply matters only by its arrival: the content is not passed on.
void waitDone(int type, PartnerData::Done callBack) {
    ReplyWait::once(replyEvent(type), [callBack = std::move(callBack)](const rt::Value&) {
        if (callBack) callBack();
    });
}

void waitReply(int type, PartnerData::Reply callBack) {
    ReplyWait::once(replyEvent(type), [callBack = std::move(callBack)](const rt::Value& reply) {
        if (callBack) callBack(reply);
    });
}

bool contains(const std::vector<PartnerData::Partner>& list, const PartnerData::Partner& vo) {
    // Compares the pointers, not the contents; this works because the collections share one record
    // per partner.
    return std::find(list.begin(), list.end(), vo) != list.end();
}

void erase(std::vector<PartnerData::Partner>& list, const PartnerData::Partner& vo) {
    list.erase(std::remove(list.begin(), list.end(), vo), list.end());
}

// All or nothing: one entry that is not an integer rejects the whole list, so [3, "x"] gives none
// and not [3]. An empty list is valid and gives an empty result.
std::optional<std::vector<int>> readIds(const rt::Value& list) {
    if (!list.isArray()) return std::nullopt;
    std::vector<int> ids;
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i].isInt()) return std::nullopt;
        ids.push_back(list[i].toInt());
    }
    return ids;
}

}  // namespace

void PartnerData::init() {
    // onUpdateAll only adds partners, so the collections must be empty before a login's first
    // roster. readyArr is replaced whole by that push.
    data.clear();
    traitData.clear();
    heroData.clear();
    dataPool.clear();
    received_ = false;
    DataManager::addReceiveInitData();
    EventManager::addEventListener(replyEvent(PartnerPack::UPDATE_ALL),
                                   rt::listener(&PartnerData::onUpdateAll));
    EventManager::addEventListener(replyEvent(PartnerPack::UPDATE_ONE),
                                   rt::listener(&PartnerData::onUpdateOne));
    EventManager::addEventListener(replyEvent(PartnerPack::READY_BATTLE_LIST),
                                   rt::listener(&PartnerData::onReadyList));
}

// Empties the state and puts the three amounts back to 20, 20 and 100. It neither adds listeners
// nor announces a start-up report; init() does both.
void PartnerData::reset() {
    data.clear();
    dataPool.clear();
    heroData.clear();
    traitData.clear();
    readyArr.clear();
    SPEND_WASH_SKILL = SPECIAL_WASH = 20;
    ESPECIAL_WASH = 100;
    received_ = false;
}

// Higher level first, then higher quality, then higher table id: level 30 of quality 2 comes
// before level 30 of quality 3 only if the latter's level is lower, so here it comes after. Equal
// partners give false both ways, as the sort requires. Each record must have its fightPlayerVO,
// which is read unchecked.
bool PartnerData::soft(const Partner& a, const Partner& b) {
    const FightRoleBaseVO& fa = *a->fightPlayerVO;
    const FightRoleBaseVO& fb = *b->fightPlayerVO;
    if (fa.lv() != fb.lv()) return fa.lv() > fb.lv();
    if (fa.quality != fb.quality) return fa.quality > fb.quality;
    return a->tableId > b->tableId;
}

// Run after each push that adds or refills a partner, as its level may have moved it. heroData is
// left in order of arrival.
void PartnerData::sortLists() {
    std::stable_sort(data.begin(), data.end(), &PartnerData::soft);
    std::stable_sort(traitData.begin(), traitData.end(), &PartnerData::soft);
}

// A new partner joins the roster and the pool, and the memoir's kinds when it
// is the first of its kind.
void PartnerData::addToPool(const Partner& vo) {
    // The caller must have made sure that the server id is not in the pool yet; otherwise the
    // roster would list the partner twice while the pool kept only the later record.
    data.push_back(vo);
    dataPool[vo->serverId] = vo;
    const bool kindKnown = std::any_of(heroData.begin(), heroData.end(),
                                       [&](const Partner& hero) { return hero->tableId == vo->tableId; });
    if (!kindKnown) heroData.push_back(vo);
}

void PartnerData::onUpdateAll(const rt::Value& payload) {
    auto ready = readIds(payload[0]);
    if (!payload.isArray() || !ready || !payload[1].isArray())
        return dropped(PartnerPack::UPDATE_ALL, "the roster is not [[ready ids], [partners]]");
    readyArr = std::move(*ready);
    const rt::Value& records = payload[1];
    for (size_t i = 0; i < records.size(); ++i) {
        auto vo = PartnerVO::serverDataToVO(records[i]);
        // One bad record costs only itself, and the rest of the roster is still read. A partner
        // already in the pool keeps its present record, so a repeated roster adds only the
        // newcomers.
        if (!vo || dataPool.count(vo->serverId)) {
            dropped(PartnerPack::UPDATE_ALL,
                    "partner " + std::to_string(i) + " is malformed or listed twice");
            continue;
        }
        addToPool(vo);
        // The record is new at this point, so unlike in onUpdateOne it cannot be in traitData
        // already.
        if (vo->fightPlayerVO->lv() >= TRAIT_lIMIT) traitData.push_back(vo);
    }
    sortLists();
    // The memoir and the line-up are told only now, when the collections are complete and sorted.
    HeroMemoiristData::setData();
    LineupData::addPartnerToTeam(readyArr, true);
    // Later rosters in the same login skip the barrier, which expects one report for each init().
    if (!received_) {
        received_ = true;
        DataManager::receiveInitData("PartnerData");
    }
}

void PartnerData::onUpdateOne(const rt::Value& payload) {
    if (!payload.isArray() || !payload[0].isInt()) return dropped(PartnerPack::UPDATE_ONE, "no partner id");
    // The payload is a single partner record with its server id first; the id decides between a
    // newcomer and a refresh.
    auto known = dataPool.find(payload[0].toInt());
    Partner vo;
    if (known == dataPool.end()) {
        vo = PartnerVO::serverDataToVO(payload);
        if (!vo) return dropped(PartnerPack::UPDATE_ONE, "the partner is malformed");
        addToPool(vo);
    } else {
        // The held record goes in with the payload, and nothing is added to the roster or the
        // pool: the collections already share that object, so it has to be the one refilled.
        vo = PartnerVO::serverDataToVO(payload, known->second);
        if (!vo) return dropped(PartnerPack::UPDATE_ONE, "the partner is malformed");
    }
    // A known partner may have crossed the limit with this push, or long before it; the second
    // test keeps it from being listed twice.
    if (vo->fightPlayerVO->lv() >= TRAIT_lIMIT && !contains(traitData, vo)) traitData.push_back(vo);
    sortLists();
    HeroMemoiristData::setData();
    EventManager::dispatchEvent(UPDATE, true);
}

void PartnerData::onReadyList(const rt::Value& payload) {
    auto ready = readIds(payload[0]);
    if (!ready) return dropped(PartnerPack::READY_BATTLE_LIST, "the ready list is not [[ids]]");
    // Replaces the ids only; the line-up is not touched here.
    readyArr = std::move(*ready);
}

// Asks the pool and not the roster, so a partner taken out by delPartner still counts as known.
bool PartnerData::knows(int serverId) {
    if (dataPool.count(serverId)) return true;
    rt::log("data", "PartnerData: no request for partner " + std::to_string(serverId) + ", never received");
    return false;
}

void PartnerData::aid(const Partner& vo, int byServerId, int index, Done callBack) {
    // Seats are counted from 1, so index 0 is refused. callBack gets no sign of a refusal: it runs
    // just as after a reply.
    if (!vo || !knows(vo->serverId) || !knows(byServerId) || index < 1 ||
        index > static_cast<int>(PartnerVO::AID_SEATS)) {
        if (callBack) callBack();
        return;
    }
    // A partner cannot aid and stand ready at once, so it leaves the ready list and the line-up
    // before the request goes out.
    delReadyBattle(vo);
    ReplyWait::once(replyEvent(PartnerPack::AID),
                    [vo, byServerId, callBack = std::move(callBack)](const rt::Value&) {
                        // The link is written only when the reply comes. The wait holds its own
                        // reference to the record, which therefore lives until then.
                        vo->aidServerId = byServerId;
                        if (callBack) callBack();
                    });
    PartnerPack::aid(vo->serverId, byServerId, index);
}

void PartnerData::cancelAid(const Partner& vo, Done callBack) {
    if (!vo || !knows(vo->serverId)) {
        if (callBack) callBack();
        return;
    }
    ReplyWait::once(replyEvent(PartnerPack::CANCEL_AID),
                    [vo, callBack = std::move(callBack)](const rt::Value&) {
                        // 0 stands for aiding nobody. UPDATE goes out after the callback, and the
                        // partner is not put back on the ready list.
                        vo->aidServerId = 0;
                        if (callBack) callBack();
                        EventManager::dispatchEvent(UPDATE, true);
                    });
    PartnerPack::cancelAid(vo->serverId);
}

void PartnerData::readyBattle(const Partner& currVO, Done callBack) {
    if (!currVO || !knows(currVO->serverId)) {
        if (callBack) callBack();
        return;
    }
    // The ready list and the line-up change at once, without waiting for the reply.
    addReadyBattle(currVO);
    waitDone(PartnerPack::READY_BATTLE, std::move(callBack));
    PartnerPack::readyBattle(currVO->serverId);
}

void PartnerData::cancelReady(const Partner& currVO, Done callBack) {
    if (!currVO || !knows(currVO->serverId)) {
        if (callBack) callBack();
        return;
    }
    delReadyBattle(currVO);
    waitDone(PartnerPack::CANCEL_READY, std::move(callBack));
    PartnerPack::cancelReady(currVO->serverId);
}

void PartnerData::train(int serverId, Reply callBack) {
    if (!knows(serverId)) {
        // The callback must be ready for a null value: that is how it learns that no request was
        // sent. The other two training requests do the same.
        if (callBack) callBack(rt::Value::null());
        return;
    }
    waitReply(PartnerPack::TRAIN, std::move(callBack));
    PartnerPack::train(serverId);
}

void PartnerData::specialTrain(int serverId, Reply callBack) {
    if (!knows(serverId)) {
        if (callBack) callBack(rt::Value::null());
        return;
    }
    waitReply(PartnerPack::SPECIAL_TRAIN, std::move(callBack));
    PartnerPack::specialTrain(serverId);
}

void PartnerData::especialTrain(int serverId, Reply callBack) {
    if (!knows(serverId)) {
        if (callBack) callBack(rt::Value::null());
        return;
    }
    waitReply(PartnerPack::ESPECIAL_TRAIN, std::move(callBack));
    PartnerPack::especialTrain(serverId);
}

void PartnerData::saveTrain(int serverId, Done callBack) {
    if (!knows(serverId)) {
        if (callBack) callBack();
        return;
    }
    waitDone(PartnerPack::SAVE_TRAIN, std::move(callBack));
    PartnerPack::saveTrain(serverId);
}

// The data is sent as given, with no check of the partners in it. The event follows the callback,
// so its listeners run after the asker has finished.
void PartnerData::passOn(const rt::Value& data, Done callBack) {
    ReplyWait::once(replyEvent(PartnerPack::PASS_ON), [callBack = std::move(callBack)](const rt::Value&) {
        if (callBack) callBack();
        EventManager::dispatchEvent(UPDATE_BY_PASS_ON, true);
    });
    PartnerPack::passOn(data);
}

void PartnerData::skillUp(int serverId, Done callBack) {
    if (!knows(serverId)) {
        if (callBack) callBack();
        return;
    }
    waitDone(PartnerPack::SKILL_UP, std::move(callBack));
    PartnerPack::skillUp(serverId);
}

void PartnerData::styleUp(int serverId, int styleId, Done callBack) {
    // Styles are numbered 0 to 3, both included.
    if (!knows(serverId) || styleId < 0 || styleId > 3) {
        if (callBack) callBack();
        return;
    }
    waitDone(PartnerPack::STYLE_UP, std::move(callBack));
    PartnerPack::styleUp(serverId, styleId);
}

// callBack gets the skill drawn, or null when the partner is unknown or the reply is malformed. No
// partner record is changed here.
void PartnerData::washSkill(int serverId, std::function<void(std::shared_ptr<SkillVO>)> callBack) {
    if (!knows(serverId)) {
        if (callBack) callBack(nullptr);
        return;
    }
    ReplyWait::once(replyEvent(PartnerPack::WASH_SKILL),
                    [callBack = std::move(callBack)](const rt::Value& reply) {
                        if (!reply[0].isInt() || !reply[1].isNumber()) {
                            dropped(PartnerPack::WASH_SKILL, "the reply is not [skill id, ingots]");
                            if (callBack) callBack(nullptr);
                            return;
                        }
                        // The spending is recorded only where a statistics object exists, with the
                        // amount the server reports and not one worked out here.
                        if (auto* statistics = QvConfig::dataStatistics.get())
                            statistics->useRmb(LanguageConfig::getMsg(MSG_WASH_SKILL), 1, reply[1].toInt());
                        auto skill = std::make_shared<SkillVO>();
                        skill->tableId = reply[0].toInt();
                        skill->lv = 1;
                        // A drawn skill starts at level 1 with only the first of its six styles
                        // opened.
                        skill->styleLvList = {1, 0, 0, 0, 0, 0};
                        if (callBack) callBack(skill);
                    });
    PartnerPack::washSkill(serverId);
}

void PartnerData::saveSkill(int serverId, Done callBack) {
    if (!knows(serverId)) {
        if (callBack) callBack();
        return;
    }
    waitDone(PartnerPack::SAVE_SKILL, std::move(callBack));
    PartnerPack::saveSkill(serverId);
}

void PartnerData::chooseMyPartner(int idx, std::function<void(int)> callBack) {
    ReplyWait::once(replyEvent(PartnerPack::CHOOSE_PARTNER),
                    [callBack = std::move(callBack)](const rt::Value& reply) {
                        // A reply without a whole number first is handed on as 0.
                        if (callBack) callBack(reply[0].isInt() ? reply[0].toInt() : 0);
                    });
    PartnerPack::chooseMyPartner(idx);
}

// Changes local state only and sends nothing. The pool and heroData keep the record, so getPartner
// still finds it. Do not pass data itself as the list, because erasing from it would upset the
// loop.
void PartnerData::delPartner(const std::vector<Partner>& list) {
    for (const Partner& vo : list) {
        if (!vo || !contains(data, vo)) continue;
        erase(data, vo);
        delReadyBattle(vo);
        erase(traitData, vo);
    }
}

void PartnerData::resignPartner(const Partner& vo) {
    delPartner({vo});
}

void PartnerData::addReadyBattle(const Partner& vo) {
    if (!vo) return;
    // The id is added without looking for an earlier one, so this is for partners not yet ready;
    // delReadyBattle removes one entry at a time.
    readyArr.push_back(vo->serverId);
    LineupData::addOnePartnerToTeam(vo);
}

void PartnerData::delReadyBattle(const Partner& vo) {
    if (!vo) return;
    auto found = std::find(readyArr.begin(), readyArr.end(), vo->serverId);
    // Callers may pass a partner that is not ready, as aid does; the line-up is then left alone.
    if (found == readyArr.end()) return;
    readyArr.erase(found);
    LineupData::delPartnerFromTeam(vo);
}

bool PartnerData::isReadyBattle(const Partner& vo) {
    return vo && std::find(readyArr.begin(), readyArr.end(), vo->serverId) != readyArr.end();
}

// The test runs one way: the relations listed for byAid's kind are searched for self's kind, so
// swapping the two can change the answer. Kinds are compared by table id, so it holds for any copy
// of the partner.
bool PartnerData::isRelation(const Partner& byAid, const Partner& self) {
    if (!byAid || !self) return false;
    const MateRecruitTableVO* row = MateRecruitTable::getTableVO(byAid->tableId);
    if (!row) return false;
    for (const std::string& id : row->relationId) {
        const MateRelationTableVO* relation = MateRelationTable::getTableVO(id);
        if (relation && relation->mateId == self->tableId) return true;
    }
    return false;
}

bool PartnerData::isByAid(const Partner& vo) {
    if (!vo) return false;
    // A seat with server id 0 is empty. This looks at the seats of the one being aided, whereas
    // aidServerId is kept on the one who aids.
    return std::any_of(vo->aidArr.begin(), vo->aidArr.end(),
                       [](const PartnerVO::AidSeat& seat) { return seat.serverId != 0; });
}

std::vector<PartnerData::Partner> PartnerData::selectMateOfSkill(int minorType) {
    std::vector<Partner> list;
    // Walks the sorted roster, so the result has the same order, highest level first.
    for (const Partner& vo : data) {
        const MateRecruitTableVO* row = MateRecruitTable::getTableVO(vo->tableId);
        if (row && row->skill == minorType) list.push_back(vo);
    }
    return list;
}

PartnerData::Partner PartnerData::getPartner(int serverId) {
    auto found = dataPool.find(serverId);
    // An id never received gives null, which callers must test for.
    return found == dataPool.end() ? nullptr : found->second;
}
