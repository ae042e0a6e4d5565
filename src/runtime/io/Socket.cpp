/*
 * Runs one TCP connection at a time on the shared Asio context and tells listeners when it
 * connects, brings data, closes or fails. Each connect() makes a fresh Connection, and completion
 * handlers reach the Socket only through that object's owner pointer, so results of an abandoned
 * attempt go nowhere. Received bytes collect in input_ until the read methods take them; written
 * bytes wait in output_ until flush() marks them for sending. Failure, timeout and the peer's
 * close pass through drop() before their listener runs, so that listener finds the socket idle and
 * may connect again.
 */
#include "runtime/io/Socket.h"

#include <array>
#include <utility>

#include "runtime/io/IoContext.h"

namespace rt {

using asio::ip::tcp;

// What the asynchronous operations of one connection touch. Their handlers
// hold it, so the Asio socket and the buffers outlive any late completion;
// owner goes null when the Socket drops the connection or is destroyed, and a
// handler that finds no owner does nothing.
struct Socket::Connection {
    explicit Connection(Socket* owner) : owner(owner), socket(IoContext::get()), resolver(IoContext::get()) {}

    // Clears the owner first, so handlers that the cancelled operations still complete find nobody
    // to notify. Errors are ignored because the socket may not be open or connected yet.
    void shut() {
        owner = nullptr;
        asio::error_code ignored;
        resolver.cancel();
        socket.shutdown(tcp::socket::shutdown_both, ignored);
        socket.close(ignored);
    }

