/*
 * Tests the list of network interfaces, the change listeners and the filter for kernel messages
 * that signal a change. Interfaces and listeners are process-wide state, so the fixture resets
 * them around the tests. Changes are injected by hand, which makes the listener counts exact, and
 * the message filter is given hand-built netlink buffers without a socket.
 */
#include "runtime/io/Network.h"

#include <gtest/gtest.h>

#include <linux/netlink.h>
#include <linux/rtnetlink.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "runtime/loop/RunLoop.h"

namespace rt {
namespace {

class NetworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        RunLoop::instance().reset(RunLoop::Driver::Virtual);
        Network::resetForTest();
    }
    // Listeners here refer to local variables of the tests, so none may stay registered
    // afterwards.
    void TearDown() override { Network::resetForTest(); }
};

TEST_F(NetworkTest, InterfacesComeFromTheMachineUnlessReplaced) {
    auto real = Network::interfaces();
    auto lo =
        std::find_if(real.begin(), real.end(), [](const NetworkInterface& i) { return i.name == "lo"; });
    ASSERT_NE(lo, real.end());
    EXPECT_TRUE(lo->active);
    EXPECT_NE(std::find(lo->addresses.begin(), lo->addresses.end(), "127.0.0.1"), lo->addresses.end());
    // An interface with several addresses must appear as one entry holding them all, not once per
    // address.
    for (const auto& i : real) {
        EXPECT_EQ(std::count_if(real.begin(), real.end(),
                                [&](const NetworkInterface& j) { return j.name == i.name; }),
                  1);
    }

    std::vector<NetworkInterface> fake = {{"wlan0", true, {"192.168.1.5"}}, {"rmnet0", false, {}}};
    Network::setInterfacesForTest(fake);
    EXPECT_EQ(Network::interfaces(), fake);
    Network::setInterfacesForTest(std::nullopt);
    EXPECT_EQ(Network::interfaces().size(), real.size());
}

TEST_F(NetworkTest, ChangeListenersRunOncePerChangeAndMayRemoveThemselves) {
    int waits = 0;
    int stays = 0;
    Task once = listener([] {});
    // The lambda captures the variable by reference, so it is declared with a placeholder first.
    // By the time the lambda runs, the variable holds this very listener, which can then remove
    // itself.
    once = listener([&] {
        ++waits;
        Network::removeChangeListener(once);
    });
    Task always = listener([&] { ++stays; });
    Network::addChangeListener(once);
    Network::addChangeListener(once);  // already there: no second call
    Network::addChangeListener(always);
    Network::injectChange();
    Network::injectChange();
    // The removal during the first change ends this listener's calls, while the one registered
    // after it still hears both changes.
    EXPECT_EQ(waits, 1);
    EXPECT_EQ(stays, 2);
    EXPECT_FALSE(Network::hasChangeListener(once));
}

TEST_F(NetworkTest, ListenerAddedDuringAChangeWaitsForTheNext) {
    int late = 0;
    Task lateListener = listener([&] { ++late; });
    Network::addChangeListener(listener([&] { Network::addChangeListener(lateListener); }));
    Network::injectChange();
    EXPECT_EQ(late, 0);
    // The adding listener runs again here, but its second registration is a duplicate, so the late
    // listener is called once.
    Network::injectChange();
    EXPECT_EQ(late, 1);
}

TEST_F(NetworkTest, ListenerOfADestroyedObjectIsDropped) {
    struct Link : Object {
        int changes = 0;
        void changed() { ++changes; }
    };
    auto link = std::make_shared<Link>();
    Task bound = listener(link.get(), &Link::changed);
    // The test keeps its own copy of the task, so the listener is dropped because its object died,
    // not because the task went away.
    Network::addChangeListener(bound);
    Network::injectChange();
    EXPECT_EQ(link->changes, 1);
    link.reset();
    Network::injectChange();
    EXPECT_FALSE(Network::hasChangeListener(bound));
}

std::vector<uint8_t> message(uint16_t type, size_t payload = 16) {
    // The buffer is padded to netlink alignment so that another message can follow directly, while
    // the header holds the unpadded length. The default is 16 + 16 = 32 bytes, with a zeroed
    // payload.
    std::vector<uint8_t> bytes(NLMSG_ALIGN(sizeof(nlmsghdr) + payload));
    nlmsghdr header{};
    header.nlmsg_len = static_cast<uint32_t>(sizeof(nlmsghdr) + payload);
    header.nlmsg_type = type;
    std::memcpy(bytes.data(), &header, sizeof header);
    return bytes;
}

TEST_F(NetworkTest, KernelMessagesThatMeanAChange) {
    auto join = [](std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    auto badLength = message(RTM_NEWADDR);
    // On a little-endian machine the length goes from 32 to 255.
    badLength[0] = 0xFF;  // claims more bytes than there are
    auto tooShort = message(RTM_NEWLINK);
    tooShort.resize(sizeof(nlmsghdr) - 1);
    // The joined cases check that the walk goes past an irrelevant message but stops at
    // NLMSG_DONE, even with a link message behind it.
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        bool change;
    } cases[] = {
        {"new link", message(RTM_NEWLINK), true},
        {"deleted address", message(RTM_DELADDR), true},
        {"route only", message(RTM_NEWROUTE), false},
        {"route then address", join(message(RTM_NEWROUTE), message(RTM_NEWADDR)), true},
        {"done ends the walk", join(message(NLMSG_DONE), message(RTM_NEWLINK)), false},
        {"length beyond the buffer", badLength, false},
        {"shorter than a header", tooShort, false},
        {"empty", {}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Network::isChangeMessage(c.bytes.data(), c.bytes.size()), c.change) << c.name;
    }
}

}  // namespace
}  // namespace rt
