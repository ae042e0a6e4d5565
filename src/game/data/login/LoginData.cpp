#include "game/data/login/LoginData.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/event/EventManager.h"
#include "engine/platform/PlatformManager.h"
#include "engine/system/QvConfig.h"
#include "game/Config.h"
#include "game/LanguageConfig.h"
#include "game/data/login/LoginReplyWait.h"
#include "game/data/player/PlayerData.h"
#include "game/data/system/BusyIndicator.h"
#include "game/data/system/System.h"
#include "game/manager/store/DataManager.h"
#include "game/manager/store/TableManager.h"
#include "game/server/ServerManager.h"
#include "game/server/pack/CreatePack.h"
#include "game/server/pack/LoginPack.h"
#include "runtime/io/Log.h"
#include "runtime/loop/Clock.h"
#include "runtime/value/ValueObject.h"

namespace {

std::string loginEvent(int type) {
    return LoginPack::eventOf(type);
}

std::string createEvent(int type) {
    return CreatePack::eventOf(type);
}

// Field names only: these answers carry account names and login values.
void dropped(std::string_view what, std::string_view field) {
    rt::log("login", std::string("LoginData dropped ").append(what).append(": ").append(field));
}

bool isCode(const rt::Value& answer, int code) {
    return answer.isArray() && answer[0].isNumber() && answer[0].toNumber() == code;
}

// A role is logged in only on a chosen server; without one its keys still
// stay apart from the public ones.
bool loggedInRole(DataManager::Role& role) {
    if (!LoginData::isLoginOver) return false;
    role.serverId = LoginData::currentServer ? LoginData::currentServer->serverId : 0;
    role.uid = LoginData::uid;
    return true;
}

// The store keys per-role data by the role logged in here, wherever this
// model is linked.
const bool storeAsksForTheRole = (DataManager::loggedInRole = &loggedInRole, true);

}  // namespace

// ---- Road start, list server and notice ----

void LoginData::init() {
    if (!initing_) {
        initing_ = true;
        EventManager::dispatchEvent(RE_LOGIN, true);
        isCanLogin = false;
        const rt::Value user = DataManager::readSharedObj(USER_KEY, true);
        // The remembered account gives its name; only a record without one
        // gives the session value. The password and uid are never read back.
        const rt::Value& userName = user[NAME];
        if (userName.isString() && !userName.stringView().empty()) {
            name = userName.toString();
        } else if (user.isObject()) {
            random = user[RANDOM].toInt();
        }
        // The models wait for their first messages before any game message
        // can arrive.
        DataManager::init(featureModels);
        getConnectToListServer();
    }
    EventManager::addEventListener(loginEvent(LoginPack::LOGIN_BACK_TYPE),
                                   rt::listener(&LoginData::onLoginBackPush));
    EventManager::addEventListener(loginEvent(LoginPack::QUEUE_UP), rt::listener(&LoginData::onQueueUp));
}

void LoginData::getConnectToListServer() {
    // Armed until the link is up: a failed connection is retried and
    // reported by the link, and the road goes on once it succeeds.
    EventManager::addEventListener(ServerManager::SOCKET_SUCCESS,
                                   rt::listener(&LoginData::onListServerConnected));
    const int port = Config::SERVER_PORT_LIST.empty() ? 0 : Config::SERVER_PORT_LIST.front();
    ServerManager::connect(Config::SERVER_IP, port);
}

void LoginData::onListServerConnected(const rt::Value&) {
    EventManager::removeEventListener(ServerManager::SOCKET_SUCCESS,
                                      rt::listener(&LoginData::onListServerConnected));
    LoginReplyWait::start(loginEvent(LoginPack::GET_SERVER_DATA), rt::listener(&LoginData::onServerPost),
                          &noticeFailed, REPLY_TIME_OUT);
    LoginPack::getServerPost();
}

