/*
 * Keeps the player's guild, its members, its applicants and its logs in step with message 1090,
 * and sends the guild requests. Pushed messages reach the handlers registered by init, which check
 * the form, change the shared lists and then dispatch an event for the screens. Requests go
 * through request(), which sets up a one-time wait before the matching LeaguePack call sends.
 * Start-up is complete once two accepted messages have been counted. Losing the guild by any route
 * runs changeInorganization before the events go out, so listeners already see the empty state.
 */
#include "game/data/player/LeagueData.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/event/EventManager.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/league/WorkshopData.h"
#include "game/data/login/LoginData.h"
#include "game/data/player/ChatData.h"
#include "game/manager/store/DataManager.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/AttrPack.h"
#include "game/server/pack/LeaguePack.h"
#include "runtime/io/Log.h"

namespace {

constexpr int MSG_DISBANDED = 178;
constexpr int MSG_LEFT = 179;
constexpr int MSG_KICKED = 180;
constexpr int MSG_REFUSED = 181;
constexpr int MSG_WELCOME = 182;
constexpr int MSG_LEAGUE = 183;
constexpr int MSG_SELF_EXIT = 184;
constexpr int INIT_MESSAGES = 2;

std::string msg(int id) {
    return LanguageConfig::getMsg(id);
}

std::string nameOf(const LeagueMemberVO& vo) {
    return vo.baseRoleVO ? vo.baseRoleVO->name : std::string();
}

// A reply without a numeric first element gives -9999, so that it cannot pass for code 0, which
// exit and kickOut take as success.
int codeOf(const rt::Value& reply) {
    return reply.isArray() && reply.size() > 0 && reply[0].isNumber() ? reply[0].toInt() : -9999;
}

std::shared_ptr<LeagueMemberVO> findByUid(const LeagueData::Members& list, int uid) {
    for (const auto& vo : list) {
        if (vo->uid() == uid) return vo;
    }
    return nullptr;
}

// Takes out the first match and tells whether there was one, which lets callers dispatch an update
// only after a real change.
bool removeByUid(LeagueData::Members& list, int uid) {
    auto it = std::find_if(list.begin(), list.end(), [uid](const auto& vo) { return vo->uid() == uid; });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

void listen(int type, void (*handler)(const rt::Value&)) {
    EventManager::addEventListener(LeaguePack::eventOf(type), rt::listener(handler));
}

// A strict ordering by key, then by the tie-break, both in one direction.
template <typename List, typename Key, typename Tie>
void sortBy(List& list, bool isUp, Key key, Tie tie) {
    // Both directions use a strict comparison; merely negating the ascending result would call
    // equal elements less than each other and break the sort's contract. Descending turns the
    // tie-break too: levels 5, 5 with ids 7, 9 come out as 9, 7.
    std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) {
        if (key(*a) != key(*b)) return isUp ? key(*a) < key(*b) : key(*a) > key(*b);
        return isUp ? tie(*a) < tie(*b) : tie(*a) > tie(*b);
    });
}

// The constant tie-break makes equal keys compare as equal, so the stable sort keeps their present
// order. Sorting by one column and then another leaves the first order within equal values.
template <typename List, typename Key>
void sortBy(List& list, bool isUp, Key key) {
    sortBy(list, isUp, key, [](const auto&) { return 0; });
}

int selfUid() {
    return static_cast<int>(LoginData::uid);
}

// A member without a base role counts as level 0 and so comes after the others in a descending
// list.
int roleLv(const LeagueMemberVO& m) {
    return m.baseRoleVO ? m.baseRoleVO->lv : 0;
}

}  // namespace

void LeagueData::init() {
    leagueListData.clear();
    memberList.clear();
    applyMemberList.clear();
    leagueLogListData.clear();
    leagueFightLogList.clear();
    dataKeyObj.clear();
    leagueLogData.clear();
    leagueLogUidObj.clear();
    initNum = 0;
    isInit = false;
    changeInorganization();
    // Joins the barrier once; countInit gives the one matching report.
    DataManager::addReceiveInitData();
    listen(LeaguePack::GET_LEAGUE, &LeagueData::updateSelfLeague);
    listen(LeaguePack::GET_MEMBER_LIST, &LeagueData::recvMemList);
    listen(LeaguePack::GET_MEMBER, &LeagueData::memUpdate);
    listen(LeaguePack::OTHER_EXIT, &LeagueData::byExit);
    listen(LeaguePack::DEL_APPLY, &LeagueData::recvDelApply);
    listen(LeaguePack::RECV_EDIT, &LeagueData::recvLeagueUpdate);
    listen(LeaguePack::DISBAND_LEAGUE, &LeagueData::recvDisband);
}

