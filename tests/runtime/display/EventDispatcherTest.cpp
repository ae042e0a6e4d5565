/*
 * Checks the order in which listeners run, how an event travels a tree, and what happens when
 * listeners change things while an event is under way. Listeners write tags to a log, and each
 * test compares that log with the expected sequence. The Path fixture covers capture, target and
 * bubble on a chain of three sprites. A table of mutations dispatches twice per case, since a
 * change made during one dispatch may take effect only in the next. The remaining tests cover
 * object lifetime, broadcasts and lookups along the path.
 */
#include "runtime/display/EventDispatcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/display/Sprite.h"

namespace rt {
namespace {

using Log = std::vector<std::string>;

// A listener target with a member function, for tests where the listener is made from an object
// and a method. log must be set before the first event arrives, and the log must outlive the
// recorder's use.
struct Recorder : Object {
    Log* log = nullptr;
    std::string tag;
    void on(Event&) { log->push_back(tag); }
};

// Keeps a reference to the log but its own copy of the tag, so the log must outlive the
// dispatches.
EventListener logTo(Log& log, std::string tag) {
    return eventListener([&log, tag](Event&) { log.push_back(tag); });
}

TEST(EventDispatcherTest, PriorityThenOrderAndOneRegistrationEach) {
    EventDispatcher d;
    Log log;
    auto a = logTo(log, "a");
    EXPECT_TRUE(d.addEventListener("x", a));
    EXPECT_FALSE(d.addEventListener("x", a));            // same listener, same phase: once
    EXPECT_FALSE(d.addEventListener("x", a, false, 5));  // a later priority does not move it
    EXPECT_TRUE(d.addEventListener("x", logTo(log, "b"), false, 1));
    EXPECT_TRUE(d.addEventListener("x", logTo(log, "c"), false, 1));
    EXPECT_TRUE(d.addEventListener("x", a, true));  // capture is another registration
    d.dispatchEvent(Event("x"));
    // b and c have priority 1 and run in the order they were added, before a at 0. Had the refused
    // call with priority 5 changed a's registration, a would come first.
    EXPECT_EQ(log, (Log{"b", "c", "a"}));  // capture listeners do not hear their own target

    d.removeEventListener("x", a);
    // The removal above took away only the non-capture registration of a. The capture one still
    // counts here, so it needs its own removal with true.
    EXPECT_TRUE(d.hasEventListener("x"));
    d.removeEventListener("x", a, true);
    log.clear();
    d.dispatchEvent(Event("x"));
    EXPECT_EQ(log, (Log{"b", "c"}));
    EXPECT_FALSE(d.hasEventListener("y"));
}

TEST(EventDispatcherTest, MemberListenersCompareEqual) {
    EventDispatcher d;
    Log log;
    auto r = std::make_shared<Recorder>();
    r->log = &log;
    r->tag = "r";
    // The two listeners are built separately from the same object and method, yet count as the
    // same one. That lets a caller remove a member listener without having kept the original
    // value.
    EXPECT_TRUE(d.addEventListener("x", eventListener(r.get(), &Recorder::on)));
    EXPECT_FALSE(d.addEventListener("x", eventListener(r.get(), &Recorder::on)));
    d.removeEventListener("x", eventListener(r.get(), &Recorder::on));
    EXPECT_FALSE(d.hasEventListener("x"));
}

// root > mid > leaf, with capture and bubble listeners on the way.
struct Path : ::testing::Test {
    std::shared_ptr<Sprite> root = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> mid = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> leaf = std::make_shared<Sprite>();
    Log log;