void LoginData::onServerPost(const rt::Value& answer) {
    LoginReplyWait::done(loginEvent(LoginPack::GET_SERVER_DATA));
    if (!answer[0].isString()) dropped("notice", "not a text");
    serverPost = answer[0].isString() ? answer[0].toString() : std::string();
    EventManager::dispatchEvent(CONNECT_TO_LIST_SERVER, true);
    isCanLogin = true;
    initing_ = false;
}

// Without the notice no account can log in, so the road starts again: on a
// lost connection at once, after a silent list server with the player told
// why.
void LoginData::noticeFailed(int msg) {
    initing_ = false;
    if (msg == LoginReplyWait::TIME_OUT_MSG) {
        EventManager::dispatchEvent(NO_ANSWER, LanguageConfig::getMsg(msg));
        EventManager::dispatchEvent(LOGIN_BACK, LanguageConfig::getMsg(msg));
        ServerManager::closeConnect();
    }
    init();
}

void LoginData::onLoginBackPush(const rt::Value& payload) {
    if (PlatformManager::platform) PlatformManager::platform->loginBack(payload);
}

void LoginData::onQueueUp(const rt::Value& push) {
    const std::string gameLogin = loginEvent(LoginPack::LOGIN_TYPE);
    if (push.isArray() && push.size() == 3) {
        // The player decides how long to wait in the queue; only a lost
        // connection ends the login's wait meanwhile.
        LoginReplyWait::hold(gameLogin);
        EventManager::dispatchEvent(SHOW_QUEUE_UP_FRAME, push);
        return;
    }
    LoginReplyWait::extend(gameLogin);
    EventManager::dispatchEvent(HIDE_QUEUE_UP_FRAME, true);
}

// ---- Account logins and the server list ----

void LoginData::login(std::string_view userName, std::string_view userPassword) {
    if (userName.empty()) return loginFailed(EMPTY_NAME_MSG);
    if (userPassword.empty()) return loginFailed(EMPTY_PASSWORD_MSG);
    connectListServer(userName, userPassword);
}

void LoginData::connectListServer(std::string_view userName, std::string_view userPassword) {
    sentName_ = userName;
    sentPassword_ = userPassword;
    LoginReplyWait::start(loginEvent(LoginPack::LOGIN_TO_SERVER), rt::listener(&LoginData::onAccountLogin),
                          &noAnswer, REPLY_TIME_OUT);
    LoginPack::connectListServer(userName, userPassword);
}

void LoginData::onAccountLogin(const rt::Value& answer) {
    LoginReplyWait::done(loginEvent(LoginPack::LOGIN_TO_SERVER));
    std::string sent = std::exchange(sentPassword_, std::string());
    if (!acceptAccount(answer, "account login")) return;
    name = sentName_;
    password = std::move(sent);
    writeUser(answer[1], rt::Value(name), answer[2]);
    getServerList();
}

void LoginData::loginPlatform(std::string_view platformUid, std::string_view sessionId, std::string_view) {
    name = platformUid;
    password.clear();
    LoginReplyWait::start(loginEvent(LoginPack::LOGIN_PLATFORM_TYPE_NEW),
                          rt::listener(&LoginData::onPlatformLogin), &noAnswer, REPLY_TIME_OUT);
    LoginPack::platformLogin(platformUid, sessionId);
}

void LoginData::onPlatformLogin(const rt::Value& answer) {
    LoginReplyWait::done(loginEvent(LoginPack::LOGIN_PLATFORM_TYPE_NEW));
    if (acceptAccount(answer, "channel login")) getServerList();
}

// [code, accountUid, random]: code 0 keeps the account's uid and login value
// for every later game login of the process. A refusal, or an acceptance
// without a usable uid or value, is message 10 and keeps nothing.
bool LoginData::acceptAccount(const rt::Value& answer, std::string_view what) {
    const bool accepted = isCode(answer, 0);
    if (accepted && (!answer[1].isInt() || !(answer[2].isString() || answer[2].isNumber()))) {
        dropped(what, "uid or login value malformed");
    } else if (accepted) {
        accountUid_ = answer[1].toInt();
        backRandom_ = rt::Value(answer[2].toString());
        return true;
    }
    loginFailed(WRONG_ACCOUNT_MSG);
    return false;
}