// Dispatches nothing itself, so callers announce the change. The objects in dataKeyObj, the guild
// list and the logs are left as they are.
void LeagueData::changeInorganization() {
    selfLeagueVO.reset();
    selfMemberVO.reset();
    memberList.clear();
    applyMemberList.clear();
    memberState = 0;
    leagueId = 0;
}

// Called by updateSelfLeague and recvMemList only after a message has passed its list check, so a
// dropped one does not count. The second count sets isInit and reports; after that the method does
// nothing.
void LeagueData::countInit() {
    if (isInit) return;
    if (++initNum >= INIT_MESSAGES) {
        isInit = true;
        DataManager::receiveInitData("LeagueData");
    }
}

void LeagueData::updateSelfLeague(const rt::Value& state) {
    if (!state.isArray()) {
        rt::log("data", "LeagueData dropped message 1090 type 7: not a list");
        return;
    }
    // An empty list means the player has no guild. Otherwise the first element is [guild id,
    // member state], and the second, if filled, is the guild record.
    if (state.size() == 0) {
        changeInorganization();
    } else {
        const rt::Value& head = state[0];
        // The conditional yields a temporary, and binding it to a const reference keeps it alive
        // to the end of the block.
        const rt::Value& league = state.size() > 1 ? state[1] : rt::Value();
        const bool hasLeague = league.isArray() && league.size() > 0;
        // Everything is checked before the first assignment, so a malformed message leaves the
        // earlier state whole.
        if (!head.isArray() || head.size() < 2 || !head[0].isNumber() || !head[1].isNumber() ||
            (hasLeague && !LeagueVO::isServerForm(league))) {
            rt::log("data", "LeagueData dropped message 1090 type 7: not the guild state");
            return;
        }
        // Needs the old memberState and so must stay above the assignments: going from 2, an open
        // application, to 0 shows the refusal text.
        if (memberState == 2 && head[1].toInt() == 0) ChatData::showSystemInfo(msg(MSG_REFUSED));
        leagueId = head[0].toInt();
        memberState = head[1].toInt();
        if (hasLeague) {
            // Read before selfLeagueVO is replaced, since afterwards a first guild could not be
            // told from an update of the present one.
            const bool wasNone = !selfLeagueVO;
            selfLeagueVO = LeagueVO::serverDataToVO(league, selfLeagueVO);
            const auto& founder = selfLeagueVO->createBaseRole;
            // Greets only a guild gained after start-up, and not its founder. countInit runs
            // further down, so even the message that completes start-up shows no welcome.
            if (isInit && wasNone && (!founder || founder->uid != selfUid())) {
                ChatData::showSystemInfo(StringUtil::compose(LanguageConfig::markup(MSG_WELCOME),
                                                             selfLeagueVO->leagueName,
                                                             LanguageConfig::markup(MSG_LEAGUE)));
            }
        } else {
            // An applicant can have an id and a state without a guild record: [[12, 2]] sets
            // leagueId to 12 and memberState to 2 while selfLeagueVO is empty, and sendGetMember
            // then sends nothing.
            selfLeagueVO.reset();
        }
    }
    countInit();
    EventManager::dispatchEvent(LEAGUE_UPDATE, true);
}

