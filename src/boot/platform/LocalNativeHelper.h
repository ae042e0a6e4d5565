#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "boot/platform/LocalExtension.h"

// The makers' native helper on a desktop: it answers the client's helper
// bridge (the extension EXTENSION_ID) from this machine.
//
//     "ane_getDeviceId" 0  ->  "ANE_GET_DEVICEID"   the identifier kept in the
//                                                 documents folder (GuidManager)
//     "ane_getDeviceId" 1  ->  "ANE_GET_DEVICEINFO" "model;system;maker"
//     "ane_update" (url, file, title, message, current, new)
//                          ->  an https package address goes to the system's
//                              opener, answered true and "UPDATE_ANE_SURE";
//                              anything else is refused (answered false)
//     push requests        ->  logged by operation, arguments left out (some
//                              carry access keys)
//
// The description comes from the firmware's DMI folder (product_name,
// sys_vendor) and uname; ";" and control characters are kept out of its
// parts, since ";" separates them.
class LocalNativeHelper : public LocalExtension {
public:
    // The identity of the helper's extension, which the client's bridge opens.
    static constexpr std::string_view EXTENSION_ID = "com.tovan.update.ANEManager";
    static constexpr std::string_view CONTEXT_TYPE = "aneutilmanager";

    static constexpr std::string_view ANE_GETDEVICEID = "ane_getDeviceId";
    static constexpr std::string_view ANE_UPDATE = "ane_update";
    static constexpr std::string_view ANE_INIT = "ane_init";
    static constexpr std::string_view ANE_DEAL = "ane_deal";
    static constexpr std::string_view ANE_PUSHMSG = "ane_pushLocal";
    static constexpr std::string_view ANE_PUSHSERVICE = "ane_pushService";
    static constexpr std::string_view ANE_PUSHSTOPSERVICE = "ane_pushStopService";
    static constexpr std::string_view ANE_TRACE = "ane_trace";

    static constexpr std::string_view ANE_GET_DEVICEID = "ANE_GET_DEVICEID";
    static constexpr std::string_view ANE_GET_DEVICEINFO = "ANE_GET_DEVICEINFO";
    static constexpr std::string_view UPDATE_ANE_SURE = "UPDATE_ANE_SURE";

    static constexpr std::string_view DMI_FOLDER = "/sys/devices/virtual/dmi/id";

    explicit LocalNativeHelper(std::filesystem::path dmiFolder = DMI_FOLDER);

    rt::Value call(std::string_view name, const std::vector<rt::Value>& args) override;

    // "model;system;maker" of this machine.
    std::string deviceInfo() const;

private:
    rt::Value update(const std::vector<rt::Value>& args);
    void logPush(std::string_view name, const std::vector<rt::Value>& args);
    std::string dmi(std::string_view file) const;

    std::filesystem::path dmiFolder_;
};
