/*
 * Keeps each pending wait in one static map under a serial, while its listener captures only that
 * serial and the caller's function. A dispatch reaches the listener, which looks its serial up in
 * the map before running the function, so a wait that was closed meanwhile does nothing.
 */
#include "game/server/ReplyWait.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/event/EventManager.h"
#include "runtime/loop/Listener.h"

namespace {

struct Wait {
    std::string event;
    rt::Callback listener;
};

std::unordered_map<uint64_t, Wait>& waits() {
    static std::unordered_map<uint64_t, Wait> w;
    return w;
}

// Serials start at 1 and reset does not rewind them, so a listener from before a reset cannot
// match a newer wait.
uint64_t nextSerial() {
    static uint64_t serial = 0;
    return ++serial;
}

// Closes the wait of serial: it stops listening and is forgotten. False
// when it was closed already (a reset, or a reply heard twice in one dispatch).
bool close(uint64_t serial) {
    auto open = waits().find(serial);
    if (open == waits().end()) return false;
    // Moved out first because erasing destroys the entry, and its event and listener are still
    // needed to unregister.
    const Wait wait = std::move(open->second);
    waits().erase(open);
    EventManager::removeEventListener(wait.event, wait.listener);
    return true;
}

void open(uint64_t serial, std::string_view event, rt::Callback listener) {
    waits().emplace(serial, Wait{std::string(event), listener});
    EventManager::addEventListener(event, listener);
}

}  // namespace

void ReplyWait::once(std::string_view event, std::function<void(const rt::Value&)> fn) {
    const uint64_t serial = nextSerial();
    open(serial, event, rt::listener([serial, fn = std::move(fn)](const rt::Value& reply) {
             if (close(serial) && fn) fn(reply);
         }));
}

void ReplyWait::until(std::string_view event, std::function<bool(const rt::Value&)> fn) {
    const uint64_t serial = nextSerial();
    open(serial, event, rt::listener([serial, fn = std::move(fn)](const rt::Value& reply) {
             if (!waits().count(serial)) return;
             // The wait stays open while fn runs; if fn itself calls reset, close finds nothing
             // and returns false.
             if (!fn || fn(reply)) close(serial);
         }));
}

size_t ReplyWait::openCount() {
    return waits().size();
}

void ReplyWait::reset() {
    for (auto& [serial, wait] : waits()) EventManager::removeEventListener(wait.event, wait.listener);
    waits().clear();
}
