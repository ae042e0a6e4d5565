#pragma once

#include <string>

// One game server of the list server's list. Only what the local store and
// the start-up data barrier read is here so far: the number that forms the
// store's per-role keys and the name reported to the channel adapter.
// stand-in: subsystem 5 (login)
class ServerVO {
public:
    int serverId = 0;
    std::string serverName;
};
