#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "devserver/ConnectionLog.h"
#include "devserver/Scenario.h"
#include "runtime/value/Result.h"

namespace devserver {

struct ServerState;

// The scripted peer of the client: a game (or list) server on TCP and an
// update server on HTTP, answering from a Scenario. It speaks the wire formats
// and holds no game rule.
//
// It runs on the process's run loop, so in a test it shares the test's loop:
//
//     rt::RunLoop::instance().reset(rt::RunLoop::Driver::Virtual);
//     devserver::DevServer server(scenario);
//     ASSERT_TRUE(server.start());
//     socket.connect("127.0.0.1", server.tcpPort());
//     loop.runUntil([&] { return server.connectionCount() == 1; });
//
// Port 0 takes a free port; the default host is loopback. Everything received
// is recorded per connection (see ConnectionLog) unless recording is off.
class DevServer {
public:
    struct Options {
        std::string host = "127.0.0.1";
        int tcpPort = 0;
        int httpPort = 0;
        bool tcp = true;
        bool http = true;
        bool record = true;
    };

    DevServer();
    explicit DevServer(Scenario scenario);
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    rt::Result<bool> start(const Options& options);
    rt::Result<bool> start() { return start(Options{}); }
    // Stops listening and closes every connection at once.
    void stop();
    bool running() const;
    int tcpPort() const { return tcpPort_; }
    int httpPort() const { return httpPort_; }
    // The address listened on, as text.
    const std::string& host() const { return host_; }
    std::string httpUrl(const std::string& path) const;

    // Applies to requests from now on, on open connections too.
    void setScenario(Scenario scenario);
    const Scenario& scenario() const;
    void setLogger(std::function<void(const std::string&)> logger);

    // Sends a frame to every open game connection (after its delay).
    void push(const Scenario::Frame& frame);
    // Sends bytes as they are, framed or not: split frames, broken frames.
    void pushRaw(std::vector<uint8_t> bytes);
    // Closes every open game connection from the server's side, once what is
    // queued for it is written.
    void closeConnections();

    // Game connections in the order they were accepted, open or not.
    size_t connectionCount() const;
    const ConnectionLog& connection(size_t index) const;
    size_t openConnectionCount() const;
    // The requests no rule answered, on every connection, in order, each as
    // "id/type payload" (the payload's first bytes as the log shows them).
    std::vector<std::string> unanswered() const;
    // Request targets of every HTTP request, in order.
    const std::vector<std::string>& httpRequests() const;

private:
    std::shared_ptr<ServerState> state_;
    int tcpPort_ = 0;
    int httpPort_ = 0;
    std::string host_;
};

}  // namespace devserver
