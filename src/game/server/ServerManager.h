#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/event/EventName.h"
#include "game/server/PackConfig.h"
#include "runtime/value/ByteArray.h"
#include "runtime/value/Value.h"

// The client's one network link: a single TCP connection, first to the list
// server and then to the chosen game server.
//
// Requests go out as frames of a 4-byte big-endian length (payload + 4), a
// 2-byte message id, a 2-byte type and the payload. Every new connection
// first sends the handshake (a length and the JSON text of the client's
// version, the device identifier, the platform id and the device's model,
// system version and maker, read from Config and QvConfig as they are at that
// moment), and a heartbeat keeps it alive every 60000 ms. Replies and pushes
// come in as a 4-byte length and a body that is raw DEFLATE or not (only
// trying tells); the body's id picks the codec from the registry, which gets
// the type and the payload.
//
// The other subsystems learn about the link only from three hub events:
// SOCKET_SUCCESS, SOCKET_ERROR (a connection failed again after the one
// automatic retry; the next attempt waits for a network change) and
// SOCKET_CLOSE (the server closed the connection). A request sent while the
// link is down is lost without notice, and a close the client makes itself
// raises nothing.
//
// Every new connection and every close start the frame reader empty, so no
// bytes of one connection complete a frame of another. A length prefix above
// MAX_BODY_LEN (checked before the body is buffered), or a body that inflates
// beyond MAX_INFLATED, is the server breaking the protocol: the client drops
// the connection and raises SOCKET_CLOSE, without the automatic retry. A codec that throws or rejects its
// payload does not disturb the reader. Nothing sent or received is logged beyond ids, types and sizes:
// requests carry passwords and sessions.
//
// A class of static members living for the whole process; init() puts it
// back into its starting state.
class ServerManager {
public:
    static constexpr EventName SOCKET_SUCCESS = "socket_connected_success";
    static constexpr EventName SOCKET_ERROR = "socket_error";
    static constexpr EventName SOCKET_CLOSE = "socket_close";

    static constexpr size_t HEAD_LEN = 4;
    static constexpr double HEARTBEAT_DELAY = 60000;
    static constexpr uint32_t MAX_PACKAGE_LEN = 0x7FFFFFFF;
    static constexpr size_t MAX_INFLATED = 64u << 20;
    // The largest body a prefix may announce, compressed or not.
    static constexpr uint32_t MAX_BODY_LEN = 64u << 20;

    // With the registry of PackConfig, or with the given one (tests).
    static void init();
    static void init(PackConfig::PackMap packs);

    static void connect(const std::string& ip, int port);
    // The payload goes out whole, from its first byte to its last, whatever
    // its position; nothing is written while not connected.
    static void send(int packId, int type, const rt::ByteArray* byte = nullptr);
    static void send(int packId, int type, const rt::ByteArray& byte) { send(packId, type, &byte); }
    static void closeConnect();
    // Closes the link and forgets the registry, as before the first init:
    // connect does nothing until init runs again; for tests.
    static void reset();
    static bool isConnected();
    static bool isWifi();

    // Where connect was last asked to go.
    static inline std::string remoteAddress;
    static inline int remotePort = 0;

    // Bytes as if the socket had just received them: the frame reader's way
    // in without a socket, for its tests and its fuzz target.
    static void receiveBytes(std::span<const uint8_t> bytes);
    // Bytes received since init, socket and receiveBytes alike.
    static uint64_t bytesReceived();

private:
    static void onConnect();
    static void onData();
    static void onClose();
    static void onIoError(const rt::Value& message);
    static void onTimer();
    static void onNetworkChange();

    static void failed(std::string_view why);
    static void broken(std::string_view why);
    static void writeHandshake();
    static void resetReader();
    static void readFrames();
    static bool readFrame();
    static bool unpackBody();
    static void deliver();
};
