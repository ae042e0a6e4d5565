/*
 * Checks the static PoolManager, which keeps idle objects by class: add hands one in, get takes
 * one out or makes a new one, and gc empties every pool. The small types below cover the cases
 * that matter for finding an object's class and identity.
 */
#include "engine/manager/PoolManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The virtual destructor makes the type polymorphic, so an object's real class can be found
// through a Frame pointer.
struct Frame {
    virtual ~Frame() = default;
    int value = 0;
};
struct OtherBase {
    virtual ~OtherBase() = default;
    int padding = 0;
};
// Its Frame part does not start at the object's address.
struct AnimFrame : OtherBase, Frame {};
struct Plain {
    int x = 0;
};
// Gives something back to the pool while the pool is being emptied.
struct Returner {
    ~Returner() { PoolManager::add(std::make_shared<Plain>()); }
};

// The pools are shared by the whole process, so they are emptied on both sides of each test.
class PoolManagerTest : public ::testing::Test {
protected:
    void SetUp() override { PoolManager::gc(); }
    void TearDown() override { PoolManager::gc(); }
};

TEST_F(PoolManagerTest, GetReturnsAnIdleObjectOrANewOne) {
    auto first = PoolManager::get<Frame>();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(PoolManager::get<Frame>(), first);

    first->value = 7;
    PoolManager::add(first);
    // Handing in the same object twice keeps one entry; otherwise two callers could each get it.
    PoolManager::add(first);
    EXPECT_EQ(PoolManager::idleCount<Frame>(), 1u);
    EXPECT_EQ(PoolManager::get<Frame>(), first);
    EXPECT_EQ(PoolManager::idleCount<Frame>(), 0u);
    EXPECT_NE(PoolManager::get<Frame>(), first);

    auto plain = std::make_shared<Plain>();
    PoolManager::add(plain);
    EXPECT_EQ(PoolManager::get<Plain>(), plain);
    PoolManager::add(std::shared_ptr<Frame>());  // nothing to keep
    EXPECT_EQ(PoolManager::idleCount<Frame>(), 0u);
}

TEST_F(PoolManagerTest, AnObjectGoesToThePoolOfItsOwnClass) {
    auto anim = std::make_shared<AnimFrame>();
    std::shared_ptr<Frame> asFrame = anim;
    // Confirms the two handles hold different addresses, without which the test would prove
    // nothing.
    ASSERT_NE(static_cast<void*>(asFrame.get()), static_cast<void*>(anim.get()));
    PoolManager::add(asFrame);

    EXPECT_EQ(PoolManager::idleCount<Frame>(), 0u);
    auto again = PoolManager::get<AnimFrame>();
    EXPECT_EQ(again, anim);
    // Another handle of the same object is the same idle entry.
    PoolManager::add(again);
    // A third address for the same object, through its other base, still counts as the entry
    // already there.
    PoolManager::add(std::static_pointer_cast<OtherBase>(anim));
    EXPECT_EQ(PoolManager::idleCount<AnimFrame>(), 1u);
}

TEST_F(PoolManagerTest, GcForgetsEveryPoolAndReleasesWhatItHeld) {
    std::weak_ptr<Frame> watch;
    {
        auto frame = std::make_shared<Frame>();
        watch = frame;
        PoolManager::add(frame);
        PoolManager::add(std::make_shared<Plain>());
    }
    // The local handle is gone, so only the pool keeps the frame alive.
    EXPECT_FALSE(watch.expired());  // the pool holds its objects

    PoolManager::gc();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(PoolManager::idleCount<Plain>(), 0u);
    EXPECT_NE(PoolManager::get<Frame>(), nullptr);

    PoolManager::add(std::make_shared<Returner>());
    // Destroying the Returner calls add while gc is still running, so gc has to cope with its
    // pools changing under it.
    PoolManager::gc();
    EXPECT_EQ(PoolManager::idleCount<Returner>(), 0u);
}

}  // namespace