    Socket* owner;
    tcp::socket socket;
    tcp::resolver resolver;
    std::array<uint8_t, 16384> readChunk{};
    // The bytes of the write in flight. Asio needs them to stay put until it completes, while
    // output_ may grow or reallocate meanwhile.
    std::vector<uint8_t> writing;
    bool writeInFlight = false;
};

Socket::Socket() = default;

// Detaches the connection, so a handler still queued in the context never follows a pointer to the
// destroyed Socket.
Socket::~Socket() {
    drop();
}

// Abandons a running connection without a notice and discards its unread and unsent bytes before
// starting the new attempt.
void Socket::connect(const std::string& host, int port) {
    drop();
    input_.clear();
    inputRead_ = 0;
    output_.clear();
    flushed_ = 0;
    auto conn = std::make_shared<Connection>(this);
    conn_ = conn;
    state_ = State::Connecting;
    IoContext::attach();
    armTimeout(conn);
    startConnect(conn, host, port);
}

void Socket::startConnect(const std::shared_ptr<Connection>& conn, const std::string& host, int port) {
    auto done = [conn](const asio::error_code& ec) {
        if (!conn->owner) return;
        if (ec) {
            conn->owner->failed(conn, ec.message());
        } else {
            conn->owner->connected(conn);
        }
    };
    if (port < 1 || port > 65535) {
        // Reported on a later turn like every other failure, so a caller's
        // listener never runs inside its own connect().
        asio::post(IoContext::get(), [done] { done(asio::error::invalid_argument); });
        return;
    }
    asio::error_code ec;
    // A literal address parses here and skips the resolver; an error only means that host is
    // treated as a name.
    asio::ip::address address = asio::ip::make_address(host, ec);
    if (!ec) {
        conn->socket.async_connect(tcp::endpoint(address, static_cast<uint16_t>(port)), done);
        return;
    }
    // A name: resolving it runs on Asio's resolver thread, whose result comes
    // back through the context like any completion.
    conn->resolver.async_resolve(
        host, std::to_string(port),
        [conn, done](const asio::error_code& ec, tcp::resolver::results_type results) {
            if (!conn->owner) return;
            if (ec) {
                conn->owner->failed(conn, ec.message());
                return;
            }
            // Tries the resolved endpoints in turn until one connects; done gets an error only
            // when none did.
            asio::async_connect(conn->socket, results,
                                [done](const asio::error_code& ec, const tcp::endpoint&) { done(ec); });
        });
}

void Socket::connected(const std::shared_ptr<Connection>& conn) {
    cancelTimeout();
    state_ = State::Connected;
    asio::error_code ignored;
    // Frames are small and written whole; waiting to coalesce them only adds
    // latency.
    conn->socket.set_option(tcp::no_delay(true), ignored);
    // Reading starts before the listener runs, since the listener may close, reconnect or destroy
    // this Socket and no member may be touched afterwards.
    startRead(conn);
    // A copy runs, so a listener that destroys the socket does not destroy the
    // function it is running.
    Task(onConnect_).invoke();
}

void Socket::startRead(const std::shared_ptr<Connection>& conn) {
    conn->socket.async_read_some(asio::buffer(conn->readChunk), [conn](const asio::error_code& ec, size_t n) {
        if (!conn->owner) return;
        if (!ec) {
            conn->owner->received(conn, n);
        } else if (ec == asio::error::eof) {
            // An orderly end of the stream goes to the close listener, not the error listener.
            conn->owner->closedByPeer(conn);
        } else if (ec != asio::error::operation_aborted) {
            conn->owner->failed(conn, ec.message());
        }
    });
}

void Socket::received(const std::shared_ptr<Connection>& conn, size_t n) {
    if (inputRead_ > 0 && inputRead_ == input_.size()) {
        input_.clear();
        inputRead_ = 0;
    } else if (inputRead_ > 65536 && inputRead_ * 2 > input_.size()) {
        // Moves the unread tail to the front only when the consumed part is large and more than
        // half the buffer. With 70000 of 100000 bytes read, 30000 are moved; with 70000 of 200000,
        // nothing is.
        input_.erase(input_.begin(), input_.begin() + static_cast<std::ptrdiff_t>(inputRead_));
        inputRead_ = 0;
    }
    // The chunk must be copied out before the next read starts, because that read fills the same
    // array.
    input_.insert(input_.end(), conn->readChunk.begin(),
                  conn->readChunk.begin() + static_cast<std::ptrdiff_t>(n));
    // Read on before telling the listener: if it closes or reconnects, the
    // pending read of this connection just finds no owner.
    startRead(conn);
    Task(onData_).invoke();
}

// Takes n bytes, or everything available when n is 0. Asking for more than has arrived returns
// false and consumes nothing.
bool Socket::readBytes(ByteArray& dest, size_t n) {
    size_t available = bytesAvailable();
    if (n == 0) n = available;
    if (n > available) return false;
    dest.writeBytes(std::span<const uint8_t>(input_.data() + inputRead_, n));
    inputRead_ += n;
    return true;
}

// Reads big-endian: 00 00 01 02 gives 258. With fewer than four bytes it returns 0 and consumes
// nothing, so check bytesAvailable() to tell that from a real zero.
uint32_t Socket::readU32() {
    if (bytesAvailable() < 4) return 0;
    const uint8_t* p = input_.data() + inputRead_;
    inputRead_ += 4;
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

void Socket::writeBytes(std::span<const uint8_t> bytes) {
    if (state_ != State::Connected) return;
    output_.insert(output_.end(), bytes.begin(), bytes.end());
}

void Socket::writeU32(uint32_t value) {
    const uint8_t bytes[4] = {static_cast<uint8_t>(value >> 24), static_cast<uint8_t>(value >> 16),
                              static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)};
    writeBytes(bytes);
}

void Socket::flush() {
    if (state_ != State::Connected) return;
    // Marks a prefix of output_; bytes written later wait for the next flush. If a write is in
    // flight, its completion handler sends the marked part.
    flushed_ = output_.size();
    startWrite(conn_);
}

void Socket::startWrite(const std::shared_ptr<Connection>& conn) {
    if (conn->writeInFlight || flushed_ == 0) return;
    // Only the flushed prefix moves over: with 5 bytes flushed and 3 more written since, 5 are
    // sent and 3 stay in output_.
    conn->writing.assign(output_.begin(), output_.begin() + static_cast<std::ptrdiff_t>(flushed_));
    output_.erase(output_.begin(), output_.begin() + static_cast<std::ptrdiff_t>(flushed_));
    flushed_ = 0;
    conn->writeInFlight = true;
    asio::async_write(conn->socket, asio::buffer(conn->writing), [conn](const asio::error_code& ec, size_t) {
        conn->writeInFlight = false;
        if (!conn->owner) return;
        if (!ec) {
            conn->owner->startWrite(conn);
        } else if (ec != asio::error::operation_aborted) {
            conn->owner->failed(conn, ec.message());
        }
    });
}

void Socket::failed(const std::shared_ptr<Connection>& conn, const std::string& message) {
    if (conn != conn_) return;
    // Received bytes stay in input_ after a drop, so they can still be read until close() or the
    // next connect() clears them.
    drop();
    Callback(onIoError_).invoke(Value(message));
}

void Socket::closedByPeer(const std::shared_ptr<Connection>& conn) {
    if (conn != conn_) return;
    drop();
    Task(onClose_).invoke();
}

void Socket::close() {
    drop();
    input_.clear();
    inputRead_ = 0;
    output_.clear();
    flushed_ = 0;
}

void Socket::drop() {
    cancelTimeout();
    state_ = State::Idle;
    if (conn_) {
        conn_->shut();
        conn_.reset();
    }
}

void Socket::armTimeout(const std::shared_ptr<Connection>& conn) {
    if (timeout_ <= 0) return;
    // Held weakly, so a pending timeout doesn't keep an abandoned connection alive.
    std::weak_ptr<Connection> weak = conn;
    timeoutTask_ = RunLoop::instance().schedule(timeout_, Task::lambda([weak] {
                                                    auto conn = weak.lock();
                                                    if (!conn || !conn->owner) return;
                                                    Socket* owner = conn->owner;
                                                    // This task is already running, so its id is
                                                    // forgotten before failed() reaches cancelTimeout().
                                                    owner->timeoutTask_ = 0;
                                                    if (owner->state_ == State::Connecting)
                                                        owner->failed(conn, "connection timed out");
                                                }));
}

void Socket::cancelTimeout() {
    if (timeoutTask_ != 0) RunLoop::instance().cancel(timeoutTask_);
    timeoutTask_ = 0;
}

}  // namespace rt