void LeagueData::recvMemList(const rt::Value& list) {
    if (!list.isArray()) {
        rt::log("data", "LeagueData dropped message 1090 type 20: not a list");
        return;
    }
    memberList.clear();
    applyMemberList.clear();
    for (size_t i = 0; i < list.size(); ++i) {
        auto vo = LeagueMemberVO::serverDataToVO(list[i]);
        if (!vo) {
            rt::log("data", "LeagueData left out a member record not of the member form");
            continue;
        }
        // Stored for every valid record whatever its state, so memUpdate can find the object by
        // uid later. A record whose state is neither 1 nor 2 is kept only here.
        dataKeyObj[vo->uid()] = vo;
        if (vo->memberState == 2) {
            applyMemberList.push_back(vo);
        } else if (vo->memberState == 1) {
            memberList.push_back(vo);
            if (vo->uid() == selfUid()) selfMemberVO = vo;
        }
    }
    // Tested once, before countInit may set isInit, so applicants in the list that completes
    // start-up are still announced. Full lists received later raise no RECV_APPLY.
    if (!isInit) {
        countInit();
        if (!applyMemberList.empty()) {
            isRecvApply = true;
            EventManager::dispatchEvent(RECV_APPLY, true);
        }
    }
    EventManager::dispatchEvent(LEAGUE_MEMBER_UPDATE, true);
}

void LeagueData::memUpdate(const rt::Value& arr) {
    if (!LeagueMemberVO::isServerForm(arr)) {
        rt::log("data", "LeagueData dropped message 1090 type 26: not a member record");
        return;
    }
    // Element 8 starts with the uid; isServerForm has to accept the record before it is read.
    const int uid = arr[8][0].toInt();
    auto found = dataKeyObj.find(uid);
    auto vo = LeagueMemberVO::serverDataToVO(arr, found == dataKeyObj.end() ? nullptr : found->second);
    dataKeyObj[uid] = vo;
    if (vo->memberState == 2) {
        // Only an applicant not yet listed raises RECV_APPLY; a repeated record for the same uid
        // refreshes without a second notice.
        if (!findByUid(applyMemberList, uid)) {
            applyMemberList.push_back(vo);
            isRecvApply = true;
            EventManager::dispatchEvent(RECV_APPLY, true);
        }
    } else if (vo->memberState == 1) {
        if (!findByUid(memberList, uid)) memberList.push_back(vo);
        if (uid == selfUid()) selfMemberVO = vo;
    }
    EventManager::dispatchEvent(LEAGUE_MEMBER_UPDATE, true);
}

void LeagueData::recvDelApply(const rt::Value& arr) {
    delApplyList(arr);
}

void LeagueData::delApplyList(const rt::Value& arr) {
    if (arr.isArray() && arr.size() > 0 && arr[0].isNumber() &&
        removeByUid(applyMemberList, arr[0].toInt())) {
        EventManager::dispatchEvent(LEAGUE_MEMBER_UPDATE, true);
    }
    // Checked even when nothing was removed, so the mark is taken back whenever no applicant is
    // left. RECV_APPLY carries false here and true for a new applicant.
    if (applyMemberList.empty()) {
        isRecvApply = false;
        EventManager::dispatchEvent(RECV_APPLY, false);
    }
}

void LeagueData::recvLeagueUpdate(const rt::Value& arr) {
    auto vo = LeagueVO::serverDataToVO(arr, selfLeagueVO);
    // The result is held in a local first, so a bad record does not replace the present guild with
    // null.
    if (!vo) {
        rt::log("data", "LeagueData dropped message 1090 type 30: not a guild record");
        return;
    }
    selfLeagueVO = vo;
    EventManager::dispatchEvent(LEAGUE_UPDATE, true);
}

void LeagueData::recvDisband(const rt::Value&) {
    changeInorganization();
    // BE_KICKED carries true for a disbanded guild and false when byExit finds the player's own
    // uid, which is how a listener can tell them apart.
    EventManager::dispatchEvent(BE_KICKED, true);
    ChatData::showSystemInfo(msg(MSG_DISBANDED));
    EventManager::dispatchEvent(LEAGUE_DISAPPEAR, true);
    WorkshopData::delData();
}

void LeagueData::byExit(const rt::Value& arr) {
    if (!arr.isArray() || arr.size() < 1 || !arr[0].isNumber()) {
        rt::log("data", "LeagueData dropped message 1090 type 27: no uid");
        return;
    }
    const int uid = arr[0].toInt();
    // Goes out before the removal, while listeners can still find the leaving member in
    // memberList.
    EventManager::dispatchEvent(PRAY_EXIT_UPDATE_LOG, uid);
    if (auto vo = findByUid(memberList, uid)) {
        ChatData::showSystemInfo(StringUtil::compose(nameOf(*vo), LanguageConfig::markup(MSG_LEFT)));
        removeByUid(memberList, uid);
        EventManager::dispatchEvent(LEAGUE_MEMBER_UPDATE, true);
    }
    // Not an else: when the uid is the player's own and still listed, the member is announced and
    // removed first, and then the whole guild state is cleared.
    if (uid == selfUid()) {
        changeInorganization();
        ChatData::showSystemInfo(msg(MSG_KICKED));
        EventManager::dispatchEvent(BE_KICKED, false);
        EventManager::dispatchEvent(LEAGUE_DISAPPEAR, true);
        WorkshopData::delData();
    }
}

