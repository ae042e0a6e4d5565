#pragma once

#include <gtest/gtest.h>

// A test on a world put back to the start: World::reset() runs before and
// after each case, so no case sees what another left in the statics, and a
// case that needs state sets it up in its own SetUp, after this one's.
//
//     class BagDataTest : public ModelWorldTest {
//     protected:
//         void SetUp() override {
//             ModelWorldTest::SetUp();
//             ItemTable::data[7] = sword();  // this test's own rows
//         }
//     };
//
// World is EngineWorld, ModelWorld or ViewWorld; each layer's world puts
// back its own statics and then the layers below it, so a model test links
// no screen.
template <typename World>
class WorldTest : public ::testing::Test {
protected:
    void SetUp() override { World::reset(); }
    void TearDown() override { World::reset(); }
};
