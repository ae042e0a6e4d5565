#include "runtime/io/Network.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "runtime/io/Log.h"
#include "runtime/loop/RunLoop.h"

namespace rt {
namespace {

std::optional<std::vector<NetworkInterface>>& testInterfaces() {
    static std::optional<std::vector<NetworkInterface>> list;
    return list;
}

std::vector<Task>& listeners() {
    static std::vector<Task> list;
    return list;
}

void notifyListeners() {
    // Listeners remove themselves as they run (a link waiting for the network
    // connects once and stops listening), so walk a copy and skip any that an
    // earlier one removed.
    std::vector<Task> snapshot = listeners();
    for (const Task& listener : snapshot) {
        if (Network::hasChangeListener(listener)) listener.invoke();
    }
    std::erase_if(listeners(), [](const Task& l) { return !l.alive(); });
}

// Reads the kernel's link and address notices from a non-blocking netlink
// socket on every loop turn.
class NetlinkWatcher : public RunLoop::Source {
public:
    ~NetlinkWatcher() override {
        if (fd_ >= 0) ::close(fd_);
    }

    void open() {
        if (fd_ >= 0 || failed_) return;
        fd_ = ::socket(AF_NETLINK, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, NETLINK_ROUTE);
        sockaddr_nl address{};
        address.nl_family = AF_NETLINK;
        address.nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR;
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            // Without netlink the client only misses change notices; a link
            // that waits for one can still be reconnected by the user.
            log("network", std::string("no change notices: ") + std::strerror(errno));
            if (fd_ >= 0) ::close(fd_);
            fd_ = -1;
            failed_ = true;
        }
    }

    bool poll() override {
        if (fd_ < 0) return false;
        bool read = false;
        bool changed = false;
        for (;;) {
            ssize_t n = ::recv(fd_, buffer_, sizeof buffer_, MSG_DONTWAIT);
            if (n <= 0) {
                // ENOBUFS means the kernel dropped notices: something changed.
                if (n < 0 && errno == ENOBUFS) changed = true;
                if (n < 0 && errno == EINTR) continue;
                break;
            }
            read = true;
            if (Network::isChangeMessage(buffer_, static_cast<size_t>(n))) changed = true;
        }
        if (changed) notifyListeners();
        return read || changed;
    }

private:
    int fd_ = -1;
    bool failed_ = false;
    alignas(nlmsghdr) char buffer_[8192];
};

NetlinkWatcher& watcher() {
    static NetlinkWatcher instance;
    return instance;
}

void appendAddress(NetworkInterface& entry, const sockaddr* address) {
    if (!address) return;
    char text[INET6_ADDRSTRLEN] = {};
    const void* raw = nullptr;
    if (address->sa_family == AF_INET) {
        raw = &reinterpret_cast<const sockaddr_in*>(address)->sin_addr;
    } else if (address->sa_family == AF_INET6) {
        raw = &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
    } else {
        return;
    }
    if (::inet_ntop(address->sa_family, raw, text, sizeof text)) entry.addresses.emplace_back(text);
}

}  // namespace

std::vector<NetworkInterface> Network::interfaces() {
    if (testInterfaces()) return *testInterfaces();
    std::vector<NetworkInterface> list;
    ifaddrs* all = nullptr;
    if (::getifaddrs(&all) != 0) return list;
    // getifaddrs gives one entry per address (and one for the link itself);
    // the runtime's list has one per interface, in the order first seen.
    for (ifaddrs* it = all; it; it = it->ifa_next) {
        if (!it->ifa_name) continue;
        auto entry = std::find_if(list.begin(), list.end(),
                                  [&](const NetworkInterface& e) { return e.name == it->ifa_name; });
        if (entry == list.end()) {
            list.push_back(NetworkInterface{it->ifa_name, false, {}});
            entry = list.end() - 1;
        }
        if ((it->ifa_flags & IFF_UP) && (it->ifa_flags & IFF_RUNNING)) entry->active = true;
        appendAddress(*entry, it->ifa_addr);
    }
    ::freeifaddrs(all);
    return list;
}

void Network::addChangeListener(Task listener) {
    if (!listener || hasChangeListener(listener)) return;
    listeners().push_back(std::move(listener));
    watcher().open();
    // Idempotent; restores the watcher after a loop reset dropped it.
    RunLoop::instance().addSource(&watcher());
}

void Network::removeChangeListener(Task listener) {
    std::erase(listeners(), listener);
}

bool Network::hasChangeListener(const Task& listener) {
    return std::find(listeners().begin(), listeners().end(), listener) != listeners().end();
}

void Network::setInterfacesForTest(std::optional<std::vector<NetworkInterface>> list) {
    testInterfaces() = std::move(list);
}

void Network::injectChange() {
    notifyListeners();
}

void Network::resetForTest() {
    testInterfaces().reset();
    listeners().clear();
}

bool Network::isChangeMessage(const void* data, size_t length) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    size_t offset = 0;
    while (length - offset >= sizeof(nlmsghdr)) {
        nlmsghdr header;
        std::memcpy(&header, bytes + offset, sizeof header);
        if (header.nlmsg_len < sizeof(nlmsghdr) || header.nlmsg_len > length - offset) return false;
        switch (header.nlmsg_type) {
            case RTM_NEWLINK:
            case RTM_DELLINK:
            case RTM_NEWADDR:
            case RTM_DELADDR:
                return true;
            case NLMSG_DONE:
                return false;
            default:
                break;
        }
        size_t step = NLMSG_ALIGN(header.nlmsg_len);
        if (step > length - offset) break;
        offset += step;
    }
    return false;
}

}  // namespace rt
