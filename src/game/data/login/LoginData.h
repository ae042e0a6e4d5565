#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event/EventName.h"
#include "game/data/login/ServerVO.h"
#include "game/data/vo/BaseRoleVO.h"
#include "game/manager/store/DataManager.h"
#include "runtime/value/Value.h"

// The model of the road from the start screen into the game: the list
// server and its notice, the account login (own account or channel account),
// registration, name check and password change, the server list and the
// current server, then the chosen game server with its tables, clock and
// login, the queue, and the pick or creation of a role. The login screens
// call its operations and follow the hub events it dispatches; it talks to
// the servers only through LoginPack and CreatePack and their reply events.
//
// One connection serves both servers in turn: the list server at
// Config::SERVER_IP and the first of Config::SERVER_PORT_LIST, then the game
// server of the current list entry. Connecting to one closes the other.
//
// A road begins with init and ends with LOGIN_COMPLETE (null); a text on
// LOGIN_BACK and LOGIN_COMPLETE is the failure of a step, shown by the
// screen that started it. A step waits for its answer at most
// REPLY_TIME_OUT ms, and not past a lost connection: then it fails with a
// message (LoginReplyWait), so no screen stays locked behind its busy
// indicator.
//
// The account password lives in memory only, from the account login for the
// rest of the process: a later road through the start block skips the
// account form and sends it again in the role-chosen message. It is never
// logged and never stored: the remembered account ("user") always holds an
// empty password.
// The session value `random` and the list server's login value are never
// logged either.
//
// A class of static members living for the whole process; reset() puts it
// back into its starting state (tests).
class LoginData {
public:
    // Hub events.
    static constexpr EventName RE_LOGIN = "loginDataReLogin";
    static constexpr EventName CONNECT_TO_LIST_SERVER = "connect_to_list_server";
    static constexpr EventName GET_SERVER_LIST_EVENT = "login_data_get_server_list_event";
    static constexpr EventName SHOW_SERVER_LIST = "show_server_list";
    static constexpr EventName CURRENT_SERVER_UPDATE_EVENT = "login_data_current_server_update_event";
    static constexpr EventName LOGIN_BACK = "login_data_login_back";
    static constexpr EventName LOGIN_COMPLETE = "login_data_login_complete";
    static constexpr EventName REG_EVENT = "login_data_reg_event";
    static constexpr EventName CHECK_NAME_EVENT = "login_data_check_name_event";
    static constexpr EventName UPDATE_PASSWORD_BACK = "update_data_password_back";
    static constexpr EventName START_CREATE_EVENT = "login_data_start_create_event";
    static constexpr EventName SELECT_ROLE_START_EVENT = "login_data_select_role_statr_event";
    static constexpr EventName CREATE_COMPLETE_EVENT = "login_data_create_complete_event";
    static constexpr EventName GET_RANDOM_NAME_EVENT = "login_data_get_random_name_event";
    static constexpr EventName SHOW_QUEUE_UP_FRAME = "show_queue_up_frame";
    static constexpr EventName HIDE_QUEUE_UP_FRAME = "hide_queue_up_frame";
    static constexpr EventName TO_LOGIN = "login_data_to_login";
    static constexpr EventName SHOW_UPDATE_PASS_FRAME = "show_update_pass_frame";
    static constexpr EventName HIDE_UPDATE_PASS_FRAME = "hide_update_pass_frame";
    // A step of the road got no answer in time or lost its connection: the
    // message text, just before the failure's LOGIN_BACK (and LOGIN_COMPLETE).
    // A silent list server dispatches it at each attempt of the notice.
    static constexpr EventName NO_ANSWER = "login_data_no_answer";

    // The two records of the local store, both under public keys.
    static constexpr std::string_view USER_KEY = "user";
    static constexpr std::string_view UID = "uid";
    static constexpr std::string_view NAME = "name";
    static constexpr std::string_view PASSWORD = "password";
    static constexpr std::string_view RANDOM = "random";
    static constexpr std::string_view DEFAULT_SERVER_KEY = "default_server";

    // Messages of the message table.
    static constexpr int TABLE_PROGRESS_MSG = 3;
    static constexpr int TABLE_INIT_MSG = 1276;
    static constexpr int EMPTY_NAME_MSG = 4;
    static constexpr int EMPTY_PASSWORD_MSG = 5;
    static constexpr int EMPTY_OLD_PASSWORD_MSG = 6;
    static constexpr int EMPTY_NEW_PASSWORD_MSG = 7;
    static constexpr int EMPTY_CONFIRM_MSG = 8;
    static constexpr int NAME_TAKEN_MSG = 9;
    static constexpr int WRONG_ACCOUNT_MSG = 10;
    static constexpr int BANNED_MSG = 11;
    // A game-login refusal for a reason other than the two above: "entry
    // failed". A registration refused for a reason other than a taken name:
    // "the account holds illegal characters", the list server's other
    // refusal of a name.
    static constexpr int LOGIN_REFUSED_MSG = 1100;
    static constexpr int REG_REFUSED_MSG = 1124;

    static constexpr double REPLY_TIME_OUT = 15000;
    // The number of tables the progress text counts against.
    static constexpr int TABLE_NUM = 72;

