/*
 * Builds the current fight from server messages and stored replays and announces its progress on
 * the event hub. Live starts, duels and replays all pass through recvFightstart, which swaps in a
 * new fight only once the header and both teams have been read. Reports are then filed in that
 * fight by round number, and dice either steps through the stored reports or asks the server for a
 * throw. A replay first pushes the running fight onto the front of fightInfoList, from where
 * loadFight or a failed replay brings it back. All of this state is static, so there is one
 * current fight at a time.
 */
#include "game/data/fight/FightData.h"

#include <utility>

#include "engine/event/EventManager.h"
#include "engine/system/QvConfig.h"
#include "game/LanguageConfig.h"
#include "game/data/map/MapData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/table/SkillTable.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/FightPack.h"
#include "game/server/pack/SkillPack.h"
#include "runtime/io/Log.h"

namespace {

constexpr int FIGHT_HP_MSG = 1;
constexpr int ANY_DICE_MSG = 2;
constexpr int USE_MSG = 99998;

void announce(std::string_view event, const rt::Value& payload) {
    EventManager::dispatchEvent(event, payload);
}

// Accepts [round, fightBg, fightId] with a whole round from 0 to FightInfo::MAX_ROUND. The size
// test comes before the element tests so that a short header is refused before its fields are
// read.
bool isHeader(const rt::Value& header) {
    return header.isArray() && header.size() >= 3 && header[0].isInt() && header[1].isNumber() &&
           header[2].isNumber() && header[0].toInt() >= 0 && header[0].toInt() <= FightInfo::MAX_ROUND;
}

// A team entry that stands for "no role here".
bool isEmptySlot(const rt::Value& v) {
    // Null, false and the number 0 all mean an empty seat. The value true does not, so it goes on
    // to the role reader like a record.
    return v.isNullish() || (v.isBool() && !v.toBool()) || (v.isNumber() && v.toNumber() == 0);
}

}  // namespace

std::string FightData::FIGHT_HP_STR() {
    return LanguageConfig::getMsg(FIGHT_HP_MSG);
}

// Clears the suspended fights but leaves fightInfo as it is; only reset forgets the current fight
// too.
void FightData::init() {
    fightInfoList.clear();
    EventManager::addEventListener(FightPack::eventOf(FightPack::FIGHT_START), rt::listener(&onFightStart));
    EventManager::addEventListener(FightPack::eventOf(FightPack::REPORT), rt::listener(&onReport));
    EventManager::addEventListener(FightPack::eventOf(FightPack::REAL_FIGHT_START),
                                   rt::listener(&onRealStart));
    EventManager::addEventListener(FightPack::eventOf(FightPack::REAL_PROGRESS),
                                   rt::listener(&onRealProgress));
}

void FightData::reset() {
    fightInfo = nullptr;
    fightInfoList.clear();
    needLoadSkillTableIdList.clear();
    bg_ = 0;
    ANY_DICE_SPEND = 10;
}

// A null list is a valid team with nobody in it, while another non-array fails. An unreadable
// record fails the whole list, whereas one with a wrong seat or team is merely skipped. The team
// passed in may be partly filled on failure, which does no harm because the caller discards it.
bool FightData::readTeam(const rt::Value& list, FightInfo::Team& team, std::string_view name) {
    if (list.isNullish()) return true;
    if (!list.isArray()) return false;
    for (size_t i = 0; i < list.size(); ++i) {
        if (isEmptySlot(list[i])) continue;
        auto role = FightRoleBaseVO::serverDataToVO(list[i]);
        if (!role) return false;
        // The record's own seat decides its slot; a seat outside 1 to 9 is
        // no place on the field, and a record of the other team is none of
        // this list's.
        if (role->seat < 1 || role->seat >= ROLE_MAX || role->team != name) {
            rt::log("data", "fight start: role of seat " + std::to_string(role->seat) + " left out");
            continue;
        }
        // If two records name the same seat, the later one replaces the earlier.
        team[static_cast<size_t>(role->seat)] = std::move(role);
    }
    return true;
}

bool FightData::recvFightstart(const rt::Value& arr, bool needLoadTable) {
    if (!arr.isArray() || arr.size() < 3 || !isHeader(arr[0])) {
        rt::log("data", "fight start dropped: no [round, fightBg, fightId] header");
        return false;
    }
    // Everything is read into a separate object, so each early return leaves fightInfo and the
    // one-shot background untouched.
    auto info = std::make_shared<FightInfo>();
    if (!readTeam(arr[1], info->teamA, "a") || !readTeam(arr[2], info->teamB, "b")) {
        rt::log("data", "fight start dropped: a team list is malformed");
        return false;
    }
    info->teamABuffList = arr[3];
    info->teamBBuffList = arr[4];
    const rt::Value& header = arr[0];
    info->round = header[0].toInt();
    // A background set through setBg wins over the header's and is used up here. After setBg(99),
    // a header with background 0 gives 99, and the next start uses its own header again.
    if (bg_ != 0) {
        info->fightBg = bg_;
        bg_ = 0;
    } else {
        info->fightBg = header[1].toInt();
    }
    info->fightId = header[2].toInt();
    // Needs teamB to be filled already, since it searches that team for the boss.
    info->setupBossVO();
    fightInfo = std::move(info);
    // Callers that pass needLoadTable still have to set the type, uids or reports, so they
    // announce FIGHT_START themselves once the fight is complete.
    if (!needLoadTable) announce(FIGHT_START, true);
    if (MapData::state == MapData::GANG_FIGHT) announce(LEAGUE_FIGHT_START, true);
    return true;
}

