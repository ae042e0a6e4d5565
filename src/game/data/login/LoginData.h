#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/data/login/ServerVO.h"
#include "runtime/value/Value.h"

// The login model's state that the rest of the client reads: which account
// and role are playing on which server. The login road sets these fields;
// everything else only reads them.
//
// isLoginOver turns true with the first role chosen or created in the
// process and stays true, also across returns to the login screens, so the
// local store's per-role keys follow the last role chosen.
// stand-in: subsystem 5 (login)
class LoginData {
public:
    // The account's id from the game server's login answer.
    static inline uint32_t accountID = 0;
    // The role chosen or created; 0 before.
    static inline uint32_t uid = 0;
    static inline bool isLoginOver = false;
    // The chosen server; none until the first server list.
    static inline std::shared_ptr<ServerVO> currentServer;
    // The list server's notice has arrived, so an account login may start.
    static inline bool isCanLogin = false;
    // The account name of the login under way; the password is never kept
    // beyond the login message.
    static inline std::string name;
    static inline std::string password;

    // Starts a new login road. The road itself (feature models, list server,
    // notice) comes with the login screens; for now it only closes the gate.
    static void init() { isCanLogin = false; }
    // A channel-account login at the list server: the account is the
    // channel's id and there is no password. The list-server message comes
    // with the login road.
    static void loginPlatform(std::string_view platformUid, std::string_view /*sessionId*/,
                              std::string_view /*nickName*/) {
        name = platformUid;
        password.clear();
    }

    using BugInfoBack = std::function<void(const rt::Value&)>;
    // Sends a bug report on the game connection; callBack gets the answer
    // array once, when it arrives. A report sent while one is still waiting
    // takes over the wait: the one answer goes to the latest callback.
    static void sendBugInfo(std::string_view text, BugInfoBack callBack);

private:
    static void onBugInfo(const rt::Value& answer);

    static inline BugInfoBack bugInfoBack_;
};
