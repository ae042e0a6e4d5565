/*
 * Builds small display trees and checks how children are added, moved, ordered and removed, and
 * which events that sends. The fixture supplies a stage and a log; watch writes an object's add
 * and remove events to the log, so a test can compare their exact order. Other tests change the
 * tree from inside those events, or check that refused additions leave it as it was. The last one
 * checks that a change in a child raises its parent's version.
 */
#include "runtime/display/DisplayObjectContainer.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "StageWorld.h"
#include "runtime/display/MovieClip.h"

namespace rt {
namespace {

using Log = std::vector<std::string>;

struct ContainerTest : ::testing::Test, test::StageWorld {
    Log log;
    // Logs events only at their target. Without that test, an event of a child that passes through
    // a watched parent would also be logged under the parent's tag. The listeners hold the
    // fixture's this, so they must not be called after it is gone.
    void watch(const std::shared_ptr<DisplayObject>& o, const std::string& tag) {
        for (auto type : {Event::ADDED, Event::ADDED_TO_STAGE, Event::REMOVED, Event::REMOVED_FROM_STAGE}) {
            o->addEventListener(type, eventListener([this, tag](Event& e) {
                                    if (e.eventPhase() == Event::AT_TARGET)
                                        log.push_back(tag + " " + e.type());
                                }));
        }
    }
};

TEST(DisplayObjectNameTest, EveryObjectHasADistinctDefaultName) {
    std::set<std::string> names;
    // The shapes are temporaries, so this also shows that the name of a destroyed object is not
    // given out again.
    for (int i = 0; i < 3; ++i) names.insert(Shape().name());
    names.insert(Sprite().name());
    EXPECT_EQ(names.size(), 4u);
    // rfind with start 0 can match only at the beginning, which makes it a prefix test.
    for (const auto& n : names) EXPECT_EQ(n.rfind("instance", 0), 0u) << n;
    Sprite s;
    std::string before = s.name();
    s.setName("");
    EXPECT_EQ(s.name(), before);
}

TEST_F(ContainerTest, StageEventsReachTheWholeSubtree) {
    auto outer = std::make_shared<Sprite>();
    auto inner = std::make_shared<Sprite>();
    watch(outer, "outer");
    watch(inner, "inner");
    outer->addChild(inner);  // off the stage: only "added"
    EXPECT_EQ(log, (Log{"inner added"}));
    log.clear();
    stage->addChild(outer);
    // The added object hears "added" first, then "addedToStage" runs from the parent down. The
    // inner sprite gets no second "added", since its own parent did not change.
    EXPECT_EQ(log, (Log{"outer added", "outer addedToStage", "inner addedToStage"}));
    EXPECT_EQ(inner->stage(), stage.get());
    log.clear();
    stage->removeChild(outer.get());
    EXPECT_EQ(log, (Log{"outer removed", "outer removedFromStage", "inner removedFromStage"}));
    EXPECT_EQ(inner->stage(), nullptr);
    EXPECT_EQ(outer->parent(), nullptr);
}

TEST_F(ContainerTest, AddingMovesAndRefusesCycles) {
    auto a = std::make_shared<Sprite>();
    auto b = std::make_shared<Sprite>();
    auto child = std::make_shared<Shape>();
    a->addChild(child);
    watch(child, "child");
    EXPECT_EQ(b->addChild(child), child);
    // A move is a removal followed by an addition. Neither parent is on the stage, so no stage
    // events are sent.
    EXPECT_EQ(log, (Log{"child removed", "child added"}));
    EXPECT_EQ(a->numChildren(), 0);
    EXPECT_EQ(child->parent(), b.get());

    a->addChild(b);
    // addChild returns the child on success and null when it refuses. The contains checks below
    // show that the refused calls left b inside a.
    EXPECT_EQ(b->addChild(a), nullptr);  // a holds b
    EXPECT_EQ(a->addChild(a), nullptr);
    EXPECT_EQ(a->addChild(stage), nullptr);
    EXPECT_EQ(a->addChild(nullptr), nullptr);
    EXPECT_TRUE(a->contains(child.get()));
    EXPECT_FALSE(b->contains(a.get()));
}

TEST_F(ContainerTest, ChildOrderAndLookup) {
    auto c = std::make_shared<Sprite>();
    std::vector<std::shared_ptr<Sprite>> kids;
    for (const char* name : {"a", "b", "c", "d"}) {
        kids.push_back(std::make_shared<Sprite>());
        kids.back()->setName(name);
    }
    // Index 100 is past the end for each child, so they are appended in turn and the order is
    // abcd.
    for (auto& k : kids) c->addChildAt(k, 100);  // past the end appends
    auto order = [&c] {
        std::string s;
        for (const auto& k : c->children()) s += k->name();
        return s;
    };
    EXPECT_EQ(order(), "abcd");
    c->addChildAt(kids[3], 0);  // a child already there moves
    EXPECT_EQ(order(), "dabc");
    // From dabc, index 99 is cut to the last place, giving abcd; swapping the first two then gives
    // bacd.
    c->setChildIndex(kids[3].get(), 99);
    c->swapChildrenAt(0, 1);
    EXPECT_EQ(order(), "bacd");
    EXPECT_EQ(c->getChildIndex(kids[2].get()), 2);
    EXPECT_EQ(c->getChild<Sprite>("c"), kids[2]);
    // A child with the right name but the wrong type counts as not found.
    EXPECT_EQ(c->getChild<MovieClip>("c"), nullptr);
    EXPECT_EQ(c->getChildAt(9), nullptr);
    EXPECT_EQ(c->removeChild(std::make_shared<Sprite>().get()), nullptr);
    // Both ends are included: indexes 1 and 2 of bacd are a and c, leaving bd.
    c->removeChildren(1, 2);
    EXPECT_EQ(order(), "bd");
}

TEST_F(ContainerTest, ListenersThatMoveTheChildDuringItsRemoval) {
    auto a = std::make_shared<Sprite>();
    auto b = std::make_shared<Sprite>();
    auto child = std::make_shared<Sprite>();
    stage->addChild(a);
    stage->addChild(b);
    a->addChild(child);
    // While leaving a, the child goes to b; the removal then leaves it there.
    child->addEventListener(Event::REMOVED, eventListener([&](Event&) {
                                // The condition holds because "removed" is sent while a is still
                                // the parent. The outer removeChild must look at the parent again
                                // after the listener returns, or it would take the child out of b.
                                if (child->parent() == a.get()) b->addChild(child);
                            }));
    EXPECT_EQ(a->removeChild(child.get()), child);
    EXPECT_EQ(child->parent(), b.get());
    EXPECT_EQ(child->stage(), stage.get());
    EXPECT_EQ(a->numChildren(), 0);

    // A child that removes itself when it arrives on the stage.
    auto shy = std::make_shared<Sprite>();
    // The listener runs while addChild is still at work, so addChild must accept that the child
    // has already left and not attach it again.
    shy->addEventListener(Event::ADDED_TO_STAGE,
                          eventListener([&](Event&) { stage->removeChild(shy.get()); }));
    stage->addChild(shy);
    EXPECT_EQ(shy->parent(), nullptr);
    EXPECT_EQ(shy->stage(), nullptr);
}

TEST_F(ContainerTest, ChangesInsideShowInTheParentsVersion) {
    auto outer = std::make_shared<Sprite>();
    auto inner = std::make_shared<Shape>();
    outer->addChild(inner);
    uint64_t before = outer->version();
    inner->graphics().drawRect(0, 0, 1, 1);
    EXPECT_GT(outer->version(), before);
    before = outer->version();
    // Setting the same value must not raise the version, or unchanged content would look changed
    // to whoever compares versions.
    inner->setX(inner->x());  // no change, no new version
    EXPECT_EQ(outer->version(), before);
}

}  // namespace
}  // namespace rt
