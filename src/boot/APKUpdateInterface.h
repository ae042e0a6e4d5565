#pragma once

#include <string>

#include "boot/BaseInterface.h"

// The helper's device identity and package update. The answers come later
// as statuses of TovanANEHelper: "ANE_GET_DEVICEID" and "ANE_GET_DEVICEINFO"
// for getDeviceID, "UPDATE_ANE_SURE" or "UPDATE_ANE_CANCEL" for update.
class APKUpdateInterface : public BaseInterface {
public:
    using BaseInterface::BaseInterface;

    // Hands a new package to the native updater. False when the hand-over
    // itself failed: no helper, or the helper refused it (answered false).
    bool update(const std::string& url, const std::string& fileName, const std::string& title,
                const std::string& message, const std::string& currentVersion, const std::string& newVersion);
    // Asks for the identifier (0) and then the description (1) of the device.
    void getDeviceID();
    // A local notification shown by the helper at the given time.
    void pushMessage(const std::string& title, const std::string& message, const std::string& time);
    void servicePushInit(bool debug, bool byAccount, const std::string& account = "device",
                         const std::string& key = "key", const std::string& icon = "images/icon.png");
    void serviceStopPush();
};
