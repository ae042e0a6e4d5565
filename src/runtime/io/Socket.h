#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "runtime/loop/Listener.h"
#include "runtime/loop/RunLoop.h"
#include "runtime/value/ByteArray.h"
#include "runtime/value/Object.h"

namespace rt {

// The runtime's TCP client socket, on the loop.
//
//     socket.onConnect(rt::listener(this, &Link::connected));
//     socket.onData(rt::listener(this, &Link::dataArrived));
//     socket.connect("127.0.0.1", 8001);
//
// Nothing blocks: the name is resolved and the connection made in the
// background, and every notice (connected, data available, closed by the peer,
// I/O error with its message) arrives on a later loop turn, one at a time.
// Received bytes wait in the socket until read; written bytes wait until
// flush(). A close made by the client raises nothing; each new connection
// starts with nothing buffered either way. Failures are notices, never
// exceptions. A listener may connect again, close, or destroy the socket from
// inside any notice.
//
// The socket is owned by whoever made it and may not be moved or copied; a
// listener bound to an object is skipped once that object is gone.
class Socket : public Object {
public:
    static constexpr double DEFAULT_TIMEOUT = 20000;

    Socket();
    ~Socket() override;
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    void onConnect(Task listener) { onConnect_ = std::move(listener); }
    void onData(Task listener) { onData_ = std::move(listener); }
    void onClose(Task listener) { onClose_ = std::move(listener); }
    // The argument is the failure's message, a string Value.
    void onIoError(Callback listener) { onIoError_ = std::move(listener); }

    // Host name or address. A connection already open or opening is closed
    // first, without a notice.
    void connect(const std::string& host, int port);
    bool connected() const { return state_ == State::Connected; }
    bool connecting() const { return state_ == State::Connecting; }
    // How long a connection attempt may take before it fails, in loop ms.
    void setTimeout(double ms) { timeout_ = ms; }
    double timeout() const { return timeout_; }

    size_t bytesAvailable() const { return input_.size() - inputRead_; }
    // Appends n received bytes to dest at its position (0 means all there are)
    // and moves its position past them; false, and nothing read, when fewer
    // than n are there.
    bool readBytes(ByteArray& dest, size_t n = 0);
    // A big-endian u32; 0 and nothing read when fewer than 4 bytes are there.
    uint32_t readU32();

    // Queues bytes for the next flush; ignored while not connected.
    void writeBytes(std::span<const uint8_t> bytes);
    void writeBytes(const ByteArray& bytes) { writeBytes(bytes.view()); }
    void writeU32(uint32_t value);
    void flush();
    // Closes without a notice; bytes not yet flushed are dropped.
    void close();

private:
    struct Connection;
    enum class State { Idle, Connecting, Connected };

    void startConnect(const std::shared_ptr<Connection>& conn, const std::string& host, int port);
    void connected(const std::shared_ptr<Connection>& conn);
    void received(const std::shared_ptr<Connection>& conn, size_t n);
    void startRead(const std::shared_ptr<Connection>& conn);
    void startWrite(const std::shared_ptr<Connection>& conn);
    void failed(const std::shared_ptr<Connection>& conn, const std::string& message);
    void closedByPeer(const std::shared_ptr<Connection>& conn);
    // Forgets the current connection; its late completions find no owner.
    void drop();
    void armTimeout(const std::shared_ptr<Connection>& conn);
    void cancelTimeout();

    State state_ = State::Idle;
    std::shared_ptr<Connection> conn_;
    double timeout_ = DEFAULT_TIMEOUT;
    RunLoop::Id timeoutTask_ = 0;

    // Received bytes not yet read; the read part is dropped lazily so reading
    // a frame at a time does not move the buffer every time.
    std::vector<uint8_t> input_;
    size_t inputRead_ = 0;
    // Written bytes not yet handed to the connection; the first flushed_ of
    // them were flushed and go out as soon as the write in flight ends.
    std::vector<uint8_t> output_;
    size_t flushed_ = 0;

    Task onConnect_;
    Task onData_;
    Task onClose_;
    Callback onIoError_;
};

}  // namespace rt
