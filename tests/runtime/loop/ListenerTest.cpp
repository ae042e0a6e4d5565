/*
 * Checks the Callback and Task objects that listener() makes from methods, functions and lambdas:
 * when two are equal, what calling them runs, and what happens when the object behind them, or the
 * listener itself, is destroyed. The targets append to one global list that is cleared before each
 * test, so the list shows which calls ran and in what order. Listeners of an Object notice its
 * destruction, and invoke() then returns false instead of calling.
 */
#include "runtime/loop/Listener.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace rt {
namespace {

std::vector<std::string> calls;

struct Base : Object {
    void onValue(const Value& v) { calls.push_back("base " + v.toString()); }
    virtual void onTick() { calls.push_back("base tick"); }
    void onOther(const Value&) { calls.push_back("other"); }
    void onConst() const { calls.push_back("const"); }
    int withResult(const Value&) { return 1; }
};

// The virtual destructor and the int take up room, so the Base part of a Derived lies at a
// different address from the whole.
struct Unrelated {
    virtual ~Unrelated() = default;
    int padding = 0;
};

// Object is not the first base, so a Derived* and its Base* differ.
struct Derived : Unrelated, Base {
    void onTick() override { calls.push_back("derived tick"); }
    // Here this is a Derived*, yet the result must equal a listener made through a Base* to the
    // same object, so identity cannot rest on the pointer as it was passed.
    Callback own() { return listener(this, &Base::onValue); }
};

void freeA(const Value&) {
    calls.push_back("freeA");
}
void freeB(const Value&) {
    calls.push_back("freeB");
}
void freeTask() {
    calls.push_back("freeTask");
}

class ListenerTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
};

TEST_F(ListenerTest, IdentityOfMembersFunctionsAndLambdas) {
    Base a, b;
    Derived d;
    // Each call evaluates the same lambda expression, yet gives a new listener equal only to its
    // own copies. To find a lambda listener again, a caller must keep a copy.
    auto lambda = [] { return listener([](const Value&) {}); };
    struct Case {
        const char* name;
        Callback x, y;
        bool equal;
    } cases[] = {
        {"same object and method", listener(&a, &Base::onValue), listener(&a, &Base::onValue), true},
        {"other object", listener(&a, &Base::onValue), listener(&b, &Base::onValue), false},
        {"other method", listener(&a, &Base::onValue), listener(&a, &Base::onOther), false},
        {"through base or derived", d.own(), listener(static_cast<Base*>(&d), &Base::onValue), true},
        {"derived names the base method", listener(&d, &Derived::onValue), d.own(), true},
        {"same function", listener(&freeA), listener(freeA), true},
        {"other function", listener(&freeA), listener(&freeB), false},
        {"function and member", listener(&freeA), listener(&a, &Base::onValue), false},
        {"lambdas from one expression", lambda(), lambda(), false},
        {"lambda and empty", lambda(), Callback(), false},
        {"empty listeners", Callback(), Callback(), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.x == c.y, c.equal) << c.name;
        // Equal listeners must hash alike for unordered_set to find them. Unequal ones may
        // collide, so their hashes are not compared.
        if (c.equal) {
            EXPECT_EQ(c.x.hash(), c.y.hash()) << c.name;
        }
    }
    const Callback once = lambda();
    const Callback copy = once;
    EXPECT_EQ(once, copy);
    Callback moved = listener(&a, &Base::onValue);
    const Callback target = std::move(moved);
    EXPECT_FALSE(moved);
    EXPECT_FALSE(moved == target);  // the husk no longer passes for it

    // Lookup in the set follows the same identity: a rebuilt method listener is found, a copy of
    // the lambda listener is found, and a freshly made lambda listener is not.
    std::unordered_set<Callback> set{listener(&a, &Base::onValue), listener(&freeA), once};
    EXPECT_EQ(set.count(listener(&a, &Base::onValue)), 1u);
    EXPECT_EQ(set.count(listener(&b, &Base::onValue)), 0u);
    EXPECT_EQ(set.count(copy), 1u);
    EXPECT_EQ(set.count(lambda()), 0u);
    EXPECT_FALSE(set.insert(listener(&freeA)).second);

    EXPECT_EQ(listener(&a, &Base::onTick), listener(&a, &Base::onTick));
    EXPECT_FALSE(listener(&a, &Base::onTick) == listener(&b, &Base::onTick));
    EXPECT_FALSE(listener([] {}) == listener([] {}));
}

