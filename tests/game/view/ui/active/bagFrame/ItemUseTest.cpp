/*
 * Runs ItemUse::useItem against rows planted in the static game tables and checks which of three
 * ways a use ends: a toast that refuses, a popup that takes over, or a request to the server. Each
 * test plants one item row under a fixed id and passes in a stack pointing at it. For the
 * requests, the tests push an answer by hand and check what the player is then told. The tables
 * and player data are static, so the fixture empties them around each test.
 */
#include "game/view/ui/active/bagFrame/ItemUse.h"

#include <functional>
#include <string>
#include <vector>

#include "game/LanguageConfig.h"
#include "game/data/player/BuffDrugData.h"
#include "game/data/player/ItemData.h"
#include "game/data/player/ModelLink.h"
#include "game/data/player/PartnerData.h"
#include "game/data/player/PharmacyData.h"
#include "game/data/player/PlayerData.h"
#include "game/data/player/SkillStyleData.h"
#include "game/data/player/funOpenData/FunOpenData.h"
#include "game/data/table/GemLvUpTable.h"
#include "game/data/table/ItemTable.h"
#include "game/data/table/MakeDrugTable.h"
#include "game/server/PackConfig.h"
#include "game/server/pack/ItemPack.h"
#include "game/view/ViewManager.h"
#include "game/view/ui/active/FrameClass.h"
#include "game/view/ui/popup/PopupLayer.h"
#include "game/view/ui/popup/bag/UseExpDrug.h"
#include "game/view/ui/popup/partner/EatExpFrame.h"
#include "game/view/ui/popup/pharmacy/StudyDrugFrame.h"
#include "game/view/ui/popup/smithy/StudyGemFrame.h"
#include "game/view/ui/popup/smithy/WeaponUpgradeFrame.h"
#include "game/view/ui/progress/SmallLoading.h"