// Only sets up the wait, so the caller must send right after it. The wrapper lets callBack be
// empty, and the wait is keyed by message type alone, not by uid or guild.
void LeagueData::request(int type, Reply callBack) {
    ReplyWait::once(LeaguePack::eventOf(type), [callBack = std::move(callBack)](const rt::Value& reply) {
        if (callBack) callBack(reply);
    });
}

void LeagueData::fillLeagueList(const rt::Value& list, bool isExcludeSelf, bool isExcludeFight) {
    // Cleared before the check, so a reply that is no list leaves an empty result rather than the
    // previous one. Both guild list requests fill this same list, and the later reply replaces the
    // earlier.
    leagueListData.clear();
    if (!list.isArray()) {
        rt::log("data", "LeagueData took a guild list that is not a list");
        return;
    }
    const int selfId = selfLeagueVO ? selfLeagueVO->leagueId : 0;
    for (size_t i = 0; i < list.size(); ++i) {
        const rt::Value& arr = list[i];
        // Has to come first, because the filters below read elements 20 and 0 directly.
        if (!LeagueVO::isServerForm(arr)) {
            rt::log("data", "LeagueData left out a guild not of the guild form");
            continue;
        }
        if (isExcludeFight && arr[20].toInt() != 0) continue;
        // Tests selfLeagueVO as well, since without a guild selfId is only a placeholder 0 and
        // must not filter anything.
        if (isExcludeSelf && selfLeagueVO && arr[0].toInt() == selfId) continue;
        leagueListData.push_back(LeagueVO::serverDataToVO(arr));
    }
}

void LeagueData::sendGetLeague(Done callBack, bool isExcludeSelf, bool isExcludeFight) {
    request(LeaguePack::GET_LEAGUE_LIST,
            [callBack = std::move(callBack), isExcludeSelf, isExcludeFight](const rt::Value& reply) {
                // Fills before calling back, so callBack finds the result in leagueListData.
                fillLeagueList(reply, isExcludeSelf, isExcludeFight);
                if (callBack) callBack();
            });
    LeaguePack::sendGetLeague();
}

void LeagueData::sendGetMyCampLeague(Done callBack) {
    request(LeaguePack::MY_CAMP_LEAGUE, [callBack = std::move(callBack)](const rt::Value& reply) {
        fillLeagueList(reply, false, false);
        if (callBack) callBack();
    });
    LeaguePack::sendGetMyCampLeague();
}

void LeagueData::sendGetMember(Done callBack) {
    // Without a guild nothing is sent and callBack is not run.
    if (!selfLeagueVO) return;
    if (callBack) {
        // Waits for the model's own event instead of the reply, so the lists are already rebuilt
        // when callBack runs. Any member update that comes first also satisfies it.
        ReplyWait::once(std::string(LEAGUE_MEMBER_UPDATE),
                        [callBack = std::move(callBack)](const rt::Value&) { callBack(); });
    }
    LeaguePack::sendGetMember();
}

void LeagueData::applyAddLeague(int id, Reply callBack) {
    request(LeaguePack::APP_ADD_LEAGUE, std::move(callBack));
    LeaguePack::applyAddLeague(id);
}

void LeagueData::createLeague(std::string_view leagueName, Reply callBack) {
    request(LeaguePack::CREATE_LEAGUE, std::move(callBack));
    LeaguePack::createLeague(leagueName);
}

void LeagueData::exit(Reply callBack) {
    request(LeaguePack::EXIT_LEAGUE, [callBack = std::move(callBack)](const rt::Value& reply) {
        // Only code 0 clears the guild, and it does so before callBack, which therefore sees the
        // new state. On any other code callBack alone runs.
        if (codeOf(reply) == 0) {
            changeInorganization();
            ChatData::showSystemInfo(msg(MSG_SELF_EXIT));
            EventManager::dispatchEvent(LEAGUE_DISAPPEAR, true);
        }
        if (callBack) callBack(reply);
    });
    LeaguePack::exit();
}

