#include "game/server/ServerManager.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <memory>
#include <utility>

#include "engine/event/EventManager.h"
#include "engine/system/QvConfig.h"
#include "game/Config.h"
#include "game/server/PackUtil.h"
#include "runtime/io/Log.h"
#include "runtime/io/Network.h"
#include "runtime/io/Socket.h"
#include "runtime/loop/Timer.h"
#include "runtime/zip/Deflate.h"

namespace {

// Read bytes are dropped from the front of the input only once they are
// this many and at least half of it, so reading a frame at a time does not
// move the rest every time.
constexpr size_t COMPACT_AFTER = 64 * 1024;

constexpr uint8_t HEARTBEAT[] = {0, 0, 0, 2, 0, 1};

struct Link {
    std::unique_ptr<rt::Socket> socket;
    std::unique_ptr<rt::Timer> timer;
    PackConfig::PackMap allPack;
    bool initialized = false;
    int reConnectNum = 0;

    // The frame reader. input gathers what arrived (its position stays at
    // its end, where the socket appends); inputRead is how far frames have
    // been taken from it.
    rt::ByteArray input;
    size_t inputRead = 0;
    bool isReadHead = false;
    uint32_t packageLen = 0;
    rt::ByteArray readByteArray;
    // Counts resets of the reader: a codec that connects or closes from
    // inside recvData ends the walk over the old connection's bytes.
    uint64_t generation = 0;
    bool reading = false;
    uint64_t bytesReceived = 0;
};

// Never destroyed: the link lives as long as the process, and tearing the
// socket down during static destruction would race the I/O context's own.
Link& link() {
    static Link* instance = new Link();
    return *instance;
}

uint32_t readU32At(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

uint16_t readU16At(const uint8_t* p) {
    return static_cast<uint16_t>((p[0] << 8) | p[1]);
}

void writeU16At(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v >> 8);
    p[1] = static_cast<uint8_t>(v);
}

void dispatch(std::string_view type) {
    EventManager::dispatchEvent(type, true);
}

}  // namespace

void ServerManager::init() {
    init(PackConfig::getAllPackClass());
}

void ServerManager::init(PackConfig::PackMap packs) {
    Link& s = link();
    if (!s.socket) {
        s.socket = std::make_unique<rt::Socket>();
        s.timer = std::make_unique<rt::Timer>(HEARTBEAT_DELAY, 0);
    }
    s.socket->close();
    s.socket->onConnect(rt::listener(&ServerManager::onConnect));
    s.socket->onData(rt::listener(&ServerManager::onData));
    s.socket->onClose(rt::listener(&ServerManager::onClose));
    s.socket->onIoError(rt::listener(&ServerManager::onIoError));
    s.timer->reset();
    s.timer->addEventListener(rt::Timer::TIMER, rt::listener(&ServerManager::onTimer));
    rt::Network::removeChangeListener(rt::listener(&ServerManager::onNetworkChange));
    s.allPack = std::move(packs);
    s.reConnectNum = 0;
    s.bytesReceived = 0;
    s.initialized = true;
    remoteAddress.clear();
    remotePort = 0;
    resetReader();
}

void ServerManager::connect(const std::string& ip, int port) {
    Link& s = link();
    if (!s.initialized) return;
    if (s.socket->connected()) {
        if (ip == remoteAddress && port == remotePort) {
            dispatch(SOCKET_SUCCESS);
            return;
        }
        s.socket->close();
    }
    // ip may be remoteAddress itself (the retries pass it), so it is copied
    // before the field is written.
    std::string host = ip;
    remoteAddress = host;
    remotePort = port;
    resetReader();
    s.socket->connect(host, port);
}

void ServerManager::send(int packId, int type, const rt::ByteArray* byte) {
    Link& s = link();
    if (!s.initialized || !s.socket->connected()) return;
    const size_t payload = byte ? byte->length() : 0;
    uint8_t head[8];
    const uint32_t length = static_cast<uint32_t>(payload + 4);
    head[0] = static_cast<uint8_t>(length >> 24);
    head[1] = static_cast<uint8_t>(length >> 16);
    head[2] = static_cast<uint8_t>(length >> 8);
    head[3] = static_cast<uint8_t>(length);
    writeU16At(head + 4, static_cast<uint32_t>(packId));
    writeU16At(head + 6, static_cast<uint32_t>(type));
    s.socket->writeBytes(head);
    if (payload > 0) s.socket->writeBytes(byte->view());
    s.socket->flush();
}