void LoginData::getServerList() {
    LoginReplyWait::start(loginEvent(LoginPack::GET_SERVER_LIST), rt::listener(&LoginData::onServerList),
                          &noAnswer, REPLY_TIME_OUT);
    LoginPack::getServerList();
}

void LoginData::onServerList(const rt::Value& answer) {
    LoginReplyWait::done(loginEvent(LoginPack::GET_SERVER_LIST));
    if (!answer.isArray()) dropped("server list", "not a list");
    const rt::Value memory = DataManager::readSharedObj(DEFAULT_SERVER_KEY, true);
    const bool hasMemory = memory.isObject();
    bool found = false;
    serverList.clear();
    hasServerList = true;
    for (size_t i = 0; i < answer.size(); ++i) {
        std::shared_ptr<ServerVO> server = ServerVO::serverDataToVO(answer[i]);
        if (!server) {
            dropped("server list entry " + std::to_string(i), "not a server entry");
            continue;
        }
        if (hasMemory) {
            const rt::Value& role = memory[std::to_string(server->serverId)];
            if (role.isObject()) {
                server->isHasRole = true;
                if (role["roleName"].isString()) server->roleName = role["roleName"].toString();
                if (role["roleLv"].isInt()) server->roleLv = role["roleLv"].toInt();
                if (role["icon"].isInt()) server->icon = role["icon"].toInt();
            }
            if (memory["serverId"].isNumber() && memory["serverId"].toNumber() == server->serverId) {
                currentServer = server;
                found = true;
            }
        }
        serverList.push_back(std::move(server));
    }
    if (serverList.empty()) {
        EventManager::dispatchEvent(GET_SERVER_LIST_EVENT, rt::Value::null());
    } else {
        std::stable_sort(serverList.begin(), serverList.end(),
                         [](const auto& a, const auto& b) { return a->serverId > b->serverId; });
        if (!found) {
            auto flagged = std::find_if(serverList.begin(), serverList.end(),
                                        [](const auto& s) { return s->serverDefault != 0; });
            if (flagged != serverList.end()) currentServer = *flagged;
        }
        // A server made current earlier in the process stays current when
        // the list neither remembers nor flags one.
        if (!currentServer) currentServer = serverList.front();
        EventManager::dispatchEvent(GET_SERVER_LIST_EVENT, rt::Value(currentServer));
    }
    EventManager::dispatchEvent(SHOW_SERVER_LIST, true);
}

void LoginData::setCurrentServer(std::shared_ptr<ServerVO> server) {
    currentServer = std::move(server);
    EventManager::dispatchEvent(CURRENT_SERVER_UPDATE_EVENT, true);
}

// ---- The game server: tables, clock, game login ----

void LoginData::fast() {
    if (!currentServer) return;
    EventManager::addEventListener(ServerManager::SOCKET_SUCCESS,
                                   rt::listener(&LoginData::onGameServerConnected));
    ServerManager::connect(currentServer->ip, currentServer->port);
}

void LoginData::onGameServerConnected(const rt::Value&) {
    EventManager::removeEventListener(ServerManager::SOCKET_SUCCESS,
                                      rt::listener(&LoginData::onGameServerConnected));
    // The tables are fetched once per process; a later login, to any
    // server, goes on at once.
    if (TableManager::isComplete()) return onTableComplete(true);
    LoginReplyWait::start(TableManager::TABLE_COMPLETE, rt::listener(&LoginData::onTableComplete), &noAnswer,
                          REPLY_TIME_OUT);
    TableManager::init(&LoginData::onTableProgress, initTables);
}

void LoginData::onTableProgress() {
    LoginReplyWait::extend(TableManager::TABLE_COMPLETE);
    const int count = TableManager::completeNum();
    if (count <= TABLE_NUM) {
        BusyIndicator::setTxt(LanguageConfig::getMsg(TABLE_PROGRESS_MSG) + std::to_string(count) + "/" +
                              std::to_string(TABLE_NUM));
    } else {
        BusyIndicator::setTxt(LanguageConfig::getMsg(TABLE_INIT_MSG));
    }
}

