#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "runtime/native/Extension.h"

// Base of the native helper's sub-interfaces: they share the one extension
// context of TovanANEHelper and name the helper's native functions. A call
// without a context (no helper on this platform) does nothing and answers
// undefined.
class BaseInterface {
public:
    static constexpr std::string_view ANE_INIT = "ane_init";
    static constexpr std::string_view ANE_LOGIN = "ane_login";
    static constexpr std::string_view ANE_PAY = "ane_pay";
    static constexpr std::string_view ANE_LOGINOUT = "ane_loginout";
    static constexpr std::string_view ANE_EXIT = "ane_exit";
    static constexpr std::string_view ANE_UCENTER = "ane_ucenter";
    static constexpr std::string_view ANE_SHOWALERT = "ane_showAlert";
    static constexpr std::string_view ANE_SHOWFLOAT = "ane_float";
    static constexpr std::string_view ANE_UPDATE = "ane_update";
    static constexpr std::string_view ANE_GETDEVICEID = "ane_getDeviceId";
    static constexpr std::string_view ANE_PUSHMSG = "ane_pushLocal";
    static constexpr std::string_view ANE_PUSHSERVICE = "ane_pushService";
    static constexpr std::string_view ANE_PUSHSTOPSERVICE = "ane_pushStopService";
    static constexpr std::string_view ANE_DEAL = "ane_deal";

    explicit BaseInterface(std::shared_ptr<rt::native::Extension> context) : context_(std::move(context)) {}
    virtual ~BaseInterface() = default;

    // Forgets the context; later calls do nothing.
    virtual void dispose() { context_.reset(); }

protected:
    rt::Value call(std::string_view name, const std::vector<rt::Value>& args = {}) {
        return context_ ? context_->call(name, args) : rt::Value();
    }
    bool hasContext() const { return context_ != nullptr; }

private:
    std::shared_ptr<rt::native::Extension> context_;
};
