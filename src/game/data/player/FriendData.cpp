/*
 * Keeps the client's lists of friends, team members, applicants and team shares as the server
 * reports them. A full list rebuilds everything, while a single record refills the known entry and
 * moves it between lists; both go through fileRelation and sortAll before the events go out.
 * Entries are shared objects found by uid in dataUidKey, and flags on each entry record which
 * lists hold it, so the flags and lists must change together. The request methods mostly just
 * send, and the lists change only when the server pushes the outcome.
 */
#include "game/data/player/FriendData.h"

#include <algorithm>
#include <utility>

#include "engine/event/EventManager.h"
#include "engine/ui/message/Message.h"
#include "engine/util/StringUtil.h"
#include "game/LanguageConfig.h"
#include "game/data/map/MapData.h"
#include "game/manager/store/DataManager.h"
#include "game/server/ReplyWait.h"
#include "game/server/pack/AttrPack.h"
#include "game/server/pack/FriendPack.h"
#include "runtime/io/Log.h"

namespace {

void dropped(int type, std::string_view why) {
    rt::log("data", "FriendData dropped message 1015 type " + std::to_string(type) + ": " + std::string(why));
}

void listen(int type, void (*handler)(const rt::Value&)) {
    EventManager::addEventListener(FriendPack::eventOf(type), rt::listener(handler));
}

// Compares pointers, not uids, so it finds an entry only if the list holds the very same object.
// The order of the others is kept.
void erase(FriendData::Entries& list, const std::shared_ptr<FriendRoleVO>& vo) {
    list.erase(std::remove(list.begin(), list.end(), vo), list.end());
}

// The role's name as it goes into a toast, which is markup.
std::string nameOf(const FriendRoleVO& vo) {
    // An entry without a role gives an empty name, and lvOf gives level 0, so toasts and sorting
    // need no check of their own.
    return vo.baseRole ? vo.baseRole->name : std::string();
}

void toast(const FriendRoleVO& vo, std::string_view between, int msg) {
    Message::show(StringUtil::compose(nameOf(vo), between, LanguageConfig::markup(msg)));
}

int lvOf(const FriendRoleVO& vo) {
    return vo.baseRole ? vo.baseRole->lv : 0;
}

}  // namespace

// Each login starts with no lists and no shares: the server sends them again,
// and the last login's shares would stay on the share notice and its popup
// until it does.
void FriendData::init() {
    dataUidKey.clear();
    for (Entries* list : {&teamData, &friendData, &teamAndFriendData, &friendApplyData, &teamApplyData})
        list->clear();
    shareData.clear();
    // Joins the start-up barrier; onUpdateAll is what reports back to it.
    DataManager::addReceiveInitData();
    listen(FriendPack::UPDATE_ALL, &FriendData::onUpdateAll);
    listen(FriendPack::UPDATE_ONE, &FriendData::onUpdateOne);
    listen(FriendPack::UPDATE_ONLINE, &FriendData::onOnline);
    listen(FriendPack::ADD_FRIEND, &FriendData::onAddResult);
    listen(FriendPack::ADD_TEAM, &FriendData::onAddResult);
    listen(FriendPack::UPDATE_SHARE, &FriendData::onShare);
}

// Orders team members first, then those online, then the higher level. An offline team member of
// level 10 therefore stands before an online friend of level 50. Full ties answer false both ways,
// as the standard sort requires.
bool FriendData::sortOnline(const std::shared_ptr<FriendRoleVO>& a, const std::shared_ptr<FriendRoleVO>& b) {
    const bool teamA = a->teamState >= 2;
    const bool teamB = b->teamState >= 2;
    if (teamA != teamB) return teamA;
    if (a->isOnline != b->isOnline) return a->isOnline;
    return lvOf(*a) > lvOf(*b);
}

void FriendData::sortAll() {
    // A stable sort keeps entries that tie in their previous order, so a push that changes nothing
    // relevant does not shuffle the screen. The application lists are left in arrival order.
    for (Entries* list : {&teamData, &friendData, &teamAndFriendData})
        std::stable_sort(list->begin(), list->end(), &FriendData::sortOnline);
}

