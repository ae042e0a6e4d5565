#pragma once

#include <array>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "devserver/ClientFrameReader.h"
#include "devserver/ServerState.h"

namespace devserver {

// One client of the scripted game server: reads its handshake, requests and
// heartbeats, records them, and answers from the scenario's rules. A
// malformed stream closes the connection and nothing else. Replies with a
// delay wait on the run loop's clock, so tests move them with virtual time.
class GameSession : public std::enable_shared_from_this<GameSession> {
public:
    GameSession(std::shared_ptr<ServerState> state, asio::ip::tcp::socket socket,
                std::shared_ptr<ConnectionLog> log, size_t number);

    void start();
    // Sends now, or after the frame's delay.
    void send(const Scenario::Frame& frame);
    void sendRaw(std::vector<uint8_t> bytes);
    // Sends a frame from outside the scenario (a test's push); the sheet
    // learns from it what a reply would teach it.
    void push(const Scenario::Frame& frame);
    // Closes once everything queued so far is written.
    void closeAfterWrites(const std::string& reason);
    bool open() const { return open_; }
    // Closes at once, whatever is queued or still arriving.
    void abort();

private:
    void startRead();
    void received(size_t n);
    void handle(const ClientFrameReader::Message& message);
    void answer(const Scenario::Rule& rule, std::span<const uint8_t> payload);
    bool adopt(const Scenario::SheetChange& change, std::span<const uint8_t> payload);
    void tellWhenBuilt(double seconds);
    void write(std::vector<uint8_t> bytes);
    void startWrite();
    void shut(const std::string& reason);
    std::string name() const;

    std::shared_ptr<ServerState> state_;
    asio::ip::tcp::socket socket_;
    std::shared_ptr<ConnectionLog> log_;
    size_t number_;
    ClientFrameReader reader_;
    // The rules that an earlier request of this connection armed.
    Scenario::Armed armed_;
    // This connection's player, until a rule names the owner whose sheet it
    // shares from then on.
    std::shared_ptr<Sheet> sheet_ = std::make_shared<Sheet>();
    std::array<uint8_t, 16384> chunk_{};
    std::deque<std::vector<uint8_t>> queue_;
    bool writing_ = false;
    bool closing_ = false;
    bool open_ = true;
    std::string closeReason_;
};

}  // namespace devserver