TEST_F(ListenerTest, CallsWhatItWasMadeFrom) {
    Derived d;
    const Derived& constD = d;
    listener(&d, &Base::onValue)(Value(1));
    listener(&d, &Base::onTick)();  // virtual: the override runs
    listener(&constD, &Base::onConst)();
    listener(&d, &Base::withResult)(Value());  // the result is dropped
    listener (&freeA)(Value());
    listener (&freeTask)();
    int state = 0;
    // The closure has its own state, kept between calls of the same Task: it records 1 and then 2,
    // while the outer variable stays 0.
    Task counter = listener([state, &calls = calls]() mutable { calls.push_back(std::to_string(++state)); });
    counter();
    counter();
    EXPECT_EQ(calls,
              (std::vector<std::string>{"base 1", "derived tick", "const", "freeA", "freeTask", "1", "2"}));
    // invoke() on an empty listener calls nothing and says so with false. A null function pointer
    // makes an empty Task, not one that would crash when called.
    EXPECT_FALSE(Callback().invoke(Value()));
    EXPECT_FALSE(Task::function(nullptr));
}

TEST_F(ListenerTest, ListenerOfADestroyedObjectIsSkipped) {
    Callback member;
    Task bound;
    {
        Base gone;
        member = listener(&gone, &Base::onValue);
        // The lambda does not use the object. Passing it ties the listener's life to it, so the
        // lambda is skipped once the object is gone.
        bound = listener(&gone, [] { calls.push_back("bound"); });
        EXPECT_TRUE(member.alive());
        EXPECT_TRUE(bound.invoke());
    }
    EXPECT_FALSE(member.alive());
    // Being non-empty and being alive are separate questions: only a listener that was never set,
    // or was moved from, tests as false.
    EXPECT_TRUE(member);  // still names something, which is gone
    EXPECT_FALSE(member.invoke(Value(1)));
    EXPECT_FALSE(bound.invoke());
    EXPECT_EQ(calls, (std::vector<std::string>{"bound"}));
}

TEST_F(ListenerTest, CopiedObjectHasItsOwnLifetime) {
    auto original = std::make_unique<Base>();
    Callback ofOriginal = listener(original.get(), &Base::onValue);
    // The copy must get its own life marker. If it shared the original's, destroying the copy
    // could make listeners of the original look dead.
    std::optional<Base> copy(*original);
    Callback ofCopy = listener(&*copy, &Base::onValue);
    EXPECT_FALSE(ofOriginal == ofCopy);
    copy.reset();
    EXPECT_TRUE(ofOriginal.alive());
    EXPECT_FALSE(ofCopy.alive());
    original.reset();
    EXPECT_FALSE(ofOriginal.alive());
}

TEST_F(ListenerTest, ObjectReleasedInsideItsCallbackLivesUntilItReturns) {
    struct SelfReleasing : Object {
        std::shared_ptr<SelfReleasing>* owner = nullptr;
        // A string this long lives on the heap, so reading it after the object was freed would
        // touch released memory.
        std::string name = "still here, in a string too long to be stored inline";
        void onValue(const Value&) {
            owner->reset();         // the last owner goes
            calls.push_back(name);  // but this object is still alive
        }
    };
    // Not make_shared: its memory would outlive the object with the weak count.
    std::shared_ptr<SelfReleasing> object(new SelfReleasing());
    // The object points at the only shared_ptr that owns it, so its own method can drop the last
    // owner.
    object->owner = &object;
    std::weak_ptr<SelfReleasing> watch = object;
    // The listener is made from a raw pointer and does not keep the object alive by itself.
    // invoke() has to hold it for the length of the call.
    Callback callback = listener(object.get(), &SelfReleasing::onValue);
    EXPECT_TRUE(callback.invoke(Value()));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], "still here, in a string too long to be stored inline");
    // That hold ends with the call: the object is gone as soon as invoke() returns, and a second
    // invoke() finds nothing to call.
    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(callback.alive());
    EXPECT_FALSE(callback.invoke(Value()));
}

TEST_F(ListenerTest, CallbackMayDestroyTheListenerItRunsThrough) {
    std::vector<Task> holder;
    auto text = std::make_shared<std::string>("captured");
    holder.push_back(listener([&holder, text] {
        holder.clear();          // destroys the listener being invoked
        calls.push_back(*text);  // its closure must still be there
    }));
    // The closure now holds the only reference to the string, so if the closure died with the
    // cleared vector, the string would die too.
    text.reset();
    EXPECT_TRUE(holder[0].invoke());
    EXPECT_TRUE(holder.empty());
    EXPECT_EQ(calls, (std::vector<std::string>{"captured"}));
}

}  // namespace
}  // namespace rt