void FriendData::onUpdateAll(const rt::Value& records) {
    // Checked before the clearing, so a payload that is not a list leaves the present entries
    // standing.
    if (!records.isArray()) return dropped(FriendPack::UPDATE_ALL, "not a list of records");
    dataUidKey.clear();
    for (Entries* list : {&teamData, &friendData, &teamAndFriendData, &friendApplyData, &teamApplyData})
        list->clear();
    for (size_t i = 0; i < records.size(); ++i) {
        auto vo = FriendRoleVO::serverDataToVO(records[i]);
        if (!vo) {
            dropped(FriendPack::UPDATE_ALL, "record " + std::to_string(i) + " is not a friend record");
            continue;
        }
        dataUidKey[vo->baseRole->uid] = vo;
        // No toasts here: these are relations the player already had, not changes.
        fileRelation(vo, false);
        // An entry applying for both team and friendship is listed as a team application only.
        // fileApplications keeps the same precedence, and agreeApply and refuseApply test in that
        // order too.
        if (vo->teamState == -1) {
            vo->isInTeamApplyData = true;
            teamApplyData.push_back(vo);
        } else if (vo->friendState == -1) {
            vo->isInFriendApplyData = true;
            friendApplyData.push_back(vo);
        }
    }
    // Sorting comes before the barrier report and the events, so listeners read finished lists.
    sortAll();
    DataManager::receiveInitData("FriendData");
    // Application events are sent only when there is something to show, while UPDATE is sent even
    // for an empty list.
    if (!friendApplyData.empty()) EventManager::dispatchEvent(FRIEND_APPLY_UPDATE, true);
    if (!teamApplyData.empty()) EventManager::dispatchEvent(TEAM_APPLY_UPDATE, true);
    EventManager::dispatchEvent(UPDATE, true);
}

// Moves the entry to the relation list its states name, leaving the one it
// was in, with the toast of the change when asked.
void FriendData::fileRelation(const std::shared_ptr<FriendRoleVO>& vo, bool withToast) {
    const bool team = vo->teamState == 2;
    // Team membership takes precedence: someone who is both goes into teamData only, which keeps
    // an entry from appearing twice in teamAndFriendData.
    const bool isFriend = !team && vo->isFriend();
    // Both leaving steps run before the joining step. An entry that moves from team to friends is
    // thus taken out of teamAndFriendData here and put back once below, instead of being listed
    // twice.
    if (vo->isInTeamData && !team) {
        vo->isInTeamData = false;
        erase(teamData, vo);
        erase(teamAndFriendData, vo);
        // The leaving toast is held back when the entry only changes lists. Going from team to
        // friend shows message 81 alone; going from team to nothing shows 83.
        if (withToast && !isFriend) toast(*vo, "", 83);
    }
    if (vo->isInFriendData && !isFriend) {
        vo->isInFriendData = false;
        erase(friendData, vo);
        erase(teamAndFriendData, vo);
        if (withToast && !team) toast(*vo, "", 82);
    }
    // The flag test makes repeated filing harmless: an entry already in its right list is neither
    // added again nor announced.
    if (team && !vo->isInTeamData) {
        vo->isInTeamData = true;
        teamData.push_back(vo);
        teamAndFriendData.push_back(vo);
        if (withToast) toast(*vo, " ", 80);
    } else if (isFriend && !vo->isInFriendData) {
        vo->isInFriendData = true;
        friendData.push_back(vo);
        teamAndFriendData.push_back(vo);
        if (withToast) toast(*vo, " ", 81);
    }
}

void FriendData::fileApplications(const std::shared_ptr<FriendRoleVO>& vo) {
    // Brings one application list into line with the wanted state. mark is a reference to the
    // entry's own flag, so an unchanged state returns early without an event, and a changed one
    // updates flag and list together.
    auto set = [&vo](bool in, bool& mark, Entries& list, std::string_view event) {
        if (in == mark) return;
        mark = in;
        if (in) {
            list.push_back(vo);
        } else {
            erase(list, vo);
        }
        EventManager::dispatchEvent(event, true);
    };
    // Both lists are set on each call, so one that turns from a friend application into a team
    // application joins the second list and leaves the first, with an event for each.
    const bool teamApply = vo->teamState == -1;
    set(teamApply, vo->isInTeamApplyData, teamApplyData, TEAM_APPLY_UPDATE);
    set(!teamApply && vo->friendState == -1, vo->isInFriendApplyData, friendApplyData, FRIEND_APPLY_UPDATE);
}

void FriendData::onUpdateOne(const rt::Value& record) {
    // The form is checked first because the uid is read straight out of the nested role on the
    // next line.
    if (!FriendRoleVO::isServerForm(record)) return dropped(FriendPack::UPDATE_ONE, "not a friend record");
    const int uid = record[1][0].toInt();
    auto known = dataUidKey.find(uid);
    std::shared_ptr<FriendRoleVO> vo = known == dataUidKey.end() ? nullptr : known->second;
    // A known entry is handed in to be refilled, so the lists keep pointing at the same object and
    // its list flags tell fileRelation where it was.
    vo = FriendRoleVO::serverDataToVO(record, vo);
    if (!vo) return dropped(FriendPack::UPDATE_ONE, "the fight role is not of its form");
    dataUidKey[uid] = vo;
    fileRelation(vo, true);
    fileApplications(vo);
    // Needed even when the entry changed no list, since its level or online state may have changed
    // and both are sort keys.
    sortAll();
    EventManager::dispatchEvent(UPDATE, true);
}

