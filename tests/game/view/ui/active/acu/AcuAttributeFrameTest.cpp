#include "game/view/ui/active/acu/AcuAttributeFrame.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "game/data/table/AcuTable.h"
#include "game/data/table/tableVO/AcuTableVO.h"

namespace {

// Two school layers: point i gives 10 i in layer 1 and 25 i in layer 2; the
// chains are 150 and 200 hundredths of a percent.
class AcuAttributeFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        AcuTable::data.emplace();
        for (int lv = 1; lv <= 2; ++lv) {
            auto row = std::make_shared<AcuTableVO>();
            row->lv = lv;
            row->type = 1;
            for (int p = 1; p <= 9; ++p) row->acuObj[p] = (lv == 1 ? 10 : 25) * p;
            row->allChain = lv == 1 ? 150 : 200;
            (*AcuTable::data)[1][lv] = row;
        }
    }
    void TearDown() override { AcuTable::data.reset(); }
    AcuAttributeFrame panel{nullptr};
};

// Open points count this layer's values, the others the layer before's;
// the chain counts once the layer is full.
TEST_F(AcuAttributeFrameTest, SumsTakeOpenPointsFromTheLayerAndTheRestFromTheLayerBefore) {
    const struct {
        int minor, main;
        std::array<int, 3> sums;
        double chain;
    } cases[] = {
        {0, 1, {0, 0, 0}, 0},              // layer 1, nothing open, no layer before
        {3, 1, {10, 20, 30}, 0},           // points 1 to 3 of layer 1
        {9, 1, {10, 200, 240}, 1.5},       // layer 1 full
        {0, 2, {10, 200, 240}, 1.5},       // layer 2 empty: layer 1's values
        {2, 2, {25, 50 + 180, 240}, 1.5},  // points 1 and 2 of layer 2
        {9, 2, {25, 500, 600}, 2},         // layer 2 full
    };
    for (const auto& c : cases) {
        panel.update(c.minor, c.main, 1, 1);
        EXPECT_EQ(panel.getNormalValueArr(), c.sums) << c.minor << "/" << c.main;
        EXPECT_DOUBLE_EQ(panel.chainPercent(), c.chain) << c.minor << "/" << c.main;
    }
}

TEST_F(AcuAttributeFrameTest, APointsGainIsItsValueLessTheLayerBefore) {
    panel.update(0, 1, 1, 1);
    EXPECT_EQ(panel.gainOf(4), 40) << "no layer before: the value itself";
    panel.update(0, 2, 1, 1);
    EXPECT_EQ(panel.gainOf(4), 60);
    panel.update(0, 3, 1, 1);
    EXPECT_EQ(panel.gainOf(4), 0) << "a layer without a row gives nothing";
}

}  // namespace
