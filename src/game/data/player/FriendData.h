#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/event/EventName.h"
#include "game/data/vo/BaseRoleVO.h"
#include "game/data/vo/FriendRoleVO.h"
#include "game/data/vo/TeamShareVO.h"
#include "runtime/value/Value.h"

// The player's friends, team mates and the applications of others to become
// either, with the shares team mates leave. Every relation rule is the
// server's: the client asks, and rebuilds its lists only from what the server
// pushes (the whole list once a login, which reports "FriendData" to the
// start-up data barrier, then single entries). An entry is in at most one of
// teamData and friendData and at most one of the two application lists.
//
// The relation lists are kept in the friend order: team mates first, then
// online before offline, then the higher level first.
class FriendData {
public:
    static constexpr EventName UPDATE = "data_friend_update";
    static constexpr EventName FRIEND_APPLY_UPDATE = "data_friend_friend_apply_update";
    static constexpr EventName TEAM_APPLY_UPDATE = "data_friend_team_apply_update";
    static constexpr EventName ADD_EVENT = "data_friend_add_event";
    static constexpr EventName RANDOM_FRIEND = "data_friend_random_friend";
    static constexpr EventName UPDATE_SHARE_EVENT = "data_friend_update_share_event";

    using Entries = std::vector<std::shared_ptr<FriendRoleVO>>;

    static inline std::unordered_map<int, std::shared_ptr<FriendRoleVO>> dataUidKey;
    static inline Entries teamData;
    static inline Entries friendData;
    static inline Entries teamAndFriendData;
    static inline Entries friendApplyData;
    static inline Entries teamApplyData;
    static inline std::unordered_map<int, std::shared_ptr<TeamShareVO>> shareData;

    static void init();
    static void addFriend(int uid);
    static void addTeam(int uid);
    static void agreeApply(const FriendRoleVO& entry);
    static void refuseApply(const FriendRoleVO& entry);
    static void delFriendOrTeam(const FriendRoleVO& entry);
    static bool isFriend(int uid);
    static void toRandomFriend();
    static void findFriend(std::string_view name);
    // callBack gets the result code, 0 when the server takes the player there.
    static void gotoFriend(int uid, std::function<void(int)> callBack);
    static void getShare(std::function<void()> callBack = nullptr);
    static void isOnlineFromUid(int uid, std::function<void(int)> callBack);
    // callBack gets the role of that name, or null when none has it.
    static void selectBaseRoleFromName(std::string_view name,
                                       std::function<void(std::shared_ptr<BaseRoleVO>)> callBack);
    // The text for an add request's result code about role; none for codes
    // without one.
    static std::optional<std::string> getAddFriendOrTeamInfo(const BaseRoleVO& role, int code);
    // The friend order, strict: a team mate, then online, then the higher
    // level comes first.
    static bool sortOnline(const std::shared_ptr<FriendRoleVO>& a, const std::shared_ptr<FriendRoleVO>& b);

private:
    static void onUpdateAll(const rt::Value& records);
    static void onUpdateOne(const rt::Value& record);
    static void onOnline(const rt::Value& online);
    static void onAddResult(const rt::Value& reply);
    static void onShare(const rt::Value& shares);
    static void onSuggestions(const rt::Value& records);
    static void fileRelation(const std::shared_ptr<FriendRoleVO>& vo, bool toast);
    static void fileApplications(const std::shared_ptr<FriendRoleVO>& vo);
    static void sortAll();
};