void FriendData::onOnline(const rt::Value& online) {
    if (!online.isArray() || !online[0].isInt() || !online[1].isNumber()) {
        return dropped(FriendPack::UPDATE_ONLINE, "not [uid, online, last leave]");
    }
    auto known = dataUidKey.find(online[0].toInt());
    // Notices about someone not in the mirror are ignored without a log line, as no entry could
    // carry them.
    if (known == dataUidKey.end()) return;
    // Any number other than 0 counts as online.
    known->second->isOnline = online[1].toNumber() != 0;
    known->second->lastLeaveTime = online[2].toUint();
    // The online state is a sort key, so the lists are ordered again before the screens redraw.
    sortAll();
    EventManager::dispatchEvent(UPDATE, true);
}

// Serves friend and team requests alike: the code alone is passed on, and getAddFriendOrTeamInfo
// has separate cases for the two kinds.
void FriendData::onAddResult(const rt::Value& reply) {
    EventManager::dispatchEvent(ADD_EVENT, reply[0].toInt());
}

void FriendData::onShare(const rt::Value& shares) {
    // Each push replaces the whole set, so a share absent from it disappears.
    shareData.clear();
    for (size_t i = 0; i < shares.size(); ++i) {
        if (auto vo = TeamShareVO::serverDataToVO(shares[i])) {
            // The uid is read out before vo is moved from, so the key cannot depend on the order
            // of evaluation.
            const int uid = vo->uid;
            shareData[uid] = std::move(vo);
        } else {
            dropped(FriendPack::UPDATE_SHARE,
                    "share " + std::to_string(i) + " is not [uid, exp, gold, learn]");
        }
    }
    EventManager::dispatchEvent(UPDATE_SHARE_EVENT, true);
}

void FriendData::onSuggestions(const rt::Value& records) {
    // Removes itself first, so each request for suggestions is answered once. The listener was
    // added by toRandomFriend or findFriend.
    EventManager::removeEventListener(FriendPack::eventOf(FriendPack::RANDOM_FRIEND),
                                      rt::listener(&FriendData::onSuggestions));
    // Suggestions are strangers for display only: they go out in the event and are not entered in
    // dataUidKey or any list.
    Entries entries;
    for (size_t i = 0; i < records.size(); ++i) {
        if (auto vo = FriendRoleVO::serverDataToVO(records[i])) entries.push_back(std::move(vo));
    }
    std::stable_sort(entries.begin(), entries.end(), &FriendData::sortOnline);
    rt::Value payload = rt::Value::array();
    // The event carries an rt::Value, so each entry is passed as a pointer to its rt::Object base
    // and a listener has to cast it back.
    for (auto& vo : entries) payload.push(rt::Value(std::static_pointer_cast<rt::Object>(vo)));
    EventManager::dispatchEvent(RANDOM_FRIEND, payload);
}

void FriendData::addFriend(int uid) {
    FriendPack::addFriendFromUid(uid);
}

void FriendData::addTeam(int uid) {
    FriendPack::addTeamFromUid(uid);
}

// Agreeing means sending the same add request towards the applicant. The entry stays in its
// application list until the server pushes its new record; an entry in neither list sends nothing.
void FriendData::agreeApply(const FriendRoleVO& entry) {
    if (!entry.baseRole) return;
    if (entry.isInTeamApplyData) {
        FriendPack::addTeamFromUid(entry.baseRole->uid);
    } else if (entry.isInFriendApplyData) {
        FriendPack::addFriendFromUid(entry.baseRole->uid);
    }
}

// Refusing uses the delete request of the matching relation, since an application is a state of
// that relation and not a separate record.
void FriendData::refuseApply(const FriendRoleVO& entry) {
    if (!entry.baseRole) return;
    if (entry.isInTeamApplyData) {
        FriendPack::delTeam(entry.baseRole->uid);
    } else if (entry.isInFriendApplyData) {
        FriendPack::delFriend(entry.baseRole->uid);
    }
}

void FriendData::delFriendOrTeam(const FriendRoleVO& entry) {
    if (!entry.baseRole) return;
    // The same test as in fileRelation, so what is ended is the relation under which the entry is
    // listed.
    if (entry.teamState == 2) {
        FriendPack::delTeam(entry.baseRole->uid);
    } else {
        FriendPack::delFriend(entry.baseRole->uid);
    }
}

// A uid the mirror does not know answers false.
bool FriendData::isFriend(int uid) {
    auto it = dataUidKey.find(uid);
    return it != dataUidKey.end() && it->second->isFriend();
}

