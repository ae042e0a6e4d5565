/*
 * Counts calls to show how often a dispatcher reaches its callbacks when they are added twice,
 * removed, or dropped all at once, between dispatches and in the middle of one.
 */
#include "engine/event/QvEventDispatcher.h"

#include <gtest/gtest.h>

namespace {

TEST(QvEventDispatcherTest, OneCallPerCallbackAndNoneAfterRemovalOrDispose) {
    QvEventDispatcher d;
    int calls = 0;
    auto cb = rt::listener([&](const rt::Value&) { ++calls; });
    d.addEventListener("e", cb);
    // Adding the same callback again under the same name earns no second call, so one dispatch
    // leaves calls at 1.
    d.addEventListener("e", cb);
    d.dispatchEvent("e");
    EXPECT_EQ(calls, 1);
    d.removeEventListener("e", cb);
    d.dispatchEvent("e");
    EXPECT_EQ(calls, 1);
    d.addEventListener("e", cb);
    d.dispose();
    d.dispatchEvent("e");
    EXPECT_EQ(calls, 1);
    d.addEventListener("e", cb);  // usable again after dispose
    d.dispatchEvent("e");
    EXPECT_EQ(calls, 2);
}

TEST(QvEventDispatcherTest, RemovalInsideDispatchStopsTheOtherButDisposeDoesNot) {
    QvEventDispatcher d;
    int aCalls = 0, bCalls = 0;
    rt::Callback a, b;
    // Captures b by reference because b is assigned only further down; both must be set before the
    // dispatch.
    a = rt::listener([&](const rt::Value&) {
        ++aCalls;
        d.removeEventListener("e", b);
    });
    b = rt::listener([&](const rt::Value&) {
        ++bCalls;
        d.removeEventListener("e", a);
    });
    d.addEventListener("e", a);
    d.addEventListener("e", b);
    d.dispatchEvent("e");
    EXPECT_EQ(aCalls + bCalls, 1);  // whichever ran first removed the other

    QvEventDispatcher e;
    int calls = 0;
    auto disposer = rt::listener([&](const rt::Value&) {
        ++calls;
        e.dispose();
    });
    auto other = rt::listener([&](const rt::Value&) { ++calls; });
    e.addEventListener("e", disposer);
    e.addEventListener("e", other);
    // Disposing midway does not cut this dispatch short: both callbacks run in either order,
    // giving 2, and the next dispatch finds none.
    e.dispatchEvent("e");
    EXPECT_EQ(calls, 2);
    e.dispatchEvent("e");
    EXPECT_EQ(calls, 2);
}

}  // namespace
