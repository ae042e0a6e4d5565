#pragma once

#include <cstdint>
#include <memory>

#include "game/data/login/ServerVO.h"

// The login model's state that the rest of the client reads: which account
// and role are playing on which server. The login road sets these fields;
// everything else only reads them.
//
// isLoginOver turns true with the first role chosen or created in the
// process and stays true, also across returns to the login screens, so the
// local store's per-role keys follow the last role chosen.
class LoginData {
public:
    // The account's id from the game server's login answer.
    static inline uint32_t accountID = 0;
    // The role chosen or created; 0 before.
    static inline uint32_t uid = 0;
    static inline bool isLoginOver = false;
    // The chosen server; none until the first server list.
    static inline std::shared_ptr<ServerVO> currentServer;
};