void FightData::onFightStart(const rt::Value& arr) {
    recvFightstart(arr);
}

void FightData::onReport(const rt::Value& arr) {
    if (!fightInfo) return;
    // The reader may yield null for a bad report; setReport refuses null as well as a round out of
    // range, and the current round then stays unchanged.
    auto report = RoundReportVO::serverDataToVO(arr);
    const int round = report ? report->round : 0;
    if (!report || !fightInfo->setReport(report)) {
        rt::log("data", "round report dropped: malformed");
        return;
    }
    // Set before the announcement so that listeners asking for the current round find the report
    // just stored.
    fightInfo->round = round;
    announce(FIGHT_REPORT, report->isTrueA);
}

// The message is [main uid, target uid, header, team a, team b, ...], hence at least five entries.
// An empty array is ignored without a log line.
void FightData::onRealStart(const rt::Value& arr) {
    if (!arr.isArray() || arr.size() == 0) return;
    if (arr.size() < 5 || !arr[0].isNumber() || !arr[1].isNumber()) {
        rt::log("data", "real-time fight start dropped: malformed");
        return;
    }
    // Dropping the two uids leaves the same layout that an ordinary start has.
    rt::Value start = rt::Value::array();
    for (size_t i = 2; i < arr.size(); ++i) start.push(arr[i]);
    // recvFightstart consumes bg_ only on success. After a failure the earlier value is put back,
    // so the arena background does not leak into the next ordinary fight.
    const int previousBg = bg_;
    bg_ = ARENA_BG;
    if (!recvFightstart(start, true)) {
        bg_ = previousBg;
        return;
    }
    fightInfo->type = REAL_TIME;
    fightInfo->mainUid = arr[0].toInt();
    fightInfo->targetUid = arr[1].toInt();
    fightInfo->isMain = fightInfo->mainUid == PlayerData::uid();
    announce(FIGHT_START, true);
}

void FightData::onRealProgress(const rt::Value& num) {
    announce(REAL_PVP_LOAD_PROGRESS, num);
}

// The chosen face v matters only for fights the server runs; replays ignore it and advance by one
// round.
void FightData::dice(int v) {
    if (!fightInfo) return;
    switch (fightInfo->type) {
        case AUTO: {
            ++fightInfo->round;
            auto report = fightInfo->report(fightInfo->round);
            // Past the last stored round there is no report, and the event still goes out with
            // false.
            announce(FIGHT_REPORT, report ? report->isTrueA : false);
            return;
        }
        case ALL_AUTO:
            ++fightInfo->round;
            return;
        default:
            // The wait is registered before the request is sent, so the reply cannot come ahead of
            // its listener.
            ReplyWait::once(FightPack::eventOf(FightPack::DICE), &onDiceReply);
            FightPack::dice(v);
    }
}

// The face is the second entry for code 0 and the third for codes 1 and 2: [0, 4] announces 4, and
// [2, 10, 6] passes 10 to the statistics and announces 6. Any other reply announces face 0, so
// listeners still get an answer.
void FightData::onDiceReply(const rt::Value& reply) {
    int face = 0;
    const int code = reply.isArray() && reply[0].isNumber() ? reply[0].toInt() : -1;
    auto* statistics = QvConfig::dataStatistics.get();
    if (code == 0) {
        face = reply[1].toInt();
    } else if (code == 1) {
        if (statistics) statistics->useItem(LanguageConfig::getMsg(USE_MSG), reply[1].toInt(), 1);
        face = reply[2].toInt();
    } else if (code == 2) {
        if (statistics) statistics->useRmb(LanguageConfig::getMsg(ANY_DICE_MSG), 1, reply[1].toInt());
        face = reply[2].toInt();
    }
    announce(REAL_PVP_DICE_NUM, face);
}

void FightData::startPveFight(int fightId) {
    FightPack::startPveFight(fightId);
}

void FightData::viewFightEnd() {
    FightPack::viewFightEnd();
}

void FightData::sendRealProgress(int num) {
    FightPack::progress(num);
}

std::shared_ptr<AttackerReportVO> FightData::getAttackerReportVo(int round, size_t count) {
    return fightInfo ? fightInfo->attacker(round, count) : nullptr;
}