    // Gives each of the three sprites one capture and one ordinary listener at priority 0. Tests
    // that need to act before these add theirs with a higher priority.
    void SetUp() override {
        root->addChild(mid);
        mid->addChild(leaf);
        listen(*root, "root");
        listen(*mid, "mid");
        listen(*leaf, "leaf");
    }
    void listen(Sprite& s, const std::string& name) {
        s.addEventListener("x", record(name + " capture"), true);
        s.addEventListener("x", record(name));
    }
    EventListener record(const std::string& tag) {
        return eventListener([this, tag](Event& e) {
            // Indexed by the event phase: 1 is capture, 2 target and 3 bubble.
            const char* phase[] = {"?", "C", "T", "B"};
            log.push_back(tag + " " + phase[e.eventPhase()]);
        });
    }
};

TEST_F(Path, CaptureTargetThenBubble) {
    Event e("x", true);
    leaf->dispatchEvent(e);
    // The leaf's capture listener stays silent because the leaf is the target, so five of the six
    // listeners are heard.
    EXPECT_EQ(log, (Log{"root capture C", "mid capture C", "leaf T", "mid B", "root B"}));
    EXPECT_EQ(e.target(), leaf.get());
}

TEST_F(Path, NonBubblingEventsAreStillCaptured) {
    leaf->dispatchEvent(Event("x", false));
    EXPECT_EQ(log, (Log{"root capture C", "mid capture C", "leaf T"}));
}

TEST_F(Path, StopPropagationFinishesTheNodeStopImmediateDoesNot) {
    // Priority 1 puts this ahead of mid's logging listener. "mid capture" is still logged, because
    // stopPropagation lets the current node finish, but the event never gets to the leaf.
    mid->addEventListener("x", eventListener([](Event& e) { e.stopPropagation(); }), true, 1);
    leaf->dispatchEvent(Event("x", true));
    EXPECT_EQ(log, (Log{"root capture C", "mid capture C"}));

    log.clear();
    // At priority 2 this runs before both other capture listeners on mid, so not even "mid
    // capture" is logged.
    mid->addEventListener("x", eventListener([](Event& e) { e.stopImmediatePropagation(); }), true, 2);
    leaf->dispatchEvent(Event("x", true));
    EXPECT_EQ(log, (Log{"root capture C"}));
}

TEST_F(Path, TheTreeAsItWasWhenTheEventLeft) {
    // Taking the leaf out while the event travels does not shorten its path.
    root->addEventListener("x", eventListener([this](Event&) { mid->removeChild(leaf.get()); }), true, 1);
    // The path is fixed when the dispatch starts. The event therefore still bubbles up to root,
    // although the leaf has lost its parent by then.
    leaf->dispatchEvent(Event("x", true));
    EXPECT_EQ(log.back(), "root B");
    EXPECT_EQ(leaf->parent(), nullptr);
}

// Listeners a, b, c on one node; a does something to the dispatch in progress.
struct Mutation {
    const char* what;
    // Writing struct here also declares Node, which is defined further down.
    std::function<void(struct Node&)> inA;
    // The log of the dispatch in which a first makes its change; second is the log of the dispatch
    // after it.
    Log first;
    Log second;
};

struct Node {
    std::shared_ptr<Sprite> sprite = std::make_shared<Sprite>();
    std::weak_ptr<Sprite> watch = sprite;
    std::shared_ptr<Recorder> b = std::make_shared<Recorder>();
    // Kept here so that a case can name the very listener it wants to remove.
    EventListener a, c;
    Log log;
    // Lets a dispatch again just once: it does so only at 0, and the count goes up before the
    // nested call, which ends the recursion.
    int depth = 0;
};

TEST(EventDispatcherTest, ListenersThatChangeTheirOwnDispatch) {
    const Mutation cases[] = {
        {"a removes itself",
         [](Node& n) { n.sprite->removeEventListener("x", n.a); },
         {"a", "b", "c"},
         {"b", "c"}},
        {"a removes b: b still hears this one",
         [](Node& n) { n.sprite->removeEventListener("x", eventListener(n.b.get(), &Recorder::on)); },
         {"a", "b", "c"},
         {"a", "c"}},
        {"a adds d: d hears the next one",
         [](Node& n) { n.sprite->addEventListener("x", logTo(n.log, "d")); },
         {"a", "b", "c"},
         {"a", "b", "c", "d"}},
        {"a re-dispatches the event it is handling",
         [](Node& n) {
             // The nested dispatch runs in full before the outer one goes on. The outer a is
             // followed by the nested a, b, c and then by the outer b, c.
             if (n.depth++ == 0) n.sprite->dispatchEvent(Event("x"));
         },
         {"a", "a", "b", "c", "b", "c"},
         {"a", "b", "c"}},
        {"a destroys b's object: b is skipped and dropped",
         [](Node& n) { n.b.reset(); },
         {"a", "c"},
         {"a", "c"}},
        {"a stops the rest", [](Node&) {}, {"a"}, {"a"}},
    };
    // A fresh node per case keeps one case's changes out of the next. In the case that adds d, the
    // second run adds another one, but only the d from the first run is heard.
    for (const auto& m : cases) {
        SCOPED_TRACE(m.what);
        Node n;
        n.b->log = &n.log;
        n.b->tag = "b";
        // The case functions get the node and not the event, so stopping is done by the listener
        // below, chosen by the case's text. The two strings must stay equal.
        bool stop = std::string(m.what) == "a stops the rest";
        n.a = eventListener([&n, &m, stop](Event& e) {
            n.log.push_back("a");
            m.inA(n);
            if (stop) e.stopImmediatePropagation();
        });
        n.c = logTo(n.log, "c");
        n.sprite->addEventListener("x", n.a);
        // Made from b's object and method, so it equals the listener that the case removing b
        // builds for itself. It does not keep b alive, which is why resetting n.b silences it.
        n.sprite->addEventListener("x", eventListener(n.b.get(), &Recorder::on));
        n.sprite->addEventListener("x", n.c);
        n.sprite->dispatchEvent(Event("x"));
        EXPECT_EQ(n.log, m.first);
        n.log.clear();
        // Stops the re-dispatching case from nesting again, so its second run is a plain a, b, c.
        n.depth = 1;
        n.sprite->dispatchEvent(Event("x"));
        EXPECT_EQ(n.log, m.second);
    }
}

TEST(EventDispatcherTest, AListenerMayDestroyItsOwnObject) {
    Log log;
    auto owner = std::make_shared<Sprite>();
    std::weak_ptr<Sprite> watch = owner;
    owner->addEventListener(
        "x", eventListener([&](Event& e) {
            log.push_back("a");
            owner.reset();  // the last owner goes; the object lives until the dispatch returns
            EXPECT_FALSE(watch.expired());
            EXPECT_NE(e.currentTarget(), nullptr);
        }));
    owner->addEventListener("x", logTo(log, "b"));
    // owner is empty once the first listener has run, so the call goes through a plain pointer.
    // The dispatch itself has to hold the sprite until b has been heard; afterwards nothing does.
    Sprite* raw = owner.get();
    raw->dispatchEvent(Event("x"));
    EXPECT_EQ(log, (Log{"a", "b"}));
    EXPECT_TRUE(watch.expired());
}

TEST(EventDispatcherTest, BroadcastReachesListenersOnTheTreeOrNot) {
    Log log;
    auto loose = std::make_shared<Sprite>();
    auto gone = std::make_shared<Sprite>();
    auto quits = std::make_shared<Sprite>();
    loose->addEventListener(Event::ENTER_FRAME, logTo(log, "loose"));
    gone->addEventListener(Event::ENTER_FRAME, logTo(log, "gone"));
    auto quitter = eventListener([&](Event& e) {
        log.push_back("quits");
        // A broadcast has no path through a tree: each listening object is the target of its own
        // delivery.
        EXPECT_EQ(e.target(), quits.get());
    });
    quits->addEventListener(Event::ENTER_FRAME, quitter);
    // The first listener, once, destroys one object and makes a later one stop listening.
    bool once = true;
    loose->addEventListener(Event::ENTER_FRAME, eventListener([&](Event&) {
                                // Acts on the first broadcast only, so that quits can register
                                // again and be heard in the second.
                                if (!std::exchange(once, false)) return;
                                gone.reset();
                                quits->removeEventListener(Event::ENTER_FRAME, quitter);
                            }),
                            false, 1);
    // Priority 1 makes the changing listener run before "loose" is logged. Unlike a removal within
    // one node's dispatch, the removal from quits counts at once, because its turn has not come
    // yet.
    Event e(Event::ENTER_FRAME);
    EventDispatcher::broadcast(e);
    EXPECT_EQ(log, (Log{"loose"}));
    log.clear();
    quits->addEventListener(Event::ENTER_FRAME, quitter);
    EventDispatcher::broadcast(e);
    EXPECT_EQ(log, (Log{"loose", "quits"}));
    EXPECT_FALSE(EventDispatcher::isBroadcastType("click"));
}

TEST(EventDispatcherTest, WillTriggerLooksUpThePath) {
    auto root = std::make_shared<Sprite>();
    auto leaf = std::make_shared<Sprite>();
    root->addChild(leaf);
    root->addEventListener("x", eventListener([](Event&) {}));
    // willTrigger also looks at the ancestors, while hasEventListener looks at the object alone.
    EXPECT_TRUE(leaf->willTrigger("x"));
    EXPECT_FALSE(leaf->hasEventListener("x"));
    EXPECT_FALSE(leaf->willTrigger("y"));
}

}  // namespace
}  // namespace rt
