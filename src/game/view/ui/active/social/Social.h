#pragma once

#include <functional>
#include <memory>

class BaseRoleVO;
class FriendRoleVO;

// What any screen that shows another player does to that player: look at
// them, chat privately, ask to become friends or team mates, delete a
// friend, dismiss a team mate, visit a friend's home and fight a friendly
// duel. Each operation checks its gates here (the social function 10200,
// acting on oneself), covers the request with the busy indicator, which a
// reply, a refusal or the time-out ends, and turns the answer into a toast,
// a question or a screen. Looking and chatting need no social gate.
//
//     Social::look(uid);                      // the look popup, or message 12
//     Social::chat(role, [this] { hide(); }); // the popup hides, the chat opens
class Social {
public:
    static constexpr int MSG_NOT_OPEN = 1074;
    static constexpr int MSG_CHAT_SELF = 1075, MSG_TEAM_SELF = 1076, MSG_TEAM_FULL = 1077;
    static constexpr int MSG_ADD_FRIEND_TOO = 1078, MSG_FRIEND_SELF = 1079, MSG_DEL_SELF = 1080;
    static constexpr int MSG_DEL_ASK = 1081, MSG_DISMISS_SELF = 1082, MSG_DISMISS_ASK = 1083;
    static constexpr int MSG_DUEL_SELF = 1084, MSG_DUEL_BATTLEFIELD = 1085;
    static constexpr int MSG_VISIT_SELF = 1069, MSG_NO_VISITS = 1070, MSG_VISIT_REFUSED = 1071;
    static constexpr int MSG_LEAVE_BATTLEFIELD = 1068;
    static constexpr int DUEL_BG = 99;
    static constexpr int GUILD_BATTLEFIELD = 2;
    static constexpr int VISIT_LOADING_MS = 2000;

    static void look(int uid);
    static void chat(const std::shared_ptr<BaseRoleVO>& role, std::function<void()> callBack = nullptr);
    static void addFriend(const std::shared_ptr<BaseRoleVO>& role);
    static void addTeam(const std::shared_ptr<BaseRoleVO>& role);
    static void delFriend(const std::shared_ptr<FriendRoleVO>& entry);
    static void delTeam(const std::shared_ptr<FriendRoleVO>& entry);
    static void gotoFriend(const std::shared_ptr<BaseRoleVO>& role);
    static void pvp(int uid);

private:
    static bool socialOpen();
    static void visit(const std::shared_ptr<BaseRoleVO>& role);
    static void duel(int uid);
};
