#pragma once

#include <string>
#include <vector>

namespace rt {

// One network interface of the device as the runtime lists it: its name
// ("wlan0", "eth0"), whether it is up and running, and its addresses as text.
struct NetworkInterface {
    std::string name;
    bool active = false;
    std::vector<std::string> addresses;

    bool operator==(const NetworkInterface&) const = default;
};

}  // namespace rt
