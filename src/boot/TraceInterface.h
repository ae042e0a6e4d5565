#pragma once

#include <string>

#include "boot/BaseInterface.h"

// A line traced by the helper's own log ("ane_trace"). Nothing in the client
// calls it; it stays available for debugging a device.
class TraceInterface : public BaseInterface {
public:
    static constexpr std::string_view ANE_TRACE = "ane_trace";

    using BaseInterface::BaseInterface;

    void Trace(const std::string& name = "tovan", const std::string& message = "") {
        call(ANE_TRACE, {name, message});
    }
};