void LeagueData::disband(Reply callBack) {
    // The reply arrives on the same event recvDisband listens to, so the clearing is done there
    // and this method just passes the reply on, unlike exit.
    request(LeaguePack::DISBAND_LEAGUE, std::move(callBack));
    LeaguePack::disband();
}

void LeagueData::agreeApply(int uid, Reply callBack) {
    request(LeaguePack::AGREE_APPLY, std::move(callBack));
    LeaguePack::agreeApply(uid);
}

void LeagueData::ignoreApply(int uid, Reply callBack) {
    request(LeaguePack::IGNORE_APPLY, std::move(callBack));
    LeaguePack::ignoreApply(uid);
}

void LeagueData::kickOut(int uid, Reply callBack) {
    request(LeaguePack::KICK_OUT, [uid, callBack = std::move(callBack)](const rt::Value& reply) {
        // On success this announces the uid but leaves memberList alone; byExit and delMembemList
        // are what remove a member.
        if (codeOf(reply) == 0) {
            EventManager::dispatchEvent(PRAY_EXIT_UPDATE_LOG, uid);
            if (uid == selfUid()) WorkshopData::delData();
        }
        if (callBack) callBack(reply);
    });
    LeaguePack::kickOut(uid);
}

void LeagueData::appoint(int uid, int type, Reply callBack) {
    request(LeaguePack::APPOINT, std::move(callBack));
    LeaguePack::appoint(uid, type);
}

void LeagueData::getPay(Reply callBack) {
    request(LeaguePack::GET_PAY, std::move(callBack));
    LeaguePack::getPay(selfUid());
}

void LeagueData::edit(std::string_view str, Reply callBack) {
    request(LeaguePack::EDIT, std::move(callBack));
    LeaguePack::edit(str);
}

void LeagueData::getLeagueLog(Done callBack) {
    request(LeaguePack::LEAGUE_LOG, [callBack = std::move(callBack)](const rt::Value& reply) {
        leagueLogListData.clear();
        for (size_t i = 0; reply.isArray() && i < reply.size(); ++i) {
            if (auto vo = LeagueLogVO::serverDataToVO(reply[i])) leagueLogListData.push_back(std::move(vo));
        }
        std::stable_sort(leagueLogListData.begin(), leagueLogListData.end(),
                         [](const auto& a, const auto& b) { return a->time < b->time; });
        std::vector<int> wanted;
        for (const auto& vo : leagueLogListData) {
            for (int uid : {vo->uid1, vo->uid2, vo->uid3}) {
                // insert reports true only for a uid not seen since init, so each person is asked
                // for once. Entries naming 7, 0, 9 and then 7, 9, 0 give a wanted list of 7 and 9,
                // and 0 stands for an unused place.
                if (uid != 0 && leagueLogUidObj.insert(uid).second) wanted.push_back(uid);
            }
        }
        // With nobody new to ask for there is no summary reply to wait on, so callBack runs at
        // once.
        if (wanted.empty()) {
            if (callBack) callBack();
            return;
        }
        // Shared by all the waits below, since each has its own copy of the lambda. With two uids
        // it goes 2, 1, 0, and the reply that reaches 0 runs callBack.
        auto left = std::make_shared<size_t>(wanted.size());
        for (int uid : wanted) {
            ReplyWait::once(AttrPack::roleFromUidEvent(uid), [uid, left, callBack](const rt::Value& summary) {
                // An unreadable summary is not stored but still counts down, otherwise callBack
                // would not run.
                if (auto role = BaseRoleVO::serverDataToVO(summary)) leagueLogData[uid] = role;
                if (--*left == 0 && callBack) callBack();
            });
            AttrPack::selectBaseRoleFromUid(uid);
        }
    });
    LeaguePack::getLeagueLog();
}

