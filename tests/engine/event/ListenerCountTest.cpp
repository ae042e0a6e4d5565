#include <gtest/gtest.h>

#include <memory>

#include "engine/event/EventManager.h"
#include "runtime/value/Object.h"
#include "support/world/EngineWorld.h"

namespace {

constexpr EventName ONE = "listener_count_one";
constexpr EventName TWO = "listener_count_two";

struct Watcher : rt::Object {
    void on(const rt::Value&) {}
};

// The hub's own count of its callbacks: a refused duplicate adds nothing, a
// removal during a dispatch counts at once, the callback of an object that
// is gone stops counting when a dispatch drops it, and reset forgets all.
class ListenerCountTest : public EngineWorldTest {};

TEST_F(ListenerCountTest, FollowsRegistrationsRemovalsAndDroppedObjects) {
    const size_t base = EventManager::listenerCount();
    const rt::Callback a = rt::listener([](const rt::Value&) {});
    rt::Callback b;
    b = rt::listener([&](const rt::Value&) { EventManager::removeEventListener(ONE, b); });
    EventManager::addEventListener(ONE, a);
    EXPECT_FALSE(EventManager::addEventListener(ONE, a));
    EventManager::addEventListener(ONE, b);
    EventManager::addEventListener(TWO, a);
    EXPECT_EQ(EventManager::listenerCount(), base + 3);

    EventManager::dispatchEvent(ONE);
    EXPECT_EQ(EventManager::listenerCount(), base + 2);

    auto watcher = std::make_shared<Watcher>();
    EventManager::addEventListener(TWO, rt::listener(watcher.get(), &Watcher::on));
    EXPECT_EQ(EventManager::listenerCount(), base + 3);
    watcher.reset();
    EventManager::dispatchEvent(TWO);
    EXPECT_EQ(EventManager::listenerCount(), base + 2);

    EventManager::removeEventListener(ONE, a);
    EventManager::removeEventListener(ONE, a);
    EXPECT_EQ(EventManager::listenerCount(), base + 1);
    EventManager::reset();
    EXPECT_EQ(EventManager::listenerCount(), 0u);
}

}  // namespace
