/*
 * Tests the hub's rules for registering, removing and dispatching callbacks, above all when
 * callbacks change the hub while it is walking them. Each named callback appends its name to log
 * and then runs its script, if it has one, so the log shows the exact order of calls, nested ones
 * included. dispatchEvent returns how many callbacks it called, which the tests compare with the
 * log. Removed callbacks are skipped at once, added ones wait as pending until a later dispatch
 * takes them in, and gc() clears away types with nothing left.
 */
#include "engine/event/EventManager.h"
#include "support/world/EngineWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace {

// Named callbacks that log their calls; a script per callback says what it
// does to the hub while it runs.
class EventManagerTest : public EngineWorldTest {
public:
    // Makes a callback on first use and returns the stored one afterwards, so adding, removing and
    // asking about "A" all mean the same callback. The reference stays valid when a script creates
    // another name, as std::map does not move its elements.
    rt::Callback& cb(const std::string& name) {
        auto it = callbacks.find(name);
        if (it != callbacks.end()) return it->second;
        auto callback = rt::listener([this, name](const rt::Value&) {
            // The name is logged before the script runs, so calls from a nested dispatch come
            // after it in the log.
            log += name;
            // Looked up at each call, so a script can be set or changed after its callback was
            // registered.
            auto script = scripts.find(name);
            if (script != scripts.end()) script->second();
        });
        return callbacks.emplace(name, callback).first->second;
    }
    void add(const std::string& name, const char* type = "t") {
        EventManager::addEventListener(type, cb(name));
    }
    void remove(const std::string& name, const char* type = "t") {
        EventManager::removeEventListener(type, cb(name));
    }

    std::map<std::string, rt::Callback> callbacks;
    std::map<std::string, std::function<void()>> scripts;
    std::string log;
};

// Adding answers false for a callback the type already has, and the refused one does not run
// twice. The same callback under "u" is a separate entry.
TEST_F(EventManagerTest, DuplicatesAreRefusedAndTypesAreIndependent) {
    EXPECT_TRUE(EventManager::addEventListener("t", cb("A")));
    EXPECT_FALSE(EventManager::addEventListener("t", cb("A")));
    EXPECT_TRUE(EventManager::addEventListener("u", cb("A")));
    EXPECT_EQ(EventManager::dispatchEvent("t"), 1);
    EXPECT_EQ(log, "A");
    EXPECT_EQ(EventManager::dispatchEvent("never"), 0);
}

TEST_F(EventManagerTest, OrderFollowsRegistrationAndReRegistrationGoesLast) {
    add("A"), add("B"), add("C");
    EXPECT_EQ(EventManager::dispatchEvent("t"), 3);
    remove("B");
    add("B");
    EventManager::dispatchEvent("t");
    // ABC from the first dispatch, then ACB, as B went to the end when it was added again.
    EXPECT_EQ(log, "ABCACB");
}

TEST_F(EventManagerTest, PayloadIsPassedUntouched) {
    rt::Value seen;
    rt::Value payload = rt::Value::array({1, "x"});
    EventManager::addEventListener("t", rt::listener([&](const rt::Value& v) { seen = v; }));
    EventManager::dispatchEvent("t", payload);
    EXPECT_TRUE(seen == payload);
}

// What callbacks do to the hub while it dispatches, and what that dispatch
// and the next one then call.
struct MutationCase {
    const char* name;
    std::function<void(EventManagerTest&)> arrange;  // registers A, B, C and scripts
    const char* first;                               // log of the first dispatch
    int count;
    const char* second;  // log of the next dispatch alone
};

TEST_F(EventManagerTest, MutationsDuringDispatch) {
    // Removal counts at once, addition only from the next dispatch. When A removes B, the log is
    // AC and the count 2; when B adds D, it is ABC now and ABCD next time.
    const MutationCase cases[] = {
        {"adds D to its own type", [](EventManagerTest& h) { h.scripts["B"] = [&h] { h.add("D"); }; }, "ABC",
         3, "ABCD"},
        {"removes itself", [](EventManagerTest& h) { h.scripts["B"] = [&h] { h.remove("B"); }; }, "ABC", 3,
         "AC"},
        {"removes a later one", [](EventManagerTest& h) { h.scripts["A"] = [&h] { h.remove("B"); }; }, "AC",
         2, "AC"},
        {"removes itself then the next",
         [](EventManagerTest& h) {
             // Both the running entry and its neighbour go. The walk must neither call B nor lose
             // its place and miss C.
             h.scripts["A"] = [&h] {
                 h.remove("A");
                 h.remove("B");
             };
         },
         "AC", 2, "C"},
        {"removes an earlier one", [](EventManagerTest& h) { h.scripts["C"] = [&h] { h.remove("A"); }; },
         "ABC", 3, "BC"},
        {"removes everything then gc",
         [](EventManagerTest& h) {
             // With the list emptied and gc() run in the middle of the walk, the dispatch must
             // still end normally after A, with a count of 1.
             h.scripts["A"] = [&h] {
                 h.remove("A"), h.remove("B"), h.remove("C");
                 EventManager::gc();
             };
         },
         "A", 1, ""},
        {"removes itself and re-adds itself",
         [](EventManagerTest& h) {
             // The new entry for A is behind C and waits for the next dispatch, so this one gives
             // ABC and not ABCA; the next gives BCA.
             h.scripts["A"] = [&h] {
                 h.remove("A");
                 h.add("A");
                 h.scripts.erase("A");
             };
         },
         "ABC", 3, "BCA"},
    };
    for (const auto& c : cases) {
        // The hub still holds the last case's callbacks and would call them along with the new
        // ones.
        EventManager::reset();
        callbacks.clear(), scripts.clear(), log.clear();
        add("A"), add("B"), add("C");
        // Runs after A, B and C are registered; it sets scripts, which matter only once a dispatch
        // begins.
        c.arrange(*this);
        int count = EventManager::dispatchEvent("t");
        EXPECT_EQ(log, c.first) << c.name;
        EXPECT_EQ(count, c.count) << c.name;
        log.clear();
        // Without scripts, the second dispatch shows just the list that the first one left behind.
        scripts.clear();
        EventManager::dispatchEvent("t");
        EXPECT_EQ(log, c.second) << c.name;
    }
}