void LeagueData::getLeaueFightLog(Done callBack) {
    request(LeaguePack::LEAGUE_FIGHT_LOG, [callBack = std::move(callBack)](const rt::Value& reply) {
        leagueFightLogList.clear();
        for (size_t i = 0; reply.isArray() && i < reply.size(); ++i) {
            if (auto vo = LeagueFightLogVO::serverDataToVO(reply[i]))
                leagueFightLogList.push_back(std::move(vo));
        }
        // Oldest first, as in getLeagueLog, but no role summaries are fetched, so callBack runs
        // straight from this reply.
        std::stable_sort(leagueFightLogList.begin(), leagueFightLogList.end(),
                         [](const auto& a, const auto& b) { return a->time < b->time; });
        if (callBack) callBack();
    });
    LeaguePack::sendLeagueFightLog();
}

void LeagueData::softLeagueLv(bool isUp) {
    sortBy(
        leagueListData, isUp, [](const LeagueVO& v) { return v.leagueLv; },
        [](const LeagueVO& v) { return v.leagueId; });
}

void LeagueData::softLeagueStrength(bool isUp) {
    sortBy(
        leagueListData, isUp, [](const LeagueVO& v) { return v.leagueStrength; },
        [](const LeagueVO& v) { return v.leagueId; });
}

void LeagueData::softNum(bool isUp) {
    sortBy(
        leagueListData, isUp, [](const LeagueVO& v) { return v.leagueNum; },
        [](const LeagueVO& v) { return v.leagueId; });
}

void LeagueData::softLeagueFight() {
    // Runs in one fixed direction, highest first: strength decides, then level, then leagueNum.
    // Guilds equal in all three keep their order.
    std::stable_sort(leagueListData.begin(), leagueListData.end(), [](const auto& a, const auto& b) {
        if (a->leagueStrength != b->leagueStrength) return a->leagueStrength > b->leagueStrength;
        if (a->leagueLv != b->leagueLv) return a->leagueLv > b->leagueLv;
        return a->leagueNum > b->leagueNum;
    });
}

void LeagueData::softLv(bool isUp) {
    sortBy(memberList, isUp, roleLv);
}

void LeagueData::softMemLv(bool isUp) {
    sortBy(memberList, isUp, [](const LeagueMemberVO& m) { return m.memberLv; });
}

void LeagueData::softMemTime(bool isUp) {
    sortBy(memberList, isUp,
           [](const LeagueMemberVO& m) { return m.baseRoleVO ? m.baseRoleVO->lastLeaveTime : 0; });
}

void LeagueData::softContribution(bool isUp) {
    sortBy(memberList, isUp, [](const LeagueMemberVO& m) { return m.memberContribute; });
}

// Takes the list as a parameter, so it can order applicants as well as members; it sorts the
// caller's list in place.
void LeagueData::softMemStren(Members& list, bool isUp) {
    sortBy(list, isUp, [](const LeagueMemberVO& m) { return m.baseRoleVO ? m.baseRoleVO->strength : 0; });
}

void LeagueData::softPos() {
    // Highest position first, and within one position the highest memberLv first.
    sortBy(
        memberList, false, [](const LeagueMemberVO& m) { return m.positionLv; },
        [](const LeagueMemberVO& m) { return m.memberLv; });
}

void LeagueData::delMembemList(const LeagueMemberVO& vo) {
    if (removeByUid(memberList, vo.uid())) EventManager::dispatchEvent(LEAGUE_MEMBER_UPDATE, true);
}

void LeagueData::addMembemList(const std::shared_ptr<LeagueMemberVO>& vo) {
    // Changes the caller's object itself, so other holders of the same pointer see the new state.
    // vo must not be null. If the server's record for this uid follows, memUpdate finds it listed
    // and adds no second entry.
    vo->memberState = 1;
    vo->positionLv = 1;
    vo->memberContribute = 0;
    vo->currentContribute = 0;
    vo->memberLv = 1;
    memberList.push_back(vo);
    EventManager::dispatchEvent(LEAGUE_MEMBER_UPDATE, true);
}

bool LeagueData::isApplyMem(const LeagueMemberVO& vo) {
    return findByUid(applyMemberList, vo.uid()) != nullptr;
}

bool LeagueData::posVacancy(int pos) {
    // An empty member list counts as vacant for every position.
    return std::none_of(memberList.begin(), memberList.end(),
                        [pos](const auto& vo) { return vo->positionLv == pos; });
}
