/*
 * Resets the client's settings to their built-in values, lets the install's settings replace the
 * list-server host, and checks the names players type.
 */
#include "game/Config.h"

#include "engine/system/Settings.h"
#include "game/LanguageConfig.h"
#include "runtime/io/Log.h"
#include "runtime/text/Utf8.h"

namespace {

// Characters as the runtime's strings count them: code units of UTF-16, so
// a character beyond the basic plane counts twice.
size_t utf16Length(std::string_view text) {
    size_t n = 0;
    for (char32_t c : rt::Utf8::decode(text)) n += c > 0xFFFF ? 2 : 1;
    return n;
}

void takeText(std::string& field, std::string_view key) {
    const rt::Value& v = Settings::get("Config", key);
    if (v.isUndefined()) return;
    // An empty text is refused like a wrong type, so a blank entry can't wipe out the default;
    // only a missing key passes without a log line.
    if (v.isString() && !v.stringView().empty()) {
        field = v.toString();
    } else {
        rt::log("settings", "Config." + std::string(key) + " is not a text; the default stays");
    }
}

}  // namespace

void Config::init() {
    SERVER_IP = "127.0.0.1";
    SERVER_PORT_LIST = {8001};
    SHOW_VERSION = "1.3.062301";
    ASSET_VERSION = "103000";
    ASSET_URL = "asset/";
    ASSET_UI_URL = "asset/ui/";
    NO_MUST_URL.clear();
    NO_MUST_URL_2.clear();
    DeviceModel.clear();
    DeviceSDKVersion.clear();
    DeviceManufacturer.clear();
    ICON_TYPE = ".png";
    MAX_3D = 300;
    LOAD_TIME = 3000;
    BUILDING_LOAD_TIME = 2000;
    BG_3D_WIDHT = 1024;
    BG_3D_HEIGHT = 640;
    OPEN_LV = 10;

    // Read after the resets above; the other way round, the default would overwrite the configured
    // host.
    Settings::load();
    takeText(SERVER_IP, "SERVER_IP");
}

std::optional<std::string> Config::deNameLimit(std::string_view name) {
    if (name.empty()) return LanguageConfig::getMsg(1210);
    // A name must break both limits to be refused: three 4-byte emoji make 6 units and 12 bytes
    // and pass, four make 8 and 16 and fail.
    if (utf16Length(name) > 6 && name.size() > 12) return LanguageConfig::getMsg(1211);
    if (name.find('\\') != std::string_view::npos) return LanguageConfig::getMsg(1212);
    return std::nullopt;
}
