/*
 * Serves one request per connection: reads the head, picks a scripted route, a file or an error
 * page, and sends it. All answers pass through respond(), which queues the head and hands the body
 * to sendChunk(). Writes go out one at a time from a queue, and once the last piece is marked as
 * queued and the queue is empty, the session half-closes and drains until the client ends. The
 * open flag is checked in the callbacks, because abort() can come while a read, a write or a timed
 * chunk is pending.
 */
#include "devserver/HttpSession.h"

#include <algorithm>
#include <array>
#include <fstream>

#include "devserver/ServedPath.h"
#include "runtime/loop/RunLoop.h"

namespace devserver {
namespace {

using asio::ip::tcp;

// A scripted route may carry a status that is not listed; it gets a placeholder word so the status
// line keeps its three parts.
const char* reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 204:
            return "No Content";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 304:
            return "Not Modified";
        case 400:
            return "Bad Request";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 500:
            return "Internal Server Error";
        case 503:
            return "Service Unavailable";
        default:
            return "Status";
    }
}

std::string contentType(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    // Lower-cased first, so "MAP.PNG" is served as image/png too.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == ".xml") return "text/xml; charset=utf-8";
    if (ext == ".json") return "application/json";
    if (ext == ".txt") return "text/plain; charset=utf-8";
    if (ext == ".html") return "text/html; charset=utf-8";
    if (ext == ".png") return "image/png";
    return "application/octet-stream";
}

Scenario::Route plain(int status) {
    Scenario::Route route;
    route.status = status;
    std::string text = std::to_string(status) + " " + reason(status) + "\n";
    route.body.assign(text.begin(), text.end());
    route.contentType = "text/plain; charset=utf-8";
    return route;
}

}  // namespace

HttpSession::HttpSession(std::shared_ptr<ServerState> state, tcp::socket socket, size_t number)
    : state_(std::move(state)), socket_(std::move(socket)), number_(number) {}

void HttpSession::start() {
    rt::IoContext::attach();
    auto self = shared_from_this();
    // The read can take in bytes beyond the blank line; n counts only up to and including it,
    // which is why headRead() parses the first n bytes and not all of head_.
    asio::async_read_until(socket_, asio::dynamic_buffer(head_, MAX_HEAD), "\r\n\r\n",
                           [self](const asio::error_code& ec, size_t n) { self->headRead(ec, n); });
}

void HttpSession::headRead(const asio::error_code& ec, size_t n) {
    if (!open_) return;
    std::optional<HttpRequestHead> head;
    if (!ec) head = HttpRequestHead::parse(std::string_view(head_).substr(0, n));
    if (ec && ec != asio::error::not_found) {
        abort();  // gone before a whole request arrived
        return;
    }
    if (!head) {
        // A head longer than MAX_HEAD ends the read with not_found.
        state_->log("http #" + std::to_string(number_) + " bad request");
        respond(plain(400), true);
        return;
    }
    answer(*head);
}

void HttpSession::answer(const HttpRequestHead& head) {
    if (state_->record) state_->httpRequests.push_back(head.target);
    state_->log("http #" + std::to_string(number_) + " " + head.method + " " + head.target);
    // HEAD takes the same path as GET and gets the same headers, Content-Length included, but no
    // body.
    bool withBody = head.method == "GET";
    if (!withBody && head.method != "HEAD") {
        respond(plain(405), true);
        return;
    }
    std::string_view path = head.path();
    // Scripted routes come before the folder, so a route can stand in for a file of the same path.
    if (const Scenario::Route* route = state_->scenario.route(path)) {
        respond(*route, withBody);
        return;
    }
    auto file = ServedPath::resolve(state_->scenario.httpRoot, path);
    std::ifstream in;
    if (file) in.open(*file, std::ios::binary);
    if (!file || !in.is_open()) {
        respond(plain(404), withBody);
        return;
    }
    Scenario::Route route;
    route.body.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    route.contentType = contentType(*file);
    respond(route, withBody);
}