// Leaves fightInfo set; the caller replaces it or puts it back. With no current fight nothing is
// pushed, which callers must remember before they pop the list.
void FightData::suspendCurrent() {
    if (fightInfo) fightInfoList.insert(fightInfoList.begin(), fightInfo);
}

// Entry 0 is the start payload, so reports begin at 1. Reading stops at the first refused one, and
// the callers then abandon the whole fight.
bool FightData::readReports(const rt::Value& arr, FightInfo& info) {
    for (size_t i = 1; i < arr.size(); ++i) {
        if (!info.setReport(RoundReportVO::serverDataToVO(arr[i]))) return false;
    }
    return true;
}

void FightData::setAutoFight(const rt::Value& arr) {
    if (!arr.isArray() || arr.size() == 0 || !isHeader(arr[0][0])) {
        rt::log("data", "arena replay dropped: malformed");
        return;
    }
    auto previous = fightInfo;
    suspendCurrent();
    // The replay always uses the arena background and music.
    rt::Value start = rt::Value::array();
    for (size_t i = 0; i < arr[0].size(); ++i) start.push(arr[0][i]);
    const rt::Value& h = arr[0][0];
    start.set(0, rt::Value::array({h[0], ARENA_BG, h[2]}));
    // The order matters: fightInfo is the new fight only after recvFightstart has succeeded, so
    // the reports must not be read before that.
    if (!recvFightstart(start, true) || !readReports(arr, *fightInfo)) {
        rt::log("data", "arena replay dropped: malformed");
        // Pops only what suspendCurrent pushed; with no previous fight the front entry, if there
        // is one, belongs to an older suspension.
        if (previous) fightInfoList.erase(fightInfoList.begin());
        fightInfo = previous;
        return;
    }
    fightInfo->type = AUTO;
    // dice raises the round before it looks up the report, so starting from 0 makes the first
    // throw show round 1.
    fightInfo->round = 0;
    announce(FIGHT_START, true);
}

// The set keeps each missing id once, however many roles share the skill. Table id 0 is passed
// over.
void FightData::collectUnknownSkills(const FightInfo& info) {
    for (const FightInfo::Team* team : {&info.teamA, &info.teamB}) {
        for (const auto& role : *team) {
            if (!role) continue;
            for (const auto& skill : role->skillList) {
                if (skill && skill->tableId != 0 && !SkillTable::data.contains(skill->tableId)) {
                    needLoadSkillTableIdList.insert(skill->tableId);
                }
            }
        }
    }
}

void FightData::setAllAutoFight(const rt::Value& arr,
                                std::function<void(std::shared_ptr<FightInfo>)> callBack) {
    auto previous = fightInfo;
    const bool pushed = previous != nullptr;
    suspendCurrent();
    // Undoes suspendCurrent. The flag is taken before the push because afterwards fightInfo no
    // longer tells whether there was a fight to return to.
    auto restore = [pushed] {
        if (pushed) {
            fightInfo = fightInfoList.front();
            fightInfoList.erase(fightInfoList.begin());
        } else {
            fightInfo = nullptr;
        }
    };
    if (!arr.isArray() || arr.size() == 0 || !recvFightstart(arr[0], true) || !readReports(arr, *fightInfo)) {
        rt::log("data", "scripted replay dropped: malformed");
        // The stack is as it was before; so is the current fight.
        restore();
        if (callBack) callBack(nullptr);
        return;
    }
    fightInfo->type = ALL_AUTO;
    auto built = fightInfo;
    needLoadSkillTableIdList.clear();
    collectUnknownSkills(*built);
    // With a callback, the built fight is still current while the callback runs, and the earlier
    // one returns afterwards. Without one, the replay stays current and the earlier fight waits on
    // the stack for loadFight.
    auto complete = [built, callBack = std::move(callBack), restore](const rt::Value&) {
        if (!callBack) {
            announce(FIGHT_START, true);
            return;
        }
        callBack(built);
        restore();
    };
    // With no skill rows missing, the replay completes at once, within this call; otherwise it
    // completes when the skill table reply arrives.
    if (needLoadSkillTableIdList.empty()) {
        complete(rt::Value());
        return;
    }
    ReplyWait::once(SkillPack::eventOf(SkillPack::GET_SKILL_TABLE), complete);
    SkillPack::getSkillTable({needLoadSkillTableIdList.begin(), needLoadSkillTableIdList.end()});
}

// Plays a fight built earlier, such as one handed to a setAllAutoFight callback. A null fight
// changes nothing.
void FightData::startAllAutoFight(std::shared_ptr<FightInfo> info) {
    if (!info) return;
    suspendCurrent();
    fightInfo = std::move(info);
    announce(FIGHT_START, true);
}

// The fight current until now is dropped, not pushed back, and no event is sent.
void FightData::loadFight() {
    if (fightInfoList.empty()) return;
    fightInfo = fightInfoList.front();
    fightInfoList.erase(fightInfoList.begin());
}
