/*
 * Checks one-shot and conditional waits on reply events: a wait closes when its reply arrives or
 * is accepted, and reset() drops the waits still open. openCount() shows that nothing stays
 * registered.
 */
#include "game/server/ReplyWait.h"
#include "support/world/ModelWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ReplyWaitTest : public ModelWorldTest {};

TEST_F(ReplyWaitTest, EveryWaitRunsOnceOnTheNextReplyAndAWaitAddedMeanwhileOnTheOneAfter) {
    std::vector<std::string> calls;
    ReplyWait::once("reply5", [&](const rt::Value& v) {
        calls.push_back("a" + v.toString());
        // Added while reply 1 is being dispatched, so it must not hear that reply: "c1" would mean
        // the dispatch also ran waits added during it.
        ReplyWait::once("reply5", [&](const rt::Value& w) { calls.push_back("c" + w.toString()); });
    });
    ReplyWait::once("reply5", [&](const rt::Value& v) { calls.push_back("b" + v.toString()); });
    EXPECT_EQ(ReplyWait::openCount(), 2u);
    EventManager::dispatchEvent("reply5", 1);
    EventManager::dispatchEvent("reply5", 2);
    EventManager::dispatchEvent("reply5", 3);
    // Reply 1 runs a and b, reply 2 runs the c that a added, and reply 3 finds no wait left.
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "c2"}));
    EXPECT_EQ(ReplyWait::openCount(), 0u);
}

TEST_F(ReplyWaitTest, AWaitWhoseReplyNeverComesIsLetGo) {
    int calls = 0;
    ReplyWait::once("reply6", [&](const rt::Value&) { ++calls; });
    ReplyWait::reset();
    EXPECT_EQ(ReplyWait::openCount(), 0u);
    EventManager::dispatchEvent("reply6", 1);
    EXPECT_EQ(calls, 0);
}

TEST_F(ReplyWaitTest, AnUntilWaitHearsEveryReplyUpToTheOneItAcceptsThenStops) {
    std::vector<int> heard;
    ReplyWait::until("reply7", [&](const rt::Value& v) {
        heard.push_back(v.toInt());
        // Returning true closes the wait, so 2 is still heard and 3 is not.
        return v.toInt() == 2;
    });
    for (int seat : {1, 2, 3}) EventManager::dispatchEvent("reply7", seat);
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
    EXPECT_EQ(ReplyWait::openCount(), 0u);
}

TEST_F(ReplyWaitTest, AWaitWithoutACallbackStillClosesOnItsReply) {
    ReplyWait::once("reply8", nullptr);
    EventManager::dispatchEvent("reply8", 1);
    EXPECT_EQ(ReplyWait::openCount(), 0u);
}

}  // namespace
