#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The game client's settings: the list server, the version texts, the asset
// folders, the load timings, the GPU quad capacity and the player-name rule.
//
// Every field holds its built-in default from process start. init() puts them
// back and takes the deployment's list-server host from the install's
// settings (section "Config"); the platform's start-up class then overwrites
// the values its build needs, before Main runs. After start-up they are read
// only.
class Config {
public:
    // Identifies the client, as the first element of the server handshake.
    static constexpr std::string_view VERSION = "is tovan client 1.2.0";

    static inline std::string SERVER_IP = "127.0.0.1";
    static inline std::vector<int> SERVER_PORT_LIST = {8001};
    // Shown on the login screen after message 1112 and ":".
    static inline std::string SHOW_VERSION = "1.3.062301";
    // Version of the packaged asset parts, stored under "unAsset" after a join.
    static inline std::string ASSET_VERSION = "103000";
    static inline std::string ASSET_URL = "asset/";
    static inline std::string ASSET_UI_URL = "asset/ui/";
    // The two folders that may hold the asset archives.
    static inline std::string NO_MUST_URL;
    static inline std::string NO_MUST_URL_2;
    // Sent in the server handshake.
    static inline std::string DeviceModel;
    static inline std::string DeviceSDKVersion;
    static inline std::string DeviceManufacturer;
    static inline std::string ICON_TYPE = ".png";
    static inline int MAX_3D = 300;
    // Milliseconds of the timed progress after login, and how much of the
    // time already spent loading may be taken off it.
    static inline int LOAD_TIME = 3000;
    static inline int BUILDING_LOAD_TIME = 2000;
    // Design size of full-screen GPU backgrounds (the name is spelt so).
    static inline int BG_3D_WIDHT = 1024;
    static inline int BG_3D_HEIGHT = 640;
    // Below this level the role and the view stay in the starting region.
    static inline int OPEN_LV = 10;

    static void init();

    // Checks a name the player typed: the message text of what is wrong with
    // it (empty, too long, an illegal character), or none when it may be sent.
    // Too long means more than 6 characters (as the text fields count them,
    // UTF-16 units) and more than 12 bytes of UTF-8, so six Chinese
    // characters or twelve Latin letters still pass.
    static std::optional<std::string> deNameLimit(std::string_view name);
};
