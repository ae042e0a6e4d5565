#include "devserver/GameSession.h"

#include <algorithm>

#include "devserver/ByteText.h"
#include "runtime/codec/Json.h"
#include "runtime/loop/RunLoop.h"

namespace devserver {

using asio::ip::tcp;

GameSession::GameSession(std::shared_ptr<ServerState> state, tcp::socket socket,
                         std::shared_ptr<ConnectionLog> log, size_t number)
    : state_(std::move(state)), socket_(std::move(socket)), log_(std::move(log)), number_(number) {}

std::string GameSession::name() const {
    return "tcp #" + std::to_string(number_);
}

void GameSession::start() {
    asio::error_code ignored;
    socket_.set_option(tcp::no_delay(true), ignored);
    state_->log(name() + " connected");
    startRead();
}

void GameSession::startRead() {
    rt::IoContext::attach();
    auto self = shared_from_this();
    socket_.async_read_some(asio::buffer(chunk_), [self](const asio::error_code& ec, size_t n) {
        if (!self->open_) {
            // Half-closed by us: drain what the client still sends until it
            // closes too, so our close reaches it as an end, not a reset.
            if (ec) {
                self->abort();
            } else {
                self->startRead();
            }
            return;
        }
        if (ec) {
            self->shut(ec == asio::error::eof ? "client closed" : "client failed: " + ec.message());
            self->abort();
            return;
        }
        self->received(n);
    });
}

void GameSession::received(size_t n) {
    std::span<const uint8_t> bytes(chunk_.data(), n);
    if (state_->record) log_->bytes.insert(log_->bytes.end(), bytes.begin(), bytes.end());
    reader_.append(bytes);
    ClientFrameReader::Message message;
    while (open_ && !closing_ && reader_.next(message)) handle(message);
    startRead();
}

void GameSession::handle(const ClientFrameReader::Message& message) {
    using Kind = ClientFrameReader::Kind;
    switch (message.kind) {
        case Kind::Malformed:
            state_->log(name() + " malformed: " + message.error);
            shut("malformed: " + message.error);
            return;
        case Kind::Handshake: {
            auto parsed = rt::Json::parse(message.body);
            if (!parsed) {
                state_->log(name() + " handshake is not JSON");
                shut("malformed: handshake is not JSON");
                return;
            }
            log_->handshakeReceived = true;
            if (state_->record) log_->handshake = parsed.value();
            state_->log(name() + " handshake " + rt::Json::stringify(parsed.value()));
            for (const Scenario::Frame& frame : state_->scenario.onConnect) {
                if (sheet_->holds(frame.when)) send(sheet_->speak(frame, false));
            }
            return;
        }
        case Kind::Heartbeat:
            ++log_->heartbeats;
            state_->log(name() + " heartbeat");
            return;
        case Kind::Request:
            break;
    }
    if (state_->record)
        log_->frames.push_back({message.id, message.type, {message.body.begin(), message.body.end()}});
    state_->log(name() + " frame " + std::to_string(message.id) + "/" + std::to_string(message.type) + " " +
                std::to_string(message.body.size()) + " bytes");
    if (const Scenario::Rule* rule =
            state_->scenario.match(message.id, message.type, message.body, &armed_, sheet_.get())) {
        answer(*rule, message.body);
        return;
    }
    // A request the scenario has no rule for stays unanswered, and a client
    // waiting on it would wait in silence: the log names it.
    if (state_->record)
        log_->unanswered.push_back({message.id, message.type, {message.body.begin(), message.body.end()}});
    state_->log(name() + " no rule for " + std::to_string(message.id) + "/" + std::to_string(message.type) +
                " " + ByteText::printable(message.body, 120));
}

void GameSession::answer(const Scenario::Rule& rule, std::span<const uint8_t> payload) {
    Sheet::Pushes pushes;
    const bool resumed = rule.sheet && rule.sheet->owner;
    if (rule.sheet) {
        const bool rejoined = adopt(*rule.sheet, payload);
        pushes = sheet_->apply(*rule.sheet, payload);
        if (rule.sheet->build) tellWhenBuilt(rule.sheet->build->seconds);
        if (auto queues = sheet_->queues(); queues && rejoined) pushes.after.push_back(*queues);
    }
    for (const Scenario::Frame& push : pushes.ahead) send(push);
    double last = 0;
    for (const Scenario::Frame& frame : rule.reply) {
        if (!sheet_->holds(frame.when)) continue;
        send(sheet_->speak(sheet_->fill(frame, payload), resumed));
        last = std::max(last, frame.delayMs);
    }
    // What the sheet pushes follows the reply, as a server reports the
    // counters after the answer that moved them.
    for (Scenario::Frame& push : pushes.after) {
        push.delayMs = last;
        send(push);
    }
    if (!rule.close) return;
    if (last == 0) {
        closeAfterWrites("server closed");
        return;
    }
    // Scheduled after the replies, so at the same due time it runs after them.
    std::weak_ptr<GameSession> weak = weak_from_this();
    rt::RunLoop::instance().schedule(last, rt::Task::lambda([weak] {
                                         if (auto self = weak.lock()) self->closeAfterWrites("server closed");
                                     }));
}

// The request's payload element that names the owner, as text: a role id
// 900001 and a name "demo" both make a key. Whether the owner's sheet was
// there before (a login of an owner seen earlier).
bool GameSession::adopt(const Scenario::SheetChange& change, std::span<const uint8_t> payload) {
    if (!change.owner || payload.empty()) return false;
    auto parsed = rt::Json::parse(payload);
    if (!parsed || !parsed.value().isArray() || *change.owner >= parsed.value().size()) return false;
    const std::string owner = parsed.value()[*change.owner].toString();
    auto& sheet = state_->sheets[owner];
    const bool known = sheet != nullptr;
    if (!sheet) {
        // A new owner starts from what the connection learned before it
        // was named (the queues sent on connecting).
        sheet = std::make_shared<Sheet>(*sheet_);
        sheet->setOwner(parsed.value()[*change.owner]);
    }
    sheet->takeClock(*sheet_);
    sheet_ = sheet;
    return known;
}

// The level an upgrade raises is pushed when its time has run out, as long
// as the connection lasts; a later login finds it raised in the record.
void GameSession::tellWhenBuilt(double seconds) {
    std::weak_ptr<GameSession> weak = weak_from_this();
    rt::RunLoop::instance().schedule(seconds * 1000, rt::Task::lambda([weak, sheet = sheet_] {
                                         auto self = weak.lock();
                                         if (!self || self->sheet_ != sheet) return;
                                         if (auto region = sheet->due()) self->send(*region);
                                     }));
}

void GameSession::send(const Scenario::Frame& frame) {
    if (!open_ || closing_) return;
    if (frame.delayMs <= 0) {
        write(frame.encode());
        return;
    }
    std::weak_ptr<GameSession> weak = weak_from_this();
    rt::RunLoop::instance().schedule(frame.delayMs,
                                     rt::Task::lambda([weak, bytes = frame.encode()]() mutable {
                                         auto self = weak.lock();
                                         if (self && self->open_ && !self->closing_)
                                             self->write(std::move(bytes));
                                     }));
}

void GameSession::push(const Scenario::Frame& frame) {
    send(sheet_->speak(frame, false));
}

void GameSession::sendRaw(std::vector<uint8_t> bytes) {
    if (open_ && !closing_) write(std::move(bytes));
}

void GameSession::write(std::vector<uint8_t> bytes) {
    queue_.push_back(std::move(bytes));
    startWrite();
}

void GameSession::startWrite() {
    if (writing_ || !open_) return;
    if (queue_.empty()) {
        if (closing_) shut(closeReason_);
        return;
    }
    writing_ = true;
    rt::IoContext::attach();
    auto self = shared_from_this();
    asio::async_write(socket_, asio::buffer(queue_.front()), [self](const asio::error_code& ec, size_t) {
        self->writing_ = false;
        if (!self->open_) return;
        if (ec) {
            self->shut("client failed: " + ec.message());
            self->abort();
            return;
        }
        self->queue_.pop_front();
        self->startWrite();
    });
}

void GameSession::closeAfterWrites(const std::string& reason) {
    if (!open_ || closing_) return;
    closing_ = true;
    closeReason_ = reason;
    startWrite();
}

void GameSession::shut(const std::string& reason) {
    if (!open_) return;
    open_ = false;
    log_->open = false;
    log_->closeReason = reason;
    state_->log(name() + " " + reason);
    asio::error_code ignored;
    socket_.shutdown(tcp::socket::shutdown_send, ignored);
}

void GameSession::abort() {
    if (open_) {
        open_ = false;
        log_->open = false;
        log_->closeReason = "server stopped";
    }
    asio::error_code ignored;
    socket_.close(ignored);
}

}  // namespace devserver