namespace {

constexpr int ID = 500;

// Every row goes under the same key, so a second call replaces the first and the next stack()
// refers to the new kind. The default level 1 is below the fixture's player level 10, which keeps
// the level check out of the way. What id_1 and num_1 mean depends on the kind: for a skill book
// id_1 is the key of the skill, for a fragment num_1 is the number needed.
std::shared_ptr<ItemTableVO> itemRow(int mainType, int minorType, int lv = 1, int id_1 = 0, int num_1 = 0) {
    auto row = std::make_shared<ItemTableVO>();
    row->id = ID;
    row->mainType = mainType;
    row->minorType = minorType;
    row->lv = lv;
    row->id_1 = id_1;
    row->num_1 = num_1;
    ItemTable::data[ID] = row;
    return row;
}

// The stack carries only the table id, so itemRow must have planted the row before the stack is
// used.
std::shared_ptr<ItemVO> stack(int num) {
    auto vo = std::make_shared<ItemVO>();
    vo->tableId = ID;
    vo->num = num;
    vo->state = GoodsVO::NORMAL;
    return vo;
}

class ItemUseTest : public modeltest::ModelLinkTest {
protected:
    // Level 10 is what the row levels are measured against. With FunOpenData empty, features such
    // as the smithy and the map count as closed, which the two 1248 cases rely on.
    void SetUp() override {
        ModelLinkTest::SetUp();
        PlayerData::setLv(10);
        ViewManager::ALL_LAYER = std::make_shared<rt::Sprite>();
        PopupLayer::instance = std::make_shared<PopupLayer>();
        PharmacyData::makeDrug.clear();
        FunOpenData::data.clear();
    }
    // All of these are static and would outlive the test, so whatever a test fills has to be
    // emptied here. The base class is torn down last, mirroring SetUp.
    void TearDown() override {
        PopupLayer::reset();
        SmallLoading::hideAll();
        ItemTable::data.clear();
        ItemData::reset();
        BuffDrugData::reset();
        PartnerData::reset();
        SkillStyleData::noUseObj.clear();
        SkillStyleData::dataTableIdKey.clear();
        MakeDrugTable::drugData.clear();
        PharmacyData::makeDrug.clear();
        GemLvUpTable::dataLvKey.clear();
        FunOpenData::data.clear();
        PlayerData::setLv(0);
        ModelLinkTest::TearDown();
    }
};

// Every kind of item: what a use does when it refuses or leads elsewhere.
TEST_F(ItemUseTest, EachKindRefusesOrLeadsToItsScreen) {
    struct Case {
        const char* what;
        int mainType;
        int minorType;
        std::function<void()> given;
        int msg;                                 // the toast, 0 for none
        std::shared_ptr<FrameClass> popup = {};  // or the popup shown
    };
    // The order matters where a kind appears twice: the case with empty data comes first, then the
    // one whose setup adds what was lacking. The voucher's gem is filed under 7 because the loop
    // gives each row id_1 = 7, while the recipe's drug is filed under the item id itself.
    const Case cases[] = {
        {"material", 1, 1, [] {}, 684},
        {"material 4 does nothing", 1, 4, [] {}, 0},
        {"stone elsewhere", 1, 6, [] {}, 692},
        {"gild stone, smithy closed", 1, 3, [] {}, 1248},
        {"partner pill, no partner", 2, 1, [] {}, 680},
        {"partner pill", 2, 1, [] { PartnerData::data.push_back(std::make_shared<PartnerVO>()); }, 0,
         FrameClass::of<EatExpFrame>()},
        {"fragment short", 3, 2, [] {}, 681},
        {"gem", 6, 1, [] {}, 684},
        {"drawing", 7, 1, [] {}, 0, FrameClass::of<WeaponUpgradeFrame>()},
        {"recipe, nothing to learn", 8, 1, [] {}, 686},
        {"recipe", 8, 1,
         [] {
             auto drug = std::make_shared<MakeDrugTableVO>();
             drug->itemId = 21;
             MakeDrugTable::drugData[ID].push_back(drug);
         },
         0, FrameClass::of<StudyDrugFrame>()},
        {"map item, map closed", 9, 1, [] {}, 1248},
        {"other map item", 9, 2, [] {}, 99996},
        {"voucher, all learned", 10, 1, [] {}, 687},
        {"voucher", 10, 1,
         [] {
             auto gem = std::make_shared<GemLvUpTableVO>();
             gem->itemId = 61001;
             GemLvUpTable::dataLvKey[7].push_back(gem);
         },
         0, FrameClass::of<StudyGemFrame>()},
        {"token", 12, 9, [] {}, 688},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh popup layer and message list for each case, so a popup or toast left by the
        // previous case can't satisfy this one.
        PopupLayer::reset();
        PopupLayer::instance = std::make_shared<PopupLayer>();
        Message::reset();
        Message::init(toastLayer);
        // num_1 = 5 makes the fragment case fall short, since no fragments are held in ItemData.
        itemRow(c.mainType, c.minorType, 1, 7, 5);
        c.given();
        ItemUse::useItem(stack(1));
        const std::string shown = toast();
        if (c.msg) {
            // rfind with position 0 matches only at the start, so the toast may carry more text
            // after the message.
            EXPECT_EQ(shown.rfind(LanguageConfig::getMsg(c.msg), 0), 0u) << shown;
        } else if (c.popup) {
            // The screen opens without a toast.
            EXPECT_EQ(shown, "");
        } else {
            EXPECT_EQ(shown, "");
        }
        if (c.popup) {
            EXPECT_TRUE(PopupLayer::isShowing(c.popup));
        }
        // Undoes what given() added, so that a later case doesn't find a partner, a drug or a gem
        // it didn't ask for.
        PartnerData::data.clear();
        MakeDrugTable::drugData.clear();
        GemLvUpTable::dataLvKey.clear();
    }
    // A refusal or a popup must not reach the server, so the count is still zero after all the
    // cases.
    EXPECT_EQ(requestCount(), 0u);
}

// The same gem at level 1 gives message 684 in the table above. Here its level 11 exceeds the
// player's 10, and 679 shows that the level is tested before the kind.
TEST_F(ItemUseTest, TheLevelGateComesFirst) {
    itemRow(6, 1, 11);
    ItemUse::useItem(stack(1));
    EXPECT_EQ(toast(), LanguageConfig::getMsg(679));
}

// With key 33 in both maps the first check wins and gives 682; once noUseObj is empty the second
// gives 683. The values are null on purpose: it is the presence of the key that counts.
TEST_F(ItemUseTest, SkillBooksTestCollectedBeforeLearned) {
    itemRow(4, 1, 1, 33);
    SkillStyleData::noUseObj[33] = nullptr;
    SkillStyleData::dataTableIdKey[33] = nullptr;
    ItemUse::useItem(stack(1));
    EXPECT_EQ(toast(), LanguageConfig::getMsg(682));
    SkillStyleData::noUseObj.clear();
    ItemUse::useItem(stack(1));
    EXPECT_EQ(toast(), LanguageConfig::getMsg(683));
}

// The second argument 9 doesn't reach the request, which still ends in 0. In the answer the first
// element is the result code and the last a text. Code 0 with an empty text gives the general
// message 690, a text of its own is shown instead, and code 3 gives 691. A skill book has its own
// success message, 689.
TEST_F(ItemUseTest, ADirectUseSendsZeroAndShowsTheAnswer) {
    itemRow(13, 1);
    ItemUse::useItem(stack(1), 9);
    EXPECT_EQ(request(1), "3 [500,0]");
    EXPECT_TRUE(SmallLoading::isShow());
    push(PackConfig::ITEM, ItemPack::USE, "[0,[],\"\"]");
    EXPECT_FALSE(SmallLoading::isShow());
    EXPECT_EQ(toast(), LanguageConfig::getMsg(690));
    ItemUse::useItem(stack(1));
    push(PackConfig::ITEM, ItemPack::USE, "[0,[],\"开了\"]");
    EXPECT_EQ(toast(), "开了");
    ItemUse::useItem(stack(1));
    push(PackConfig::ITEM, ItemPack::USE, "[3,[],\"\"]");
    EXPECT_EQ(toast(), LanguageConfig::getMsg(691));
    itemRow(4, 1, 1, 33);  // a skill book nobody has
    ItemUse::useItem(stack(1));
    push(PackConfig::ITEM, ItemPack::USE, "[0,[],\"\"]");
    EXPECT_EQ(toast(), LanguageConfig::getMsg(689));
}

// Five held against num_1 = 5 is just enough, so the use goes to the server instead of ending in
// message 681. After the answer the spending record names item 500 with the 5 pieces combined, not
// the single use that was sent.
TEST_F(ItemUseTest, AFragmentIsCombinedWhenEnoughAreHeldAndCountedAsUsed) {
    itemRow(3, 2, 1, 0, 5);
    ItemData::dataTableIdKey[ID] = {stack(5)};
    ItemUse::useItem(stack(5));
    EXPECT_EQ(request(1), "3 [500,0]");
    push(PackConfig::ITEM, ItemPack::USE, "[0,[[3,1,1]],\"\"]");
    EXPECT_EQ(spending->used, std::vector<std::string>{LanguageConfig::getMsg(99998) + " 500 5"});
}

// One drug is used at once, as there is no quantity to choose; from a stack of two the popup
// opens.
TEST_F(ItemUseTest, ExperienceDrugsOfSeveralOpenTheQuantityPopup) {
    itemRow(2, 3);
    ItemUse::useItem(stack(1));
    EXPECT_EQ(request(1), "3 [500,0]");
    ItemUse::useItem(stack(2));
    EXPECT_TRUE(PopupLayer::isShowing(FrameClass::of<UseExpDrug>()));
}

// Five entries already in the buff list are enough for a refusal, and it comes before anything is
// sent.
TEST_F(ItemUseTest, ABuffDrugThatMayNotBeEatenIsRefused) {
    itemRow(2, 2, 1, 7);
    for (int i = 0; i < 5; ++i) BuffDrugData::data.push_back(std::make_shared<BuffDrugVO>());
    ItemUse::useItem(stack(1));
    EXPECT_EQ(toast(), LanguageConfig::getMsg(42));
    EXPECT_EQ(requestCount(), 0u);
}

}  // namespace