TEST_F(EventManagerTest, NestedDispatchWalksFromTheStartAndJoinsPending) {
    int depth = 0;
    add("A"), add("B"), add("C");
    scripts["B"] = [&] {
        // B runs again inside the nested dispatch; the counter lets only its first run add D and
        // dispatch, which would otherwise recurse without end.
        if (depth++ == 0) {
            add("D");
            EXPECT_EQ(EventManager::dispatchEvent("t"), 4);  // A B C D, B not recursing again
        }
    };
    int outer = EventManager::dispatchEvent("t");
    // Outer: A B [nested: A B C D] C D — the joined D is reached by the outer walk too.
    EXPECT_EQ(log, "ABABCDCD");
    EXPECT_EQ(outer, 4);
}

// A pending callback counts as registered for queries and for gc(), though the dispatch that was
// running when it was added does not call it.
TEST_F(EventManagerTest, PendingCallbacksAreQueriedAndSurviveGc) {
    scripts["A"] = [&] {
        add("D");
        EXPECT_TRUE(EventManager::hasEventListenser("t", cb("D")));
    };
    add("A");
    EventManager::dispatchEvent("t");
    EXPECT_EQ(log, "A");

    // A type whose only callback is pending stays through gc.
    add("P", "pending");
    EventManager::gc();
    EXPECT_TRUE(EventManager::hasType("pending"));

    remove("A"), remove("D");
    EXPECT_EQ(EventManager::dispatchEvent("t"), 0);
    // A type whose callbacks are all removed stays known until gc() takes it away; adding to it
    // afterwards starts it anew.
    EXPECT_TRUE(EventManager::hasType("t"));
    EventManager::gc();
    EXPECT_FALSE(EventManager::hasType("t"));
    add("A");
    EXPECT_EQ(EventManager::dispatchEvent("t"), 1);
}

struct Screen : rt::Object {
    int calls = 0;
    void onEvent(const rt::Value&) { ++calls; }
};

// Two listeners built separately from the same object and method are equal, so the second is
// refused.
TEST_F(EventManagerTest, MemberCallbacksCompareByObjectAndAreDroppedWhenTheObjectDies) {
    auto screen = std::make_shared<Screen>();
    EXPECT_TRUE(EventManager::addEventListener("t", rt::listener(screen.get(), &Screen::onEvent)));
    EXPECT_FALSE(EventManager::addEventListener("t", rt::listener(screen.get(), &Screen::onEvent)));
    EXPECT_EQ(EventManager::dispatchEvent("t"), 1);
    EXPECT_EQ(screen->calls, 1);
    // This was the only owner. Had the hub kept the object alive, the next dispatch would still
    // count 1.
    screen.reset();
    EXPECT_EQ(EventManager::dispatchEvent("t"), 0);
    EventManager::gc();
    EXPECT_FALSE(EventManager::hasType("t"));
}

// A callback may be registered before its object has a shared_ptr owner (in
// the constructor, say); the hub must still skip it once that owner lets go.
TEST_F(EventManagerTest, AnObjectOwnedAfterItsRegistrationIsStillDroppedWhenItDies) {
    // Without an owner the hub cannot tell whether the object lives, and it must call it all the
    // same.
    auto* raw = new Screen;
    EventManager::addEventListener("t", rt::listener(raw, &Screen::onEvent));
    EXPECT_EQ(EventManager::dispatchEvent("t"), 1);
    // The pointer takes over an object that is already registered. One call before and two after
    // make the three counted below.
    std::shared_ptr<Screen> screen(raw);
    EXPECT_EQ(EventManager::dispatchEvent("t"), 1);
    EXPECT_EQ(EventManager::dispatchEvent("t"), 1);
    EXPECT_EQ(screen->calls, 3);
    screen.reset();
    EXPECT_EQ(EventManager::dispatchEvent("t"), 0);
}

// The exception leaves dispatchEvent, so B is not called in that round.
TEST_F(EventManagerTest, ThrowingCallbackEndsTheDispatchButKeepsTheHubSound) {
    add("A"), add("B");
    scripts["A"] = [] { throw std::runtime_error("boom"); };
    EXPECT_THROW(EventManager::dispatchEvent("t"), std::runtime_error);
    EXPECT_EQ(log, "A");
    scripts.clear();
    log.clear();
    // Removing A and dispatching again shows that the broken-off walk left nothing behind: A is
    // gone at once and B is called once.
    remove("A");
    EXPECT_EQ(EventManager::dispatchEvent("t"), 1);
    EXPECT_EQ(log, "B");
}

}  // namespace