void ServerManager::closeConnect() {
    Link& s = link();
    if (!s.initialized || !s.socket->connected()) return;
    s.socket->close();
    s.timer->stop();
    resetReader();
}

void ServerManager::reset() {
    Link& s = link();
    if (s.socket) s.socket->close();
    if (s.timer) s.timer->stop();
    rt::Network::removeChangeListener(rt::listener(&ServerManager::onNetworkChange));
    s.allPack.clear();
    s.initialized = false;
    s.reConnectNum = 0;
    remoteAddress.clear();
    remotePort = 0;
    resetReader();
}

bool ServerManager::isConnected() {
    const Link& s = link();
    return s.initialized && s.socket->connected();
}

bool ServerManager::isWifi() {
    if (QvConfig::TYPE != QvConfig::ANDROID) return true;
    for (const rt::NetworkInterface& face : rt::Network::interfaces()) {
        if (!face.active) continue;
        std::string name = face.name;
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (name.find("wifi") != std::string::npos) return true;
    }
    return false;
}

void ServerManager::receiveBytes(std::span<const uint8_t> bytes) {
    Link& s = link();
    if (!s.initialized || bytes.empty()) return;
    s.input.writeBytes(bytes);
    s.bytesReceived += bytes.size();
    readFrames();
}

uint64_t ServerManager::bytesReceived() {
    return link().bytesReceived;
}

void ServerManager::onConnect() {
    Link& s = link();
    s.reConnectNum = 0;
    // A caller's connect may have ended the wait for a network change; a
    // change arriving later must not connect a second time.
    rt::Network::removeChangeListener(rt::listener(&ServerManager::onNetworkChange));
    writeHandshake();
    dispatch(SOCKET_SUCCESS);
    s.timer->reset();
    s.timer->start();
}

void ServerManager::onData() {
    Link& s = link();
    const size_t before = s.input.length();
    s.socket->readBytes(s.input);
    s.bytesReceived += s.input.length() - before;
    readFrames();
}

void ServerManager::onClose() {
    Link& s = link();
    resetReader();
    s.timer->stop();
    dispatch(SOCKET_CLOSE);
}

void ServerManager::onIoError(const rt::Value& message) {
    failed(message.stringView());
}

void ServerManager::onTimer() {
    Link& s = link();
    if (!s.socket->connected()) return;
    s.socket->writeBytes(HEARTBEAT);
    s.socket->flush();
}

void ServerManager::onNetworkChange() {
    rt::Network::removeChangeListener(rt::listener(&ServerManager::onNetworkChange));
    connect(remoteAddress, remotePort);
}

// A connection attempt failed or the connection broke: one retry at once,
// then SOCKET_ERROR and a retry on every network change.
void ServerManager::failed(std::string_view why) {
    Link& s = link();
    resetReader();
    if (s.reConnectNum == 0) {
        s.reConnectNum = 1;
        rt::log("link", std::string("connection failed (").append(why).append("); retrying once"));
        connect(remoteAddress, remotePort);
        return;
    }
    rt::log("link", std::string("connection failed (").append(why).append("); waiting for the network"));
    dispatch(SOCKET_ERROR);
    rt::Network::addChangeListener(rt::listener(&ServerManager::onNetworkChange));
}

// The server broke the framing. Retrying would only meet the same server
// again, and a retry that connects resets the count, so a server sending a
// bad frame on every connection would keep the client in a silent loop: the
// break is announced as a lost connection instead, and nothing is retried.
void ServerManager::broken(std::string_view why) {
    Link& s = link();
    rt::log("link", std::string("connection dropped (").append(why).append(")"));
    s.socket->close();
    resetReader();
    s.timer->stop();
    dispatch(SOCKET_CLOSE);
}

void ServerManager::writeHandshake() {
    Link& s = link();
    const rt::ByteArray& text = PackUtil::dataToJsonByte(
        rt::Value::array({Config::VERSION, QvConfig::GUID, QvConfig::PLATFORM_ID, Config::DeviceModel,
                          Config::DeviceSDKVersion, Config::DeviceManufacturer}));
    s.socket->writeU32(static_cast<uint32_t>(text.length()));
    s.socket->writeBytes(text);
    s.socket->flush();
}

