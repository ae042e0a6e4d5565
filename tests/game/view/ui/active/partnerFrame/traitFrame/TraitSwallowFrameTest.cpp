// The question the swallow panel asks before the chosen candidates go: one
// rare trait alone, rare ones among others, or none rare; a candidate whose
// row is missing counts as common.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/data/table/TraitTable.h"
#include "game/data/table/tableVO/TraitTableVO.h"
#include "game/view/ui/active/partnerFrame/traitFrame/TraitSwallowFrame.h"
#include "support/world/ViewWorld.h"

namespace {

class TraitSwallowFrameTest : public ViewWorldTest {
protected:
    void TearDown() override {
        TraitTable::dataByTypeAndLv.clear();
        ViewWorldTest::TearDown();
    }
    // Type t at level 1 has quality t.
    static void rows() {
        for (int type = 1; type <= 6; ++type) {
            auto row = std::make_shared<TraitTableVO>();
            row->type = type;
            row->lv = 1;
            row->quality = type;
            TraitTable::dataByTypeAndLv[{type, 1}] = row;
        }
    }
    static std::vector<rt::Value> ofTypes(const std::vector<int>& types) {
        std::vector<rt::Value> out;
        int id = 1;
        for (int type : types) out.push_back(rt::Value::array({id++, type, 1, 0, 0}));
        return out;
    }
};

TEST_F(TraitSwallowFrameTest, TheQuestionNamesRareTraitsAloneOrAmongOthers) {
    rows();
    const struct {
        std::vector<int> types;
        int question;
    } cases[] = {
        {{4}, 929},       {{6}, 929}, {{4, 2}, 930}, {{2, 5}, 930},
        {{2, 3, 1}, 931}, {{3}, 931}, {{99}, 931},   {{99, 4}, 930},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TraitSwallowFrame::questionOf(ofTypes(c.types)), c.question) << c.types.size();
}

}  // namespace
