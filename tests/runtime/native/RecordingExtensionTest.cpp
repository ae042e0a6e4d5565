/*
 * Exercises a bridge that records the calls made to it, answers them from a table and plays back
 * statuses on demand. An injected status is queued and reaches the listeners, in the order they
 * were added, when the run loop takes a turn. The tests therefore inject, change listeners or
 * owners, turn the loop, and then compare what was heard.
 */
#include "runtime/native/RecordingExtension.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/loop/RunLoop.h"

namespace rt::native {
namespace {

// Collects what it hears as "name:code:level".
class Hearer : public Object {
public:
    // The vector is kept by reference, so several hearers can write into one list and show the
    // order between them. It must outlive them.
    explicit Hearer(std::string name, std::vector<std::string>& heard)
        : name_(std::move(name)), heard_(heard) {}
    void onStatus(std::string_view code, std::string_view level) {
        heard_.push_back(name_ + ":" + std::string(code) + ":" + std::string(level));
    }
    // Builds a new handle on each call. Handles for the same object and method count as equal,
    // which is why a second registration is refused and removal works with a fresh handle.
    StatusListener listener() { return StatusListener::member(this, &Hearer::onStatus); }

private:
    std::string name_;
    std::vector<std::string>& heard_;
};

class RecordingExtensionTest : public ::testing::Test {
protected:
    void SetUp() override { RunLoop::instance().reset(RunLoop::Driver::Virtual); }

    std::shared_ptr<RecordingExtension> ext = std::make_shared<RecordingExtension>();
    std::vector<std::string> heard;
};

TEST_F(RecordingExtensionTest, RecordsCallsAndAnswersFromItsTable) {
    ext->answer("ane_getDeviceId", "dev-1");
    EXPECT_EQ(ext->call("ane_getDeviceId", {0}).toString(), "dev-1");
    // A name with no prepared answer gives undefined, yet the call is recorded all the same.
    EXPECT_TRUE(ext->call("ane_pushService", {1}).isUndefined());
    EXPECT_TRUE(ext->call("ane_pushService", {2, "account"}).isUndefined());
    // A later answer replaces the earlier one for the same name and may have another type, here a
    // number in place of a string.
    ext->answer("ane_getDeviceId", 7);
    EXPECT_EQ(ext->call("ane_getDeviceId", {1}).toInt(), 7);

    ASSERT_EQ(ext->calls().size(), 4u);
    auto push = ext->callsOf("ane_pushService");
    // callsOf() picks out one name and keeps the order of the calls: the first push has one
    // argument, the second has two.
    ASSERT_EQ(push.size(), 2u);
    EXPECT_EQ(push[0].args.size(), 1u);
    EXPECT_EQ(push[1].args[1].toString(), "account");
    ext->clearCalls();
    EXPECT_TRUE(ext->calls().empty());
}

TEST_F(RecordingExtensionTest, InjectedStatusesArriveOnALaterTurnInOrder) {
    auto a = std::make_shared<Hearer>("a", heard);
    auto b = std::make_shared<Hearer>("b", heard);
    EXPECT_TRUE(ext->addStatusListener(a->listener()));
    EXPECT_FALSE(ext->addStatusListener(a->listener()));  // one registration per listener
    EXPECT_TRUE(ext->addStatusListener(b->listener()));

    ext->injectStatus("LoginCallBack", R"({"state_code":1021})");
    ext->injectStatus("PayCallBack", "{}");
    // injectStatus() does not call listeners itself, so nothing is heard before the turn.
    EXPECT_TRUE(heard.empty());
    RunLoop::instance().turn();
    // One status goes to all listeners before the next one starts, and both are delivered in the
    // same turn.
    EXPECT_EQ(heard, (std::vector<std::string>{"a:LoginCallBack:{\"state_code\":1021}",
                                               "b:LoginCallBack:{\"state_code\":1021}", "a:PayCallBack:{}",
                                               "b:PayCallBack:{}"}));

    heard.clear();
    ext->removeStatusListener(a->listener());
    b.reset();  // gone listeners are skipped and dropped
    ext->injectStatus("x", "y");
    RunLoop::instance().turn();
    EXPECT_TRUE(heard.empty());
    // The registration of a was removed by handle and that of b went with its object, so none is
    // left.
    EXPECT_FALSE(ext->hasStatusListeners());
}

TEST_F(RecordingExtensionTest, ListenersChangedDuringADispatch) {
    auto late = std::make_shared<Hearer>("late", heard);
    auto victim = std::make_shared<Hearer>("victim", heard);
    int firstCalls = 0;
    // The first listener removes the second and adds a third: the removed one
    // is not called any more, the added one hears only the next status.
    ext->addStatusListener(StatusListener::lambda([&](std::string_view code, std::string_view) {
        ++firstCalls;
        ext->removeStatusListener(victim->listener());
        ext->addStatusListener(late->listener());
        heard.push_back("first:" + std::string(code));
    }));
    ext->addStatusListener(victim->listener());
    ext->injectStatus("one", "");
    ext->injectStatus("two", "");
    RunLoop::instance().turn();
    EXPECT_EQ(firstCalls, 2);
    EXPECT_EQ(heard, (std::vector<std::string>{"first:one", "first:two", "late:two:"}));
}

TEST_F(RecordingExtensionTest, ABridgeGoneBeforeTheTurnDeliversNothing) {
    int calls = 0;
    ext->addStatusListener(StatusListener::lambda([&](std::string_view, std::string_view) { ++calls; }));
    ext->injectStatus("a", "");
    // The queued delivery does not keep the bridge alive, so dropping the one owner here cancels
    // it.
    ext.reset();
    RunLoop::instance().turn();
    EXPECT_EQ(calls, 0);

    // A listener that drops the last owner of the bridge mid-dispatch.
    ext = std::make_shared<RecordingExtension>();
    std::weak_ptr<RecordingExtension> weak = ext;
    // The lambda holds the test's pointer by reference and owns nothing. A captured shared_ptr
    // would form a cycle with the bridge and the weak pointer could not expire.
    ext->addStatusListener(StatusListener::lambda([&](std::string_view, std::string_view) {
        ++calls;
        ext.reset();
    }));
    ext->addStatusListener(StatusListener::lambda([&](std::string_view, std::string_view) { ++calls; }));
    ext->injectStatus("b", "");
    RunLoop::instance().turn();
    EXPECT_EQ(calls, 2);  // the walk finishes on the kept-alive bridge
    EXPECT_TRUE(weak.expired());
}

}  // namespace
}  // namespace rt::native