void LoginData::onTableComplete(const rt::Value&) {
    LoginReplyWait::done(TableManager::TABLE_COMPLETE);
    EventManager::addEventListener(TO_LOGIN, rt::listener(&LoginData::onToLogin));
    EventManager::dispatchEvent(TO_LOGIN, true);
}

void LoginData::onToLogin(const rt::Value&) {
    EventManager::removeEventListener(TO_LOGIN, rt::listener(&LoginData::onToLogin));
    LoginReplyWait::start(System::OVER, rt::listener(&LoginData::onSystemOver), &noAnswer, REPLY_TIME_OUT);
    System::init();
}

void LoginData::onSystemOver(const rt::Value&) {
    LoginReplyWait::done(System::OVER);
    LoginReplyWait::start(loginEvent(LoginPack::LOGIN_TYPE), rt::listener(&LoginData::loginOver), &noAnswer,
                          REPLY_TIME_OUT);
    LoginPack::login(accountUid_, backRandom_);
}

// [0, [lastRoleUid, roles], accountName, accountPassword, accountRandom,
// needCreate, accountID], or [code, reason, banEnd]. The whole answer is
// checked before any field is taken.
void LoginData::loginOver(const rt::Value& answer) {
    LoginReplyWait::done(loginEvent(LoginPack::LOGIN_TYPE));
    if (!answer.isArray() || !answer[0].isNumber()) {
        dropped("game login", "not an answer");
        return loginFailed(LOGIN_REFUSED_MSG);
    }
    if (!isCode(answer, 0)) return loginRefused(answer);
    const rt::Value& roleBlock = answer[1];
    if (!roleBlock.isArray() || !roleBlock[1].isArray() || !answer[5].isNumber() || !answer[6].isNumber()) {
        dropped("game login", "role block, needCreate or accountID malformed");
        return loginFailed(LOGIN_REFUSED_MSG);
    }
    std::vector<std::shared_ptr<BaseRoleVO>> roles;
    for (size_t i = 0; i < roleBlock[1].size(); ++i) {
        if (auto role = BaseRoleVO::serverDataToVO(roleBlock[1][i])) {
            roles.push_back(std::move(role));
        } else {
            dropped("game login role " + std::to_string(i), "not a role summary");
        }
    }
    accountID = answer[6].toUint();
    writeUser(answer[6], answer[2], answer[4]);
    tmpP = answer;
    // With no role to pick, creation starts even if the server did not ask
    // for it: the selection screen needs at least one role.
    if (answer[5].toInt() == 1 || roles.empty()) return selectRoleOver(true);
    if (roles.size() == 1) return loginSelectOver(static_cast<uint32_t>(roles.front()->uid));
    tmpSelectList = std::move(roles);
    tmpCurrentSelectUID = roleBlock[0].toInt();
    EventManager::dispatchEvent(LOGIN_BACK, rt::Value::null());
    EventManager::dispatchEvent(SELECT_ROLE_START_EVENT, true);
}

// The game connection stays open: the player may try again.
void LoginData::loginRefused(const rt::Value& answer) {
    const int reason = answer[1].toInt();
    if (reason == LoginPack::ERROR_NAME_PASS) return loginFailed(WRONG_ACCOUNT_MSG);
    if (reason == LoginPack::ERROR_KICK_ACCOUNT) {
        return loginFailedText(LanguageConfig::getMsg(BANNED_MSG) + " " + banEndText(answer[2].toNumber()));
    }
    loginFailed(LOGIN_REFUSED_MSG);
}

std::string LoginData::banEndText(double seconds) {
    const rt::Calendar at = rt::Clock::local(seconds * 1000);
    return std::to_string(at.year) + "-" + std::to_string(at.month) + "-" + std::to_string(at.day) + " " +
           std::to_string(at.hours) + ":" + std::to_string(at.minutes) + ":" + std::to_string(at.seconds);
}

