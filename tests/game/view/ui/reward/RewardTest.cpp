// The prize queue: its pace, what joins it and what each kind of prize
// shows.
#include "game/view/ui/reward/Reward.h"

#include <filesystem>
#include <string>
#include <vector>

#include "../../ViewFixture.h"
#include "game/LanguageConfig.h"
#include "game/data/table/EquTable.h"
#include "game/data/table/ItemTable.h"
#include "game/data/vo/PrizeVO.h"
#include "game/view/ui/fixed/FixedLayer.h"
#include "game/view/ui/reward/Sp.h"
#include "runtime/text/TextField.h"

namespace viewtest {
namespace {

// The first two are rows of the equipment table and the last of the item table. They go with
// modules 2 and 3 in the prize triples below.
constexpr int WEAPON_ID = 3001;
constexpr int HELMET_ID = 1001;
constexpr int PILL_ID = 50001;

// Prizes end either as a toast or as a card on the fixed layer, so the fixture has a reader for
// each: toasts and cards. The tables and the queue are static and are emptied after each test.
class RewardTest : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        // The real public skins: the card and its icon cell as the game draws them.
        std::filesystem::copy_file(TOVAN_SOURCE_DIR "/assets/ui/login.skn",
                                   dir.path() / "install" / UiLayer::publicAssetUrl(),
                                   std::filesystem::copy_options::overwrite_existing);
        equRow(WEAPON_ID, "青锋剑", 3);
        equRow(HELMET_ID, "铁盔", 1);
        auto pill = std::make_shared<ItemTableVO>();
        pill->id = PILL_ID;
        // The tags in the name are there on purpose: the toast test expects them to appear as
        // typed.
        pill->name = "<b>回春丹</b>";
        ItemTable::data[PILL_ID] = pill;
        stage = worldStage();
    }
    void TearDown() override {
        Reward::reset();
        EquTable::data.clear();
        ItemTable::data.clear();
        ViewFixture::TearDown();
    }
    static void equRow(int id, const std::string& name, int mainType) {
        auto row = std::make_shared<EquTableVO>();
        row->id = id;
        row->name = name;
        row->mainType = mainType;
        row->quality = 3;
        EquTable::data[id] = row;
    }
    // The order is that of the PrizeVO constructor, module, id, number, so triple(1, 2, 100) and
    // PrizeVO(1, 2, 100) stand for the same prize.
    static rt::Value triple(int module, int id, int num) { return rt::Value::array({module, id, num}); }
    static std::vector<std::string> toasts() {
        std::vector<std::string> out;
        for (const auto& toast : Message::stageList()) out.push_back(toast->textField()->text());
        return out;
    }
    // Cards are told from the layer's other children by their name, not by type.
    static int cards() {
        int n = 0;
        const auto& fixed = UiLayer::instance->fixedLayer;
        for (int i = 0; i < fixed->numChildren(); ++i)
            if (fixed->getChildAt(i)->name() == Sp::NAME) ++n;
        return n;
    }

    std::shared_ptr<rt::Stage> stage;
};

// The first prize leaves on the frame after the call and the others 20 frames apart, at frames 1,
// 21, 41 and 61. The list added at frame 11 joins the end and neither restarts nor shortens the
// running gap, which is why the count stays at 3 up to frame 20.
TEST_F(RewardTest, PrizesComeOneEveryTwentyFramesAndALaterListWaitsBehind) {
    Reward::rewardEffect(rt::Value::array({triple(1, 2, 100), triple(3, PILL_ID, 2), triple(1, 3, 5)}));
    EXPECT_EQ(Reward::waiting(), 3u);
    frames(1);  // frame 1: the first
    EXPECT_EQ(Reward::waiting(), 2u);
    frames(10);
    Reward::rewardEffect(rt::Value::array({triple(3, PILL_ID, 1)}));
    EXPECT_EQ(Reward::waiting(), 3u);
    frames(9);
    EXPECT_EQ(Reward::waiting(), 3u);
    frames(1);  // frame 21: the second
    EXPECT_EQ(Reward::waiting(), 2u);
    frames(19);
    EXPECT_EQ(Reward::waiting(), 2u);
    frames(1);  // frame 41: the third
    EXPECT_EQ(Reward::waiting(), 1u);
    frames(20);  // frame 61: the later list's
    EXPECT_EQ(Reward::waiting(), 0u);
    // Idle again: the next list starts on the next frame.
    Reward::rewardEffect(rt::Value::array({triple(1, 2, 1)}));
    frames(1);
    EXPECT_EQ(Reward::waiting(), 0u);
}

// The second case gives the message text, a colon, the name with its tags, then x2. The weapon is
// equipment like the helmet, yet it brings neither a toast nor a card.
TEST_F(RewardTest, EachKindOfPrizeShowsItsToastAndAWeaponShowsNothing) {
    const std::string got = LanguageConfig::getMsg(Sp::GOT_MSG);
    struct Case {
        rt::Value prize;
        std::string toast;  // empty: none
    };
    const Case cases[] = {
        {triple(1, 2, 100), "+100" + PrizeVO(1, 2, 100).name},
        // The table's name is text, not markup.
        {triple(3, PILL_ID, 2), got + ":<b>回春丹</b>x2"},
        {triple(2, WEAPON_ID, 1), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toast);
        // The toasts of the case before are cleared, so the list can be compared whole. One frame
        // per case is enough, because a queue that has run empty hands out the next list on the
        // following frame.
        Message::reset();
        Message::init(ViewManager::ALL_LAYER, "asset.ui.TxtTips");
        Reward::rewardEffect(rt::Value::array({c.prize}));
        frames(1);
        if (c.toast.empty())
            EXPECT_TRUE(toasts().empty());
        else
            EXPECT_EQ(toasts(), std::vector<std::string>{c.toast});
    }
    EXPECT_EQ(cards(), 0);
}

// Two of the seven entries are usable, the prize object and the complete triple, so two wait. A
// bad entry is left out by itself and doesn't cost the good ones beside it.
TEST_F(RewardTest, PrizeObjectsAndTriplesMixAndMalformedOnesAreDropped) {
    auto vo = std::make_shared<PrizeVO>(2, HELMET_ID, 1);
    Reward::rewardEffect(rt::Value::array({
        rt::Value(vo),
        triple(1, 2, 10),
        rt::Value::array({1, 2}),       // short
        rt::Value::array({1, "2", 3}),  // a text id
        rt::Value::array({1.5, 2, 3}),  // not whole
        rt::Value("prize"),
        rt::Value::null(),
    }));
    EXPECT_EQ(Reward::waiting(), 2u);
    // Neither a value that isn't a list nor an empty list may disturb what is already waiting.
    Reward::rewardEffect(rt::Value("not a list"));
    Reward::rewardEffect(rt::Value::array());
    EXPECT_EQ(Reward::waiting(), 2u);
    // The first out is the helmet given as an object, which shows as a card. That it comes first
    // proves the order of the list was kept.
    frames(1);
    EXPECT_EQ(cards(), 1);
}

}  // namespace
}  // namespace viewtest
