/*
 * Checks how background 0 resolves through the sect holding the region at the world position,
 * while the other numbers tried come back unchanged.
 */
#include "game/view/fight/Fight3D.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/data/map/MapData.h"
#include "game/data/map/RegData.h"

namespace {

TEST(Fight3DTest, BackgroundZeroIsTheRegionOwnersSect) {
    auto reg = std::make_shared<RegVO>();
    reg->regX = 4;
    reg->regY = 2;
    reg->baseRoleVO = std::make_shared<BaseRoleVO>();
    reg->baseRoleVO->gangId = 3;
    RegData::setReg(reg);
    MapData::worldXY.regX = 4;
    MapData::worldXY.regY = 2;
    EXPECT_EQ(Fight3D::getBg(0), 10);
    EXPECT_EQ(Fight3D::getBg(99), 99);
    EXPECT_EQ(Fight3D::getBg(7), 7);
    // A sect without a background of its own.
    reg->baseRoleVO->gangId = 40;
    EXPECT_EQ(Fight3D::getBg(0), 2);
    // The region data and world position are static and outlive the test, so both are reset for
    // later ones.
    RegData::init();
    MapData::worldXY = {};
}

}  // namespace