// ---- Choosing or creating the role ----

void LoginData::loginSelectOver(uint32_t roleUid) {
    uid = roleUid;
    LoginPack::loginSelectOver(uid, name, password, random);
    // The road's end comes before isLoginOver, which the completion step
    // below sets: listeners of the end still see the per-role keys off.
    EventManager::dispatchEvent(LOGIN_COMPLETE, rt::Value::null());
    selectRoleOver(tmpP[5].toInt() == 1);
}

void LoginData::selectRoleOver(bool needCreate) {
    if (needCreate) {
        EventManager::dispatchEvent(START_CREATE_EVENT, true);
    } else {
        isLoginOver = true;
    }
    EventManager::addEventListener(DataManager::INIT_DATA_COMPLETE, rt::listener(&LoginData::onDataComplete));
    if (QvConfig::dataStatistics) {
        QvConfig::dataStatistics->login(std::to_string(currentServer ? currentServer->serverId : 0),
                                        accountUid_);
    }
    EventManager::dispatchEvent(LOGIN_BACK, rt::Value::null());
}

void LoginData::createRole(std::string_view roleName, int gangId, int sex) {
    LoginReplyWait::start(createEvent(CreatePack::CREATE_TYPE), rt::listener(&LoginData::onCreateRole),
                          &noAnswer, REPLY_TIME_OUT);
    CreatePack::create(roleName, gangId, sex);
}

void LoginData::onCreateRole(const rt::Value& answer) {
    LoginReplyWait::done(createEvent(CreatePack::CREATE_TYPE));
    EventManager::dispatchEvent(CREATE_COMPLETE_EVENT, answer);
    if (!isCode(answer, 0)) return;
    if (!answer[1].isNumber()) return dropped("create role", "uid not a number");
    uid = answer[1].toUint();
    isLoginOver = true;
    EventManager::dispatchEvent(LOGIN_COMPLETE, rt::Value::null());
}

void LoginData::getRandomName(int sex) {
    EventManager::addEventListener(createEvent(CreatePack::RANDOM_NAME_TYPE),
                                   rt::listener(&LoginData::onRandomName));
    CreatePack::getRandomName(sex);
}

void LoginData::onRandomName(const rt::Value& answer) {
    EventManager::removeEventListener(createEvent(CreatePack::RANDOM_NAME_TYPE),
                                      rt::listener(&LoginData::onRandomName));
    if (!answer[0].isString()) return dropped("random name", "not a text");
    EventManager::dispatchEvent(GET_RANDOM_NAME_EVENT, answer[0]);
}

// The device's memory of servers: the last one entered, and per server the
// role played there. Members of other servers are kept.
void LoginData::onDataComplete(const rt::Value&) {
    EventManager::removeEventListener(DataManager::INIT_DATA_COMPLETE,
                                      rt::listener(&LoginData::onDataComplete));
    if (!currentServer) return;
    rt::Value memory = DataManager::readSharedObj(DEFAULT_SERVER_KEY, true);
    if (!memory.isObject()) memory = rt::Value::object();
    const ServerVO& server = *currentServer;
    memory.set("serverId", server.serverId);
    memory.set("ip", server.ip);
    memory.set("port", server.port);
    memory.set("serverInfo", server.serverInfo);
    memory.set("dec", server.dec);
    memory.set("serverName", server.serverName);
    memory.set("serverDefault", server.serverDefault);
    memory.set("maxNum", server.maxNum);
    memory.set(std::to_string(server.serverId), rt::Value::object({{"isRole", true},
                                                                   {"roleName", PlayerData::name()},
                                                                   {"roleLv", PlayerData::lv()},
                                                                   {"icon", PlayerData::styleId()}}));
    DataManager::writeSharedObj(DEFAULT_SERVER_KEY, memory, true);
}

// ---- Registration, name check, password change ----

