#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "devserver/ConnectionLog.h"
#include "devserver/Scenario.h"
#include "devserver/Sheet.h"
#include "runtime/io/IoContext.h"

namespace devserver {

class GameSession;
class HttpSession;

// What the server and its connections share. Connections and pending
// completions hold it, so it outlives the DevServer that made it; once
// running is false nothing new starts and no connection answers any more.
struct ServerState {
    ServerState() : tcpAcceptor(rt::IoContext::get()), httpAcceptor(rt::IoContext::get()) {}

    void log(const std::string& line) const {
        if (logger) logger(line);
    }

    bool running = false;
    bool record = true;
    Scenario scenario;
    std::function<void(const std::string&)> logger;

    asio::ip::tcp::acceptor tcpAcceptor;
    asio::ip::tcp::acceptor httpAcceptor;

    std::vector<std::shared_ptr<ConnectionLog>> connections;
    std::vector<std::weak_ptr<GameSession>> gameSessions;
    std::vector<std::weak_ptr<HttpSession>> httpSessions;
    std::vector<std::string> httpRequests;
    // The players' sheets by owner, kept for the server's life.
    std::map<std::string, std::shared_ptr<Sheet>> sheets;
    size_t httpCount = 0;
};

}  // namespace devserver