void ServerManager::resetReader() {
    Link& s = link();
    s.input.clear();
    s.inputRead = 0;
    s.isReadHead = false;
    s.packageLen = 0;
    s.readByteArray.clear();
    ++s.generation;
}

// Takes every whole frame that has arrived; what is left waits for more.
void ServerManager::readFrames() {
    Link& s = link();
    // A codec that feeds bytes from inside recvData only adds them; the walk
    // already running takes them.
    if (s.reading) return;
    s.reading = true;
    const uint64_t generation = s.generation;
    while (s.generation == generation && readFrame()) {
    }
    s.reading = false;
    if (s.generation != generation) return;

    if (s.inputRead == s.input.length()) {
        s.input.setLength(0);
        s.inputRead = 0;
    } else if (s.inputRead >= COMPACT_AFTER && s.inputRead * 2 >= s.input.length()) {
        s.input.setPosition(s.inputRead);
        s.input.compact();
        s.input.setPosition(s.input.length());
        s.inputRead = 0;
    }
}

// One step of the reader: a length prefix, or a whole body handed on.
// Returns false when it must wait for more bytes or the link broke.
bool ServerManager::readFrame() {
    Link& s = link();
    size_t available = s.input.length() - s.inputRead;
    if (!s.isReadHead) {
        if (available < HEAD_LEN) return false;
        const uint32_t length = readU32At(s.input.data() + s.inputRead);
        s.inputRead += HEAD_LEN;
        available -= HEAD_LEN;
        // Checked before any of the body is buffered: a legal-looking prefix
        // would otherwise have the client hold gigabytes for one frame.
        if (length > MAX_BODY_LEN) {
            rt::log("link", "frame length " + std::to_string(length) + " is out of range");
            broken("bad frame length");
            return false;
        }
        s.packageLen = length;
        s.isReadHead = true;
    }
    if (available < s.packageLen) return false;

    const uint8_t* body = s.input.data() + s.inputRead;
    s.readByteArray.vector().assign(body, body + s.packageLen);
    s.inputRead += s.packageLen;
    // Ready for the next prefix before any codec runs, so a codec that fails
    // leaves the reader where it should be.
    s.isReadHead = false;
    if (!unpackBody()) return false;
    deliver();
    return true;
}

// Inflates the body when it is a raw DEFLATE stream that ends exactly at its
// end; false when it inflates beyond the cap, which breaks the link.
bool ServerManager::unpackBody() {
    Link& s = link();
    auto inflated = rt::Deflate::inflate(s.readByteArray.view(), MAX_INFLATED, true);
    if (inflated) {
        s.readByteArray.vector() = std::move(inflated).value();
    } else if (inflated.kind() == rt::ErrorKind::OverCap) {
        rt::log("link", "frame of " + std::to_string(s.readByteArray.length()) + " bytes inflates beyond " +
                            std::to_string(MAX_INFLATED));
        broken("frame too large");
        return false;
    }
    return true;
}

// Reads the id and type, leaves only the payload in readByteArray and hands
// it to the codec of the id.
void ServerManager::deliver() {
    Link& s = link();
    rt::ByteArray& body = s.readByteArray;
    if (body.length() < 4) {
        rt::log("link", "dropped a frame body of " + std::to_string(body.length()) + " bytes");
        return;
    }
    const uint16_t id = readU16At(body.data());
    const uint16_t type = readU16At(body.data() + 2);
    std::vector<uint8_t>& bytes = body.vector();
    bytes.erase(bytes.begin(), bytes.begin() + 4);
    // Most payloads are JSON, which is parsed where it lies when padded.
    body.pad();
    body.setPosition(0);
    body.clearFailure();

    auto codec = s.allPack.find(id);
    if (codec == s.allPack.end()) return;
    try {
        codec->second(type, body);
    } catch (const std::exception&) {
        rt::log("link", "codec of message " + std::to_string(id) + " failed on type " + std::to_string(type) +
                            " (" + std::to_string(body.length()) + " bytes)");
    } catch (...) {
        rt::log("link", "codec of message " + std::to_string(id) + " failed on type " + std::to_string(type));
    }
}
