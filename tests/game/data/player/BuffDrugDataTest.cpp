#include "game/data/player/BuffDrugData.h"

#include <string>
#include <vector>

#include "engine/manager/TimeManager.h"
#include "engine/util/TimeUtils.h"
#include "game/LanguageConfig.h"
#include "game/data/player/ModelLink.h"
#include "game/data/table/BuffTable.h"
#include "game/data/table/ItemTable.h"
#include "game/data/table/MakeDrugTable.h"
#include "game/server/PackConfig.h"
#include "game/server/pack/BuffPack.h"

namespace {

// Drug item id = buff id = 100 x attribute + recipe level; the drugs of
// attribute 6 last until a time (buff type 3), the others some fights.
void drug(int id, int attr, int buffType, int lv) {
    auto item = std::make_shared<ItemTableVO>();
    item->id = id;
    item->id_1 = id;
    ItemTable::data[id] = item;
    auto buff = std::make_shared<BuffTableVO>();
    buff->id = id;
    buff->attr = attr;
    buff->type = buffType;
    BuffTable::data[id] = buff;
    auto recipe = std::make_shared<MakeDrugTableVO>();
    recipe->itemId = id;
    recipe->lv = lv;
    MakeDrugTable::data[id] = recipe;
}

class BuffDrugDataTest : public modeltest::ModelLinkTest {
protected:
    void SetUp() override {
        ModelLinkTest::SetUp();
        TimeUtils::setServerTime(0);
        for (int attr = 1; attr <= 6; ++attr)
            for (int lv = 1; lv <= 4; ++lv) drug(attr * 100 + lv, attr, attr == 6 ? 3 : 2, lv);
        BuffDrugData::init();
    }
    void TearDown() override {
        BuffDrugData::reset();
        ItemTable::data.clear();
        BuffTable::data.clear();
        MakeDrugTable::data.clear();
        ModelLinkTest::TearDown();
    }
    void effect(const std::string& list) { push(PackConfig::BUFF, BuffPack::DRUG, list); }
};

TEST_F(BuffDrugDataTest, TheCountAndLevelRules) {
    struct Case {
        const char* inEffect;
        int drug;
        int msg;  // 0: may be eaten
    };
    const Case cases[] = {
        {"[[101,2,3],[201,2,3],[301,2,3],[401,2,3],[501,2,3]]", 601, 42},  // five, none of type 3
        {"[[101,2,3],[201,2,3],[301,2,3],[401,2,3],[501,2,3]]", 502, 0},   // five, one of its type
        {"[[103,2,3]]", 102, 43},                                          // higher level of the attribute
        {"[[103,2,3]]", 103, 0},
        {"[[103,2,3]]", 104, 0},
        {"[[101,2,3],[104,2,3]]", 102, 0},  // only the first of the attribute is compared
        {"[]", 999, 0},                     // no buff row: nothing to compare
    };
    for (const Case& c : cases) {
        effect(c.inEffect);
        EXPECT_EQ(BuffDrugData::getEatInfo(c.drug), c.msg ? LanguageConfig::getMsg(c.msg) : "")
            << c.inEffect << " " << c.drug;
    }
}

TEST_F(BuffDrugDataTest, TheIconGoesWhenTheLastTimedDrugEndsUnlessFightsAreLeft) {
    std::vector<bool> hidden;
    EventManager::addEventListener(BuffDrugData::HIDE_DRUG_ICON,
                                   rt::listener([&](const rt::Value&) { hidden.push_back(true); }));
    effect("[[601,3,100],[602,3,200],[101,2,1],[\"x\",2,1]]");
    EXPECT_EQ(BuffDrugData::data.size(), 3u);
    loop.advance(150 * 1000);
    EXPECT_TRUE(hidden.empty());
    loop.advance(60 * 1000);
    EXPECT_TRUE(hidden.empty());  // a drug with one fight left is still listed
    effect("[[601,3,300]]");
    loop.advance(100 * 1000);
    EXPECT_EQ(hidden.size(), 1u);
    effect("[[101,2,1]]");  // only fights: nothing scheduled
    EXPECT_FALSE(TimeManager::has(rt::listener(&BuffDrugData::hideDrugIcon)));
}

}  // namespace
