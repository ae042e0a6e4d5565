/*
 * Listens for game and HTTP clients and hands each accepted socket to a session of its own.
 * Everything a run shares sits in one ServerState, held by the server and by the pending accept
 * handlers, so a handler that completes late still finds valid memory. start() puts a new state in
 * place and stop() marks the current one as not running. Sessions are listed by weak pointer, so
 * the lists do not keep them alive, while the connection logs are owned by the state and stay
 * readable after their session has ended.
 */
#include "devserver/DevServer.h"

#include "devserver/ByteText.h"
#include "devserver/GameSession.h"
#include "devserver/HttpSession.h"
#include "devserver/ServerState.h"

namespace devserver {
namespace {

using asio::ip::tcp;

// Drops the entries whose session is gone. It runs before each new session is listed, so the list
// does not grow with every client ever served.
template <typename Session>
void prune(std::vector<std::weak_ptr<Session>>& sessions) {
    std::erase_if(sessions, [](const std::weak_ptr<Session>& weak) {
        auto session = weak.lock();
        return !session;
    });
}

// One accept is pending at a time; its handler starts the next, which keeps the chain going until
// the state stops running.
void acceptGame(const std::shared_ptr<ServerState>& state) {
    rt::IoContext::attach();
    state->tcpAcceptor.async_accept([state](const asio::error_code& ec, tcp::socket socket) {
        // stop() closes the acceptor, which completes the pending accept with an error. Without
        // this return the handler would go on accepting on a closed acceptor.
        if (!state->running) return;
        if (!ec) {
            auto log = std::make_shared<ConnectionLog>();
            // Stored before the session is made, so the size passed below is the connection's
            // number counted from 1. Logs carry over between starts, and the numbers go on with
            // them.
            state->connections.push_back(log);
            auto session =
                std::make_shared<GameSession>(state, std::move(socket), log, state->connections.size());
            prune(state->gameSessions);
            state->gameSessions.push_back(session);
            session->start();
        }
        // A failed accept (too many open files, say) costs that client only.
        acceptGame(state);
    });
}

// The same chain as acceptGame(), but without a ConnectionLog; the session gets a running number,
// which start() also carries over.
void acceptHttp(const std::shared_ptr<ServerState>& state) {
    rt::IoContext::attach();
    state->httpAcceptor.async_accept([state](const asio::error_code& ec, tcp::socket socket) {
        if (!state->running) return;
        if (!ec) {
            auto session = std::make_shared<HttpSession>(state, std::move(socket), ++state->httpCount);
            prune(state->httpSessions);
            state->httpSessions.push_back(session);
            session->start();
        }
        acceptHttp(state);
    });
}

// Each step runs only while ec is clear, so the first failure is the one reported.
rt::Result<bool> listen(tcp::acceptor& acceptor, const asio::ip::address& address, int port, int& bound) {
    asio::error_code ec;
    tcp::endpoint endpoint(address, static_cast<uint16_t>(port));
    acceptor.open(endpoint.protocol(), ec);
    // On POSIX systems this lets a restarted server bind its port while old connections still sit
    // in TIME_WAIT.
    if (!ec) acceptor.set_option(tcp::acceptor::reuse_address(true), ec);
    if (!ec) acceptor.bind(endpoint, ec);
    if (!ec) acceptor.listen(asio::socket_base::max_listen_connections, ec);
    // For port 0 the system has picked one by now, so the number is read back from the socket.
    if (!ec) bound = acceptor.local_endpoint(ec).port();
    if (ec) {
        // A separate code, so that closing does not overwrite the failure whose message is used
        // below.
        asio::error_code ignored;
        acceptor.close(ignored);
        return rt::Result<bool>::failure("cannot listen on " + address.to_string() + ":" +
                                         std::to_string(port) + ": " + ec.message());
    }
    return rt::Result<bool>::success(true);
}

}  // namespace

// state_ is set from the start, so the scenario and logger can be given before start().
DevServer::DevServer() : state_(std::make_shared<ServerState>()) {}

DevServer::DevServer(Scenario scenario) : DevServer() {
    state_->scenario = std::move(scenario);
}

DevServer::~DevServer() {
    stop();
}

// An earlier run is stopped first, so a start that fails leaves the server stopped. The port and
// address checks come before anything is moved out of the old state, which therefore keeps its
// scenario and logs if they fail.
rt::Result<bool> DevServer::start(const Options& options) {
    stop();
    if (options.tcpPort < 0 || options.tcpPort > 65535 || options.httpPort < 0 || options.httpPort > 65535) {
        return rt::Result<bool>::failure("ports go from 0 to 65535");
    }
    asio::error_code ec;
    // make_address reads numeric addresses and looks up no names, so this one name is translated
    // by hand.
    std::string host = options.host == "localhost" ? "127.0.0.1" : options.host;
    asio::ip::address address = asio::ip::make_address(host, ec);
    if (ec) return rt::Result<bool>::failure("not an address: " + options.host);
    // A fresh state per start: completions of the last run still hold the
    // old one and find it stopped. What was recorded carries over.
    auto state = std::make_shared<ServerState>();
    state->scenario = std::move(state_->scenario);
    state->logger = std::move(state_->logger);
    state->connections = std::move(state_->connections);
    state->httpRequests = std::move(state_->httpRequests);
    state->httpCount = state_->httpCount;
    state->record = options.record;
    // Put in place before listening, so that stop() below acts on the new state and its acceptors.
    state_ = state;
    if (options.tcp) {
        auto result = listen(state->tcpAcceptor, address, options.tcpPort, tcpPort_);
        if (!result) return result;
    }
    if (options.http) {
        auto result = listen(state->httpAcceptor, address, options.httpPort, httpPort_);
        if (!result) {
            // The TCP listener may already be open; this closes it and sets its port back to 0.
            stop();
            return result;
        }
    }
    host_ = address.to_string();
    // Set once the listeners asked for are bound, and before the first accept, whose handler gives
    // up when it is false.
    state->running = true;
    if (options.tcp) acceptGame(state);
    if (options.http) acceptHttp(state);
    return rt::Result<bool>::success(true);
}

// May be called repeatedly or before any start, as errors from closing are ignored. Logs, scenario
// and request list are kept.
void DevServer::stop() {
    ServerState& s = *state_;
    // Cleared before the acceptors close, so the handlers this wakes do not accept again.
    s.running = false;
    asio::error_code ignored;
    s.tcpAcceptor.close(ignored);
    s.httpAcceptor.close(ignored);
    for (auto& weak : s.gameSessions) {
        // The locked pointer keeps the session alive while abort() runs.
        if (auto session = weak.lock()) session->abort();
    }
    for (auto& weak : s.httpSessions) {
        if (auto session = weak.lock()) session->abort();
    }
    s.gameSessions.clear();
    s.httpSessions.clear();
    tcpPort_ = 0;
    httpPort_ = 0;
}

bool DevServer::running() const {
    return state_->running;
}

// The path is appended as it stands, so it brings its own leading slash. The port is 0 while no
// HTTP listener is bound.
std::string DevServer::httpUrl(const std::string& path) const {
    return "http://" + host_ + ":" + std::to_string(httpPort_) + path;
}

void DevServer::setScenario(Scenario scenario) {
    state_->scenario = std::move(scenario);
}

// The reference points into the current state, which start() replaces; fetch it again after a
// restart.
const Scenario& DevServer::scenario() const {
    return state_->scenario;
}

void DevServer::setLogger(std::function<void(const std::string&)> logger) {
    state_->logger = std::move(logger);
}

void DevServer::push(const Scenario::Frame& frame) {
    for (auto& weak : state_->gameSessions) {
        if (auto session = weak.lock(); session && session->open()) session->push(frame);
    }
}

void DevServer::pushRaw(std::vector<uint8_t> bytes) {
    for (auto& weak : state_->gameSessions) {
        if (auto session = weak.lock(); session && session->open()) session->sendRaw(bytes);
    }
}

// Unlike stop(), this leaves the listeners open, so clients can connect again.
void DevServer::closeConnections() {
    for (auto& weak : state_->gameSessions) {
        if (auto session = weak.lock()) session->closeAfterWrites("server closed");
    }
}

size_t DevServer::connectionCount() const {
    return state_->connections.size();
}

// The index counts over all starts of this server, and at() throws std::out_of_range past the end.
// Later connections do not move the log, since the list holds pointers to it.
const ConnectionLog& DevServer::connection(size_t index) const {
    return *state_->connections.at(index);
}

size_t DevServer::openConnectionCount() const {
    size_t open = 0;
    for (const auto& log : state_->connections) open += log->open ? 1 : 0;
    return open;
}

// Ordered by connection first, then by arrival within it, so requests of two connections are not
// interleaved by time. The limit of 120 shows up to 40 bytes of a payload that is not text.
std::vector<std::string> DevServer::unanswered() const {
    std::vector<std::string> all;
    for (const auto& log : state_->connections) {
        for (const auto& frame : log->unanswered)
            all.push_back(std::to_string(frame.id) + "/" + std::to_string(frame.type) + " " +
                          ByteText::printable(frame.payload, 120));
    }
    return all;
}

const std::vector<std::string>& DevServer::httpRequests() const {
    return state_->httpRequests;
}

}  // namespace devserver