void LoginData::reg(std::string_view userName, std::string_view userPassword) {
    regName_ = userName;
    regPassword_ = userPassword;
    LoginReplyWait::start(
        loginEvent(LoginPack::REG_TYPE_NEW), rt::listener(&LoginData::onReg),
        [](int msg) {
            regPassword_.clear();
            EventManager::dispatchEvent(REG_EVENT, LanguageConfig::getMsg(msg));
        },
        REPLY_TIME_OUT);
    LoginPack::reg(userName, userPassword);
}

void LoginData::onReg(const rt::Value& answer) {
    LoginReplyWait::done(loginEvent(LoginPack::REG_TYPE_NEW));
    std::string sent = std::exchange(regPassword_, std::string());
    if (isCode(answer, LoginPack::REG_SUCCESS)) {
        name = regName_;
        password = std::move(sent);
        CAMP_TYPE = answer[3].toInt();
        EventManager::dispatchEvent(REG_EVENT, 0);
    } else if (isCode(answer, LoginPack::ERROR_HAVE_USER_NAME)) {
        EventManager::dispatchEvent(REG_EVENT, LanguageConfig::getMsg(NAME_TAKEN_MSG));
    } else {
        EventManager::dispatchEvent(REG_EVENT, LanguageConfig::getMsg(REG_REFUSED_MSG));
    }
}

void LoginData::checkName(std::string_view checked) {
    checkNames_.emplace_back(checked);
    EventManager::addEventListener(loginEvent(LoginPack::CHECK_NAME_NEW),
                                   rt::listener(&LoginData::onCheckName));
    LoginPack::checkName(checked);
}

// Each check waits for the answer about its own name, so answers that
// arrive out of order still reach the form for the right name.
void LoginData::onCheckName(const rt::Value& answer) {
    if (!answer[1].isString()) return dropped("name check", "name not a text");
    auto found = std::find(checkNames_.begin(), checkNames_.end(), answer[1].stringView());
    if (found == checkNames_.end()) return;
    checkNames_.erase(found);
    if (checkNames_.empty()) {
        EventManager::removeEventListener(loginEvent(LoginPack::CHECK_NAME_NEW),
                                          rt::listener(&LoginData::onCheckName));
    }
    EventManager::dispatchEvent(CHECK_NAME_EVENT, answer);
}

void LoginData::updatePassword(std::string_view userName, std::string_view oldPassword,
                               std::string_view newPassword, std::string_view confirmation) {
    int empty = userName.empty()       ? EMPTY_NAME_MSG
                : oldPassword.empty()  ? EMPTY_OLD_PASSWORD_MSG
                : newPassword.empty()  ? EMPTY_NEW_PASSWORD_MSG
                : confirmation.empty() ? EMPTY_CONFIRM_MSG
                                       : 0;
    if (empty != 0) {
        EventManager::dispatchEvent(UPDATE_PASSWORD_BACK, LanguageConfig::getMsg(empty));
        return;
    }
    // The codec hands the answer on itself; the wait only watches that one
    // comes.
    LoginReplyWait::start(
        loginEvent(LoginPack::UPDATE_PASS_NEW), rt::listener(&LoginData::onUpdatePassAnswer),
        [](int msg) {
            LoginPack::cancelUpdatePass();
            EventManager::dispatchEvent(UPDATE_PASSWORD_BACK, LanguageConfig::getMsg(msg));
        },
        REPLY_TIME_OUT);
    // The form makes sure the new password and its confirmation agree.
    LoginPack::updatePass(userName, oldPassword, confirmation);
}

void LoginData::onUpdatePassAnswer(const rt::Value&) {
    LoginReplyWait::done(loginEvent(LoginPack::UPDATE_PASS_NEW));
}

// ---- Connection, bug reports, shared steps ----

void LoginData::closeConnect() {
    // A close the client makes raises nothing, so what waited on this
    // connection is dropped here, silently: the player chose to leave.
    LoginReplyWait::reset();
    ServerManager::closeConnect();
}

