#pragma once

#include <string>
#include <string_view>

#include "runtime/value/Object.h"
#include "runtime/value/Value.h"

// What the channel adapter reports about its SDK: a type and a data text.
// The adapter dispatches it as the payload of its own event of that type;
// it neither bubbles nor can be cancelled.
//
//     platform->addEventListener(PlatformEvent::Login_Complete, rt::listener(this, &Login::onSdk));
//     void Login::onSdk(const rt::Value& payload) { auto event = PlatformEvent::from(payload); ... }
class PlatformEvent : public rt::Object {
public:
    static constexpr std::string_view Init_Error = "Init_Error";
    static constexpr std::string_view Init_Complete = "Init_Complete";
    static constexpr std::string_view Login_Out = "Login_Out";
    static constexpr std::string_view Login_Complete = "Login_Complete";
    static constexpr std::string_view Pay_Error = "Pay_Error";
    static constexpr std::string_view Pay_Complete = "Pay_Complete";
    static constexpr std::string_view Close_SDK = "Close_SDK";
    static constexpr std::string_view Close_APP = "Close_APP";

    explicit PlatformEvent(std::string_view type, std::string data = "")
        : type_(type), data_(std::move(data)) {}

    const std::string& type() const { return type_; }
    const std::string& data() const { return data_; }
    bool bubbles() const { return false; }
    bool cancelable() const { return false; }

    // The event an adapter's listener was handed, or null for any other payload.
    static std::shared_ptr<PlatformEvent> from(const rt::Value& payload) {
        return payload.native<PlatformEvent>();
    }

private:
    std::string type_;
    std::string data_;
};
