#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "boot/APKUpdateInterface.h"
#include "boot/IosPushInterface.h"
#include "boot/XingeInterface.h"
#include "engine/event/QvEventDispatcher.h"

// The client's side of the makers' native helper: one extension context
// ("com.tovan.update.ANEManager", type "aneutilmanager") shared by the
// sub-interfaces, and the helper's statuses passed on as ANE_SYSC_EVENT
// with the payload {code, level}, after the one callback of setCallBack.
//
//     TovanANEHelper::getInstance()->addEventListener(TovanANEHelper::ANE_SYSC_EVENT, listener);
//     TovanANEHelper::getInstance()->apkupdateSDK->getDeviceID();
//
// Where the platform has no helper the registry gives no context: every call
// then does nothing and no status ever comes.
class TovanANEHelper : public QvEventDispatcher {
public:
    static constexpr std::string_view EXTENSION_ID = "com.tovan.update.ANEManager";
    static constexpr std::string_view CONTEXT_TYPE = "aneutilmanager";
    static constexpr std::string_view ANE_SYSC_EVENT = "ane_sysc_event";

    using CallBack = std::function<void(const std::string& code, const std::string& level)>;

    static const std::shared_ptr<TovanANEHelper>& getInstance();
    // Disposes the bridge; the next getInstance makes a new one.
    static void clear();

    void setCallBack(CallBack callBack) { callBack_ = std::move(callBack); }
    void dispose() override;

    std::shared_ptr<APKUpdateInterface> apkupdateSDK;
    std::shared_ptr<IosPushInterface> iosPushSDK;
    std::shared_ptr<XingeInterface> xingeSDK;

private:
    void open();
    void onStatus(std::string_view code, std::string_view level);

    std::shared_ptr<rt::native::Extension> context_;
    CallBack callBack_;
};