void HttpSession::respond(const Scenario::Route& route, bool withBody) {
    std::string text = "HTTP/1.1 " + std::to_string(route.status) + " " + reason(route.status) + "\r\n";
    // The length announced is that of the full body, even for HEAD or a cut route: 100 bytes with
    // cutAfter 40 announce 100 and send 40, which the client sees as a broken transfer.
    if (!route.noLength) text += "Content-Length: " + std::to_string(route.body.size()) + "\r\n";
    text += "Content-Type: " + route.contentType + "\r\nConnection: close\r\n";
    for (const auto& [name, value] : route.headers) text += name + ": " + value + "\r\n";
    text += "\r\n";
    write(std::move(text));
    // Without a body body_ stays empty, and sendChunk() goes straight to marking the end.
    if (withBody) {
        size_t length = std::min(route.body.size(), route.cutAfter.value_or(route.body.size()));
        body_.assign(route.body.begin(), route.body.begin() + static_cast<std::ptrdiff_t>(length));
    }
    chunkBytes_ = route.chunkBytes;
    chunkDelayMs_ = route.chunkDelayMs;
    sendChunk();
}

void HttpSession::sendChunk() {
    if (!open_) return;
    for (;;) {
        size_t left = body_.size() - bodySent_;
        // A chunk size of 0 means the whole rest at once. A body of 10 with chunks of 4 goes out
        // as 4, 4 and 2; without a delay this loop queues all three in one call, with one it
        // queues a single chunk per call.
        size_t n = chunkBytes_ > 0 ? std::min(chunkBytes_, left) : left;
        if (n > 0) {
            write(std::string(body_.begin() + static_cast<std::ptrdiff_t>(bodySent_),
                              body_.begin() + static_cast<std::ptrdiff_t>(bodySent_ + n)));
            bodySent_ += n;
        }
        if (bodySent_ >= body_.size()) {
            // Set before startWrite(), which finishes the session only when it finds the queue
            // empty and this flag set. If a write is still under way, its completion handler calls
            // startWrite() again and finishes then.
            lastQueued_ = true;
            startWrite();
            return;
        }
        if (chunkDelayMs_ > 0) break;
    }
    // The task holds the session: between chunks no operation is pending
    // that would.
    auto self = shared_from_this();
    rt::RunLoop::instance().schedule(chunkDelayMs_, rt::Task::lambda([self] { self->sendChunk(); }));
}

void HttpSession::write(std::string bytes) {
    queue_.push_back(std::move(bytes));
    startWrite();
}

void HttpSession::startWrite() {
    // Only one async_write may run on the socket at a time, or their bytes could interleave; later
    // pieces wait in the queue for the handler to restart this method.
    if (writing_ || !open_) return;
    if (queue_.empty()) {
        if (lastQueued_) finish();
        return;
    }
    writing_ = true;
    rt::IoContext::attach();
    auto self = shared_from_this();
    asio::async_write(socket_, asio::buffer(queue_.front()), [self](const asio::error_code& ec, size_t) {
        self->writing_ = false;
        if (!self->open_) return;
        if (ec) {
            self->abort();
            return;
        }
        self->queue_.erase(self->queue_.begin());
        self->startWrite();
    });
}

void HttpSession::finish() {
    // Half-close, then wait for the client's end: closing with its bytes
    // unread would reset the connection and could lose the response's tail.
    asio::error_code ignored;
    socket_.shutdown(tcp::socket::shutdown_send, ignored);
    drain();
}

// What arrives is thrown away. The loop ends when the client closes, the read fails or abort() was
// called.
void HttpSession::drain() {
    auto self = shared_from_this();
    socket_.async_read_some(asio::buffer(drain_), [self](const asio::error_code& ec, size_t) {
        if (ec || !self->open_) {
            self->abort();
            return;
        }
        self->drain();
    });
}

// Closing makes pending operations complete with an error; their handlers then find open_ false
// and stop. Calling it again does no harm, as close errors are ignored.
void HttpSession::abort() {
    open_ = false;
    asio::error_code ignored;
    socket_.close(ignored);
}

}  // namespace devserver
