#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "devserver/HttpRequestHead.h"
#include "devserver/ServerState.h"

namespace devserver {

// One HTTP/1.1 connection: reads one GET (or HEAD), answers it from the
// scenario's routes or from the served folder, and closes. A scripted route can
// send its body in timed chunks or cut it off early; timing uses the run
// loop's clock.
class HttpSession : public std::enable_shared_from_this<HttpSession> {
public:
    static constexpr size_t MAX_HEAD = 16384;

    HttpSession(std::shared_ptr<ServerState> state, asio::ip::tcp::socket socket, size_t number);

    void start();
    void abort();

private:
    void headRead(const asio::error_code& ec, size_t n);
    void answer(const HttpRequestHead& head);
    void respond(const Scenario::Route& route, bool withBody);
    void sendChunk();
    void write(std::string bytes);
    void startWrite();
    void finish();
    void drain();

    std::shared_ptr<ServerState> state_;
    asio::ip::tcp::socket socket_;
    size_t number_;
    std::string head_;
    std::array<uint8_t, 1024> drain_{};
    // The body still to send and how it goes.
    std::vector<uint8_t> body_;
    size_t bodySent_ = 0;
    size_t chunkBytes_ = 0;
    double chunkDelayMs_ = 0;
    std::vector<std::string> queue_;
    bool writing_ = false;
    bool lastQueued_ = false;
    bool open_ = true;
};

}  // namespace devserver
