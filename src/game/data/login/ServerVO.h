#pragma once

#include <memory>
#include <string>

#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

// One game server of the list server's list, and what this device remembers
// of the role it last played there. The server list shows the entries highest
// number first; the number also names the server's picture, and the address
// is where the start button connects. Shared by the list and the screens;
// a hub payload carries it as a native value.
//
//     auto server = ServerVO::serverDataToVO(entry);  // null: entry dropped
class ServerVO : public rt::Object {
public:
    // The list entry's eight values, in the order the list server sends them.
    int serverId = 0;
    std::string ip;
    int port = 0;
    // The frame of the state clip the server's tile shows.
    int serverInfo = 0;
    std::string dec;
    // Reported to the channel adapter; the picture carries the drawn name.
    std::string serverName;
    // Non-zero: offered when the device remembers no server.
    int serverDefault = 0;
    int maxNum = 0;

    // From the device's memory of servers ("default_server").
    bool isHasRole = false;
    std::string roleName;
    // 0: no role is shown on the tile.
    int roleLv = 0;
    // The head picture's frame: the role's style id.
    int icon = 13;

    static constexpr size_t SERVER_SIZE = 8;

    // A new entry from one positional list entry [serverId, ip, port,
    // serverInfo, dec, serverName, serverDefault, maxNum]; null when the entry
    // has not that form (too short, a number where a text belongs, a port
    // outside 0 to 65535), so that a broken entry never becomes a server the
    // client connects to.
    static std::shared_ptr<ServerVO> serverDataToVO(const rt::Value& entry);
};
