#pragma once

#include <optional>
#include <vector>

#include "runtime/io/NetworkInterface.h"
#include "runtime/loop/Listener.h"

namespace rt {

// The device's network interfaces and the notice that the network changed.
//
// interfaces() reads the machine's list (getifaddrs). Change listeners are
// called once per change, on the loop: on Linux a netlink socket subscribed to
// link and IPv4 address changes is read without blocking on every turn, and
// a burst of kernel messages read in one turn is one change. A listener may
// remove itself or add others while being called; adding one that is already
// there does nothing.
//
// Tests replace the list with setInterfacesForTest and raise a change with
// injectChange; resetForTest drops both and every listener.
class Network {
public:
    static std::vector<NetworkInterface> interfaces();
    static void addChangeListener(Task listener);
    static void removeChangeListener(Task listener);
    static bool hasChangeListener(const Task& listener);

    static void setInterfacesForTest(std::optional<std::vector<NetworkInterface>> list);
    // Calls the change listeners now, as a real change would on its turn.
    static void injectChange();
    static void resetForTest();

    // What the kernel's messages amount to: whether a buffer of netlink
    // messages holds a link or IPv4 address change. Malformed or truncated
    // messages end the walk.
    static bool isChangeMessage(const void* data, size_t length);
};

}  // namespace rt