void FriendData::toRandomFriend() {
    listen(FriendPack::RANDOM_FRIEND, &FriendData::onSuggestions);
    FriendPack::randomFriend();
}

void FriendData::findFriend(std::string_view name) {
    // The search is answered on the same event type as the random suggestions, so both share one
    // handler and one outgoing event.
    listen(FriendPack::RANDOM_FRIEND, &FriendData::onSuggestions);
    FriendPack::findFriend(name);
}

void FriendData::gotoFriend(int uid, std::function<void(int)> callBack) {
    // The old state must be saved before changeState overwrites it; the reply handler keeps its
    // own copy for the way back.
    const int state = MapData::state;
    MapData::changeState(0);
    ReplyWait::once(FriendPack::eventOf(FriendPack::GOTO),
                    [state, callBack = std::move(callBack)](const rt::Value& r) {
                        const int code = r[0].toInt();
                        if (code != 0) {
                            // On refusal the fields are written directly instead of through
                            // changeState. Starting from state 2, a reply code of 5 puts state
                            // back to 2 and clears the change mark; code 0 leaves the new state in
                            // place.
                            MapData::state = state;
                            MapData::isStateChange = false;
                        }
                        if (callBack) callBack(code);
                    });
    FriendPack::gotoFriend(uid);
}

void FriendData::getShare(std::function<void()> callBack) {
    // Without a callback there is nothing to wait for, so only the request is sent. With one, the
    // reply serves as a signal and its content is not read.
    if (callBack) {
        ReplyWait::once(FriendPack::eventOf(FriendPack::GET_SHARE),
                        [callBack = std::move(callBack)](const rt::Value&) { callBack(); });
    }
    FriendPack::getShare();
}

void FriendData::isOnlineFromUid(int uid, std::function<void(int)> callBack) {
    // The event name is built from the uid, so the wait is tied to this person's answer and not to
    // any online reply.
    ReplyWait::once(AttrPack::onlineFromUidEvent(uid),
                    [callBack = std::move(callBack)](const rt::Value& online) {
                        if (callBack) callBack(online.toInt());
                    });
    AttrPack::isOnlineFromUid(uid);
}

void FriendData::selectBaseRoleFromName(std::string_view name,
                                        std::function<void(std::shared_ptr<BaseRoleVO>)> callBack) {
    ReplyWait::once(AttrPack::roleFromNameEvent(name),
                    [callBack = std::move(callBack)](const rt::Value& reply) {
                        // The parsed role is handed on as it comes, without a check here.
                        if (callBack) callBack(BaseRoleVO::serverDataToVO(reply));
                    });
    AttrPack::selectBaseRoleFromName(name);
}

std::optional<std::string> FriendData::getAddFriendOrTeamInfo(const BaseRoleVO& role, int code) {
    const std::string& name = role.name;
    auto msg = [](int id) { return LanguageConfig::getMsg(id); };
    // Texts about the other person begin with their name: named joins it directly, spaced puts a
    // blank between. Both use the markup form of the message, while the plain texts come from
    // getMsg.
    auto named = [&name](int id) { return StringUtil::compose(name, LanguageConfig::markup(id)); };
    auto spaced = [&name](int id) { return StringUtil::compose(name, " ", LanguageConfig::markup(id)); };
    switch (code) {
        case FriendPack::ADD_SUCCESS:
            return msg(84);
        case FriendPack::TO_SUCCESS:
            // The same message fileRelation shows when a friend is added.
            return spaced(81);
        case FriendPack::ERROR_NO_ROLE:
            return msg(87);
        case FriendPack::ERROR_SENDED:
            return msg(88);
        case FriendPack::ERROR_FRIENDED:
            return msg(85);
        case FriendPack::ERROR_FULL:
            return msg(86);
        case FriendPack::ERROR_TARGET_AFULL:
            return named(89);
        case FriendPack::ERROR_NO_CAMP:
            return msg(96);
        case FriendPack::ERROR_NO_OPEN:
            return msg(97);
        case FriendPack::TEAM_ADD_SUCCESS:
            return msg(90);
        case FriendPack::TEAM_TO_SUCCESS:
            return spaced(91);
        case FriendPack::ERROR_TEAM_SENDED:
            return msg(94);
        case FriendPack::ERROR_TEAMED:
            return msg(92);
        case FriendPack::ERROR_TEAM_FULL:
            return msg(93);
        case FriendPack::ERROR_TEAM_TARGET_FULL:
            return named(95);
        case FriendPack::ERROR_NINE:
            return msg(1301);
        case FriendPack::ERROR_TEN:
            return msg(1302);
        default:
            // A code not listed has no text, and the caller gets nothing to show.
            return std::nullopt;
    }
}