void LoginData::sendBugInfo(std::string_view text, BugInfoBack callBack) {
    const std::string event = loginEvent(LoginPack::SEND_BUG_INFO);
    // Without the listener nothing waits any more (the hub was reset with
    // it): callbacks left from then must not hear the next answer.
    if (!EventManager::hasEventListenser(event, rt::listener(&LoginData::onBugInfo))) bugInfoBacks_.clear();
    bugInfoBacks_.push_back(std::move(callBack));
    // Listening before sending: the answer can only come after the request,
    // and the hub keeps one registration however often this runs.
    EventManager::addEventListener(event, rt::listener(&LoginData::onBugInfo));
    LoginPack::sendBugInfo(text);
}

void LoginData::onBugInfo(const rt::Value& answer) {
    EventManager::removeEventListener(loginEvent(LoginPack::SEND_BUG_INFO),
                                      rt::listener(&LoginData::onBugInfo));
    // Taken out first: a callback may send the next report.
    std::vector<BugInfoBack> backs = std::move(bugInfoBacks_);
    bugInfoBacks_.clear();
    for (const BugInfoBack& back : backs) {
        if (back) back(answer);
    }
}

// A step that got no answer, where a refusal is an answer: the screens tell
// the player the road stopped, not that the server said no.
void LoginData::noAnswer(int msg) {
    EventManager::dispatchEvent(NO_ANSWER, LanguageConfig::getMsg(msg));
    loginFailed(msg);
}

void LoginData::loginFailed(int msg) {
    loginFailedText(LanguageConfig::getMsg(msg));
}

void LoginData::loginFailedText(const std::string& text) {
    EventManager::dispatchEvent(LOGIN_BACK, text);
    EventManager::dispatchEvent(LOGIN_COMPLETE, text);
}

// The password field is always written empty, whatever the caller holds.
void LoginData::writeUser(const rt::Value& userUid, const rt::Value& userName, const rt::Value& userRandom) {
    DataManager::writeSharedObj(USER_KEY,
                                rt::Value::object({{UID, userUid},
                                                   {NAME, userName.isString() ? userName : rt::Value("")},
                                                   {PASSWORD, ""},
                                                   {RANDOM, userRandom}}),
                                true);
}

void LoginData::reset() {
    LoginReplyWait::reset();
    const std::pair<std::string, rt::Callback> listeners[] = {
        {loginEvent(LoginPack::LOGIN_BACK_TYPE), rt::listener(&LoginData::onLoginBackPush)},
        {loginEvent(LoginPack::QUEUE_UP), rt::listener(&LoginData::onQueueUp)},
        {std::string(ServerManager::SOCKET_SUCCESS), rt::listener(&LoginData::onListServerConnected)},
        {std::string(ServerManager::SOCKET_SUCCESS), rt::listener(&LoginData::onGameServerConnected)},
        {std::string(TO_LOGIN), rt::listener(&LoginData::onToLogin)},
        {std::string(DataManager::INIT_DATA_COMPLETE), rt::listener(&LoginData::onDataComplete)},
        {loginEvent(LoginPack::CHECK_NAME_NEW), rt::listener(&LoginData::onCheckName)},
        {loginEvent(LoginPack::SEND_BUG_INFO), rt::listener(&LoginData::onBugInfo)},
        {createEvent(CreatePack::RANDOM_NAME_TYPE), rt::listener(&LoginData::onRandomName)},
    };
    for (const auto& [type, callback] : listeners) EventManager::removeEventListener(type, callback);
    LoginPack::cancelUpdatePass();
    accountID = 0;
    uid = 0;
    name.clear();
    password.clear();
    random = 0;
    isLoginOver = false;
    serverList.clear();
    hasServerList = false;
    currentServer.reset();
    tmpSelectList.clear();
    tmpCurrentSelectUID = 0;
    tmpP = rt::Value();
    isCanLogin = false;
    serverPost.clear();
    initing_ = false;
    accountUid_ = 0;
    backRandom_ = rt::Value::null();
    sentName_.clear();
    sentPassword_.clear();
    regName_.clear();
    regPassword_.clear();
    checkNames_.clear();
    bugInfoBacks_.clear();
}