    // The account's id from the game server's login answer.
    static inline uint32_t accountID = 0;
    // The role chosen or created; 0 before. Read all over the game as the
    // player's own role.
    static inline uint32_t uid = 0;
    // The account name (for a channel login, the channel account id).
    static inline std::string name;
    // Typed in this process; empty for a channel login.
    static inline std::string password;
    // From the remembered account record, sent back in the role-chosen
    // message.
    static inline int32_t random = 0;
    // A role has been chosen or created in this process; the local store's
    // per-role keys depend on it. Never false again once true.
    static inline bool isLoginOver = false;
    // Highest number first once read; empty until the first list.
    static inline std::vector<std::shared_ptr<ServerVO>> serverList;
    // A server list has arrived in this process: an empty serverList then
    // means no server is open, not that none is known yet.
    static inline bool hasServerList = false;
    static inline std::shared_ptr<ServerVO> currentServer;
    // For the role-selection screen and for completing the login after the
    // pick: the roles in answer order, the last one played, the whole answer.
    static inline std::vector<std::shared_ptr<BaseRoleVO>> tmpSelectList;
    static inline int32_t tmpCurrentSelectUID = 0;
    static inline rt::Value tmpP;
    // The list server's notice has arrived: an account login may start.
    static inline bool isCanLogin = false;
    // The notice as sent: the HTML subset, "|" marking separator lines.
    static inline std::string serverPost;
    // The camp a new account's registration answer presets for the role
    // creation; 0 for none.
    static inline int CAMP_TYPE = 0;

    // What a login starts, handed in from above the models so that the login
    // names no registry: the feature models of the start-up barrier
    // (FeatureModels::models()) and the step that starts every static table
    // (GameTables::init). The start-up sets them once; a reset keeps them.
    static inline DataManager::Models featureModels;
    static inline void (*initTables)() = nullptr;

    static void init();
    static void login(std::string_view name, std::string_view password);
    // login without the empty-field tests; the registration form's way in
    // after a registration.
    static void connectListServer(std::string_view name, std::string_view password);
    // The nickname is not used.
    static void loginPlatform(std::string_view platformUid, std::string_view sessionId,
                              std::string_view nickName);
    static void reg(std::string_view name, std::string_view password);
    static void checkName(std::string_view name);
    static void updatePassword(std::string_view name, std::string_view oldPassword,
                               std::string_view newPassword, std::string_view confirmation);
    static void setCurrentServer(std::shared_ptr<ServerVO> server);
    // Enters the current server; the start button makes sure there is one.
    static void fast();
    static void loginSelectOver(uint32_t roleUid);
    static void createRole(std::string_view name, int gangId, int sex);
    static void getRandomName(int sex);
    static void closeConnect();

    using BugInfoBack = std::function<void(const rt::Value&)>;
    // Sends a bug report on the game connection; callBack gets the answer
    // array once. Answers are matched by type only: reports sent while one
    // is waiting are all served by the first answer.
    static void sendBugInfo(std::string_view text, BugInfoBack callBack);

    // The ban's end as the refusal shows it: local time, "2015-3-7 9:5:3",
    // no leading zeros, the month counted from 1.
    static std::string banEndText(double seconds);

    // Every field back to its process-start value and every listener
    // removed; for tests.
    static void reset();

private:
    static void getConnectToListServer();
    static void onListServerConnected(const rt::Value& payload);
    static void onServerPost(const rt::Value& answer);
    static void noticeFailed(int msg);
    static void onLoginBackPush(const rt::Value& payload);
    static void onQueueUp(const rt::Value& push);

    static void onAccountLogin(const rt::Value& answer);
    static void onPlatformLogin(const rt::Value& answer);
    static bool acceptAccount(const rt::Value& answer, std::string_view what);
    static void getServerList();
    static void onServerList(const rt::Value& answer);

    static void onGameServerConnected(const rt::Value& payload);
    static void onTableProgress();
    static void onTableComplete(const rt::Value& payload);
    static void onToLogin(const rt::Value& payload);
    static void onSystemOver(const rt::Value& payload);
    static void loginOver(const rt::Value& answer);
    static void loginRefused(const rt::Value& answer);
    static void selectRoleOver(bool needCreate);
    static void onCreateRole(const rt::Value& answer);
    static void onRandomName(const rt::Value& answer);
    static void onDataComplete(const rt::Value& payload);

    static void onReg(const rt::Value& answer);
    static void onCheckName(const rt::Value& answer);
    static void onUpdatePassAnswer(const rt::Value& answer);
    static void onBugInfo(const rt::Value& answer);

    static void noAnswer(int msg);
    static void loginFailed(int msg);
    static void loginFailedText(const std::string& text);
    static void writeUser(const rt::Value& userUid, const rt::Value& userName, const rt::Value& userRandom);

    static inline bool initing_ = false;
    static inline int32_t accountUid_ = 0;
    // Null until an account login in this process, then the list server's
    // login value as text.
    static inline rt::Value backRandom_ = rt::Value::null();
    // What an account login or a registration sent, taken on when accepted.
    static inline std::string sentName_;
    static inline std::string sentPassword_;
    static inline std::string regName_;
    static inline std::string regPassword_;
    // Names with a check waiting for their own answer.
    static inline std::vector<std::string> checkNames_;
    static inline std::vector<BugInfoBack> bugInfoBacks_;
};
